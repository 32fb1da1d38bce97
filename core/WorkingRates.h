#pragma once

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace vernoa {

// Whether an upgrade of an older rates table keeps the rate it holds or puts in the creation value.
enum class RateUpgrade { Reset, Keep };

// The working rates: the one row of the rates table, read into memory at start and maintained by
// the adviser; the amounts the engine fixes itself, dated by fiscal year, are its statutory
// amounts (engine/StatutoryAmounts.h). One line a rate,
// in the table's column order: its name (member and column), its type (double for a FLOAT
// column, int for an INTEGER one), the fiscal-2011 value the table is created with, and what an
// upgrade does with it.
#define VERNOA_WORKING_RATES(RATE)                                                                 \
    RATE(BukkaPer, double, 0.981, Reset) /* price slide (the engine slides by its amounts) */      \
    RATE(KAITEI, double, 0.988, Reset)   /* revision rate */                                       \
    RATE(KakyuA, int, 231400, Reset)     /* spousal supplement */                                  \
    RATE(KakyuB, int, 231400, Reset)     /* first and second child */                              \
    RATE(KakyuC, int, 77100, Reset)      /* third and later child */                               \
    RATE(Tokubetu1, int, 34100, Reset)   /* special additions by birth cohort */                   \
    RATE(Tokubetu2, int, 68300, Reset)                                                             \
    RATE(Tokubetu3, int, 102500, Reset)                                                            \
    RATE(Tokubetu4, int, 136600, Reset)                                                            \
    RATE(Tokubetu5, int, 170700, Reset)                                                            \
    RATE(KenkoPer, double, 95.6, Keep) /* social-insurance rates in per mille */                   \
    RATE(KoseiPer, double, 164.12, Keep)                                                           \
    RATE(KoyoPer, double, 6.0, Keep)                                                               \
    RATE(RodoPer, double, 12.5, Keep)                                                              \
    RATE(KounenreiGendo, int, 385635, Reset) /* employment continuation benefit limits */          \
    RATE(KounenreiGendo_New, int, 344209, Reset)                                                   \
    RATE(KounenreiKagen, int, 1712, Reset)                                                         \
    RATE(KounenreiKagen_New, int, 1864, Reset)                                                     \
    RATE(GetsugakuHigh, int, 578400, Reset)                                                        \
    RATE(GetsugakuHigh_New, int, 451800, Reset)                                                    \
    RATE(GetsugakuKagen, int, 126300, Reset)                                                       \
    RATE(GetsugakuKagen2, int, 64200, Reset)                                                       \
    RATE(KenkoSPer, double, 95.6, Keep)                                                            \
    RATE(KoseiSPer, double, 164.12, Keep)                                                          \
    RATE(KoyoSPer, double, 6.0, Keep)                                                              \
    RATE(SyogaiLow, int, 603200, Reset)     /* disability grade-3 minimum */                       \
    RATE(KyoSyoKoumu1, int, 4276600, Reset) /* mutual-aid occupational disability and survivors */ \
    RATE(KyoSyoKoumu2, int, 2641400, Reset)                                                        \
    RATE(KyoSyoKoumu3, int, 2389900, Reset)                                                        \
    RATE(KyoIzoKoumu, int, 1069100, Reset)                                                         \
    RATE(FILLER_INTEGER_1, int, 1, Reset)

struct WorkingRates {
#define VERNOA_RATE_MEMBER(name, type, value, upgrade) type name = value;
    VERNOA_WORKING_RATES(VERNOA_RATE_MEMBER)
#undef VERNOA_RATE_MEMBER
};

// One working rate as the rates table stores it; its creation value is the member's in a
// default WorkingRates.
struct WorkingRateField {
    const char* name;
    std::variant<double WorkingRates::*, int WorkingRates::*> member;
    RateUpgrade upgrade;
};

inline constexpr WorkingRateField kWorkingRateFields[] = {
#define VERNOA_RATE_FIELD(name, type, value, upgrade) \
    {#name, &WorkingRates::name, RateUpgrade::upgrade},
    VERNOA_WORKING_RATES(VERNOA_RATE_FIELD)
#undef VERNOA_RATE_FIELD
};

// One value of a user-defined master attribute: the stored key, the visible code and the name.
struct AttributeValue {
    int NO = 0;
    int CODE = 0;
    std::string NAME;
};

// A master attribute: defined (in use) when its title row (NO 0) holds a title.
struct MasterAttribute {
    bool defined = false;
    std::string title;
    std::vector<AttributeValue> values;  // NO 1 and up, in key order
};

// The model pay-rise table: one factor per age 20 to 59.
using ModelRaiseRow = std::array<double, 40>;

// The master lists held in memory while the program runs.
struct MasterLists {
    MasterAttribute attribute1;
    MasterAttribute attribute2;
    ModelRaiseRow modelRaise{};
};

}  // namespace vernoa
