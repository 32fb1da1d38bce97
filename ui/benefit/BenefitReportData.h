#pragma once

#include <QString>

#include "core/CaseRecord.h"
#include "engine/CaseCalculation.h"
#include "print/StatementData.h"

namespace vernoa {

// The print settings the benefit reports follow: " 様" after the name ("SAMAPRINT") and the
// office's name at the foot (entered on the options screen's print tab).
struct ReportSettings {
    bool sama = false;
    QString officeName;
};
ReportSettings ReadReportSettings();

// The client as the report headers name them, from the case and its results.
ReportPerson PersonForReport(const T_CASE_REC& rec, const CaseResults& results, bool sama);

// What the benefit screen shows of the case with its results, for the statement and the check
// sheet; the case carries the receipt choice the results were computed with.
StatementData BuildStatementData(const T_CASE_REC& rec, const CaseResults& results,
                                 const Date& today, const ReportSettings& settings);

}  // namespace vernoa
