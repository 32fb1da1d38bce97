/*
 * Runs one small pension or tax calculator from key=value arguments, outside any stored case. A
 * table of calculators gives each one a name, a description, its allowed keys and a run function.
 * RunQuickCalc picks the entry by name and turns the pairs into a map, refusing unknown or
 * repeated keys. An Args wrapper then reads and checks each value for the chosen calculator, which
 * fills an engine input and calls the engine's check and compute functions. The calculator turns
 * the result into an ordered list of fields, written as indented JSON or as readable lines. Any
 * bad input is thrown as Refused and ends with exit status 2.
 */
#include "tools/calc/QuickCalc.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <variant>

#include "core/Calendar.h"
#include "core/Date.h"
#include "core/Rounding.h"
#include "core/Utf8.h"
#include "core/WorkingRates.h"
#include "engine/BackPayment.h"
#include "engine/BasicPensionQuick.h"
#include "engine/InServiceQuick.h"
#include "engine/PensionIncomeTax.h"
#include "engine/TaxEstimate.h"
#include "engine/WithdrawalPayments.h"
#include "tools/calc/JsonWriter.h"

namespace vernoa {

namespace {

// The exit status when a key or a value is refused; success is 0.
constexpr int kExitRefused = 2;
// The digit limits give each field a range from zero up to that many nines. With 7 digits a value
// runs from 0 to 9999999.
constexpr int kScreenDigits = 7;   // amounts of the calculators' fields
constexpr int kIncomeDigits = 12;  // incomes of the tax calculator and the estimate
constexpr int kMonthDigits = 3;
constexpr int kAgeDigits = 3;

// Thrown from any check in this file and caught only in RunQuickCalc. The message starts with the
// key it is about, except for an unknown calculator name.
struct Refused {
    std::string message;
};

// One figure or text of a calculator's answer.
struct Field {
    std::string key;
    // A figure goes out as a JSON integer or a formatted amount, and a text goes out as a JSON
    // string or as indented lines.
    std::variant<long long, std::string> value;
};
using Answer = std::vector<Field>;

// A calculator's key and what it takes.
struct KeyInfo {
    // Listing shows both strings, and ReadPairs checks the key. Where the key comes from a
    // std::string's c_str(), that string must outlive the KeyInfo, which is why the sources are
    // static.
    const char* key;
    const char* meaning;
};

// Rounds a half yen away from zero, so 2.5 becomes 3 and -2.5 becomes -3, before the value goes
// out as a whole figure.
long long RoundedYen(double v) {
    return static_cast<long long>(RoundHalfAwayFromZero(v));
}

// The key=value arguments of one calculator, each read once by the calculator.
class Args {
public:
    Args(std::map<std::string, std::string> values) : values_(std::move(values)) {}

    // True for a key that was given, even one with a value of 0. The tax calculator uses this to
    // tell a ticked-but-zero field from an absent one.
    bool Has(const std::string& key) const { return values_.count(key) > 0; }
    std::string Text(const std::string& key, const std::string& none) const {
        const auto it = values_.find(key);
        return it == values_.end() ? none : it->second;
    }

    // Gives back none for an absent key. A present value must be 1 to digits decimal digits with
    // no sign or space. With digits 7, "12a", "" and "12345678" are refused, and "0042" reads as
    // 42. The digit limit keeps stoll from overflowing, because at most 12 digits are allowed.
    long long Whole(const std::string& key, int digits, long long none = 0) const {
        const auto it = values_.find(key);
        if (it == values_.end()) {
            return none;
        }
        const std::string& v = it->second;
        const bool digitsOnly = !v.empty() && v.size() <= static_cast<size_t>(digits) &&
                                v.find_first_not_of("0123456789") == std::string::npos;
        if (!digitsOnly) {
            throw Refused{key + ": \"" + v + "\" is not a whole number from 0 to " +
                          std::string(static_cast<size_t>(digits), '9')};
        }
        return std::stoll(v);
    }
    // An amount defaults to the screen fields' seven digits; income keys pass kIncomeDigits
    // instead.
    long long Amount(const std::string& key, int digits = kScreenDigits) const {
        return Whole(key, digits);
    }
    // Months are at most three digits, 0 to 999, and give back none when absent. Each calculator
    // checks its own tighter ranges.
    int Months(const std::string& key, int none = 0) const {
        return static_cast<int>(Whole(key, kMonthDigits, none));
    }

    // One of the words given; the first when the key is absent.
    int Choice(const std::string& key, const std::vector<std::string>& words) const {
        // Gives the index of the matching word, and an absent key gives index 0. For "spouse" with
        // {"none","general","elderly"}, "elderly" gives 2. Matching is exact and case-sensitive,
        // and a word not in the list is refused with the whole list.
        const auto it = values_.find(key);
        if (it == values_.end()) {
            return 0;
        }
        for (size_t i = 0; i < words.size(); ++i) {
            if (it->second == words[i]) {
                return static_cast<int>(i);
            }
        }
        std::string list;
        for (const std::string& w : words) {
            list += (list.empty() ? "" : ", ") + w;
        }
        throw Refused{key + ": \"" + it->second + "\" is not one of " + list};
    }
    // Only the exact text "yes" is true; an absent key counts as "no".
    bool Yes(const std::string& key) const { return Choice(key, {"no", "yes"}) == 1; }

    // Gives nullopt when the key is absent, so callers can fall back to another source. A present
    // value that ParseIsoDate rejects is refused.
    std::optional<Date> DateOf(const std::string& key) const {
        const auto it = values_.find(key);
        if (it == values_.end()) {
            return std::nullopt;
        }
        const auto d = ParseIsoDate(it->second);
        if (!d) {
            throw Refused{key + ": \"" + it->second + "\" is not a date written YYYY-MM-DD"};
        }
        return d;
    }
    // A month written YYYY-MM as its month number; 0 when absent.
    int MonthOf(const std::string& key) const {
        // Parses the value with "-01" appended so the date parser checks the year and month. The
        // length check then demands exactly seven characters, so "2024-3" is refused even if
        // "2024-3-01" parses. The result comes from MonthNumber, and 0 means the key was not
        // given.
        const auto it = values_.find(key);
        if (it == values_.end()) {
            return 0;
        }
        const auto d = ParseIsoDate(it->second + "-01");
        if (!d || it->second.size() != 7) {
            throw Refused{key + ": \"" + it->second + "\" is not a month written YYYY-MM"};
        }
        return MonthNumber(d->year, d->month);
    }

private:
    std::map<std::string, std::string> values_;
};

// A refusal of a calculator's own check, named by the key it is about.
void RefuseIf(const std::string& message, const std::string& key) {
    // Engine checks report success with an empty message, so only a non-empty one turns into a
    // refusal. The engine text goes through Utf8Printable before it reaches the terminal.
    if (!message.empty()) {
        throw Refused{key + ": " + Utf8Printable(message)};
    }
}

// --- in-service ---

Answer InService60(const Args& a) {
    // Absent amounts read as 0, and "concurrent" defaults to no.
    InService60Input in;
    in.wageAt60 = static_cast<double>(a.Amount("wage60"));
    in.wage = static_cast<double>(a.Amount("wage"));
    in.pension = static_cast<double>(a.Amount("pension"));
    in.bonus = static_cast<double>(a.Amount("bonus"));
    in.concurrent = a.Yes("concurrent");
    // Picks which key to name if the engine check fails: wage60 when it is not positive, else
    // wage, else pension. The check's message decides whether there is a refusal at all; this only
    // picks the key in front of it.
    const char* missing = in.wageAt60 <= 0 ? "wage60" : in.wage <= 0 ? "wage" : "pension";
    RefuseIf(CheckInService60(in), missing);
    // Uses the default WorkingRates, not the rates of any data folder.
    const InService60Result r = ComputeInService60(in, WorkingRates{});
    return {{"standardRemuneration", r.standardRemuneration},
            {"wage60Used", RoundedYen(r.wageAt60Used)},
            {"benefitMonthly", RoundedYen(r.benefitMonthly)},
            {"stop", RoundedYen(r.stop)},
            {"concurrentStop", RoundedYen(r.concurrentStop)},
            {"pension", RoundedYen(r.pensionPaid)},
            {"perPayment", RoundedYen(r.perPayment)},
            {"total", RoundedYen(r.total)},
            {"totalStop", RoundedYen(r.totalStop)},
            {"paid", RoundedYen(r.paid)},
            {"benefitText", r.benefitText},
            {"stopText", r.stopText},
            {"concurrentText", r.concurrentText}};
}

// Works like InService60 without the wage at 60 or the concurrent adjustment, and names wage or
// pension in a refusal.
Answer InService65(const Args& a) {
    InService65Input in;
    in.wage = static_cast<double>(a.Amount("wage"));
    in.pension = static_cast<double>(a.Amount("pension"));
    in.bonus = static_cast<double>(a.Amount("bonus"));
    RefuseIf(CheckInService65(in), in.wage <= 0 ? "wage" : "pension");
    const InService65Result r = ComputeInService65(in);
    return {{"standardRemuneration", r.standardRemuneration},
            {"stop", RoundedYen(r.stop)},
            {"pension", RoundedYen(r.pensionPaid)},
            {"perPayment", RoundedYen(r.perPayment)},
            {"text", r.stopText}};
}

// --- basic pension ---

// The period keys of the basic pension calculator, in the order of its rows.
const std::vector<std::string>& BasicPeriodKeys() {
    // The order must match the slots of QuickMonths that Basic fills by index, and slot 0, "paid",
    // is the one that "additional" is capped by. The vector is static so that the c_str() pointers
    // BasicKeys takes stay valid.
    static const std::vector<std::string> keys{"paid",
                                               "full-pre2009",
                                               "half-pre2009",
                                               "full-post2009",
                                               "half-post2009",
                                               "quarter-pre2009",
                                               "quarter-post2009",
                                               "threequarter-pre2009",
                                               "threequarter-post2009",
                                               "aggregation"};
    return keys;
}

// The upper bound a directly given "enrollable" may take.
constexpr int kMaxEnrollable = 480;

// Takes the enrollable months from "birth" when it is given, and then "enrollable" must be absent.
// Births before 1926-04-01 are refused. Without a birth, "enrollable" must be 1 to 480; an absent
// key reads as 0 and is refused too.
int EnrollableOf(const Args& a) {
    if (const auto birth = a.DateOf("birth")) {
        if (a.Has("enrollable")) {
            throw Refused{"enrollable: goes without birth, which sets it"};
        }
        if (*birth < Date{1926, 4, 1}) {
            throw Refused{"birth: " + IsoDateText(*birth) + " is before 1926-04-01 (old law)"};
        }
        return EnrollableMonthsOfBirth(*birth);
    }
    const int n = a.Months("enrollable");
    if (n == 0 || n > kMaxEnrollable) {
        throw Refused{"enrollable: the enrollable months run from 1 to 480 (or give birth)"};
    }
    return n;
}

Answer Basic(const Args& a) {
    const int enrollable = EnrollableOf(a);
    // Reads each period key into the slot of the same index and adds them up. An absent key counts
    // as 0 months.
    QuickMonths months{};
    int total = 0;
    for (size_t i = 0; i < months.size(); ++i) {
        months[i] = a.Months(BasicPeriodKeys()[i]);
        total += months[i];
    }
    // The periods together may not exceed the enrollable months; the refusal is reported against
    // "paid".
    if (total > enrollable) {
        RefuseIf("期間の合計が加入可能月数を超えます。", "paid");
    }
    const int fuka = a.Months("additional");
    // The additional-premium months may not exceed the paid months in months[0]. For example,
    // paid=100 with additional=120 is refused.
    if (fuka > months[0]) {
        RefuseIf("納付済期間を超えます。", "additional");
    }
    // An absent "early" defaults to kEarlyMonthsMax. An explicit 0, or a value above the maximum,
    // is refused.
    const int early = a.Months("early", kEarlyMonthsMax);
    if (early < 1 || early > kEarlyMonthsMax) {
        throw Refused{"early: the months of early receipt run from 1 to 60"};
    }
    const BasicQuickResult r = ComputeBasicQuick(enrollable, months, fuka);
    Answer answer{{"enrollable", enrollable},
                  {"monthsToEntitlement", r.shortfall},
                  {"weightedMonths", WeightedMonthsText(r.weighted24ths)},
                  {"annual", RoundedYen(r.annual)},
                  {"monthly", RoundedYen(r.monthly)},
                  {"text", r.annualText},
                  {"formula", r.formula}};
    // Adds an annual and a monthly figure for each whole age of early receipt. For example, an age
    // of 62 gives the keys early62Annual and early62Monthly. After these come the figures for the
    // exact months asked for in "early".
    for (int age = kEarlyAgeFirst; age <= kEarlyAgeLast; ++age) {
        const EarlyAmount e = EarlyByYear(r, age);
        answer.push_back({"early" + std::to_string(age) + "Annual", RoundedYen(e.annual)});
        answer.push_back({"early" + std::to_string(age) + "Monthly", RoundedYen(e.monthly)});
    }
    const EarlyAmount e = EarlyByMonths(r, early);
    answer.push_back({"earlyStart", EarlyStartCaption(early)});
    answer.push_back({"earlyAnnual", RoundedYen(e.annual)});
    answer.push_back({"earlyMonthly", RoundedYen(e.monthly)});
    answer.push_back({"earlyText", e.annualText});
    return answer;
}

// --- tax ---

const std::vector<std::string> kDependantRowsKeys{"general", "specific", "elderly-together",
                                                  "elderly-other"};
// Column order of the disability grid, used for the dependant keys and for spouse-disability,
// whose index goes straight into spouseColumn.
const std::vector<std::string> kDisabilityColumnKeys{"none", "general", "special", "together"};

// Turns the key=value arguments into the engine's input. The "Ticked" flags record whether a group
// of keys was given at all, apart from their values.
IncomeTaxInput TaxInput(const Args& a) {
    IncomeTaxInput in;
    in.salary = a.Amount("salary", kIncomeDigits);
    in.pension = a.Amount("pension", kIncomeDigits);
    in.otherIncome = a.Amount("other", kIncomeDigits);
    in.from65 = a.Yes("age65");
    const int disability = a.Choice("disability", {"none", "general", "special"});
    // The key "disability" sets both the disabled flag and the grade: none gives not disabled, and
    // special gives the Special grade. When not disabled, the grade is left at General.
    in.disabled = disability > 0;
    in.disability = disability == 2 ? DisabilityGrade::Special : DisabilityGrade::General;
    const int other =
        a.Choice("other-deduction", {"none", "widow", "widow-special", "widower", "student"});
    in.otherTicked = other > 0;
    // Maps the five words onto four deductions. Index 0 is none, 1 and 2 are Widow (index 2 also
    // sets widowSpecial), 3 is Widower, and 4 is WorkingStudent.
    in.other = other == 0   ? OtherDeduction::None
               : other <= 2 ? OtherDeduction::Widow
               : other == 3 ? OtherDeduction::Widower
                            : OtherDeduction::WorkingStudent;
    in.widowSpecial = other == 2;
    in.socialInsurance = a.Amount("social-insurance");
    in.smallEnterprise = a.Amount("small-enterprise");
    const int spouse = a.Choice("spouse", {"none", "general", "elderly"});
    in.spouseTicked = spouse > 0;
    // The "elderly" spouse word selects row 1, and "general" or an absent key selects row 0.
    // Whether a spouse was chosen at all goes in spouseTicked.
    in.spouseRow = spouse == 2 ? 1 : 0;
    in.spouseColumn = a.Choice("spouse-disability", kDisabilityColumnKeys);
    in.spouseIncome = a.Amount("spouse-income", kIncomeDigits);
    // Reads a grid of four dependant rows by four disability columns, with keys such as
    // "dependants.specific.special". Each cell is one digit, 0 to 9 persons. Giving any cell, even
    // as 0, ticks the dependants group.
    for (size_t r = 0; r < kDependantRowsKeys.size(); ++r) {
        for (size_t c = 0; c < kDisabilityColumnKeys.size(); ++c) {
            const std::string key =
                "dependants." + kDependantRowsKeys[r] + "." + kDisabilityColumnKeys[c];
            in.dependants[r][c] = static_cast<int>(a.Whole(key, 1));
            in.dependantsTicked = in.dependantsTicked || a.Has(key);
        }
    }
    in.lifeGeneral = a.Amount("life-general");
    in.lifePension = a.Amount("life-pension");
    in.lifeTicked = a.Has("life-general") || a.Has("life-pension");
    in.longTermDamage = a.Amount("damage-longterm");
    in.earthquake = a.Amount("earthquake");
    in.damageTicked = a.Has("damage-longterm") || a.Has("earthquake");
    return in;
}

// Maps the field an engine check blames to the argument key named in the refusal. The Salary
// field, None and any unlisted field all fall back to "salary".
const char* TaxFieldKey(IncomeTaxField f) {
    switch (f) {
        case IncomeTaxField::LifeGeneral:
            return "life-general";
        case IncomeTaxField::LongTermDamage:
            return "damage-longterm";
        case IncomeTaxField::Dependants:
            return "dependants.general.none";
        case IncomeTaxField::Salary:
        case IncomeTaxField::None:
            break;
    }
    return "salary";
}

// Each explained figure becomes two fields: the amount under key, and its explanation under key +
// "Text".
void AddExplained(Answer& answer, const std::string& key, const ExplainedYen& v) {
    answer.push_back({key, v.amount});
    answer.push_back({key + "Text", v.text});
}

// The input is checked before computing, and a failed check is refused against the key of the
// field it blames.
Answer Tax(const Args& a) {
    const IncomeTaxInput in = TaxInput(a);
    const IncomeTaxCheck check = CheckIncomeTaxInput(in);
    RefuseIf(check.message, TaxFieldKey(check.field));
    const IncomeTaxResult r = ComputeIncomeTax(in);
    Answer answer;
    AddExplained(answer, "salaryIncome", r.salaryIncome);
    AddExplained(answer, "pensionIncome", r.pensionIncome);
    AddExplained(answer, "totalIncome", r.totalIncome);
    AddExplained(answer, "deductions", r.deductions);
    AddExplained(answer, "taxable", r.taxable);
    AddExplained(answer, "tax", r.tax);
    return answer;
}

// --- withdrawal payments ---

Answer Withdrawal(long long amount, int band, const std::string& formula) {
    // The common answer of the withdrawal calculators: the months' band, the amount and the
    // formula text.
    return {{"band", band}, {"amount", amount}, {"formula", formula}};
}

Answer WithdrawalNational(const Args& a) {
    const int months = a.Months("months");
    // The national pension answer carries an empty formula text.
    return Withdrawal(NationalWithdrawal(months), WithdrawalBand(months), "");
}

Answer WithdrawalKosei(const Args& a) {
    const int months = a.Months("months");
    const WithdrawalResult r = KoseiWithdrawalBefore2005(months, a.Amount("average"));
    return Withdrawal(r.amount, WithdrawalBand(months), r.formula);
}

Answer WithdrawalKosei2005(const Args& a) {
    const int months = a.Months("months");
    // An absent rate is taken as the text "0". Both the parsed rate and the typed text go to the
    // calculation, and the typed text is what appears in the refusal message.
    const std::string typed = a.Text("rate", "0");
    const std::optional<Yen> rate = ParsePremiumRate(typed);
    if (!rate) {
        throw Refused{"rate: \"" + typed +
                      "\" is not a rate in percent with at most 4 digits and 3 decimals"};
    }
    const WithdrawalResult r = KoseiWithdrawalFrom2005(months, a.Amount("average"), *rate, typed);
    return Withdrawal(r.amount, WithdrawalBand(months), r.formula);
}

Answer WithdrawalAllowanceCalc(const Args& a) {
    const int months = a.Months("months");
    const WithdrawalResult r = WithdrawalAllowance(months, a.Amount("average"));
    // This answer carries the allowance rate in tenths instead of a band.
    return {{"rate", WithdrawalAllowanceRateTenths(months)},
            {"amount", r.amount},
            {"formula", r.formula}};
}

// --- back-payment ---

int CurrentMonth(const Args& a) {
    // Works out today from the "today" key, then a non-empty VERNOA_TODAY, then the local clock,
    // and gives back only today's month number. A bad VERNOA_TODAY is refused rather than skipped.
    std::optional<Date> today = a.DateOf("today");
    if (!today) {
        const char* env = std::getenv("VERNOA_TODAY");
        if (env != nullptr && *env != '\0') {
            today = ParseIsoDate(env);
            if (!today) {
                throw Refused{std::string("VERNOA_TODAY=") + env +
                              ": today must be a real date written YYYY-MM-DD"};
            }
        } else {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            // struct tm counts years from 1900 and months from 0, hence the offsets.
            today = Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
        }
    }
    return MonthNumber(today->year, today->month);
}

std::string PeriodKey(int period, bool end) {
    // Builds the key of a period's start or end from the zero-based period number. Period 0 start
    // gives "from1", and period 2 end gives "to3".
    return (end ? "to" : "from") + std::to_string(period + 1);
}

// Every month that was given is first checked alone against the current month; a month of 0 was
// absent and is skipped. After that, all periods are checked together. Either refusal names the
// from or to key it is about.
Answer BackPay(const Args& a) {
    const int current = CurrentMonth(a);
    ExemptPeriods periods{};
    for (int i = 0; i < kBackPaymentPeriods; ++i) {
        ExemptPeriod& p = periods[static_cast<size_t>(i)];
        for (const bool end : {false, true}) {
            const int month = a.MonthOf(PeriodKey(i, end));
            if (month != 0) {
                RefuseIf(CheckChosenMonth(month, current).message, PeriodKey(i, end));
            }
            (end ? p.end : p.start) = month;
        }
    }
    const BackPaymentCheck check = CheckBackPayment(periods);
    RefuseIf(check.message, PeriodKey(check.period, check.endField));
    const BackPaymentResult r = ComputeBackPayment(periods, current);
    Answer answer{{"monthsTooOld", r.monthsTooOld}};
    const std::vector<BackPaymentYear>& years = BackPaymentYears();
    for (size_t i = 0; i < years.size(); ++i) {
        // Each year gets a months figure and an amount figure, keyed by "fiscal" and the year of
        // that year's first month.
        const std::string year = "fiscal" + std::to_string(YearOfMonthNumber(years[i].firstMonth));
        answer.push_back({year + "Months", r.months[i]});
        answer.push_back({year + "Amount", r.amounts[i]});
    }
    answer.push_back({"total", r.total});
    return answer;
}

// --- estimate ---

Answer Estimate(const Args& a) {
    Household h;
    // Ages are up to three digits, and an absent age reads as 0. "spouse" defaults to no.
    h.clientAge = static_cast<int>(a.Whole("age", kAgeDigits));
    h.spouseAge = static_cast<int>(a.Whole("spouse-age", kAgeDigits));
    h.clientPension = a.Amount("pension", kIncomeDigits);
    h.clientOther = a.Amount("other", kIncomeDigits);
    h.spousePension = a.Amount("spouse-pension", kIncomeDigits);
    h.spouseOther = a.Amount("spouse-other", kIncomeDigits);
    h.hasSpouse = a.Yes("spouse");
    const TaxEstimate e = EstimateTaxes(h);
    return {{"incomeTax", e.incomeTax},
            {"residentTax", e.residentTax},
            {"healthPremium", e.healthPremium},
            {"carePremium", e.carePremium},
            {"total", e.Total()},
            {"rounds", e.rounds}};
}

// --- the calculators ---

struct Calculator {
    // The name RunQuickCalc matches against the first argument, and the description Listing shows.
    const char* name;
    const char* what;
    // The only keys ReadPairs accepts for this calculator, in the order Listing shows them.
    std::vector<KeyInfo> keys;
    std::function<Answer(const Args&)> run;
};

std::vector<KeyInfo> BasicKeys() {
    std::vector<KeyInfo> keys{{"birth", "birth date YYYY-MM-DD (sets the enrollable months)"},
                              {"enrollable", "enrollable months 1-480, without birth"}};
    for (const std::string& k : BasicPeriodKeys()) {
        // The c_str() pointers point into the static vector of BasicPeriodKeys, so they stay valid
        // after this function returns.
        keys.push_back({k.c_str(), "months"});
    }
    keys.push_back({"additional", "months of the additional premium, at most paid"});
    keys.push_back({"early", "months of early receipt 1-60 (60)"});
    return keys;
}

std::vector<KeyInfo> TaxKeys() {
    // The vector is static so that the c_str() pointers put into KeyInfo stay valid. It holds the
    // 16 dependant keys, row by row.
    static const std::vector<std::string> dependantKeys = [] {
        std::vector<std::string> keys;
        for (const std::string& r : kDependantRowsKeys) {
            for (const std::string& c : kDisabilityColumnKeys) {
                keys.push_back("dependants." + r + "." + c);
            }
        }
        return keys;
    }();
    std::vector<KeyInfo> keys{
        {"salary", "salary revenue"},
        {"pension", "public pension revenue"},
        {"other", "other income"},
        {"age65", "yes|no: 65 or over"},
        {"disability", "none|general|special"},
        {"other-deduction", "none|widow|widow-special|widower|student"},
        {"social-insurance", "premiums paid"},
        {"small-enterprise", "mutual-aid premiums paid"},
        {"spouse", "none|general|elderly: the spouse deduction"},
        {"spouse-disability", "none|general|special|together"},
        {"spouse-income", "the spouse's total income"},
        {"life-general", "life insurance premiums"},
        {"life-pension", "private pension premiums"},
        {"damage-longterm", "long-term damage insurance premiums"},
        {"earthquake", "earthquake insurance premiums"},
    };
    for (const std::string& k : dependantKeys) {
        keys.push_back({k.c_str(), "persons 0-9"});
    }
    return keys;
}

const std::vector<Calculator>& Calculators() {
    // Built once, on first use. Names must be unique because RunQuickCalc takes the first match.
    static const std::vector<Calculator> calculators{
        {"inservice60",
         "in-service pension from 60 to 64",
         {{"wage60", "wage at 60, a month"},
          {"wage", "wage after 60, a month"},
          {"pension", "pension a year, without supplements"},
          {"bonus", "bonuses of the past year"},
          {"concurrent", "yes|no: adjusted with the employment benefit"}},
         InService60},
        {"inservice65",
         "in-service pension from 65",
         {{"wage", "wage after 65, a month"},
          {"pension", "pension a year, without supplements"},
          {"bonus", "bonuses of the past year"}},
         InService65},
        {"basic", "old-age basic pension", BasicKeys(), Basic},
        {"tax", "income tax on pensions and salary", TaxKeys(), Tax},
        {"withdrawal-national",
         "lump-sum withdrawal payment, national pension",
         {{"months", "paid months"}},
         WithdrawalNational},
        {"withdrawal-kosei",
         "lump-sum withdrawal payment, employees' pension before 2005-04",
         {{"months", "insured months"}, {"average", "average standard remuneration"}},
         WithdrawalKosei},
        {"withdrawal-kosei2005",
         "lump-sum withdrawal payment, employees' pension from 2005-04",
         {{"months", "insured months"},
          {"average", "average standard remuneration"},
          {"rate", "premium rate in percent, e.g. 16.058"}},
         WithdrawalKosei2005},
        {"withdrawal-allowance",
         "withdrawal allowance of the employees' pension",
         {{"months", "insured months"}, {"average", "average standard remuneration"}},
         WithdrawalAllowanceCalc},
        {"backpay",
         "back-payment of exempted premiums",
         {{"today", "YYYY-MM-DD (VERNOA_TODAY, else the clock)"},
          {"from1", "YYYY-MM"},
          {"to1", "YYYY-MM"},
          {"from2", "YYYY-MM"},
          {"to2", "YYYY-MM"},
          {"from3", "YYYY-MM"},
          {"to3", "YYYY-MM"}},
         BackPay},
        {"estimate",
         "yearly taxes and premiums of a household",
         {{"age", "the client's age"},
          {"pension", "the client's pensions a year"},
          {"other", "the client's salary, bonuses and employment benefit a year"},
          {"spouse", "yes|no"},
          {"spouse-age", "the spouse's age"},
          {"spouse-pension", "the spouse's pensions a year"},
          {"spouse-other", "the spouse's other income a year"}},
         Estimate},
    };
    return calculators;
}

std::string Listing() {
    // The usage line, then each calculator with its keys and their meanings, printed when "calc"
    // has no further arguments.
    std::string text = "usage: vernoa-calc calc NAME key=value ... [--json]\n";
    for (const Calculator& c : Calculators()) {
        text += "\n" + std::string(c.name) + ": " + c.what + "\n";
        for (const KeyInfo& k : c.keys) {
            text += "  " + std::string(k.key) + "=  " + k.meaning + "\n";
        }
    }
    return text;
}

// Turns "key=value" strings into a map. The key is everything before the first '=', and the value
// is everything after it, so "rate=1=2" gives rate the value "1=2". An empty value is kept here
// and refused later by the reader. A pair with no '=', a key not in the calculator's list, or a
// key given twice is refused.
std::map<std::string, std::string> ReadPairs(const Calculator& c,
                                             const std::vector<std::string>& pairs) {
    std::map<std::string, std::string> values;
    for (const std::string& pair : pairs) {
        const size_t eq = pair.find('=');
        const std::string key = pair.substr(0, eq);
        if (eq == std::string::npos) {
            // User text goes through Utf8Printable before it is echoed in a message.
            throw Refused{Utf8Printable(pair) + ": give key=value"};
        }
        const bool known = std::any_of(c.keys.begin(), c.keys.end(),
                                       [&](const KeyInfo& k) { return key == k.key; });
        if (!known) {
            throw Refused{Utf8Printable(key) + ": not a key of " + c.name +
                          " (vernoa-calc calc lists the keys)"};
        }
        if (!values.emplace(key, pair.substr(eq + 1)).second) {
            throw Refused{key + ": is given twice"};
        }
    }
    return values;
}

// Writes the fields in answer order as one JSON object, with integers and strings kept as their
// own types.
std::string Json(const Answer& answer) {
    std::string text;
    JsonWriter w(text, 2);
    w.BeginObject();
    for (const Field& f : answer) {
        w.Key(f.key);
        if (const auto* n = std::get_if<long long>(&f.value)) {
            w.Int(*n);
        } else {
            w.String(std::get<std::string>(f.value));
        }
    }
    w.EndObject();
    return text + "\n";
}

// One line a figure; a text's lines indented under its key.
std::string Readable(const Answer& answer) {
    std::string text;
    for (const Field& f : answer) {
        if (const auto* n = std::get_if<long long>(&f.value)) {
            // Figures go through FormatAmount. Texts have each "\r\n" replaced by a newline and
            // four spaces, so their later lines sit indented under the key.
            text += f.key + ": " + FormatAmount(static_cast<double>(*n)) + "\n";
            continue;
        }
        std::string value = std::get<std::string>(f.value);
        for (size_t at; (at = value.find("\r\n")) != std::string::npos;) {
            value.replace(at, 2, "\n    ");
        }
        text += f.key + ": " + value + "\n";
    }
    return text;
}

}  // namespace

// With no arguments, prints the listing and succeeds. Otherwise args[0] picks the calculator.
// Every "--json" among the remaining arguments is removed, and the answer is written as JSON if
// there was at least one. Any Refused goes to err with the calculator name, and the status is then
// kExitRefused.
int RunQuickCalc(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        out << Listing();
        return 0;
    }
    try {
        const auto found = std::find_if(Calculators().begin(), Calculators().end(),
                                        [&](const Calculator& c) { return args[0] == c.name; });
        if (found == Calculators().end()) {
            throw Refused{"not a calculator (vernoa-calc calc lists them)"};
        }
        std::vector<std::string> pairs(args.begin() + 1, args.end());
        const bool json = std::erase(pairs, "--json") > 0;
        const Answer answer = found->run(Args(ReadPairs(*found, pairs)));
        out << (json ? Json(answer) : Readable(answer));
        return 0;
    } catch (const Refused& r) {
        err << "vernoa-calc: calc " << Utf8Printable(args[0]) << ": " << r.message << "\n";
    }
    return kExitRefused;
}

}  // namespace vernoa
