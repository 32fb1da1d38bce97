/*
 * Runs the disability and survivors' estimates for a case already computed, and writes them either
 * as JSON members or as readable text sections. RunDisabilityAndSurvivors fills a DisabilityRun in
 * a fixed order: disability for a first visit, then survivors for a death, then a
 * concurrent-receipt comparison only when the survivors are paid something from the employees' or
 * mutual aid schemes. A refusal from either step ends the run early. WriteDisabilityJson and
 * DisabilityText then write whichever results are present, in that same order, through JsonOut or
 * the text section helpers.
 */
#include "tools/calc/DisabilityReport.h"

#include <sstream>

#include "core/Cp932.h"
#include "core/Rounding.h"

namespace vernoa {

namespace {

// Returns "none" for None and for any value the switch does not list.
const char* LayoutName(DisabilityLayout l) {
    switch (l) {
        case DisabilityLayout::Employees:
            return "employees";
        case DisabilityLayout::MutualAid:
            return "mutualAid";
        case DisabilityLayout::None:
            break;
    }
    return "none";
}

const char* WayName(ReceiptWay w) {
    switch (w) {
        case ReceiptWay::OldAge:
            return "oldAge";
        case ReceiptWay::Survivors:
            return "survivors";
        case ReceiptWay::Mixed:
            return "mixed";
        case ReceiptWay::None:
            break;
    }
    return "none";
}

// Each public writer begins with Key, so it must be called while the report's object is open; each
// adds one member holding a nested object.
class JsonOut : JsonMembers {
public:
    explicit JsonOut(JsonWriter& w) : JsonMembers(w) {}

    void Disability(const DisabilityResult& d, const Date& firstVisit) {
        w_.Key("disability");
        w_.BeginObject();
        Text("firstVisit", IsoDateText(firstVisit));
        Flag("onDuty", d.onDuty);
        Whole("scheme", d.scheme);
        Flag("requirementMet", d.requirementMet);
        Text("layout", LayoutName(d.layout));
        Whole("children", d.children);
        Real("childSupplement", d.childSupplement);
        Real("spouseSupplement", d.spouseSupplement);
        Real("basicGrade1", d.basicGrade1);
        Text("basicGrade1Hint", d.basicGrade1Hint);
        Real("basicGrade2", d.basicGrade2);
        Text("basicGrade2Hint", d.basicGrade2Hint);
        Grades("employeesGrade", d.employees, &d.employeesHints);
        // The hints for this combined grade follow onDuty: on-duty hints when it is set, general
        // hints otherwise. The general and on-duty grades below are written without hints.
        Grades("mutualAidGrade", d.MutualAid(),
               d.onDuty ? &d.mutualAidOnDutyHints : &d.mutualAidGeneralHints);
        Grades("mutualAidGeneralGrade", d.mutualAidGeneral, nullptr);
        Grades("mutualAidOnDutyGrade", d.mutualAidOnDuty, nullptr);
        Grades("totalGrade", d.totals, nullptr);
        Lines("summary", d.summary);
        Lines("memo", d.memo);
        w_.Key("comparison");
        w_.BeginObject();
        Flag("shown", d.comparison.shown);
        // When the comparison is not shown, the object holds only "shown": false, so readers must
        // check it before looking for the other members.
        if (d.comparison.shown) {
            Whole("grade", d.comparison.grade);
            Real("disability", d.comparison.disability);
            Real("oldAge", d.comparison.oldAge);
            Text("advantageous", d.comparison.disabilityAdvantageous ? "disability" : "oldAge");
        }
        w_.EndObject();
        w_.EndObject();
    }

    void Survivors(const SurvivorsResult& s, const SurvivorsRequest& req) {
        w_.Key("survivors");
        w_.BeginObject();
        Text("death", IsoDateText(req.death));
        Text("firstVisit", IsoDateText(req.firstVisit));
        Flag("onDuty", s.onDuty);
        Whole("schemeAtDeath", s.schemeAtDeath);
        Whole("schemeAtFirstVisit", s.schemeAtFirstVisit);
        Flag("requirementMet", s.requirementMet);
        Whole("children", s.children);
        w_.Key("decisions");
        w_.BeginObject();
        Flag("basic", s.basicDecision);
        Flag("widow", s.widowPension);
        Whole("employeesCode", s.employeesCode);
        Whole("mutualAidCode", s.mutualAidCode);
        Text("text", s.decisionText);
        Text("tableMessage", s.decision.message);
        w_.EndObject();
        Real("basic", s.basic);
        Text("basicHint", s.basicHint);
        Real("widow", s.widow);
        Text("widowHint", s.widowHint);
        w_.Key("employees");
        w_.BeginObject();
        Real("shortTerm", s.employeesShort);
        Text("shortTermHint", s.employeesShortHint);
        Real("longTerm", s.employeesLong);
        Text("longTermHint", s.employeesLongHint);
        w_.EndObject();
        w_.Key("mutualAid");
        w_.BeginObject();
        Real("shortTermGeneral", s.mutualAidShortGeneral);
        Real("shortTermOnDuty", s.mutualAidShortOnDuty);
        Real("longTermGeneral", s.mutualAidLongGeneral);
        Real("longTermOnDuty", s.mutualAidLongOnDuty);
        w_.EndObject();
        Addition("middleAgedWidowAddition", s.middleAged);
        Addition("transitionalWidowAddition", s.transitional);
        Table(s.decision);
        Lines("summary", s.summary);
        Lines("memo", s.memo);
        w_.EndObject();
    }

    void Concurrent(const ConcurrentReceipt& c) {
        w_.Key("concurrent");
        w_.BeginObject();
        // The keys are taken by position, so patterns must hold at most three entries, in the
        // order old age, survivors, mixed.
        const char* names[] = {"oldAge", "survivors", "mixed"};
        for (size_t k = 0; k < c.patterns.size(); ++k) {
            const ReceiptPattern& p = c.patterns[k];
            w_.Key(names[k]);
            w_.BeginObject();
            Real("basic", p.basic);
            Real("employees", p.employees);
            Real("survivors", p.survivors);
            Real("total", p.total);
            w_.EndObject();
        }
        Text("winner", WayName(c.winner));
        Lines("memo", c.memo);
        w_.EndObject();
    }

private:
    void Lines(const char* key, const std::vector<std::string>& lines) {
        w_.Key(key);
        w_.BeginArray();
        for (const std::string& line : lines) {
            w_.String(line);
        }
        w_.EndArray();
    }
    // Writes one member per grade. For example, the prefix "totalGrade" gives totalGrade1,
    // totalGrade2 and totalGrade3, and when hints are given each is followed by its own Hint
    // member, such as totalGrade1Hint.
    void Grades(const std::string& prefix, const std::array<double, 3>& amounts,
                const std::array<std::string, 3>* hints) {
        for (size_t k = 0; k < amounts.size(); ++k) {
            const std::string key = prefix + std::to_string(k + 1);
            Real(key.c_str(), amounts[k]);
            if (hints != nullptr) {
                Text((key + "Hint").c_str(), (*hints)[k]);
            }
        }
    }
    void Addition(const char* key, const WidowAddition& a) {
        w_.Key(key);
        w_.BeginObject();
        Real("amount", a.amount);
        Text("hint", a.hint);
        w_.EndObject();
    }
    // Writes one object per decision row, with the label taken by the same index, so
    // kSurvivorsRowLabels needs at least as many entries as amounts.
    void Table(const SurvivorsDecision& d) {
        w_.Key("decisionTable");
        w_.BeginArray();
        for (size_t k = 0; k < d.amounts.size(); ++k) {
            w_.BeginObject();
            Text("label", kSurvivorsRowLabels[k]);
            Real("amount", d.amounts[k]);
            Flag("struck", d.struck[k]);
            w_.EndObject();
        }
        w_.EndArray();
    }
};

// Text output: a label padded to its column, the amount right-aligned.
void Line(std::ostringstream& out, const std::string& label, double amount,
          const std::string& mark = "") {
    // The label fills a column 28 wide by Cp932Width: a label of width 16 gets 12 spaces. A label
    // of width 28 or more still gets one space, so the amount never touches it.
    const int pad = std::max(28 - Cp932Width(label), 1);
    const std::string value = FormatAmount(amount, 12);
    out << label << std::string(static_cast<size_t>(pad), ' ') << value << "円" << mark << "\n";
}

void Lines(std::ostringstream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        out << line << "\n";
    }
}

void DisabilitySection(std::ostringstream& out, const DisabilityResult& d) {
    out << "\n【障害年金】\n";
    Lines(out, d.summary);
    out << "初診日の制度 " << d.scheme << "  保険料納付要件 "
        << (d.requirementMet ? "満たしている" : "満たしていない") << "\n";
    // The per-grade lines are written only when a layout was chosen. The scheme line and the
    // comparison are written either way.
    if (d.layout != DisabilityLayout::None) {
        Line(out, "障害基礎年金 1級", d.basicGrade1);
        Line(out, "障害基礎年金 2級", d.basicGrade2);
        const bool mutualAid = d.layout == DisabilityLayout::MutualAid;
        const std::string name =
            mutualAid ? (d.onDuty ? "障害共済（公務）" : "障害共済（一般）") : "障害厚生年金";
        // The mutual aid layout prints the amounts from MutualAid() under a name that follows
        // onDuty; any other layout prints the employees' grades.
        const std::array<double, 3>& pension = mutualAid ? d.MutualAid() : d.employees;
        for (size_t k = 0; k < 3; ++k) {
            Line(out, name + " " + std::to_string(k + 1) + "級", pension[k]);
        }
        Line(out, "配偶者加給年金", d.spouseSupplement);
        for (size_t k = 0; k < 3; ++k) {
            Line(out, "合計 " + std::to_string(k + 1) + "級", d.totals[k]);
        }
    }
    // The " 有利" mark goes on exactly one of the two lines, the one the comparison found
    // advantageous.
    if (d.comparison.shown) {
        Line(out, "障害給付", d.comparison.disability,
             d.comparison.disabilityAdvantageous ? " 有利" : "");
        Line(out, "老齢給付", d.comparison.oldAge,
             d.comparison.disabilityAdvantageous ? "" : " 有利");
    }
    Lines(out, d.memo);
}

void SurvivorsSection(std::ostringstream& out, const SurvivorsResult& s) {
    out << "\n【遺族年金】\n";
    Lines(out, s.summary);
    if (s.basicDecision) {
        Line(out, "遺族基礎年金", s.basic);
    } else if (s.widowPension) {
        Line(out, "寡婦年金", s.widow);
    } else {
        out << s.decisionText << "\n";
    }
    // Rows with a zero amount are left out, while rows that are struck but nonzero still print
    // with the mark.
    for (size_t k = 0; k < s.decision.amounts.size(); ++k) {
        if (s.decision.amounts[k] != 0) {
            Line(out, kSurvivorsRowLabels[k], s.decision.amounts[k],
                 s.decision.struck[k] ? " (不支給)" : "");
        }
    }
    out << s.decision.message << "\n";
    if (s.middleAged.amount != 0) {
        Line(out, "中高齢寡婦加算（65歳まで）", s.middleAged.amount);
    }
    if (s.transitional.amount != 0) {
        Line(out, "経過的寡婦加算（65歳から）", s.transitional.amount);
    }
    Lines(out, s.memo);
}

void ConcurrentSection(std::ostringstream& out, const ConcurrentReceipt& c) {
    out << "\n【併給調整】\n";
    const char* names[] = {"老齢の時", "遺族の時", "混在の時"};
    for (size_t k = 0; k < c.patterns.size(); ++k) {
        // Row k is marked when the winner's enum value is k + 1, so the value 2 marks the second
        // row. A winner whose value matches no row marks none.
        const bool winner = static_cast<size_t>(c.winner) == k + 1;
        Line(out, names[k], c.patterns[k].total, winner ? " 有利" : "");
    }
    Lines(out, c.memo);
}

}  // namespace

DisabilityRun RunDisabilityAndSurvivors(const CalcRun& run, const WorkingRates& rates,
                                        const DisabilityOptions& o) {
    DisabilityRun d;
    d.options = o;
    const CaseView rec(run.file.record);
    // Disability is computed only for a first visit. A refusal returns at once, so survivors and
    // concurrent stay empty and refusal names the option and date.
    if (o.firstVisit) {
        d.disability =
            ComputeDisability(rec, run.benefits, rates, {run.today, *o.firstVisit, o.onDuty});
        if (!d.disability->refusal.empty()) {
            d.refusal =
                "--first-visit " + IsoDateText(*o.firstVisit) + ": " + d.disability->refusal;
            return d;
        }
    }
    if (o.death) {
        // Without a first visit, the death date also serves as the first visit, the same choice
        // WriteDisabilityJson makes when it rebuilds the request.
        const SurvivorsRequest request{run.today, *o.death, o.firstVisit.value_or(*o.death),
                                       o.onDuty};
        d.survivors = ComputeSurvivors(rec, rates, *run.benefits.amounts, request);
        if (!d.survivors->refusal.empty()) {
            d.refusal = "--death " + IsoDateText(*o.death) + ": " + d.survivors->refusal;
            return d;
        }
        const double received = d.survivors->PaidFromEmployeesAndMutualAid();
        // The concurrent comparison is made only when the survivors are paid something from
        // employees' or mutual aid; with zero, concurrent stays empty.
        if (received > 0) {
            d.concurrent =
                CompareConcurrentReceipt(run.benefits.basic.BasicPension, OldAgeTotal(run.benefits),
                                         received, !run.file.record.person.SEX);
        }
    }
    return d;
}

void WriteDisabilityJson(JsonWriter& w, const DisabilityRun& d) {
    const DisabilityOptions& o = d.options;
    JsonOut out(w);
    if (d.disability) {
        // This relies on the run coming from RunDisabilityAndSurvivors, which sets disability only
        // when firstVisit is given and survivors only when death is given, so the dereferenced
        // dates exist.
        out.Disability(*d.disability, *o.firstVisit);
    }
    if (d.survivors) {
        // The request is rebuilt from the options with a default first member, since Survivors
        // reads only death and firstVisit from it.
        out.Survivors(*d.survivors, {{}, *o.death, o.firstVisit.value_or(*o.death), o.onDuty});
    }
    if (d.concurrent) {
        out.Concurrent(*d.concurrent);
    }
}

// Writes the sections in the same order as the JSON, each starting on a new line after its
// heading. The result is empty when nothing was computed.
std::string DisabilityText(const DisabilityRun& d) {
    std::ostringstream out;
    if (d.disability) {
        DisabilitySection(out, *d.disability);
    }
    if (d.survivors) {
        SurvivorsSection(out, *d.survivors);
    }
    if (d.concurrent) {
        ConcurrentSection(out, *d.concurrent);
    }
    return out.str();
}

}  // namespace vernoa
