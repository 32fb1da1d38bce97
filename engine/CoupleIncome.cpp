/*
 * Builds a couple's year-by-year income list. Each person's age-indexed series is placed on
 * calendar years, and the older person's last income is carried forward from 81. Each year's row
 * holds the ages, the incomes and their sum, arranged by husband and wife. The row total is later
 * set against a monthly living cost chosen in ten-thousand-yen steps. CoupleInputOf gathers the
 * input from an open case, PlaceCoupleIncome builds the rows, and the text helpers format one row
 * for display.
 */
#include "engine/CoupleIncome.h"

#include <algorithm>
#include <map>

#include "core/Rounding.h"

namespace vernoa {

namespace {

// The list starts no earlier than this year.
constexpr int kFirstListedYear = 1950;
// The list runs to the younger person's 80th year; the older person's income from 81 on is the
// last one known.
constexpr int kLastListedAge = 80;
constexpr int kRepeatFromAge = 81;
constexpr int kMonths = 12;
constexpr double kTenThousand = 10000;

// One person's income by calendar year.
using Placed = std::map<int, double>;

// Only an income above 0 is placed: -1 marks an age without a row, 0 a year without income.
Placed Place(int birthYear, const AgeSeries& series) {
    Placed placed;
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        const double income = series[static_cast<size_t>(age - kSeriesFirstAge)];
        if (income > 0) {
            // Keyed by birth year plus age, so a person born in 1950 with income at 65 lands in
            // 2015.
            placed[birthYear + age] = income;
        }
    }
    return placed;
}

void RepeatLastIncome(Placed& placed, int birthYear, int lastYear) {
    if (placed.empty()) {
        return;
    }
    // This is the value of the latest placed year, which need not be age 80.
    const double last = placed.rbegin()->second;
    // Fills every year from age 81 to lastYear, overwriting years that already held an income.
    for (int year = birthYear + kRepeatFromAge; year <= lastYear; ++year) {
        placed[year] = last;
    }
}

double IncomeIn(const Placed& placed, int year) {
    const auto it = placed.find(year);
    return it == placed.end() ? 0 : it->second;
}

std::string NoteOf(const CoupleInput& in) {
    const std::string spouse = in.clientMale ? couple::kWife : couple::kHusband;
    if (!in.hasSpouse) {
        return "配偶者（" + spouse + "）はいません。";
    }
    if (!in.spouseLinked) {
        return spouse + "のデータがセットされていません。";
    }
    return {};
}

}  // namespace

CoupleInput CoupleInputOf(const CaseView& rec, const AgeSeries& clientIncome) {
    CoupleInput in;
    in.clientMale = rec.person.SEX;
    in.clientBirthYear = rec.person.BIRTH.year;
    in.clientIncome = clientIncome;
    in.hasSpouse = rec.person.HAIGUSYA;
    in.spouseBirthYear = rec.person.HAIGUSYA ? rec.person.HAI_BIRTH.year : 0;
    in.spouseLinked = rec.person.HAIGUSYA && rec.partner.present;
    if (in.spouseLinked) {
        in.spouseIncome = rec.partner.N;
    }
    return in;
}

CoupleIncome PlaceCoupleIncome(const CoupleInput& in) {
    CoupleIncome out;
    out.note = NoteOf(in);
    // Without a client birth year no rows are built, but the note is still set.
    if (in.clientBirthYear == 0) {
        return out;
    }
    const bool spouseShown = in.hasSpouse && in.spouseBirthYear > 0;
    Placed client = Place(in.clientBirthYear, in.clientIncome);
    Placed spouse = spouseShown ? Place(in.spouseBirthYear, in.spouseIncome) : Placed{};
    // The later birth year plus 80: birth years 1948 and 1951 end the list in 2031.
    out.lastYear =
        std::max(in.clientBirthYear, spouseShown ? in.spouseBirthYear : 0) + kLastListedAge;
    if (spouseShown) {
        // Equal birth years count the client as the older person.
        const bool clientOlder = in.clientBirthYear <= in.spouseBirthYear;
        RepeatLastIncome(clientOlder ? client : spouse,
                         clientOlder ? in.clientBirthYear : in.spouseBirthYear, out.lastYear);
    }
    // Starts past lastYear so that, when nothing was placed, the loop below adds no rows.
    int first = out.lastYear + 1;
    for (const Placed* p : {&client, &spouse}) {
        if (!p->empty()) {
            first = std::min(first, p->begin()->first);
        }
    }
    // For a male client without a shown spouse, the wife's series is empty and her birth year may
    // be 0; the shown flags below keep those values out of the age and income columns.
    const int husbandBirth = in.clientMale ? in.clientBirthYear : in.spouseBirthYear;
    const int wifeBirth = in.clientMale ? in.spouseBirthYear : in.clientBirthYear;
    const Placed& husband = in.clientMale ? client : spouse;
    const Placed& wife = in.clientMale ? spouse : client;
    const bool husbandShown = in.clientMale || spouseShown;
    const bool wifeShown = !in.clientMale || spouseShown;
    for (int year = std::max(first, kFirstListedYear); year <= out.lastYear; ++year) {
        CoupleYear row;
        row.year = year;
        if (husbandShown) {
            row.husbandAge = year - husbandBirth;
            row.husbandIncome = IncomeIn(husband, year);
        }
        if (wifeShown) {
            row.wifeAge = year - wifeBirth;
            row.wifeIncome = IncomeIn(wife, year);
        }
        // The total reads both series regardless of the shown flags; an unshown spouse's series is
        // empty, so it adds 0.
        row.total = IncomeIn(husband, year) + IncomeIn(wife, year);
        out.years.push_back(row);
    }
    return out;
}

double YearlyLivingCost(int position) {
    // Position 28 gives 28 × 10,000 × 12 = 3,360,000 yen a year.
    return position * kTenThousand * kMonths;
}

double Balance(const CoupleYear& year, int position) {
    return year.total - YearlyLivingCost(position);
}

std::string LivingCostText(int position) {
    return std::to_string(position) + "万円（年額 " + std::to_string(position * kMonths) + "万円）";
}

std::vector<std::string> CoupleYearTexts(const CoupleYear& year, int position) {
    const auto age = [](const std::optional<int>& a) {
        return a ? std::to_string(*a) : std::string();
    };
    const auto income = [](const std::optional<double>& v) {
        return v ? FormatAmount(*v) : std::string();
    };
    return {std::to_string(year.year),
            age(year.husbandAge),
            age(year.wifeAge),
            income(year.husbandIncome),
            income(year.wifeIncome),
            FormatAmount(year.total),
            FormatAmount(YearlyLivingCost(position)),
            FormatAmount(Balance(year, position))};
}

std::string IncomeKindOf(bool clientMale, bool husbandColumn) {
    // The column holds the client's income when its sex matches the client's, and otherwise the
    // spouse's.
    return husbandColumn == clientMale ? couple::kClientIncomeKind : couple::kSpouseIncomeKind;
}

}  // namespace vernoa
