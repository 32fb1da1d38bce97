#pragma once

#include <array>
#include <string>
#include <vector>

namespace vernoa {

// The working rates: the one row of the rates table, read into memory at start and maintained
// by the adviser. The initial values are the figures of fiscal 2011 (from 2011/4/1) the table is
// created with. The amounts the engine fixes itself, dated by fiscal year, are the statutory
// amounts of the engine (engine/StatutoryAmounts.h).
struct WorkingRates {
    double BukkaPer =
        0.981;              // price slide, kept in the table; the engine slides by its own amounts
    double KAITEI = 0.988;  // revision rate
    int KakyuA = 231400;    // spousal supplement
    int KakyuB = 231400;    // first and second child
    int KakyuC = 77100;     // third and later child
    int Tokubetu1 = 34100;  // special additions by birth cohort
    int Tokubetu2 = 68300;
    int Tokubetu3 = 102500;
    int Tokubetu4 = 136600;
    int Tokubetu5 = 170700;
    double KenkoPer = 95.6;  // social-insurance rates in per mille
    double KoseiPer = 164.12;
    double KoyoPer = 6.0;
    double RodoPer = 12.5;
    int KounenreiGendo = 385635;  // employment continuation benefit limits
    int KounenreiGendo_New = 344209;
    int KounenreiKagen = 1712;
    int KounenreiKagen_New = 1864;
    int GetsugakuHigh = 578400;
    int GetsugakuHigh_New = 451800;
    int GetsugakuKagen = 126300;
    int GetsugakuKagen2 = 64200;
    double KenkoSPer = 95.6;
    double KoseiSPer = 164.12;
    double KoyoSPer = 6.0;
    int SyogaiLow = 603200;      // disability grade-3 minimum
    int KyoSyoKoumu1 = 4276600;  // mutual-aid occupational disability and survivors' amounts
    int KyoSyoKoumu2 = 2641400;
    int KyoSyoKoumu3 = 2389900;
    int KyoIzoKoumu = 1069100;
    int FILLER_INTEGER_1 = 1;
};

// One value of a user-defined master attribute: the stored key, the visible code and the name.
struct AttributeValue {
    int NO = 0;
    int CODE = 0;
    std::string NAME;
};

// A master attribute: defined when its title row (NO 0) exists.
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
