#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/CaseRecord.h"
#include "core/WorkingRates.h"
#include "engine/RemunerationAverages.h"
#include "ui/Form.h"

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;

namespace vernoa {

class AmountEdit;
class DataModule;
class RemunerationResultPanel;
struct ModelRow;

// The averages estimated from the current wage and a model raise pattern: one row per age year
// of the qualifying periods, whose standard monthly remuneration the adviser may change, worked
// out with the model bonuses into the eight averages. It edits its own copy of the case and
// leaves the remuneration list alone.
class TNEN10AF : public Form {
    Q_OBJECT
public:
    // Opens the dialog modally. The copy comes back with the averages put in after "設定(F2)";
    // nothing comes back otherwise, nor when no row can be built (a zero coefficient is then
    // named in a warning).
    static std::optional<T_CASE_REC> Estimate(QWidget* parent, const T_CASE_REC& current,
                                              RemunerationMode mode, int pattern, const Date& today,
                                              const ModelRaiseRow& userDefined);

    // The estimate as the main window opens it, with the user-defined coefficients the data
    // module holds when a pattern button is pressed.
    using Opener = std::function<std::optional<T_CASE_REC>(QWidget* parent, const T_CASE_REC& rec,
                                                           RemunerationMode mode, int pattern,
                                                           const Date& today)>;
    static Opener OpenerFor(const DataModule& data);

    TNEN10AF(T_CASE_REC copy, RemunerationMode mode, int pattern, const Date& today,
             const ModelRaiseRow& userDefined, QWidget* parent = nullptr);

    ~TNEN10AF() override;

    bool HasRows() const;
    const std::string& refusal() const { return refusal_; }
    const T_CASE_REC& edited() const { return case_; }

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildHeader(int pattern);
    QWidget* BuildEntryPanel();
    void BuildButtons();
    void LayOut(QWidget* header, QWidget* entry);

    void FillGrid();
    void RowChosen();
    void CommitAmount();
    void Calculate();
    void HandOver();
    void Reenter();
    void SetResultState(bool result);

    T_CASE_REC case_;
    const RemunerationMode mode_;
    const Date today_;
    std::vector<ModelRow> rows_;
    std::string refusal_;

    QStackedWidget* panels_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QLineEdit* fromEdit_ = nullptr;
    QLineEdit* toEdit_ = nullptr;
    AmountEdit* amountEdit_ = nullptr;
    RemunerationResultPanel* resultTabs_ = nullptr;
    QPushButton* backButton_ = nullptr;
    QPushButton* setButton_ = nullptr;
    QPushButton* calculateButton_ = nullptr;
    QPushButton* reenterButton_ = nullptr;
};

}  // namespace vernoa
