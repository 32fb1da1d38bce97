/*
 * Runs the main window TNEN1F end to end inside a temporary directory. init points VERNOA_ROOT and
 * XDG_CONFIG_HOME there, so each test starts with its own case store and settings file. OpenWindow
 * opens a DataModule on those settings before it builds and shows the window. Message boxes are
 * answered from answers_ and logged in asked_, both held by ScriptedAnswers. Settings that the
 * window reads at start are written before OpenWindow. The tests cover page navigation, menu
 * states, closing, the processing list and history across restarts, deletion, sorting, help mode,
 * captions, placement, and the about and print dialogs.
 */
#include "ui/main/TNEN1F.h"

#include <QAction>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <deque>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "case/CaseStore.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/main/ProcessingList.h"

namespace vernoa {

using test::CaseBuilder;
using test::OnNextModal;

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The fixed today is what the age 59歳 5ヶ月 and the 【本日】 label below depend on.
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }

    void init() {
        // Each test gets a new temporary directory. The previous one is removed when the pointer
        // is replaced.
        dir_ = std::make_unique<QTemporaryDir>();
        // Both variables are set before any window or store reads them, so data and configuration
        // both stay inside the temporary directory.
        qputenv("VERNOA_ROOT", dir_->filePath("kzt").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toUtf8());
        // Installs the scripted answers; answers_ and asked_ refer into it.
        messages_.Install();
        data_ = Folder();
    }

    void cleanup() {
        // The window is destroyed first, while the message script is still in place.
        window_.reset();
        Messages::ClearScript();
    }

    void functionKeysFollowThePage() {
        const int recNo = StoreCase("ｻﾄｳ", "佐藤 一郎", "1952-04-02");
        OpenWindow();
        QCOMPARE(window_->page(), int(TNEN1F::ZokuPage));
        Key(Qt::Key_F6);  // no case open yet: the birth date is missing
        QCOMPARE(window_->page(), int(TNEN1F::ZokuPage));
        QCOMPARE(asked_, QStringList{"生年月日は必須入力です。"});
        asked_.clear();

        // RestoreCase loads the stored case. With its birth date present, F6 now moves on.
        QVERIFY(window_->RestoreCase(recNo));
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        QVERIFY(window_->button("AddPeriod1")->isEnabled());
        Key(Qt::Key_F6);  // the tally runs; the client is qualified
        QCOMPARE(window_->page(), int(TNEN1F::KikanPage));
        QVERIFY(window_->windowTitle().endsWith("期間確認"));
        Key(Qt::Key_F5);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        Key(Qt::Key_F2);
        QCOMPARE(window_->page(), int(TNEN1F::ZokuPage));

        // ShowPage jumps straight to the shortage page, where F1 has no binding. The window stays
        // open and nothing is asked, while F5 still returns to the period check.
        window_->ShowPage(TNEN1F::FusokuPage);
        Key(Qt::Key_F1);  // not bound on the shortage page
        QVERIFY(window_->isVisible());
        QVERIFY(asked_.isEmpty());
        Key(Qt::Key_F5);
        QCOMPARE(window_->page(), int(TNEN1F::KikanPage));
    }

    // Without periods the enrollment page offers no next page.
    void anEmptyEnrollmentHistoryStaysOnItsPage() {
        // false stores the case without any periods.
        const int recNo = StoreCase("ｲ", "伊藤", "1955-04-02", false);
        OpenWindow();
        window_->RestoreCase(recNo);
        window_->ShowPage(TNEN1F::KanyuPage);
        QVERIFY(!window_->button("Next1")->isEnabled());
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        QVERIFY(asked_.isEmpty());
    }

    void menusFollowThePageAndTheList() {
        OpenWindow();
        // At start there is no case and the list is empty, so of the items checked here only
        // NewCaseItem is enabled.
        QVERIFY(window_->action("NewCaseItem")->isEnabled());
        QVERIFY(!window_->action("RestoreItem")->isEnabled());
        QVERIFY(!window_->action("HomeItem")->isEnabled());
        QVERIFY(!window_->action("ListPrintItem")->isEnabled());
        QVERIFY(!window_->action("LabelPrintItem")->isEnabled());
        QVERIFY(!window_->historyMenu()->isEnabled());
        QVERIFY(!window_->action("SaveItem")->isEnabled());
        QVERIFY(window_->action("SearchAttributeItem")->isVisible());  // 地域 is defined
        // On the enrollment page NewCaseItem turns off, and Home, the model pattern and every
        // calculator turn on. Question25, AddressBookItem and ImportItem are visible but disabled,
        // and SlideRatesItem is hidden.
        window_->ShowPage(TNEN1F::KanyuPage);
        QVERIFY(!window_->action("NewCaseItem")->isEnabled());
        QVERIFY(window_->action("HomeItem")->isEnabled());
        QVERIFY(window_->action("ModelPatternItem")->isEnabled());
        for (const char* later : {"Question25", "AddressBookItem", "ImportItem"}) {
            QVERIFY2(!window_->action(later)->isEnabled(), later);
            QVERIFY2(window_->action(later)->isVisible(), later);
        }
        for (const char* calculator :
             {"BasicCalculatorItem", "InService60Item", "InService65Item",
              "WithdrawalAllowanceItem", "LumpSumNationalItem", "LumpSumBefore2005Item",
              "LumpSumFrom2005Item", "BackPaymentItem", "TaxItem"}) {
            QVERIFY2(window_->action(calculator)->isEnabled(), calculator);
        }
        QVERIFY(!window_->action("SlideRatesItem")->isVisible());
    }

    void closingWithNothingToSaveAsksOnce() {
        OpenWindow();
        // A single Cancel is queued, so the first close is refused.
        answers_ = {Messages::Answer::Cancel};
        QVERIFY(!window_->close());
        QCOMPARE(asked_, QStringList{"終了してもよろしいですか？"});
        // The second close asks the same question again, so asked_ grows to 2, and it succeeds.
        // The third succeeds without asking.
        QVERIFY(window_->close());
        QVERIFY(window_->close());  // answered once: no more questions
        QCOMPARE(asked_.size(), 2);
    }

    void closingWithAnUnsavedCase() {
        StoreCase("ｱ", "阿部", "1950-01-02");
        OpenWindow();
        // Unsaved leaves a modified case that has kana, so closing first asks whether to save.
        Unsaved("ｻﾄｳ", "佐藤");
        answers_ = {Messages::Answer::Cancel};
        QVERIFY(!window_->close());
        QCOMPARE(asked_.back(),
                 QString("佐藤 さんのﾃﾞｰﾀは保存されていません。\r\n終了する前に保存しますか？"));

        answers_ = {Messages::Answer::Yes};
        window_->currentCase().person.KANA =
            "ｱ";  // another case's kana and birth date: the save fails
        window_->currentCase().person.BIRTH = {1950, 1, 2};
        window_->ShowPage(TNEN1F::ZokuPage);
        // The save fails, so close() returns false even though the answer was Yes.
        QVERIFY(!window_->close());

        window_->currentCase().person.KANA = "ｻﾄｳ";
        // Shown again so the page reflects the corrected case, as in Unsaved.
        window_->ShowPage(TNEN1F::ZokuPage);
        answers_ = {Messages::Answer::Yes};
        QVERIFY(window_->close());
        // The new case becomes record 2, because record 1 is the case stored at the start.
        QVERIFY(CaseStore(data_.toStdString()).Exists(2));
    }

    void ctrlSSavesTheOpenCase() {
        OpenWindow();
        Unsaved("ｻﾄｳ", "佐藤");
        window_->ShowPage(TNEN1F::ZokuPage);
        QVERIFY(window_->action("SaveItem")->isEnabled());
        // Ctrl+S saves and reports completion. The case becomes record 1 and joins the list, and
        // SaveItem turns off.
        QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked_.back(), QString("保存は完了しました。"));
        QVERIFY(CaseStore(data_.toStdString()).Exists(1));
        QCOMPARE(window_->list().RecNos(), QVector<int>{1});
        QVERIFY(!window_->action("SaveItem")->isEnabled());
    }

    void closingWithoutSavingKeepsTheStoreAsItWas() {
        OpenWindow();
        Unsaved("ｻﾄｳ", "佐藤");
        // No closes the window without saving, so record 1 is never written.
        answers_ = {Messages::Answer::No};
        QVERIFY(window_->close());
        QVERIFY(!CaseStore(data_.toStdString()).Exists(1));
    }

    void anUnsavedCaseWithoutKanaAsksOnlyWhetherToEnd() {
        OpenWindow();
        // Without kana, closing asks only whether to end, not whether to save.
        Unsaved("", "佐藤");
        QVERIFY(window_->close());
        QCOMPARE(asked_, QStringList{"終了してもよろしいですか？"});
    }

    void theListComesBackAfterARestart() {
        for (const char* kana : {"ｱ", "ｲ", "ｳ", "ｴ", "ｵ"}) {
            StoreCase(kana, kana, "1950-01-02");
        }
        // TAISYO keys 0 to 5 hold the list order as record numbers. Key 2 names record 99, which
        // was never stored.
        Settings().WriteInteger("TAISYO", "0", 4);
        Settings().WriteInteger("TAISYO", "1", 2);
        Settings().WriteInteger("TAISYO", "2", 99);  // no longer stored: skipped
        Settings().WriteInteger("TAISYO", "3", 5);
        Settings().WriteInteger("TAISYO", "4", 1);
        Settings().WriteInteger("TAISYO", "5", 3);
        OpenWindow();
        // The list keeps the stored order without 99, and the settings are rewritten to match.
        QCOMPARE(window_->list().RecNos(), (QVector<int>{4, 2, 5, 1, 3}));
        QCOMPARE(StoredList("TAISYO"), (QVector<int>{4, 2, 5, 1, 3}));  // the vanished case left
        QVERIFY(window_->close());
        // After a normal close, a new window restores the same order.
        OpenWindow();
        QCOMPARE(window_->list().RecNos(), (QVector<int>{4, 2, 5, 1, 3}));

        // With HOZON set to NO, the next window starts with an empty list.
        Settings().WriteText("SETTING", "HOZON", "NO");
        QVERIFY(window_->close());
        OpenWindow();
        QCOMPARE(window_->list().RowCount(), 0);
    }

    // A window that ends without its closing sequence (a crash, a power cut) leaves the list and
    // the history as they were after the last change.
    void theListSurvivesAnEndWithoutClosing() {
        for (const char* kana : {"ｱ", "ｲ", "ｳ"}) {
            StoreCase(kana, kana, "1950-01-02");
        }
        Settings().WriteInteger("TAISYO", "0", 1);
        Settings().WriteInteger("TAISYO", "1", 2);
        Settings().WriteInteger("TAISYO", "2", 3);
        Settings().WriteInteger("MENUCODE", "0", 2);
        OpenWindow();
        Unsaved("ｻﾄｳ", "佐藤");
        QVERIFY(window_->SaveCase(false));  // case 4 joins the list and heads the history
        // reset() destroys the window without close(), so none of the closing sequence runs. The
        // next window can only show what was written when each change was made.
        window_.reset();
        OpenWindow();
        QCOMPARE(window_->list().RecNos(), (QVector<int>{1, 2, 3, 4}));
        // MENUCODE 0 held record 2 beforehand, and saving case 4 put it in front.
        QCOMPARE(window_->history(), (QVector<int>{4, 2}));

        // Record 2 is selected and excluded from the list with Yes.
        window_->list().Select(2);
        answers_ = {Messages::Answer::Yes};
        window_->action("ExcludeItem")->trigger();
        window_->list().SortByColumn(0);  // twice: descending by kana
        window_->list().SortByColumn(0);
        window_.reset();
        OpenWindow();
        // Descending kana order over ｻﾄｳ, ｳ and ｱ gives records 4, 3 and 1, and that order
        // survives another end without closing.
        QCOMPARE(window_->list().RecNos(), (QVector<int>{4, 3, 1}));

        Settings().WriteText("SETTING", "HOZON", "NO");
        // With HOZON at NO, even this later sort is not kept. The list comes back empty, while the
        // history stays {4, 2}.
        window_->list().SortByColumn(0);
        window_.reset();
        OpenWindow();
        QCOMPARE(window_->list().RowCount(), 0);
        QCOMPARE(window_->history(), (QVector<int>{4, 2}));
    }

    void theSavedHistoryKeepsTenNewestFirst() {
        OpenWindow();
        // Twelve cases are saved as records 1 to 12. Because i runs from 0 to 11, record 12 is
        // named 加藤11.
        for (int i = 0; i < 12; ++i) {
            Unsaved(QString("ｶ%1").arg(i), QString("加藤%1").arg(i));
            QVERIFY(window_->SaveCase(false));
            window_->NewCase();
        }
        // Only the ten newest are kept, newest first. The first menu entry shows &0 with the name
        // of record 12.
        QCOMPARE(window_->history(), (QVector<int>{12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
        QCOMPARE(window_->historyMenu()->actions().front()->text().section('\t', 0, 0),
                 QString("&0 加藤11"));
        // Saving an older case again, this time with the completion message, moves it to the
        // front, and the length stays 10.
        QVERIFY(window_->RestoreCase(5));
        window_->currentCase().MarkModified();
        QVERIFY(window_->SaveCase(true));
        QCOMPARE(asked_.back(), QString("保存は完了しました。"));
        QCOMPARE(window_->history().front(), 5);
        QCOMPARE(window_->history().size(), 10);
        QVERIFY(window_->close());
        // On close the history is written to MENUCODE keys 0 to 9 only.
        QCOMPARE(Settings().ReadInteger("MENUCODE", "0"), 5);
        QVERIFY(!Settings().Contains("MENUCODE", "10"));
    }

    void deletingWithAllAsksOnce() {
        for (const char* kana : {"ｱ", "ｲ", "ｳ"}) {
            StoreCase(kana, kana, "1950-01-02");
        }
        Settings().WriteInteger("TAISYO", "0", 1);
        Settings().WriteInteger("TAISYO", "1", 2);
        Settings().WriteInteger("TAISYO", "2", 3);
        OpenWindow();
        // One All answer covers all three cases. Only the question for the first case is asked,
        // and every case leaves both the list and the store.
        answers_ = {Messages::Answer::All};
        window_->DeleteCases({1, 2, 3}, {"ｱ", "ｲ", "ｳ"});
        QCOMPARE(asked_,
                 QStringList{"ｱ さんのﾃﾞｰﾀは処理中ﾘｽﾄにあります。\r\n削除してもよろしいですか？"});
        QCOMPARE(window_->list().RowCount(), 0);
        CaseStore store(data_.toStdString());
        QVERIFY(!store.Exists(1) && !store.Exists(2) && !store.Exists(3));
    }

    void deletingRefusesTheOpenCaseAndStopsOnCancel() {
        for (const char* kana : {"ｱ", "ｲ", "ｳ"}) {
            StoreCase(kana, kana, "1950-01-02");
        }
        Settings().WriteInteger("TAISYO", "0", 2);
        Settings().WriteInteger("TAISYO", "1", 3);
        OpenWindow();
        window_->RestoreCase(1);
        // Case 1 is open, so its refusal is acknowledged with Ok and the case is kept. No keeps
        // case 2, and Cancel stops before case 3, so all three remain.
        answers_ = {Messages::Answer::Ok, Messages::Answer::No, Messages::Answer::Cancel};
        window_->DeleteCases({1, 2, 3}, {"ｱ", "ｲ", "ｳ"});
        QCOMPARE(asked_.front(), QString("ｱさんのﾃﾞｰﾀは、現在処理中です。削除できません。"));
        CaseStore store(data_.toStdString());
        QVERIFY(store.Exists(1) && store.Exists(2) && store.Exists(3));
    }

    void sortingUsesTheKanaAndTheDateKeys() {
        StoreCase("ｳｴﾀﾞ", "上田", "1960-01-02");
        StoreCase("ｱｵｷ", "青木", "1950-01-02");
        StoreCase("ｲﾄｳ", "伊藤", "1955-01-02");
        for (int i = 0; i < 3; ++i) {
            Settings().WriteInteger("TAISYO", QString::number(i), i + 1);
        }
        OpenWindow();
        // Column 0 sorts by kana: ｱｵｷ (2), ｲﾄｳ (3), ｳｴﾀﾞ (1). A second click reverses the order.
        window_->list().SortByColumn(0);
        QCOMPARE(window_->list().RecNos(), (QVector<int>{2, 3, 1}));
        window_->list().SortByColumn(0);
        QCOMPARE(window_->list().RecNos(), (QVector<int>{1, 3, 2}));
        window_->list().SortByColumn(1);  // 生年月日, by its hidden key
        // Ascending birth dates 1950, 1955 and 1960 give records 2, 3 and 1.
        QCOMPARE(window_->list().RecNos(), (QVector<int>{2, 3, 1}));
    }

    void theBenefitScreensCloseResultChoosesThePage() {
        OpenWindow();
        // FirstPage leads to the client-data page. BackToPage leads to the averages page when
        // SetReachedThroughAverages(true) is set. With that false and SetShortageSimulation(true),
        // it leads to the shortage page. EndProgram hides the window.
        window_->OnBenefitScreenClosed(TNEN1F::FirstPage);
        QCOMPARE(window_->page(), int(TNEN1F::ZokuPage));
        window_->SetReachedThroughAverages(true);
        window_->OnBenefitScreenClosed(TNEN1F::BackToPage);
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
        window_->SetReachedThroughAverages(false);
        window_->SetShortageSimulation(true);
        window_->OnBenefitScreenClosed(TNEN1F::BackToPage);
        QCOMPARE(window_->page(), int(TNEN1F::FusokuPage));
        window_->OnBenefitScreenClosed(TNEN1F::EndProgram);
        QVERIFY(!window_->isVisible());
    }

    void thePropertiesOfTheSelectedRow() {
        const int recNo = StoreCase("ﾔﾏﾀﾞ ﾀﾛｳ", "山田 太郎", "1952-04-02");
        Settings().WriteInteger("TAISYO", "0", recNo);
        OpenWindow();
        // After a click on the first row, PropertiesItem is enabled.
        ClickFirstRow();
        QVERIFY(window_->action("PropertiesItem")->isEnabled());
        QStringList seen;
        // The handler collects the dialog's name, its title and the six labels. An absent label is
        // recorded as missing plus its name, so the comparison reports it instead of dereferencing
        // null.
        OnNextModal([&seen](QWidget* dialog) {
            seen << dialog->objectName() << dialog->windowTitle();
            for (const char* name : {"NameCaption", "NameText", "BirthText", "PeriodsText",
                                     "Attribute1Caption", "TodayLabel"}) {
                auto* label = dialog->findChild<QLabel*>(name);
                seen << (label != nullptr ? label->text() : QString("missing ") + name);
            }
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window_->action("PropertiesItem")->trigger();
        // The stored case has one period, which gives 1 件あり. 昭和27年 is 1952 and 平成23年 is 2011, the
        // fixed today.
        QCOMPARE(seen, (QStringList{"TNESV2F", "ﾌﾟﾛﾊﾟﾃｨ", "氏名：", "山田 太郎",
                                    "昭和27年04月02日(水曜日) 生まれ", "1 件あり", "地域：",
                                    "【本日】　平成23年10月01日(土曜日)"}));
    }

    void theStatusBarShowsEachValueBesideItsLabel() {
        const int recNo = StoreCase("ﾔﾏﾀﾞ ﾀﾛｳ", "山田 太郎", "1952-04-02");
        OpenWindow();
        QVERIFY(window_->RestoreCase(recNo));
        // F6 reaches the enrollment page, where the status bar shows the client.
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        // Born 1952-04-02 with today 2011-10-01 gives 59 full years, and 5 full months since
        // 2011-04-02.
        const struct {
            const char* caption;
            const char* captionText;
            const char* value;
            const char* valueText;
        } fields[] = {
            {"StatusNameCaption", "氏名", "StatusName", "山田 太郎"},
            {"StatusSexCaption", "性別", "StatusSex", "男性"},
            {"StatusBirthCaption", "生年月日", "StatusBirth", "昭和 27年04月02日"},
            {"StatusAgeCaption", "年齢", "StatusAge", "59歳 5ヶ月"},
        };
        for (const auto& f : fields) {
            auto* caption = window_->statusBar()->findChild<QLabel*>(f.caption);
            auto* value = window_->statusBar()->findChild<QLabel*>(f.value);
            QVERIFY2(caption != nullptr && value != nullptr, f.caption);
            QCOMPARE(caption->text(), QString(f.captionText));
            QCOMPARE(value->text(), QString(f.valueText));
            QVERIFY2(caption->isVisible() && value->isVisible(), f.value);
            // Each caption must end to the left of where its value begins, so a value never
            // overlaps or comes before its caption.
            QVERIFY2(caption->geometry().right() < value->geometry().left(), f.value);
        }
    }

    void helpModeEndsByTheHelpButtonOrEscape() {
        StoreCase("ﾔﾏﾀﾞ ﾀﾛｳ", "山田 太郎", "1952-04-02");
        Settings().WriteInteger("TAISYO", "0", 1);
        OpenWindow();
        auto* help = window_->findChild<QToolButton*>("HelpButton");
        // Clicking HelpButton checks it and turns help mode on.
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(help->isChecked());
        QStringList shown;
        const auto readHelp = [&shown](QWidget* window) {
            shown
                << window->findChild<QTextBrowser*>("HelpText")->toPlainText().section('\n', 0, 0);
            QTest::keyClick(window, Qt::Key_Escape);
        };
        OnNextModal(readHelp);
        // In help mode a click on Quit0 shows its topic instead of quitting. A click on the list
        // shows the list topic without selecting a row.
        QTest::mouseClick(window_->button("Quit0"), Qt::LeftButton);
        OnNextModal(readHelp);
        ClickFirstRow();
        QCOMPARE(shown, (QStringList{"「終了(F1)」：ヴェルノアを終了します。",
                                     "処理対象リスト：作業中のデータの一覧です。"}));
        QVERIFY(asked_.isEmpty());  // the click on 終了 only showed its help
        QVERIFY(window_->list().SelectedRecNos().isEmpty());

        // A second click on HelpButton ends help mode, so Quit0 asks the end question, and Cancel
        // keeps the window open.
        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(!help->isChecked());
        answers_ = {Messages::Answer::Cancel};
        QTest::mouseClick(window_->button("Quit0"), Qt::LeftButton);
        QCOMPARE(asked_, QStringList{"終了してもよろしいですか？"});

        QTest::mouseClick(help, Qt::LeftButton);
        QVERIFY(help->isChecked());
        // Escape sent to the window also ends help mode, after which Quit0 asks again.
        QTest::keyClick(window_.get(), Qt::Key_Escape);
        QVERIFY(!help->isChecked());
        answers_ = {Messages::Answer::Cancel};
        QTest::mouseClick(window_->button("Quit0"), Qt::LeftButton);
        QCOMPARE(asked_.size(), 2);
    }

    void theCaptionIsThePageTitle_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("client data") << int(TNEN1F::ZokuPage) << "属性入力";
        QTest::newRow("enrollment") << int(TNEN1F::KanyuPage) << "保険加入記録入力";
        QTest::newRow("period check") << int(TNEN1F::KikanPage) << "期間確認";
        QTest::newRow("shortage") << int(TNEN1F::FusokuPage) << "不足期間充足シミュレーション";
        QTest::newRow("averages") << int(TNEN1F::HeikinPage) << "平均標準報酬入力";
    }
    // The desktop shows the program's name after the caption; the caption must not repeat it.
    void theCaptionIsThePageTitle() {
        QFETCH(int, page);
        QFETCH(QString, caption);
        OpenWindow();
        window_->ShowPage(page);
        QCOMPARE(window_->windowTitle(), caption);
    }

    void theHelpWindowsCaptionDoesNotRepeatTheProgramName() {
        OpenWindow();
        QString caption;
        OnNextModal([&](QWidget* help) {
            caption = help->windowTitle();
            QTest::keyClick(help, Qt::Key_Escape);
        });
        // ContentsItem opens the help window, whose title is only ヘルプ.
        window_->action("ContentsItem")->trigger();
        QCOMPARE(caption, QString("ヘルプ"));
    }

    void fitWindow_data() {
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        const QRect small(0, 0, 1024, 740);  // 1024 x 768 less a panel
        const QRect wide(0, 0, 1920, 1050);
        // A rectangle larger than the available area is cut to it. One past the right and bottom
        // edges keeps its size and moves to 1920 - 1296 = 624 and 1050 - 800 = 250. One past the
        // left and top moves to 0,0. On a second screen starting at x = 1920, a rectangle already
        // inside stays where it is.
        QTest::newRow("larger than a small screen")
            << QRect(-136, -30, 1296, 800) << small << QRect(0, 0, 1024, 740);
        QTest::newRow("centred on a wide screen")
            << QRect(312, 125, 1296, 800) << wide << QRect(312, 125, 1296, 800);
        QTest::newRow("past the right and bottom")
            << QRect(1500, 900, 1296, 800) << wide << QRect(624, 250, 1296, 800);
        QTest::newRow("past the left and top")
            << QRect(-500, -20, 600, 400) << wide << QRect(0, 0, 600, 400);
        QTest::newRow("on a second screen")
            << QRect(2000, 100, 800, 600) << QRect(1920, 0, 1280, 1000)
            << QRect(2000, 100, 800, 600);
    }
    void fitWindow() {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(FitWindow(wanted, available), fitted);
    }

    // The offscreen screen is 800 x 800; the title bar and borders are allowed 16 x 40 pixels, so
    // the preferred 1280 x 760 becomes 784 x 760.
    void theWindowFitsTheScreenAndKeepsItsPlace() {
        OpenWindow();
        // The offscreen platform reports an available area of 800 x 800.
        const QRect available = window_->screen()->availableGeometry();
        QCOMPARE(available, QRect(0, 0, 800, 800));
        // The width becomes min(1280, 800 - 16) = 784 and the height min(760, 800 - 40) = 760.
        QCOMPARE(Placed(), QRect(0, 0, 784, 760));

        window_->move(40, 30);
        window_->resize(700, 600);
        // Closing writes the placement to the TNEN1F keys LEFT, TOP, WIDTH and HEIGHT, and the
        // next window reopens there.
        QVERIFY(window_->close());
        QCOMPARE(Settings().ReadInteger("TNEN1F", "LEFT"), 40);
        QCOMPARE(Settings().ReadInteger("TNEN1F", "TOP"), 30);
        QCOMPARE(Settings().ReadInteger("TNEN1F", "WIDTH"), 700);
        QCOMPARE(Settings().ReadInteger("TNEN1F", "HEIGHT"), 600);
        OpenWindow();
        QCOMPARE(Placed(), QRect(40, 30, 700, 600));

        QVERIFY(window_->close());
        // Left 5000, top -300 and width 3000 are pulled back to 0, 0 and 784. The height of 600
        // saved by the previous close is kept.
        Settings().WriteInteger("TNEN1F", "LEFT", 5000);
        Settings().WriteInteger("TNEN1F", "TOP", -300);
        Settings().WriteInteger("TNEN1F", "WIDTH", 3000);
        OpenWindow();
        QCOMPARE(Placed(), QRect(0, 0, 784, 600));
    }

    void theAboutBoxShowsItsTextsWhole() {
        OpenWindow();
        QString version;
        bool hasIcon = false;
        QStringList clipped;
        int width = 0;
        int captionWidth = 0;
        // The handler reads the version, checks that the icon has a pixmap, and lists every label
        // narrower than its size hint, meaning it is shown clipped.
        OnNextModal([&](QWidget* about) {
            version = about->findChild<QLabel*>("VersionLabel")->text();
            const QLabel* icon = about->findChild<QLabel*>("ProgramIcon");
            hasIcon = icon != nullptr && !icon->pixmap().isNull();
            for (const QLabel* label : about->findChildren<QLabel*>()) {
                if (label->width() < label->sizeHint().width()) {
                    clipped << label->text();
                }
            }
            width = about->width();
            // The caption is measured with the program's name appended, as the desktop shows it.
            captionWidth =
                about->fontMetrics().horizontalAdvance(about->windowTitle() + " — ヴェルノア");
            QTest::keyClick(about, Qt::Key_Escape);
        });
        window_->action("AboutItem")->trigger();
        QCOMPARE(version, "Version " + ProgramVersion());
        QVERIFY(hasIcon);
        QCOMPARE(clipped, QStringList());
        // Room on the title bar for the caption and the window's buttons.
        QVERIFY2(width >= captionWidth + 150, qPrintable(QString::number(width)));
    }

    // Ctrl+P previews the window's hard copy; the preview's PDF file dialog is Japanese
    // throughout, as the rest of the program is, on a machine whose own locale is C.UTF-8.
    void theHardCopyDialogIsJapanese() {
        // A 2048-byte PDF with a fixed modification time, plus one subfolder, give the file dialog
        // known rows: 2.00 KiB and 2011/09/30 14:05.
        QTemporaryDir files;
        QFile picture(files.filePath("控え.pdf"));
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.write(QByteArray(2048, 'x'));
        picture.flush();
        QVERIFY(picture.setFileTime(QDateTime(QDate(2011, 9, 30), QTime(14, 5)),
                                    QFileDevice::FileModificationTime));
        picture.close();
        QVERIFY(QDir(files.path()).mkdir("過去分"));
        const QString before = QDir::currentPath();
        // The current directory is switched to the temporary one, which the dialog is expected to
        // list. It is restored once the key press returns.
        QDir::setCurrent(files.path());
        OpenWindow();
        QString title;
        bool listed = false;
        QMap<QString, QStringList> rows;
        OnNextModal([&](QWidget* preview) {
            // This handler is registered for the dialog opened from the preview, which is passed
            // as its parent. It must be in place before the PdfBtn click opens that dialog.
            OnNextModal(
                [&](QWidget* dialog) {
                    title = dialog->windowTitle();
                    const auto* view = dialog->findChild<QTreeView*>("treeView");
                    const QAbstractItemModel* model = view->model();
                    // The dialog's file list fills in asynchronously. The test waits up to 5000 ms
                    // for the two entries, then reads the first four columns of each row, keyed by
                    // name.
                    listed = QTest::qWaitFor(
                        [&] { return model->rowCount(view->rootIndex()) == 2; }, 5000);
                    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                        QStringList columns;
                        for (int column = 0; column < 4; ++column) {
                            columns
                                << model->index(row, column, view->rootIndex()).data().toString();
                        }
                        rows[columns.front()] = columns;
                    }
                    QTest::keyClick(dialog, Qt::Key_Escape);
                },
                preview);
            QTest::mouseClick(preview->findChild<QAbstractButton*>("PdfBtn"), Qt::LeftButton);
            QTest::keyClick(preview, Qt::Key_F1);
        });
        // Ctrl+P opens the preview. Both handlers run inside the modal loops, so every check below
        // runs after this call returns.
        QTest::keyClick(window_.get(), Qt::Key_P, Qt::ControlModifier);
        QDir::setCurrent(before);
        QVERIFY(listed);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows["控え.pdf"],
                 (QStringList{"控え.pdf", "2.00 KiB", "PDF ファイル", "2011/09/30 14:05"}));
        QCOMPARE(rows["過去分"][2], QString("フォルダ"));
        // The window was on the client-data page, so the dialog title names that screen.
        QCOMPARE(title, QString("属性入力画面の印刷"));
    }

private:
    // The case store folder, inside VERNOA_ROOT.
    QString Folder() const { return dir_->filePath("kzt/NEN/nenpdox/"); }
    SettingsStore Settings() const {
        // The settings file under XDG_CONFIG_HOME that the window reads and writes. Each call
        // makes a new SettingsStore.
        return SettingsStore(dir_->filePath("config/kzt/Zevive_1.ini"));
    }

    void OpenWindow() {
        // Any earlier window is destroyed before the new one is built, and the question log starts
        // empty.
        window_.reset();
        asked_.clear();
        auto data = std::make_unique<DataModule>();
        SettingsStore settings = Settings();
        SettingsStore shared(dir_->filePath("config/kzt/ZeviveVer.ini"));
        QVERIFY(data->Open(settings, shared));
        // The window takes over the DataModule.
        window_ = std::make_unique<TNEN1F>(std::move(data), settings);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    int StoreCase(const QString& kana, const QString& name, const std::string& birth,
                  bool withPeriods = true) {
        PrepareDatabase(data_.toStdString(), true);
        // With periods, the case is male with one type "4" period from 1975/4 to 2012/3. Without
        // them, it has only its birth date.
        T_CASE_REC rec =
            withPeriods ? CaseBuilder().Born(birth).Male().Period("1975-04", "2012-03", "4").Build()
                        : CaseBuilder().Born(birth).Build();
        rec.person.KANA = kana.toStdString();
        rec.person.NAME = name.toStdString();
        // Returns the record number the store assigned.
        return CaseStore(data_.toStdString()).Save(rec, {{2011, 9, 1}, 10, 0, 0}).recNo;
    }

    void Unsaved(const QString& kana, const QString& name) {
        T_CASE_REC& c = window_->currentCase();
        // Clears the window's own case, sets its kana, name and birth date, recomputes the derived
        // fields and marks it modified. Closing and saving then treat it as unsaved.
        c.Clear();
        c.person.KANA = kana.toStdString();
        c.person.NAME = name.toStdString();
        c.person.BIRTH = {1952, 4, 2};
        c.RecomputeDerived();
        c.MarkModified();
        window_->ShowPage(TNEN1F::ZokuPage);  // the page shows the case
    }

    void Key(Qt::Key key) { QTest::keyClick(window_.get(), key); }

    // A click on the first row of the list in its icon view.
    void ClickFirstRow() {
        auto* icons = window_->findChild<QListView*>("TaisyoIcons");
        const QModelIndex first = icons->model()->index(0, 0);
        // QTRY_VERIFY waits until the icon view has laid out the row, so the click lands on it.
        QTRY_VERIFY(icons->visualRect(first).isValid());
        QTest::mouseClick(icons->viewport(), Qt::LeftButton, {}, icons->visualRect(first).center());
    }

    QVector<int> StoredList(const char* section) const {
        QVector<int> numbers;
        // Reads keys 0, 1, 2 and so on of the section, stopping at the first missing key.
        for (int i = 0; Settings().Contains(section, QString::number(i)); ++i) {
            numbers << Settings().ReadInteger(section, QString::number(i));
        }
        return numbers;
    }
    // The window's outer top-left corner and its inner size, as the settings keep them.
    QRect Placed() const { return QRect(window_->pos(), window_->size()); }

    // Declared before window_, so the window is destroyed before the directory is removed.
    std::unique_ptr<QTemporaryDir> dir_;
    QString data_;
    std::unique_ptr<TNEN1F> window_;
    test::ScriptedAnswers messages_;
    // These references point into messages_. They are declared after it, so they bind to an object
    // that is already built.
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

// Creates the application object the widgets need, then runs each private slot as a test.
QTEST_MAIN(vernoa::MainWindowTest)
#include "MainWindowTest.moc"
