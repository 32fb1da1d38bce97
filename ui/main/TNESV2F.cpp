/*
 * Builds the read-only property window for one stored case. BuildCaseProperties turns the case
 * summary, the master attribute lists and today's date into three lists of PropertyItem. The
 * constructor puts the basic list on one tab. The second tab holds the other list, with a group
 * box of master attributes under it. AddRows turns each item into a caption label and a
 * selectable, wrapping value label. Optional dates that are missing show a "not entered" text or
 * nothing, depending on the row.
 */
#include "ui/main/TNESV2F.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/Calendar.h"
#include "core/Era.h"
#include "ui/main/ListColumns.h"

namespace vernoa {

namespace {

// These are the two patterns given to FormatDate. The long date ends with the weekday in
// parentheses, and the stamp form adds a time after it.
constexpr const char* kLongDate = "gggee\"年\"mm\"月\"dd\"日(\"aaaa\")\"";
constexpr const char* kStamp = "ggg ee\"年\"mm\"月\"dd\"日(\"aaaa\")\" ampm hh:nn";

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

// An empty date returns missing as it is, without the suffix. Otherwise the suffix is appended to
// the long date, as " 生まれ" is for a birth date.
QString DateOr(const Date& d, const char* suffix, const char* missing) {
    return d.empty() ? QString(missing) : Text(FormatDate(d, kLongDate)) + suffix;
}

QString Disability(const T_JNJR97_REC& c) {
    // Only flag values 1 and 2 mean that a disability pension is being received; any other value
    // reads as none.
    if (c.SYOGAI_FLG != 1 && c.SYOGAI_FLG != 2) {
        return "なし";
    }
    // A grade outside 1 to 3 is dropped and only the pension kind is shown. For example, flag 1
    // with grade 2 gives "2級の障害厚生年金 受給中", and flag 2 with grade 0 gives "障害共済年金 受給中".
    const QString grade = c.SYOGAI_CLASS >= 1 && c.SYOGAI_CLASS <= 3
                              ? QString::number(c.SYOGAI_CLASS) + "級の"
                              : QString();
    return grade + (c.SYOGAI_FLG == 1 ? "障害厚生年金 受給中" : "障害共済年金 受給中");
}

QVector<PropertyItem> BasicItems(const T_JNJR99_REC& p, const Date& today) {
    // The spouse and Okinawa flags decide the dependent date rows. When a flag is set, the row
    // shows the date or a "not entered" note. When it is off, the row is still listed but its
    // value is empty.
    const bool spouse = p.HAIGUSYA;
    const bool okinawa = p.OKINAWA;
    return {
        {"Kana", "ﾌﾘｶﾞﾅ", Text(p.KANA)},
        {"Name", "氏名", Text(p.NAME)},
        {"Sex", "性別", p.SEX ? "男性" : "女性"},
        {"Birth", "生年月日", DateOr(p.BIRTH, " 生まれ", "")},
        {"Age", "年齢", p.BIRTH.empty() ? QString() : Text(AgeYearsMonthsText(today, p.BIRTH))},
        {"Spouse", "配偶者", spouse ? "あり" : "なし"},
        {"SpouseBirth", "配偶者生年月日",
         spouse ? DateOr(p.HAI_BIRTH, " 生まれ", "配偶者生年月日は未入力") : QString()},
        {"Marriage", "結婚日", spouse ? DateOr(p.MARIDE, "", "結婚日は未入力") : QString()},
        {"Dependants", "扶養者", QString::number(p.FUYOU) + "人"},
        {"Okinawa", "沖縄居住", okinawa ? "あり" : "なし"},
        {"OkinawaFrom", "沖縄自年月日",
         okinawa ? DateOr(p.S_OKINAWA, " から", "沖縄自年月日は未入力") : QString()},
        {"OkinawaTo", "沖縄至年月日",
         okinawa ? DateOr(p.E_OKINAWA, " まで", "沖縄至年月日は未入力") : QString()},
        {"Created", "作成日時", Text(FormatDate(p.YMD, kStamp))},
        {"Updated", "更新日時", Text(FormatDate(p.UP_YMD, kStamp))},
        {"Comment", "ｺﾒﾝﾄ", Text(p.COMENT)},
    };
}

QVector<PropertyItem> OtherItems(const CaseSummary& s) {
    // A case with no contact record still gets every row, filled from a default-constructed
    // record.
    const T_JNJR97_REC c = s.contact.value_or(T_JNJR97_REC{});
    return {
        {"Zip", "郵便番号", Text(c.ZIP)},
        {"Address", "住所", Text(c.ADRESS)},
        {"Tel", "電話番号", Text(c.TEL)},
        {"PensionNo", "基礎年金番号", Text(c.ZEVIVE_NO)},
        {"Disability", "障害年金", Disability(c)},
        {"Periods", "保険加入記録",
         s.periodCount == 0 ? QString("なし") : QString::number(s.periodCount) + " 件あり"},
    };
}

QVector<PropertyItem> AttributeItems(const CaseSummary& s, const MasterLists& masters) {
    const T_JNJR97_REC c = s.contact.value_or(T_JNJR97_REC{});
    QVector<PropertyItem> items;
    // Each master attribute is added only when it is defined, so the list holds zero, one or two
    // items. An empty list makes BuildAttributes hide its group box.
    if (masters.attribute1.defined) {
        items.push_back({"Attribute1", Text(masters.attribute1.title),
                         AttributeText(masters.attribute1, c.FILLER_1)});
    }
    if (masters.attribute2.defined) {
        items.push_back({"Attribute2", Text(masters.attribute2.title),
                         AttributeText(masters.attribute2, c.FILLER_2)});
    }
    return items;
}

QLabel* ValueLabel(const PropertyItem& item, QWidget* parent) {
    auto* value = new QLabel(item.value, parent);
    value->setObjectName(QString(item.name) + "Text");
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    value->setWordWrap(true);
    // The minimum width is the advance of 24 copies of one fixed character in the label's font.
    // Longer values wrap onto further lines.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QString(24, QChar(0x540D))));
    return value;
}

void AddRows(QFormLayout* form, const QVector<PropertyItem>& items, QWidget* parent) {
    for (const PropertyItem& item : items) {
        // Each caption gets a full-width colon appended, and its object name pairs with the value
        // label's name.
        auto* caption = new QLabel(item.caption + "：", parent);
        caption->setObjectName(QString(item.name) + "Caption");
        form->addRow(caption, ValueLabel(item, parent));
    }
}

}  // namespace

CaseProperties BuildCaseProperties(const CaseSummary& summary, const MasterLists& masters,
                                   const Date& today) {
    return {BasicItems(summary.person, today), OtherItems(summary),
            AttributeItems(summary, masters)};
}

QString TodayText(const Date& today) {
    return "【本日】　" + Text(FormatDate(today, kLongDate));
}

TNESV2F::TNESV2F(const CaseSummary& summary, const MasterLists& masters, const Date& today,
                 QWidget* parent)
    : Form(parent) {
    setObjectName("TNESV2F");
    setWindowTitle("ﾌﾟﾛﾊﾟﾃｨ");
    const CaseProperties properties = BuildCaseProperties(summary, masters, today);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("PageControl1");
    tabs->addTab(BuildPage(properties.basic), "基本属性");
    QWidget* other = BuildPage(properties.other);
    // BuildPage gives each page a QVBoxLayout holding the form and then a stretch. Index 1
    // therefore puts the attribute group between them, and the static_cast relies on that layout
    // type.
    auto* otherLayout = static_cast<QVBoxLayout*>(other->layout());
    otherLayout->insertWidget(1,
                              BuildAttributes(properties.attributes, other));  // above the stretch
    tabs->addTab(other, "その他");
    auto* todayLabel = new QLabel(TodayText(today), this);
    todayLabel->setObjectName("TodayLabel");
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(todayLabel);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs);
    layout->addLayout(bottom);
}

QWidget* TNESV2F::BuildPage(const QVector<PropertyItem>& items) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    AddRows(form, items, page);
    layout->addLayout(form);
    layout->addStretch(1);
    return page;
}

QWidget* TNESV2F::BuildAttributes(const QVector<PropertyItem>& items, QWidget* page) {
    auto* box = new QGroupBox("ﾏｽﾀ属性", page);
    box->setObjectName("AttributeBox");
    auto* form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    AddRows(form, items, box);
    box->setVisible(!items.isEmpty());
    return box;
}

}  // namespace vernoa
