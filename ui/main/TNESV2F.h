#pragma once

#include <QString>
#include <QVector>

#include "case/CaseStore.h"
#include "core/WorkingRates.h"
#include "ui/Form.h"

namespace vernoa {

// One labelled value of the property window.
struct PropertyItem {
    const char* name;  // the caption label is name + "Caption", the value label name + "Text"
    QString caption;
    QString value;
};

// What the property window shows of a stored case, tab by tab.
struct CaseProperties {
    QVector<PropertyItem> basic;       // tab "基本属性"
    QVector<PropertyItem> other;       // tab "その他"
    QVector<PropertyItem> attributes;  // the defined master attributes, on "その他"
};

CaseProperties BuildCaseProperties(const CaseSummary& summary, const MasterLists& masters,
                                   const Date& today);
// "【本日】　平成23年10月01日(土曜日)"
QString TodayText(const Date& today);

// The property window ("ﾌﾟﾛﾊﾟﾃｨ"): read-only labels for one stored case.
class TNESV2F : public Form {
    Q_OBJECT
public:
    TNESV2F(const CaseSummary& summary, const MasterLists& masters, const Date& today,
            QWidget* parent);

private:
    QWidget* BuildPage(const QVector<PropertyItem>& items);
    // The master attributes' area, hidden when no attribute is defined.
    QWidget* BuildAttributes(const QVector<PropertyItem>& items, QWidget* page);
};

}  // namespace vernoa
