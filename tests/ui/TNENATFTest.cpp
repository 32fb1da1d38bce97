/*
 * Tests the TNENATF attribute master screen against a real database prepared in a fresh temporary
 * folder for each test. Open reads the master lists from that folder and builds the screen. Tests
 * then type into line edits, press buttons with the keyboard, and check four things: combo box
 * contents, enabled states, focus, and the table rows read back through Rows. In the Jnjr20 and
 * Jnjr21 tables, row NO 0 holds the attribute's title, and its CODE column tracks the last number
 * handed out. For example, with three regions it reads 0|3; adding a fourth value gives 0|4, and
 * after that value is deleted the next addition still gets 5.
 */
#include "ui/masters/TNENATF.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/Application.h"
#include "case/DatabasePreparation.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TableRows.h"
#include "tests/support/TypeText.h"

namespace vernoa {

namespace {

// Message shown when an added value's code and name both match an existing entry.
constexpr const char* kDuplicate = "既に同じ内容のﾃﾞｰﾀが登録されています。";

// Joins each item's text and data with '#', so one comparison covers both the label and its stored
// number. For example, "    1 東京#1": the code is right-aligned in five columns and followed by a
// space.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items << list->itemText(i) + "#" + list->itemData(i).toString();
    }
    return items;
}

}  // namespace

class TNENATFTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyJapaneseLook(*qApp); }
    // Each test gets a new temporary folder and a newly prepared database. The tests assume it
    // holds a region attribute with three values numbered 1 to 3.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->filePath("nenpdox").toStdString();
        PrepareDatabase(folder_, true);
        messages_.Install();
    }
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    void opensWithTheStoredAttributes() {
        Open();
        auto* tabs = screen_->findChild<QTabWidget*>("PageControl1");
        QCOMPARE(tabs->tabText(0), QString("地域"));
        QCOMPARE(tabs->tabText(1), QString("ﾏｽﾀ属性２"));
        QCOMPARE(Line("TitleEdit1")->text(), QString("地域"));
        QCOMPARE(Button("TitleButton1")->text(), QString("変更(&S)"));
        QCOMPARE(Button("TitleButton2")->text(), QString("設定(&S)"));
        const QStringList regions{"    1 東京#1", "    2 大阪#2", "    3 名古屋#3"};
        for (const char* list : {"ReferenceList1", "ChangeList1", "DeleteList1"}) {
            QCOMPARE(Items(List(list)), regions);
        }
        // SubTabs(n) is the inner tab widget of attribute n. Its first page stays disabled while
        // the second attribute has no title.
        QVERIFY(!SubTabs(2)->isTabEnabled(0));
        for (const char* button :
             {"TitleButton1", "AddButton1", "ChangeButton1", "DeleteButton1"}) {
            // The title button and the add, change and delete buttons all start disabled, before
            // anything is typed or chosen.
            QVERIFY2(!Button(button)->isEnabled(), button);
        }
    }

    // Numbers come from the header's counter and are never handed out twice.
    void addingAndDeletingNumbersTheValues() {
        Open();
        // After a successful add, the screen does four things. It appends the value to every list
        // and selects it in the reference list. It clears the code edit and moves focus back to
        // it. It raises the header counter to 4.
        Type("AddCodeEdit1", "4");
        Type("AddNameEdit1", "福岡");
        Press("AddButton1");
        QCOMPARE(Items(List("DeleteList1")).last(), QString("    4 福岡#4"));
        QCOMPARE(List("ReferenceList1")->currentText(), QString("    4 福岡"));
        QCOMPARE(Line("AddCodeEdit1")->text(), QString());
        QCOMPARE(screen_->focusWidget(), Line("AddCodeEdit1"));
        QCOMPARE(Rows("Jnjr20").front(), QString("0|4|地域"));

        // Index 2 is the delete page. Choosing item 3 (the value just added) is what enables the
        // delete button.
        SubTabs(1)->setCurrentIndex(2);
        List("DeleteList1")->setCurrentIndex(3);
        QVERIFY(Button("DeleteButton1")->isEnabled());
        Press("DeleteButton1");  // answered OK
        QCOMPARE(asked_, QStringList{"削除してもよろしいですか？"});
        QCOMPARE(List("DeleteList1")->count(), 3);
        // Deleting leaves the reference list with no current item.
        QCOMPARE(List("ReferenceList1")->currentIndex(), -1);

        SubTabs(1)->setCurrentIndex(0);
        Type("AddNameEdit1", "札幌");  // code 0: six blanks before the name
        Press("AddButton1");
        // The new value gets number 5, not 4, because deleting value 4 did not lower the header's
        // counter. With no code, the label has six blanks in place of the five-column code and its
        // space.
        QCOMPARE(Items(List("ChangeList1")).last(), QString("      札幌#5"));
        QCOMPARE(Rows("Jnjr20"),
                 (QStringList{"0|5|地域", "1|1|東京", "2|2|大阪", "3|3|名古屋", "5|0|札幌"}));
        QCOMPARE(screen_->masters().attribute1.values.back().NO, 5);
    }

    // A value is refused only when both its code and its name equal an existing entry. The row
    // count is 4 (header plus three values) when refused and 5 after an add.
    void onlyTheWholeTextCountsAsADuplicate_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same code and name") << "1"
                                            << "東京" << true;
        QTest::newRow("same code, other name") << "1"
                                               << "横浜" << false;
        QTest::newRow("same name, other code") << "2"
                                               << "東京" << false;
    }
    void onlyTheWholeTextCountsAsADuplicate() {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        Open();
        Type("AddCodeEdit1", code);
        Type("AddNameEdit1", name);
        Press("AddButton1");
        QCOMPARE(asked_.contains(kDuplicate), refused);
        QCOMPARE(Rows("Jnjr20").size(), refused ? 4 : 5);
        if (refused) {
            QCOMPARE(screen_->focusWidget(), Line("AddCodeEdit1"));
        }
    }

    // Names are stored in 20 CP932 bytes: a longer one is refused with a message.
    void aNameTooLongIsRefusedWithAMessage() {
        Open();
        // Full-width characters take two CP932 bytes each, so 11 characters take 22 bytes, which
        // is over the 20-byte limit. The refused value adds no row, and focus returns to the name
        // edit.
        Type("AddNameEdit1", "北海道札幌市中央区大通");  // 11 full-width characters, 22 bytes
        Press("AddButton1");
        QCOMPARE(asked_, QStringList{"【名前】は全角10文字（半角20文字）以内で入力して下さい。"});
        QCOMPARE(screen_->focusWidget(), Line("AddNameEdit1"));
        QCOMPARE(Rows("Jnjr20").size(), 4);
        // Five "地域" make 10 full-width characters (20 bytes), and "ab" adds 2 more. The refused
        // title leaves the header row as it was.
        Type("TitleEdit1", "地域地域地域地域地域ab");  // 22 bytes
        Press("TitleButton1");
        QCOMPARE(asked_.last(),
                 QString("【項目名】は全角10文字（半角20文字）以内で入力して下さい。"));
        QCOMPARE(Rows("Jnjr20").front(), QString("0|3|地域"));
    }

    // Choosing a value fills its code and name edits. The change button is enabled only after an
    // edit differs, and is disabled again after the change is applied. The value keeps number 2 in
    // all three lists and in the table. mastersChanged fires exactly once and carries the updated
    // name.
    void changingAValueKeepsItsNumberEverywhere() {
        Open();
        QVector<MasterLists> handed;
        // handed is a local that is captured by reference and filled by each emitted MasterLists.
        connect(screen_.get(), &TNENATF::mastersChanged, this,
                [&handed](const MasterLists& m) { handed << m; });
        SubTabs(1)->setCurrentIndex(1);
        List("ChangeList1")->setCurrentIndex(1);
        QCOMPARE(Line("ChangeCodeEdit1")->text(), QString("2"));
        QCOMPARE(Line("ChangeNameEdit1")->text(), QString("大阪"));
        QVERIFY(!Button("ChangeButton1")->isEnabled());
        Type("ChangeNameEdit1", "大阪府");
        QVERIFY(Button("ChangeButton1")->isEnabled());
        Press("ChangeButton1");
        QVERIFY(!Button("ChangeButton1")->isEnabled());
        for (const char* list : {"ReferenceList1", "ChangeList1", "DeleteList1"}) {
            QCOMPARE(List(list)->itemText(1), QString("    2 大阪府"));
        }
        QCOMPARE(Rows("Jnjr20")[2], QString("2|2|大阪府"));
        QCOMPARE(handed.size(), 1);
        QCOMPARE(handed.front().attribute1.values[1].NAME, std::string("大阪府"));
    }

    // A title for the empty second attribute creates its header; closing with no value asks
    // whether the title may go.
    void aTitleWithoutValuesIsDroppedOnClosing() {
        // Setting a title for the empty second attribute creates its header row as 0|0 in Jnjr21
        // and renames the outer tab. The title button then reads 変更, the add page is enabled, and
        // the change page (index 1) stays disabled because there are no values yet.
        Open();
        auto* tabs = screen_->findChild<QTabWidget*>("PageControl1");
        tabs->setCurrentIndex(1);
        Type("TitleEdit2", "顧客区分");
        QVERIFY(Button("TitleButton2")->isEnabled());
        Press("TitleButton2");
        QCOMPARE(Rows("Jnjr21"), QStringList{"0|0|顧客区分"});
        QCOMPARE(tabs->tabText(1), QString("顧客区分"));
        QCOMPARE(Button("TitleButton2")->text(), QString("変更(&S)"));
        QVERIFY(SubTabs(2)->isTabEnabled(0));
        QVERIFY(!SubTabs(2)->isTabEnabled(1));

        // Escape raises the question about the titled but empty attribute. Cancel keeps the window
        // open, shows a second notice, switches to the attribute's tab and puts focus in its add
        // code edit.
        tabs->setCurrentIndex(0);
        answers_ = {Messages::Answer::Cancel};
        QTest::keyClick(screen_.get(), Qt::Key_Escape);
        QVERIFY(screen_->isVisible());
        QCOMPARE(asked_,
                 (QStringList{"顧客区分項目にはﾃﾞｰﾀが存在しないため、項目名は無効になります。\n"
                              "よろしいですか？",
                              "ﾃﾞｰﾀを追加して下さい。"}));
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(screen_->focusWidget(), Line("AddCodeEdit2"));

        // Accepting drops the title. The header's NAME reads back as NULL, and both the screen's
        // lists and a fresh read of the database mark attribute2 as undefined.
        Press("CloseButton");  // answered OK
        QVERIFY(!screen_->isVisible());
        QCOMPARE(Rows("Jnjr21"), QStringList{"0|0|NULL"});
        QVERIFY(!screen_->masters().attribute2.defined);
        QVERIFY(!ReadMasterLists(folder_).attribute2.defined);
    }

    // Closing through close() skips the empty-title question that Escape and the close button
    // raise.
    void theCloseBoxAsksNothing() {
        Open();
        Type("TitleEdit2", "顧客区分");
        Press("TitleButton2");
        screen_->close();
        QVERIFY(!screen_->isVisible());
        QVERIFY(asked_.isEmpty());
    }

    // Typing into a closed combo box does not choose an item, and Down and Up move focus instead
    // of the selection. As a result, a value is chosen only by opening the list.
    void theListsAreChosenOnlyByOpeningThem() {
        Open();
        SubTabs(1)->setCurrentIndex(2);
        QComboBox* list = List("DeleteList1");
        list->setFocus();
        QTest::keyClicks(list, "2");
        QCOMPARE(list->currentIndex(), -1);

        SubTabs(1)->setCurrentIndex(1);  // Down and Up move between the controls of a closed list
        List("ChangeList1")->setFocus();
        QTest::keyClick(List("ChangeList1"), Qt::Key_Down);
        QCOMPARE(screen_->focusWidget(), Line("ChangeCodeEdit1"));
        QTest::keyClick(Line("ChangeCodeEdit1"), Qt::Key_Up);
        QCOMPARE(screen_->focusWidget(), List("ChangeList1"));
        QCOMPARE(List("ChangeList1")->currentIndex(), -1);
    }

private:
    // The lists are reread from the database on every Open, so a reopened screen sees what an
    // earlier one stored.
    void Open() {
        screen_ = std::make_unique<TNENATF>(folder_, ReadMasterLists(folder_));
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
        asked_.clear();
    }
    QLineEdit* Line(const char* name) const { return screen_->findChild<QLineEdit*>(name); }
    QPushButton* Button(const char* name) const { return screen_->findChild<QPushButton*>(name); }
    QComboBox* List(const char* name) const { return screen_->findChild<QComboBox*>(name); }
    QTabWidget* SubTabs(int a) const {
        return screen_->findChild<QTabWidget*>("SubTabs" + QString::number(a));
    }
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Line(name);
        edit->setFocus();
        edit->selectAll();
        test::TypeText(edit, text);
    }
    // Space on the focused button presses it, the same way a keyboard user would.
    void Press(const char* name) {
        QPushButton* button = Button(name);
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
    }
    // Returns the table's rows ordered by NO, one string per row as formed by TableRows. The
    // expectations show rows as NO|CODE|NAME.
    QStringList Rows(const char* table) const {
        QStringList rows;
        for (const std::string& row : test::TableRows(
                 folder_, std::string("SELECT NO, CODE, NAME FROM ") + table + " ORDER BY NO")) {
            rows << QString::fromStdString(row);
        }
        return rows;
    }

    // init replaces dir_, which removes the previous test's folder; folder_ is the database path
    // inside it.
    std::unique_ptr<QTemporaryDir> dir_;
    std::string folder_;
    std::unique_ptr<TNENATF> screen_;
    test::ScriptedAnswers messages_;
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNENATFTest)
#include "TNENATFTest.moc"
