/*
 * Saves, restores and deletes a case across the person, contact, averages, settings, organisation,
 * dependant, period and remuneration tables of the folder's database, and each public call opens
 * its own connection. Save works inside one write transaction. It checks free space, clears the
 * case's earlier rows, numbers the case and its spouse, and writes the person row with the
 * spouse's linked row. It then writes the other blocks and shares the address. Only after the
 * commit does it copy the stored blocks back into the caller's record. Restore reads every block
 * under one read transaction, and Delete clears a case and the spouse's link to it.
 */
#include "case/CaseStore.h"

#include <algorithm>
#include <map>

#include "case/DatabasePreparation.h"
#include "case/RowIo.h"
#include "case/Sqlite.h"
#include "case/TableDefs.h"
#include "core/CaseFields.h"
#include "core/Era.h"
#include "core/Rounding.h"

namespace vernoa {

namespace {

// These are the tables Save clears for an existing case before writing it again. Settings and
// organisation rows are missing here because WriteBlocks replaces those itself, and the
// organisation only when it has data.
const std::vector<const TableDef*>& RowsDeletedBeforeSave() {
    static const std::vector<const TableDef*> tables{&PersonTable(),   &DependantTable(),
                                                     &AveragesTable(), &ContactTable(),
                                                     &PeriodTable(),   &RemunerationTable()};
    return tables;
}

// Every table a deletion clears, each through its own key column.
const std::vector<const TableDef*>& RowsOfACase() {
    static const std::vector<const TableDef*> tables{
        &PersonTable(),  &SettingsTable(), &AveragesTable(),     &OrganisationTable(),
        &ContactTable(), &PeriodTable(),   &RemunerationTable(), &DependantTable()};
    return tables;
}

// Settings rows hold the case number in CODE; every other table holds it in REC_NO.
std::string KeyColumn(const TableDef& table) {
    return &table == &SettingsTable() ? "CODE" : "REC_NO";
}

void DeleteRows(Connection& db, const TableDef& table, int recNo) {
    Statement st(db,
                 "DELETE FROM " + Quote(table.name) + " WHERE " + Quote(KeyColumn(table)) + " = ?");
    st.Bind(1, static_cast<long long>(recNo));
    st.Run();
}

// Returns one past the highest stored number, or 1 for an empty table. Deleting the highest case
// lets its number be handed out again.
int NextNumber(Connection& db) {
    Statement st(db, "SELECT COALESCE(MAX(REC_NO), 0) + 1 FROM " + Quote(PersonTable().name));
    st.Step();
    return static_cast<int>(st.Int(0));
}

template <class Rec>
void InsertRecord(Connection& db, const TableLayout<Rec>& layout, const Rec& rec) {
    Statement st(db, InsertSql(layout.table, FieldNames(layout)));
    BindRecord(st, 1, layout, rec);
    st.Run();
}

// Rows of the period and remuneration tables carry the case number before the record's fields.
template <class Rec>
void InsertListRows(Connection& db, const TableLayout<Rec>& layout, int recNo,
                    const std::vector<Rec>& rows) {
    std::vector<std::string> columns{"REC_NO"};
    for (const std::string& name : FieldNames(layout)) {
        columns.push_back(name);
    }
    Statement st(db, InsertSql(layout.table, columns));
    for (const Rec& row : rows) {
        // Resetting before each bind lets one prepared statement serve every row; the case number
        // goes in parameter 1 and the record's fields from 2.
        st.Reset();
        st.Bind(1, static_cast<long long>(recNo));
        BindRecord(st, 2, layout, row);
        st.Run();
    }
}

// Reads the row of a one-row-per-case table; false when there is none.
template <class Rec>
bool ReadOne(Connection& db, const TableLayout<Rec>& layout, const std::string& key, int recNo,
             Rec& rec) {
    Statement st(db,
                 "SELECT * FROM " + Quote(layout.table) + " WHERE " + Quote(key) + " = ? LIMIT 1");
    st.Bind(1, static_cast<long long>(recNo));
    // When no row matches, rec is left exactly as the caller passed it, so callers can preset
    // defaults such as REC_NO.
    if (!st.Step()) {
        return false;
    }
    ReadRecord(st, ColumnIndexes(st), layout, rec);
    return true;
}

template <class Rec>
std::vector<Rec> ReadMany(Connection& db, const TableLayout<Rec>& layout, int recNo,
                          const std::string& order) {
    Statement st(db,
                 "SELECT * FROM " + Quote(layout.table) + " WHERE REC_NO = ? ORDER BY " + order);
    st.Bind(1, static_cast<long long>(recNo));
    std::vector<Rec> rows;
    std::map<std::string, int> columns;
    while (st.Step()) {
        // The column map is built from the first row only, since every row of the statement has
        // the same columns.
        if (columns.empty()) {
            columns = ColumnIndexes(st);
        }
        ReadRecord(st, columns, layout, rows.emplace_back());
    }
    return rows;
}

std::optional<T_JNJR99_REC> FindPerson(Connection& db, int recNo) {
    T_JNJR99_REC person;
    // A number of zero or less returns nothing without a query, so callers can pass 0 to mean no
    // spouse.
    if (recNo <= 0 || !ReadOne(db, PersonLayout(), "REC_NO", recNo, person)) {
        return std::nullopt;
    }
    return person;
}

std::optional<T_JNJR99_REC> FindPersonByKey(Connection& db, const std::string& kana,
                                            const Date& birth) {
    Statement st(
        db, "SELECT REC_NO FROM " + Quote(PersonTable().name) + " WHERE KANA = ? AND BIRTH = ?");
    st.Bind(1, kana);
    st.Bind(2, IsoDateText(birth));
    if (!st.Step()) {
        return std::nullopt;
    }
    return FindPerson(db, static_cast<int>(st.Int(0)));
}

// The pair (KANA, BIRTH) is the unique key of the person table: a second case with it is
// refused before the database's own key violation, in words the adviser understands.
void RefuseKeyOfAnotherCase(Connection& db, const T_JNJR99_REC& person) {
    const auto holder = FindPersonByKey(db, person.KANA, person.BIRTH);
    // A holder with the saving case's own number is the same case saved again, and that is
    // allowed.
    if (holder && holder->REC_NO != person.REC_NO) {
        throw DbError(DbErrorClass::KeyViolation,
                      "ﾌﾘｶﾞﾅ「" + person.KANA + "」、生年月日 " +
                          FormatDate(person.BIRTH, "gggee\"年\"mm\"月\"dd\"日\"") +
                          " のﾃﾞｰﾀは、すでに保存されています（ケース番号 " +
                          std::to_string(holder->REC_NO) + "）。\r\n" +
                          "ﾌﾘｶﾞﾅか生年月日を確かめて下さい。",
                      0, PersonTable().name);
    }
}

// Drops every spouse field of a case and stamps it as updated now. It is used on a case whose link
// this save abandons.
void Unlink(Connection& db, int recNo, const DateTime& now) {
    Statement st(db, "UPDATE " + Quote(PersonTable().name) +
                         " SET HAIGUSYA = 0, HAI_BIRTH = NULL, MARIDE = NULL, UP_YMD = ?, "
                         "HAI_RECNO = 0 WHERE REC_NO = ?");
    st.Bind(1, StoredDateTimeText(now));
    st.Bind(2, static_cast<long long>(recNo));
    st.Run();
}

// The person row as stored: spouse and Okinawa fields only where they apply.
T_JNJR99_REC StoredPerson(const T_CASE_REC& rec, int recNo, int spouseRecNo,
                          const DateTime& created, const DateTime& now) {
    T_JNJR99_REC p = rec.person;
    p.REC_NO = recNo;
    p.YMD = created;
    p.UP_YMD = now;
    // The dependant count stored is the length of the list, not the field as edited.
    p.FUYOU = static_cast<int>(rec.dependants.size());
    // Without the spouse flag, every spouse field and the supplement flag are cleared, so no stale
    // link or date is stored.
    if (p.HAIGUSYA) {
        p.HAI_RECNO = spouseRecNo;
    } else {
        p.HAI_RECNO = 0;
        p.KyoseiKakyuNoFlg = false;
        p.HAI_BIRTH = {};
        p.MARIDE = {};
    }
    if (!p.OKINAWA) {
        p.S_OKINAWA = {};
        p.E_OKINAWA = {};
    }
    return p;
}

// The spouse case's person row. What the spouse case already holds of its own (creation time,
// dependants, Okinawa, memo, supplement flag) is kept.
T_JNJR99_REC SpouseRow(const T_CASE_REC& rec, const T_JNJR99_REC& person, int spouseRecNo,
                       const std::optional<T_JNJR99_REC>& existing, const DateTime& now) {
    // SEX is flipped and the two birth dates swap roles. For example, a client born 1952-04-02
    // with HAI_BIRTH 1955-01-01 gives the spouse row BIRTH 1955-01-01 and HAI_BIRTH 1952-04-02,
    // with HAI_RECNO pointing back at the client.
    T_JNJR99_REC s;
    if (existing) {
        s.YMD = existing->YMD;
        s.FUYOU = existing->FUYOU;
        s.OKINAWA = existing->OKINAWA;
        s.S_OKINAWA = existing->S_OKINAWA;
        s.E_OKINAWA = existing->E_OKINAWA;
        s.COMENT = existing->COMENT;
        s.KyoseiKakyuNoFlg = existing->KyoseiKakyuNoFlg;
    } else {
        s.YMD = now;
    }
    s.UP_YMD = now;
    s.KANA = rec.spouseKana;
    s.NAME = rec.spouseName;
    s.BIRTH = person.HAI_BIRTH;
    s.SEX = !person.SEX;
    s.HAIGUSYA = true;
    s.HAI_BIRTH = person.BIRTH;
    s.MARIDE = person.MARIDE;
    s.REC_NO = spouseRecNo;
    s.HAI_RECNO = person.REC_NO;
    return s;
}

bool SpouseEntered(const T_CASE_REC& rec) {
    // A spouse counts as entered only with the flag, name, reading and birth date all present;
    // otherwise Save writes no spouse row.
    return rec.person.HAIGUSYA && !rec.spouseName.empty() && !rec.spouseKana.empty() &&
           !rec.person.HAI_BIRTH.empty();
}

// The spouse case number: the stored case with the spouse's kana and birth date when there is
// one, else the number the case already links to, else a new one.
int ResolveSpouseNumber(Connection& db, const T_CASE_REC& rec, int recNo) {
    if (!SpouseEntered(rec)) {
        // When nothing is entered, the number from the earlier link is kept as it stands, which
        // may be 0.
        return rec.person.HAI_RECNO;
    }
    const auto byKey = FindPersonByKey(db, rec.spouseKana, rec.person.HAI_BIRTH);
    // A stored case holding the spouse's reading and birth date is reused. The spouse row written
    // later then replaces that case's person row instead of adding a second row with the same key.
    if (byKey && byKey->REC_NO != recNo) {
        return byKey->REC_NO;
    }
    if (rec.person.HAI_RECNO > 0) {
        return rec.person.HAI_RECNO;
    }
    const int next = NextNumber(db);
    // For a new case, its own row is not inserted yet, so NextNumber returns the case's own
    // number. In an empty table, for example, the case gets 1 and its spouse 2.
    return next == recNo ? next + 1 : next;
}

// The spouse's contact row takes the client's address where its own is empty.
void ShareAddress(Connection& db, const T_JNJR97_REC& contact, int spouseRecNo) {
    T_JNJR97_REC spouse;
    spouse.REC_NO = spouseRecNo;
    ReadOne(db, ContactLayout(), "REC_NO", spouseRecNo, spouse);
    // A ZIP of only spaces and the dash counts as empty here.
    if (spouse.ZIP.empty() || spouse.ZIP == "   -") {
        spouse.ZIP = contact.ZIP;
    }
    if (spouse.ADRESS.empty()) {
        spouse.ADRESS = contact.ADRESS;
    }
    if (spouse.TEL.empty()) {
        spouse.TEL = contact.TEL;
    }
    // The row is deleted and inserted again because it may or may not already exist. When none was
    // stored, ReadOne left spouse holding only its REC_NO.
    DeleteRows(db, ContactTable(), spouseRecNo);
    InsertRecord(db, ContactLayout(), spouse);
}

T_JNJR96_REC StoredAverages(const T_CASE_REC& rec, int recNo, const Date& today) {
    T_JNJR96_REC a = rec.averages;
    a.REC_NO = recNo;
    // A label whose type is above 0 stamps today's date; a type of 0 or less clears the day.
    const auto pattern = [&today](const std::string& label, Date& day, int& type) {
        type = PatternTypeOfLabel(label);
        day = type > 0 ? today : Date{};
    };
    pattern(rec.koPatternLabel, a.KO_DAY, a.KO_MODEL_TYPE);
    pattern(rec.kyPatternLabel, a.KY_DAY, a.KY_MODEL_TYPE);
    return a;
}

bool HasOrganisationData(const T_JNJRG96_REC& o) {
    return !o.NAME_CODE.empty() || !o.SOSIKI_CODE.empty() || !o.NYUSYA_YMD.empty() ||
           !o.SHIKAKU_DAY.empty();
}

// The client's blocks other than the person row, each under the case number.
void WriteBlocks(Connection& db, T_CASE_REC& rec, int recNo, const Date& today) {
    for (size_t i = 0; i < rec.dependants.size(); ++i) {
        T_JNJR95_REC& d = rec.dependants[i];
        d.REC_NO = recNo;
        // Dependants are numbered from 1 in list order, and Restore puts them back by that number.
        d.CHILD_NO = static_cast<int>(i) + 1;
        InsertRecord(db, DependantLayout(), d);
    }
    rec.averages = StoredAverages(rec, recNo, today);
    InsertRecord(db, AveragesLayout(), rec.averages);
    rec.contact.REC_NO = recNo;
    // The disability class is kept only when the flag is 1 or more.
    if (rec.contact.SYOGAI_FLG < 1) {
        rec.contact.SYOGAI_CLASS = 0;
    }
    InsertRecord(db, ContactLayout(), rec.contact);
    rec.settings.CODE = recNo;
    // Settings are not in the pre-save deletion list, so the old row is removed here before
    // inserting.
    DeleteRows(db, SettingsTable(), recNo);
    InsertRecord(db, SettingsLayout(), rec.settings);
    InsertListRows(db, PeriodLayout(), recNo, rec.StoredPeriods());
    InsertListRows(db, RemunerationLayout(), recNo, rec.StoredRemunerations());
    rec.organisation.REC_NO = recNo;
    if (HasOrganisationData(rec.organisation)) {
        // The old organisation row is removed only when a new one replaces it, so an empty
        // organisation block leaves the stored row in place.
        DeleteRows(db, OrganisationTable(), recNo);
        InsertRecord(db, OrganisationLayout(), rec.organisation);
    }
}

T_JNJRG96_REC ReadOrganisation(Connection& db, int recNo) {
    T_JNJRG96_REC o;
    ReadOne(db, OrganisationLayout(), "REC_NO", recNo, o);
    return o;
}

// A read that sees one consistent state of the folder.
class ReadTransaction {
public:
    explicit ReadTransaction(Connection& db) : db_(db) { db_.Exec("BEGIN"); }
    // The COMMIT result is not checked, so the destructor raises nothing.
    ~ReadTransaction() { sqlite3_exec(db_.handle(), "COMMIT", nullptr, nullptr, nullptr); }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    Connection& db_;
};

}  // namespace

std::string DiskFullMessage(long long freeBytes) {
    return "ﾃﾞｨｽｸに空き領域がありません。\r\n\r\n" + FormatAmount(kRequiredFreeBytes, 15) +
           "ﾊﾞｲﾄ 必要\r\n" + FormatAmount(static_cast<double>(freeBytes), 15) + "ﾊﾞｲﾄ 空き";
}

CaseStore::CaseStore(std::string folder, const VolumeInfo& volumes)
    : folder_(std::move(folder)), volumes_(volumes) {}

SaveOutcome CaseStore::Save(T_CASE_REC& rec, const DateTime& now) {
    const long long freeBytes = volumes_.FreeBytes(folder_);
    // A negative figure is taken as unknown and does not stop the save.
    if (freeBytes >= 0 && freeBytes < kRequiredFreeBytes) {
        throw DbError(DbErrorClass::DiskFull, DiskFullMessage(freeBytes));
    }
    Connection db(DataDatabasePath(folder_), Connection::Mode::OpenExisting);
    WriteTransaction tx(db);
    // All writes fill this copy. If anything throws before the commit, the caller's record keeps
    // its earlier contents.
    T_CASE_REC saved = rec;
    SaveOutcome outcome;
    DateTime created = now;
    const std::optional<T_JNJR99_REC> stored = FindPerson(db, rec.person.REC_NO);
    if (stored) {
        outcome.existed = true;
        // A stored case keeps its creation time, falling back to now when the stored time is
        // empty.
        created = stored->YMD.empty() ? now : stored->YMD;
        for (const TableDef* table : RowsDeletedBeforeSave()) {
            DeleteRows(db, *table, rec.person.REC_NO);
        }
    }
    // A number with no stored row, including 0 or less, is treated as a new case and gets the next
    // free number.
    const int recNo = stored ? rec.person.REC_NO : NextNumber(db);
    const int spouseRecNo = ResolveSpouseNumber(db, rec, recNo);
    saved.person = StoredPerson(rec, recNo, spouseRecNo, created, now);
    // The key check runs after StoredPerson so that it compares against the final case number.
    RefuseKeyOfAnotherCase(db, saved.person);
    InsertRecord(db, PersonLayout(), saved.person);

    const int linkedSpouse = saved.person.HAI_RECNO;
    // With the flag off, StoredPerson has zeroed HAI_RECNO, but spouseRecNo still holds the
    // earlier link, and that case is unlinked.
    if (spouseRecNo > 0 && !saved.person.HAIGUSYA) {
        Unlink(db, spouseRecNo, now);
    } else if (linkedSpouse > 0 && SpouseEntered(saved)) {
        const std::optional<T_JNJR99_REC> existing = FindPerson(db, linkedSpouse);
        if (existing) {
            // An existing spouse row is replaced, keeping the fields SpouseRow carries over;
            // otherwise a new spouse case is created under the resolved number.
            DeleteRows(db, PersonTable(), linkedSpouse);
        }
        InsertRecord(db, PersonLayout(),
                     SpouseRow(saved, saved.person, linkedSpouse, existing, now));
    }
    // A spouse linked before the edit that is neither the current spouse nor this case loses its
    // link, and its number is reported to the caller.
    if (rec.previousSpouseRecNo > 0 && rec.previousSpouseRecNo != linkedSpouse &&
        rec.previousSpouseRecNo != recNo) {
        Unlink(db, rec.previousSpouseRecNo, now);
        outcome.previousSpouseRecNo = rec.previousSpouseRecNo;
    }
    WriteBlocks(db, saved, recNo, now.date);
    // The address is shared only when the spouse's row exists, since a flag without a full entry
    // can keep a number that has no row.
    if (linkedSpouse > 0 && FindPerson(db, linkedSpouse)) {
        ShareAddress(db, saved.contact, linkedSpouse);
    }
    tx.Commit();

    // Only the blocks given their numbers are copied back; the caller's period and remuneration
    // lists stay as they were.
    rec.person = saved.person;
    rec.dependants = saved.dependants;
    rec.averages = saved.averages;
    rec.contact = saved.contact;
    rec.settings = saved.settings;
    rec.organisation = saved.organisation;
    rec.MarkSaved();
    outcome.recNo = recNo;
    outcome.spouseRecNo = linkedSpouse;
    return outcome;
}

T_CASE_REC CaseStore::Restore(int recNo) {
    Connection db(DataDatabasePath(folder_), Connection::Mode::OpenExisting);
    ReadTransaction read(db);
    T_CASE_REC rec;
    rec.person.REC_NO = recNo;
    if (const auto person = FindPerson(db, recNo)) {
        rec.person = *person;
    }
    // The stored count is clamped to 0..kMaxDependants before it sizes the list. Rows whose
    // CHILD_NO falls outside 1..FUYOU are dropped, and missing numbers stay default records.
    rec.person.FUYOU = std::clamp(rec.person.FUYOU, 0, kMaxDependants);
    rec.dependants.resize(static_cast<size_t>(rec.person.FUYOU));
    for (const T_JNJR95_REC& d : ReadMany(db, DependantLayout(), recNo, "CHILD_NO")) {
        if (d.CHILD_NO >= 1 && d.CHILD_NO <= rec.person.FUYOU) {
            rec.dependants[static_cast<size_t>(d.CHILD_NO - 1)] = d;
        }
    }
    ReadOne(db, AveragesLayout(), "REC_NO", recNo, rec.averages);
    ReadOne(db, ContactLayout(), "REC_NO", recNo, rec.contact);
    rec.organisation = ReadOrganisation(db, recNo);
    // Without the flag or a positive link this is 0, which FindPerson answers with nothing.
    const int spouseRecNo =
        rec.person.HAIGUSYA && rec.person.HAI_RECNO > 0 ? rec.person.HAI_RECNO : 0;
    if (const auto spouse = FindPerson(db, spouseRecNo)) {
        rec.spouseKana = spouse->KANA;
        rec.spouseName = spouse->NAME;
        // The spouse's birth date is taken from the spouse's own row, not the client's copy.
        rec.person.HAI_BIRTH = spouse->BIRTH;
    }
    ReadOne(db, SettingsLayout(), "CODE", recNo, rec.settings);
    T_JNJR980_REC partner;
    // Partner figures come from the spouse case's settings row, keyed by its number in CODE.
    if (spouseRecNo > 0 && ReadOne(db, SettingsLayout(), "CODE", spouseRecNo, partner)) {
        rec.partner = PartnerFiguresOf(partner);
    }
    // Derived values are computed from the restored person row before the periods and
    // remunerations go in, and the read-back corrections come after both.
    rec.RecomputeDerived();
    rec.SetPeriods(ReadMany(db, PeriodLayout(), recNo, "YMD"));
    rec.SetRemunerations(ReadMany(db, RemunerationLayout(), recNo, "YMD, KUBUN"));
    rec.ApplyReadBackCorrections();
    rec.MarkLoaded();
    return rec;
}

void CaseStore::Delete(int recNo, const DateTime& now) {
    Connection db(DataDatabasePath(folder_), Connection::Mode::OpenExisting);
    WriteTransaction tx(db);
    const std::optional<T_JNJR99_REC> person = FindPerson(db, recNo);
    // The link is read before the rows are deleted, since the person row goes with them.
    const int spouseRecNo = person && person->HAIGUSYA ? person->HAI_RECNO : 0;
    for (const TableDef* table : RowsOfACase()) {
        DeleteRows(db, *table, recNo);
    }
    if (spouseRecNo > 0) {
        // Only the link and update time are cleared, unlike Unlink. The spouse case keeps its
        // spouse flag and dates.
        Statement st(db, "UPDATE " + Quote(PersonTable().name) +
                             " SET HAI_RECNO = 0, UP_YMD = ? WHERE REC_NO = ?");
        st.Bind(1, StoredDateTimeText(now));
        st.Bind(2, static_cast<long long>(spouseRecNo));
        st.Run();
    }
    tx.Commit();
}

bool CaseStore::Exists(int recNo) {
    // Opens its own connection through Person on each call.
    return Person(recNo).has_value();
}

std::optional<T_JNJR99_REC> CaseStore::Person(int recNo) {
    Connection db(DataDatabasePath(folder_), Connection::Mode::OpenExisting);
    return FindPerson(db, recNo);
}

int CaseStore::NextCaseNumber() {
    Connection db(DataDatabasePath(folder_), Connection::Mode::OpenExisting);
    return NextNumber(db);
}

int CaseStore::SpouseCaseNumber(int recNo) {
    Connection db(DataDatabasePath(folder_), Connection::Mode::OpenExisting);
    const auto person = FindPerson(db, recNo);
    return person && person->HAI_RECNO > 0 ? person->HAI_RECNO : 0;
}

std::vector<std::pair<int, CaseSummary>> CaseStore::Summaries(const std::vector<int>& recNos) {
    Connection db(DataDatabasePath(folder_), Connection::Mode::OpenExisting);
    ReadTransaction read(db);
    // The four statements are prepared once and rebound for each number, all read under one
    // transaction.
    Statement person(db,
                     "SELECT * FROM " + Quote(PersonTable().name) + " WHERE REC_NO = ? LIMIT 1");
    Statement contact(db,
                      "SELECT * FROM " + Quote(ContactTable().name) + " WHERE REC_NO = ? LIMIT 1");
    Statement organisation(
        db, "SELECT * FROM " + Quote(OrganisationTable().name) + " WHERE REC_NO = ? LIMIT 1");
    Statement periods(db,
                      "SELECT count(*) FROM " + Quote(PeriodTable().name) + " WHERE REC_NO = ?");
    std::vector<std::pair<int, CaseSummary>> rows;
    for (int recNo : recNos) {
        for (Statement* st : {&person, &contact, &organisation, &periods}) {
            st->Reset();
            st->Bind(1, static_cast<long long>(recNo));
        }
        // Numbers without a person row are skipped, so the result can be shorter than recNos; it
        // follows their order.
        if (!person.Step()) {
            continue;
        }
        CaseSummary summary;
        ReadRecord(person, ColumnIndexes(person), PersonLayout(), summary.person);
        if (contact.Step()) {
            ReadRecord(contact, ColumnIndexes(contact), ContactLayout(), summary.contact.emplace());
        }
        if (organisation.Step()) {
            ReadRecord(organisation, ColumnIndexes(organisation), OrganisationLayout(),
                       summary.organisation.emplace());
        }
        // A count always yields one row, so its step needs no check.
        periods.Step();
        summary.periodCount = static_cast<int>(periods.Int(0));
        rows.emplace_back(recNo, std::move(summary));
    }
    return rows;
}

}  // namespace vernoa
