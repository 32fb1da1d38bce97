/*
 * Builds, refreshes and queries a separate SQLite database of postal codes in the data folder.
 * BuildPostalTable fills an empty table from a delivered tab-separated list, gzip-compressed or
 * plain, read through GzipLines and checked by ParseDataLine, and can set the file's modification
 * time to the list's date. ReplaceTownAreas replaces the town-area rows (Office = 0) with given
 * rows and keeps the office rows. FindPostalAreas and LookUpAddresses turn a code into address
 * texts. Both writers create the table if needed, insert through one prepared statement and create
 * the code index last, all inside one write transaction.
 */
#include "case/PostalCodes.h"

#include <zlib.h>

#include <chrono>
#include <memory>

#include "case/Sqlite.h"
#include "core/Date.h"
#include "core/Utf8.h"

namespace vernoa {

namespace {

constexpr int kCodeDigits = 7;
// A line starting with this marker gives the list's date; other lines starting with # are skipped.
constexpr char kDateHeader[] = "#date\t";
constexpr size_t kDataFields = 5;

// IF NOT EXISTS lets both writers run this every time, before they insert.
const std::string kCreateTable = std::string("CREATE TABLE IF NOT EXISTS ") + Quote(kPostalTable) +
                                 " (\"ZIP\" VARCHAR(7) NOT NULL, \"Address1\" TEXT NOT NULL, "
                                 "\"Address2\" TEXT NOT NULL, \"Address3\" TEXT NOT NULL, "
                                 "\"Office\" BOOLEAN NOT NULL)";
// The index leading with the code, made after the rows are in: a bulk insert is faster so.
const std::string kCreateIndex =
    std::string("CREATE INDEX IF NOT EXISTS \"Area_ZIP\" ON ") + Quote(kPostalTable) + " (\"ZIP\")";

// The lines of a gzip-compressed (or plain) text file; a damaged or cut-off file is an error,
// never a shorter list.
class GzipLines {
public:
    // gzopen also reads a file that is not compressed, which is why a plain text list works too.
    explicit GzipLines(const std::string& path) : path_(path), file_(gzopen(path.c_str(), "rb")) {
        if (file_ == nullptr) {
            throw PostalDataError(path + ": cannot be opened");
        }
    }
    ~GzipLines() { gzclose(file_); }
    GzipLines(const GzipLines&) = delete;
    GzipLines& operator=(const GzipLines&) = delete;

    bool Next(std::string& line) {
        for (;;) {
            // start_ marks the first unread byte of buffer_; lines are cut from there without
            // moving the rest.
            const size_t newline = buffer_.find('\n', start_);
            if (newline != std::string::npos) {
                line.assign(buffer_, start_, newline - start_);
                start_ = newline + 1;
                ++number_;
                return true;
            }
            // No full line is left, so the consumed bytes are dropped before more is read.
            buffer_.erase(0, start_);
            start_ = 0;
            // At the end of the file the remainder is a last line without a newline; it is counted
            // and returned only when not empty.
            if (!ReadMore()) {
                line = std::move(buffer_);
                buffer_.clear();
                number_ += line.empty() ? 0 : 1;
                return !line.empty();
            }
        }
    }
    int number() const { return number_; }

private:
    // False at the end of the file.
    bool ReadMore() {
        char chunk[1 << 16];
        // The error state is checked even when bytes came back, so a read error or a damaged
        // stream throws instead of ending the list early.
        const int got = gzread(file_, chunk, sizeof chunk);
        int code = Z_OK;
        const char* message = gzerror(file_, &code);
        if (got < 0 || code != Z_OK) {
            throw PostalDataError(path_ + ": damaged after line " + std::to_string(number_) + ": " +
                                  message);
        }
        buffer_.append(chunk, static_cast<size_t>(got));
        // got is 0 only at the end of the file.
        return got > 0;
    }

    std::string path_;
    gzFile file_;
    std::string buffer_;
    size_t start_ = 0;
    int number_ = 0;
};

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Every tab splits, so empty fields survive: "a\t\tb" gives three fields, and a line without a
    // tab gives one.
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
        fields.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    fields.push_back(line.substr(start));
    return fields;
}

// One line of the delivered list: code, prefecture, city, town area, office flag.
T_AREA_REC ParseDataLine(const std::string& line, const std::string& where) {
    if (!IsValidUtf8(line)) {
        throw PostalDataError(where + ": not UTF-8");
    }
    const std::vector<std::string> f = SplitTabs(line);
    if (f.size() != kDataFields) {
        throw PostalDataError(where + ": " + std::to_string(kDataFields) +
                              " fields expected, found " + std::to_string(f.size()));
    }
    if (!IsPostalCode(f[0])) {
        throw PostalDataError(where + ": the code must be seven digits: " + f[0]);
    }
    // The town area, field 3, may be empty; the prefecture and the city may not.
    if (f[1].empty() || f[2].empty()) {
        throw PostalDataError(where + ": the prefecture and the city must be given");
    }
    if (f[4] != "0" && f[4] != "1") {
        throw PostalDataError(where + ": the office flag must be 0 or 1: " + f[4]);
    }
    return {f[0], f[1], f[2], f[3], f[4] == "1"};
}

// Noon of the date, so that the day is the same in every time zone.
std::filesystem::file_time_type FileTimeOf(const Date& date) {
    using namespace std::chrono;
    // sys_days counts UTC days; file_clock::from_sys turns the result into the clock that
    // last_write_time uses.
    const sys_days midnight{year{date.year} / month{static_cast<unsigned>(date.month)} /
                            day{static_cast<unsigned>(date.day)}};
    return file_clock::from_sys(time_point_cast<system_clock::duration>(midnight + hours{12}));
}

class AreaInserter {
public:
    explicit AreaInserter(Connection& db)
        : insert_(db, "INSERT INTO " + Quote(kPostalTable) +
                          " (ZIP, Address1, Address2, Address3, Office) VALUES (?, ?, ?, ?, ?)") {}

    void Insert(const T_AREA_REC& row) {
        // Resetting before each run lets the statement prepared once in the constructor serve
        // every row.
        insert_.Reset();
        insert_.Bind(1, row.ZIP);
        insert_.Bind(2, row.Address1);
        insert_.Bind(3, row.Address2);
        insert_.Bind(4, row.Address3);
        insert_.Bind(5, static_cast<long long>(row.Office));
        insert_.Run();
    }

private:
    Statement insert_;
};

// A new database may not have the table yet, which counts as no rows.
bool TableHasRows(Connection& db) {
    if (!db.TableExists(kPostalTable)) {
        return false;
    }
    Statement st(db, "SELECT 1 FROM " + Quote(kPostalTable) + " LIMIT 1");
    return st.Step();
}

// Inserts the rows of the delivered list; its date, when the list gives one.
std::optional<Date> InsertDataFile(Connection& db, const std::string& dataFile) {
    GzipLines lines(dataFile);
    AreaInserter inserter(db);
    std::optional<Date> date;
    int rows = 0;
    // GzipLines numbers every line, comments and the date line included, so messages point at the
    // file's own line.
    for (std::string line; lines.Next(line);) {
        const std::string where = dataFile + " line " + std::to_string(lines.number());
        if (line.starts_with(kDateHeader)) {
            // sizeof counts the terminating null, hence the − 1: the date text starts right after
            // the tab.
            date = ParseIsoDate(line.substr(sizeof kDateHeader - 1));
            if (!date) {
                throw PostalDataError(where + ": the date must be written YYYY-MM-DD");
            }
        } else if (!line.starts_with('#')) {
            inserter.Insert(ParseDataLine(line, where));
            ++rows;
        }
    }
    // A list holding only comments or the date is refused with an error.
    if (rows == 0) {
        throw PostalDataError(dataFile + ": holds no postal code");
    }
    return date;
}

std::unique_ptr<Connection> OpenPostalDatabase(const std::string& folder) {
    // The folder is created first so that the connection can create the database file in it.
    std::filesystem::create_directories(folder);
    return std::make_unique<Connection>(PostalDatabasePath(folder),
                                        Connection::Mode::CreateIfMissing);
}

}  // namespace

bool IsPostalCode(std::string_view text) {
    return text.size() == kCodeDigits &&
           text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string PostalDatabasePath(const std::string& folder) {
    return (std::filesystem::path(folder) / kPostalDatabaseFile).string();
}

bool BuildPostalTable(const std::string& folder, const std::string& dataFile) {
    std::optional<Date> date;
    {
        const std::unique_ptr<Connection> db = OpenPostalDatabase(folder);
        // The first check skips the write transaction when the table is already filled; the
        // second, inside the transaction, covers another copy having filled it meanwhile.
        if (TableHasRows(*db)) {
            return false;
        }
        WriteTransaction transaction(*db);
        if (TableHasRows(*db)) {
            return false;
        }
        db->Exec(kCreateTable);
        date = InsertDataFile(*db, dataFile);
        db->Exec(kCreateIndex);
        transaction.Commit();
    }
    // Without a #date line the file keeps the time of its last write.
    if (date) {
        std::filesystem::last_write_time(PostalDatabasePath(folder), FileTimeOf(*date));
    }
    return true;
}

void ReplaceTownAreas(const std::string& folder, const std::vector<T_AREA_REC>& rows,
                      std::filesystem::file_time_type listDate) {
    {
        const std::unique_ptr<Connection> db = OpenPostalDatabase(folder);
        WriteTransaction transaction(*db);
        db->Exec(kCreateTable);
        // Only town-area rows are removed; office rows (Office = 1) stay in the table.
        db->Exec("DELETE FROM " + Quote(kPostalTable) + " WHERE Office = 0");
        AreaInserter inserter(*db);
        for (const T_AREA_REC& row : rows) {
            inserter.Insert(row);
        }
        db->Exec(kCreateIndex);
        transaction.Commit();
    }
    // Unlike BuildPostalTable, the time is always set, to the date the caller gives.
    std::filesystem::last_write_time(PostalDatabasePath(folder), listDate);
}

std::vector<T_AREA_REC> FindPostalAreas(const std::string& folder, const std::string& zip) {
    const std::string path = PostalDatabasePath(folder);
    // A folder without the postal database, or a database without the table, gives no rows rather
    // than an error.
    if (!std::filesystem::exists(path)) {
        return {};
    }
    Connection db(path, Connection::Mode::OpenExisting);
    if (!db.TableExists(kPostalTable)) {
        return {};
    }
    Statement st(db, "SELECT ZIP, Address1, Address2, Address3, Office FROM " +
                         Quote(kPostalTable) + " WHERE ZIP = ? ORDER BY rowid");
    st.Bind(1, zip);
    std::vector<T_AREA_REC> rows;
    while (st.Step()) {
        rows.push_back({st.Text(0), st.Text(1), st.Text(2), st.Text(3), st.Int(4) != 0});
    }
    return rows;
}

// Every character but ASCII digits is dropped, so "123-4567" and "〒123 4567" both give "1234567".
// Full-width digits are dropped too, and any count other than seven gives nothing.
std::optional<std::string> PostalCodeDigits(std::string_view typed) {
    std::string digits;
    for (char c : typed) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    if (digits.size() != kCodeDigits) {
        return std::nullopt;
    }
    return digits;
}

std::string PostalAddress(const T_AREA_REC& area, bool withPrefecture) {
    // Without the prefecture the text starts at the city; an empty town area leaves the prefecture
    // and city alone.
    return (withPrefecture ? area.Address1 : std::string()) + area.Address2 + area.Address3;
}

PostalLookup LookUpAddresses(const std::vector<T_AREA_REC>& rows, bool withPrefecture) {
    if (rows.empty()) {
        // Even this None result carries one address text, kNoSuchPostalCode.
        return {PostalLookup::Match::None, {kNoSuchPostalCode}};
    }
    // One row is One, two or more are Several, and the addresses follow the rows' order.
    PostalLookup lookup{rows.size() == 1 ? PostalLookup::Match::One : PostalLookup::Match::Several,
                        {}};
    for (const T_AREA_REC& row : rows) {
        lookup.addresses.push_back(PostalAddress(row, withPrefecture));
    }
    return lookup;
}

}  // namespace vernoa
