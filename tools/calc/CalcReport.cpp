#include "tools/calc/CalcReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <sstream>

#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/Era.h"
#include "core/Rounding.h"
#include "core/Utf8.h"
#include "engine/ResultFields.h"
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

template <class Result>
Json FieldsJson(const Result& r, std::span<const ResultField<Result>> fields);

template <class Value>
Json ValueJson(const Value& v, ResultUnit) {
    return Json(v);
}

// A real month count is held to four decimals.
Json ValueJson(double v, ResultUnit unit) {
    return unit == ResultUnit::Months ? Json(Months(v)) : Json(v);
}

Json ValueJson(const std::array<GroupAmount, 3>& groups, ResultUnit) {
    Json j = Json::object();
    for (size_t g = 0; g < groups.size(); ++g) {
        j[kAssociationGroupNames[g]] = FieldsJson(groups[g], GroupAmountFields());
    }
    return j;
}

template <class Result>
void PutField(Json& j, const Result& r, const ResultField<Result>& f) {
    std::visit([&](auto member) { j[f.name] = ValueJson(r.*member, f.unit); }, f.member);
}

// Adds a result's fields to an object, in list order.
template <class Result>
void PutFields(Json& j, const Result& r, std::span<const ResultField<Result>> fields) {
    for (const ResultField<Result>& f : fields) {
        PutField(j, r, f);
    }
}

template <class Result>
Json FieldsJson(const Result& r, std::span<const ResultField<Result>> fields) {
    Json j = Json::object();
    PutFields(j, r, fields);
    return j;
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
    PutFields(j, t, TallyMarkFields());
    return j;
}

// The pension result with the benefit screen's panel state after the panels' texts.
Json PensionJson(const PensionResult& p) {
    const ResultField<PensionResult>::Member panelsFollow{&PensionResult::SpecialPeriodText};
    const PensionPanels panels = PanelsOf(p);
    Json j = Json::object();
    for (const ResultField<PensionResult>& f : PensionResultFields()) {
        PutField(j, p, f);
        if (f.member == panelsFollow) {
            j["PartialPanelEnabled"] = panels.PartialPanelEnabled;
            j["SpecialPanelEnabled"] = panels.SpecialPanelEnabled;
        }
    }
    return j;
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
    const EnrollmentCheck& c = run.benefits.check;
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

Json SeriesJson(const BenefitSeries& s) {
    Json rows = Json::array();
    for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
        if (const T_ZEVIVE_REC* r = s.At(age)) {
            rows.push_back(FieldsJson(*r, SeriesRowFields()));
        }
    }
    return rows;
}

Json MonthlyTableJson(const std::vector<MonthlyTableRow>& table) {
    Json rows = Json::array();
    for (const MonthlyTableRow& r : table) {
        rows.push_back(FieldsJson(r, MonthlyTableRowFields()));
    }
    return rows;
}

Json EarlyDeferredJson(const ReceiptSimulation& sim, const BenefitResults& r,
                       const T_CASE_REC& rec) {
    const ReceiptAvailability a = AvailabilityOf(r, rec.person.BIRTH);
    Json j{{"availability", FieldsJson(a, ReceiptAvailabilityFields())},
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

Json AveragesJson(const RemunerationAverages& a) {
    if (!a.failure.empty()) {
        return Json{{"failure", a.failure}};
    }
    Json j{{"whole", FieldsJson(a.whole, AveragePairFields())},
           {"wholeOld", FieldsJson(a.wholeOld, AveragePairFields())}};
    if (a.toDateBuilt) {
        j["toDate"] = FieldsJson(a.toDate, AveragePairFields());
        j["toDateOld"] = FieldsJson(a.toDateOld, AveragePairFields());
    }
    return j;
}

Json InServiceJson(const InServiceResult& r) {
    if (!r.refusal.empty()) {
        return Json{{"refusal", r.refusal}};
    }
    Json ages = Json::array();
    for (const InServiceAge& a : r.ages) {
        ages.push_back(FieldsJson(a, InServiceAgeFields()));
    }
    return Json{{"specialCaseLabel", r.specialCaseLabel},
                {"monthsWorked", r.monthsWorked},
                {"wageAt60", r.wageAt60},
                {"wageAt60Hint", r.wageAt60Hint},
                {"salary", FieldsJson(r.salary, SalaryPanelFields())},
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
    CaseResults results = ComputeCase(file.record, rates, today);
    return CalcRun{std::move(results), std::move(file), today};
}

Json ReportJson(const CalcRun& run) {
    Json j = Json::object();
    j["today"] = IsoDateText(run.today);
    const EnrollmentCheck& c = run.benefits.check;
    if (c.failure != TallyFailure::None) {
        j["failure"] = {{"text", c.failureText}, {"row", c.failedRow}};
        return j;
    }
    j["tallyToDate"] = TallyJson(c.tallyToDate);
    j["tally"] = TallyJson(c.tally);
    j["qualificationToDate"] = FieldsJson(c.qualificationToDate, QualificationFields());
    j["qualification"] = FieldsJson(c.qualification, QualificationFields());
    j["missingUntilSixty"] = c.missingUntilSixty;
    j["basic"] = FieldsJson(run.benefits.basic, BasicResultFields());
    j["pension"] = PensionJson(run.benefits.pension);
    j["notes"] = run.benefits.notes;
    j["series"] = SeriesJson(run.scheduled);
    j["monthlyTable"] = MonthlyTableJson(run.monthlyTable);
    if (run.earlyDeferred) {
        j["earlyDeferred"] = EarlyDeferredJson(*run.earlyDeferred, run.benefits, run.file.record);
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
    const EnrollmentCheck& c = run.benefits.check;
    if (!WriteHeaderOrFailure(out, run)) {
        return out.str();
    }
    WriteTally(out, c);
    WriteQualification(out, c);
    WriteBenefits(out, run.benefits);
    return out.str();
}

}  // namespace vernoa
