#include "tools/calc/CalcReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/Era.h"
#include "core/Rounding.h"
#include "core/Utf8.h"
#include "engine/TallyTexts.h"

namespace vernoa {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kEraDatePattern = "gggee\"年\"mm\"月\"dd\"日\"";

// Month counts with at most four decimals: 113, 26.6667.
double Months(double v) {
    return std::round(v * 10000.0) / 10000.0;
}

Json MonthsJson(double v) {
    const double held = Months(v);
    return held == std::trunc(held) ? Json(static_cast<long long>(held)) : Json(held);
}

// Pads a text to a number of terminal columns (a full-width character takes two).
std::string Column(const std::string& text, int columns, bool right) {
    const std::string pad(static_cast<size_t>(std::max(columns - Cp932Width(text), 0)), ' ');
    return right ? pad + text : text + pad;
}

std::string MonthsText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", Months(v));
    std::string text = buf;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

Json TallyJson(const PeriodTally& t) {
    Json j = Json::object();
    for (const TallySlot& slot : TallySlots()) {
        j[slot.name] = MonthsJson(t.*slot.member);
    }
    j["After1986"] = t.After1986;
    j["After1961"] = t.After1961;
    j["KoseiStartClass"] = t.KoseiStartClass;
    j["KyosaiStartClass"] = t.KyosaiStartClass;
    return j;
}

Json BasicJson(const BasicResult& b) {
    return Json{
        {"Cohort", b.Cohort},
        {"EnrollableMonths", b.EnrollableMonths},
        {"FullAmount", b.FullAmount},
        {"KisoMonths", Months(b.KisoMonths)},
        {"ShortMonths", b.ShortMonths},
        {"BasicPension", b.BasicPension},
        {"FukaAmount", b.FukaAmount},
        {"FurikaeAmount", b.FurikaeAmount},
        {"FurikaeStartAge", b.FurikaeStartAge},
        {"KisoText", b.KisoText},
    };
}

Json GroupJson(const GroupAmount& g) {
    return Json{{"Teigaku", g.Teigaku}, {"Hirei", g.Hirei}, {"Shokuiki", g.Shokuiki}};
}

Json PensionJson(const PensionResult& p) {
    return Json{
        {"SpecialCase", p.SpecialCase},
        {"KoseiFlatStart", p.KoseiFlatStart},
        {"KyosaiFlatStart", p.KyosaiFlatStart},
        {"KoseiPartialStart", p.KoseiPartialStart},
        {"KoseiPartialEnd", p.KoseiPartialEnd},
        {"KyosaiPartialStart", p.KyosaiPartialStart},
        {"KyosaiPartialEnd", p.KyosaiPartialEnd},
        {"KoseiFullStart", p.KoseiFullStart},
        {"KyosaiFullStart", p.KyosaiFullStart},
        {"FirstStartAge", p.FirstStartAge},
        {"KoseiHirei", p.KoseiHirei},
        {"KoseiTeigaku", p.KoseiTeigaku},
        {"KoseiKakyu", p.KoseiKakyu},
        {"KoseiPartial", p.KoseiPartial},
        {"KyosaiHirei", p.KyosaiHirei},
        {"KyosaiTeigaku", p.KyosaiTeigaku},
        {"KyosaiKakyu", p.KyosaiKakyu},
        {"Shokuiki", p.Shokuiki},
        {"KyosaiPartial", p.KyosaiPartial},
        {"ShokuikiPartial", p.ShokuikiPartial},
        {"KoseiOldAge", p.KoseiOldAge},
        {"KoseiKeika", p.KoseiKeika},
        {"KoseiKakyu65", p.KoseiKakyu65},
        {"KyosaiOldAge", p.KyosaiOldAge},
        {"KyosaiKeika", p.KyosaiKeika},
        {"KyosaiKakyu65", p.KyosaiKakyu65},
        {"Shokuiki65", p.Shokuiki65},
        {"GroupAmounts", Json{{"NationalAndLocal", GroupJson(p.GroupAmounts[NationalAndLocal])},
                              {"PrivateSchool", GroupJson(p.GroupAmounts[PrivateSchool])},
                              {"Agricultural", GroupJson(p.GroupAmounts[Agricultural])}}},
        {"SpouseFurikae", p.SpouseFurikae},
        {"SpouseFurikaeAge", p.SpouseFurikaeAge},
        {"KoseiHireiText", p.KoseiHireiText},
        {"KoseiTeigakuText", p.KoseiTeigakuText},
        {"KoseiKakyuText", p.KoseiKakyuText},
        {"KoseiPartialText", p.KoseiPartialText},
        {"KyosaiHireiText", p.KyosaiHireiText},
        {"KyosaiTeigakuText", p.KyosaiTeigakuText},
        {"KyosaiKakyuText", p.KyosaiKakyuText},
        {"ShokuikiText", p.ShokuikiText},
        {"KyosaiPartialText", p.KyosaiPartialText},
        {"ShokuikiPartialText", p.ShokuikiPartialText},
        {"KoseiOldAgeText", p.KoseiOldAgeText},
        {"KoseiKeikaText", p.KoseiKeikaText},
        {"KoseiKakyu65Text", p.KoseiKakyu65Text},
        {"KyosaiOldAgeText", p.KyosaiOldAgeText},
        {"KyosaiKeikaText", p.KyosaiKeikaText},
        {"KyosaiKakyu65Text", p.KyosaiKakyu65Text},
        {"Shokuiki65Text", p.Shokuiki65Text},
        {"FURIAGE", p.FURIAGE},
        {"KAKYUAGE", p.KAKYUAGE},
        {"BUBUN_AGE", p.BUBUN_AGE},
        {"TOKU_AGE", p.TOKU_AGE},
        {"PartialTotal", p.PartialTotal},
        {"PartialText", p.PartialText},
        {"PartialMonthlyText", p.PartialMonthlyText},
        {"PartialPeriodText", p.PartialPeriodText},
        {"SpecialTotal", p.SpecialTotal},
        {"SpecialPeriodText", p.SpecialPeriodText},
        {"PartialPanelEnabled", p.PartialPanelEnabled},
        {"SpecialPanelEnabled", p.SpecialPanelEnabled},
        {"CurrentAge", p.CurrentAge},
        {"RetirementAge", p.RetirementAge},
    };
}

Json QualificationJson(const Qualification& q) {
    return Json{
        {"Qualified", q.Qualified},
        {"Kosei20Years", q.Kosei20Years},
        {"Kyosai20Years", q.Kyosai20Years},
        {"BasicTotal", q.BasicTotal},
        {"EmployeeTotal", q.EmployeeTotal},
        {"EmployeeRequirement", q.EmployeeRequirement},
        {"EmployeeShortage", q.EmployeeShortage},
        {"ChukoreiRequirement", q.ChukoreiRequirement},
        {"BasicShortage", q.BasicShortage},
        {"NationalShortage", q.NationalShortage},
        {"AvailableMonths", q.AvailableMonths},
        {"KyosaiYearEndMonths", q.KyosaiYearEndMonths},
        {"NationalJoinDisabled", q.NationalJoinDisabled},
        {"lines", q.lines},
    };
}

// Line breaks of the program's texts ("\r\n") as a terminal shows them, each following line
// indented.
std::string ForTerminal(std::string text, const std::string& indent = "  ") {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        text.replace(at, 2, "\n" + indent);
    }
    return text;
}

void WriteHeader(std::ostringstream& out, const CalcRun& run) {
    const T_JNJR99_REC& p = run.file.record.person;
    out << "本日 " << FormatDate(run.today, kEraDatePattern) << " (" << IsoDateText(run.today)
        << ")\n";
    // A stored case may hold texts another tool wrote: shown byte by byte where not UTF-8.
    out << "氏名 " << (p.NAME.empty() ? "(未入力)" : Utf8Printable(p.NAME));
    if (!p.KANA.empty()) {
        out << " (" << Utf8Printable(p.KANA) << ")";
    }
    out << "  " << (p.SEX ? "男性" : "女性") << "  生年月日 "
        << FormatDate(p.BIRTH, kEraDatePattern) << "  " << AgeYearsMonthsText(run.today, p.BIRTH)
        << "\n\n";
}

// The header, then the failure of the tally if there is one; false when nothing more follows.
bool WriteHeaderOrFailure(std::ostringstream& out, const CalcRun& run) {
    WriteHeader(out, run);
    const EnrollmentCheck& c = run.results.check;
    if (c.failure != TallyFailure::None) {
        out << ForTerminal(c.failureText) << "\n";
        return false;
    }
    return true;
}

void WriteTally(std::ostringstream& out, const EnrollmentCheck& c) {
    out << Column("", 22, false) << Column("本日まで", 10, true) << Column("全期間", 10, true)
        << "\n";
    for (const TallySlot& slot : TallySlots()) {
        const double toDate = c.tallyToDate.*slot.member;
        const double whole = c.tally.*slot.member;
        if (toDate != 0 || whole != 0) {
            out << Column(slot.name, 22, false) << Column(MonthsText(toDate), 10, true)
                << Column(MonthsText(whole), 10, true) << "\n";
        }
    }
}

void WriteQualification(std::ostringstream& out, const EnrollmentCheck& c) {
    const Qualification& q = c.qualification;
    out << "\n受給資格期間 " << q.BasicTotal << "ヶ月  被用者年金 " << q.EmployeeTotal << "ヶ月"
        << (q.Kosei20Years ? "  厚生年金20年以上" : "")
        << (q.Kyosai20Years ? "  共済年金20年以上" : "") << "\n";
    out << "本日まで: " << (c.qualificationToDate.Qualified ? "充足" : "不足") << "\n";
    out << (q.Qualified ? texts::kQualifiedBanner : texts::kNotQualifiedBanner) << "\n";
    for (const std::string& line : q.lines) {
        out << ForTerminal(line) << "\n";
    }
    if (c.missingUntilSixty) {
        out << "\n" << texts::kMissingUntilSixty << "\n";
    }
}

void WriteAmount(std::ostringstream& out, const char* label, double amount,
                 const std::string& text) {
    if (amount == 0 && text.empty()) {
        return;
    }
    out << Column(label, 24, false) << Column(FormatAmount(amount), 12, true) << "円\n";
    if (!text.empty()) {
        out << "    " << ForTerminal(text, "    ") << "\n";
    }
}

std::string AgeRange(int from, int to) {
    return from > 0 ? std::to_string(from) + "歳～" + std::to_string(to) + "歳" : "なし";
}

void WriteBenefits(std::ostringstream& out, const BenefitResults& r) {
    const BasicResult& b = r.basic;
    const PensionResult& p = r.pension;
    out << "\n【老齢基礎年金（65歳から）】\n";
    WriteAmount(out, "基礎年金", b.BasicPension, b.KisoText);
    if (b.FurikaeAmount > 0) {
        out << "振替加算 " << FormatAmount(b.FurikaeAmount) << "円（" << b.FurikaeStartAge
            << "歳から）\n";
    }
    out << "\n【特別支給の老齢年金】\n";
    out << "部分年金 厚生 " << AgeRange(p.KoseiPartialStart, p.KoseiPartialEnd) << "  共済 "
        << AgeRange(p.KyosaiPartialStart, p.KyosaiPartialEnd) << "\n";
    out << "特別支給 厚生 "
        << (p.KoseiFullStart > 0 ? std::to_string(p.KoseiFullStart) + "歳から" : "なし")
        << "  共済 "
        << (p.KyosaiFullStart > 0 ? std::to_string(p.KyosaiFullStart) + "歳から" : "なし") << "\n";
    WriteAmount(out, "部分年金(厚生)", p.KoseiPartial, p.KoseiPartialText);
    WriteAmount(out, "部分年金(共済)", p.KyosaiPartial, p.KyosaiPartialText);
    WriteAmount(out, "部分年金(職域)", p.ShokuikiPartial, p.ShokuikiPartialText);
    WriteAmount(out, "報酬比例部分(厚生)", p.KoseiHirei, p.KoseiHireiText);
    WriteAmount(out, "定額部分(厚生)", p.KoseiTeigaku, p.KoseiTeigakuText);
    WriteAmount(out, "加給年金(厚生)", p.KoseiKakyu, p.KoseiKakyuText);
    WriteAmount(out, "報酬比例部分(共済)", p.KyosaiHirei, p.KyosaiHireiText);
    WriteAmount(out, "定額部分(共済)", p.KyosaiTeigaku, p.KyosaiTeigakuText);
    WriteAmount(out, "職域加算", p.Shokuiki, p.ShokuikiText);
    WriteAmount(out, "加給年金(共済)", p.KyosaiKakyu, p.KyosaiKakyuText);
    out << "\n【65歳からの老齢年金】\n";
    WriteAmount(out, "老齢厚生年金", p.KoseiOldAge, p.KoseiOldAgeText);
    WriteAmount(out, "経過的加算(厚生)", p.KoseiKeika, p.KoseiKeikaText);
    WriteAmount(out, "加給年金(厚生)", p.KoseiKakyu65, p.KoseiKakyu65Text);
    WriteAmount(out, "退職共済年金", p.KyosaiOldAge, p.KyosaiOldAgeText);
    WriteAmount(out, "経過的加算(共済)", p.KyosaiKeika, p.KyosaiKeikaText);
    WriteAmount(out, "職域加算", p.Shokuiki65, p.Shokuiki65Text);
    WriteAmount(out, "加給年金(共済)", p.KyosaiKakyu65, p.KyosaiKakyu65Text);
    for (const std::string& note : r.notes) {
        out << "\n" << note << "\n";
    }
}

Json GroupArray(const std::array<double, 3>& values) {
    return Json::array({values[0], values[1], values[2]});
}

Json SeriesJson(const BenefitSeries& s) {
    Json rows = Json::array();
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        const T_ZEVIVE_REC* r = s.At(age);
        if (r == nullptr) {
            continue;
        }
        rows.push_back(Json{
            {"Age", r->Age},
            {"KisoDetail", r->KisoDetail},
            {"KoseiDetail", r->KoseiDetail},
            {"KyosaiDetail", r->KyosaiDetail},
            {"Kiso", r->Kiso},
            {"Kosei", r->Kosei},
            {"Kyosai", r->Kyosai},
            {"GroupPension", GroupArray(r->GroupPension)},
            {"GroupPensionAfterStop", GroupArray(r->GroupPensionAfterStop)},
            {"GroupShokuiki", GroupArray(r->GroupShokuiki)},
            {"KoseiKakyu", r->KoseiKakyu},
            {"KyosaiKakyu", r->KyosaiKakyu},
            {"KoseiBase", r->KoseiBase},
            {"KyosaiBase", r->KyosaiBase},
            {"KoseiFlat", r->KoseiFlat},
            {"KyosaiFlat", r->KyosaiFlat},
            {"Stop", r->Stop},
            {"StopMonthly", r->StopMonthly},
            {"PensionTotal", r->PensionTotal},
            {"PensionMonthly", r->PensionMonthly},
            {"PensionCumulative", r->PensionCumulative},
            {"KoyoBenefit", r->KoyoBenefit},
            {"Salary", r->Salary},
            {"Bonus", r->Bonus},
            {"SalaryTotal", r->SalaryTotal},
            {"IncomeTotal", r->IncomeTotal},
            {"IncomeCumulative", r->IncomeCumulative},
            {"KoseiHireiRaw", r->KoseiHireiRaw},
            {"KoseiFlatRaw", r->KoseiFlatRaw},
            {"KoseiKeikaRaw", r->KoseiKeikaRaw},
            {"FamilyFlags", r->FamilyFlags},
        });
    }
    return rows;
}

Json MonthlyTableJson(const BasicResult& basic) {
    Json rows = Json::array();
    for (const MonthlyTableRow& r : EarlyDeferredMonthlyTable(basic)) {
        rows.push_back(
            Json{{"age", r.age}, {"month", r.month}, {"annual", r.annual}, {"monthly", r.monthly}});
    }
    return rows;
}

Json EarlyDeferredJson(const ReceiptSimulation& sim, const BenefitResults& r,
                       const T_CASE_REC& rec) {
    const ReceiptAvailability a = AvailabilityOf(r, rec.person.BIRTH);
    Json j{{"availability", Json{{"early", a.early},
                                 {"deferred", a.deferred},
                                 {"earlyFirstAge", a.earlyFirstAge},
                                 {"earlyLastAge", a.earlyLastAge},
                                 {"deferredFirstAge", a.deferredFirstAge},
                                 {"deferredLastAge", a.deferredLastAge}}},
           {"simulated", sim.simulated}};
    if (!sim.simulated) {
        j["refusal"] = sim.refusal;
        return j;
    }
    j["age"] = sim.used.age;
    j["month"] = sim.used.month;
    j["rate"] = sim.rate;
    j["arrangement"] = sim.arrangement;
    j["share"] = sim.share;
    j["series"] = SeriesJson(sim.series);
    return j;
}

Json AveragePairJson(const AveragePair& a) {
    return Json{{"beforeApril2003", a.beforeApril2003}, {"fromApril2003", a.fromApril2003}};
}

Json AveragesJson(const RemunerationAverages& a) {
    if (!a.failure.empty()) {
        return Json{{"failure", a.failure}};
    }
    Json j{{"whole", AveragePairJson(a.whole)}, {"wholeOld", AveragePairJson(a.wholeOld)}};
    if (a.toDateBuilt) {
        j["toDate"] = AveragePairJson(a.toDate);
        j["toDateOld"] = AveragePairJson(a.toDateOld);
    }
    return j;
}

Json InServiceJson(const InServiceResult& r) {
    if (!r.refusal.empty()) {
        return Json{{"refusal", r.refusal}};
    }
    const SalaryPanel& p = r.salary;
    Json ages = Json::array();
    for (const InServiceAge& a : r.ages) {
        ages.push_back(Json{{"age", a.age},
                            {"pension", a.pension},
                            {"inServicePension", a.inServicePension},
                            {"stop", a.stop},
                            {"koyoBenefit", a.koyoBenefit},
                            {"takeHome", a.takeHome},
                            {"yearlyIncome", a.yearlyIncome},
                            {"pensionText", a.pensionText},
                            {"stopText", a.stopText},
                            {"benefitText", a.benefitText},
                            {"takeHomeText", a.takeHomeText},
                            {"yearlyText", a.yearlyText}});
    }
    return Json{{"specialCaseLabel", r.specialCaseLabel},
                {"monthsWorked", r.monthsWorked},
                {"wageAt60", r.wageAt60},
                {"wageAt60Hint", r.wageAt60Hint},
                {"salary", Json{{"standardRemuneration", p.standardRemuneration},
                                {"healthPremium", p.healthPremium},
                                {"pensionPremium", p.pensionPremium},
                                {"employmentPremium", p.employmentPremium},
                                {"premiums", p.premiums},
                                {"tax", p.tax},
                                {"takeHomeSalary", p.takeHomeSalary},
                                {"bonusTotal", p.bonusTotal},
                                {"bonusPremiums", p.bonusPremiums},
                                {"bonusTax", p.bonusTax}}},
                {"ages", ages},
                {"series", SeriesJson(r.series)},
                {"otherAssociationLabel", r.otherAssociationLabel}};
}

void WriteGrids(std::ostringstream& out, const BenefitSeries& s) {
    if (s.Empty()) {
        out << "（受給額の表示はありません）\n";
        return;
    }
    const auto head = [&out](std::initializer_list<const char*> titles) {
        bool first = true;
        for (const char* t : titles) {
            out << Column(t, first ? 6 : 13, !first);
            first = false;
        }
        out << "\n";
    };
    head({"年齢", "基礎年金", "厚生年金", "共済年金", "合計", "総額"});
    for (const BenefitGridRow& r : BenefitGrid(s)) {
        out << Column(std::to_string(r.age), 6, false);
        for (double v : {r.kiso, r.kosei, r.kyosai, r.total, r.cumulative}) {
            out << Column(FormatAmount(v), 13, true);
        }
        out << "\n";
    }
    out << "\n";
    head(
        {"年齢", "年金合計", "支給停止", "差引年金計", "給与計", "高年齢給付", "収入合計", "総額"});
    for (const IncomeGridRow& r : IncomeGrid(s)) {
        out << Column(std::to_string(r.age), 6, false);
        for (double v : {r.pensionTotal, r.stop, r.pensionAfterStop, r.salaryTotal, r.koyoBenefit,
                         r.incomeTotal, r.incomeCumulative}) {
            out << Column(FormatAmount(v), 13, true);
        }
        out << "\n";
    }
}

}  // namespace

CalcRun RunCalculation(CaseFile file, const WorkingRates& rates, const Date& today) {
    CalcRun run;
    run.file = std::move(file);
    run.today = today;
    run.results = ComputeBenefits(run.file.record, rates, today);
    run.scheduled = ScheduledSeries(run.results);
    const T_JNJR980_REC& settings = run.file.record.settings;
    if (run.results.computed && (settings.SIMTYPE == 2 || settings.SIMTYPE == 3)) {
        const ReceiptRequest request{
            static_cast<Receipt>(settings.SIMTYPE), settings.SIMAGE, settings.SIMAGETSUKI,
            settings.KuriHouhou == 2 ? EarlyMethod::Partial : EarlyMethod::Whole};
        run.earlyDeferred = SimulateReceipt(run.results, run.file.record, request);
    }
    const T_CASE_REC& rec = run.file.record;
    const int todayMonth = MonthNumberOfDate(today);
    for (auto [mode, target] : {std::pair{RemunerationMode::Kosei, &run.koseiAverages},
                                std::pair{RemunerationMode::Kyosai, &run.kyosaiAverages}}) {
        const RemunerationAverages averages = ComputeRemunerationAverages(rec, mode, todayMonth);
        if (!rec.Remunerations().empty() && (averages.computed || !averages.failure.empty())) {
            *target = averages;
        }
    }
    if (run.results.computed && settings.SyurouKbn == 0) {
        run.inService = SimulateInService(run.results, rec, rates, run.earlyDeferred);
    }
    return run;
}

Json ReportJson(const CalcRun& run) {
    Json j = Json::object();
    j["today"] = IsoDateText(run.today);
    const EnrollmentCheck& c = run.results.check;
    if (c.failure != TallyFailure::None) {
        j["failure"] = {{"text", c.failureText}, {"row", c.failedRow}};
        return j;
    }
    j["tallyToDate"] = TallyJson(c.tallyToDate);
    j["tally"] = TallyJson(c.tally);
    j["qualificationToDate"] = QualificationJson(c.qualificationToDate);
    j["qualification"] = QualificationJson(c.qualification);
    j["missingUntilSixty"] = c.missingUntilSixty;
    j["basic"] = BasicJson(run.results.basic);
    j["pension"] = PensionJson(run.results.pension);
    j["notes"] = run.results.notes;
    j["series"] = SeriesJson(run.scheduled);
    j["monthlyTable"] = MonthlyTableJson(run.results.basic);
    if (run.earlyDeferred) {
        j["earlyDeferred"] = EarlyDeferredJson(*run.earlyDeferred, run.results, run.file.record);
    }
    if (run.koseiAverages || run.kyosaiAverages) {
        Json averages = Json::object();
        if (run.koseiAverages) {
            averages["kosei"] = AveragesJson(*run.koseiAverages);
        }
        if (run.kyosaiAverages) {
            averages["kyosai"] = AveragesJson(*run.kyosaiAverages);
        }
        j["averages"] = averages;
    }
    if (run.inService) {
        j["inService"] = InServiceJson(*run.inService);
    }
    return j;
}

std::string GridText(const CalcRun& run) {
    std::ostringstream out;
    if (!WriteHeaderOrFailure(out, run)) {
        return out.str();
    }
    out << "【規定通り受給】\n";
    WriteGrids(out, run.scheduled);
    if (run.earlyDeferred) {
        const ReceiptSimulation& sim = *run.earlyDeferred;
        out << "\n【" << (sim.used.choice == Receipt::Early ? "繰上げ受給" : "繰下げ受給") << " "
            << sim.used.age << "歳" << sim.used.month << "ヶ月目から】\n";
        if (sim.simulated) {
            WriteGrids(out, sim.series);
        } else {
            out << sim.refusal << "\n";
        }
    }
    return out.str();
}

std::string ReportText(const CalcRun& run) {
    std::ostringstream out;
    const EnrollmentCheck& c = run.results.check;
    if (!WriteHeaderOrFailure(out, run)) {
        return out.str();
    }
    WriteTally(out, c);
    WriteQualification(out, c);
    WriteBenefits(out, run.results);
    return out.str();
}

}  // namespace vernoa
