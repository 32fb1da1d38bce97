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

// Full-width ASCII forms (０-９, Ａ-Ｚ, ／ ...) and the ideographic space become their half-width
// forms.
std::string ToHalfWidth(std::string_view text);

}  // namespace vernoa
