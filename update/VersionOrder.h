#pragma once

#include <QString>

namespace vernoa {

// The latest version when the update service could not be asked and the user forces an update:
// later than every version.
inline constexpr const char* kUnknownLatestVersion = "最新バージョン不明";

// Orders version texts by their numbers, part by part ("11.1.1.10" after "11.1.1.9"); a missing
// part counts as 0. An empty text comes first; a text that is not dotted numbers comes after every
// version, and such texts among themselves in text order. Negative, zero or positive as a is
// before, equal to or after b.
int CompareVersions(const QString& a, const QString& b);

// Whether the text is a version: one to four dot-separated whole numbers.
bool IsVersionText(const QString& text);

// The major version: the number before the first "."; 0 when there is none.
int MajorVersionOf(const QString& version);

}  // namespace vernoa
