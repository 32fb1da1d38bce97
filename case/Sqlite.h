#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

#include "case/DbError.h"

namespace vernoa {

// A connection to one database file. Opened for one operation and closed after it, so that
// several copies of the program can share a folder; a lock held by another copy is waited for.
class Connection {
public:
    enum class Mode { OpenExisting, CreateIfMissing };
    Connection(const std::string& path, Mode mode);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* handle() const { return db_; }
    void Exec(const std::string& sql);
    [[noreturn]] void Fail(int code, const std::string& context = {}) const;

    bool TableExists(const std::string& table);
    bool IndexExists(const std::string& index);
    bool ColumnExists(const std::string& table, const std::string& column);

private:
    sqlite3* db_ = nullptr;
    std::string path_;
};

// A prepared statement; binds by position from 1, reads columns by position from 0.
class Statement {
public:
    Statement(Connection& db, const std::string& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void BindNull(int i);
    void Bind(int i, long long v);
    void Bind(int i, double v);
    void Bind(int i, const std::string& v);
    // Steps once: true while a row is available.
    bool Step();
    // Runs a statement that returns no rows.
    void Run();
    void Reset();

    int ColumnCount() const;
    std::string ColumnName(int i) const;
    bool IsNull(int i) const;
    long long Int(int i) const;
    double Real(int i) const;
    std::string Text(int i) const;

private:
    Connection& db_;
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
};

// A write transaction taken at once, so that reading a number and writing with it cannot be
// split by another copy. Rolls back unless committed.
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit();

private:
    Connection& db_;
    bool done_ = false;
};

std::string Quote(const std::string& identifier);

}  // namespace vernoa
