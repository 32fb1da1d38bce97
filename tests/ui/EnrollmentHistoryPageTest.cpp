/*
 * Drives the main window's enrollment-history page with real key presses and mouse clicks. It
 * covers the period grid, deleting one or all periods, the chart, the enrollment dialog, file and
 * pasted imports, the legend, tab order and the age-60 check on leaving. `init` makes fresh
 * program folders, installs scripted message answers and opens the window on the same unmodified
 * client, so the slots do not depend on one another; `cleanup` drops the window and the script.
 * Questions the program asks are collected in `asked_` and answered from `answers_`, and each
 * modal dialog is handled by a callback registered with `OnNextModal` before the action that opens
 * it.
 */
#include "ui/main/EnrollmentHistoryPage.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <deque>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "core/CaseFile.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/MainWindowOpen.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/main/EnrollmentChart.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::CaseBuilder;
using test::M;
using test::OnNextModal;

namespace {

// The question F9 asks before deleting the chosen period.
constexpr const char* kDeleteQuestion = "この加入記録ﾃﾞｰﾀを削除してもよろしいですか？";

// Born 1960-06-15 (age 20 in 1980/6, age 60 in 2020/6): student before 20, employees' pension
// with a segment and a bonus, national pension category 1, local mutual aid up to 60.
T_CASE_REC Client() {
    // The student period ends before the age-20 month and leaves a gap until 1983/4. The
    // mutual-aid period ends in 2020/5, the month before age 60.
    T_CASE_REC rec = CaseBuilder()
                         .Born("1960-06-15")
                         .Male()
                         .Period("1979-04", "1981-03", "13", "")
                         .Period("1983-04", "1995-03", "4")
                         .Period("1995-04", "2000-03", "1")
                         .Period("2000-04", "2020-05", "7")
                         .Build();
    rec.person.NAME = "山田 太郎";
    rec.person.KANA = "ﾔﾏﾀﾞ ﾀﾛｳ";
    // A single-month row in 1990/7 and a row spanning 1983/4 to 1995/3. Both lie inside the
    // employees' period, so deleting that period leaves no remunerations.
    rec.SetRemunerations({{M("1990-07"), 1, M("1990-07"), M("1990-07"), 0, 500000, "4", ""},
                          {M("1995-03"), 0, M("1983-04"), M("1995-03"), 0, 300000, "4", ""}});
    // The case starts unmodified, so the tests can see exactly which actions modify it.
    rec.MarkLoaded();
    return rec;
}

}  // namespace

class EnrollmentHistoryPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The fixed today behind the chart's today text and the age-60 warning.
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }

    void init() {
        folders_ = std::make_unique<test::ProgramFolders>();
        messages_.Install();
        window_ = test::OpenMainWindow(*folders_);
        QVERIFY(window_);
        // The case is replaced before the page is shown, so the grid and chart are filled from
        // this client.
        window_->currentCase() = Client();
        window_->currentCase().RecomputeDerived();
        window_->show();
        // Clicks and `visualItemRect` need the window shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        window_->ShowPage(TNEN1F::KanyuPage);
        grid_ = window_->findChild<QTableWidget*>("KanyurekiGrid");
        QVERIFY(grid_ != nullptr);
    }

    void cleanup() {
        window_.reset();
        Messages::ClearScript();
    }

    void thePageShowsThePeriods() {
        // One row per entered period. The gap between 1981/3 and 1983/4 gets no row.
        QCOMPARE(grid_->rowCount(), 4);
        // Start, age at start (22 in 1983/4), end, age at end (34 in 1995/3), type text and remark
        // text.
        QCOMPARE(RowTexts(1), (QStringList{"昭和58年04月", "22", "平成07年03月", "34",
                                           "厚生年金(一般)被保険者", "脱退せず"}));
        // The student period's empty remark shows as an empty cell.
        QCOMPARE(RowTexts(0).mid(4), (QStringList{"学生", ""}));
        QCOMPARE(grid_->currentRow(), 0);
        QCOMPARE(grid_->toolTip(), QString("ﾃﾞｰﾀをﾀﾞﾌﾞﾙｸﾘｯｸすると修正画面が開きます"));
        for (const char* name : {"AddPeriod1", "DeletePeriod1", "DeleteAllPeriods1", "Next1"}) {
            QVERIFY2(window_->button(name)->isEnabled(), name);
        }
        QVERIFY(window_->findChild<QPushButton*>("ImportAgencyButton")->isEnabled());
        QCOMPARE(window_->findChild<EnrollmentChart*>("EnrollmentChart")->todayText(),
                 QString("▲本日：平成 23年 10月 1日(土)"));
        // Every column shows its longest text whole.
        const QFontMetrics metrics = grid_->fontMetrics();
        // The longest type and remark texts fit without being cut.
        QVERIFY(grid_->columnWidth(4) >
                metrics.horizontalAdvance("厚生年金第４種(任意継続)被保険者"));
        QVERIFY(grid_->columnWidth(5) >
                metrics.horizontalAdvance("退職一時金受領(合算対象に含む)"));
    }

    void deletingThePeriodChosen() {
        ClickCell(1);
        // The first question is cancelled and nothing changes. The second F9 finds no queued
        // answer left and deletes.
        answers_ = {Messages::Answer::Cancel};
        Key(Qt::Key_F9);
        QCOMPARE(asked_, QStringList{kDeleteQuestion});
        QCOMPARE(grid_->rowCount(), 4);
        QVERIFY(!window_->currentCase().IsModified());

        Key(Qt::Key_F9);
        QCOMPARE(asked_.size(), 2);
        QCOMPARE(grid_->rowCount(), 3);
        // The next period moves into the deleted row, which stays current.
        QCOMPARE(grid_->item(1, 4)->text(), QString("国民年金第１号被保険者"));
        QCOMPARE(grid_->currentRow(), 1);
        const T_CASE_REC& rec = window_->currentCase();
        QVERIFY(rec.IsModified());
        // Both remuneration rows lay inside the deleted employees' period.
        QVERIFY(rec.Remunerations().empty());
        QVERIFY(window_->action("SaveItem")->isEnabled());
    }

    void deletingEveryPeriod() {
        answers_ = {Messages::Answer::Cancel};
        Key(Qt::Key_F10);
        // The delete-all question names the client.
        QCOMPARE(asked_,
                 QStringList{"全件削除すると、山田 太郎 さんの\r\n保険加入記録ﾃﾞｰﾀは全て削除"
                             "されます。\r\nよろしいですか？"});
        QCOMPARE(grid_->rowCount(), 4);

        Key(Qt::Key_F10);
        // The grid keeps one empty row, loses its tooltip, and the buttons that need a period are
        // disabled.
        QCOMPARE(grid_->rowCount(), 1);  // one empty row
        QCOMPARE(grid_->item(0, 0), nullptr);
        QCOMPARE(grid_->toolTip(), QString());
        for (const char* name : {"DeletePeriod1", "DeleteAllPeriods1", "Next1"}) {
            QVERIFY2(!window_->button(name)->isEnabled(), name);
        }
        const T_CASE_REC& rec = window_->currentCase();
        QCOMPARE(rec.Periods().size(), size_t(1));
        // The case keeps one gap entry of type "20" in place of the periods.
        QCOMPARE(rec.Periods()[0].TYPE, std::string("20"));
        Key(Qt::Key_F6);  // disabled: the page stays
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
    }

    // The grid's menu deletes every period without asking.
    void deletingEveryPeriodFromTheGridsMenu() {
        auto* menu = window_->findChild<QMenu*>("KanyurekiMenu");
        // The cell of row 2, which the right click should also make current.
        const QRect cell = grid_->visualItemRect(grid_->item(2, 0));
        // What a right click on the row sends.
        QContextMenuEvent event(QContextMenuEvent::Mouse, cell.center(),
                                grid_->viewport()->mapToGlobal(cell.center()));
        // Sent to the viewport, where the grid receives its mouse events.
        QApplication::sendEvent(grid_->viewport(), &event);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(grid_->currentRow(), 2);
        // The menu's A key chooses delete-all.
        QTest::keyClick(menu, Qt::Key_A);
        // `QTRY` waits in case the menu's action takes effect after the key press returns.
        QTRY_COMPARE(grid_->rowCount(), 1);
        QVERIFY(asked_.isEmpty());
    }

    void aClickOnTheChartChoosesThePeriodsRow() {
        QWidget* bars = window_->findChild<QWidget*>("PaintBox1");
        QVERIFY(bars != nullptr);
        // 1.5 pixels a month from 1980/6: 1995/4 to 2000/3 is x 267 to 357.
        QTest::mouseClick(bars, Qt::LeftButton, {}, QPoint(300, 10));
        QCOMPARE(grid_->currentRow(), 2);
        QTest::mouseMove(bars, QPoint(100, 10));  // 1985/12
        QTRY_COMPARE(bars->toolTip(), QString("厚生年金(一般)被保険者"));
        QTest::mouseMove(bars, QPoint(30, 12));  // 1982/2, after the student period: a gap
        QTRY_COMPARE(bars->toolTip(), QString("未入力"));
        // A click on a gap leaves the current row unchanged.
        QTest::mouseClick(bars, Qt::LeftButton, {}, QPoint(30, 12));
        QCOMPARE(grid_->currentRow(), 2);
        // x 700 is about 467 months after 1980/6, in 2019, inside the mutual-aid period on row 3.
        QTest::mouseClick(bars, Qt::LeftButton, {}, QPoint(700, 12));
        QCOMPARE(grid_->currentRow(), 3);
    }

    // The enrollment dialog edits a copy: the page takes back what it registered, and nothing
    // when it was closed without registering.
    void theEnrollmentDialogEditsACopy() {
        QVector<int> opened;
        std::optional<PeriodEdit> answer;
        // Replaces the dialog with a callback that records the period index it was opened on and
        // returns `answer`. An empty answer stands for closing without registering.
        window_->enrollmentPage().SetPeriodEditor(
            [&](QWidget*, T_CASE_REC copy, int index) -> std::optional<PeriodEdit> {
                opened << index;
                copy.DeleteAllPeriods();  // what the dialog does to its copy stays there
                return answer;
            });
        QVERIFY(window_->button("AddPeriod1")->isEnabled());
        ClickCell(1);
        QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {},
                           grid_->visualItemRect(grid_->item(1, 0)).center());
        QCOMPARE(opened, QVector<int>{2});  // a gap entry before 1983/4 is at index 1
        QCOMPARE(grid_->rowCount(), 4);
        // An empty answer leaves the grid and the case untouched.
        QVERIFY(!window_->currentCase().IsModified());

        T_CASE_REC edited = window_->currentCase();
        edited.AddPeriod({0, M("1981-04"), M("1983-03"), "1", "2"});
        // The edit hands back the full new period and remuneration lists together with the record
        // that was registered.
        answer = PeriodEdit{edited.Periods(),
                            edited.Remunerations(),
                            0,
                            {M("1983-03"), M("1981-04"), M("1983-03"), "1", "2"}};
        // F7 opens the editor for a new period, with index −1.
        Key(Qt::Key_F7);
        QCOMPARE(opened, (QVector<int>{2, -1}));
        QCOMPARE(grid_->rowCount(), 5);
        QCOMPARE(grid_->currentRow(), 1);
        // The new 1981/4–1983/3 period takes row 1 and shows its remark "2" as this text.
        QCOMPARE(grid_->item(1, 5)->text(), QString("免除"));
        QVERIFY(window_->currentCase().IsModified());
    }

    // F7 opens the real enrollment dialog on page 1; what it registers is taken into the case.
    void aPeriodAddedThroughTheEnrollmentDialog() {
        const auto steps = [](QWidget* dialog) {
            QCOMPARE(dialog->windowTitle(), QString("保険加入歴入力"));
            // Born 1960-06-15: from the month age 21 is reached (1981/6) to the month before 22
            // (1982/5), inside the gap between the student and the employees' periods.
            for (auto [field, age] : {std::pair{"AgeFrEdit", "21"}, std::pair{"AgeToEdit", "21"}}) {
                auto* edit = dialog->findChild<QLineEdit*>(field);
                QVERIFY(edit != nullptr);
                edit->setFocus();
                QTest::keyClicks(edit, age);
                QTest::keyClick(edit, Qt::Key_Return);
            }
            auto* schemes = dialog->findChild<QComboBox*>("schemeList");
            QVERIFY(schemes != nullptr);
            schemes->setFocus();
            QTest::keyClick(schemes,
                            Qt::Key_Home);  // the first scheme: national pension, category 1
            // F8 registers in the dialog.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_F8);
        };
        OnNextModal([steps](QWidget* dialog) {
            steps(dialog);
            // A failed `QCOMPARE` or `QVERIFY` returns early from `steps`, leaving the dialog
            // open. F1 then closes it without registering, so the test does not hang on the modal.
            if (dialog->isVisible()) {  // a step failed: close without registering
                QTest::keyClick(dialog->focusWidget(), Qt::Key_F1);
            }
        });
        Key(Qt::Key_F7);
        // Registering inside the gap raises no question.
        QCOMPARE(messages_.asked, QStringList());
        QCOMPARE(grid_->rowCount(), 5);
        QCOMPARE(RowTexts(1), (QStringList{"昭和56年06月", "21", "昭和57年05月", "21",
                                           "国民年金第１号被保険者", "納付済"}));
        QCOMPARE(grid_->currentRow(), 1);
        QVERIFY(window_->currentCase().IsModified());
    }

    void importingARecordFile() {
        const QString folder = folders_->Path("kzt/NEN");
        // The fixture is copied into the program's own record folder, which the file dialog is
        // expected to open on.
        QVERIFY(QFile::copy(QString(VERNOA_RECORD_FIXTURES) + "/career.csv", folder + "/記録.csv"));
        QString shownFolder;
        // The callback checks the folder the dialog starts in, picks the CSV filter and the file,
        // and accepts.
        OnNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            shownFolder = dialog->directory().path();
            dialog->selectNameFilter("カンマ区切りテキストファイル (*.csv)");
            dialog->selectFile(folder + "/記録.csv");
            static_cast<QDialog*>(dialog)->accept();
        });
        QTest::mouseClick(window_->findChild<QPushButton*>("ImportFileButton"), Qt::LeftButton);
        QCOMPARE(shownFolder, folder);
        // The heading is skipped. The employees' period holding 1983/4 and the mutual-aid period
        // holding the bonus month give way with a warning; the national pension period lies
        // inside the imported one and goes without.
        const QString gaveWay =
            "取り込みデータを優先しますので、期間が重複する既存のデータが削除されます。";
        // The heading's `SEQ_No` cannot be converted and is skipped, then two overlap warnings
        // follow. All three are answered without any queued answer.
        QCOMPARE(asked_, (QStringList{"[SEQ_No]が変換できません。無視して継続しますか？", gaveWay,
                                      gaveWay}));
        // The employees' and mutual-aid periods that gave way, and the national-pension period
        // inside the imported range, are replaced by the imported period on row 1.
        QCOMPARE(grid_->rowCount(), 2);
        QCOMPARE(RowTexts(1).mid(0, 3), (QStringList{"昭和58年04月", "22", "平成20年02月"}));
        QVERIFY(window_->currentCase().IsModified());
    }

    // The agency's history pasted into the import window: the mutual aid period holding the
    // acquisition gives way, the employees' period runs to the month before 60, and the
    // employees' pension averages are worked out again.
    void importingPastedAgencyText() {
        // The averages start at zero, so the import must be what works them out.
        QVERIFY(window_->currentCase().averages.KO_HYO == 0);
        QApplication::clipboard()->setText(
            "標準報酬月額\n自：平成12年04月\n● 株式会社ＡＢＣ 平成12年04月 300,000円\n"
            "平成15年07月 賞与 400,000円\n");
        // The import window opens with focus on `Memo1`. Ctrl+V pastes the clipboard text and F8
        // imports it.
        OnNextModal([](QWidget* import) {
            auto* memo = import->findChild<QPlainTextEdit*>("Memo1");
            QCOMPARE(import->focusWidget(), memo);
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(memo, Qt::Key_F8);
        });
        QTest::mouseClick(window_->findChild<QPushButton*>("ImportAgencyButton"), Qt::LeftButton);
        QCOMPARE(asked_,
                 (QStringList{"取り込み時に重複チェックを行います。\r\n重複データは取り込み分"
                              "が優先され、既存データは削除されます。",
                              "取り込みデータを優先しますので、期間が重複する既存のデータが"
                              "削除されます。"}));
        QCOMPARE(grid_->rowCount(), 4);
        // From 2000/4 (age 39) to 2020/5 (age 59), the month before the age-60 month.
        QCOMPARE(RowTexts(3), (QStringList{"平成12年04月", "39", "令和02年05月", "59",
                                           "厚生年金(一般)被保険者", "脱退せず"}));
        const T_CASE_REC& rec = window_->currentCase();
        QVERIFY(rec.IsModified());
        QVERIFY(rec.averages.KO_HYO > 0);
        QVERIFY(rec.averages.KO_HYO_SOU > 0);
    }

    void theLegend() {
        QStringList captions;
        QPoint offset;
        OnNextModal([&](QWidget* legend) {
            captions << legend->windowTitle();
            // The legend's 18 captions follow the title.
            for (int i = 0; i < 18; ++i) {
                captions << legend->findChild<QLabel*>(QString("Legend%1").arg(i))->text();
            }
            // The legend's top-left relative to the window, less the horizontal centring offset,
            // so an x of 0 means the legend is centred. It sits 55 pixels below the window's top.
            offset = legend->frameGeometry().topLeft() - window_->frameGeometry().topLeft();
            offset.rx() -= (window_->frameGeometry().width() - legend->frameGeometry().width()) / 2;
            QTest::mouseClick(legend->findChild<QPushButton*>("BackButton"), Qt::LeftButton);
        });
        QTest::mouseClick(window_->findChild<QPushButton*>("LegendButton"), Qt::LeftButton);
        QCOMPARE(captions.size(), 19);
        QCOMPARE(captions.front(), QString("凡例"));
        QCOMPARE(captions[1], QString("国民年金第１号被保険者"));
        QCOMPARE(captions.back(), QString("未入力期間"));
        QCOMPARE(offset, QPoint(0, 55));
    }

    void theKeyboardWalksThePageInOrder() {
        grid_->setFocus();
        QStringList walked;
        // Four Tabs from the grid visit the four buttons in this order.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(walked,
                 (QStringList{"ImportFileButton", "ImportAgencyButton", "LegendButton", "Quit1"}));
    }

    // Leaving the page with a period that reaches age 60 warns and chooses that period's row.
    void aPeriodAfterSixtyStopsTheTallyOnItsRow() {
        // A period starting in 2020/6, the age-60 month. It is added directly to the case, so the
        // page is shown again to reload the grid.
        window_->currentCase().AddPeriod({0, M("2020-06"), M("2021-03"), "1", "1"});
        window_->ShowPage(TNEN1F::KanyuPage);
        // F6 refuses to leave, warns, and makes the offending period's row (the last, row 4)
        // current.
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KanyuPage));
        QCOMPARE(asked_.back(),
                 QString("年金計算を行うためには、６０歳以降の加入記録を\r\n修正または削除する必要"
                         "があります。"));
        QCOMPARE(grid_->currentRow(), 4);
    }

private:
    // Keys go to the window so that its F-key shortcuts handle them.
    void Key(Qt::Key key) { QTest::keyClick(window_.get(), key); }

    // Clicks the centre of the row's first cell and checks that the row became current.
    void ClickCell(int row) {
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {},
                          grid_->visualItemRect(grid_->item(row, 0)).center());
        QCOMPARE(grid_->currentRow(), row);
    }

    QStringList RowTexts(int row) const {
        QStringList texts;
        for (int c = 0; c < grid_->columnCount(); ++c) {
            // A cell without an item reads as an empty string, so empty rows compare as blanks.
            texts << (grid_->item(row, c) != nullptr ? grid_->item(row, c)->text() : QString());
        }
        return texts;
    }

    std::unique_ptr<test::ProgramFolders> folders_;
    std::unique_ptr<TNEN1F> window_;
    QTableWidget* grid_ = nullptr;
    test::ScriptedAnswers messages_;
    // These references bind to `messages_`, which is declared and so constructed before them. They
    // must stay after it.
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

// Creates the `QApplication` that `initTestCase` styles through `qApp`.
QTEST_MAIN(vernoa::EnrollmentHistoryPageTest)
#include "EnrollmentHistoryPageTest.moc"
