#pragma once

#include <map>
#include <string>

#include "core/Date.h"

namespace vernoa::test {

// Five stored cases for the search and the data list, with today 2011-10-01:
//   "佐藤 一郎"  ｻﾄｳ ｲﾁﾛｳ   1951-06-15  periods, 東京都新宿区, comment "O'Brien 100% 達成",
//                          first attribute 2, updated today 15:00, created 2011-09-01
//   "佐藤 花子"  ｻﾄｳ ﾊﾅｺ    1955-03-01  no periods, 大阪府, comment "50_50", spouse case 一郎,
//                          updated 2011-09-24 10:00 (seven days back), created 2011-06-01
//   "鈴木 次郎"  ｽｽﾞｷ ｼﾞﾛｳ  1960-01-01  periods, comment "100 percent", spouse without a case,
//                          updated 2011-09-23 23:59, created 2011-01-01
//   "ガーナー ジョン" ｶﾞｰﾅｰ ｼﾞｮﾝ 1958-07-07  periods
//   "ン グエン"  ﾝｸﾞｴﾝ      1970-02-02  periods
// The case numbers by name.
std::map<std::string, int> WriteSearchFixture(const std::string& folder);

inline const Date kSearchToday{2011, 10, 1};

}  // namespace vernoa::test
