/*
 * Writes tables in the old Paradox file format through pxlib for the conversion tests.
 * WriteOldTable builds pxlib's field list from OldFieldSpec and creates the file. It then packs
 * each FixtureRow into a zeroed record buffer field by field with Put and appends the record. Text
 * passes through Cp932 and dates through DayNumber, so fixtures can be written in UTF-8 and
 * calendar terms.
 */
#include "tests/convert/ParadoxFixture.h"

#include <chrono>
#include <cstring>
#include <stdexcept>

#include "core/Cp932.h"

extern "C" {
#include <paradox.h>
}

namespace vernoa::test {

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

// Counts days so that 1 January of year 1 is day 1; for example, 2 January of year 1 is one day
// after it, plus 1, giving 2.
long DayNumber(const Date& d) {
    namespace c = std::chrono;
    const c::sys_days date{c::year{d.year} / c::month{static_cast<unsigned>(d.month)} /
                           c::day{static_cast<unsigned>(d.day)}};
    const c::sys_days first{c::year{1} / c::January / 1};
    return static_cast<long>((date - first).count()) + 1;
}

// Throws instead of storing a lossy text, so a fixture string that CP932 cannot hold fails the
// test at once.
std::string Cp932(const std::string& utf8) {
    const Cp932Encoding e = EncodeCp932(utf8);
    if (!e.ok) {
        throw std::runtime_error("fixture text not in CP932: " + utf8);
    }
    return e.bytes;
}

// Only Alpha takes its width from the spec; every other type has a fixed byte size. The throw
// after the switch is reached only for a value outside the enumerators.
std::pair<char, int> TypeAndWidth(const OldFieldSpec& f) {
    switch (f.type) {
        case OldType::Alpha:
            return {pxfAlpha, f.width};
        case OldType::Short:
            return {pxfShort, 2};
        case OldType::Long:
            return {pxfLong, 4};
        case OldType::Number:
            return {pxfNumber, 8};
        case OldType::Logical:
            return {pxfLogical, 1};
        case OldType::Date:
            return {pxfDate, 4};
        case OldType::Timestamp:
            return {pxfTimestamp, 8};
    }
    throw std::logic_error("field type");
}

// The value's alternative must match the field type, for example long long for Short, Long and
// Date-free integer fields; otherwise std::get throws bad_variant_access. Short and Long values
// are narrowed by static_cast.
void Put(pxdoc_t* doc, char* data, const pxfield_t& f, const FixtureValue& v) {
    if (std::holds_alternative<std::monostate>(v)) {
        return;  // an empty field is all zero bytes
    }
    switch (f.px_ftype) {
        case pxfAlpha: {
            std::string bytes = std::holds_alternative<RawBytes>(v)
                                    ? std::get<RawBytes>(v).bytes
                                    : Cp932(std::get<std::string>(v));
            PX_put_data_alpha(doc, data, f.px_flen, bytes.data());
            return;
        }
        case pxfShort:
            PX_put_data_short(doc, data, 2, static_cast<short>(std::get<long long>(v)));
            return;
        case pxfLong:
            PX_put_data_long(doc, data, 4, static_cast<int>(std::get<long long>(v)));
            return;
        case pxfNumber:
            PX_put_data_double(doc, data, 8, std::get<double>(v));
            return;
        case pxfLogical:
            PX_put_data_byte(doc, data, 1, std::get<bool>(v) ? 1 : 0);
            return;
        case pxfDate:
            PX_put_data_long(doc, data, 4, static_cast<int>(DayNumber(std::get<Date>(v))));
            return;
        case pxfTimestamp: {
            const DateTime& dt = std::get<DateTime>(v);
            // Milliseconds on the same day count as DayNumber. For example, 10:20:30 adds (620 ×
            // 60 + 30) × 1000 = 37230000 to day × 86400000.
            const double ms = static_cast<double>(DayNumber(dt.date)) * kMillisecondsPerDay +
                              ((dt.hour * 60 + dt.minute) * 60 + dt.second) * 1000.0;
            PX_put_data_double(doc, data, 8, ms);
            return;
        }
    }
}

}  // namespace

void WriteOldTable(const std::string& path, const std::vector<OldFieldSpec>& fields,
                   const std::vector<FixtureRow>& rows) {
    pxdoc_t* doc = PX_new();
    // The library takes the field list over and frees it with the document.
    auto* pxf = static_cast<pxfield_t*>(
        doc->malloc(doc, sizeof(pxfield_t) * fields.size(), "fixture fields"));
    for (size_t i = 0; i < fields.size(); ++i) {
        const std::string name = Cp932(fields[i].name);
        pxf[i].px_fname = static_cast<char*>(doc->malloc(doc, name.size() + 1, "fixture name"));
        std::memcpy(pxf[i].px_fname, name.c_str(), name.size() + 1);
        const auto [type, width] = TypeAndWidth(fields[i]);
        pxf[i].px_ftype = type;
        pxf[i].px_flen = width;
        pxf[i].px_fdc = 0;
    }
    // Creates a non-indexed table file, so any .px file beside it comes only from Touch.
    if (PX_create_file(doc, pxf, static_cast<int>(fields.size()), path.c_str(),
                       pxfFileTypNonIndexDB) < 0) {
        PX_delete(doc);
        throw std::runtime_error("cannot create " + path);
    }
    // Marks the table with code page 932, matching the CP932 bytes Put writes for texts and the
    // field names.
    PX_set_value(doc, "codepage", 932);
    // One buffer of the record size is reused for every row and zeroed each time, so fields left
    // empty read as zero bytes.
    std::vector<char> record(static_cast<size_t>(PX_get_recordsize(doc)));
    for (const FixtureRow& row : rows) {
        std::fill(record.begin(), record.end(), 0);
        char* data = record.data();
        for (size_t i = 0; i < fields.size(); ++i) {
            // Fields lie end to end in the record, each starting px_flen bytes after the previous
            // one. A row shorter than the field list leaves its trailing fields empty.
            Put(doc, data, pxf[i], i < row.size() ? row[i] : FixtureValue{});
            data += pxf[i].px_flen;
        }
        PX_put_record(doc, record.data());
    }
    PX_close(doc);
    PX_delete(doc);
}

}  // namespace vernoa::test
