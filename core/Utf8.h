#pragma once

#include <string>
#include <string_view>

namespace vernoa {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsValidUtf8(std::string_view text);
// Malformed sequences become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
std::string EncodeUtf8(char32_t c);
// The text with every byte that does not belong to a well-formed sequence written as "\xNN", so
// that a message quoting outside input is valid UTF-8 and still shows what was read.
std::string Utf8Printable(std::string_view text);

// Full-width ASCII forms (０-９, Ａ-Ｚ, ／ ...) and the ideographic space become their half-width
// forms.
std::string ToHalfWidth(std::string_view text);

}  // namespace vernoa
