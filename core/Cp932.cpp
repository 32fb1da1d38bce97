#include "core/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "core/Utf8.h"

namespace vernoa {

namespace {

// JIS-style code points that CP932 writes with its own forms; mapped before encoding so that
// they read back as the same glyph.
constexpr std::array<std::pair<char32_t, char32_t>, 7> kJisToCp932{{
    {U'〜', U'～'},
    {U'−', U'－'},
    {U'—', U'―'},
    {U'‖', U'∥'},
    {U'¥', U'￥'},
    {U'¬', U'￢'},
    {U'‾', U'￣'},
}};

char32_t ToCp932Form(char32_t c) {
    for (const auto& [jis, cp932] : kJisToCp932) {
        if (c == jis) {
            return cp932;
        }
    }
    return c;
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
        }
    }
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts the whole input; false when any of it cannot be converted.
    bool Convert(std::string_view in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        // iconv only reads the input; its parameter is not const for historical reasons.
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        out.assign(in.size() * 2 + 8, '\0');
        char* dst = out.data();
        size_t dstLeft = out.size();
        if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1) ||
            iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) {
            return false;
        }
        out.resize(out.size() - dstLeft);
        return true;
    }

private:
    iconv_t cd_;
};

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The text with the JIS-style code points in their CP932 forms.
std::string InCp932Forms(std::string_view utf8) {
    const bool hasJisForms = std::any_of(
        kJisToCp932.begin(), kJisToCp932.end(),
        [&](const auto& p) { return utf8.find(EncodeUtf8(p.first)) != std::string_view::npos; });
    if (!hasJisForms) {
        return std::string(utf8);
    }
    std::u32string chars = DecodeUtf8(utf8);
    for (char32_t& c : chars) {
        c = ToCp932Form(c);
    }
    return EncodeUtf8(chars);
}

}  // namespace

Cp932Encoding EncodeCp932(std::string_view utf8) {
    Cp932Encoding result;
    // CP932 keeps every ASCII byte as it is; most stored texts are codes and numbers.
    if (IsAscii(utf8)) {
        result.bytes = utf8;
        return result;
    }
    if (!IsValidUtf8(utf8)) {
        result.ok = false;
        result.unencodable = "(不正な文字コード)";
        return result;
    }
    const std::string text = InCp932Forms(utf8);
    thread_local Iconv toCp932("CP932", "UTF-8");
    if (toCp932.Convert(text, result.bytes)) {
        return result;
    }
    result.ok = false;
    result.bytes.clear();
    std::string piece;
    for (char32_t c : DecodeUtf8(text)) {
        if (!toCp932.Convert(EncodeUtf8(c), piece)) {
            result.unencodable = EncodeUtf8(c);
            break;
        }
    }
    return result;
}

std::optional<std::string> DecodeCp932(std::string_view bytes) {
    thread_local Iconv fromCp932("UTF-8", "CP932");
    std::string out;
    if (!fromCp932.Convert(bytes, out)) {
        return std::nullopt;
    }
    return out;
}

int Cp932Width(std::string_view utf8) {
    int width = 0;
    for (char32_t c : DecodeUtf8(utf8)) {
        width += (c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F)) ? 1 : 2;
    }
    return width;
}

bool IsHalfWidthKatakana(char32_t c) {
    return c >= 0xFF66 && c <= 0xFF9F;
}

}  // namespace vernoa
