#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include "case/CaseStore.h"
#include "core/WorkingRates.h"

namespace vernoa {

// The columns the processing list can show, by id 0 to 24.
struct ListColumn {
    int id;
    const char* title;
    int width;  // pixels
    bool centred;
    QChar accessLetter;  // of the list's sort menu entry
    bool dateColumn;     // sorted by a hidden machine-sortable key
};

const QVector<ListColumn>& ListColumnCatalogue();
const ListColumn& ListColumnById(int id);
// The displayed column ids when none are stored.
QVector<int> DefaultListColumns();
// A column's title; the master attributes' own titles replace "ﾏｽﾀ属性１" and "ﾏｽﾀ属性２" when
// defined.
QString ListColumnTitle(int id, const MasterLists& masters);

// One row of the processing list: the caption (the name), one cell per displayed column, then the
// hidden sort keys (the kana and one key per displayed date column) and the case number.
struct ListRow {
    int recNo = 0;
    bool male = false;
    QString caption;
    QStringList cells;     // per displayed column, the first being the caption
    QString kana;          // sort key of column 0
    QStringList dateKeys;  // per displayed date column, in display order
};

ListRow BuildListRow(int recNo, const CaseSummary& summary, const QVector<int>& columns,
                     const MasterLists& masters);

// "  12 東京": a master-attribute value as its list shows it; empty when the attribute is
// undefined or the case chose nothing.
QString AttributeText(const MasterAttribute& attribute, int chosenNo);

}  // namespace vernoa
