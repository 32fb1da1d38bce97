#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/CaseRecord.h"

namespace vernoa {

// The events of an employees' pension record, as a record file or the agency's pages list them,
// and their walk into the case's periods and remunerations.

enum class ImportEvent { NewAcquisition, ReAcquisition, Loss, MonthlyChange, Bonus, Unknown };

// What happened, from the event text: "賞与", "喪失", "月額変更", "再取得", "新規取得" (tested in
// this order), else unknown.
ImportEvent ImportEventOf(std::string_view text);

struct ImportRecord {
    Date date;
    ImportEvent event = ImportEvent::Unknown;
    int amount = 0;  // yen; 0 for a loss that gives none

    friend bool operator==(const ImportRecord&, const ImportRecord&) = default;
};

// The lines of a text, without their line ends ("\n" or "\r\n").
std::vector<std::string_view> TextLines(std::string_view text);

// The decimal digits of a UTF-8 text taken together (full-width digits too); none, or more than
// an amount field holds, give no amount.
std::optional<int> AmountOfDigits(const std::string& text);

// The question on an amount that gives no digits.
inline std::string AmountQuestion(const std::string& amountText) {
    return "[標準報酬月額=" + amountText + "が変換できません。無視して継続しますか？";
}

inline constexpr const char* kOverlapRemovedWarning =
    "取り込みデータを優先しますので、期間が重複する既存のデータが削除されます。";

// Asks (OK, Cancel) whether to skip a line that cannot be read: true skips it and reads on,
// false stops reading.
using SkipQuestion = std::function<bool(const std::string& question)>;

// Shows a warning (OK).
using ImportWarning = std::function<void(const std::string& message)>;

// Takes the records, in order, into the case: employees' pension periods from each acquisition
// to the month before its loss, remuneration segments at each monthly change and the bonuses, up
// to the month before age 60. A record dated before earliestMonth counts as of that month. An
// existing entry holding a record's month gives way, with a warning when it is not a gap entry.
// The case needs its birth date. The gap entries are rebuilt.
void WalkImportRecords(T_CASE_REC& rec, const std::vector<ImportRecord>& records,
                       const ImportWarning& warn, int earliestMonth = 0);

}  // namespace vernoa
