#pragma once

#include "print/Canvas.h"
#include "print/StatementData.h"

namespace vernoa {

// The old-age benefit statement "年金受給見込額明細": one A4 page with the client, the insured
// months and the old-age pensions in three blocks (national, employees', mutual aid).
void DrawBenefitStatement(Canvas& canvas, const StatementData& data);

// The amounts the benefit reports print beside the screen's figures. The statement and the check
// sheet print the basic pension in three lines: the basic pension proper, the additional pension
// and the transitional addition.
double PrintedFuka(const StatementData& data);     // 0 without months or amount
double PrintedFurikae(const StatementData& data);  // 0 when it does not apply
// The basic pension less the additional pension it includes.
double BasicProper(const StatementData& data);

// The column sums of a section, each rounded to 100 yen: the block totals of the statement and
// the parts of the check sheet's sum lines.
struct ColumnSums {
    double national = 0;
    double kosei = 0;
    double kyosai = 0;
};
ColumnSums PartialSums(const StatementData& data);
ColumnSums SpecialSums(const StatementData& data);
ColumnSums From65Sums(const StatementData& data);

// "65歳から", or the deferral age followed by "歳から" when it is 66 or more.
QString StartText(int deferralAge);

}  // namespace vernoa
