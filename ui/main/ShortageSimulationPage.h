#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "engine/ShortageSimulation.h"
#include "ui/main/PeriodCheckRules.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace vernoa {

// Page 3 of the main window: the shortages of a client who lacks the qualification period
// (`FusokuMemo`), the pensions joined since 60 (`Nen1GBox`) and the pension to join now
// (`Nen2GBox`). Leaving it checks the entries and works out the periods to simulate; the
// window adds them to the case.
class ShortageSimulationPage : public QWidget {
    Q_OBJECT
public:
    explicit ShortageSimulationPage(QWidget* parent);

    // Fills the page after the tally run.
    void SetUp(const Qualification& q, const ShortageSituation& situation);
    ShortageEntries Entries() const;
    void FocusFirst();
    // Checks the entries and asks about months that run past a filled shortage. The periods to
    // add, or nothing when a check refused or a question was cancelled; the focus is then on the
    // entry concerned.
    std::optional<std::vector<SimulatedPeriod>> Leave();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* BuildPastGroup();
    QGroupBox* BuildFutureGroup();
    QComboBox* NewList(QWidget* parent, const char* name, const QStringList& items);
    QSpinBox* NewMonths(QWidget* parent, const char* name);
    void Choose(ShortageChoices::Future future);
    QWidget* FieldWidget(ShortageField field) const;

    ShortageSituation situation_;
    bool nationalAllowed_ = false;
    int limit_ = 0;
    QPlainTextEdit* memo_ = nullptr;
    QGroupBox* past_ = nullptr;
    QSpinBox* national_ = nullptr;
    QComboBox* pastFuka_ = nullptr;
    QSpinBox* employee_ = nullptr;
    QComboBox* pastScheme_ = nullptr;
    QLabel* sum_ = nullptr;
    QGroupBox* future_ = nullptr;
    QRadioButton* joinNational_ = nullptr;
    QComboBox* futureFuka_ = nullptr;
    QRadioButton* joinEmployer_ = nullptr;
    QComboBox* futureScheme_ = nullptr;
};

}  // namespace vernoa
