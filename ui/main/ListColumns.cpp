/*
 * Turns a case summary into one row of the processing list, with display text for the chosen
 * columns and hidden sort keys. The column table is static and stored in id order, so an id works
 * as an index into it. BuildListRow walks the chosen column ids and asks Cell for each one's text.
 * For columns flagged dateColumn it also asks DateKey, so dateKeys lines up with the date columns
 * in display order. Cell, DateKey and the catalogue's dateColumn flags must agree on which ids are
 * dates: 3, 10, 11, 16, 17, 19 and 20.
 */
#include "ui/main/ListColumns.h"

#include "core/Era.h"

namespace vernoa {

namespace {

// Display formats. DayKey and StampKey use all-digit, fixed-width formats instead, so comparing
// the keys as strings gives date order.
constexpr const char* kEraDate = "ggg ee\"年\"mm\"月\"dd\"日\"";
constexpr const char* kStamp = "yyyy\"/\"mm\"/\"dd\" \"ampm\" \"hh\":\"nn";

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}
QString Era(const Date& d) {
    return Text(FormatDate(d, kEraDate));
}
QString Stamp(const DateTime& dt) {
    return Text(FormatDate(dt, kStamp));
}
QString DayKey(const Date& d) {
    return Text(FormatDate(d, "yyyymmdd"));
}
QString StampKey(const DateTime& dt) {
    return Text(FormatDate(dt, "yyyymmddhhnnss"));
}

// A missing contact is replaced by a default-built record, so the contact columns still format
// something. Columns 5 and 6 test hasContact themselves so that a default FILLER value is never
// looked up among the attribute values. Unknown ids give an empty cell.
QString Cell(int id, const CaseSummary& s, const MasterLists& masters) {
    const T_JNJR99_REC& p = s.person;
    const T_JNJR97_REC contact = s.contact.value_or(T_JNJR97_REC{});
    const bool hasContact = s.contact.has_value();
    switch (id) {
        case 0:
            return Text(p.NAME);
        case 1:
            return Text(p.KANA);
        case 2:
            // Any nonzero SEX shows as "男", zero as "女".
            return p.SEX ? "男" : "女";
        case 3:
            return Era(p.BIRTH);
        case 4:
            return Text(contact.ZEVIVE_NO);
        case 5:
            return hasContact ? AttributeText(masters.attribute1, contact.FILLER_1) : QString();
        case 6:
            return hasContact ? AttributeText(masters.attribute2, contact.FILLER_2) : QString();
        case 7:
            return Text(contact.ZIP);
        case 8:
            return Text(contact.ADRESS);
        case 9:
            return Text(contact.TEL);
        case 10:
            return Stamp(p.UP_YMD);
        case 11:
            return Stamp(p.YMD);
        case 12:
            // The CRLF pair is replaced first, so it becomes one space, not two.
            return Text(p.COMENT).replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
        case 13:
            // Only flag values 1 and 2 have a text; any other value shows nothing.
            return contact.SYOGAI_FLG == 1 ? "厚生" : contact.SYOGAI_FLG == 2 ? "共済" : "";
        case 14:
            // Both values must be positive. For example, flag 1 with class 2 gives "2級", and flag
            // 1 with class 0 gives an empty cell.
            return contact.SYOGAI_FLG > 0 && contact.SYOGAI_CLASS > 0
                       ? QString::number(contact.SYOGAI_CLASS) + "級"
                       : QString();
        case 15:
            return p.OKINAWA ? "有" : "";
        case 16:
            // The dates are blank while the matching flag is off, even if date fields are set.
            return p.OKINAWA ? Era(p.S_OKINAWA) : QString();
        case 17:
            return p.OKINAWA ? Era(p.E_OKINAWA) : QString();
        case 18:
            return p.HAIGUSYA ? "有" : "";
        case 19:
            return p.HAIGUSYA ? Era(p.HAI_BIRTH) : QString();
        case 20:
            return p.HAIGUSYA ? Era(p.MARIDE) : QString();
        case 21:
            // FUYOU 3 gives "3人"; zero or a negative count gives an empty cell.
            return p.FUYOU > 0 ? QString::number(p.FUYOU) + "人" : QString();
        case 22:
            return s.periodCount > 0 ? "有" : "";
        case 23:
            return s.organisation ? Text(s.organisation->NAME_CODE) : QString();
        case 24:
            return s.organisation ? Text(s.organisation->SOSIKI_CODE) : QString();
        default:
            return {};
    }
}

// Gives the sort key for the date columns only. For 16, 17, 19 and 20 the key is empty exactly
// when Cell's text is, so rows with a blank date sort together.
QString DateKey(int id, const T_JNJR99_REC& p) {
    switch (id) {
        case 3:
            return DayKey(p.BIRTH);
        case 10:
            return StampKey(p.UP_YMD);
        case 11:
            return StampKey(p.YMD);
        case 16:
            return p.OKINAWA ? DayKey(p.S_OKINAWA) : QString();
        case 17:
            return p.OKINAWA ? DayKey(p.E_OKINAWA) : QString();
        case 19:
            return p.HAIGUSYA ? DayKey(p.HAI_BIRTH) : QString();
        case 20:
            return p.HAIGUSYA ? DayKey(p.MARIDE) : QString();
        default:
            return {};
    }
}

}  // namespace

const QVector<ListColumn>& ListColumnCatalogue() {
    static const QVector<ListColumn> columns{
        {0, "名前", 108, false, 'N', false},       {1, "ﾌﾘｶﾞﾅ", 96, false, 'F', false},
        {2, "性別", 38, true, 'S', false},         {3, "生年月日", 124, false, 'B', true},
        {4, "基礎年金番号", 90, true, 'G', false}, {5, "ﾏｽﾀ属性１", 108, false, '1', false},
        {6, "ﾏｽﾀ属性２", 108, false, '2', false},  {7, "〒", 68, true, 'Z', false},
        {8, "住所", 349, false, 'D', false},       {9, "TEL", 97, false, 'T', false},
        {10, "更新日付", 148, false, 'U', true},   {11, "作成日付", 148, false, 'C', true},
        {12, "ｺﾒﾝﾄ", 352, false, 'M', false},      {13, "障害", 38, true, 'Y', false},
        {14, "等級", 38, true, 'X', false},        {15, "沖縄", 38, true, 'O', false},
        {16, "沖縄自年月", 124, false, 'P', true}, {17, "沖縄至年月", 124, false, 'Q', true},
        {18, "配偶者", 52, true, 'H', false},      {19, "配偶者生年月日", 124, false, 'I', true},
        {20, "結婚日", 124, false, 'J', true},     {21, "扶養者", 52, true, 'L', false},
        {22, "加入歴", 52, true, 'K', false},      {23, "氏名ｺｰﾄﾞ", 90, true, 'A', false},
        {24, "組織ｺｰﾄﾞ", 68, true, 'E', false},
    };
    return columns;
}

const ListColumn& ListColumnById(int id) {
    // Out-of-range ids are clamped rather than rejected: -1 reads column 0 and 30 reads column 24.
    // Neither is a date column, so BuildListRow adds no key for them, and Cell returns an empty
    // cell.
    return ListColumnCatalogue()[qBound(0, id, 24)];
}

QVector<int> DefaultListColumns() {
    // Birth date, update stamp, creation stamp and the enrolment-history flag.
    return {3, 10, 11, 22};
}

QString ListColumnTitle(int id, const MasterLists& masters) {
    if (id == 5 && masters.attribute1.defined) {
        return QString::fromStdString(masters.attribute1.title);
    }
    if (id == 6 && masters.attribute2.defined) {
        return QString::fromStdString(masters.attribute2.title);
    }
    return ListColumnById(id).title;
}

// chosenNo 0 means nothing was chosen. The first value whose NO matches is used. CODE 0 shows as
// blanks. With CODE 12 the text is "   12 " followed by the name; a code longer than five
// characters is not cut. No match gives an empty string.
QString AttributeText(const MasterAttribute& attribute, int chosenNo) {
    if (!attribute.defined || chosenNo == 0) {
        return {};
    }
    for (const AttributeValue& v : attribute.values) {
        if (v.NO == chosenNo) {
            const QString code = v.CODE == 0 ? QString() : QString::number(v.CODE);
            return code.rightJustified(5, ' ') + " " + QString::fromStdString(v.NAME);
        }
    }
    return {};
}

// cells always holds one more entry than columns, because the caption comes first. For the
// defaults {3, 10, 11, 22} a row has 5 cells and 3 date keys.
ListRow BuildListRow(int recNo, const CaseSummary& summary, const QVector<int>& columns,
                     const MasterLists& masters) {
    ListRow row;
    row.recNo = recNo;
    row.male = summary.person.SEX;
    row.caption = Text(summary.person.NAME);
    row.kana = Text(summary.person.KANA);
    row.cells << row.caption;
    for (int id : columns) {
        row.cells << Cell(id, summary, masters);
        if (ListColumnById(id).dateColumn) {
            row.dateKeys << DateKey(id, summary.person);
        }
    }
    return row;
}

}  // namespace vernoa
