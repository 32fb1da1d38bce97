/*
 * Tests the employee pension engine: ComputePensions turns a period tally, a qualification and a
 * client input into start ages, amounts, supplements and display texts. Client, Kosei, Twenty and
 * Family build small inputs with fixed averages, while TallyPeriods and CaseBuilder give tallies
 * from whole case records. Each test compares the result's figures and strings with values worked
 * by hand in its comments. KakyuAt checks the spousal and child supplement at one age, and
 * PanelsOf decides from a result which screen panels are enabled.
 */
#include "engine/EmployeePension.h"

#include <gtest/gtest.h>

#include "engine/BasicPension.h"
#include "engine/Cohort.h"
#include "tests/support/CaseBuilder.h"

namespace vernoa {
namespace {

// A client with the age-reckoning month given, 50 today, retiring at 60.
PensionInput Client(bool male, int ageMonth) {
    // The cohort comes from ageMonth through CohortOf, and the enrollable months are looked up for
    // that cohort, so changing ageMonth changes both.
    PensionInput in;
    in.male = male;
    in.ageMonth = ageMonth;
    in.cohort = CohortOf(ageMonth);
    in.currentAge = 50;
    in.retirementAge = 60;
    in.fullBasicAmount = FullBasicAmount();
    in.enrollableMonths = CohortValue(statutory::kEnrollableMonths, in.cohort);
    in.before65 = {300000, 500000, 250000, 450000, 300000, 500000, 250000, 450000};
    // from65 starts equal to before65. Tests that need a different base from 65, such as the
    // previous-level guarantee, overwrite it.
    in.from65 = in.before65;
    in.family.ageMonth = ageMonth;
    in.family.birthMonth = 6;
    return in;
}

// Nat2Kosei is kept equal to pre + post so the total agrees with the split. Start class 0 is the
// 0.988 factor seen in the expected texts.
PeriodTally Kosei(double pre, double post = 0) {
    PeriodTally t;
    t.KoseiPre2003 = pre;
    t.KoseiPost2003 = post;
    t.Nat2Kosei = pre + post;
    t.KoseiStartClass = 0;
    return t;
}

// Marks the qualification as met and sets only the 20-year flags asked for. The other fields keep
// their defaults.
Qualification Twenty(bool kosei, bool kyosai = false) {
    Qualification q;
    q.Qualified = true;
    q.Kosei20Years = kosei;
    q.Kyosai20Years = kyosai;
    return q;
}

constexpr int kCohort16Man = 498;    // born 1941/6
constexpr int kCohort21 = 558;       // born 1946/6
constexpr int kCohort10Woman = 426;  // born 1935/6
constexpr int kCohort22 = 570;       // born 1947/6
constexpr int kLateBirth = 600;      // born 1950/1, cohort 24

// Each case gives the special-case code and the flat, partial-start, partial-end and full start
// ages, where 0 means that phase does not exist. For example, the 40-year cohort 16 man has a
// partial phase from 60 to 60 and a flat and full start at 61. Retiring at 62 moves the partial
// and full starts to 62, and being 63 already moves the flat and full starts to 63.
TEST(EmployeePensionTest, StartAges) {
    struct Case {
        const char* name;
        PensionInput in;
        PeriodTally tally;
        int specialCase, flat, partialStart, partialEnd, full;
    };
    PeriodTally chukorei100 = Kosei(180);
    chukorei100.Chukorei = 100;
    PeriodTally miner = Kosei(240);
    miner.Kind3Actual = 180;
    PensionInput disabled = Client(true, kCohort16Man);
    disabled.disabled = true;
    PensionInput older = Client(true, kCohort16Man);
    older.currentAge = 63;
    PensionInput lateRetirement = Client(true, kCohort16Man);
    lateRetirement.retirementAge = 62;
    const std::vector<Case> cases{
        {"cohort 16, 40 years", Client(true, kCohort16Man), Kosei(480), 0, 61, 60, 60, 61},
        {"cohort 16, 44 years", Client(true, kCohort16Man), Kosei(528), 2, 60, 0, 0, 60},
        {"cohort 16, disabled", disabled, Kosei(300), 1, 60, 0, 0, 60},
        {"cohort 16, already 63", older, Kosei(480), 0, 63, 60, 62, 63},
        {"cohort 16, working to 62", lateRetirement, Kosei(480), 0, 61, 62, 60, 62},
        {"woman of cohort 10, 15 years", Client(false, kCohort10Woman), chukorei100, 0, 60, 0, 0,
         60},
        {"woman of cohort 10, 20 years", Client(false, kCohort10Woman), Kosei(240), 0, 57, 0, 0,
         60},
        {"third-kind worker of cohort 22", Client(true, kCohort22), miner, 3, 56, 0, 0, 60},
        {"born 1950, no special benefit", Client(true, kLateBirth), Kosei(11), 0, 65, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case is computed as qualified with 20 employees' years.
        const PensionResult r = ComputePensions(c.tally, Twenty(true), c.in);
        EXPECT_EQ(r.SpecialCase, c.specialCase);
        EXPECT_EQ(r.KoseiFlatStart, c.flat);
        EXPECT_EQ(r.KoseiPartialStart, c.partialStart);
        EXPECT_EQ(r.KoseiPartialEnd, c.partialEnd);
        EXPECT_EQ(r.KoseiFullStart, c.full);
    }
}

TEST(EmployeePensionTest, MutualAidStartAges) {
    PeriodTally t;
    t.KyosaiPre2003 = 300;
    PensionInput cohort21 = Client(true, kCohort21);
    // With mutual-aid months only, the employees' flat start falls to 65. FirstStartAge then
    // follows the mutual-aid partial start of 60.
    const PensionResult r = ComputePensions(t, Twenty(false, true), cohort21);
    EXPECT_EQ(r.KyosaiFlatStart, 63);
    EXPECT_EQ(r.KyosaiPartialStart, 60);
    EXPECT_EQ(r.KyosaiPartialEnd, 62);
    EXPECT_EQ(r.KyosaiFullStart, 63);
    EXPECT_EQ(r.KoseiFlatStart, 65);
    EXPECT_EQ(r.FirstStartAge, 60);
}

TEST(EmployeePensionTest, EarningsRelatedAmountsAndThePreviousLevelGuarantee) {
    PensionInput in = Client(true, kLateBirth);
    // 300,000 × 0.007125 × 240 × 0.988 = 506,844 and 500,000 × 0.005481 × 60 × 0.988 = 162,456.84
    // → 162,457, each part rounded before they are added.
    const PensionResult current = ComputePensions(Kosei(240, 60), Twenty(true), in);
    // 300,000 × 7.125‰ × 240 × 0.988 + 500,000 × 5.481‰ × 60 × 0.988
    EXPECT_EQ(current.KoseiOldAge, 506844 + 162457);
    EXPECT_EQ(current.KoseiOldAgeText,
              "300,000円×0.007125×240月×0.988\r\n500,000円×0.005481×60月×0.988");

    // The four from-65 averages give the guarantee base: 320,000 × 0.0075 × 240 × 1.011411 =
    // 582,572.7 → 582,573. Together the two parts make 764,620, which beats the current 669,301.
    in.from65 = {300000, 500000, 320000, 520000};
    const PensionResult guaranteed = ComputePensions(Kosei(240, 60), Twenty(true), in);
    EXPECT_EQ(guaranteed.KoseiOldAge, 582573 + 182047);
    EXPECT_EQ(
        guaranteed.KoseiOldAgeText,
        "【従前額保証】\r\n320,000円×0.0075×240月×1.011411\r\n520,000円×0.005769×60月×1.011411");
    // Weighted month counts are held to four decimals before they are rounded up.
    EXPECT_EQ(
        ComputePensions(Kosei(240.0000001, 60), Twenty(true), Client(true, kLateBirth)).KoseiOldAge,
        current.KoseiOldAge);
}

TEST(EmployeePensionTest, FlatMonthsShareTheCap) {
    PeriodTally t = Kosei(300);
    t.KyosaiPre2003 = 200;
    // The 300 employees' and 200 mutual-aid months exceed the cohort's 480 flat months. The
    // employees' months are counted in full and the mutual-aid months are cut to 180.
    const PensionResult r = ComputePensions(t, Twenty(true, true), Client(true, kCohort21));
    EXPECT_EQ(r.KoseiTeigakuText, "1,676円×1×300月×0.981");
    EXPECT_EQ(r.KyosaiTeigakuText, "1,676円×1×180月×0.981");
    // 1,676 × 300 × 0.981 = 493,246.8 → 493,247, and 1,676 × 180 × 0.981 = 295,948.08 → 295,948.
    EXPECT_EQ(r.KoseiTeigaku, 493247);
    EXPECT_EQ(r.KyosaiTeigaku, 295948);
    // A 20-year route met with fewer months counts 240 flat-rate months.
    const PensionResult route = ComputePensions(Kosei(200), Twenty(true), Client(true, kCohort21));
    EXPECT_EQ(route.KoseiTeigakuText, "1,676円×1×240月×0.981");
}

TEST(EmployeePensionTest, TransitionalAdditionToTheEarningsRelatedPart) {
    const PensionResult r = ComputePensions(Kosei(300), Twenty(true), Client(true, kLateBirth));
    // 788,900 × 300 / 480 = 493,062.5, taken as 493,063, so the addition is 493,247 − 493,063 =
    // 184.
    EXPECT_EQ(r.KoseiKeika, 493247 - 493063);
    EXPECT_EQ(r.KoseiKeikaText, "(1,676円×1×300月×0.981)\r\n－(788,900円×300月÷480月)");
    const PensionResult small =
        ComputePensions(Kosei(10), Qualification{}, Client(true, kLateBirth));
    EXPECT_EQ(small.KoseiKeika, 0);  // 16,442 − 16,435 = 7: below 10 yen
    // The text is kept even when the amount is cut to zero.
    EXPECT_FALSE(small.KoseiKeikaText.empty());
}

TEST(EmployeePensionTest, AssociationGroupsCountTheMutualAidMonthsThePensionCounts) {
    // Born 1935/6 (cohort 10): current and earlier rates 8.351‰ and 8.79‰ (earnings), 0.523‰ and
    // 0.55‰ (occupational, under 20 years), 1.036‰ and 1.09‰ (20 years); multiplier 1.413; start
    // class 0. Months before 1961/4 count only when the mutual-aid months reach 240.
    struct Case {
        const char* name;
        test::CaseBuilder periods;
        double kyosaiHirei;
        std::array<GroupAmount, 3> groups;  // national and local, private school, agricultural
    };
    const auto born = [] { return test::CaseBuilder().Born("1935-06-10").Male(); };
    // 144 months: 300,000 × 0.008351 × 144 × 0.988 = 356,434.04 (earlier 320,050.90);
    // 300,000 × 0.000523 × 144 × 0.988 = 22,322.48 (earlier 20,025.94);
    // 1,676 × 1.413 × 144 × 0.981 = 334,539.71.
    const GroupAmount months144{334540, 356434, 22322};
    // 240 months: 300,000 × 0.008351 × 240 × 0.988 = 594,056.74 (earlier 533,418.16);
    // 300,000 × 0.001036 × 240 × 0.988 = 73,696.90 (earlier 66,146.28);
    // 1,676 × 1.413 × 240 × 0.981 = 557,566.18.
    const GroupAmount months240{557566, 594057, 73697};
    const std::vector<Case> cases{
        {"48 months before 1961/4 only", born().Period("1956-04", "1960-03", "6"), 0, {}},
        {"48 before 1961/4 and 144 later",
         born().Period("1956-04", "1960-03", "6").Period("1970-04", "1982-03", "6"),
         356434,
         {months144, {}, {}}},
        {"48 private-school months before 1961/4, 144 national later",
         born().Period("1956-04", "1960-03", "8").Period("1970-04", "1982-03", "6"),
         356434,
         {months144, {}, {}}},
        {"60 before 1961/4 and 180 later reach 240",
         born().Period("1955-04", "1960-03", "9").Period("1970-04", "1985-03", "9"),
         594057,
         {GroupAmount{}, {}, months240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const T_CASE_REC rec = c.periods.Build();
        // The tally comes from the built record. Client is given the record's own ageMonth, so the
        // cohort rates match the birth in the comments.
        const PeriodTally t = TallyPeriods(TallyInput::Of(rec), 0);
        const PensionResult r =
            ComputePensions(t, Qualification{}, Client(true, rec.Derived().ageMonth));
        // In each case KyosaiHirei equals the Hirei of the group that holds the months.
        EXPECT_EQ(r.KyosaiHirei, c.kyosaiHirei);
        for (size_t g = 0; g < c.groups.size(); ++g) {
            SCOPED_TRACE(g);
            EXPECT_EQ(r.GroupAmounts[g].Teigaku, c.groups[g].Teigaku);
            EXPECT_EQ(r.GroupAmounts[g].Hirei, c.groups[g].Hirei);
            EXPECT_EQ(r.GroupAmounts[g].Shokuiki, c.groups[g].Shokuiki);
        }
    }
}

// birthMonth 6 matches the birth month set by Client, and the spouse is placed by age month alone.
SupplementInput Family(int ageMonth, int spouseAgeMonth) {
    SupplementInput f;
    f.ageMonth = ageMonth;
    f.birthMonth = 6;
    f.married = true;
    f.spouseAgeMonth = spouseAgeMonth;
    return f;
}

TEST(EmployeePensionTest, TheSpousalSupplementByAge) {
    // A spouse 48 age-months later is four years younger, so the spouse turns 65 when the client
    // is 69.
    const SupplementInput f = Family(kLateBirth, kLateBirth + 48);  // spouse four years younger
    const SupplementAtAge at65 = KakyuAt(f, 65);
    // Base 227,000 plus a special addition of 167,500 for this birth.
    EXPECT_EQ(at65.amount, 227000 + 167500);
    EXPECT_EQ(at65.text, "227,000円[配]＋167,500円[特加]");
    EXPECT_EQ(KakyuAt(f, 68).amount, 394500);
    EXPECT_EQ(KakyuAt(f, 69).amount, 0);  // the spouse is 65

    SupplementInput children = Family(kLateBirth, kLateBirth + 48);
    children.married = false;
    for (int birth : {1190, 1200, 1210}) {
        children.dependants.push_back({birth, false});
    }
    children.dependants.push_back({1100, true});
    // At 65 (month 1380, fiscal year ending at 1389): ages 16, 15, 14 count, the disabled 24 does
    // not.
    const SupplementAtAge kids = KakyuAt(children, 65);
    // Two children at 227,000 and the third at 75,600.
    EXPECT_EQ(kids.amount, 227000 * 2 + 75600);
    EXPECT_EQ(kids.text, "(227,000円×2＋75,600円×1)[子]");

    const SupplementInput cohort16 = Family(kCohort16Man, kCohort16Man + 36);
    // The special addition depends on the client's birth: 100,600 for cohort 16 against 167,500
    // for the 1950 birth.
    EXPECT_EQ(KakyuAt(cohort16, 61).text, "227,000円[配]＋100,600円[特加]");
}

TEST(EmployeePensionTest, SupplementGating) {
    PensionInput in = Client(true, kCohort16Man);
    in.family = Family(kCohort16Man, kCohort16Man + 48);
    in.family.rates = WorkingRates{};
    PeriodTally t = Kosei(300);
    t.KyosaiPre2003 = 250;
    // Both schemes reach 20 years, but the supplement is paid through the employees' pension only.
    const PensionResult both = ComputePensions(t, Twenty(true, true), in);
    EXPECT_EQ(both.KoseiKakyu, 227000 + 100600);
    EXPECT_EQ(both.KyosaiKakyu, 0);  // paid once, by the employees' pension
    EXPECT_EQ(both.KoseiKakyu65, 327600);
    EXPECT_EQ(both.KyosaiKakyu65, 0);
    EXPECT_EQ(both.SpouseFurikaeAge, 65);

    in.spouseKakyuAge = 60;  // the spouse's own pension starts at 60: the client is 64 then
    const PensionResult stopped = ComputePensions(t, Twenty(true, true), in);
    // The pre-65 supplement stays. Only the from-65 figure stops, because the spouse's own pension
    // starts while the client is 64.
    EXPECT_EQ(stopped.KoseiKakyu, 327600);
    EXPECT_EQ(stopped.KoseiKakyu65, 0);

    in.noSupplement = true;  // the spouse earns over 8.5 million yen
    const PensionResult none = ComputePensions(t, Twenty(true, true), in);
    EXPECT_EQ(none.KoseiKakyu, 0);
    EXPECT_EQ(none.KoseiKakyu65, 0);
    EXPECT_EQ(none.FURIAGE, 0);
    EXPECT_EQ(none.KAKYUAGE, 60);  // the client's own start, as the spouse sees it
    // The flat-rate part does not depend on the supplement switch.
    EXPECT_EQ(none.KoseiTeigaku, both.KoseiTeigaku);
}

TEST(EmployeePensionTest, CoupleLinkAndScreenValues) {
    PensionInput in = Client(true, kCohort16Man);
    in.family = Family(kCohort16Man, kCohort16Man + 48);
    const PensionResult r = ComputePensions(Kosei(480), Twenty(true), in);
    EXPECT_EQ(r.BUBUN_AGE, 60);
    EXPECT_EQ(r.TOKU_AGE, 61);
    EXPECT_EQ(r.KAKYUAGE, 60);
    EXPECT_EQ(r.FURIAGE, 65);
    EXPECT_EQ(r.SpouseFurikae, 111900);  // 227,000 × 0.493, the spouse being of cohort 20
    EXPECT_EQ(r.PartialPeriodText, "60歳から60歳まで");
    EXPECT_EQ(r.SpecialPeriodText, "61歳から64歳まで");
    EXPECT_EQ(r.KoseiPartial, 1089377);  // 300,000 × 7.657‰ × 480 × 0.988
    // 1,089,377 is rounded to the hundred, giving 1,089,400. The monthly text is 1,089,400 / 12 =
    // 90,783.3 → 90,783.
    EXPECT_EQ(r.PartialTotal, 1089400);
    EXPECT_EQ(r.PartialMonthlyText, "（月額 90,783円）");
    EXPECT_TRUE(PanelsOf(r).PartialPanelEnabled);
    EXPECT_TRUE(PanelsOf(r).SpecialPanelEnabled);
}

TEST(EmployeePensionTest, ThePanelsOfTheBenefitScreen) {
    // A panel is inactive when no start age of its phase is 64 or below, or the client retires
    // after 64.
    struct Case {
        const char* name;
        int koseiPartial, kyosaiPartial, koseiFlat, kyosaiFlat, retirement;
        bool partial, special;
    };
    const Case cases[] = {
        {"partial from 60, flat rate from 61", 60, 0, 61, 65, 60, true, true},
        {"the same, retiring at 65", 60, 0, 61, 65, 65, false, false},
        {"no partial range, flat rate from 60", 0, 0, 60, 65, 60, false, true},
        {"mutual-aid partial at 64, flat rate from 65", 0, 64, 65, 65, 60, true, false},
        {"every start at 65", 0, 65, 65, 65, 60, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The result is filled by hand with only the start ages and the retirement age PanelsOf
        // reads. For example, a mutual-aid partial start at 64 enables the partial panel, while
        // flat starts at 65 leave the special panel off.
        PensionResult r;
        r.KoseiPartialStart = c.koseiPartial;
        r.KyosaiPartialStart = c.kyosaiPartial;
        r.KoseiFlatStart = c.koseiFlat;
        r.KyosaiFlatStart = c.kyosaiFlat;
        r.RetirementAge = c.retirement;
        const PensionPanels panels = PanelsOf(r);
        EXPECT_EQ(panels.PartialPanelEnabled, c.partial);
        EXPECT_EQ(panels.SpecialPanelEnabled, c.special);
    }
}

}  // namespace
}  // namespace vernoa
