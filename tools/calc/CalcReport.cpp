#include "tools/calc/CalcReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/Calendar.h"
#include "core/Cp932.h"
#include "core/Era.h"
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

// Line breaks of the program's texts ("\r\n") as a terminal shows them.
std::string ForTerminal(std::string text) {
    for (size_t at; (at = text.find("\r\n")) != std::string::npos;) {
        text.replace(at, 2, "\n  ");
    }
    return text;
}

void WriteHeader(std::ostringstream& out, const CalcRun& run) {
    const T_JNJR99_REC& p = run.file.record.person;
    out << "本日 " << FormatDate(run.today, kEraDatePattern) << " (" << IsoDateText(run.today)
        << ")\n";
    out << "氏名 " << (p.NAME.empty() ? "(未入力)" : p.NAME);
    if (!p.KANA.empty()) {
        out << " (" << p.KANA << ")";
    }
    out << "  " << (p.SEX ? "男性" : "女性") << "  生年月日 "
        << FormatDate(p.BIRTH, kEraDatePattern) << "  " << AgeYearsMonthsText(run.today, p.BIRTH)
        << "\n\n";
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

}  // namespace

CalcRun RunCalculation(CaseFile file, const Date& today) {
    CalcRun run{std::move(file), today, {}};
    run.check = RunEnrollmentCheck(run.file.record, today);
    return run;
}

Json ReportJson(const CalcRun& run) {
    Json j = Json::object();
    j["today"] = IsoDateText(run.today);
    const EnrollmentCheck& c = run.check;
    if (c.failure != TallyFailure::None) {
        j["failure"] = {{"text", c.failureText}, {"row", c.failedRow}};
        return j;
    }
    j["tallyToDate"] = TallyJson(c.tallyToDate);
    j["tally"] = TallyJson(c.tally);
    j["qualificationToDate"] = QualificationJson(c.qualificationToDate);
    j["qualification"] = QualificationJson(c.qualification);
    j["missingUntilSixty"] = c.missingUntilSixty;
    return j;
}

std::string ReportText(const CalcRun& run) {
    std::ostringstream out;
    WriteHeader(out, run);
    if (run.check.failure != TallyFailure::None) {
        out << ForTerminal(run.check.failureText) << "\n";
        return out.str();
    }
    WriteTally(out, run.check);
    WriteQualification(out, run.check);
    return out.str();
}

}  // namespace vernoa
