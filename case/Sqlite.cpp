/*
 * Wraps the SQLite C interface in objects that release what they own when destroyed. A Connection
 * opens one file and switches on extended result codes and a busy timeout, then reads the schema
 * at once so that an unusable file fails on opening. A Statement is prepared against a Connection
 * and keeps a reference to it, so the Statement must not outlive it; step and prepare failures go
 * through Connection::Fail. Every failure becomes a DbError classified by ClassOfSqliteCode and
 * prefixed with the file path. WriteTransaction wraps BEGIN IMMEDIATE and rolls back on
 * destruction unless Commit succeeded.
 */
#include "case/Sqlite.h"

namespace vernoa {

namespace {

// How long a lock held by another copy of the program is waited for.
constexpr int kBusyTimeoutMs = 15000;

}  // namespace

std::string Quote(const std::string& identifier) {
    // Embedded double quotes are doubled, so a"b becomes "a""b".
    std::string quoted = "\"";
    for (char c : identifier) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

Connection::Connection(const std::string& path, Mode mode) : path_(path) {
    // Without SQLITE_OPEN_CREATE, a missing file fails to open instead of being created empty.
    const int flags =
        SQLITE_OPEN_READWRITE | (mode == Mode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A handle may exist even after a failed open, so its message is preferred and it is
        // closed either way.
        const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(ClassOfSqliteCode(rc), path + ": " + message, rc);
    }
    // Extended codes give ClassOfSqliteCode the finer results.
    sqlite3_extended_result_codes(db_, 1);
    // A locked database is retried for up to 15 seconds before the call fails with a busy error.
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        // Reading the schema tells a damaged or foreign file at once.
        Exec("PRAGMA journal_mode=DELETE");
        Exec("SELECT count(*) FROM sqlite_master");
    } catch (...) {
        // The destructor does not run when the constructor throws, so the handle is closed here
        // before rethrowing.
        sqlite3_close_v2(db_);
        throw;
    }
}

Connection::~Connection() {
    sqlite3_close_v2(db_);
}

void Connection::Fail(int code, const std::string& context) const {
    // The message is read from the connection, so it describes the call that just failed; the
    // Statement constructor passes the SQL text as context.
    std::string message = sqlite3_errmsg(db_);
    if (!context.empty()) {
        message = context + ": " + message;
    }
    throw DbError(ClassOfSqliteCode(code), path_ + ": " + message, code);
}

void Connection::Exec(const std::string& sql) {
    char* error = nullptr;
    const int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        // sqlite3_exec allocates its error text, which must be released with sqlite3_free after it
        // has been copied.
        const std::string message = error != nullptr ? error : sqlite3_errstr(rc);
        sqlite3_free(error);
        throw DbError(ClassOfSqliteCode(rc), path_ + ": " + message, rc);
    }
}

bool Connection::TableExists(const std::string& table) {
    // The match ignores case, just as SQLite does for identifiers.
    Statement st(*this, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE");
    st.Bind(1, table);
    return st.Step();
}

bool Connection::IndexExists(const std::string& index) {
    Statement st(*this, "SELECT 1 FROM sqlite_master WHERE type='index' AND name=? COLLATE NOCASE");
    st.Bind(1, index);
    return st.Step();
}

bool Connection::ColumnExists(const std::string& table, const std::string& column) {
    Statement st(*this, "SELECT 1 FROM pragma_table_info(?) WHERE name=? COLLATE NOCASE");
    st.Bind(1, table);
    st.Bind(2, column);
    return st.Step();
}

Statement::Statement(Connection& db, const std::string& sql) : db_(db), sql_(sql) {
    const int rc = sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        db.Fail(rc, sql);
    }
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

void Statement::BindNull(int i) {
    sqlite3_bind_null(stmt_, i);
}
void Statement::Bind(int i, long long v) {
    sqlite3_bind_int64(stmt_, i, v);
}
void Statement::Bind(int i, double v) {
    sqlite3_bind_double(stmt_, i, v);
}
void Statement::Bind(int i, const std::string& v) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary string can be bound.
    sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc == SQLITE_DONE) {
        return false;
    }
    // Fail always throws, so every path of Step either returns or throws.
    db_.Fail(rc);
}

void Statement::Run() {
    // Steps until the statement is done, discarding any rows it returns.
    while (Step()) {
    }
}

void Statement::Reset() {
    // Clearing the bindings sets every parameter back to NULL, so values left over from the last
    // run cannot leak into the next.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(stmt_);
}
std::string Statement::ColumnName(int i) const {
    return sqlite3_column_name(stmt_, i);
}
bool Statement::IsNull(int i) const {
    return sqlite3_column_type(stmt_, i) == SQLITE_NULL;
}
long long Statement::Int(int i) const {
    return sqlite3_column_int64(stmt_, i);
}
double Statement::Real(int i) const {
    return sqlite3_column_double(stmt_, i);
}
std::string Statement::Text(int i) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
    // The length comes from sqlite3_column_bytes, so embedded NUL bytes are kept; a NULL column
    // gives an empty string.
    return text != nullptr ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, i)))
                           : std::string();
}

WriteTransaction::WriteTransaction(Connection& db) : db_(db) {
    // IMMEDIATE takes the write lock at the start, waiting up to the busy timeout, so no other
    // writer can come between reading and writing.
    db_.Exec("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
    if (!done_) {
        // The ROLLBACK result is ignored, so the destructor never throws.
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

void WriteTransaction::Commit() {
    db_.Exec("COMMIT");
    // done_ is set only after COMMIT succeeds; if COMMIT throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace vernoa
