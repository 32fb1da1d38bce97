/*
 * Validates, decodes, escapes and re-encodes UTF-8 text. Every reading function walks the bytes
 * with DecodeOne, which refuses bad lead bytes, truncated sequences, bad continuation bytes,
 * overlong forms, surrogates and values above U+10FFFF. The callers differ only in how they treat
 * a refused byte: IsValidUtf8 stops, DecodeUtf8 writes U+FFFD, and Utf8Printable writes "\xNN",
 * with the last two then moving on by one byte. ToHalfWidth decodes, shifts code points and
 * encodes again.
 */
#include "core/Utf8.h"

namespace vernoa {

namespace {

// Length of the sequence a lead byte opens, 0 for a byte that cannot open one.
int SequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    // 0xC0 and 0xC1 are left out because they could only open overlong two-byte forms; 0xF5 and
    // above could only encode values past U+10FFFF; a continuation byte (0x80 to 0xBF) falls
    // through to 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Decodes one character at pos; returns its length, or 0 when the sequence is malformed.
int DecodeOne(std::string_view text, size_t pos, char32_t& out) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int len = SequenceLength(lead);
    if (len == 0 || pos + len > text.size()) {
        return 0;
    }
    if (len == 1) {
        out = lead;
        return 1;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F (five bits) for length 2, 0x0F for
    // length 3 and 0x07 for length 4.
    char32_t c = lead & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // This is the smallest code point each length may carry. For example, E0 80 80 decodes to 0,
    // which is below 0x800, so it is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMinimum[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    out = c;
    return len;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
    char32_t c;
    for (size_t pos = 0; pos < text.size();) {
        const int len = DecodeOne(text, pos, c);
        if (len == 0) {
            return false;
        }
        pos += len;
    }
    return true;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c;
        const int len = DecodeOne(text, pos, c);
        out += len == 0 ? kReplacementCharacter : c;
        // A failure moves on by one byte, so each following byte gets its own attempt. A
        // three-byte sequence cut short at the end of the text therefore yields one U+FFFD for
        // each remaining byte.
        pos += len == 0 ? 1 : len;
    }
    return out;
}

std::string Utf8Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t c;
        const int len = DecodeOne(text, pos, c);
        if (len == 0) {
            const auto b = static_cast<unsigned char>(text[pos]);
            // A stray byte 0xC0, for example, is written as the four characters \xC0.
            out += {'\\', 'x', kHex[b >> 4], kHex[b & 0xF]};
            ++pos;
        } else {
            out.append(text.substr(pos, static_cast<size_t>(len)));
            pos += static_cast<size_t>(len);
        }
    }
    return out;
}

// The output length is chosen from the range of the code point, and the lead byte carries its top
// bits; values are not checked for surrogates or range here.
std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        out += EncodeUtf8(c);
    }
    return out;
}

std::string ToHalfWidth(std::string_view text) {
    std::u32string chars = DecodeUtf8(text);
    for (char32_t& c : chars) {
        if (c >= 0xFF01 && c <= 0xFF5E) {
            // The shift is 0xFEE0, so full-width Ａ (U+FF21) becomes A (U+0041) and ／ becomes /.
            c -= 0xFF01 - 0x21;
        } else if (c == 0x3000) {
            c = U' ';
        }
    }
    return EncodeUtf8(chars);
}

}  // namespace vernoa
