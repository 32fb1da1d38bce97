/*
 * Checks and prices the back payment of exempted national pension months. CheckChosenMonth screens
 * each month as it is entered. CheckBackPayment then checks the three periods for a missing end, a
 * backward range, no periods at all and overlap, in that order. ComputeBackPayment counts the
 * months of the complete periods into the fiscal-year rows of BackPaymentYears, sets aside months
 * older than the payable window, and prices each row.
 */
#include "engine/BackPayment.h"

#include <algorithm>

namespace vernoa {

namespace {

constexpr int kOldLawLastMonth = 315;  // March 1926: the old law

bool Complete(const ExemptPeriod& p) {
    return p.start != 0 && p.end != 0;
}

bool Overlap(const ExemptPeriod& a, const ExemptPeriod& b) {
    return a.start <= b.end && b.start <= a.end;
}

// The row of the table a month falls in; months before the table count in the first row,
// months after it in the last.
size_t YearRow(int month) {
    // The last row whose first month is at or before the month is chosen; with this ascending
    // table, month 1230 lands in row 2 (first month 1228) and month 1190 lands in row 0.
    const std::vector<BackPaymentYear>& years = BackPaymentYears();
    size_t row = 0;
    for (size_t i = 1; i < years.size(); ++i) {
        if (month >= years[i].firstMonth) {
            row = i;
        }
    }
    return row;
}

}  // namespace

const std::vector<BackPaymentYear>& BackPaymentYears() {
    // 国民年金保険料と追納加算率, fiscal 2000 (平成12年度) to fiscal 2010 (平成22年度).
    static const std::vector<BackPaymentYear> years{
        {1204, 13300, 186}, {1216, 13300, 141}, {1228, 13300, 97}, {1240, 13300, 80},
        {1252, 13300, 66},  {1264, 13580, 47},  {1276, 13860, 29}, {1288, 14140, 14},
        {1300, 14410, 0},   {1312, 14660, 0},   {1324, 15100, 0},
    };
    return years;
}

Yen MonthlyBackPayment(const BackPaymentYear& y) {
    // For example, 13300 yen at 186 thousandths adds 2473.8, which rounds to 2470, giving 15770
    // yen a month.
    return y.premium + DivideToStepHalfEven(y.premium * y.additionThousandths, 1000, 10);
}

BackPaymentCheck CheckChosenMonth(int month, int current) {
    if (month >= current) {
        return {"本月以降の入力はできません。"};
    }
    if (month <= kOldLawLastMonth) {
        return {"大正15年(西暦1926年)4月以前の年月は、\r\n旧法のため対応していません。"};
    }
    return {};
}

bool RunsBackwards(const ExemptPeriod& p) {
    return Complete(p) && p.end < p.start;
}

BackPaymentCheck CheckBackPayment(const ExemptPeriods& periods) {
    for (int i = 0; i < kBackPaymentPeriods; ++i) {
        const ExemptPeriod& p = periods[static_cast<size_t>(i)];
        // A missing end is reported before a missing start, with endField set so that the cursor
        // goes to the end field.
        if (p.start != 0 && p.end == 0) {
            return {"至年月を入力して下さい。", i, true};
        }
        if (p.start == 0 && p.end != 0) {
            return {"自年月を入力して下さい。", i, false};
        }
        if (RunsBackwards(p)) {
            return {"期間が不正です。", i, false};
        }
    }
    // A period with both ends 0 passes the loop above, so this step catches the case where no
    // period is complete and points at period 0.
    if (std::none_of(periods.begin(), periods.end(), Complete)) {
        return {"期間を入力して下さい。", 0, false};
    }
    // Only complete periods are compared, and an overlap is reported on the later period of the
    // first overlapping pair found.
    for (int later = 1; later < kBackPaymentPeriods; ++later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            const ExemptPeriod& a = periods[static_cast<size_t>(earlier)];
            const ExemptPeriod& b = periods[static_cast<size_t>(later)];
            if (Complete(a) && Complete(b) && Overlap(a, b)) {
                return {"期間が重複しています。", later, false};
            }
        }
    }
    return {};
}

BackPaymentResult ComputeBackPayment(const ExemptPeriods& periods, int current) {
    const std::vector<BackPaymentYear>& years = BackPaymentYears();
    BackPaymentResult r;
    r.months.assign(years.size(), 0);
    r.amounts.assign(years.size(), 0);
    // This is the earliest month that can still be paid back. For example, with current = 1320 the
    // first month is 1200, and a period from 1190 to 1205 gives 10 months too old and 6 counted
    // months.
    const int first = current - kBackPaymentYearsBack;
    for (const ExemptPeriod& p : periods) {
        if (!Complete(p)) {
            continue;
        }
        if (p.start < first) {
            r.monthsTooOld += std::min(p.end, first - 1) - p.start + 1;
        }
        // When the whole period lies before the first payable month, this loop does not run, and
        // the period counts only toward monthsTooOld.
        for (int m = std::max(p.start, first); m <= p.end; ++m) {
            ++r.months[YearRow(m)];
        }
    }
    for (size_t i = 0; i < years.size(); ++i) {
        r.amounts[i] = MonthlyBackPayment(years[i]) * r.months[i];
        r.total += r.amounts[i];
    }
    return r;
}

}  // namespace vernoa
