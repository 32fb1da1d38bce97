#include "case/RecordImport.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/EnrollmentEdits.h"
#include "core/SchemeCodes.h"
#include "core/Utf8.h"
#include "engine/StatutoryConstants.h"

namespace vernoa {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Walks the records with the open period and remuneration segment.
class RecordImporter {
public:
    RecordImporter(T_CASE_REC& rec, const ImportWarning& warn, int earliest)
        : rec_(rec), warn_(warn), earliest_(earliest), limit_(rec.Derived().age60Month) {}

    // False once a record reached the age-60 month: the records after it are not taken.
    bool Take(const ImportRecord& record);
    // Closes what is still open at the month before the age-60 month.
    void Finish();

private:
    void GiveWay(int month);
    void Open(int month, int amount);
    void Close(int last);
    void ChangeAmount(int month, int amount);
    void AddSegment(int last);
    void AddBonus(int month, int amount);

    T_CASE_REC& rec_;
    const ImportWarning& warn_;
    const int earliest_;
    // The age-60 month, from the age-reckoning month: a client born on the 1st reaches 60 in the
    // month before the birthday's month, and the save keeps nothing from that month on.
    const int limit_;
    bool open_ = false;
    int periodFirst_ = 0;
    int segmentFirst_ = 0;
    int split_ = 0;
    int amount_ = 0;
};

bool RecordImporter::Take(const ImportRecord& record) {
    const int dated = std::max(MonthNumberOfDate(record.date), earliest_);
    // A loss ends the period in the month before its date; the month of the loss itself may
    // already belong to the next entry.
    GiveWay(record.event == ImportEvent::Loss ? dated - 1 : dated);
    const int month = std::min(dated, limit_);
    switch (record.event) {
        case ImportEvent::NewAcquisition:
        case ImportEvent::ReAcquisition:
            if (open_) {
                Close(month - 1);
            }
            Open(month, record.amount);
            break;
        case ImportEvent::Loss:
            if (open_) {
                Close(month - 1);
                open_ = false;
            }
            break;
        case ImportEvent::Bonus:
            AddBonus(month, record.amount);
            break;
        case ImportEvent::MonthlyChange:
            if (!open_) {
                Open(month, record.amount);
            } else {
                ChangeAmount(month, record.amount);
            }
            break;
        case ImportEvent::Unknown:
            break;
    }
    return month < limit_;
}

void RecordImporter::Finish() {
    if (open_) {
        Close(limit_ - 1);
    }
}

// An entry holding the month gives way to the imported records.
void RecordImporter::GiveWay(int month) {
    std::vector<T_JNJR03_REC> kept;
    bool removed = false;
    for (const T_JNJR03_REC& p : rec_.Periods()) {
        if (p.TYPE != kGapType && p.sYMD <= month && month <= p.eYMD) {
            removed = true;
            warn_(kOverlapRemovedWarning);
        } else {
            kept.push_back(p);
        }
    }
    if (removed) {
        rec_.SetPeriods(std::move(kept));
        rec_.MarkModified();
    }
}

void RecordImporter::Open(int month, int amount) {
    open_ = true;
    periodFirst_ = month;
    segmentFirst_ = month;
    split_ = 0;
    amount_ = amount;
}

void RecordImporter::Close(int last) {
    if (last >= segmentFirst_) {
        AddSegment(last);
    }
    if (last >= periodFirst_) {
        AddEmployeesPeriod(rec_, periodFirst_, last);
    }
}

// A change in the segment's own first month keeps the amount the segment began with.
void RecordImporter::ChangeAmount(int month, int amount) {
    if (month <= segmentFirst_) {
        return;
    }
    AddSegment(month - 1);
    segmentFirst_ = month;
    split_ = month - 1;
    amount_ = amount;
}

void RecordImporter::AddSegment(int last) {
    PutRemuneration(rec_, {last, RemunerationKind::Segment, segmentFirst_, last, split_, amount_,
                           std::to_string(Scheme::Kosei), ""});
}

void RecordImporter::AddBonus(int month, int amount) {
    PutRemuneration(rec_, {month, RemunerationKind::Bonus, month, month, 0,
                           std::min(amount, statutory::kHighestStandardBonus),
                           std::to_string(Scheme::Kosei), ""});
}

}  // namespace

ImportEvent ImportEventOf(std::string_view text) {
    struct Marker {
        std::string_view text;
        ImportEvent event;
    };
    static constexpr Marker kMarkers[] = {
        {"賞与", ImportEvent::Bonus},
        {"喪失", ImportEvent::Loss},
        {"月額変更", ImportEvent::MonthlyChange},
        {"再取得", ImportEvent::ReAcquisition},
        {"新規取得", ImportEvent::NewAcquisition},
    };
    for (const Marker& m : kMarkers) {
        if (text.find(m.text) != std::string_view::npos) {
            return m.event;
        }
    }
    return ImportEvent::Unknown;
}

std::vector<std::string_view> TextLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return lines;
}

std::optional<int> AmountOfDigits(const std::string& text) {
    bool found = false;
    int value = 0;
    for (char c : ToHalfWidth(text)) {
        if (!IsDigit(c)) {
            continue;
        }
        found = true;
        if (value > (kLargestAmount - (c - '0')) / 10) {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return found ? std::optional<int>(value) : std::nullopt;
}

void WalkImportRecords(T_CASE_REC& rec, const std::vector<ImportRecord>& records,
                       const ImportWarning& warn, int earliestMonth) {
    RecordImporter importer(rec, warn, earliestMonth);
    for (const ImportRecord& record : records) {
        if (!importer.Take(record)) {
            break;
        }
    }
    importer.Finish();
    rec.RebuildGapEntries();
}

}  // namespace vernoa
