/*
 * Orders version texts and reads their major number. CompareVersions first handles empty texts,
 * then checks both texts with IsVersionText, and only when both pass does it pad each to four
 * numbers with Numbers and compare them part by part.
 */
#include "update/VersionOrder.h"

#include <QRegularExpression>
#include <QStringList>

namespace vernoa {

namespace {

constexpr int kMaxVersionParts = 4;

QList<qulonglong> Numbers(const QString& version) {
    QList<qulonglong> numbers;
    for (const QString& part : version.split('.')) {
        numbers << part.toULongLong();
    }
    while (numbers.size() < kMaxVersionParts) {
        numbers << 0;
    }
    return numbers;
}

}  // namespace

bool IsVersionText(const QString& text) {
    // The form allows at most four parts, so Numbers never returns more than four entries.
    static const QRegularExpression form(R"(^\d{1,9}(\.\d{1,9}){0,3}$)");
    return form.match(text).hasMatch();
}

int CompareVersions(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) {
        // Worked case: a empty and b "1" gives 0 - 1 = -1, and two empty texts give 0.
        return int(!a.isEmpty()) - int(!b.isEmpty());
    }
    const bool aVersion = IsVersionText(a);
    const bool bVersion = IsVersionText(b);
    if (!aVersion || !bVersion) {
        if (aVersion != bVersion) {
            // When only one text is a version, that text comes first.
            return aVersion ? -1 : 1;
        }
        // When neither text is a version, they are ordered by plain QString::compare.
        return a.compare(b);
    }
    const QList<qulonglong> x = Numbers(a);
    const QList<qulonglong> y = Numbers(b);
    for (int i = 0; i < kMaxVersionParts; ++i) {
        if (x[i] != y[i]) {
            return x[i] < y[i] ? -1 : 1;
        }
    }
    return 0;
}

int MajorVersionOf(const QString& version) {
    // For "12.3", the part before the first dot is "12", which gives 12. A first part that is not
    // a number gives 0 from toInt.
    return version.section('.', 0, 0).toInt();
}

}  // namespace vernoa
