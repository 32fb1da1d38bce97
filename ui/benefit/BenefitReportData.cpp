/*
 * Gathers a case and its computed results into the flat records the benefit reports print.
 * BuildStatementData fills a StatementData in a fixed sequence: the header person from
 * PersonForReport, the period months, the disability scheme, the deferral age, the amounts before
 * and from 65 with their texts, the averages and the enrollment rows. ReadReportSettings supplies
 * the name suffix switch and the office name from the settings store. Each amount is paired with
 * its explanatory text, converted from the engine's std::string to QString.
 */
#include "ui/benefit/BenefitReportData.h"

#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "core/Era.h"
#include "core/Rounding.h"
#include "print/ReportDrawing.h"
#include "ui/benefit/TNEN2FRules.h"
#include "ui/main/CaseStatusBar.h"
#include "ui/main/EnrollmentHistoryRules.h"
#include "ui/main/PeriodCheckRules.h"

namespace vernoa {

namespace {

constexpr const char* kSama = " 様";
constexpr const char* kSamaSetting = "SAMAPRINT";
constexpr const char* kDateShown = "ggg ee\"年\"mm\"月\"dd\"日\"";
// The special benefit is paid up to this age.
constexpr int kSpecialLastAge = 64;
// The receipt age reported unless a deferred receipt was simulated and chosen.
constexpr int kScheduledAge = 65;

// The status bar fields the reports take.
enum StatusIndex { kStatusSex = 1, kStatusBirth = 2 };

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString DateShown(const Date& date) {
    return date.empty() ? QString() : Q(FormatDate(date, kDateShown));
}

// A scheme's receipt period in the words of the screen's panels; empty without a start age.
QString PeriodText(int start, int end) {
    // Example: PeriodText(61, 64) gives "61歳から64歳まで"; a start of 0 or less means the scheme has no
    // such period, and the report shows nothing.
    if (start <= 0) {
        return {};
    }
    return QString::number(start) + "歳から" + QString::number(end) + "歳まで";
}

QString DisabilityText(int flag) {
    // Flags 1 and 2 name the scheme the disability falls under; any other value, 0 included,
    // leaves the text empty.
    switch (flag) {
        case 1:
            return "厚生";
        case 2:
            return "共済";
        default:
            return {};
    }
}

int DeferralAge(const CaseResults& results) {
    const std::optional<ReceiptSimulation>& sim = results.earlyDeferred;
    // Only a simulation that was run and settled on deferral changes the age; an early choice or
    // no simulation reports 65.
    if (sim && sim->simulated && sim->used.choice == Receipt::Deferred) {
        return sim->used.age;
    }
    return kScheduledAge;
}

void TakePeriods(StatementData& d, const EnrollmentCheck& check) {
    const std::vector<PeriodRow> rows = PeriodRows(check);
    // Copies no more rows than the record has slots, so extra rows are dropped and unfilled slots
    // keep their defaults.
    for (size_t i = 0; i < rows.size() && i < d.periodMonths.size(); ++i) {
        d.periodMonths[i] = rows[i].wholeCareer;
    }
}

void TakeEnrollment(StatementData& d, const T_CASE_REC& rec) {
    for (const HistoryRow& row : HistoryRows(rec)) {
        // The row's first six cells are taken in order as the columns of one enrollment line.
        const auto& c = row.cells;
        d.enrollment.push_back({Q(c[0]), Q(c[1]), Q(c[2]), Q(c[3]), Q(c[4]), Q(c[5])});
    }
}

void TakeBeforeSixtyFive(StatementData& d, const BenefitResults& r) {
    const PensionResult& p = r.pension;
    // The active flags come from the benefit screen's panels, so the report marks the same panels
    // as in use.
    d.partialActive = PartialPanel(r).enabled;
    d.koseiPartialPeriod = PeriodText(p.KoseiPartialStart, p.KoseiPartialEnd);
    d.kyosaiPartialPeriod = PeriodText(p.KyosaiPartialStart, p.KyosaiPartialEnd);
    d.koseiPartial = {p.KoseiPartial, Q(p.KoseiPartialText)};
    d.kyosaiPartial = {p.KyosaiPartial, Q(p.KyosaiPartialText)};
    d.shokuikiPartial = {p.ShokuikiPartial, Q(p.ShokuikiPartialText)};
    d.specialActive = SpecialPanel(r).enabled;
    // The special benefit's period always ends at 64, whatever age it starts at.
    d.koseiSpecialPeriod = PeriodText(p.KoseiFullStart, kSpecialLastAge);
    d.kyosaiSpecialPeriod = PeriodText(p.KyosaiFullStart, kSpecialLastAge);
    d.koseiTeigaku = {p.KoseiTeigaku, Q(p.KoseiTeigakuText)};
    d.koseiHirei = {p.KoseiHirei, Q(p.KoseiHireiText)};
    d.koseiKakyu = {p.KoseiKakyu, Q(p.KoseiKakyuText)};
    d.kyosaiTeigaku = {p.KyosaiTeigaku, Q(p.KyosaiTeigakuText)};
    d.kyosaiHirei = {p.KyosaiHirei, Q(p.KyosaiHireiText)};
    d.kyosaiKakyu = {p.KyosaiKakyu, Q(p.KyosaiKakyuText)};
    d.shokuiki = {p.Shokuiki, Q(p.ShokuikiText)};
}

void TakeFromSixtyFive(StatementData& d, const BenefitResults& r) {
    const PensionResult& p = r.pension;
    d.basic = {r.basic.BasicPension, Q(r.basic.KisoText)};
    d.koseiOldAge = {p.KoseiOldAge, Q(p.KoseiOldAgeText)};
    d.koseiKeika = {p.KoseiKeika, Q(p.KoseiKeikaText)};
    d.koseiKakyu65 = {p.KoseiKakyu65, Q(p.KoseiKakyu65Text)};
    d.kyosaiOldAge = {p.KyosaiOldAge, Q(p.KyosaiOldAgeText)};
    d.kyosaiKeika = {p.KyosaiKeika, Q(p.KyosaiKeikaText)};
    d.kyosaiKakyu65 = {p.KyosaiKakyu65, Q(p.KyosaiKakyu65Text)};
    d.shokuiki65 = {p.Shokuiki65, Q(p.Shokuiki65Text)};
    d.fuka = r.basic.FukaAmount;
    // The months tally goes through Truncate before being narrowed to int.
    d.fukaMonths = static_cast<int>(Truncate(r.check.tally.FukaMonths));
    // Reads through the amounts pointer, so the results must carry computed amounts here.
    d.fukaPerMonth = r.amounts->pension.fukaPerMonth;
    d.furikae = r.basic.FurikaeAmount;
    // Derived from the amount, so a furikae amount of zero or less is reported as not applying.
    d.furikaeApplies = r.basic.FurikaeAmount > 0;
}

// The averages the pensions were computed with: those over the whole projected career.
void TakeAverages(StatementData& d, const PensionAverages& a) {
    d.koseiAveragePre = a.koPre;
    d.koseiAveragePost = a.koPost;
    d.kyosaiAveragePre = a.kyPre;
    d.kyosaiAveragePost = a.kyPost;
}

}  // namespace

ReportSettings ReadReportSettings() {
    // Settings are read from the store of the running program's major version.
    const SettingsStore store = SettingsStore::ForVersion(ProgramMajorVersion());
    return {store.IsOn(setting::kSetting, kSamaSetting),
            store.ReadText(setting::kSetting, setting::kOfficeName)};
}

ReportPerson PersonForReport(const T_CASE_REC& rec, const CaseResults& results, bool sama) {
    const T_JNJR99_REC& p = rec.person;
    // Sex and birth are taken as the status bar shows them; the field list must hold the indexes 1
    // and 2.
    const QVector<StatusField> status = CaseStatusFields(p, Date{});
    ReportPerson person;
    person.name = Q(p.NAME) + (sama ? kSama : "");
    person.sex = status[kStatusSex].value;
    person.birth = status[kStatusBirth].value;
    person.age = results.benefits.pension.CurrentAge;
    person.spouse = p.HAIGUSYA;
    // The spouse dates are filled only when there is a spouse; otherwise they stay empty.
    if (p.HAIGUSYA) {
        person.spouseBirth = DateShown(p.HAI_BIRTH);
        person.marriage = DateShown(p.MARIDE);
    }
    person.dependants = static_cast<int>(rec.dependants.size());
    return person;
}

StatementData BuildStatementData(const T_CASE_REC& rec, const CaseResults& results,
                                 const Date& today, const ReportSettings& settings) {
    const BenefitResults& r = results.benefits;
    StatementData d;
    d.dateText = ReportDateText(today);
    d.person = PersonForReport(rec, results, settings.sama);
    TakePeriods(d, r.check);
    d.disability = DisabilityText(rec.contact.SYOGAI_FLG);
    d.deferralAge = DeferralAge(results);
    TakeBeforeSixtyFive(d, r);
    TakeFromSixtyFive(d, r);
    TakeAverages(d, r.pensionInput.before65);
    TakeEnrollment(d, rec);
    d.officeName = settings.officeName;
    return d;
}

}  // namespace vernoa
