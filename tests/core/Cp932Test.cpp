/*
 * Tests the Shift_JIS (CP932) conversions. Encoding either succeeds or names the first character
 * it cannot encode instead of substituting one. Decoding fails on an incomplete byte sequence, and
 * Cp932Width gives the encoded byte count.
 */
#include "core/Cp932.h"

#include <gtest/gtest.h>

#include "core/Utf8.h"

namespace vernoa {
namespace {

TEST(Cp932Test, EncodesAndDecodesTheCharactersOfOfficeTexts) {
    for (const char* text :
         {"ﾔﾏﾀﾞ ﾀﾛｳ", "山田 太郎", "①㈱髙橋", "東京都新宿区西新宿2-8-1", "～－―∥￥"}) {
        SCOPED_TRACE(text);
        const Cp932Encoding encoded = EncodeCp932(text);
        ASSERT_TRUE(encoded.ok);
        // Every sample must survive encoding and decoding unchanged, and its byte count must equal
        // Cp932Width.
        EXPECT_EQ(DecodeCp932(encoded.bytes), text);
        EXPECT_EQ(static_cast<int>(encoded.bytes.size()), Cp932Width(text));
    }
    EXPECT_EQ(EncodeCp932("ｱ").bytes, "\xB1");
    EXPECT_EQ(EncodeCp932("①").bytes, "\x87\x40");
    EXPECT_EQ(EncodeCp932("髙").bytes, "\xFB\xFC");
}

TEST(Cp932Test, JisStyleCodePointsTakeTheirCp932Forms) {
    struct Case {
        const char* jis;
        const char* bytes;
    };
    for (const Case& c : {Case{"〜", "\x81\x60"}, Case{"−", "\x81\x7C"}, Case{"—", "\x81\x5C"},
                          Case{"‖", "\x81\x61"}, Case{"¥", "\x81\x8F"}, Case{"¬", "\x81\xCA"},
                          Case{"‾", "\x81\x50"}}) {
        SCOPED_TRACE(c.jis);
        EXPECT_EQ(EncodeCp932(c.jis).bytes, c.bytes);
    }
}

TEST(Cp932Test, AnUnencodableTextIsReportedNeverReplaced) {
    const Cp932Encoding encoded = EncodeCp932("佐藤é子");
    EXPECT_FALSE(encoded.ok);
    EXPECT_EQ(encoded.unencodable, "é");
    // A failed encode returns no partial bytes. Invalid UTF-8 input also fails, and a one-byte
    // input that is not a whole character cannot be decoded.
    EXPECT_TRUE(encoded.bytes.empty());
    EXPECT_FALSE(EncodeCp932("\xFF\xFE").ok);
    EXPECT_FALSE(DecodeCp932("\x81").has_value());
}

TEST(Cp932Test, WidthsAndHalfWidthKatakana) {
    EXPECT_EQ(Cp932Width(""), 0);
    EXPECT_EQ(Cp932Width("ABC 1"), 5);
    // Half-width katakana, including the separate sound mark, take one byte each and kanji take
    // two, so "ﾊﾟﾀｰﾝ" is 5 and "山田" is 4.
    EXPECT_EQ(Cp932Width("ﾊﾟﾀｰﾝ"), 5);
    EXPECT_EQ(Cp932Width("山田"), 4);
    EXPECT_TRUE(IsHalfWidthKatakana(U'ｦ'));
    EXPECT_TRUE(IsHalfWidthKatakana(U'ﾟ'));
    EXPECT_FALSE(IsHalfWidthKatakana(U'｡'));
    EXPECT_FALSE(IsHalfWidthKatakana(U'ア'));
    // Full-width digits, slash, Latin letters and the ideographic space all become their ASCII
    // forms.
    EXPECT_EQ(ToHalfWidth("２００３／０４　Ａ"), "2003/04 A");
}

}  // namespace
}  // namespace vernoa
