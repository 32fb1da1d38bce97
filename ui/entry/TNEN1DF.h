#pragma once

#include <optional>

#include "core/CaseRecord.h"
#include "ui/Form.h"
#include "ui/entry/TNEN1DFRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vernoa {

class PeriodMonthField;

// The enrollment history entry: one period of the case, new or modified. It edits its own copy
// of the case and hands it back only on registration.
class TNEN1DF : public Form {
    Q_OBJECT
public:
    struct Result {
        T_CASE_REC edited;    // the case with the period registered
        T_JNJR03_REC period;  // the registered period, for selecting its row
    };
    // Opens the dialog modally over parent for a new period, or, with the key month of a period
    // of the case, to modify that period. The case has a birth date. Nothing is returned when
    // the dialog is closed without registration; the case passed in is never changed.
    static std::optional<Result> Enter(QWidget* parent, const T_CASE_REC& current,
                                       std::optional<int> modifyKey = std::nullopt);

    TNEN1DF(T_CASE_REC copy, std::optional<int> modifyKey, QWidget* parent = nullptr);

    bool registered() const { return registered_; }
    const T_CASE_REC& edited() const { return case_; }
    const T_JNJR03_REC& registeredPeriod() const { return period_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A month edit with its age edit.
    struct MonthControls {
        EntryField field;
        PeriodMonthField* edit = nullptr;
        QLineEdit* age = nullptr;
        bool ageTyped = false;  // the age edit holds typing not yet taken
    };

    void BuildControls();
    void BuildMonthControls(MonthControls& controls, const char* editName, const char* ageName,
                            const char* hint, const char* ageHint);
    void BuildLists();
    void BuildRetirementPanel();
    void LayOut();
    void Connect(MonthControls& controls);
    void Fill(int retirementTiming);

    int& MonthOf(const MonthControls& controls);
    void ShowMonth(MonthControls& controls, int month);
    void MonthPicked(MonthControls& controls, const Date& date);
    void MonthCleared(MonthControls& controls);
    void AgeTyped(MonthControls& controls);
    bool TakeTypedAge(MonthControls& controls);
    bool CheckEntered(MonthControls& controls, QWidget* focusBack);

    void SchemeChosen(int position);
    void RebuildClassList();
    void UpdateRetirementPanel();
    bool ListKey(QComboBox* list, int key);

    void Refuse(const EntryRefusal& refusal);
    QWidget* FieldWidget(EntryField field) const;
    int Age60Month() const { return case_.Derived().age60Month; }
    void Register();

    T_CASE_REC case_;
    PeriodEntry entry_;
    std::optional<PeriodEntry> saved_;  // the period as it was, in modify mode
    T_JNJR03_REC period_;
    bool filling_ = false;
    bool registered_ = false;
    bool agriOffered_ = false;  // the period modified is of the scheme no longer offered
    bool askedAtOpen_ = false;

    MonthControls first_{EntryField::FirstMonth};
    MonthControls last_{EntryField::LastMonth};
    QLabel* modeLabel_ = nullptr;
    QLabel* firstLabel_ = nullptr;
    QLabel* lastLabel_ = nullptr;
    QLabel* schemeLabel_ = nullptr;
    QComboBox* schemeList_ = nullptr;
    QLabel* classLabel_ = nullptr;
    QComboBox* classList_ = nullptr;
    QGroupBox* retirementPanel_ = nullptr;
    QRadioButton* beforeBirthday_ = nullptr;
    QRadioButton* fiscalYearEnd_ = nullptr;
    QPushButton* registerButton_ = nullptr;
    QPushButton* backButton_ = nullptr;
};

}  // namespace vernoa
