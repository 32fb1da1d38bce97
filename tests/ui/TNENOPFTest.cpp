/*
 * Tests the TNENOPF options screen, which reads and writes its settings in an ini file inside a
 * temporary folder created for each test. A test may seed that file before Open. Open passes a
 * SettingsStore on the file, the chosen column numbers, the master lists, a history flag and a
 * callback that counts history resets. Tests then click boxes, switch tabs and press function keys
 * (F1 to close with a question, F3 to save, F7 to reset). Finally they open a second SettingsStore
 * on the same file to check what was written.
 */
#include "ui/masters/TNENOPF.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include "app/Application.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TypeText.h"

namespace vernoa {

namespace {

// Question asked on F1 when something changed, and the notice shown after a save.
constexpr const char* kChanged = "ﾃﾞｰﾀが変更されています。設定しますか？";
constexpr const char* kSaved = "設定が完了しました。";

}  // namespace

class TNENOPFTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyJapaneseLook(*qApp); }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        messages_.Install();
        // The history reset counter starts at zero for every test, and the reset callback raises
        // it.
        historyReset_ = 0;
    }
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    void opensWithTheStoredSettings() {
        SettingsStore s = Settings();
        // "maybe" shows as a ticked box, while PRINTMUKI "NO" selects the first orientation radio
        // and CHOKI_KAKEI 2 selects the second small-tax radio.
        s.WriteText(setting::kSetting, "PREZIP", "maybe");  // anything but "NO" is on
        s.WriteText(setting::kSetting, "PRINTMUKI", "NO");
        s.WriteInteger(setting::kSetting, "CHOKI_KAKEI", 2);
        s.WriteText("SNAME", "0", "佐藤");
        // The stored name entry enables its reset button. The history reset stays disabled because
        // Open passes no history.
        Open({3, 10, 11, 22}, MasterLists{});
        QVERIFY(Check("SplashCheck")->isChecked());
        QVERIFY(Check("PrefectureCheck")->isChecked());
        QVERIFY(!Check("LeaveListCheck")->isChecked());
        QVERIFY(Radio("OrientationRadio1")->isChecked());
        QVERIFY(Radio("SmallTaxRadio2")->isChecked());
        QCOMPARE(screen_->findChild<QSpinBox*>("BirthSpanEdit")->value(), 50);
        QVERIFY(Button("ResetNameButton")->isEnabled());
        QVERIFY(!Button("ResetMemoButton")->isEnabled());
        QVERIFY(!Button("ResetHistoryButton")->isEnabled());
        QVERIFY(!screen_->findChild<QLineEdit*>("ProxyAddressEdit")->isEnabled());
        QVERIFY(!Button("SetButton")->isEnabled());
        // Columns 3, 10, 11 and 22 appear in the given order. The count includes the name column,
        // so 4 + 1 gives 5.
        QCOMPARE(Chosen(), (QStringList{"生年月日", "更新日付", "作成日付", "加入歴"}));
        QCOMPARE(screen_->findChild<QLabel*>("CountLabel")->text(), QString("項目数(名前含む)：5"));
        QCOMPARE(screen_->findChild<QTreeWidget*>("SampleList")->headerItem()->text(0),
                 QString("名前"));
    }

    // Only yes/no settings whose box changed are written, so an odd stored value stays.
    void savingWritesWhatTheAdviserChose() {
        // Only SAMAPRINT is changed on the first tab, while PREZIP keeps its stored "maybe". The
        // proxy entries are still found written with "NO" and port 80.
        Settings().WriteText(setting::kSetting, "PREZIP", "maybe");
        Open({3}, MasterLists{});
        test::ClickBox(Check("SamaCheck"));
        test::ClickBox(Radio("LargeTaxRadio1"));
        Tab(1);
        auto* office = screen_->findChild<QLineEdit*>("OfficeNameEdit");
        office->setFocus();
        test::TypeText(office, "ヴェルノア年金相談室");
        QVERIFY(Button("SetButton")->isEnabled());
        // F3 saves without a question, shows kSaved and closes. The column list was not touched,
        // so columnsChanged() stays false.
        QTest::keyClick(screen_.get(), Qt::Key_F3);
        QVERIFY(!screen_->isVisible());
        QCOMPARE(asked_, QStringList{kSaved});
        const SettingsStore s = Settings();
        QCOMPARE(s.ReadText(setting::kSetting, "SAMAPRINT"), QString("YES"));
        QCOMPARE(s.ReadText(setting::kSetting, "PREZIP"), QString("maybe"));
        QCOMPARE(s.ReadInteger(setting::kSetting, "CHOKI_HASU"), 1);
        QCOMPARE(s.ReadText(setting::kSetting, "PROXY"), QString("NO"));
        QCOMPARE(s.ReadInteger(setting::kSetting, "PROXY_PORT"), 80);
        QCOMPARE(s.ReadText(setting::kSetting, setting::kOfficeName),
                 QString("ヴェルノア年金相談室"));
        // LargeTaxRadio1 is stored as CHOKI_HASU 1.
        QVERIFY(!screen_->columnsChanged());
    }

    // With the proxy ticked and no address, F3 refuses to save. It switches to tab 3 and focuses
    // the address edit; once an address is typed, the next F3 saves it.
    void aProxyWithoutAddressKeepsTheWindowOpen() {
        Open({3}, MasterLists{});
        Tab(3);
        test::ClickBox(Check("ProxyCheck"));
        QVERIFY(screen_->findChild<QLineEdit*>("ProxyAddressEdit")->isEnabled());
        Tab(0);
        QTest::keyClick(screen_.get(), Qt::Key_F3);
        QVERIFY(screen_->isVisible());
        QCOMPARE(asked_, QStringList{"【アドレス】を入力して下さい。"});
        QCOMPARE(screen_->findChild<QTabWidget*>("PageControl1")->currentIndex(), 3);
        QCOMPARE(screen_->focusWidget()->objectName(), QString("ProxyAddressEdit"));
        QTest::keyClicks(screen_->focusWidget(), "proxy.example.jp");
        QTest::keyClick(screen_.get(), Qt::Key_F3);
        QVERIFY(!screen_->isVisible());
        QCOMPARE(Settings().ReadText(setting::kSetting, "PROXY_ADDRESS"),
                 QString("proxy.example.jp"));
    }

    // Column 6 is passed to Open but belongs to the undefined second attribute. Its box is
    // disabled and unticked, and it is left out of the chosen list. Column 5 takes the first
    // attribute's title as its tooltip and list text.
    void anUndefinedAttributeCannotBeTicked() {
        MasterLists masters;
        masters.attribute1 = {true, "地域", {{1, 1, "東京"}}};
        Open({5, 6}, masters);
        QVERIFY(Check("ColumnCheck5")->isEnabled());
        QCOMPARE(Check("ColumnCheck5")->toolTip(), QString("地域"));
        QVERIFY(!Check("ColumnCheck6")->isEnabled());
        QVERIFY(!Check("ColumnCheck6")->isChecked());
        QCOMPARE(Chosen(), QStringList{"地域"});
    }

    // Only the order changed: that is a change, and the stored list follows it.
    void reorderingTheColumnsCountsAsAChange() {
        // Moving row 3 up swaps the last two columns. LISTVIEW is keyed by position, so key "2"
        // now holds column 22.
        Open({3, 10, 11, 22}, MasterLists{});
        Tab(4);
        auto* list = screen_->findChild<QListWidget*>("ChosenColumnsList");
        list->setCurrentRow(3);
        QTest::mouseClick(Button("UpButton"), Qt::LeftButton);
        QCOMPARE(Chosen(), (QStringList{"生年月日", "更新日付", "加入歴", "作成日付"}));
        QTest::keyClick(screen_.get(), Qt::Key_F1);  // answered Yes: saved
        QCOMPARE(asked_, (QStringList{kChanged, kSaved}));
        QVERIFY(screen_->saved() && screen_->columnsChanged());
        QCOMPARE(screen_->chosenColumns(), (QVector<int>{3, 10, 22, 11}));
        QCOMPARE(Settings().ReadInteger("LISTVIEW", "2"), 22);
    }

    // Default replaces the opening columns 1 and 2 with 3, 10, 11 and 22, and Clear all leaves
    // only the name column counted. The first F1 gets Cancel and stays open; the second gets No
    // and closes without saving, so no LISTVIEW entry is written.
    void defaultAndClearAll() {
        Open({1, 2}, MasterLists{});
        Tab(4);
        QTest::mouseClick(Button("DefaultButton"), Qt::LeftButton);
        QCOMPARE(screen_->chosenColumns(), (QVector<int>{3, 10, 11, 22}));
        QVERIFY(!Check("ColumnCheck1")->isChecked());
        QTest::mouseClick(Button("ClearAllButton"), Qt::LeftButton);
        QVERIFY(screen_->chosenColumns().isEmpty());
        QCOMPARE(screen_->findChild<QLabel*>("CountLabel")->text(), QString("項目数(名前含む)：1"));
        answers_ = {Messages::Answer::Cancel, Messages::Answer::No};
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(screen_->isVisible());
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
        QVERIFY(!screen_->saved());
        QVERIFY(!Settings().Contains("LISTVIEW", "0"));
    }

    // F7 presses the reset of the tab shown: the searched names, or the saved history.
    void theResetButtonsEraseAtOnce() {
        // Passing true as the history flag enables the history reset. On tab 2 the first F7 gets
        // Cancel and keeps the name entry; the second erases it without calling the history
        // callback. On tab 3, F7 calls the callback exactly once.
        Settings().WriteText("SNAME", "0", "佐藤");
        Open({3}, MasterLists{}, true);
        Tab(2);
        answers_ = {Messages::Answer::Cancel};
        QTest::keyClick(screen_.get(), Qt::Key_F7);
        QVERIFY(Settings().Contains("SNAME", "0"));
        QTest::keyClick(screen_.get(), Qt::Key_F7);
        QVERIFY(!Settings().Contains("SNAME", "0"));
        QVERIFY(!Button("ResetNameButton")->isEnabled());
        QCOMPARE(historyReset_, 0);
        Tab(3);
        QTest::keyClick(screen_.get(), Qt::Key_F7);
        QCOMPARE(historyReset_, 1);
        QVERIFY(!Button("ResetHistoryButton")->isEnabled());
        QCOMPARE(asked_, (QStringList{"検索氏名ﾘｽﾄを初期化してもよろしいですか？",
                                      "検索氏名ﾘｽﾄを初期化してもよろしいですか？",
                                      "保存履歴ﾘｽﾄを初期化してもよろしいですか？"}));
    }

    // Typing 150 into the updated-span box leaves its value at 100.
    void aSpanAboveAHundredIsSetBack() {
        Open({3}, MasterLists{});
        Tab(2);
        auto* span = screen_->findChild<QSpinBox*>("UpdatedSpanEdit");
        span->setFocus();
        span->selectAll();
        QTest::keyClicks(span, "150");
        QCOMPARE(span->value(), 100);
    }

private:
    // Each call opens a new store on the same file, so reads made after the screen closes see what
    // it saved.
    SettingsStore Settings() const { return SettingsStore(dir_->filePath("Zevive_1.ini")); }
    // history defaults to false, which keeps the history reset button disabled.
    void Open(const QVector<int>& columns, const MasterLists& masters, bool history = false) {
        screen_ = std::make_unique<TNENOPF>(Settings(), columns, masters, history,
                                            [this] { ++historyReset_; });
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
        asked_.clear();
    }
    void Tab(int index) { screen_->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(index); }
    // Returns the chosen column titles in list order, so order changes show up in comparisons.
    QStringList Chosen() const {
        auto* list = screen_->findChild<QListWidget*>("ChosenColumnsList");
        QStringList titles;
        for (int i = 0; i < list->count(); ++i) {
            titles << list->item(i)->text();
        }
        return titles;
    }
    QCheckBox* Check(const char* name) const { return screen_->findChild<QCheckBox*>(name); }
    QRadioButton* Radio(const char* name) const { return screen_->findChild<QRadioButton*>(name); }
    QPushButton* Button(const char* name) const { return screen_->findChild<QPushButton*>(name); }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TNENOPF> screen_;
    int historyReset_ = 0;
    test::ScriptedAnswers messages_;
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNENOPFTest)
#include "TNENOPFTest.moc"
