#include "tools/calc/JsonWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/Utf8.h"

namespace vernoa {

namespace {

// Whole numbers below this are written as their digits and ".0"; from here on the shortest form
// takes an exponent.
constexpr double kExponentFrom = 1e15;

// What a byte of a text asks of the writer.
enum ByteKind : unsigned char {
    kPlain,      // ASCII written as it is
    kEscaped,    // a control character, a quote or a backslash
    kLead2,      // the first byte of a two-byte sequence
    kLead3,      // of a three-byte sequence
    kLead4,      // of a four-byte sequence
    kMalformed,  // a continuation byte out of place, or a byte UTF-8 never uses
};

constexpr std::array<ByteKind, 256> MakeByteKinds() {
    std::array<ByteKind, 256> kinds{};
    for (int c = 0; c < 256; ++c) {
        kinds[c] = c < 0x20 || c == '"' || c == '\\' ? kEscaped
                   : c < 0x80                        ? kPlain
                   : c < 0xC2                        ? kMalformed
                   : c < 0xE0                        ? kLead2
                   : c < 0xF0                        ? kLead3
                   : c < 0xF5                        ? kLead4
                                                     : kMalformed;
    }
    return kinds;
}
constexpr std::array<ByteKind, 256> kByteKinds = MakeByteKinds();

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at i (its lead byte of the given kind), 0 when
// it is malformed: a missing continuation, an overlong form, a surrogate, beyond U+10FFFF.
size_t SequenceLength(std::string_view v, size_t i, ByteKind kind) {
    const size_t length = kind - kLead2 + 2;
    if (i + length > v.size()) {
        return 0;
    }
    const auto at = [&](size_t k) { return static_cast<unsigned char>(v[i + k]); };
    for (size_t k = 1; k < length; ++k) {
        if (!IsContinuation(at(k))) {
            return 0;
        }
    }
    const unsigned char lead = at(0);
    const unsigned char second = at(1);
    const bool outOfRange = (lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) ||
                            (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second >= 0x90);
    return outOfRange ? 0 : length;
}

// Whole yen below 10^15, the most of the figures: their digits are the shortest form.
bool IsWholeYen(double v, long long& whole) {
    if (!(std::fabs(v) < kExponentFrom)) {
        return false;
    }
    whole = static_cast<long long>(v);
    return static_cast<double>(whole) == v && !(whole == 0 && std::signbit(v));
}

}  // namespace

void JsonWriter::Open(char bracket, bool array) {
    BeforeValue();
    if (depth_ == kMaxDepth) {
        throw std::logic_error("JSON output nested deeper than 32 levels");
    }
    levels_[depth_++] = Level{array, true};
    Put(bracket);
}

void JsonWriter::Close(char bracket) {
    const Level closed = levels_[--depth_];
    if (!closed.empty) {
        LineBreak();
    }
    Put(bracket);
    AfterValue();
}

void JsonWriter::LineBreak() {
    if (indent_ > 0) {
        Put('\n');
        for (size_t spaces = depth_ * static_cast<size_t>(indent_); spaces > 0; --spaces) {
            Put(' ');
        }
    }
}

void JsonWriter::NextItem() {
    Level& level = levels_[depth_ - 1];
    if (!level.empty) {
        Put(',');
    }
    level.empty = false;
    LineBreak();
}

void JsonWriter::BeforeValue() {
    if (depth_ > 0 && levels_[depth_ - 1].array) {
        NextItem();
    }
}

void JsonWriter::AfterValue() {
    if (depth_ == 0) {
        Flush();
    }
}

void JsonWriter::Flush() {
    text_.append(pending_.data(), used_);
    used_ = 0;
}

void JsonWriter::Key(std::string_view name) {
    NextItem();
    Put('"');
    Put(name);
    Put(indent_ > 0 ? "\": " : "\":");
}

void JsonWriter::Int(long long v) {
    BeforeValue();
    char digits[24];
    Put(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, v).ptr));
    AfterValue();
}

void JsonWriter::Double(double v) {
    BeforeValue();
    char digits[64];
    char* end = digits;
    long long whole = 0;
    if (IsWholeYen(v, whole)) {
        end = std::to_chars(digits, digits + sizeof digits, whole).ptr;
        *end++ = '.';
        *end++ = '0';
    } else if (!std::isfinite(v)) {
        end = std::copy_n("null", 4, digits);
    } else {
        // nlohmann-json's own shortest form, so that every figure reads as it always has.
        end = nlohmann::detail::to_chars(digits, digits + sizeof digits, v);
    }
    Put(std::string_view(digits, static_cast<size_t>(end - digits)));
    AfterValue();
}

void JsonWriter::Bool(bool v) {
    BeforeValue();
    Put(v ? "true" : "false");
    AfterValue();
}

void JsonWriter::String(std::string_view v) {
    BeforeValue();
    Put('"');
    Escaped(v);
    Put('"');
    AfterValue();
}

void JsonWriter::Escaped(std::string_view v) {
    size_t copied = 0;
    for (size_t i = 0; i < v.size();) {
        const auto c = static_cast<unsigned char>(v[i]);
        const ByteKind kind = kByteKinds[c];
        if (kind == kPlain) {
            ++i;
        } else if (kind == kEscaped) {
            Put(v.substr(copied, i - copied));
            Escape(c);
            copied = ++i;
        } else if (const size_t length = kind == kMalformed ? 0 : SequenceLength(v, i, kind)) {
            i += length;
        } else {
            throw std::runtime_error("a text of the results is not valid UTF-8: " +
                                     Utf8Printable(v));
        }
    }
    Put(v.substr(copied));
}

void JsonWriter::Escape(unsigned char c) {
    switch (c) {
        case '"':
            Put("\\\"");
            return;
        case '\\':
            Put("\\\\");
            return;
        case '\b':
            Put("\\b");
            return;
        case '\f':
            Put("\\f");
            return;
        case '\n':
            Put("\\n");
            return;
        case '\r':
            Put("\\r");
            return;
        case '\t':
            Put("\\t");
            return;
        default: {
            static constexpr char kHex[] = "0123456789abcdef";
            const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
            Put(std::string_view(escape, sizeof escape));
        }
    }
}

}  // namespace vernoa
