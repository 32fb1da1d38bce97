#pragma once

#include <string>
#include <vector>

#include "case/PostalCodes.h"

namespace vernoa {

// The town area a town column of the postal service's list stands for. The list writes notes
// where a town would be: "以下に掲載がない場合" (every address of the city not listed), "…の次に
// 番地がくる場合" (the number follows the city's name), "…一円" (the whole village), and notes
// in full-width brackets after the town; none of them is part of an address, except a last
// note naming the floor of a building with a code for each floor ("（１２階）").
std::string KenAllTownArea(const std::string& town);

// Reads the postal service's list of town-area codes, KEN_ALL.CSV: CP932, fifteen columns, of
// which column 3 is the seven-digit code, 7 the prefecture, 8 the city and 9 the town area. A
// note in brackets that runs over several lines of one code is joined before it is dropped;
// lines that come out the same are kept once. Anything else is refused with the line and the
// column named (PostalDataError).
std::vector<T_AREA_REC> ReadKenAll(const std::string& file);

}  // namespace vernoa
