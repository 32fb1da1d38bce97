/*
 * Checks PlaceCoupleIncome, which lays the client's and the spouse's age series out by calendar
 * year. Each row holds both ages, both incomes and their sum. The list ends at the later birth
 * year plus 80 and starts at the first year in which either person has a placed income. From 81
 * on, a person's row takes the value the series holds at 85 in these cases. CoupleInputOf builds
 * the input from a case record, and YearlyLivingCost, LivingCostText, Balance and IncomeKindOf
 * turn a chosen monthly position and two flags into the figures and labels shown beside the list.
 */
#include "engine/CoupleIncome.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// A series with the given income from one age to another (inclusive); -1 elsewhere.
AgeSeries Income(std::initializer_list<std::tuple<int, int, double>> spans) {
    // Starts from EmptyAgeSeries, which the helper's comment takes as -1 at every age, and
    // overwrites each listed span. Indices count from kSeriesFirstAge, so every age given must lie
    // within the series.
    AgeSeries s = EmptyAgeSeries();
    for (auto [from, to, income] : spans) {
        for (int age = from; age <= to; ++age) {
            s[static_cast<size_t>(age - kSeriesFirstAge)] = income;
        }
    }
    return s;
}

// A linear search by calendar year. It returns nullptr when the year is not in the list, which
// each caller asserts against before reading the row.
const CoupleYear* YearOf(const CoupleIncome& c, int year) {
    for (const CoupleYear& y : c.years) {
        if (y.year == year) {
            return &y;
        }
    }
    return nullptr;
}

// Husband (the client) born 1950: special benefit 1,200,000 from 60, 2,000,000 from 65 and, at
// 85, 1,950,000. Wife born 1955, linked: nothing placed before 65 (0 from 60), 800,000 from 65.
CoupleInput Couple1950And1955() {
    CoupleInput in;
    in.clientMale = true;
    in.clientBirthYear = 1950;
    in.clientIncome = Income({{60, 64, 1200000}, {65, 84, 2000000}, {85, 85, 1950000}});
    in.hasSpouse = true;
    in.spouseBirthYear = 1955;
    in.spouseLinked = true;
    in.spouseIncome = Income({{60, 64, 0}, {65, 85, 800000}});
    return in;
}

TEST(CoupleIncomeTest, HusbandOlderByFiveYears) {
    const CoupleIncome c = PlaceCoupleIncome(Couple1950And1955());
    // Last year: the later birth year 1955 + 80. First year: the husband's first income at 60.
    EXPECT_EQ(c.lastYear, 2035);
    // 26 rows: 2010, the husband's 60, through 2035 inclusive.
    ASSERT_EQ(c.years.size(), 26u);
    EXPECT_EQ(c.years.front().year, 2010);
    EXPECT_EQ(c.years.back().year, 2035);
    EXPECT_EQ(c.note, "");
    struct Expected {
        int year, husbandAge, wifeAge;
        double husband, wife, total;
    };
    const Expected kRows[] = {
        {2010, 60, 55, 1200000, 0, 1200000},       // the wife has no row before 60
        {2015, 65, 60, 2000000, 0, 2000000},       // her 0 at 60 is not placed
        {2020, 70, 65, 2000000, 800000, 2800000},  // 2,000,000 + 800,000
        {2030, 80, 75, 2000000, 800000, 2800000},  // his value at 80
        {2031, 81, 76, 1950000, 800000, 2750000},  // from 81: his last value, 1,950,000
        {2034, 84, 79, 1950000, 800000, 2750000},  // (his own value at 84 was 2,000,000)
        {2035, 85, 80, 1950000, 800000, 2750000},
    };
    for (const Expected& e : kRows) {
        SCOPED_TRACE(e.year);
        const CoupleYear* y = YearOf(c, e.year);
        ASSERT_NE(y, nullptr);
        EXPECT_EQ(y->husbandAge, e.husbandAge);
        EXPECT_EQ(y->wifeAge, e.wifeAge);
        EXPECT_EQ(y->husbandIncome, e.husband);
        EXPECT_EQ(y->wifeIncome, e.wife);
        EXPECT_EQ(y->total, e.total);
    }
    // Rows run one per calendar year with no gap between the first and the last.
    for (size_t i = 0; i < c.years.size(); ++i) {
        EXPECT_EQ(c.years[i].year, 2010 + static_cast<int>(i)) << "every year is listed";
    }
}

TEST(CoupleIncomeTest, OlderPersonCarriedBeyondTheSeries) {
    struct Case {
        const char* name;
        bool clientMale;
        int clientBirth, spouseBirth;
        int lastYear, firstYear;
        int year;  // a year past the older person's 85
        double husband, wife;
    };
    // Husband born 1945, wife 1955: the list runs to 2035, his series ends at 85 in 2030 and
    // his 1,950,000 of that year stands for 2031 to 2035 as well.
    const Case kCases[] = {
        {"husband the client", true, 1945, 1955, 2035, 2005, 2033, 1950000, 800000},
        {"wife the client, husband the spouse", false, 1955, 1945, 2035, 2005, 2033, 1950000,
         800000},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        // When the wife is the client, the two series are swapped so each person keeps the same
        // figures. The expected rows, keyed by husband and wife, therefore do not change with who
        // is the client.
        CoupleInput in = Couple1950And1955();
        in.clientMale = k.clientMale;
        in.clientBirthYear = k.clientBirth;
        in.spouseBirthYear = k.spouseBirth;
        if (!k.clientMale) {
            std::swap(in.clientIncome, in.spouseIncome);
        }
        const CoupleIncome c = PlaceCoupleIncome(in);
        EXPECT_EQ(c.lastYear, k.lastYear);
        ASSERT_FALSE(c.years.empty());
        // The first year is 2005, the husband's 60 when he is born in 1945.
        EXPECT_EQ(c.years.front().year, k.firstYear);
        EXPECT_EQ(c.years.back().year, k.lastYear);
        const CoupleYear* y = YearOf(c, k.year);
        ASSERT_NE(y, nullptr);
        // In 2033 the husband born 1945 is 88, past the end of his series at 85, and the wife born
        // 1955 is 78.
        EXPECT_EQ(y->husbandAge, 88);
        EXPECT_EQ(y->wifeAge, 78);
        EXPECT_EQ(y->husbandIncome, k.husband);
        EXPECT_EQ(y->wifeIncome, k.wife);
        EXPECT_EQ(y->total, 2750000);  // 1,950,000 + 800,000
    }
}

TEST(CoupleIncomeTest, MissingSpouseOrSpouseData) {
    struct Case {
        const char* name;
        bool clientMale, hasSpouse, linked;
        const char* note;
        bool husbandShown, wifeShown;
        int lastYear;
    };
    // The client born 1955 with 780,000 from 65; a spouse born 1950 has stored 900,000 from 65.
    // Without a spouse the list ends at the client's 80 (2035); with one, at the later birth
    // year + 80, 2035 as well, and starts at the spouse's 65 (2015) when the spouse is linked.
    const Case kCases[] = {
        {"man without spouse", true, false, false, "配偶者（妻）はいません。", true, false, 2035},
        {"woman without spouse", false, false, false, "配偶者（夫）はいません。", false, true,
         2035},
        {"man, wife not linked", true, true, false, "妻のデータがセットされていません。", true,
         true, 2035},
        {"woman, husband not linked", false, true, false, "夫のデータがセットされていません。",
         true, true, 2035},
        {"woman, husband linked", false, true, true, "", true, true, 2035},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.name);
        CoupleInput in;
        in.clientMale = k.clientMale;
        in.clientBirthYear = 1955;
        in.clientIncome = Income({{65, 85, 780000}});
        in.hasSpouse = k.hasSpouse;
        // With no spouse the birth year is 0, so the last year comes from the client alone: 1955 +
        // 80 = 2035.
        in.spouseBirthYear = k.hasSpouse ? 1950 : 0;
        in.spouseLinked = k.linked;
        // An unlinked spouse gets an empty series. The rows still show that spouse's columns, with
        // income 0 in 2025, while a missing spouse leaves those columns empty.
        in.spouseIncome = k.linked ? Income({{65, 85, 900000}}) : EmptyAgeSeries();
        const CoupleIncome c = PlaceCoupleIncome(in);
        EXPECT_EQ(c.note, k.note);
        EXPECT_EQ(c.lastYear, k.lastYear);
        ASSERT_FALSE(c.years.empty());
        // Linked, the spouse born 1950 has 900,000 from 65, which is 2015. That is earlier than
        // the client's first income at 65 in 2020, so the list starts in 2015.
        EXPECT_EQ(c.years.front().year, k.linked ? 2015 : 2020);
        EXPECT_EQ(c.years.back().year, 2035);
        for (const CoupleYear& y : c.years) {
            EXPECT_EQ(y.husbandAge.has_value(), k.husbandShown);
            EXPECT_EQ(y.husbandIncome.has_value(), k.husbandShown);
            EXPECT_EQ(y.wifeAge.has_value(), k.wifeShown);
            EXPECT_EQ(y.wifeIncome.has_value(), k.wifeShown);
        }
        const CoupleYear* y2025 = YearOf(c, 2025);
        ASSERT_NE(y2025, nullptr);
        const std::optional<double> clientIncome =
            k.clientMale ? y2025->husbandIncome : y2025->wifeIncome;
        const std::optional<double> spouseIncome =
            k.clientMale ? y2025->wifeIncome : y2025->husbandIncome;
        EXPECT_EQ(clientIncome, 780000);
        if (k.hasSpouse) {
            EXPECT_EQ(spouseIncome, k.linked ? 900000 : 0);
        }
        EXPECT_EQ(y2025->total, k.linked ? 1680000 : 780000);  // 780,000 + 900,000
    }
}

TEST(CoupleIncomeTest, InputOfTheOpenCase) {
    T_CASE_REC rec;
    rec.person.SEX = false;
    rec.person.BIRTH = {1955, 4, 2};
    rec.person.HAIGUSYA = true;
    rec.person.HAI_BIRTH = {1950, 10, 1};
    rec.partner.present = true;
    rec.partner.N = Income({{65, 85, 900000}});
    const AgeSeries own = Income({{65, 85, 780000}});
    // SEX false makes the client not male. The spouse's birth year comes from HAI_BIRTH and the
    // spouse's income from partner.N, while the client's own series is passed in unchanged.
    CoupleInput in = CoupleInputOf(rec, own);
    EXPECT_FALSE(in.clientMale);
    EXPECT_EQ(in.clientBirthYear, 1955);
    EXPECT_EQ(in.spouseBirthYear, 1950);
    EXPECT_TRUE(in.spouseLinked);
    EXPECT_EQ(in.spouseIncome, rec.partner.N);
    EXPECT_EQ(in.clientIncome, own);
    // A spouse taken off the case leaves its figures unused.
    rec.person.HAIGUSYA = false;
    in = CoupleInputOf(rec, own);
    EXPECT_FALSE(in.hasSpouse);
    EXPECT_FALSE(in.spouseLinked);
    EXPECT_EQ(in.spouseIncome, EmptyAgeSeries());
}

TEST(CoupleIncomeTest, LivingCost) {
    struct Case {
        int position;
        double yearly;
        const char* text;
    };
    // position × 10,000 yen a month × 12.
    const Case kCases[] = {
        {10, 1200000, "10万円（年額 120万円）"},
        {28, 3360000, "28万円（年額 336万円）"},
        {50, 6000000, "50万円（年額 600万円）"},
    };
    for (const Case& k : kCases) {
        SCOPED_TRACE(k.position);
        // Position 28 gives 28 × 10,000 × 12 = 3,360,000, and the text shows the monthly and the
        // yearly figure in units of 10,000 yen.
        EXPECT_EQ(YearlyLivingCost(k.position), k.yearly);
        EXPECT_EQ(LivingCostText(k.position), k.text);
    }
    CoupleYear year;
    year.total = 2800000;
    // Balance is the year's total less the yearly cost for the position, so it is negative when
    // the cost is higher.
    EXPECT_EQ(Balance(year, 28), -560000);  // 2,800,000 - 3,360,000
}

TEST(CoupleIncomeTest, IncomeColumnsNameWhatTheyHold) {
    // The label depends only on whether the two flags agree: equal flags give one text and
    // differing flags give the other.
    EXPECT_EQ(IncomeKindOf(true, true), "（年金・給与等）");
    EXPECT_EQ(IncomeKindOf(true, false), "（年金のみ）");
    EXPECT_EQ(IncomeKindOf(false, true), "（年金のみ）");
    EXPECT_EQ(IncomeKindOf(false, false), "（年金・給与等）");
}

}  // namespace
}  // namespace vernoa
