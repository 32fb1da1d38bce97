// Storage: saving and restoring one full case, preparing an empty data folder, and reading the
// processing-list rows of 10,000 stored cases.
#include <benchmark/benchmark.h>

#include <numeric>
#include <string>

#include "case/CaseStore.h"
#include "case/DatabasePreparation.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace vernoa;

// One fixed time for every save, so runs do not differ by clock.
const DateTime kNow{{2011, 10, 1}, 10, 0, 0};

// RecomputeDerived must run before Derived().age20Month is read. Twenty periods of 24 months each
// follow from the month of age 20, alternating TYPE "4" and "1", and each period gets two
// remuneration rows.
T_CASE_REC FullCase(int i) {
    T_CASE_REC rec;
    rec.person.KANA = "ﾍﾞﾝﾁ" + std::to_string(i);
    rec.person.NAME = "試験 太郎";
    rec.person.BIRTH = {1952, 4, 2};
    rec.person.SEX = true;
    rec.person.COMENT = "メモ";
    rec.dependants.resize(2);
    rec.contact.ADRESS = "東京都新宿区西新宿2-8-1";
    rec.RecomputeDerived();
    std::vector<T_JNJR03_REC> periods;
    std::vector<T_JNJR32_REC> pay;
    for (int k = 0; k < 20; ++k) {
        const int s = rec.Derived().age20Month + k * 24;
        periods.push_back({s + 23, s, s + 23, k % 2 == 0 ? "4" : "1", "1"});
        pay.push_back({s + 23, 0, s, s + 23, 0, 300000 + k * 1000, "4", ""});
        pay.push_back({s + 23, 1, s + 23, s + 23, 0, 500000, "4", ""});
    }
    rec.SetPeriods(periods);
    rec.SetRemunerations(pay);
    return rec;
}

// Each iteration saves the same record again, then restores it by its REC_NO.
void BM_SaveAndRestoreOneCase(benchmark::State& state) {
    const test::TempFolder folder;
    PrepareDatabase(folder.path(), true);
    CaseStore store(folder.path());
    T_CASE_REC rec = FullCase(0);
    for (auto _ : state) {
        store.Save(rec, kNow);
        benchmark::DoNotOptimize(store.Restore(rec.person.REC_NO));
    }
}
BENCHMARK(BM_SaveAndRestoreOneCase)->Unit(benchmark::kMillisecond);

// Only PrepareDatabase is timed; the folder is made, and removed at the end of the inner block,
// while timing is paused.
void BM_PrepareEmptyFolder(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            const test::TempFolder folder;
            state.ResumeTiming();
            PrepareDatabase(folder.path(), true);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrepareEmptyFolder)->Unit(benchmark::kMillisecond);

// The 10,000 cases are saved before timing; each iteration asks Summaries for numbers 1 .. 10,000
// in one call, and only five iterations run.
void BM_ListRowsOf10000Cases(benchmark::State& state) {
    constexpr int kCases = 10000;
    const test::TempFolder folder;
    PrepareDatabase(folder.path(), true);
    CaseStore store(folder.path());
    for (int i = 0; i < kCases; ++i) {
        T_CASE_REC rec = FullCase(i);
        store.Save(rec, kNow);
    }
    std::vector<int> numbers(kCases);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.Summaries(numbers));
    }
}
BENCHMARK(BM_ListRowsOf10000Cases)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
