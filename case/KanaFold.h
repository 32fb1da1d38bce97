#pragma once

#include <string>
#include <string_view>

namespace vernoa {

// The form in which readings are compared: half-width katakana (with their voiced marks joined)
// and hiragana become full-width katakana, full-width letters, digits and spaces become
// half-width. An adviser's "ｻﾄｳ", "サトウ" and "さとう" all give "サトウ".
std::string FoldKana(std::string_view text);

// The form readings are stored in: half-width katakana with separate voiced marks, half-width
// letters, digits and spaces. "さとう", "サトウ" and "ｻﾄｳ" all give "ｻﾄｳ"; "ガ" gives "ｶﾞ".
std::string StoredKana(std::string_view text);

// The group of the data list a reading belongs to: 1 to 44 for ア, イ, ... ワ (by its first
// character, voiced or small forms counting as their plain kana), 0 for anything else.
int KanaGroup(std::string_view kana);
inline constexpr int kKanaGroupCount = 44;

}  // namespace vernoa
