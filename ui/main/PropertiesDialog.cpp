/*
 * Builds the properties of one case as a fixed sequence of text lines and shows them joined in a
 * read-only, selectable label with an OK button. PropertyLines does all the formatting; the dialog
 * only lays it out.
 */
#include "ui/main/PropertiesDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Calendar.h"
#include "core/Era.h"
#include "ui/main/ListColumns.h"

namespace vernoa {

namespace {

constexpr const char* kLongDate = "gggee\"年\"mm\"月\"dd\"日(\"aaaa\")\"";
constexpr const char* kStamp = "ggg ee\"年\"mm\"月\"dd\"日(\"aaaa\")\" ampm hh:nn ";

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// An empty date gives the missing text without the suffix.
QString DateOr(const Date& d, const char* suffix, const char* missing) {
    return d.empty() ? QString(missing) : Text(FormatDate(d, kLongDate)) + suffix;
}

}  // namespace

QStringList PropertyLines(const CaseSummary& s, const MasterLists& masters, const Date& today) {
    const T_JNJR99_REC& p = s.person;
    // A case with no contact record is described from a default-constructed one.
    const T_JNJR97_REC c = s.contact.value_or(T_JNJR97_REC{});
    QStringList lines;
    lines << Text(p.KANA) << Text(p.NAME);
    lines << DateOr(p.BIRTH, " 生まれ", "");
    lines << (p.BIRTH.empty() ? QString() : Text(AgeYearsMonthsText(today, p.BIRTH)));
    lines << (p.SEX ? "男性" : "女性");
    lines << (p.HAIGUSYA ? "あり" : "なし");
    // The spouse lines are written as empty lines when there is no spouse, so the lines after them
    // keep their positions.
    lines << (p.HAIGUSYA ? DateOr(p.HAI_BIRTH, " 生まれ", "配偶者生年月日は未入力") : QString());
    lines << (p.HAIGUSYA ? DateOr(p.MARIDE, "", "結婚日は未入力") : QString());
    lines << QString::number(p.FUYOU) + "人";
    lines << (p.OKINAWA ? "あり" : "なし");
    // Unlike the spouse lines, the two Okinawa date lines are added only when Okinawa is set, so
    // the lines after them move by two.
    if (p.OKINAWA) {
        lines << DateOr(p.S_OKINAWA, " から", "沖縄自年月日は未入力")
              << DateOr(p.E_OKINAWA, " まで", "沖縄至年月日は未入力");
    }
    QString disability = "なし";
    if (c.SYOGAI_FLG == 1 || c.SYOGAI_FLG == 2) {
        // Only grades 1 to 3 are shown; flag 2 with grade 3 gives "3級の障害共済年金 受給中", and any flag
        // other than 1 or 2 gives "なし".
        const QString grade = c.SYOGAI_CLASS >= 1 && c.SYOGAI_CLASS <= 3
                                  ? QString::number(c.SYOGAI_CLASS) + "級の"
                                  : "";
        disability = grade + (c.SYOGAI_FLG == 1 ? "障害厚生年金 受給中" : "障害共済年金 受給中");
    }
    lines << disability;
    lines << Text(c.ZIP) << Text(c.ADRESS) << Text(c.TEL) << Text(c.ZEVIVE_NO);
    for (const auto& [attribute, chosen] :
         {std::pair{&masters.attribute1, c.FILLER_1}, std::pair{&masters.attribute2, c.FILLER_2}}) {
        // An attribute gets a line only when it is defined, so there can be zero, one or two of
        // these lines.
        if (attribute->defined) {
            lines << Text(attribute->title) + " " + AttributeText(*attribute, chosen);
        }
    }
    // For example, 0 periods give "なし" and 4 give "4 件あり".
    lines << (s.periodCount == 0 ? QString("なし") : QString::number(s.periodCount) + " 件あり");
    lines << Text(FormatDate(p.YMD, kStamp)) << Text(FormatDate(p.UP_YMD, kStamp));
    lines << Text(p.COMENT);
    return lines;
}

PropertiesDialog::PropertiesDialog(const CaseSummary& summary, const MasterLists& masters,
                                   const Date& today, QWidget* parent)
    : QDialog(parent) {
    setObjectName("PropertiesDialog");
    setWindowTitle("ﾌﾟﾛﾊﾟﾃｨ");
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(PropertyLines(summary, masters, today).join('\n'), this);
    text->setObjectName("PropertiesText");
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text);
    auto* ok = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(ok, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(ok);
}

}  // namespace vernoa
