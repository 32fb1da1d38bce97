#include "app/ProgramState.h"
#include "core/Calendar.h"
#include "ui/main/PeriodCheckPage.h"
#include "ui/main/ShortageSimulationPage.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

// The end of the tally run: page 2 shows it and page 3 is set up from it.
void TNEN1F::EnterPeriodCheck(const EnrollmentCheck& check) {
    check_ = check;
    situation_ = ShortageSituation::Of(case_, check_.qualification, ProgramToday());
    periodCheck_->Show(check_, situation_);
    shortagePage_->SetUp(check_.qualification, situation_);
}

// The simulated periods join the case and the whole career is tallied again with them; page 2
// keeps showing the tally without them.
void TNEN1F::LeaveShortagePage() {
    const std::optional<std::vector<SimulatedPeriod>> periods = shortagePage_->Leave();
    if (!periods) {
        return;
    }
    undo_ =
        SimulationUndo{check_.tally, check_.qualification, AddSimulatedPeriods(case_, *periods)};
    const WholeCareer career = CheckWholeCareer(case_, ProgramToday());
    check_.tally = career.tally;
    check_.qualification = career.qualification;
    shortageSimulation_ = true;
    UpdateMenus();
    GoTo(AfterSimulation(check_.tally));
}

// Takes the simulated periods out of the case again; on the way back to page 3 the tally before
// the simulation comes back too.
void TNEN1F::UndoSimulation(bool restoreTally) {
    if (!shortageSimulation_) {
        return;
    }
    if (undo_) {
        RemoveSimulatedPeriods(case_, undo_->keys, MonthNumberOfDate(ProgramToday()));
        if (restoreTally) {
            check_.tally = undo_->tally;
            check_.qualification = undo_->qualification;
        }
        undo_.reset();
    }
    shortageSimulation_ = false;
}

void TNEN1F::GoTo(NextScreen next) {
    switch (next) {
        case NextScreen::Shortage:
            ShowPage(FusokuPage);
            break;
        case NextScreen::Averages:
            PrepareAveragesPage();
            break;
        case NextScreen::Benefits:
            OpenBenefitScreen();
            break;
    }
}

// Without the benefit screen set, the averages page is shown: it is the way to that screen.
void TNEN1F::OpenBenefitScreen() {
    if (!benefitScreen_) {
        PrepareAveragesPage();
        return;
    }
    reachedThroughAverages_ = false;
    OnBenefitScreenClosed(benefitScreen_(*this));
}

}  // namespace vernoa
