#pragma once

#include <string>
#include <vector>

#include "case/DatabasePreparation.h"
#include "case/Sqlite.h"

namespace vernoa::test {

// The rows a query of the folder's database returns, as text, columns joined by "|" (NULL for an
// empty column).
inline std::vector<std::string> TableRows(const std::string& folder, const std::string& sql) {
    Connection db(DataDatabasePath(folder), Connection::Mode::OpenExisting);
    Statement st(db, sql);
    std::vector<std::string> rows;
    while (st.Step()) {
        std::string row;
        for (int i = 0; i < st.ColumnCount(); ++i) {
            row += (i > 0 ? "|" : "") + (st.IsNull(i) ? std::string("NULL") : st.Text(i));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace vernoa::test
