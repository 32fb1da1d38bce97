#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vernoa {

// Code page 932 (Shift_JIS as Windows writes it) is the encoding of every stored and exchanged
// text; inside the program texts are UTF-8.

struct Cp932Encoding {
    std::string bytes;  // the encoded text when ok
    bool ok = true;
    std::string unencodable;  // the first character that has no CP932 form
};

Cp932Encoding EncodeCp932(std::string_view utf8);
// Malformed byte sequences yield nullopt; nothing is guessed.
std::optional<std::string> DecodeCp932(std::string_view bytes);

// Bytes the text takes in CP932: one for ASCII and half-width katakana, two for the rest.
int Cp932Width(std::string_view utf8);

// The half-width katakana of the name fields, CP932 bytes A6 to DF (ｦ to ﾟ).
bool IsHalfWidthKatakana(char32_t c);

}  // namespace vernoa
