#pragma once

#include <QString>
#include <QTabWidget>
#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "engine/RemunerationAverages.h"

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace vernoa {

// The grids and fields the remuneration dialogs share.
namespace entrygrid {

// Room for the widest value of a field: its text plus the frame and margins of the edit.
int TextWidth(const QWidget* w, const QString& widest);
// A read-only grid of whole rows, its columns as wide as their contents.
QTableWidget* NewTable(QWidget* parent, const char* name, const std::vector<QString>& columns);
// The table as wide as its columns, so that no column takes the room left over.
void FitWidth(QTableWidget* table);
// A cell's text; amounts and counts stand on the right.
QTableWidgetItem* Cell(const std::string& text, bool right);
QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& widest);

}  // namespace entrygrid

// The working of the eight averages: tabs for the whole career and up to today, each with the
// current and the pre-reform rates, a piece grid and the two averages. It keeps the result shown
// until it is handed over or dropped.
class RemunerationResultPanel : public QTabWidget {
public:
    explicit RemunerationResultPanel(QWidget* parent);

    void Show(const RemunerationAverages& result);
    void Drop() { result_ = {}; }
    // Puts the averages shown in the case's block; false when none were calculated.
    bool HandOver(T_JNJR96_REC& averages, RemunerationMode mode);
    // Closing with averages calculated and not handed over asks first; true when the dialog may
    // close.
    bool MayClose(QWidget* dialog) const;

private:
    struct ResultPage {
        QTableWidget* pieces = nullptr;
        QLineEdit* before = nullptr;
        QLineEdit* from = nullptr;
    };

    QWidget* BuildPage(ResultPage& page, const QByteArray& name, const QByteArray& beforeName,
                       const QByteArray& fromName);
    QTabWidget* BuildTab(ResultPage& current, ResultPage& preReform, const char* prefix);
    static void ShowPage(const ResultPage& page, const AveragePair& pair, bool currentRates);

    ResultPage whole_, wholeOld_, toDate_, toDateOld_;
    RemunerationAverages result_;
    bool handedOver_ = false;
};

}  // namespace vernoa
