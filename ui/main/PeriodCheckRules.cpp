/*
 * Pure rules behind page 2 and page 3. Row tables map PeriodTally fields into grid rows of whole
 * months. The total row comes from the qualification results instead. A small set of functions
 * picks the next screen. For page 3, SetUpShortagePage fills starting entries,
 * CheckShortageEntries validates the adviser's edits and ChoicesOf turns them into choices for the
 * simulation. Simulated periods are added to the case with their last months as keys, and those
 * keys later find the same periods to delete.
 */
#include "ui/main/PeriodCheckRules.h"

#include "core/Rounding.h"
#include "core/SchemeCodes.h"
#include "ui/main/EnrollmentHistoryRules.h"
#include "ui/main/PeriodCheckTexts.h"

namespace vernoa {

namespace t = texts::period;

namespace {

// The grids show whole months, cut.
int Months(double months) {
    return static_cast<int>(Truncate(months));
}

// A captureless lambda converts to a plain function pointer, which lets the row tables be
// constexpr.
struct PeriodRowDef {
    const char* label;
    double (*value)(const PeriodTally&);
    RowLook look;
};

// The rows of `KikanGrid` but the total, which is the qualification test's own.
constexpr PeriodRowDef kPeriodRows[] = {
    {"国民年金第１号被保険者期間（納付済）", [](const PeriodTally& t) { return t.Nat1Paid; },
     RowLook::Plain},
    {"国民年金第２号被保険者期間（納付済）",
     [](const PeriodTally& t) { return t.Nat2Kosei + t.Nat2Kyosai; }, RowLook::Plain},
    {"国民年金第３号被保険者期間（納付済）", [](const PeriodTally& t) { return t.Nat3; },
     RowLook::Plain},
    {"合算対象期間（カラ期間）", [](const PeriodTally& t) { return t.Kara; }, RowLook::Plain},
    {"国民年金保険料免除期間",
     [](const PeriodTally& t) { return t.ExemptFullPre2009 + t.ExemptFullPost2009; },
     RowLook::Plain},
    {"国民年金保険料半額免除期間",
     [](const PeriodTally& t) { return t.ExemptHalfPre2009 + t.ExemptHalfPost2009; },
     RowLook::Plain},
    {"国民年金保険料１／４納付期間",
     [](const PeriodTally& t) { return t.Exempt3QPre2009 + t.Exempt3QPost2009; }, RowLook::Plain},
    {"国民年金保険料３／４納付期間",
     [](const PeriodTally& t) { return t.Exempt1QPre2009 + t.Exempt1QPost2009; }, RowLook::Plain},
    {"国民年金保険料滞納期間", [](const PeriodTally& t) { return t.Unpaid; }, RowLook::Unpaid},
    {"国民年金任意加入期間", [](const PeriodTally& t) { return t.Voluntary; }, RowLook::Plain},
    {"付加保険料納付済期間", [](const PeriodTally& t) { return t.FukaMonths; }, RowLook::Fuka},
};

// These rows are added after the total row.
constexpr PeriodRowDef kEmployeeRows[] = {
    {"厚生年金保険の被保険者期間", [](const PeriodTally& t) { return t.KoseiMonths(); },
     RowLook::Plain},
    {"共済年金保険の組合員期間", [](const PeriodTally& t) { return t.KyosaiMonths(); },
     RowLook::Plain},
};

constexpr const char* kTotalLabel = "合       計";

struct OtherRowDef {
    const char* label;
    double (*value)(const PeriodTally&);
};

constexpr OtherRowDef kOtherRows[] = {
    {"厚生年金特例期間", [](const PeriodTally& t) { return t.Chukorei; }},
    {"厚生年金３種３５歳～", [](const PeriodTally& t) { return t.Kind3From35; }},
    {"厚生年金３種実期間", [](const PeriodTally& t) { return t.Kind3Actual; }},
    {"漁船員実期間", [](const PeriodTally& t) { return t.FishermanActual; }},
    {"昭和29年5月1日をはさむ", [](const PeriodTally& t) { return t.Mine1954; }},
    {"警察職員実期間（通算）", [](const PeriodTally& t) { return t.PoliceTotal; }},
    {"警察職員昭和55年1月以前", [](const PeriodTally& t) { return t.PolicePre1980; }},
    {"共済40歳以上の期間", [](const PeriodTally& t) { return t.Kyosai40; }},
    {"共済退職一時金受領期間", [](const PeriodTally& t) { return t.KyosaiLumpSum; }},
    {"厚生年金任意継続の期間", [](const PeriodTally& t) { return t.ChukoreiVoluntary; }},
    {"船員任意継続の期間", [](const PeriodTally& t) { return t.Kind3From35Voluntary; }},
    {"国家公務員共済", [](const PeriodTally& t) { return t.KyosaiNational; }},
    {"地方公務員共済", [](const PeriodTally& t) { return t.KyosaiLocal; }},
    {"私立学校共済", [](const PeriodTally& t) { return t.KyosaiPrivate; }},
    {"総報酬制導入後の期間",
     [](const PeriodTally& t) { return t.KoseiPost2003 + t.KyosaiPost2003; }},
};

// The same accessor is read from two tallies: to date for the first column and whole career for
// the second.
PeriodRow RowOf(const PeriodRowDef& def, const EnrollmentCheck& check) {
    return {def.label, Months(def.value(check.tallyToDate)), Months(def.value(check.tally)),
            def.look};
}

bool NoEmployeeMonths(const PeriodTally& t) {
    return t.KoseiMonths() == 0 && t.KyosaiMonths() == 0;
}

}  // namespace

std::vector<PeriodRow> PeriodRows(const EnrollmentCheck& check) {
    std::vector<PeriodRow> rows;
    for (const PeriodRowDef& def : kPeriodRows) {
        rows.push_back(RowOf(def, check));
    }
    // The total is taken as it is from the qualification results, already whole months, not summed
    // from the rows above it.
    rows.push_back({kTotalLabel, check.qualificationToDate.BasicTotal,
                    check.qualification.BasicTotal, RowLook::Total});
    for (const PeriodRowDef& def : kEmployeeRows) {
        rows.push_back(RowOf(def, check));
    }
    return rows;
}

std::vector<OtherRow> OtherRows(const PeriodTally& wholeCareer) {
    std::vector<OtherRow> rows;
    for (const OtherRowDef& def : kOtherRows) {
        rows.push_back({def.label, Months(def.value(wholeCareer))});
    }
    return rows;
}

// For example, 5 months gives the head, "5", the months text, a line break, then the tail. Zero
// months gives an empty note.
std::string YearEndNote(const ShortageSituation& s) {
    if (s.yearEndMonths == 0) {
        return {};
    }
    return std::string(t::kYearEndNoteHead) + std::to_string(s.yearEndMonths) +
           t::kYearEndNoteMonths + "\n" + t::kYearEndNoteTail;
}

// BasicTotal 0 always blocks. Otherwise a qualified client passes, and an unqualified one passes
// only if there are memo lines.
bool PeriodCheckNextAllowed(const Qualification& q) {
    return q.BasicTotal != 0 && (q.Qualified || !q.lines.empty());
}

// Unqualified clients go to the shortage page; qualified ones follow the same rule as after a
// simulation.
NextScreen AfterPeriodCheck(const EnrollmentCheck& check) {
    if (!check.qualification.Qualified) {
        return NextScreen::Shortage;
    }
    return AfterSimulation(check.tally);
}

NextScreen AfterSimulation(const PeriodTally& wholeCareer) {
    return NoEmployeeMonths(wholeCareer) ? NextScreen::Benefits : NextScreen::Averages;
}

// The first entry of each list is the default SetUpShortagePage picks. The future list lacks the
// last two past schemes.
const std::vector<int>& PastEmployeeSchemes() {
    static const std::vector<int> schemes{Scheme::Kosei,          Scheme::KoseiMiner,
                                          Scheme::KyosaiNational, Scheme::KyosaiLocal,
                                          Scheme::KyosaiPrivate,  Scheme::KyosaiAgri,
                                          Scheme::KoseiKind4,     Scheme::MarinerVoluntary};
    return schemes;
}

const std::vector<int>& FutureEmployeeSchemes() {
    static const std::vector<int> schemes{Scheme::Kosei,          Scheme::KoseiMiner,
                                          Scheme::KyosaiNational, Scheme::KyosaiLocal,
                                          Scheme::KyosaiPrivate,  Scheme::KyosaiAgri};
    return schemes;
}

// The future defaults to national with futureFuka 0, or else to employee work under the first
// future scheme. Past months are offered only when PastMonthsLimit is positive; a zero or negative
// limit is stored as 0. When offered, the whole limit is prefilled. For example, a limit of 24
// gives 24 national months with pastFuka 0, or 24 employee months under the first past scheme.
ShortageSetup SetUpShortagePage(const Qualification& q, const ShortageSituation& s) {
    ShortageSetup setup;
    setup.nationalAllowed = !q.NationalJoinDisabled;
    setup.memoLines = q.lines;
    ShortageEntries& e = setup.entries;
    if (setup.nationalAllowed) {
        e.future = ShortageChoices::Future::National;
        e.futureFuka = 0;
    } else {
        e.future = ShortageChoices::Future::Employee;
        e.futureScheme = FutureEmployeeSchemes().front();
    }
    e.limit = PastMonthsLimit(s);
    e.pastShown = e.limit > 0;
    if (!e.pastShown) {
        e.limit = 0;
    } else if (setup.nationalAllowed) {
        e.nationalMonths = e.limit;
        e.pastFuka = 0;
    } else {
        e.employeeMonths = e.limit;
        e.pastScheme = PastEmployeeSchemes().front();
    }
    return setup;
}

namespace {

// Checks run in order and the first failure is returned. Over the limit comes first: with limit
// 24, 20 national plus 10 employee months is 30, which is refused. Focus goes to the national
// months only while they may be entered. Next come the missing fuka choice and then the missing
// scheme.
ShortageCheck CheckPast(const ShortageEntries& e, bool nationalAllowed) {
    if (e.nationalMonths + e.employeeMonths > e.limit) {
        return {t::kPastTooLong,
                nationalAllowed ? ShortageField::NationalMonths : ShortageField::EmployeeMonths};
    }
    if (e.nationalMonths > 0 && e.pastFuka == kNoChoice) {
        return {t::kChooseFuka, ShortageField::PastFuka};
    }
    if (e.employeeMonths > 0 && e.pastScheme == 0) {
        return {t::kChoosePastScheme, ShortageField::PastScheme};
    }
    return {};
}

// None is always refused. The final return only covers values outside the enum.
ShortageCheck CheckFuture(const ShortageEntries& e) {
    switch (e.future) {
        case ShortageChoices::Future::None:
            return {t::kChooseFuture, ShortageField::FutureChoice};
        case ShortageChoices::Future::National:
            if (e.futureFuka == kNoChoice) {
                return {t::kChooseFuka, ShortageField::FutureFuka};
            }
            return {};
        case ShortageChoices::Future::Employee:
            if (e.futureScheme == 0) {
                return {t::kChooseFutureScheme, ShortageField::FutureScheme};
            }
            return {};
    }
    return {};
}

}  // namespace

// When YearEndSuffices holds, every entry is accepted without further checks. Past entries are
// checked only while shown, and a past refusal wins over a future one.
ShortageCheck CheckShortageEntries(const ShortageEntries& e, const ShortageSituation& s,
                                   bool nationalAllowed) {
    if (YearEndSuffices(s)) {
        return {};
    }
    if (e.pastShown) {
        ShortageCheck past = CheckPast(e, nationalAllowed);
        if (!past.message.empty()) {
            return past;
        }
    }
    return CheckFuture(e);
}

// Both kNoChoice and 0 count as not paid; only 1 means paid.
ShortageChoices ChoicesOf(const ShortageEntries& e) {
    ShortageChoices c;
    c.pastShown = e.pastShown;
    c.pastNationalMonths = e.nationalMonths;
    c.pastFukaPaid = e.pastFuka == 1;
    c.pastEmployeeMonths = e.employeeMonths;
    c.pastEmployeeScheme = e.pastScheme;
    c.future = e.future;
    c.futureFukaPaid = e.futureFuka == 1;
    c.futureScheme = e.futureScheme;
    return c;
}

// A question about the future period puts the focus nowhere.
ShortageField FieldOf(SimulatedFrom from) {
    switch (from) {
        case SimulatedFrom::PastNational:
            return ShortageField::NationalMonths;
        case SimulatedFrom::PastEmployee:
            return ShortageField::EmployeeMonths;
        case SimulatedFrom::Future:
            break;
    }
    return ShortageField::None;
}

// p.last is passed as the first field and also returned as the key, in the same order as periods.
std::vector<int> AddSimulatedPeriods(T_CASE_REC& rec, const std::vector<SimulatedPeriod>& periods) {
    std::vector<int> keys;
    for (const SimulatedPeriod& p : periods) {
        rec.AddPeriod({p.last, p.first, p.last, std::to_string(p.scheme), p.bikou});
        keys.push_back(p.last);
    }
    return keys;
}

// Periods is read again for each key because every deletion changes the list. Each key deletes at
// most the first matching period that is not a gap, and a key with no match is ignored. A key
// listed twice removes two periods.
void RemoveSimulatedPeriods(T_CASE_REC& rec, const std::vector<int>& keys, int todayMonth) {
    for (int key : keys) {
        const std::vector<T_JNJR03_REC>& periods = rec.Periods();
        for (size_t i = 0; i < periods.size(); ++i) {
            if (periods[i].YMD == key && periods[i].TYPE != kGapType) {
                DeleteHistoryPeriod(rec, static_cast<int>(i), todayMonth);
                break;
            }
        }
    }
}

}  // namespace vernoa
