#pragma once

#include <string>

#include "core/Date.h"
#include "engine/CoupleIncome.h"
#include "print/Canvas.h"
#include "print/ReportJob.h"

namespace vernoa {

// One person of the couple as the table's head shows it.
struct CouplePerson {
    std::string name;
    Date birth;
};

// What the couple's yearly income table prints: the list on the screen with its living cost.
struct CoupleReportData {
    Date today;
    bool clientMale = true;
    std::optional<CouplePerson> husband;  // set when that person's columns are filled
    std::optional<CouplePerson> wife;
    CoupleIncome list;
    bool livingCost = false;  // the living-cost columns are shown
    int position = kLivingCostStart;
};

inline constexpr const char* kCoupleReportTitle = "夫婦収入額連年表";

// The pages the list needs: the years that do not fit go on to the next page, each page with the
// title, the persons and the column heads.
int CoupleReportPageCount(const CoupleReportData& data);
void DrawCoupleReportPage(Canvas& canvas, const CoupleReportData& data, int page);
PrintJob CoupleReportJob(const CoupleReportData& data);

}  // namespace vernoa
