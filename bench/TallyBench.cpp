// The tally and the qualification test of a 40-period career, as run when the adviser leaves
// the enrollment page.
#include <benchmark/benchmark.h>

#include "core/Calendar.h"
#include "engine/EnrollmentCheck.h"

namespace {

using namespace vernoa;

// Born 1952-04-02: forty periods from age 20 to 60 alternating between the schemes.
T_CASE_REC FortyPeriodCase() {
    T_CASE_REC rec;
    rec.person.BIRTH = {1952, 4, 2};
    rec.person.SEX = true;
    rec.RecomputeDerived();
    static const char* const kTypes[] = {"1", "4", "7", "2", "5", "3", "6", "16", "13", "1"};
    std::vector<T_JNJR03_REC> periods;
    const int first = rec.Derived().age20Month;
    for (int i = 0; i < 40; ++i) {
        const int s = first + i * 12;
        periods.push_back({s + 11, s, s + 11, kTypes[i % 10], "1"});
    }
    rec.SetPeriods(periods);
    return rec;
}

void BM_EnrollmentCheck40Periods(benchmark::State& state) {
    const T_CASE_REC rec = FortyPeriodCase();
    const Date today{2011, 10, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(RunEnrollmentCheck(rec, today));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EnrollmentCheck40Periods);

}  // namespace
