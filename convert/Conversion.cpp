/*
 * Converts the tables of an old data folder into the SQLite database of a data folder. Each table
 * named in Targets is looked for as a .db file of any letter case, read as an OldTable and copied
 * row by row into a table built from the program's layout, minus the columns of later releases.
 * The work happens in a hidden folder beside the data folder, starting from a copy of its current
 * database, inside one write transaction. Values that do not fit are gathered into one error that
 * stops the conversion before anything moves; old files become backups only once the prepared
 * database is in place.
 */
#include "convert/Conversion.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "case/DatabasePreparation.h"
#include "case/RowIo.h"
#include "case/Sqlite.h"
#include "case/TableDefs.h"
#include "core/Cp932.h"

namespace vernoa {

namespace fs = std::filesystem;

namespace {

// Ranges of 16-bit and 32-bit signed integers: the first pair for SmallInt and MonthNumber
// columns, the second for Integer columns.
constexpr long long kSmallIntMin = -32768;
constexpr long long kSmallIntMax = 32767;
constexpr long long kIntegerMin = -2147483648LL;
constexpr long long kIntegerMax = 2147483647LL;
// Older settings tables held the N series for ages 55 to 80 only; N81 to N85 and all of S55 to S85
// are later columns.
constexpr int kFirstOldSeriesAge = 55;
constexpr int kLastOldSeriesAge = 80;
constexpr int kLastSeriesAge = 85;

// How an old table becomes a table of the database. Its layout is the program's own; the columns
// that came after the old releases are left for the preparation to add with their own defaults.
struct Target {
    const TableDef* def;
    // ConvertedLayout removes these from the layout, so no old value is ever copied into them.
    std::vector<std::string> laterColumns;
    std::map<std::string, std::string> olderNames;  // column -> the field's name in older layouts
    std::map<std::string, double> defaults;         // column -> value when the old table lacks it
    // Only the person table sets this; see KanaMissing.
    bool dropRowsWithoutKana = false;
};

// Both ends are included: ("S", 55, 57) gives S55, S56 and S57.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int n = from; n <= to; ++n) {
        names.push_back(prefix + std::to_string(n));
    }
    return names;
}

Target ModelRaiseTarget() {
    Target t{&ModelRaiseTable(), {}, {}, {}, false};
    // Every column gets an older name built from the characters after its fifth.
    for (const ColumnDef& c : t.def->columns) {
        t.olderNames[c.name] = "モデル" + c.name.substr(5);  // "MODEL20" was "モデル20"
    }
    return t;
}

Target RemunerationTarget() {
    return {&RemunerationTable(), {}, {}, {{"KUBUN", 0}}, false};
}

// The remunerations before the 2003 reform and the bonus totals came with later layouts.
Target AveragesTarget() {
    Target t{&AveragesTable(), {}, {}, {}, false};
    for (const char* c :
         {"KO_HYO_OLD", "KY_HYO_OLD", "KO_HON_HYO_OLD", "KY_HON_HYO_OLD", "KO_SYOUYO_TUKI",
          "KY_SYOUYO_TUKI", "KO_HYO_SOU", "KO_HYO_SOU_OLD", "KO_HON_HYO_SOU", "KO_HON_HYO_SOU_OLD",
          "KY_HYO_SOU", "KY_HYO_SOU_OLD", "KY_HON_HYO_SOU", "KY_HON_HYO_SOU_OLD"}) {
        t.defaults[c] = 0;
    }
    return t;
}

// The simulation settings of older layouts take the values the settings screen starts with.
Target SettingsTarget() {
    Target t{&SettingsTable(),
             {"BUBUN_AGE", "TOKU_AGE"},
             {},
             {{"KAKYUAGE", 0},
              {"KuriHouhou", 0},
              {"SIMAGETSUKI", 1},
              {"SyurouKbn", 0},
              {"ChinBef60", 500000},
              {"KoyoKeitai", 0},
              {"FromAge", 60},
              {"FromMonth", 1},
              {"ToAge", 64},
              {"ToMonth", 12},
              {"ZaiSyubetsu", 0},
              {"ChinAft60", 150000},
              {"Syoyo", 0}},
             false};
    // These are left out of the converted table for PrepareDatabase to add.
    for (const std::string& c : Numbered("N", kLastOldSeriesAge + 1, kLastSeriesAge)) {
        t.laterColumns.push_back(c);
    }
    for (const std::string& c : Numbered("S", kFirstOldSeriesAge, kLastSeriesAge)) {
        t.laterColumns.push_back(c);
    }
    // Old tables named the N columns by the bare age, so N60 is looked for as 60 when N60 is
    // absent.
    for (int age = kFirstOldSeriesAge; age <= kLastOldSeriesAge; ++age) {
        t.olderNames["N" + std::to_string(age)] = std::to_string(age);
    }
    return t;
}

Target PersonTarget() {
    // HAI_RECNO defaults to 0 when absent, KyoseiKakyuNoFlg is left to the preparation, and rows
    // without kana are dropped.
    return {&PersonTable(), {"KyoseiKakyuNoFlg"}, {}, {{"HAI_RECNO", 0}}, true};
}

Target LabelLayoutTarget() {
    return {&LabelLayoutTable(),
            {},
            {{"Cyohyo_No", "帳票番号"},
             {"SEQ", "ＳＥＱ番号"},
             {"name", "項目名"},
             {"X", "Ｘ"},
             {"Y", "Ｙ"}},
            {},
            false};
}

// A table copied by column name, with nothing renamed, defaulted or left out.
Target Plain(const TableDef& def) {
    return {&def, {}, {}, {}, false};
}

const std::vector<Target>& Targets() {
    // Tables are looked for, created and reported in this order. The organisation table is not
    // among them.
    static const std::vector<Target> targets{
        ModelRaiseTarget(),     Plain(LegacyTable05()),   Plain(LegacyTable06()),
        Plain(LegacyTable07()), Plain(AttributeTable1()), Plain(AttributeTable2()),
        Plain(PeriodTable()),   RemunerationTarget(),     Plain(DependantTable()),
        AveragesTarget(),       Plain(ContactTable()),    SettingsTarget(),
        PersonTarget(),         LabelLayoutTarget(),
    };
    return targets;
}

TableDef ConvertedLayout(const Target& t) {
    // Works on a copy, so the shared layout keeps all its columns.
    TableDef def = *t.def;
    std::erase_if(def.columns, [&t](const ColumnDef& c) {
        return std::find(t.laterColumns.begin(), t.laterColumns.end(), c.name) !=
               t.laterColumns.end();
    });
    return def;
}

std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

// The old table's file with the given extension; file names compare without regard to case.
std::optional<fs::path> OldFile(const fs::path& folder, const std::string& table,
                                const std::string& extension) {
    // Both names are lowered in ASCII only, so JNJR99.DB and jnjr99.db match; the first match in
    // directory order is taken.
    const std::string wanted = Lower(table + extension);
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
        if (e.is_regular_file() && Lower(e.path().filename().string()) == wanted) {
            return e.path();
        }
    }
    return std::nullopt;
}

// Where a column's value comes from: a field of the old table, a default, or nothing.
struct Source {
    int field = -1;
    std::optional<double> fallback;
};

Source SourceOf(const Target& t, const OldTable& old, const std::string& column) {
    // The column's own name is tried first, then its older name. A default applies only when
    // neither is a field, so a field that is present but empty stays empty.
    int field = old.FieldIndex(column);
    const auto older = t.olderNames.find(column);
    if (field < 0 && older != t.olderNames.end()) {
        field = old.FieldIndex(older->second);
    }
    const auto fallback = t.defaults.find(column);
    return {field, fallback != t.defaults.end() && field < 0 ? std::optional(fallback->second)
                                                             : std::nullopt};
}

// The copy of one row's value into its column: bound, or what is wrong with it.
class RowCopy {
public:
    RowCopy(Statement& st, std::string place) : st_(st), place_(std::move(place)) {}

    // i is the 1-based parameter position, since CopyRows passes the column index plus one.
    // Returns nullopt when the value was bound, else the text of the problem.
    std::optional<std::string> Bind(int i, const ColumnDef& c, const OldValue& v) {
        if (std::holds_alternative<std::monostate>(v)) {
            if (c.required) {
                return Problem(c, "必須の項目が空です。");
            }
            st_.BindNull(i);
            return std::nullopt;
        }
        switch (c.type) {
            case FieldType::String:
                return BindText(i, c, v);
            case FieldType::SmallInt:
            case FieldType::MonthNumber:
                return BindWhole(i, c, v, kSmallIntMin, kSmallIntMax);
            case FieldType::Integer:
                return BindWhole(i, c, v, kIntegerMin, kIntegerMax);
            case FieldType::Float:
                return BindReal(i, c, v);
            case FieldType::Boolean:
                return BindBoolean(i, c, v);
            case FieldType::Date:
            case FieldType::DateTime:
                return BindDate(i, c, v);
        }
        // Reached only for a type value not listed in the switch.
        return Problem(c, "型が合いません。");
    }

private:
    std::string Problem(const ColumnDef& c, const std::string& what) const {
        return place_ + " " + c.name + ": " + what;
    }

    std::optional<std::string> BindText(int i, const ColumnDef& c, const OldValue& v) {
        const auto* text = std::get_if<OldText>(&v);
        if (text == nullptr) {
            return Problem(c, "文字の項目に文字以外の値があります。");
        }
        const auto utf8 = DecodeCp932(text->bytes);
        if (!utf8) {
            return Problem(c, "CP932として読めない文字があります。");
        }
        // The width counts CP932 bytes, not characters or UTF-8 bytes: six full-width characters
        // take 12 bytes and are refused by a 10-byte column.
        const int width = static_cast<int>(text->bytes.size());
        if (width > c.width) {
            return Problem(c, "「" + *utf8 + "」はCP932で" + std::to_string(width) +
                                  "バイトあり、" + std::to_string(c.width) +
                                  "バイトを超えています。");
        }
        // Text that decodes to nothing is stored as NULL.
        utf8->empty() ? st_.BindNull(i) : st_.Bind(i, *utf8);
        return std::nullopt;
    }

    // A boolean reads as 1 or 0; any kind of value other than an integer, a real or a boolean
    // reads as none.
    static std::optional<double> Number(const OldValue& v) {
        if (const auto* n = std::get_if<long long>(&v)) {
            return static_cast<double>(*n);
        }
        if (const auto* d = std::get_if<double>(&v)) {
            return *d;
        }
        if (const auto* b = std::get_if<bool>(&v)) {
            return *b ? 1.0 : 0.0;
        }
        return std::nullopt;
    }

    std::optional<std::string> BindWhole(int i, const ColumnDef& c, const OldValue& v,
                                         long long min, long long max) {
        const auto n = Number(v);
        // The value must survive a round trip through long long: 3.5 becomes 3, differs and is
        // refused, while 3.0 passes.
        if (!n || *n != static_cast<double>(static_cast<long long>(*n))) {
            return Problem(c, "整数の項目に整数以外の値があります。");
        }
        const auto whole = static_cast<long long>(*n);
        // So 40000 in a SmallInt column is refused as outside -32768 to 32767.
        if (whole < min || whole > max) {
            return Problem(c, std::to_string(whole) + "は" + std::to_string(min) + "から" +
                                  std::to_string(max) + "の範囲を超えています。");
        }
        st_.Bind(i, whole);
        return std::nullopt;
    }

    std::optional<std::string> BindReal(int i, const ColumnDef& c, const OldValue& v) {
        const auto n = Number(v);
        if (!n) {
            return Problem(c, "数値の項目に数値以外の値があります。");
        }
        st_.Bind(i, *n);
        return std::nullopt;
    }

    std::optional<std::string> BindBoolean(int i, const ColumnDef& c, const OldValue& v) {
        const auto n = Number(v);
        if (!n) {
            return Problem(c, "論理の項目に論理値以外の値があります。");
        }
        st_.Bind(i, static_cast<long long>(*n != 0 ? 1 : 0));
        return std::nullopt;
    }

    std::optional<std::string> BindDate(int i, const ColumnDef& c, const OldValue& v) {
        // A plain Date leaves the time part of dt at its default; only the date part is checked
        // for validity.
        DateTime dt;
        if (const auto* d = std::get_if<Date>(&v)) {
            dt.date = *d;
        } else if (const auto* t = std::get_if<DateTime>(&v)) {
            dt = *t;
        } else {
            return Problem(c, "日付の項目に日付以外の値があります。");
        }
        if (!IsValidDate(dt.date.year, dt.date.month, dt.date.day)) {
            return Problem(c, "日付が正しくありません。");
        }
        // Date columns keep only the ISO date; date-time columns keep the stored form of date and
        // time.
        st_.Bind(i, c.type == FieldType::Date ? IsoDateText(dt.date) : StoredDateTimeText(dt));
        return std::nullopt;
    }

    Statement& st_;
    std::string place_;
};

// A row is dropped, and counted rather than reported, when its KANA field holds no text or empty
// text.
bool KanaMissing(const Target& t, const OldTable& old, const std::vector<OldValue>& row) {
    if (!t.dropRowsWithoutKana) {
        return false;
    }
    // A table without the field at all is not a table of cases: its rows are refused as
    // lacking a required value, not dropped.
    const int kana = old.FieldIndex("KANA");
    if (kana < 0) {
        return false;
    }
    const auto* text = std::get_if<OldText>(&row[static_cast<size_t>(kana)]);
    return text == nullptr || text->bytes.empty();
}

// Copies the old rows into the new table; what does not fit is added to the problems, never
// cut to fit.
ConvertedTable CopyRows(Connection& db, const Target& t, const TableDef& layout,
                        const OldTable& old, std::vector<std::string>& problems) {
    // Each column's source is worked out once per table, not once per row.
    std::vector<std::string> names;
    std::vector<Source> sources;
    for (const ColumnDef& c : layout.columns) {
        names.push_back(c.name);
        sources.push_back(SourceOf(t, old, c.name));
    }
    const std::string fileName = fs::path(old.file).filename().string();
    Statement st(db, InsertSql(layout.name, names));
    ConvertedTable done{layout.name, 0, 0};
    for (size_t r = 0; r < old.rows.size(); ++r) {
        const std::vector<OldValue>& row = old.rows[r];
        if (KanaMissing(t, old, row)) {
            ++done.dropped;
            continue;
        }
        // Rows are numbered from 1 in messages, as in "JNJR99.DB 3行目" for the third row.
        RowCopy copy(st, fileName + " " + std::to_string(r + 1) + "行目");
        bool fits = true;
        // Every column is bound even after a problem, so each bad value in the row is reported.
        for (size_t i = 0; i < layout.columns.size(); ++i) {
            const Source& s = sources[i];
            const OldValue value = s.field >= 0 ? row[static_cast<size_t>(s.field)]
                                   : s.fallback ? OldValue(*s.fallback)
                                                : OldValue();
            if (auto problem = copy.Bind(static_cast<int>(i) + 1, layout.columns[i], value)) {
                problems.push_back(*problem);
                fits = false;
            }
        }
        // A row with any problem is not inserted; later rows are still checked so that all
        // problems are reported together.
        if (fits) {
            st.Run();
            ++done.rows;
        }
        // Reset after every row, inserted or not, so the statement can take the next row's values.
        st.Reset();
    }
    return done;
}

void CreateTable(Connection& db, const TableDef& layout) {
    // A table of the same name carried over by StartDatabase is replaced, rows and indexes alike.
    db.Exec("DROP TABLE IF EXISTS " + Quote(layout.name));
    db.Exec(CreateTableSql(layout, layout.name));
    for (const IndexDef& index : layout.indexes) {
        db.Exec(CreateIndexSql(index, layout.name));
    }
}

const std::vector<const TableDef*>& CaseTables() {
    static const std::vector<const TableDef*> tables{
        &PersonTable(), &ContactTable(),      &DependantTable(), &AveragesTable(),
        &PeriodTable(), &RemunerationTable(), &SettingsTable(),  &OrganisationTable()};
    return tables;
}

// True as soon as any case table exists and has a row.
bool HoldsCases(const fs::path& database) {
    Connection db(database.string(), Connection::Mode::OpenExisting);
    for (const TableDef* def : CaseTables()) {
        if (db.TableExists(def->name)) {
            Statement st(db, "SELECT 1 FROM " + Quote(def->name) + " LIMIT 1");
            if (st.Step()) {
                return true;
            }
        }
    }
    return false;
}

// The folder the new database is built in, beside the data folder (so that it can be moved into
// place by a rename); removed with its contents unless the conversion finished.
class Workspace {
public:
    // For /home/u/data the pattern is /home/u/.data.converting-XXXXXX; mkdtemp replaces the X's
    // and creates the folder.
    explicit Workspace(const fs::path& to) {
        fs::create_directories(to.parent_path());
        std::string pattern =
            (to.parent_path() / ("." + to.filename().string() + ".converting-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw ConversionError(to.parent_path().string() + ": 作業用のフォルダを作れません。");
        }
        path_ = pattern;
    }
    ~Workspace() {
        if (!path_.empty()) {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    const fs::path& path() const { return path_; }
    // Called once the work folder has been moved, so the destructor leaves it alone.
    void Release() { path_.clear(); }

private:
    fs::path path_;
};

// The new database starts as a copy of a data folder's database that holds no cases, so that
// nothing in it but the converted tables changes.
void StartDatabase(const fs::path& to, const fs::path& database) {
    const fs::path existing = DataDatabasePath(to.string());
    // With no existing database the work folder starts empty, and ConvertInto creates the file.
    if (!fs::exists(existing)) {
        return;
    }
    Connection db(existing.string(), Connection::Mode::OpenExisting);
    // VACUUM INTO writes a compacted copy of the open database to the given file and leaves the
    // original as it was.
    Statement st(db, "VACUUM INTO ?");
    st.Bind(1, database.string());
    st.Run();
}

std::string ProblemsMessage(const std::vector<std::string>& problems) {
    std::string message = "次の値は新しいデータベースに収まらないため、変換を中止しました。";
    for (const std::string& p : problems) {
        message += "\n" + p;
    }
    return message;
}

struct FoundTable {
    const Target* target;
    fs::path file;
};

std::vector<ConvertedTable> ConvertInto(const fs::path& folder,
                                        const std::vector<FoundTable>& found) {
    const fs::path database = DataDatabasePath(folder.string());
    Connection db(database.string(), Connection::Mode::CreateIfMissing);
    // One transaction covers every table and is committed only when no problem was found.
    WriteTransaction tx(db);
    std::vector<ConvertedTable> converted;
    std::vector<std::string> problems;
    for (const FoundTable& f : found) {
        const TableDef layout = ConvertedLayout(*f.target);
        CreateTable(db, layout);
        converted.push_back(
            CopyRows(db, *f.target, layout, ReadOldTable(f.file.string()), problems));
    }
    if (!problems.empty()) {
        throw ConversionError(ProblemsMessage(problems));
    }
    tx.Commit();
    return converted;
}

void MoveIntoPlace(const fs::path& workspace, const fs::path& to) {
    // A data folder that does not exist yet becomes the work folder itself. An existing one keeps
    // its other files and gets only the new database file, after which the rest of the work folder
    // is removed.
    if (!fs::exists(to)) {
        fs::rename(workspace, to);
        return;
    }
    fs::rename(DataDatabasePath(workspace.string()), DataDatabasePath(to.string()));
    fs::remove_all(workspace);
}

// Renames one old file to its backup name; a backup already there is never overwritten.
void KeepAsBackup(const fs::path& file, const fs::path& backup,
                  std::vector<std::string>& warnings) {
    std::error_code ec;
    // The old file then stays under its own name, with a warning.
    if (fs::exists(backup)) {
        warnings.push_back(file.string() + ": " + backup.filename().string() +
                           " がすでにあるため、名前を変えずに残しました。");
        return;
    }
    // A failed rename is only a warning, since the new database is already in place by the time
    // this runs.
    fs::rename(file, backup, ec);
    if (ec) {
        warnings.push_back(file.string() + ": 名前を変えられませんでした(" + ec.message() + ")。");
    }
}

void SetOldFilesAside(const fs::path& from, const FoundTable& f,
                      std::vector<std::string>& warnings) {
    const std::string name = f.target->def->name;
    // For Jnjr99 this gives Jnjr99_bak.db and, when present, Jnjr99_bak.px; the .val file is
    // removed with any error ignored.
    KeepAsBackup(f.file, from / (name + "_bak.db"), warnings);
    if (const auto index = OldFile(from, name, ".px")) {
        KeepAsBackup(*index, from / (name + "_bak.px"), warnings);
    }
    if (const auto checks = OldFile(from, name, ".val")) {
        std::error_code ec;
        fs::remove(*checks, ec);
    }
}

void RefuseFolderWithCases(const fs::path& to) {
    const fs::path existing = DataDatabasePath(to.string());
    // Checked before the work folder is made, so a refusal creates nothing.
    if (fs::exists(existing) && HoldsCases(existing)) {
        throw ConversionError(
            to.string() +
            ": このデータフォルダのデータベースにはすでにケースが保存されているため、"
            "上書きせずに変換を中止しました。");
    }
}

std::vector<FoundTable> FindOldTables(const fs::path& from) {
    if (!fs::is_directory(from)) {
        throw ConversionError(from.string() + ": 旧データのフォルダがありません。");
    }
    std::vector<FoundTable> found;
    for (const Target& t : Targets()) {
        // Only tables listed in Targets are looked for; other files in the folder are ignored.
        if (const auto file = OldFile(from, t.def->name, ".db")) {
            found.push_back({&t, *file});
        }
    }
    return found;
}

// Builds the new database aside and moves it into place; on any failure nothing has changed.
std::vector<ConvertedTable> ConvertAside(const std::vector<FoundTable>& found, const fs::path& to) {
    if (fs::exists(to) && !fs::is_directory(to)) {
        throw ConversionError(to.string() + ": データフォルダの場所にファイルがあります。");
    }
    RefuseFolderWithCases(to);
    Workspace workspace(to);
    // The copy comes before ConvertInto so the converted tables replace their copies, and
    // PrepareDatabase follows so the later columns are added with their defaults.
    StartDatabase(to, DataDatabasePath(workspace.path().string()));
    std::vector<ConvertedTable> converted = ConvertInto(workspace.path(), found);
    PrepareDatabase(workspace.path().string(), false);
    MoveIntoPlace(workspace.path(), to);
    workspace.Release();
    return converted;
}

ConversionReport Convert(const fs::path& from, const fs::path& to) {
    const std::vector<FoundTable> found = FindOldTables(from);
    ConversionReport report;
    // With no old tables nothing is built, and the data folder is not touched.
    if (found.empty()) {
        return report;
    }
    report.tables = ConvertAside(found, to);
    // The old files are set aside only after the new database is in place, so a failed conversion
    // leaves them under their own names.
    for (const FoundTable& f : found) {
        SetOldFilesAside(from, f, report.warnings);
    }
    return report;
}

}  // namespace

ConversionReport ConvertOldTables(const std::string& fromFolder, const std::string& toFolder) {
    // Normalising and dropping a trailing slash make both /a/b/ and /a/./b give /a/b.
    fs::path to = fs::absolute(toFolder).lexically_normal();
    if (to.filename().empty()) {
        to = to.parent_path();
    }
    try {
        return Convert(fs::absolute(fromFolder), to);
    } catch (const DbError& e) {
        throw ConversionError(e.what());
    } catch (const fs::filesystem_error& e) {
        throw ConversionError(e.what());
    }
}

}  // namespace vernoa
