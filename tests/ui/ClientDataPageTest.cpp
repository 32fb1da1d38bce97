/*
 * Drives the client-data page of the main window through keys, input-method composition, date
 * pickers, modal dialogs and drag-and-drop, then checks the widgets and the case record the window
 * holds. Each test gets a fresh temporary folder for the program root and the configuration, and a
 * scripted message hook that answers from answers_ in turn and records each shown text in asked_.
 * OpenWindow has to run before any helper that looks up controls, because they all search window_.
 * Tests that need stored cases create the store and write the records and settings before the
 * window opens.
 */
#include "ui/main/ClientDataPage.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <deque>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "case/CaseStore.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TypeText.h"
#include "ui/Fields.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::CaseBuilder;
using test::ComposeInto;
using test::OnNextModal;
using test::TypeDigits;

namespace {

// Expected for a picked date of 1926/03/31, so that day itself is refused, not only earlier ones.
const QString kOldLaw =
    "大正15年3月31日(1926/03/31)以前の年月日(生年月日等)は、\r\n旧法のため対応していません。";
// Expected for a birth date of 2011/10/01, the same day as the today fixed in initTestCase, so the
// page refuses today as well as later days.
const QString kFuture = "本日より未来日の入力はできません。";

// Postal rows a look-up finds, by the "PREZIP" rule.
std::vector<std::string> FakePostalRows(const std::string& code) {
    if (code == "1000001") {
        return {"東京都千代田区千代田"};
    }
    if (code == "0600042") {
        return {"北海道札幌市中央区大通西", "北海道札幌市中央区大通東"};
    }
    return {};
}

}  // namespace

class ClientDataPageTest : public QObject {
    Q_OBJECT
private slots:
    // A fixed today keeps every age and future-date check stable: born 1950/04/02 is 61 years 5
    // months on 2011/10/01.
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        SetPickerSettings({3, false, {}});  // dates are typed as eight Western digits
    }

    // Both environment variables point into the new temporary folder, so no test sees another's
    // stored cases or settings.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("VERNOA_ROOT", dir_->filePath("kzt").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toUtf8());
        answers_.clear();
        asked_.clear();
        Messages::SetScript(test::AnswerInTurn(answers_, asked_));
        lookups_ = 0;
    }

    // The window goes first, while the message script is still set.
    void cleanup() {
        window_.reset();
        Messages::ClearScript();
    }

    // The adviser types a new client from the name to the address; the case takes the page's
    // copy only when the page is left.
    void aNewCaseTypedFromNameToAddress() {
        OpenWindow();
        QCOMPARE(FocusName(), QString("NameEdit"));
        // Each step of the composition feeds the reading into the kana field, so さとう arrives there
        // as half-width ｻﾄｳ.
        Compose({"さ", "さと", "さとう", "佐藤"}, "佐藤");
        // A full-width space separates the family and given names, and becomes a half-width space
        // in the kana.
        Compose({}, "　");
        Compose({"い", "いち", "いちろう", "一郎"}, "一郎");
        QCOMPARE(Line("NameEdit")->text(), QString("佐藤　一郎"));
        QCOMPARE(Line("KanaEdit")->text(), QString("ｻﾄｳ ｲﾁﾛｳ"));
        QCOMPARE(Label("NameLabel")->text(), QString("佐藤　一郎"));

        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("KanaEdit"));
        Key(Qt::Key_End);
        Key(Qt::Key_Backspace);
        Type("a");   // not kana: refused
        Type("ゆ");  // full-width kana is taken in half width
        QCOMPARE(Line("KanaEdit")->text(), QString("ｻﾄｳ ｲﾁﾛﾕ"));
        Key(Qt::Key_Backspace);
        Type("ｳ");
        QCOMPARE(Line("KanaEdit")->text(), QString("ｻﾄｳ ｲﾁﾛｳ"));

        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("ManRB"));
        QVERIFY(Find<QRadioButton>("ManRB")->isChecked());
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("BirthEdit"));
        // The date shows in the Japanese era; the age counts full months to today, and the focus
        // skips on to the spouse choice.
        Pick("19500402");
        QCOMPARE(Line("BirthEdit")->text(), QString("昭和25年04月02日"));
        QCOMPARE(Label("AgeLabel")->text(), QString("（61歳 5ヶ月）"));
        QCOMPARE(FocusName(), QString("HaiguNoRB"));

        // The return key skips every disabled control and switches to the tab that holds the next
        // enabled one.
        Key(Qt::Key_Return);  // the spouse fields are disabled: on to the dependants' tab
        QCOMPARE(FocusName(), QString("FuyouNEdit"));
        QCOMPARE(Tabs()->currentIndex(), 1);
        // Each Up raises the count by one, from 0 to 2, which opens two dependant rows.
        Key(Qt::Key_Up);
        Key(Qt::Key_Up);
        QCOMPARE(Find<QSpinBox>("FuyouNEdit")->value(), 2);
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("FuyoListBox"));
        // OnNextModal queues the digits for the picker that the digit key on the first row opens.
        OnNextModal(TypeDigits("20030401"));
        Key(Qt::Key_1);
        Key(Qt::Key_Down);
        // Space ticks the second row, which is stored as that dependant's SYOGAI flag.
        Key(Qt::Key_Space);  // the second dependant is disabled
        OnNextModal(TypeDigits("19991225"));
        Key(Qt::Key_2);
        auto* lines = Find<QListWidget>("FuyoListBox");
        // Each row's age counts to today: 2003/04/01 gives 8 years 6 months.
        QCOMPARE(lines->item(0)->text(), QString("1  平成15年04月01日(8歳 6ヶ月)"));
        QCOMPARE(lines->item(1)->text(), QString("2  平成11年12月25日(11歳 9ヶ月)"));
        QCOMPARE(lines->item(1)->checkState(), Qt::Checked);

        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("OkiNoRB"));
        QCOMPARE(Tabs()->currentIndex(), 2);
        Key(Qt::Key_Return);  // the Okinawa dates are disabled
        QCOMPARE(FocusName(), QString("SyogaiNoRB"));
        Key(Qt::Key_Right);
        QVERIFY(Find<QRadioButton>("SyogaiKoRB")->isChecked());
        // Choosing the second option fills the class with 3; the Down key then lowers it to the 2
        // that is stored.
        QCOMPARE(Find<QSpinBox>("TouKyuNEdit")->value(), 3);
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("TouKyuNEdit"));
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("ZipMEdit"));
        QCOMPARE(Tabs()->currentIndex(), 3);
        // A full seven-digit code looks the address up when the return key is pressed; the typed
        // 1-1 is appended after it.
        Type("1000001");
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("AddressEdit"));
        Type("1-1");
        QCOMPARE(Line("AddressEdit")->text(), QString("東京都千代田区千代田1-1"));
        Key(Qt::Key_Return);
        Type("03-3581-0000");
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("KisoNoMEdit"));
        // Ten digits typed plainly are stored as 1234-567890, just as the postal code is stored as
        // 100-0001.
        Type("1234567890");
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("FillerCombo1"));
        QCOMPARE(Tabs()->currentIndex(), 4);
        // The first Down picks the entry numbered 1, stored as FILLER_1.
        Key(Qt::Key_Down);
        QCOMPARE(Find<QComboBox>("FillerCombo1")->currentText(), QString("    1 東京"));
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("ComentMemo"));
        Type("年金相談");
        // Return inside the memo starts a new line, stored as CR LF.
        Key(Qt::Key_Return);
        Type("2回目");

        QVERIFY(asked_.isEmpty());
        QVERIFY(window_->currentCase().person.NAME.empty());  // nothing handed back yet
        QVERIFY(window_->action("SaveItem")->isEnabled());
        // F6 leaves for the record page, and only then does the page's copy replace the case's
        // fields.
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        const T_CASE_REC& c = window_->currentCase();
        QCOMPARE(c.person.NAME, std::string("佐藤　一郎"));
        QCOMPARE(c.person.KANA, std::string("ｻﾄｳ ｲﾁﾛｳ"));
        QVERIFY(c.person.SEX);
        QCOMPARE(c.person.BIRTH, (Date{1950, 4, 2}));
        QCOMPARE(c.person.FUYOU, 2);
        QCOMPARE(c.dependants[1].BIRTH, (Date{1999, 12, 25}));
        QVERIFY(c.dependants[1].SYOGAI);
        QCOMPARE(c.dependants[1].ageMonth, 1200);  // 1999/12: 99 * 12 + 12
        QCOMPARE(c.contact.SYOGAI_FLG, 1);
        QCOMPARE(c.contact.SYOGAI_CLASS, 2);
        QCOMPARE(c.contact.ZIP, std::string("100-0001"));
        QCOMPARE(c.contact.ADRESS, std::string("東京都千代田区千代田1-1"));
        QCOMPARE(c.contact.TEL, std::string("03-3581-0000"));
        QCOMPARE(c.contact.ZEVIVE_NO, std::string("1234-567890"));
        QCOMPARE(c.contact.FILLER_1, 1);
        QCOMPARE(c.person.COMENT, std::string("年金相談\r\n2回目"));
        QVERIFY(c.IsModified());
        // Months count as years since 1900 times 12 plus the month: age 60 falls in 2010/04, 110 *
        // 12 + 4 = 1324.
        QCOMPARE(c.Derived().age60Month, 1324);
        QCOMPARE(window_->clientFigures().age60Month, 1324);
        QCOMPARE(c.Periods().size(), size_t(1));  // the gap from age 20 to 59
    }

    // Every refusal shows its message and puts the focus back on the field concerned.
    void theFocusReturnsToTheFieldAfterEachWarning() {
        OpenWindow();
        Compose({"さとう", "佐藤"}, "佐藤");
        Compose({}, "　");
        Compose({"いちろう", "一郎"}, "一郎");
        FocusOn("BirthEdit");
        // A refused date clears the field and keeps the focus on it.
        Pick("20111001");
        Expect(kFuture, "BirthEdit");
        QCOMPARE(Line("BirthEdit")->text(), QString());
        Pick("19260331");
        Expect(kOldLaw, "BirthEdit");
        FocusOn("NameEdit");
        // F6 checks the required fields first and moves the focus to the first one that is
        // missing.
        Key(Qt::Key_F6);
        Expect("生年月日は必須入力です。", "BirthEdit");

        Pick("19500402");
        QCOMPARE(FocusName(), QString("HaiguNoRB"));
        asked_.clear();
        // The spouse-name dialog is modal, so its handler is queued before the key that opens it.
        OnNextModal([this](QWidget* dialog) { FillSpouseNames(dialog); });
        Key(Qt::Key_Left);  // "あり" opens the spouse-name dialog
        QVERIFY(Find<QRadioButton>("HaiguYesRB")->isChecked());
        // The first OK with an empty kana is refused with this message, and the dialog's focus
        // goes to its kana field.
        QCOMPARE(asked_,
                 QStringList{"配偶者名を入力する場合は、「氏名」及び「ﾌﾘｶﾞﾅ」は必須入力です。"});
        QCOMPARE(dialogFocus_, QString("KanaEdit"));
        QCOMPARE(Line("HaiNameEdit")->text(), QString("佐藤　花子"));
        QCOMPARE(Line("HaiKnameEdit")->text(), QString("ｻﾄｳ ﾊﾅｺ"));
        // Once both names are set the set button hides and the focus goes on to the spouse's birth
        // date.
        QVERIFY(!Find<QPushButton>("HaiNameSetBtn")->isVisible());
        QCOMPARE(FocusName(), QString("HaiBirthEdit"));
        asked_.clear();

        FocusOn("NameEdit");
        Key(Qt::Key_F6);
        Expect("配偶者情報は必須入力です。", "HaiBirthEdit");
        Pick("19521002");
        QCOMPARE(FocusName(), QString("MariEdit"));
        Key(Qt::Key_F6);
        Expect("配偶者情報は必須入力です。", "MariEdit");
        Pick("20111005");
        Expect(kFuture, "MariEdit");
        Pick("19750601");

        FocusOn("FuyouNEdit");
        // One dependant without a date: F6 returns to that tab with the first row current.
        Key(Qt::Key_Up);
        Key(Qt::Key_F6);
        Expect("扶養者がいる場合は、その生年月日は必須入力です。", "FuyoListBox");
        QCOMPARE(Tabs()->currentIndex(), 1);
        QCOMPARE(Find<QListWidget>("FuyoListBox")->currentRow(), 0);
        OnNextModal(TypeDigits("20030401"));
        Key(Qt::Key_1);
        FocusOn("FuyouNEdit");
        // Cancel keeps the count at 1, so the dated row stays.
        answers_ = {Messages::Answer::Cancel};
        Key(Qt::Key_Down);  // the line that would go has a date
        QCOMPARE(asked_.back(),
                 QString("扶養者数を 1人から 0人に変更すると、\r\n1人目の扶養者の生年月日"
                         "が消去されます。\r\nよろしいですか？"));
        QCOMPARE(Find<QSpinBox>("FuyouNEdit")->value(), 1);

        FocusOn("OkiNoRB");
        Key(Qt::Key_Left);
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("OkiFrEdit"));
        Pick("19700101");
        QCOMPARE(FocusName(), QString("OkiToEdit"));
        // An end before the start clears the start field and sends the focus back there.
        Pick("19650101");
        Expect("沖縄居住期間が不正です。", "OkiFrEdit");
        QCOMPARE(Line("OkiFrEdit")->text(), QString());
        Key(Qt::Key_F6);
        Expect("沖縄居住年期間を入力して下さい。", "OkiFrEdit");
        Pick("19600101");
        Pick("19650101");
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        // S_OKINAWA takes the start of the period, 1960/01/01.
        QCOMPARE(window_->currentCase().person.S_OKINAWA, (Date{1960, 1, 1}));
    }

    void thePostalCodeLooksUpNoneOneOrSeveralAddresses() {
        OpenWindow();
        // A counting look-up replaces the one OpenWindow installs, so lookups_ shows exactly when
        // the page asks.
        window_->clientPage().SetPostalLookup([this](const std::string& code) {
            ++lookups_;
            return FakePostalRows(code);
        });
        FocusOn("ZipMEdit");
        // Fewer than seven digits skip the look-up, and the focus just moves on.
        Type("100000");  // six digits look nothing up
        Key(Qt::Key_Return);
        QCOMPARE(lookups_, 0);
        QCOMPARE(FocusName(), QString("AddressEdit"));

        FocusOn("ZipMEdit");
        Retype("1000001");
        Key(Qt::Key_Return);
        QCOMPARE(lookups_, 1);
        auto* address = Line("AddressEdit");
        QCOMPARE(address->text(), QString("東京都千代田区千代田"));
        // No selection and the cursor at the end, so further typing appends to the address.
        QVERIFY(!address->hasSelectedText());
        QCOMPARE(address->cursorPosition(), address->text().size());

        FocusOn("ZipMEdit");
        Key(Qt::Key_Return);  // unchanged, with an address: no look-up
        QCOMPARE(lookups_, 1);

        FocusOn("ZipMEdit");
        Retype("9999999");
        Key(Qt::Key_Return);
        QCOMPARE(address->text(), QString("該当郵便番号無し"));
        // The placeholder is selected whole, so the first typed text replaces it.
        QCOMPARE(address->selectedText(), address->text());
        Type("札幌市");
        QCOMPARE(address->text(), QString("札幌市"));

        FocusOn("ZipMEdit");
        Retype("0600042");
        Key(Qt::Key_Return);
        // Several rows swap the address edit for a choice list that takes the focus.
        auto* choices = Find<QListWidget>("AddressChoiceList");
        QVERIFY(choices->isVisible());
        QVERIFY(!address->isVisible());
        QCOMPARE(FocusName(), QString("AddressChoiceList"));
        QCOMPARE(choices->count(), 2);
        QVERIFY(choices->height() <= 117);
        // Down moves to the second row; return copies it into the address and moves on to the
        // telephone.
        Key(Qt::Key_Down);
        Key(Qt::Key_Return);
        QCOMPARE(FocusName(), QString("TelEdit"));
        QVERIFY(!choices->isVisible());
        QCOMPARE(address->text(), QString("北海道札幌市中央区大通東"));

        QTest::mouseClick(Find<QToolButton>("ReSetSB"), Qt::LeftButton);  // read again
        // Four look-ups: 1000001, 9999999, 0600042 and this re-read.
        QCOMPARE(lookups_, 4);
        QCOMPARE(FocusName(), QString("AddressChoiceList"));
        // Nothing on this page has been handed back to the case yet.
        QVERIFY(window_->currentCase().contact.ADRESS.empty());
    }

    void aStoredCaseSetAsSpouseLendsItsPeriods() {
        PrepareDatabase(Folder().toStdString(), true);
        const int man = Store("ﾀﾅｶ ｼﾞﾛｳ", "田中 次郎", CaseBuilder().Born("1951-01-10").Male());
        const int wife =
            Store("ｻﾄｳ ﾊﾅｺ", "佐藤 花子",
                  CaseBuilder().Born("1952-10-02").Female().Period("1975-04", "2012-03", "4"));
        // Both record numbers go under the TAISYO keys, so the processing list opened with the
        // window holds both cases.
        Settings().WriteInteger("TAISYO", "0", man);
        Settings().WriteInteger("TAISYO", "1", wife);
        OpenWindow();
        FocusOn("BirthEdit");
        Pick("19500402");

        window_->list().Select(man);
        // The client is male, so a male spouse is refused.
        window_->action("SetSpouseItem")->trigger();
        QCOMPARE(asked_, QStringList{"同性はｾｯﾄできません。女性を選択して下さい。"});

        OnNextModal(TypeDigits("19750601"));
        // Dropping the wife on the spouse panel asks for the marriage date; the queued digits
        // answer that picker.
        DropRows(Find<QWidget>("HaiImagePanel"), {wife});
        QCOMPARE(asked_.back(), QString("結婚日を入力して下さい。"));
        QVERIFY(Find<QRadioButton>("HaiguYesRB")->isChecked());
        QCOMPARE(Line("HaiNameEdit")->text(), QString("佐藤 花子"));
        QCOMPARE(Line("HaiBirthEdit")->text(), QString("昭和27年10月02日"));
        QCOMPARE(Line("MariEdit")->text(), QString("昭和50年06月01日"));
        QVERIFY(Find<QPushButton>("HaiBtn")->isVisible());
        QVERIFY(!Label("HaiImagePanel")->pixmap().isNull());
        QVERIFY(window_->action("RestoreSpouseItem")->isEnabled());
        QCOMPARE(window_->action("RestoreSpouseItem")->text(), QString("妻を復元(&A)"));
        // Her employees' pension from 1975/4 to 2012/3, married 1975/6 (906): a dependent spouse
        // to 1986/3 (1035), category 3 from 1986/4 to 2010/3 (1323), before his age-60 month.
        const std::vector<T_JNJR03_REC> derived{{1035, 906, 1035, "10", "9"},
                                                {1323, 1036, 1323, "2", "9"}};
        QCOMPARE(window_->clientPage().data().periods, derived);
        // The derived periods live in the page's data; the case's periods stay empty.
        QVERIFY(window_->currentCase().Periods().empty());  // the copy only

        asked_.clear();
        FocusOn("ManRB");
        // Right would choose female; with a spouse set, the page refuses and keeps male checked.
        Key(Qt::Key_Right);
        Expect("配偶者が設定されている場合、性別は変更できません。", "ManRB");
        QVERIFY(Find<QRadioButton>("ManRB")->isChecked());

        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        // F6 stores the derived periods with the case, along with the wife's record number.
        std::vector<T_JNJR03_REC> stored = window_->currentCase().StoredPeriods();
        QCOMPARE(stored, derived);
        QCOMPARE(window_->currentCase().person.HAI_RECNO, wife);
    }

    void aChangedBirthDateAsksBeforeTheRecordsGo() {
        PrepareDatabase(Folder().toStdString(), true);
        T_CASE_REC rec =
            CaseBuilder().Born("1952-04-02").Male().Period("1975-04", "2012-03", "4").Build();
        rec.averages.KO_HYO = 300000;
        const int recNo = Store("ｻﾄｳ", "佐藤", rec);
        OpenWindow();
        // RestoreCase loads the stored record, with its period and average, into the page.
        QVERIFY(window_->RestoreCase(recNo));
        FocusOn("BirthEdit");
        // Picking the date already held asks nothing.
        Pick("19520402");  // the same date: nothing asked
        QVERIFY(asked_.isEmpty());

        FocusOn("BirthEdit");
        answers_ = {Messages::Answer::Cancel};
        // Cancel puts back the old date and keeps the focus on the field.
        Pick("19520403");
        QCOMPARE(
            asked_,
            QStringList{"生年月日が変更されました。\r\n入力済みの加入記録情報を削除しますか？"});
        QCOMPARE(Line("BirthEdit")->text(), QString("昭和27年04月02日"));
        QCOMPARE(FocusName(), QString("BirthEdit"));

        answers_ = {Messages::Answer::No};
        // No accepts the new date but keeps the records: one period remains.
        Pick("19520403");
        QCOMPARE(Line("BirthEdit")->text(), QString("昭和27年04月03日"));
        QCOMPARE(window_->clientPage().data().periods.size(), size_t(1));

        FocusOn("BirthEdit");
        answers_ = {Messages::Answer::Yes};
        // Yes drops the page's periods; this is the third question asked.
        Pick("19520405");
        QCOMPARE(asked_.size(), 3);
        QVERIFY(window_->clientPage().data().periods.empty());
        QCOMPARE(window_->currentCase().averages.KO_HYO, 300000);  // not yet handed back
        // Only when the page is left do the average and the stored periods go.
        Key(Qt::Key_F6);
        QCOMPARE(window_->currentCase().averages.KO_HYO, 0);
        QVERIFY(window_->currentCase().StoredPeriods().empty());
    }

    void aRowDroppedOnTheTabsOpensItsCase() {
        PrepareDatabase(Folder().toStdString(), true);
        const int first = Store("ｻﾄｳ", "佐藤", CaseBuilder().Born("1952-04-02").Male());
        const int second = Store("ｽｽﾞｷ", "鈴木", CaseBuilder().Born("1955-06-02").Female());
        Settings().WriteInteger("TAISYO", "0", first);
        Settings().WriteInteger("TAISYO", "1", second);
        OpenWindow();
        // Two rows dropped at once are refused with a message, and nothing is opened.
        DropRows(Tabs(), {first, second});
        QCOMPARE(asked_, QStringList{"複数ﾃﾞｰﾀを復元することはできません。"});
        // One row replaces the page's fields with that case.
        DropRows(Tabs(), {second});
        QCOMPARE(Line("NameEdit")->text(), QString("鈴木"));
        QVERIFY(Find<QRadioButton>("WomanRB")->isChecked());
    }

    // Typing is dropped when the adviser answers "no" to saving: the stored case and the case in
    // memory stay as they were until the page is left or the case saved.
    void aNewCaseAnsweredNoDropsTheTyping() {
        PrepareDatabase(Folder().toStdString(), true);
        const int recNo = Store("ｻﾄｳ", "佐藤", CaseBuilder().Born("1952-04-02").Male());
        OpenWindow();
        QVERIFY(window_->RestoreCase(recNo));
        FocusOn("NameEdit");
        Key(Qt::Key_End);
        Type("様");
        QVERIFY(window_->action("SaveItem")->isEnabled());
        answers_ = {Messages::Answer::Cancel};
        // F3 asks to save first, because the name was changed; Cancel keeps both the typing and
        // the case.
        Key(Qt::Key_F3);
        // The question includes the name as typed on the page, not the stored one.
        QCOMPARE(asked_, QStringList{"佐藤様 さんのﾃﾞｰﾀは保存されていません。\r\n保存しますか？"});
        QCOMPARE(Line("NameEdit")->text(), QString("佐藤様"));
        QCOMPARE(window_->currentCase().person.NAME, std::string("佐藤"));

        answers_ = {Messages::Answer::No};
        // No clears the page without saving, so the stored record still has the old name.
        Key(Qt::Key_F3);
        QCOMPARE(Line("NameEdit")->text(), QString());
        QCOMPARE(FocusName(), QString("NameEdit"));
        QCOMPARE(CaseStore(Folder().toStdString()).Person(recNo)->NAME, std::string("佐藤"));

        // With nothing typed, F3 asks only whether to clear.
        Key(Qt::Key_F3);  // nothing to save: the plain question
        QCOMPARE(asked_.back(),
                 QString("新規作成すると入力内容はｸﾘｱされます。\r\nよろしいですか？"));
    }

private:
    // The case store sits under the program root that init points into the temporary folder.
    QString Folder() const { return dir_->filePath("kzt/NEN/nenpdox/"); }
    SettingsStore Settings() const {
        return SettingsStore(dir_->filePath("config/kzt/Zevive_1.ini"));
    }

    // Builds the record, then stores it as below.
    int Store(const QString& kana, const QString& name, const CaseBuilder& builder) {
        return Store(kana, name, builder.Build());
    }
    // The given kana and name overwrite whatever the builder set; the return value is the record
    // number the store assigns.
    int Store(const QString& kana, const QString& name, T_CASE_REC rec) {
        rec.person.KANA = kana.toStdString();
        rec.person.NAME = name.toStdString();
        return CaseStore(Folder().toStdString()).Save(rec, {{2011, 9, 1}, 10, 0, 0}).recNo;
    }

    // The data module opens both the per-user and the shared settings files before the window
    // takes ownership of it. The test waits for the window to be active because the keys go to the
    // active window. asked_ is cleared last, so messages shown while opening are not counted.
    void OpenWindow() {
        auto data = std::make_unique<DataModule>();
        SettingsStore settings = Settings();
        SettingsStore shared(dir_->filePath("config/kzt/ZeviveVer.ini"));
        QVERIFY(data->Open(settings, shared));
        window_ = std::make_unique<TNEN1F>(std::move(data), settings);
        window_->clientPage().SetPostalLookup(FakePostalRows);
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        asked_.clear();
    }

    template <class T>
    T* Find(const char* name) const {
        return test::Find<T>(window_.get(), name);
    }
    QLineEdit* Line(const char* name) const { return Find<QLineEdit>(name); }
    QLabel* Label(const char* name) const { return Find<QLabel>(name); }
    QTabWidget* Tabs() const { return Find<QTabWidget>("ZokuPageCtrl"); }

    // The control of the window that has the focus: the keyboard types into it.
    QWidget* Focused() const { return window_->focusWidget(); }
    // The "(none)" text lets a comparison fail with a readable value when nothing has the focus.
    QString FocusName() const {
        return Focused() != nullptr ? Focused()->objectName() : QString("(none)");
    }
    // The keyboard types into the active window, as after a picker or message closes.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        test::KeyInWindow(window_.get(), key, modifiers);
    }
    // Each character goes as its own key event carrying only text, so the widget takes it as typed
    // input.
    static void TypeInto(QWidget* target, const QString& text) {
        for (const QChar c : text) {
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    void Type(const QString& text) const { TypeInto(Focused(), text); }
    // Select all and delete empty the field, so the new text is not appended to the old.
    void Retype(const QString& text) const {
        Key(Qt::Key_A, Qt::ControlModifier);
        Key(Qt::Key_Backspace);
        Key(Qt::Key_Home);
        Type(text);
    }
    void Compose(const QStringList& compositions, const QString& confirmed) const {
        ComposeInto(Focused(), compositions, confirmed);
    }
    // Shows the control's tab, as a click on it would, and gives it the focus.
    void FocusOn(const char* name) {
        QWidget* w = Find<QWidget>(name);
        for (QWidget* p = w; p != nullptr; p = p->parentWidget()) {
            if (Tabs()->indexOf(p) >= 0) {
                Tabs()->setCurrentWidget(p);
            }
        }
        w->setFocus(Qt::MouseFocusReason);
    }
    // Picks a date in the focused date field through its picker.
    void Pick(const QString& digits) const { test::PickDate(window_.get(), digits); }
    // The emptiness check comes first, so a missing message fails with the expected text instead
    // of reading back() on an empty list.
    void Expect(const QString& message, const char* focus) {
        QVERIFY2(!asked_.isEmpty(), qPrintable(message));
        QCOMPARE(asked_.back(), message);
        QCOMPARE(FocusName(), QString(focus));
    }
    // In the spouse-name dialog: the client's family name is offered; the name's reading is
    // appended; OK without a kana is refused.
    void FillSpouseNames(QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>("NameEdit");
        auto* kana = dialog->findChild<QLineEdit*>("KanaEdit");
        QCOMPARE(name->text(), QString("佐藤　"));
        QCOMPARE(kana->text(), QString("ｻﾄｳ "));
        QCOMPARE(dialog->focusWidget(), name);
        ComposeInto(name, {"はなこ", "花子"}, "花子");
        QCOMPARE(kana->text(), QString("ｻﾄｳ ﾊﾅｺ"));
        kana->selectAll();
        QTest::keyClick(kana, Qt::Key_Backspace);
        QTest::mouseClick(dialog->findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
        dialogFocus_ = dialog->focusWidget()->objectName();
        TypeInto(kana, "ｻﾄｳ ﾊﾅｺ");
        QTest::mouseClick(dialog->findChild<QPushButton*>("OkBtn"), Qt::LeftButton);
    }

    // Drags the rows of the processing list that show the cases and drops them on the target.
    void DropRows(QWidget* target, const QVector<int>& recNos) {
        auto* icons = Find<QListView>("TaisyoIcons");
        QModelIndexList rows;
        for (int recNo : recNos) {
            rows << icons->model()->index(window_->list().RowOf(recNo), 0);
        }
        std::unique_ptr<QMimeData> dragged(icons->model()->mimeData(rows));
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, dragged.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TNEN1F> window_;
    // The script takes one answer from the front for each question.
    std::deque<Messages::Answer> answers_;
    // Every message text in the order shown, question or warning.
    QStringList asked_;
    // Filled inside the spouse-name dialog, which is gone by the time the test checks it.
    QString dialogFocus_;
    // Reset by init; only the counting look-up increases it.
    int lookups_ = 0;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::ClientDataPageTest)
#include "ClientDataPageTest.moc"
