/*
 * Tests the pure rules used by the master screens, with no window and no shared state: a list text
 * is split into a code and a name and rebuilt from them, a name's length is checked in CP932
 * bytes, and shown rates are compared against the working rates.
 */
#include "ui/masters/MasterRules.h"

#include <gtest/gtest.h>

namespace vernoa {
namespace {

// A list text read back into the change fields: the first five characters are the code.
TEST(MasterRulesTest, AListTextSplitsIntoCodeAndName) {
    // Each row gives an input list text with the code and name it must split into; the last row
    // checks that an empty text gives code 0 and an empty name.
    const struct {
        const char* text;
        int code;
        const char* name;
    } cases[] = {
        {"    4 福岡", 4, "福岡"},
        {"      札幌", 0, "札幌"},
        {"99999 末尾", 99999, "末尾"},
        {"   12 3丁目", 12, "3丁目"},  // digits in the name stay in the name
        {"", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CodeAndName split = SplitAttributeValueText(QString::fromUtf8(c.text));
        EXPECT_EQ(split.code, c.code);
        EXPECT_EQ(split.name, QString::fromUtf8(c.name));
        // The split must round-trip: "    4 福岡" gives 4 and 福岡, and rebuilding those gives the
        // same text once surrounding spaces are trimmed.
        EXPECT_EQ(AttributeValueText(split.code, split.name).trimmed(),
                  QString::fromUtf8(c.text).trimmed());
    }
}

TEST(MasterRulesTest, NamesAreMeasuredInCp932Bytes) {
    // Ten full-width kana at two bytes each make 20 bytes, which is accepted (an empty message).
    EXPECT_TRUE(AttributeNameCheck("あいうえおかきくけこ", "名前").isEmpty());  // 20 bytes
    // Twenty half-width kana at one byte each also make 20 bytes.
    EXPECT_TRUE(AttributeNameCheck("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ", "名前").isEmpty());  // 20 bytes
    // One more ASCII letter makes 21 bytes, which gets the length message.
    EXPECT_EQ(AttributeNameCheck("あいうえおかきくけこa", "名前"),
              QString("【名前】は全角10文字（半角20文字）以内で入力して下さい。"));
    // A character with no CP932 form gets a different message that quotes the character.
    EXPECT_EQ(AttributeNameCheck("😀", "名前"),
              QString("【名前】に使えない文字「😀」が含まれています。"));
}

TEST(MasterRulesTest, LimitsCompareAsWholeYenAndRatesExactly) {
    const WorkingRates working;
    WorkingRates shown = working;
    EXPECT_FALSE(RatesDiffer(shown, working));
    shown.KoyoSPer = 6.01;
    EXPECT_TRUE(RatesDiffer(shown, working));
    shown = working;
    shown.GetsugakuKagen2 = 64201;
    EXPECT_TRUE(RatesDiffer(shown, working));
}

}  // namespace
}  // namespace vernoa
