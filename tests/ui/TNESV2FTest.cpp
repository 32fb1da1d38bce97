/*
 * Tests how a case's properties are built and shown. BuildCaseProperties turns a CaseSummary and
 * the MasterLists, for a given reference date, into three lists of name and value items: basic,
 * other and attributes. The data-driven test compares those lists for two fixture cases. The
 * window tests build TNESV2F from the same fixtures and check the tab titles, the caption and
 * value label pairs, their layout, the today label and the hidden attribute box.
 */
#include "ui/main/TNESV2F.h"

#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QtTest>

// QTest data columns of these types need them registered as metatypes.
Q_DECLARE_METATYPE(vernoa::CaseSummary)
Q_DECLARE_METATYPE(vernoa::MasterLists)

namespace vernoa {

namespace {

// A married man with a disability pension, three stored periods and the first attribute chosen.
CaseSummary MarriedMan() {
    CaseSummary s;
    s.person.KANA = "ｻﾄｳ ｲﾁﾛｳ";
    s.person.NAME = "佐藤 一郎";
    s.person.BIRTH = {1952, 4, 2};
    s.person.SEX = true;
    s.person.HAIGUSYA = true;
    s.person.MARIDE = {1980, 5, 5};
    s.person.FUYOU = 2;
    // The created time 10:00 shows as 午前 10:00, and the updated 15:05 shows on a 12-hour clock as
    // 午後 03:05.
    s.person.YMD = {{2011, 9, 1}, 10, 0, 0};
    s.person.UP_YMD = {{2011, 9, 30}, 15, 5, 0};
    s.person.COMENT = "年金相談 2回目";
    s.contact = T_JNJR97_REC{};
    s.contact->ZIP = "160-0023";
    s.contact->ADRESS = "東京都新宿区西新宿2-8-1";
    s.contact->TEL = "03-1234-5678";
    s.contact->ZEVIVE_NO = "1234-567890";
    // Disability flag 1 with class 2 is shown as a grade 2 employees' disability pension.
    s.contact->SYOGAI_FLG = 1;
    s.contact->SYOGAI_CLASS = 2;
    s.contact->FILLER_1 = 2;
    s.periodCount = 3;
    return s;
}

// A single woman who lived in Okinawa (no end date entered), on a mutual-aid disability pension
// without a grade, nothing stored yet.
CaseSummary OkinawaWoman() {
    CaseSummary s;
    s.person.KANA = "ﾋｶﾞ ﾐﾄﾞﾘ";
    s.person.NAME = "比嘉 みどり";
    s.person.BIRTH = {1959, 1, 19};
    s.person.SEX = false;
    s.person.OKINAWA = true;
    s.person.S_OKINAWA = {1959, 1, 19};
    s.contact = T_JNJR97_REC{};
    // Flag 2 with no class gives the mutual-aid text without a grade. With no stored times and no
    // periods, Created and Updated are empty and Periods reads なし.
    s.contact->SYOGAI_FLG = 2;
    return s;
}

MasterLists RegionDefined() {
    MasterLists masters;
    masters.attribute1 = {true, "地域", {{1, 1, "東京"}, {2, 2, "大阪"}}};
    return masters;
}

// Formats each item as name=value so a whole group compares as one string list.
QStringList Values(const QVector<PropertyItem>& items) {
    QStringList values;
    for (const PropertyItem& item : items) {
        values << QString(item.name) + "=" + item.value;
    }
    return values;
}

}  // namespace

class TNESV2FTest : public QObject {
    Q_OBJECT
private slots:
    void thePropertiesOfACase_data() {
        QTest::addColumn<CaseSummary>("summary");
        QTest::addColumn<MasterLists>("masters");
        QTest::addColumn<QStringList>("basic");
        QTest::addColumn<QStringList>("other");
        QTest::addColumn<QStringList>("attributes");
        // Ages on 2011-10-01: 1952-04-02 is 713 months (59歳 5ヶ月), 1959-01-19 is 632 months
        // (52歳 8ヶ月), one month less for a birthday later in the month.
        QTest::newRow("married man, graded disability, region chosen")
            << MarriedMan() << RegionDefined()
            << QStringList{"Kana=ｻﾄｳ ｲﾁﾛｳ",
                           "Name=佐藤 一郎",
                           "Sex=男性",
                           "Birth=昭和27年04月02日(水曜日) 生まれ",
                           "Age=59歳 5ヶ月",
                           "Spouse=あり",
                           "SpouseBirth=配偶者生年月日は未入力",
                           "Marriage=昭和55年05月05日(月曜日)",
                           "Dependants=2人",
                           "Okinawa=なし",
                           "OkinawaFrom=",
                           "OkinawaTo=",
                           "Created=平成 23年09月01日(木曜日) 午前 10:00",
                           "Updated=平成 23年09月30日(金曜日) 午後 03:05",
                           "Comment=年金相談 2回目"}
            << QStringList{"Zip=160-0023",
                           "Address=東京都新宿区西新宿2-8-1",
                           "Tel=03-1234-5678",
                           "PensionNo=1234-567890",
                           "Disability=2級の障害厚生年金 受給中",
                           "Periods=3 件あり"}
            << QStringList{"Attribute1=    2 大阪"};
        QTest::newRow("single woman in Okinawa, no attributes")
            << OkinawaWoman() << MasterLists{}
            << QStringList{"Kana=ﾋｶﾞ ﾐﾄﾞﾘ",
                           "Name=比嘉 みどり",
                           "Sex=女性",
                           "Birth=昭和34年01月19日(月曜日) 生まれ",
                           "Age=52歳 8ヶ月",
                           "Spouse=なし",
                           "SpouseBirth=",
                           "Marriage=",
                           "Dependants=0人",
                           "Okinawa=あり",
                           "OkinawaFrom=昭和34年01月19日(月曜日) から",
                           "OkinawaTo=沖縄至年月日は未入力",
                           "Created=",
                           "Updated=",
                           "Comment="}
            << QStringList{"Zip=",
                           "Address=",
                           "Tel=",
                           "PensionNo=",
                           "Disability=障害共済年金 受給中",
                           "Periods=なし"}
            << QStringList{};
    }

    void thePropertiesOfACase() {
        QFETCH(CaseSummary, summary);
        QFETCH(MasterLists, masters);
        // A fixed reference date keeps the ages and the today text the same on every run.
        const CaseProperties p = BuildCaseProperties(summary, masters, {2011, 10, 1});
        // QTEST compares each list against the data column of the same name.
        QTEST(Values(p.basic), "basic");
        QTEST(Values(p.other), "other");
        QTEST(Values(p.attributes), "attributes");
    }

    void theWindowLabelsEveryValueOnItsTab() {
        TNESV2F window(MarriedMan(), RegionDefined(), {2011, 10, 1}, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.windowTitle(), QString("ﾌﾟﾛﾊﾟﾃｨ"));
        auto* tabs = window.findChild<QTabWidget*>("PageControl1");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QString("基本属性"));
        QCOMPARE(tabs->tabText(1), QString("その他"));
        // Each entry gives the tab, the base name of its two labels ("Caption" and "Text" are
        // appended), the expected caption and the expected value.
        const struct {
            int tab;
            const char* name;
            const char* caption;
            const char* value;
        } shown[] = {
            {0, "Name", "氏名：", "佐藤 一郎"},
            {0, "Birth", "生年月日：", "昭和27年04月02日(水曜日) 生まれ"},
            {0, "Comment", "ｺﾒﾝﾄ：", "年金相談 2回目"},
            {1, "PensionNo", "基礎年金番号：", "1234-567890"},
            {1, "Attribute1", "地域：", "    2 大阪"},
        };
        for (const auto& s : shown) {
            // Showing the tab first makes its labels visible, which the isVisible check needs.
            tabs->setCurrentIndex(s.tab);
            QWidget* page = tabs->widget(s.tab);
            auto* caption = page->findChild<QLabel*>(QString(s.name) + "Caption");
            auto* value = page->findChild<QLabel*>(QString(s.name) + "Text");
            QVERIFY2(caption != nullptr && value != nullptr, s.name);
            QCOMPARE(caption->text(), QString(s.caption));
            QCOMPARE(value->text(), QString(s.value));
            QVERIFY2(caption->isVisible() && value->isVisible(), s.name);
            // The caption must end left of where its value label starts.
            QVERIFY2(caption->geometry().right() < value->geometry().left(), s.name);
        }
        // The today label follows the reference date passed to the window, not the system clock.
        QCOMPARE(window.findChild<QLabel*>("TodayLabel")->text(),
                 QString("【本日】　平成23年10月01日(土曜日)"));
    }

    void theAttributeAreaIsHiddenWithoutAttributes() {
        TNESV2F window(OkinawaWoman(), MasterLists{}, {2011, 10, 1}, nullptr);
        // isHidden is true only when the box itself was hidden, so this holds before the window is
        // shown.
        QVERIFY(window.findChild<QGroupBox*>("AttributeBox")->isHidden());
    }
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNESV2FTest)
#include "TNESV2FTest.moc"
