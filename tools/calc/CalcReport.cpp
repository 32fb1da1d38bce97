/*
 * Turns a computed case into reports: JSON with the sections asked for, plus two terminal texts.
 * One text gives the benefit and income grids, the other the tally, qualification and benefit
 * amounts. RunCalculation computes the case and bundles the results, the case file and the day.
 * JsonReport writes fields in the order of the engine's field lists, keeping those that
 * FieldChoice takes. A failed tally replaces every section with its failure text, in the JSON and
 * in both texts. Text columns are padded by Cp932Width, so a full-width character counts as two
 * columns.
 */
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

// A FormatDate pattern of era, era year, month and day; the quoted parts are literal text.
constexpr const char* kEraDatePattern = "gggee\"年\"mm\"月\"dd\"日\"";

// Month counts with at most four decimals: 113, 26.6667.
double Months(double v) {
    // For example 26.666666 times 10000 is 266666.66, which rounds to 266667, giving 26.6667.
    return std::round(v * 10000.0) / 10000.0;
}

// Pads a text to a number of terminal columns (a full-width character takes two).
std::string Column(const std::string& text, int columns, bool right) {
    // The pad is clamped at zero, so a text wider than its column is kept whole and pushes later
    // columns right.
    const std::string pad(static_cast<size_t>(std::max(columns - Cp932Width(text), 0)), ' ');
    return right ? pad + text : text + pad;
}

// Prints four decimals, then trims: 113 gives "113.0000", then "113.", then "113", and 26.5 gives
// "26.5". The "%.4f" output always has a point, so the trim stops there at the latest.
std::string MonthsText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4f", Months(v));
    std::string text = buf;
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative such as -0.00001 rounds to -0, which prints as "-0." and is trimmed to "-0";
    // it is shown as "0".
    return text == "-0" ? "0" : text;
}

// Line breaks of the program's texts ("\r\n") as a terminal shows them, each following line
// indented.
std::string ForTerminal(std::string text, const std::string& indent = "  ") {
    // The replacement "\n" plus indent holds no "\r\n", so searching again from the start always
    // ends.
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
    // SEX true shows 男性, and anything else 女性.
    out << "  " << (p.SEX ? "男性" : "女性") << "  生年月日 "
        << FormatDate(p.BIRTH, kEraDatePattern) << "  " << AgeYearsMonthsText(run.today, p.BIRTH)
        << "\n\n";
}

// The header, then the failure of the tally if there is one; false when nothing more follows.
bool WriteHeaderOrFailure(std::ostringstream& out, const CalcRun& run) {
    WriteHeader(out, run);
    const EnrollmentCheck& c = run.benefits.check;
    // After a tally failure only the header and the failure text are written.
    if (c.failure != TallyFailure::None) {
        out << ForTerminal(c.failureText) << "\n";
        return false;
    }
    return true;
}

void WriteTally(std::ostringstream& out, const EnrollmentCheck& c) {
    // A blank label column of 22, then the to-date and whole-period columns of 10 each.
    out << Column("", 22, false) << Column("本日まで", 10, true) << Column("全期間", 10, true)
        << "\n";
    for (const TallySlot& slot : TallySlots()) {
        const double toDate = c.tallyToDate.*slot.member;
        const double whole = c.tally.*slot.member;
        // Slots that are zero both to date and in the whole period are left out.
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
    // A line is written only when there is an amount or a text to show.
    if (amount == 0 && text.empty()) {
        return;
    }
    out << Column(label, 24, false) << Column(FormatAmount(amount), 12, true) << "円\n";
    if (!text.empty()) {
        out << "    " << ForTerminal(text, "    ") << "\n";
    }
}

std::string AgeRange(int from, int to) {
    // A start of 0 or less means there is no such period.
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

void WriteGrids(std::ostringstream& out, const BenefitSeries& s) {
    // An empty series gives a single notice instead of both grids.
    if (s.Empty()) {
        out << "（受給額の表示はありません）\n";
        return;
    }
    const auto head = [&out](std::initializer_list<const char*> titles) {
        bool first = true;
        for (const char* t : titles) {
            // The age column is 6 wide and left-aligned; the amount columns are 13 wide and
            // right-aligned.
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

// Which fields of a result a JSON report takes.
struct FieldChoice {
    bool texts = true;         // the formula and detail texts
    bool summaryOnly = false;  // only the fields the summary keeps

    bool Takes(ResultUnit unit, bool summary) const {
        // Text fields are taken only when texts are on, and non-summary fields only outside a
        // summary. With a summary and texts off, only non-text summary fields remain.
        return (texts || unit != ResultUnit::Text) && (summary || !summaryOnly);
    }
};

// Writes the results under the engine's own names, in list order, straight into the text.
class JsonReport : JsonMembers {
public:
    JsonReport(JsonWriter& w, const ReportSections& sections)
        : JsonMembers(w),
          sections_(sections),
          choice_{sections.Has(Section::Texts), sections.IsSummary()} {}

    // "today" always comes first. Extra members follow the sections and are never written with a
    // failure.
    void Write(const CalcRun& run, const ExtraMembers& extra = nullptr) {
        w_.BeginObject();
        Text("today", IsoDateText(run.today));
        const EnrollmentCheck& c = run.benefits.check;
        if (c.failure != TallyFailure::None) {
            Failure(c);
        } else {
            Sections(run);
            if (extra) {
                extra(w_);
            }
        }
        w_.EndObject();
    }

private:
    bool Has(Section s) const { return sections_.Has(s); }

    void Failure(const EnrollmentCheck& c) {
        w_.Key("failure");
        w_.BeginObject();
        Text("text", c.failureText);
        Whole("row", c.failedRow);
        w_.EndObject();
    }

    // Each key appears only when its section is asked for, and the optional results only when they
    // were computed.
    void Sections(const CalcRun& run) {
        const EnrollmentCheck& c = run.benefits.check;
        if (Has(Section::Tally)) {
            Member("tallyToDate", c.tallyToDate);
            Member("tally", c.tally);
        }
        if (Has(Section::Qualification)) {
            Member("qualificationToDate", c.qualificationToDate, QualificationFields());
            Member("qualification", c.qualification, QualificationFields());
            Flag("missingUntilSixty", c.missingUntilSixty);
        }
        if (Has(Section::Basic)) {
            Member("basic", run.benefits.basic, BasicResultFields());
        }
        if (Has(Section::Pension)) {
            Member("pension", run.benefits.pension);
        }
        if (Has(Section::Notes)) {
            w_.Key("notes");
            Value(run.benefits.notes, ResultUnit::Lines);
        }
        if (Has(Section::Series)) {
            Member("series", run.scheduled);
        }
        if (Has(Section::MonthlyTable)) {
            w_.Key("monthlyTable");
            Rows(run.monthlyTable, MonthlyTableRowFields());
        }
        if (Has(Section::EarlyDeferred) && run.earlyDeferred) {
            w_.Key("earlyDeferred");
            EarlyDeferred(*run.earlyDeferred, run.benefits, run.file.record);
        }
        if (Has(Section::Averages) && (run.koseiAverages || run.kyosaiAverages)) {
            w_.Key("averages");
            AllAverages(run);
        }
        if (Has(Section::InService) && run.inService) {
            w_.Key("inService");
            InService(*run.inService);
        }
    }

    // The Value overloads are picked by the member's type through std::visit in Field, and the
    // unit matters only for doubles.
    void Value(int v, ResultUnit) { w_.Int(v); }
    void Value(bool v, ResultUnit) { w_.Bool(v); }
    void Value(const std::string& v, ResultUnit) { w_.String(v); }
    // A real month count is held to four decimals.
    void Value(double v, ResultUnit unit) { w_.Double(unit == ResultUnit::Months ? Months(v) : v); }

    void Value(const std::vector<std::string>& lines, ResultUnit) {
        w_.BeginArray();
        for (const std::string& line : lines) {
            w_.String(line);
        }
        w_.EndArray();
    }

    void Value(const std::array<double, 3>& values, ResultUnit) {
        w_.BeginArray();
        for (double v : values) {
            w_.Double(v);
        }
        w_.EndArray();
    }

    void Value(const std::array<GroupAmount, 3>& groups, ResultUnit) {
        w_.BeginObject();
        for (size_t g = 0; g < groups.size(); ++g) {
            // One member per association group, keyed by kAssociationGroupNames.
            Member(kAssociationGroupNames[g], groups[g], GroupAmountFields());
        }
        w_.EndObject();
    }

    template <class Result>
    void Field(const Result& r, const ResultField<Result>& f) {
        if (choice_.Takes(f.unit, f.summary)) {
            w_.Key(f.name);
            // The field's member is a variant of member pointers; visiting it picks the Value
            // overload that fits the member's type.
            std::visit([&](auto member) { Value(r.*member, f.unit); }, f.member);
        }
    }

    template <class Result>
    void Fields(const Result& r, std::span<const ResultField<Result>> fields) {
        w_.BeginObject();
        for (const ResultField<Result>& f : fields) {
            Field(r, f);
        }
        w_.EndObject();
    }

    template <class Result>
    void Member(const char* key, const Result& r, std::span<const ResultField<Result>> fields) {
        w_.Key(key);
        Fields(r, fields);
    }

    template <class Row>
    void Rows(const std::vector<Row>& rows, std::span<const ResultField<Row>> fields) {
        w_.BeginArray();
        for (const Row& r : rows) {
            Fields(r, fields);
        }
        w_.EndArray();
    }

    // The month-count slots, a whole count as a whole number, then the marks.
    void Member(const char* key, const PeriodTally& t) {
        w_.Key(key);
        w_.BeginObject();
        for (const TallySlot& slot : TallySlots()) {
            w_.Key(slot.name);
            // Rounded to four decimals first, so 113.00001 is written as the whole 113, while
            // 26.66666 is written as 26.6667.
            const double held = Months(t.*slot.member);
            if (held == std::trunc(held)) {
                w_.Int(static_cast<long long>(held));
            } else {
                w_.Double(held);
            }
        }
        for (const ResultField<PeriodTally>& f : TallyMarkFields()) {
            Field(t, f);
        }
        w_.EndObject();
    }

    // The pension result with the benefit screen's panel state after the panels' texts.
    void Member(const char* key, const PensionResult& p) {
        // The panel flags are written right after SpecialPeriodText, found by comparing the
        // field's member variant with this one.
        const ResultField<PensionResult>::Member panelsFollow{&PensionResult::SpecialPeriodText};
        const PensionPanels panels = PanelsOf(p);
        w_.Key(key);
        w_.BeginObject();
        for (const ResultField<PensionResult>& f : PensionResultFields()) {
            Field(p, f);
            // The flags follow that position even when texts are off and the text itself is left
            // out; only a summary drops them.
            if (f.member == panelsFollow && !choice_.summaryOnly) {
                Flag("PartialPanelEnabled", panels.PartialPanelEnabled);
                Flag("SpecialPanelEnabled", panels.SpecialPanelEnabled);
            }
        }
        w_.EndObject();
    }

    void Member(const char* key, const BenefitSeries& s) {
        w_.Key(key);
        w_.BeginArray();
        // Ages without a row are skipped, so an array index need not match an age offset.
        for (int age = kSeriesFirstAge; age <= kSeriesLastAge; ++age) {
            if (const T_ZEVIVE_REC* r = s.At(age)) {
                Fields(*r, SeriesRowFields());
            }
        }
        w_.EndArray();
    }

    void EarlyDeferred(const ReceiptSimulation& sim, const BenefitResults& r,
                       const T_CASE_REC& rec) {
        w_.BeginObject();
        Member("availability", AvailabilityOf(r, rec.person.BIRTH), ReceiptAvailabilityFields());
        Flag("simulated", sim.simulated);
        // A refused simulation gives only its refusal; otherwise its details and series follow.
        if (!sim.simulated) {
            Text("refusal", sim.refusal);
        } else {
            Whole("age", sim.used.age);
            Whole("month", sim.used.month);
            Real("rate", sim.rate);
            Whole("arrangement", sim.arrangement);
            Real("share", sim.share);
            Member("series", sim.series);
        }
        w_.EndObject();
    }

    void AllAverages(const CalcRun& run) {
        w_.BeginObject();
        if (run.koseiAverages) {
            w_.Key("kosei");
            Averages(*run.koseiAverages);
        }
        if (run.kyosaiAverages) {
            w_.Key("kyosai");
            Averages(*run.kyosaiAverages);
        }
        w_.EndObject();
    }

    void Averages(const RemunerationAverages& a) {
        w_.BeginObject();
        // A failure replaces the averages; the to-date pairs appear only when they were built.
        if (!a.failure.empty()) {
            Text("failure", a.failure);
        } else {
            Member("whole", a.whole, AveragePairFields());
            Member("wholeOld", a.wholeOld, AveragePairFields());
            if (a.toDateBuilt) {
                Member("toDate", a.toDate, AveragePairFields());
                Member("toDateOld", a.toDateOld, AveragePairFields());
            }
        }
        w_.EndObject();
    }

    void InService(const InServiceResult& r) {
        w_.BeginObject();
        if (!r.refusal.empty()) {
            Text("refusal", r.refusal);
        } else {
            Text("specialCaseLabel", r.specialCaseLabel);
            Whole("monthsWorked", r.monthsWorked);
            Whole("wageAt60", r.wageAt60);
            Text("wageAt60Hint", r.wageAt60Hint);
            Member("salary", r.salary, SalaryPanelFields());
            w_.Key("ages");
            Rows(r.ages, InServiceAgeFields());
            Member("series", r.series);
            Text("otherAssociationLabel", r.otherAssociationLabel);
        }
        w_.EndObject();
    }

    const ReportSections& sections_;
    const FieldChoice choice_;
};

}  // namespace

CalcRun RunCalculation(CaseFile file, const WorkingRates& rates, const Date& today,
                       const CaseParts& parts) {
    // The results are computed from file.record before the file is moved into the CalcRun.
    CaseResults results = ComputeCase(file.record, rates, today, parts);
    return CalcRun{std::move(results), std::move(file), today};
}

void WriteReportJson(JsonWriter& w, const CalcRun& run, const ReportSections& sections) {
    JsonReport(w, sections).Write(run);
}

std::string ReportJson(const CalcRun& run, const ExtraMembers& extra) {
    // Room for a whole report from the start: growing by doubling would copy and touch about
    // twice the memory, which is a fair share of a single case's run.
    constexpr size_t kUsualReportBytes = 256 * 1024;
    std::string text;
    text.reserve(kUsualReportBytes);
    // Indented by 2, with every section, and a final line break added after the object.
    JsonWriter w(text, 2);
    JsonReport(w, ReportSections::All()).Write(run, extra);
    text += '\n';
    return text;
}

std::string GridText(const CalcRun& run) {
    std::ostringstream out;
    // On a tally failure the text ends after the header and the failure.
    if (!WriteHeaderOrFailure(out, run)) {
        return out.str();
    }
    out << "【規定通り受給】\n";
    WriteGrids(out, run.scheduled);
    if (run.earlyDeferred) {
        const ReceiptSimulation& sim = *run.earlyDeferred;
        // The title names early or deferred receipt, with the age and month it starts from.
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
    // Shares the header and failure handling with GridText, then adds the tally, qualification and
    // amounts in that order.
    if (!WriteHeaderOrFailure(out, run)) {
        return out.str();
    }
    WriteTally(out, c);
    WriteQualification(out, c);
    WriteBenefits(out, run.benefits);
    return out.str();
}

}  // namespace vernoa
