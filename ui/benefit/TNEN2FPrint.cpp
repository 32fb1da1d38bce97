/*
 * Routes a print request by its tag. The statement and the check sheet are each drawn from a
 * statement-data snapshot built when the job is started. The income and benefit tables go to their
 * own print methods, and any other tag prints nothing.
 */
#include "print/BenefitStatement.h"
#include "print/CheckSheet.h"
#include "print/ReportJob.h"
#include "ui/benefit/BenefitReportData.h"
#include "ui/benefit/TNEN2F.h"
#include "ui/benefit/TNen9F.h"

namespace vernoa {

void TNEN2F::PrintReport(int tag) {
    // What the screen shows now: the choices on its pages with their results.
    const auto snapshot = [this] {
        // The copy takes the page's working settings in place of the case's confirmed ones, so the
        // printout shows unconfirmed choices while case_ stays as it is.
        T_CASE_REC shown = case_;
        shown.settings = working_;
        return BuildStatementData(shown, results_, today_, ReadReportSettings());
    };
    switch (tag) {
        case PrintTag::Statement:
            // The init-capture calls snapshot() once, before the job starts, and the lambda keeps
            // its own value of the data.
            RunReportJob(this, "年金受給見込額明細書", [data = snapshot()](Canvas& canvas) {
                DrawBenefitStatement(canvas, data);
            });
            break;
        case PrintTag::CheckSheet:
            RunReportJob(this, "年金計算チェックシート",
                         [data = snapshot()](Canvas& canvas) { DrawCheckSheet(canvas, data); });
            break;
        case PrintTag::IncomeTable:
            PrintIncomeTable();
            break;
        case PrintTag::BenefitTable:
            PrintBenefitTable();
            break;
        default:
            break;
    }
}

}  // namespace vernoa
