// The case search and the data list's kana groups over 100,000 stored cases drawn from the seeded
// case generator: every kind of criterion alone, then the grouping by first kana.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/CaseGenerator.h"
#include "case/CaseSearch.h"
#include "case/DatabasePreparation.h"
#include "core/CaseFile.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace vernoa;

constexpr int kCases = 100000;
constexpr std::uint64_t kSeed = 20111001;
// The generator's lines all carry this date, and the stamps and date criteria count back from it.
constexpr Date kToday{2011, 10, 1};

// Readings spread over every kana group: three or four syllables drawn from the case number.
constexpr const char* kSyllables[] = {"ｱ", "ｲ", "ｳ", "ｴ", "ｵ", "ｶ", "ｷ", "ｸ", "ｹ", "ｺ", "ｻ", "ｼ",
                                      "ｽ", "ｾ", "ｿ", "ﾀ", "ﾁ", "ﾂ", "ﾃ", "ﾄ", "ﾅ", "ﾆ", "ﾇ", "ﾈ",
                                      "ﾉ", "ﾊ", "ﾋ", "ﾌ", "ﾍ", "ﾎ", "ﾏ", "ﾐ", "ﾑ", "ﾒ", "ﾓ", "ﾔ",
                                      "ﾕ", "ﾖ", "ﾗ", "ﾘ", "ﾙ", "ﾚ", "ﾛ", "ﾜ", "ﾝ"};
// Must equal the number of entries in kSyllables.
constexpr int kSyllableCount = 45;
constexpr const char* kPlaces[] = {"東京都新宿区", "大阪府大阪市", "北海道札幌市", "福岡県福岡市",
                                   "沖縄県那覇市"};

// Example: i = 1 gives n = 7919. 7919 % 45 = 44 (ﾝ), then 175 % 45 = 40 (ﾙ), then 3 (ｴ). That
// fills 9 bytes, since each halfwidth kana takes three bytes in UTF-8. Then i % 45 = 1 adds ｲ,
// giving "ﾝﾙｴｲ".
std::string Reading(int i) {
    std::string kana;
    for (int n = i * 7919 % (kSyllableCount * kSyllableCount * kSyllableCount); kana.size() < 9;
         n /= kSyllableCount) {
        kana += kSyllables[n % kSyllableCount];
    }
    return kana + kSyllables[i % kSyllableCount];
}

// A date daysBack before kToday, at 10:00:00.
std::string Stamp(int daysBack) {
    return IsoDateText(AddDays(kToday, -daysBack)) + " 10:00:00";
}

// The reading comes from recNo rather than the case, and recNo is added to the name, so names
// differ between cases. Married cases get a spouse number, recNo + 1, only when recNo is a
// multiple of 3; others keep 0. Created stamps lie 30-1529 days back and updated ones 0-699. Each
// tenth comment reads 年金請求済み.
void Store(Connection& db, int recNo, const T_CASE_REC& rec) {
    static const char* kPerson =
        "INSERT OR IGNORE INTO Jnjr99 (REC_NO, KANA, BIRTH, NAME, SEX, HAIGUSYA, HAI_RECNO, YMD, "
        "UP_YMD, COMENT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    Statement person(db, kPerson);
    person.Bind(1, static_cast<long long>(recNo));
    person.Bind(2, Reading(recNo));
    person.Bind(3, IsoDateText(rec.person.BIRTH));
    person.Bind(4, rec.person.NAME + std::to_string(recNo));
    person.Bind(5, static_cast<long long>(rec.person.SEX));
    person.Bind(6, static_cast<long long>(rec.person.HAIGUSYA));
    person.Bind(7, static_cast<long long>(rec.person.HAIGUSYA && recNo % 3 == 0 ? recNo + 1 : 0));
    person.Bind(8, Stamp(recNo % 1500 + 30));
    person.Bind(9, Stamp(recNo % 700));
    person.Bind(10, recNo % 10 == 0 ? std::string("年金請求済み")
                                    : std::string("相談") + std::to_string(recNo % 97));
    person.Run();
    Statement contact(
        db, "INSERT INTO Jnjr97 (REC_NO, ADRESS, FILLER_1, FILLER_2) VALUES (?, ?, ?, ?)");
    contact.Bind(1, static_cast<long long>(recNo));
    contact.Bind(2, std::string(kPlaces[recNo % 5]) + std::to_string(recNo % 500) + "番地");
    contact.Bind(3, static_cast<long long>(recNo % 8));
    contact.Bind(4, static_cast<long long>(recNo % 5));
    contact.Run();
    // Prepared once and reset before each row's binds.
    Statement period(
        db, "INSERT OR IGNORE INTO Jnjr903 (REC_NO, YMD, sYMD, eYMD, TYPE) VALUES (?, ?, ?, ?, ?)");
    // One case in four has no enrollment records yet.
    const std::vector<T_JNJR03_REC> periods =
        recNo % 4 == 0 ? std::vector<T_JNJR03_REC>{} : rec.Periods();
    for (const T_JNJR03_REC& p : periods) {
        period.Reset();
        period.Bind(1, static_cast<long long>(recNo));
        period.Bind(2, static_cast<long long>(p.YMD));
        period.Bind(3, static_cast<long long>(p.sYMD));
        period.Bind(4, static_cast<long long>(p.eYMD));
        period.Bind(5, p.TYPE);
        period.Run();
    }
}

// One data folder for every benchmark of this file, filled once.
const std::string& Folder() {
    // Built on first use and kept in a static, so the temporary folder lives for the whole run.
    // All 100,000 cases go in one write transaction, and ANALYZE afterwards gives the planner
    // statistics before any search is timed.
    static const auto folder = [] {
        auto dir = std::make_unique<test::TempFolder>();
        PrepareDatabase(dir->path(), true);
        Connection db(DataDatabasePath(dir->path()), Connection::Mode::OpenExisting);
        WriteTransaction tx(db);
        for (int i = 1; i <= kCases; ++i) {
            Store(db, i, ParseCaseFile(bench::GeneratedCaseLine(kSeed, i)).record);
        }
        tx.Commit();
        db.Exec("ANALYZE");
        return dir;
    }();
    return folder->path();
}

// The count from the last iteration is reported, so each criterion's number of hits shows beside
// its time.
void RunSearch(benchmark::State& state, const CaseSearchCriteria& criteria) {
    const std::string& folder = Folder();
    size_t found = 0;
    for (auto _ : state) {
        found = FindCases(folder, criteria).size();
    }
    state.counters["found"] = static_cast<double>(found);
}

// Each lambda captures nothing, so it converts to this function pointer and sets one criterion on
// a default object; the last capture uses a default object unchanged.
CaseSearchCriteria Criteria(void (*set)(CaseSearchCriteria&)) {
    CaseSearchCriteria c;
    set(c);
    return c;
}

// The name exactly as Store writes it for case 1.
BENCHMARK_CAPTURE(RunSearch, name, Criteria([](auto& c) { c.name = "鈴木 一郎1"; }))
    -> Unit(benchmark::kMillisecond);
// A reading in hiragana, against readings stored in halfwidth katakana.
BENCHMARK_CAPTURE(RunSearch, reading_hiragana, Criteria([](auto& c) { c.name = "かき"; }))
    -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, address, Criteria([](auto& c) { c.address = "那覇市12番"; }))
    -> Unit(benchmark::kMillisecond);
// The comment text of each tenth case contains this.
BENCHMARK_CAPTURE(RunSearch, comment, Criteria([](auto& c) { c.comment = "請求"; }))
    -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, birth, Criteria([](auto& c) {
                      c.birth = {Date{1951, 4, 2}, Date{1951, 5, 21}};
                  })) -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, turning_sixty,
                  Criteria([](auto& c) { c.birth = TurningSixty(kToday, 3, 1); }))
    -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, updated_last_7_days,
                  Criteria([](auto& c) { c.updated = LastDays(kToday, 7); }))
    -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, created_last_month,
                  Criteria([](auto& c) { c.created = LastMonths(kToday, 1); }))
    -> Unit(benchmark::kMillisecond);
// Store writes no periods for one case in four, and generated cases can also have empty careers.
BENCHMARK_CAPTURE(RunSearch, periods_registered,
                  Criteria([](auto& c) { c.periods = PeriodsCriterion::Registered; }))
    -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, periods_not_registered,
                  Criteria([](auto& c) { c.periods = PeriodsCriterion::NotRegistered; }))
    -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, attribute, Criteria([](auto& c) { c.attribute1 = 3; }))
    -> Unit(benchmark::kMillisecond);
// Most married cases have spouse number 0; only those with recNo a multiple of 3 have one.
BENCHMARK_CAPTURE(RunSearch, spouse_without_case,
                  Criteria([](auto& c) { c.spouse = SpouseCriterion::WithoutCase; }))
    -> Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RunSearch, everything, CaseSearchCriteria{})->Unit(benchmark::kMillisecond);

// Timed over the same folder as the searches.
void BM_KanaGroupsOf100000Cases(benchmark::State& state) {
    const std::string& folder = Folder();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadKanaGroups(folder));
    }
}
BENCHMARK(BM_KanaGroupsOf100000Cases)->Unit(benchmark::kMillisecond);

}  // namespace
