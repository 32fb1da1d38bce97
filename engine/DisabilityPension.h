#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CaseView.h"
#include "core/WorkingRates.h"
#include "engine/BenefitEngine.h"

namespace vernoa {

// Which amounts a disability estimate shows.
enum class DisabilityLayout {
    None,       // the requirement or the scheme gives no pension
    Employees,  // the disability basic pension, with the employees' pension where it applies
    MutualAid,  // the disability mutual-aid pension, with the basic pension where it applies
};

// The comparison of the disability pension received with the old-age benefits.
struct DisabilityComparison {
    bool shown = false;
    int grade = 0;                        // the grade received, whose computed amounts are compared
    double disability = 0;                // 障害給付
    double oldAge = 0;                    // 老齢給付
    bool disabilityAdvantageous = false;  // the old-age side wins a tie
};

// The disability pensions if an illness or injury first seen on a date led to a disability.
struct DisabilityResult {
    std::string refusal;  // the warning of a first-visit date the screen refuses
    int scheme = 0;       // at the first-visit month; 0 gap entry, -1 none
    bool requirementMet = false;
    DisabilityLayout layout = DisabilityLayout::None;
    int children = 0;
    double childSupplement = 0;
    double spouseSupplement = 0;
    double basicGrade1 = 0, basicGrade2 = 0;  // fixed part plus the child supplement
    std::string basicGrade1Hint, basicGrade2Hint;
    std::array<double, 3> employees{};  // grades 1 to 3
    std::array<std::string, 3> employeesHints;
    std::array<double, 3> mutualAidGeneral{};
    std::array<double, 3> mutualAidOnDuty{};
    std::array<std::string, 3> mutualAidGeneralHints, mutualAidOnDutyHints;
    bool onDuty = false;
    std::array<double, 3> totals{};    // basic + the pension of the layout + the spouse supplement
    std::vector<std::string> summary;  // the case summary above the memo
    std::vector<std::string> memo;
    DisabilityComparison comparison;

    // The mutual-aid amounts of the general or on-duty choice.
    const std::array<double, 3>& MutualAid() const {
        return onDuty ? mutualAidOnDuty : mutualAidGeneral;
    }
};

// What the disability estimate takes besides the case: the first-visit date and the general or
// on-duty choice of the screen, and today.
struct DisabilityRequest {
    Date today;
    Date firstVisit;
    bool onDuty = false;
};

// The old-age total from 65 a disability or survivors' figure is compared with: the basic
// pension and the employees' and mutual-aid pensions with their transitional additions.
double OldAgeTotal(const BenefitResults& benefits);

// Pure: the to-date tally of the benefits, the case's until-today averages and the working rates.
DisabilityResult ComputeDisability(const CaseView& rec, const BenefitResults& benefits,
                                   const WorkingRates& rates, const DisabilityRequest& request);

}  // namespace vernoa
