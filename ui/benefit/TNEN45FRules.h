#pragma once

#include <string>

namespace vernoa {

// The checks of the increase simulation's two inputs: the months of voluntary enrollment K and
// the months of additional premium F.

// Leaving K: refused above the most months that can be entered (K goes back to its value when
// the field was entered); accepted, F is held to K.
struct KanyuCheck {
    std::string message;  // empty when accepted
    int fuka = 0;         // F after an accepted K
};
KanyuCheck CheckKanyuLeft(int kanyu, int fuka, int maxMonths);

// Leaving F: accepted up to K. Above a K that is not 0, F goes back to its value when the field
// was entered; with K 0, F becomes 0 and the cursor goes to K.
struct FukaCheck {
    std::string message;  // empty when accepted
    bool toKanyu = false;
};
FukaCheck CheckFukaLeft(int kanyu, int fuka);

}  // namespace vernoa
