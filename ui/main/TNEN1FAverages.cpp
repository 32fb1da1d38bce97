#include "app/ProgramState.h"
#include "core/Calendar.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/entry/TNEN10F.h"
#include "ui/main/AveragesPage.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

// Page 4 after the period check: the groups follow the tally (the up-to-today one on the
// disability-and-survivors route), a family without months is cleared in the case.
void TNEN1F::PrepareAveragesPage() {
    const AveragesArrangement layout =
        PrepareAverages(case_, check_, disabilityMode_, MonthNumberOfDate(ProgramToday()));
    reachedThroughAverages_ = true;
    if (page() == HeikinPage) {
        averagesPage_->Fill(case_.averages, case_.koPatternLabel);
    }
    ShowPage(HeikinPage);
    averagesPage_->Arrange(layout);
    averagesPage_->FocusFirst();
}

void TNEN1F::TakeAveragesPage() {
    case_.averages = averagesPage_->averages();
    case_.koPatternLabel = averagesPage_->patternLabel().toStdString();
}

// "次画面(F6)": the missing averages are named one at a time; then the benefit screen opens.
void TNEN1F::LeaveAveragesPage() {
    if (reachedThroughAverages_ &&
        !averagesPage_->CheckMissing(disabilityMode_, check_.tally.KoseiPre2003,
                                     check_.tally.KyosaiPre2003)) {
        return;
    }
    TakeAveragesPage();
    if (benefitScreen_) {
        OnBenefitScreenClosed(benefitScreen_(*this));
    }
}

void TNEN1F::EnterRemunerations(RemunerationMode mode) {
    TakeAveragesPage();
    if (std::optional<T_CASE_REC> edited = TNEN10F::Enter(this, case_, mode, ProgramToday())) {
        case_ = std::move(*edited);
        averagesPage_->Fill(case_.averages, case_.koPatternLabel);
        UpdateMenus();
    }
}

void TNEN1F::EstimateFromPattern(int pattern) {
    if (!modelPattern_) {
        return;
    }
    TakeAveragesPage();
    if (std::optional<T_CASE_REC> edited =
            modelPattern_(this, case_, RemunerationMode::Kosei, pattern, ProgramToday())) {
        case_ = std::move(*edited);
        case_.MarkModified();
        averagesPage_->Fill(case_.averages, case_.koPatternLabel);
        UpdateMenus();
    }
}

// The benefit screen saves through the window; ending the program there has already been asked.
void TNEN1F::UseBenefitScreen() {
    SetBenefitScreen([](TNEN1F& w) {
        const auto save = [&w](T_CASE_REC& rec) {
            w.case_ = rec;
            const bool saved = w.SaveCase(false);
            rec = w.case_;
            return saved;
        };
        const BenefitCloseResult result =
            TNEN2F::Enter(&w, w.case_, w.data().rates(), ProgramToday(), save);
        if (result == BenefitCloseResult::EndProgram) {
            w.closingAnswered_ = true;
        }
        if (w.page() == HeikinPage) {
            w.averagesPage_->Fill(w.case_.averages, w.case_.koPatternLabel);
        }
        return static_cast<int>(result);
    });
}

}  // namespace vernoa
