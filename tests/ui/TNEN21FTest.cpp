// The search window and the data list, opened from the main window's menus and driven by keys
// over five stored cases (tests/support/SearchFixture.h).
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QtTest>

#include "app/Application.h"
#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "case/CaseStore.h"
#include "print/TNEPRVF.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/SearchFixture.h"
#include "tests/support/TypeText.h"
#include "ui/main/ProcessingList.h"
#include "ui/main/TNEN1F.h"
#include "ui/search/TNEN21F.h"
#include "ui/search/TNENSVF.h"

namespace vernoa {

class TNEN21FTest : public QObject {
    Q_OBJECT
private slots:
    // Pins the program's today to the fixture date so the defaults that count back from today,
    // such as the 90-day range and the 7-day range, do not move between runs.
    void initTestCase() {
        SetProgramToday(test::kSearchToday);
        ApplyJapaneseLook(*qApp);
    }
    // Each test gets a fresh temporary folder, and both environment variables point into it before
    // the data module opens, so settings and case files start empty every time.
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("VERNOA_ROOT", dir_->filePath("kzt").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toUtf8());
        // The scripted answers are installed before the main window is built, so any message shown
        // during start-up is recorded and answered from the script instead of blocking.
        messages_.Install();
        auto data = std::make_unique<DataModule>();
        SettingsStore settings(dir_->filePath("config/kzt/Zevive_1.ini"));
        SettingsStore shared(dir_->filePath("config/kzt/ZeviveVer.ini"));
        QVERIFY(data->Open(settings, shared));
        // The fixture is written before the main window takes ownership of the data module;
        // numbers_ maps each fixture name to the record number it was stored under.
        numbers_ = test::WriteSearchFixture(data->DataFolder());
        window_ = std::make_unique<TNEN1F>(std::move(data), settings);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        // Clears anything recorded during start-up, so asked_ holds only what the test itself
        // triggers.
        asked_.clear();
    }
    void cleanup() {
        // Destroys the main window first, together with any search or list window still among its
        // children, and only then drops the message script.
        window_.reset();
        Messages::ClearScript();
    }

    // Every criterion empty: the adviser confirms, all five are listed; the first three, chosen
    // with Shift+Down and sent with Enter, join the processing list in the order shown.
    void threeFoundCasesGoToTheProcessingList() {
        TNEN21F* search = Open("SearchNameItem");
        Search(search);
        QCOMPARE(asked_.value(0),
                 QString("検条件が未入力のため全件を表示することになります。\r\nよろしいですか？"));
        QCOMPARE(Panel(search, "foundPanel"), QString("5 個のﾃﾞｰﾀが見つかりました。"));
        // After Search the focus sits on the result view, which the key clicks below drive.
        QWidget* list = QApplication::focusWidget();
        QVERIFY(qobject_cast<QAbstractItemView*>(list));
        // Ctrl+Space selects the current first row, and each Shift+Down extends the selection from
        // it: rows 0–1, then rows 0–2, which gives the count of 3.
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(Panel(search, "countPanel"), QString("3 個のﾃﾞｰﾀを選択"));
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(window_->list().RecNos(),
                 (QVector<int>{numbers_["ガーナー ジョン"], numbers_["佐藤 一郎"],
                               numbers_["佐藤 花子"]}));
    }

    // Typed texts as the adviser means them: a reading in hiragana, a comment with "%", a quote.
    void typedTextsFindTheirCases() {
        // Each entry names the menu item that opens the search, the combo box that should take
        // focus, the typed text, and the captions expected in list order.
        const struct {
            const char* item;
            const char* field;
            QString typed;
            QStringList names;
        } cases[] = {
            {"SearchNameItem", "NameCombo", "さとう", {"佐藤 一郎", "佐藤 花子"}},
            {"SearchNameItem", "NameCombo", "ｽｽﾞｷ", {"鈴木 次郎"}},
            {"SearchMemoItem", "MemoCombo", "100%", {"佐藤 一郎"}},
            {"SearchMemoItem", "MemoCombo", "O'Brien", {"佐藤 一郎"}},
        };
        for (const auto& c : cases) {
            TNEN21F* search = Open(c.item);
            auto* combo = search->findChild<QComboBox*>(c.field);
            // Opening from a given item puts the focus on that item's combo box, so typing goes
            // straight into the criterion.
            QCOMPARE(QApplication::focusWidget(), combo);
            test::TypeText(QApplication::focusWidget(), c.typed);
            Search(search);
            QVERIFY2(Names(search) == c.names, qPrintable(c.typed));
            search->close();
            // Flushes pending deferred deletions, so a window whose close scheduled its deletion
            // is gone before Open looks up the next one with findChild.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // None of these searches leaves every criterion empty, so the confirmation seen in the
        // first test must not appear.
        QVERIFY(asked_.isEmpty());
    }

    void noCaseFoundIsSaid() {
        TNEN21F* search = Open("SearchNameItem");
        test::TypeText(QApplication::focusWidget(), "田中");
        Search(search);
        // Even with no hits, the found panel is updated to a count of zero after the message.
        QCOMPARE(asked_, QStringList{"該当ﾃﾞｰﾀは存在しません。"});
        QCOMPARE(Panel(search, "foundPanel"), QString("0 個のﾃﾞｰﾀが見つかりました。"));
    }

    // Today is 2011-10-01: the last 7 days hold the case saved this afternoon and the one of
    // 2011-09-24, not the one of 2011-09-23.
    void lastDaysIncludeToday() {
        TNEN21F* search = Open("SearchUpdatedItem");
        search->findChild<QRadioButton*>("UpdateRangeRadio")->setChecked(true);
        search->findChild<QRadioButton*>("UpdateChildRB3")->setChecked(true);
        // 7 is the default of the day field, so the range is not typed in.
        QCOMPARE(search->findChild<QSpinBox*>("DaySEdit1")->value(), 7);
        Search(search);
        QCOMPARE(Names(search), (QStringList{"佐藤 一郎", "佐藤 花子"}));
    }

    void anUnreadableDateIsRefusedAtItsField() {
        TNEN21F* search = Open("SearchCreatedItem");
        search->findChild<QRadioButton*>("CreateRangeRadio")->setChecked(true);
        auto* from = search->findChild<QLineEdit*>("FrCreateEdit");
        // Counted back from 2011-10-01: 30 days of September, 31 of August and 28 of July make 90,
        // which lands on 2011/07/03.
        QCOMPARE(from->text(), QString("2011/07/03"));  // 90 days back
        from->setFocus();
        from->selectAll();
        // selectAll makes the typed text replace the default; month 13 makes the date unreadable.
        QTest::keyClicks(from, "2011/13/01");
        auto* start = search->findChild<QPushButton*>("SearchBtn");
        start->setFocus();
        // The search is started from the button by keyboard, so the check below proves that the
        // focus is moved back to the field that was refused.
        QTest::keyClick(start, Qt::Key_Space);
        QCOMPARE(asked_, QStringList{"有効な日付を指定して下さい。"});
        QCOMPARE(QApplication::focusWidget(), from);
        QVERIFY(!search->findChild<QWidget*>("resultPanel")->isVisible());
    }

    // The data list: readings under their first kana, ﾝ among the others; a case deleted with
    // the Delete key leaves the list and the tree.
    void dataListGroupsAndDeletes() {
        // Opens the data list from its menu action; the tree is then walked in pre-order, so each
        // group is followed by its kana nodes.
        window_->action("DataListItem")->trigger();
        auto* list = window_->findChild<TNENSVF*>();
        QVERIFY(list);
        QTreeWidget& tree = list->tree();
        QStringList nodes;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            nodes << (*it)->text(0);
        }
        QCOMPARE(nodes, (QStringList{"全て", "か行", "か", "さ行", "さ", "す", "その他"}));
        // QTRY_COMPARE polls while processing events, because the rows need not be filled when the
        // action returns.
        QTRY_COMPARE(list->results().RowCount(), 5);
        tree.setCurrentItem(
            tree.findItems("その他", Qt::MatchExactly | Qt::MatchRecursive).front());
        // Choosing the catch-all node narrows the results to the one reading that starts with ﾝ.
        QTRY_COMPARE(list->results().list().RecNos(), QVector<int>{numbers_["ン グエン"]});
        list->results().FocusList();
        QWidget* view = QApplication::focusWidget();
        QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Delete);
        QCOMPARE(asked_.value(0), QString("このﾃﾞｰﾀを削除してもよろしいですか？"));
        // Checks the case store on disk, not only the view, so the Delete key must have removed
        // the stored case.
        QVERIFY(!CaseStore(window_->data().DataFolder()).Exists(numbers_["ン グエン"]));
        // The group node disappears once its last case is deleted.
        QVERIFY(tree.findItems("その他", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
        QTRY_COMPARE(list->results().RowCount(), 4);
    }

    // Shift+F10 and a space, half-width or full-width, open the file menu's case actions at the
    // current row; the address labels stay off.
    void contextMenuOffersTheCaseActions() {
        TNEN21F* search = Open("SearchNameItem");
        Search(search);
        QWidget* list = QApplication::focusWidget();
        // The menu is looked up by object name; its actions are compared by object name in their
        // order, then by enabled state at index 2 (print) and 3 (labels).
        auto* menu = search->findChild<QMenu*>("ContextMenu");
        QVERIFY(menu != nullptr);
        QStringList names;
        for (QAction* a : menu->actions()) {
            names << a->objectName();
        }
        QCOMPARE(names, (QStringList{"AddToListItem", "DeleteItem", "PrintItem", "LabelPrintItem",
                                     "HardCopyItem", "PropertiesItem"}));
        QVERIFY(menu->actions()[2]->isEnabled());
        QVERIFY(!menu->actions()[3]->isEnabled());
        // Key code 0 with only the text set: the view has to open the menu on the full-width space
        // character, not on a key code.
        QKeyEvent fullWidthSpace(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x3000)));
        const std::function<void()> keys[] = {
            [&] { QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier); },
            [&] { QTest::keyClick(list, Qt::Key_Space); },
            [&] { QApplication::sendEvent(list, &fullWidthSpace); },
        };
        // Each opener is tried from a hidden menu, so every QTRY_VERIFY sees a new opening and not
        // one left over from the previous key.
        for (const auto& key : keys) {
            key();
            QTRY_VERIFY(menu->isVisible());
            menu->hide();
        }
    }

    // The found cases printed: the preview of the first page down the paper, or across it as
    // the settings say, and the list saved as PDF with its rows.
    void foundCasesArePrinted() {
        TNEN21F* search = Open("SearchNameItem");
        Search(search);
        // Drops the confirmation for empty criteria asked by Search, so the final isEmpty check
        // covers the printing only.
        asked_.clear();
        QString path = dir_->filePath("list.pdf");
        QSize shown;
        // Handed to OnNextModal: it records the preview image size, answers the file dialog opened
        // from the PDF button with the target path, then leaves through the Back button.
        const auto savePdf = [&](QWidget* preview) {
            shown = static_cast<TNEPRVF*>(preview)->ImageSize();
            test::OnNextModal(
                [&](QWidget* w) {
                    w->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                    static_cast<QDialog*>(w)->accept();
                },
                preview);
            QTest::mouseClick(preview->findChild<QToolButton*>("PdfBtn"), Qt::LeftButton);
            QTest::mouseClick(preview->findChild<QToolButton*>("BackBtn"), Qt::LeftButton);
        };
        test::OnNextModal(savePdf, search);
        Action(search, "PrintItem")->trigger();
        // Portrait size; after the setting below it is expected with width and height swapped.
        QCOMPARE(shown, QSize(472, 678));
        const QString text = PdfText(path);
        QVERIFY2(text.contains("検索結果"), qPrintable(text));
        QVERIFY2(
            text.contains(QString("並び方：未ソート").normalized(QString::NormalizationForm_KC)),
            qPrintable(text));
        QVERIFY(text.contains("佐藤 花子"));
        // Both spacings are accepted because pdftotext with -layout can pad the page number
        // differently.
        QVERIFY(text.contains("P. 1/1") || text.contains("P.  1/1"));

        // Changes the version's orientation setting between the two prints; the same preview
        // handler is reused with a new target path.
        SettingsStore::ForVersion(ProgramMajorVersion())
            .WriteText(setting::kSetting, "PRINTMUKI", "NO");
        path = dir_->filePath("across.pdf");
        test::OnNextModal(savePdf, search);
        Action(search, "PrintItem")->trigger();
        QCOMPARE(shown, QSize(678, 472));
        QVERIFY(PdfText(path).contains("検索結果"));
        QVERIFY(asked_.isEmpty());
    }

    // Columns wider than the page: the question names the first one left out; No points to
    // the column settings and prints nothing.
    void columnsPastThePageAreAskedAbout() {
        TNEN21F* search = Open("SearchNameItem");
        Search(search);
        auto* details = search->findChild<QTreeView*>("TaisyoDetails");
        // A 700-pixel second column pushes the details past the page width, which triggers the
        // question about the columns left out.
        details->setColumnWidth(1, 700);
        asked_.clear();
        // No is the only queued answer; the second message only informs and is still recorded in
        // asked_.
        messages_.queued = {Messages::Answer::No};
        Action(search, "PrintItem")->trigger();
        QCOMPARE(
            asked_,
            (QStringList{"印刷ﾚｲｱｳﾄの横幅が最大値を超えるため、ﾘｽﾄ「詳細」表示の\r\n「生年月日」"
                         "から後ろの項目を印字することができません。\r\nよろしいですか？\r\n"
                         "（※環境設定で用紙を横向きに設定可能）",
                         "[環境設定｜ﾘｽﾄ項目設定]にて表示項目の編集を行って下さい。"}));
        // Answering No prints nothing, so no preview or dialog is left open.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

private:
    static QAction* Action(QWidget* window, const char* name) {
        // Returns null when no action has that object name; the tests call through it without
        // checking.
        return window->findChild<QAction*>(name);
    }

    // Extracts the PDF text with the external pdftotext tool, waiting up to 30 seconds, and gives
    // an empty string if it produces no output.
    static QString PdfText(const QString& path) {
        QProcess pdftotext;
        pdftotext.start("pdftotext", {"-layout", path, "-"});
        pdftotext.waitForFinished(30000);
        // Kanji that share a glyph with a Kangxi radical come out as the radical.
        return QString::fromUtf8(pdftotext.readAllStandardOutput())
            .normalized(QString::NormalizationForm_KC);
    }

    TNEN21F* Open(const char* item) {
        window_->action(item)->trigger();
        auto* search = window_->findChild<TNEN21F*>();
        QApplication::setActiveWindow(search);
        // QVERIFY returns void on failure, which cannot leave a function that returns a pointer,
        // so it runs inside a void lambda; on failure Open still returns the window found.
        [&] { QVERIFY(QTest::qWaitForWindowActive(search)); }();
        return search;
    }

    // Starts the search with its access key and waits for the last row.
    void Search(TNEN21F* search) {
        // The spy is attached before the key is sent, so a search that finishes inside the key
        // handler is not missed; wait gives up after 5 seconds.
        QSignalSpy done(search, &TNEN21F::searchFinished);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
        QVERIFY(done.wait(5000));
    }

    static QString Panel(QWidget* search, const char* name) {
        return search->findChild<QLabel*>(name)->text();
    }

    QStringList Names(TNEN21F* search) {
        QStringList names;
        // Captions come back in the list's record order, so comparisons with QStringList also
        // check the sort order.
        for (int recNo : search->results().list().RecNos()) {
            names << search->results().list().CaptionOf(recNo);
        }
        return names;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TNEN1F> window_;
    std::map<std::string, int> numbers_;
    test::ScriptedAnswers messages_;
    // A reference into messages_; it is declared after messages_, so it binds only after that
    // member is constructed.
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN21FTest)
#include "TNEN21FTest.moc"
