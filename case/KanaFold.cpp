/*
 * Converts kana readings between a comparison form and a stored form, and files them under a kana
 * group. FoldKana decodes UTF-8, joins each half-width voiced mark to the kana before it, and
 * folds every character to full-width katakana or plain ASCII. StoredKana runs FoldKana first and
 * then splits voiced kana back into half-width kana followed by a separate mark. KanaGroup folds
 * the reading and looks up the plain kana of its first character. The string pairs kPlain/kVoiced
 * and kSemiPlain/kSemiVoiced are parallel: a kana and its marked form share an index.
 */
#include "case/KanaFold.h"

#include <iterator>
#include <utility>

#include "core/Utf8.h"

namespace vernoa {

namespace {

// Half-width katakana U+FF66 (ｦ) to U+FF9D (ﾝ) in their full-width forms.
constexpr char32_t kHalfToFull[] = {
    U'ヲ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ャ', U'ュ', U'ョ', U'ッ', U'ー', U'ア',
    U'イ', U'ウ', U'エ', U'オ', U'カ', U'キ', U'ク', U'ケ', U'コ', U'サ', U'シ', U'ス',
    U'セ', U'ソ', U'タ', U'チ', U'ツ', U'テ', U'ト', U'ナ', U'ニ', U'ヌ', U'ネ', U'ノ',
    U'ハ', U'ヒ', U'フ', U'ヘ', U'ホ', U'マ', U'ミ', U'ム', U'メ', U'モ', U'ヤ', U'ユ',
    U'ヨ', U'ラ', U'リ', U'ル', U'レ', U'ロ', U'ワ', U'ン'};

constexpr char32_t kHalfVoiced = 0xFF9E;      // ﾞ
constexpr char32_t kHalfSemiVoiced = 0xFF9F;  // ﾟ

// ウ sits at index 20 here and ヴ at index 20 of kVoiced, which is how ｳ + ﾞ joins to ヴ.
constexpr std::u32string_view kPlain = U"カキクケコサシスセソタチツテトハヒフヘホウ";
constexpr std::u32string_view kVoiced = U"ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ";
constexpr std::u32string_view kSemiPlain = U"ハヒフヘホ";
constexpr std::u32string_view kSemiVoiced = U"パピプペポ";

// A voiced mark after a kana that takes it joins it (ｶ + ﾞ = ガ); otherwise it stays as written.
bool JoinMark(std::u32string& out, char32_t mark) {
    // A mark at the very start has nothing to join and is kept as written.
    if (out.empty()) {
        return false;
    }
    const std::u32string_view from = mark == kHalfVoiced ? kPlain : kSemiPlain;
    const std::u32string_view to = mark == kHalfVoiced ? kVoiced : kSemiVoiced;
    // The previous character was already folded, so ｶ has become カ by the time its mark arrives; カ
    // is at index 0 of kPlain and becomes ガ.
    const auto at = from.find(out.back());
    if (at == std::u32string_view::npos) {
        return false;
    }
    out.back() = to[at];
    return true;
}

char32_t FoldOne(char32_t c) {
    // Hiragana lies 0x60 below katakana: さ U+3055 + 0x60 = サ U+30B5.
    if (c >= 0x3041 && c <= 0x3096) {
        return c + 0x60;  // hiragana to katakana
    }
    if (c >= 0xFF66 && c <= 0xFF9D) {
        return kHalfToFull[c - 0xFF66];
    }
    // Full-width ASCII lies 0xFEE0 above ASCII: Ａ U+FF21 − 0xFEE0 = A U+0041.
    if (c >= 0xFF01 && c <= 0xFF5E) {
        return c - 0xFEE0;
    }
    if (c == 0x3000) {
        return U' ';
    }
    return c;
}

// The plain kana of a voiced or small one: ガ → カ, ァ → ア, ヴ → ウ.
char32_t PlainKana(char32_t c) {
    static constexpr std::u32string_view kSmall = U"ァィゥェォッャュョヮ";
    static constexpr std::u32string_view kLarge = U"アイウエオツヤユヨワ";
    // The tables are searched in this order and the first hit wins.
    for (const auto& [marked, plain] : {std::pair{kSmall, kLarge}, std::pair{kVoiced, kPlain},
                                        std::pair{kSemiVoiced, kSemiPlain}}) {
        if (const auto at = marked.find(c); at != std::u32string_view::npos) {
            return plain[at];
        }
    }
    return c;
}

}  // namespace

std::string FoldKana(std::string_view text) {
    std::u32string out;
    for (char32_t c : DecodeUtf8(text)) {
        // The mark is tested before folding; when it cannot join, FoldOne leaves U+FF9E or U+FF9F
        // unchanged and it is kept as a separate character.
        if ((c == kHalfVoiced || c == kHalfSemiVoiced) && JoinMark(out, c)) {
            continue;
        }
        out.push_back(FoldOne(c));
    }
    return EncodeUtf8(out);
}

std::string StoredKana(std::string_view text) {
    const std::u32string_view halfTable(kHalfToFull, std::size(kHalfToFull));
    std::u32string out;
    // Folding first brings every input to full-width katakana, so a single set of tables suffices
    // to go back to half-width.
    for (char32_t c : DecodeUtf8(FoldKana(text))) {
        char32_t mark = 0;
        // ガ splits into カ and ﾞ; カ is at index 16 of kHalfToFull, so it becomes U+FF66 + 16 = ｶ,
        // and the mark follows it.
        if (const auto at = kVoiced.find(c); at != std::u32string_view::npos) {
            c = kPlain[at];
            mark = kHalfVoiced;
        } else if (const auto semi = kSemiVoiced.find(c); semi != std::u32string_view::npos) {
            c = kSemiPlain[semi];
            mark = kHalfSemiVoiced;
        }
        // Characters without a half-width form, such as kanji or ヮ, keep their folded form.
        const auto half = halfTable.find(c);
        out.push_back(half == std::u32string_view::npos ? c : 0xFF66 + static_cast<char32_t>(half));
        if (mark != 0) {
            out.push_back(mark);
        }
    }
    return EncodeUtf8(out);
}

int KanaGroup(std::string_view kana) {
    static constexpr std::u32string_view kGroups =
        U"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワ";
    const std::u32string folded = DecodeUtf8(FoldKana(kana.substr(0, 8)));
    if (folded.empty()) {
        return 0;
    }
    // Voiced and small kana count as their plain kana: ガ becomes カ at index 5, giving group 6. ン,
    // ヲ and anything outside the 44 give 0.
    const auto at = kGroups.find(PlainKana(folded.front()));
    return at == std::u32string_view::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace vernoa
