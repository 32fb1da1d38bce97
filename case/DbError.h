#pragma once

#include <stdexcept>
#include <string>

namespace vernoa {

// The classes of database failure the global error handler tells apart.
enum class DbErrorClass {
    DamagedTable,  // a table or its file is damaged; it is rebuilt
    OutOfMemory,
    DiskFull,
    KeyViolation,      // a unique key is already taken
    FolderMissing,     // the data folder or its database cannot be opened
    PathNotAllowed,    // no permission, or a read-only folder
    SharingViolation,  // another copy holds a lock that did not clear
    InvalidValue,      // a value the table cannot hold (a text too wide, a character not in CP932)
    Other,
};

class DbError : public std::runtime_error {
public:
    DbError(DbErrorClass errorClass, const std::string& message, int sqliteCode = 0,
            std::string table = {})
        : std::runtime_error(message),
          class_(errorClass),
          sqliteCode_(sqliteCode),
          table_(std::move(table)) {}

    DbErrorClass errorClass() const { return class_; }
    int sqliteCode() const { return sqliteCode_; }
    // The table the failure concerns, when known.
    const std::string& table() const { return table_; }

private:
    DbErrorClass class_;
    int sqliteCode_;
    std::string table_;
};

// The class of an SQLite result code (primary or extended).
DbErrorClass ClassOfSqliteCode(int code);

}  // namespace vernoa
