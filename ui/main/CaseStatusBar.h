#pragma once

#include <QString>
#include <QVector>
#include <QWidget>

#include "core/CaseRecord.h"

class QLabel;

namespace vernoa {

// One field of the case's status bar: a caption and the value beside it.
struct StatusField {
    const char* name;  // object name of the value
    QString caption;
    QString value;
};

// The client's name, sex, birth date and age today, as the status bar of the entry pages shows
// them.
QVector<StatusField> CaseStatusFields(const T_JNJR99_REC& person, const Date& today);

// The status bar's fields, each value in a panel of its own beside its caption.
class CaseStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit CaseStatusBar(QWidget* parent);
    void Show(const T_JNJR99_REC& person, const Date& today);

private:
    QVector<QLabel*> captions_;
    QVector<QLabel*> values_;
};

}  // namespace vernoa
