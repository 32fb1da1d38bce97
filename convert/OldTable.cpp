/*
 * Reads an old table file whole into an OldTable through the C table library: first the field
 * list, with names decoded from CP932 to UTF-8, then every record in file order, split into one
 * OldValue per field. A record is walked by adding each field's width to a pointer into one reused
 * record buffer. All-zero bytes become an empty value for any type, and texts stay raw bytes. The
 * library's messages are caught by a callback into a local string that is appended to each
 * ConversionError, and the handle is closed and freed on every exit, thrown ones included.
 */
#include "convert/OldTable.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Cp932.h"

extern "C" {
#include <paradox.h>
}

namespace vernoa {

namespace {

// Old dates count days from 1 January of the year 1 (that day is 1); the serial day number of
// the calendar routines counts from 4714 BC.
constexpr long kSerialDayOfDayZero = 1721425;
// Timestamps are milliseconds on the same day count as dates, so dividing by this gives the day
// passed to DateOfDay.
constexpr double kMillisecondsPerDay = 86400000.0;
constexpr int kSecondsPerDay = 86400;

// Closes the file and then frees the handle; as the Doc deleter it runs on every exit from
// ReadOldTable, including the throws.
struct DocDeleter {
    void operator()(pxdoc_t* doc) const {
        PX_close(doc);
        PX_delete(doc);
    }
};
using Doc = std::unique_ptr<pxdoc_t, DocDeleter>;

// The library reports through a callback; the last message names what went wrong.
void KeepMessage(pxdoc_t*, int, const char* msg, void* data) {
    *static_cast<std::string*>(data) = msg != nullptr ? msg : "";
}

// Day 1 (1 January of the year 1) becomes serial day 1721426, which the library splits into year,
// month and day.
Date DateOfDay(long day) {
    int year = 0;
    int month = 0;
    int dayOfMonth = 0;
    PX_SdnToGregorian(day + kSerialDayOfDayZero, &year, &month, &dayOfMonth);
    return {year, month, dayOfMonth};
}

// floor keeps the remainder non-negative; the seconds are rounded, and a remainder that rounds to
// 86400 is held at 23:59:59 rather than rolling into the next day. For example 129600000 ms is day
// 1 plus 43200 s, that is 12:00:00.
DateTime DateTimeOfMilliseconds(double ms) {
    const auto day = static_cast<long>(std::floor(ms / kMillisecondsPerDay));
    const int seconds = static_cast<int>(
        std::llround((ms - static_cast<double>(day) * kMillisecondsPerDay) / 1000));
    const int clamped = std::min(seconds, kSecondsPerDay - 1);
    return {DateOfDay(day), clamped / 3600, clamped / 60 % 60, clamped % 60};
}

std::string FieldName(const pxfield_t& f, const std::string& file) {
    const auto name = DecodeCp932(f.px_fname != nullptr ? f.px_fname : "");
    if (!name) {
        throw ConversionError(file + ": 項目名が読み取れません。");
    }
    return *name;
}

// A failed read or a missing text gives an empty value; the library allocates the text, so it is
// copied into OldText and then freed through the handle's own free routine.
OldValue ReadAlpha(pxdoc_t* doc, char* data, int len) {
    char* value = nullptr;
    if (PX_get_data_alpha(doc, data, len, &value) <= 0 || value == nullptr) {
        return std::monostate{};
    }
    OldText text{value};
    doc->free(doc, value);
    return text;
}

// Adapts the library's typed getters, which report success with a positive result.
template <class T>
bool Get(int (*get)(pxdoc_t*, char*, int, T*), pxdoc_t* doc, char* data, int len, T& out) {
    return get(doc, data, len, &out) > 0;
}

// An empty field is stored as zero bytes, whatever its type; a stored 0 is not.
bool Blank(const char* data, int len) {
    return std::all_of(data, data + len, [](char c) { return c == 0; });
}

// Every failed typed read falls back to the default OldValue, the empty alternative. Short, long
// and auto-increment fields widen to long long, number and currency both read as double, and a
// date field is its day count. An unknown type code is kept as OldUnsupported so the caller can
// name it.
OldValue ReadValue(pxdoc_t* doc, const pxfield_t& f, char* data) {
    const int len = f.px_flen;
    if (Blank(data, len)) {
        return std::monostate{};
    }
    switch (f.px_ftype) {
        case pxfAlpha:
            return ReadAlpha(doc, data, len);
        case pxfShort: {
            short v = 0;
            return Get(PX_get_data_short, doc, data, len, v) ? OldValue(static_cast<long long>(v))
                                                             : OldValue();
        }
        case pxfLong:
        case pxfAutoInc: {
            long v = 0;
            return Get(PX_get_data_long, doc, data, len, v) ? OldValue(static_cast<long long>(v))
                                                            : OldValue();
        }
        case pxfNumber:
        case pxfCurrency: {
            double v = 0;
            return Get(PX_get_data_double, doc, data, len, v) ? OldValue(v) : OldValue();
        }
        case pxfLogical: {
            char v = 0;
            return Get(PX_get_data_byte, doc, data, len, v) ? OldValue(v != 0) : OldValue();
        }
        case pxfDate: {
            long v = 0;
            return Get(PX_get_data_long, doc, data, len, v) ? OldValue(DateOfDay(v)) : OldValue();
        }
        case pxfTimestamp: {
            double v = 0;
            return Get(PX_get_data_double, doc, data, len, v) ? OldValue(DateTimeOfMilliseconds(v))
                                                              : OldValue();
        }
        default:
            return OldUnsupported{f.px_ftype};
    }
}

}  // namespace

// Only A to Z are folded, so multibyte characters must match byte for byte; the first field that
// matches wins.
int OldTable::FieldIndex(const std::string& name) const {
    const auto lower = [](std::string s) {
        for (char& c : s) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return s;
    };
    for (size_t i = 0; i < fields.size(); ++i) {
        if (lower(fields[i].name) == lower(name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

OldTable ReadOldTable(const std::string& path) {
    OldTable table;
    table.file = path;
    std::string message;
    Doc doc(PX_new());
    if (!doc) {
        throw ConversionError(path + ": 読み込みの準備ができません。");
    }
    doc->errorhandler = KeepMessage;
    doc->errorhandler_user_data = &message;
    // The callback is installed before opening so the library's reason for refusing the file
    // reaches the message.
    if (PX_open_file(doc.get(), path.c_str()) < 0) {
        throw ConversionError(path + ": 旧形式のテーブルとして開けません。" + message);
    }
    const int count = PX_get_num_fields(doc.get());
    const pxfield_t* fields = PX_get_fields(doc.get());
    if (count <= 0 || fields == nullptr) {
        throw ConversionError(path + ": 項目がありません。" + message);
    }
    for (int i = 0; i < count; ++i) {
        table.fields.push_back({FieldName(fields[i], path), fields[i].px_ftype, fields[i].px_flen});
    }
    // One buffer of the library's record size is reused for every row; the row named in a message
    // is counted from 1.
    std::vector<char> record(static_cast<size_t>(PX_get_recordsize(doc.get())));
    const int rows = PX_get_num_records(doc.get());
    for (int r = 0; r < rows; ++r) {
        if (PX_get_record(doc.get(), r, record.data()) == nullptr) {
            throw ConversionError(path + ": " + std::to_string(r + 1) + "行目が読み取れません。" +
                                  message);
        }
        std::vector<OldValue> row;
        char* data = record.data();
        for (int i = 0; i < count; ++i) {
            row.push_back(ReadValue(doc.get(), fields[i], data));
            data += fields[i].px_flen;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vernoa
