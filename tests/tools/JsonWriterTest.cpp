/*
 * Fixes the text JsonWriter appends for doubles, strings and nested containers. Two helpers write
 * one value into a fresh string. The tests compare against fixed texts and against nlohmann-json's
 * dump() over a large mixed sample of doubles. They also check escaping and the refusal of bad
 * UTF-8. Whole documents are built by calling the Begin, Key, value and End methods in order, both
 * with an indent of 2 and compact.
 */
#include "tools/calc/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>

namespace vernoa {
namespace {

// Each helper hands the writer an empty string, so the result is exactly one value's text with no
// separators or layout.
std::string DoubleText(double v) {
    std::string text;
    JsonWriter(text).Double(v);
    return text;
}

std::string StringText(std::string_view v) {
    std::string text;
    JsonWriter(text).String(v);
    return text;
}

// The forms the tool's JSON has always had for real numbers.
TEST(JsonWriterTest, RealNumbersInTheirEstablishedForms) {
    struct Case {
        const char* name;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"zero keeps its decimal", 0.0, "0.0"},
        {"negative zero keeps its sign", -0.0, "-0.0"},
        {"whole yen", 680800.0, "680800.0"},
        {"negative whole number", -5.0, "-5.0"},
        {"fifteen digits stay written out", 999999999999999.0, "999999999999999.0"},
        {"sixteen digits take an exponent", 1e15, "1e+15"},
        {"beyond exact integers", 9007199254740993.0, "9.007199254740992e+15"},
        {"month count to four decimals", 26.6667, "26.6667"},
        {"rate", 0.88, "0.88"},
        {"shortest form of a third", 1.0 / 3, "0.3333333333333333"},
        {"negative half", -1234.5, "-1234.5"},
        {"small number written out", 0.0001, "0.0001"},
        {"smaller number with a two-digit exponent", 1e-5, "1e-05"},
        {"large exponent", 1.5e300, "1.5e+300"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "null"},
        {"infinity", -std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DoubleText(c.value), c.text);
    }
}

// Whole numbers take a short way of their own; both ways must agree with nlohmann-json's dump(),
// which wrote the tool's output before, wherever the figures of a calculation may fall.
TEST(JsonWriterTest, EveryRealNumberAsNlohmannJsonWritesIt) {
    // A fixed seed gives the same sample on every run, so any failure reproduces.
    std::mt19937_64 draw(20111001);
    std::vector<double> values;
    // Powers of ten from 1 to 1e16 are taken with their neighbours, one and a half times each
    // power, and the negative. They straddle the switch from written-out digits to an exponent,
    // which the table above puts at 1e15.
    for (double whole = 1; whole < 1e17; whole *= 10) {
        for (double v : {whole - 1, whole, whole + 1, whole * 1.5, -whole}) {
            values.push_back(v);
        }
    }
    // Each of the 100000 rounds adds four values: an amount up to 999999.99 with two decimals, a
    // figure below 100 with four decimals, a ratio of two small integers, and a raw 64-bit
    // pattern, which may be NaN, an infinity or subnormal.
    for (int i = 0; i < 100000; ++i) {
        values.push_back(static_cast<double>(draw() % 100000000) / 100);  // yen and sen
        values.push_back(static_cast<double>(draw() % 1000000) / 10000);  // months held to 1e-4
        values.push_back(static_cast<double>(draw() % 997 + 1) /
                         static_cast<double>(draw() % 991 + 1));
        const std::uint64_t bits = draw();
        double any;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
    }
    int differing = 0;
    for (double v : values) {
        // && only counts a value when the texts differ, and only the first five differences are
        // reported, so a systematic mismatch does not flood the log.
        if (DoubleText(v) != nlohmann::json(v).dump() && ++differing <= 5) {
            ADD_FAILURE() << DoubleText(v) << " where nlohmann-json writes "
                          << nlohmann::json(v).dump();
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(JsonWriterTest, TextsEscapedAsJsonAsks) {
    struct Case {
        const char* name;
        std::string value;
        std::string text;
    };
    // Only quote, backslash and bytes below 0x20 are escaped; DEL and multi-byte characters pass
    // through unchanged.
    const std::vector<Case> cases{
        {"quote and backslash", "a\"b\\c", R"("a\"b\\c")"},
        {"short escapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
        {"other control characters in hexadecimal", std::string("\x00\x01\x1f", 3),
         R"("\u0000\u0001\u001f")"},
        {"delete as it is", "\x7f", "\"\x7f\""},
        {"Japanese as it is", "受給資格期間 300ヶ月", "\"受給資格期間 300ヶ月\""},
        {"four-byte character as it is", "\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
        {"line break of the program's texts", "円\r\n職域", "\"円\\r\\n職域\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StringText(c.value), c.text);
    }
}

TEST(JsonWriterTest, ATextThatIsNotUtf8IsRefused) {
    // Each text is malformed in a different way, and every one must throw std::runtime_error
    // instead of being written.
    const char* cases[] = {
        "\xff",              // never a UTF-8 byte
        "ab\xe3\x82",        // cut short
        "\x82\xa0",          // a continuation without a lead
        "\xc0\x80",          // overlong two bytes
        "\xe0\x80\x80",      // overlong three bytes
        "\xed\xa0\x80",      // a surrogate
        "\xf4\x90\x80\x80",  // beyond U+10FFFF
        "\x93\x8c\x8b\x9e",  // Shift_JIS
    };
    for (const char* bytes : cases) {
        // PrintToString shows the bytes escaped, so the trace stays readable.
        SCOPED_TRACE(::testing::PrintToString(std::string(bytes)));
        EXPECT_THROW(StringText(bytes), std::runtime_error);
    }
}

TEST(JsonWriterTest, IndentedLayoutOfDump) {
    std::string text;
    // The second argument, 2, is the indent per level. Empty containers stay on one line as [] and
    // {}, and each key is followed by a colon and a space.
    JsonWriter w(text, 2);
    w.BeginObject();
    w.Key("a");
    w.BeginArray();
    w.EndArray();
    w.Key("b");
    w.BeginObject();
    w.EndObject();
    w.Key("c");
    w.BeginArray();
    w.Int(1);
    w.BeginObject();
    w.Key("d");
    w.Bool(true);
    w.EndObject();
    w.String("x");
    w.EndArray();
    w.EndObject();
    EXPECT_EQ(text,
              "{\n"
              "  \"a\": [],\n"
              "  \"b\": {},\n"
              "  \"c\": [\n"
              "    1,\n"
              "    {\n"
              "      \"d\": true\n"
              "    },\n"
              "    \"x\"\n"
              "  ]\n"
              "}");
}

TEST(JsonWriterTest, CompactLayoutAndLongTexts) {
    // A 100000-byte text checks that long strings are written whole.
    const std::string longText(100000, 'y');
    // The writer appends to the string it is given, as the kept "prefix " shows.
    std::string text = "prefix ";
    JsonWriter w(text);
    w.BeginArray();
    w.Int(-12);
    w.String(longText);
    w.BeginObject();
    w.Key("k");
    w.Double(2.5);
    w.EndObject();
    w.EndArray();
    // Without an indent, no spaces or line breaks appear, and 2.5 keeps its short form.
    EXPECT_EQ(text, "prefix [-12,\"" + longText + "\",{\"k\":2.5}]");
}

}  // namespace
}  // namespace vernoa
