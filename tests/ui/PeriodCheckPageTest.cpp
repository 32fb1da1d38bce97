/*
 * Drives the main window through the period tally page and the shortage page with function keys:
 * F6 goes forward, F5 goes back and F2 returns to the first page. Each test builds a case, loads
 * it with Open and presses keys at whichever widget has focus. Message boxes are answered by
 * ScriptedAnswers, which records each text in asked_ and takes its replies from answers_. Today is
 * fixed at 2011-10-01, so ages and the "to today" counts stay the same on every run. init and
 * cleanup give every test fresh folders and a fresh window.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "app/Application.h"
#include "app/Messages.h"
#include "app/ProgramState.h"
#include "core/SchemeCodes.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/MainWindowOpen.h"
#include "tests/support/ProgramFolders.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::CaseBuilder;
using test::M;

namespace {

// Born 1949-10-15: age 60 in 2009-10, 24 months before today (2011-10). Category 1 paid from
// 20, unpaid from firstUnpaid up to the month before 60.
T_CASE_REC ShortClient(const char* lastPaid, const char* firstUnpaid) {
    // Paid months run from 1969-10 through lastPaid. With "1990-03" that is 3 + 240 + 3 = 246
    // months, 54 short of 300. With "1993-11" it is 3 + 276 + 11 = 290 months, 10 short.
    return CaseBuilder()
        .Born("1949-10-15")
        .Male()
        .Period("1969-10", lastPaid, "1")
        .Period(firstUnpaid, "2009-09", "1", "3")
        .Build();
}

// The entries that are not gap entries.
int EnteredPeriods(const T_CASE_REC& rec) {
    // Gap entries are skipped so that comparing this count before and after a step shows whether
    // the shortage simulation added its periods or took them out.
    int n = 0;
    for (const T_JNJR03_REC& p : rec.Periods()) {
        n += p.TYPE != kGapType ? 1 : 0;
    }
    return n;
}

}  // namespace

class PeriodCheckPageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }

    void init() {
        folders_ = std::make_unique<test::ProgramFolders>();
        messages_.Install();
        // OpenMainWindow can return null, and the QVERIFY stops the test before anything
        // dereferences it.
        window_ = test::OpenMainWindow(*folders_);
        QVERIFY(window_);
        window_->show();
        // Key clicks only reach the focused widget once the window is actually exposed.
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanup() {
        window_.reset();
        Messages::ClearScript();
    }

    // Born 1952-04-02: category 1 with the additional premium, employees' pension with four
    // third-kind months (4.8 weighted), and unpaid months to 60.
    void thePageAfterTheTally() {
        Open(CaseBuilder()
                 .Born("1952-04-02")
                 .Male()
                 .Period("1972-04", "1980-03", "1", "4")
                 .Period("1980-04", "1986-03", "4")
                 .Period("1986-04", "1986-07", "5")
                 .Period("1986-08", "2000-03", "4")
                 .Period("2000-04", "2012-03", "1", "3")
                 .Build());
        // F6 from the enrollment page shown by Open leads to the tally.
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KikanPage));
        auto* grid = window_->findChild<QTableWidget*>("KikanGrid");
        QCOMPARE(Row(grid, 0), (QStringList{"資  格  期  間", "資 格 月 数", ""}));
        QCOMPARE(Row(grid, 1), (QStringList{"", "本日まで", "全期間"}));
        // 1972-04 to 1980-03 is 96 months, and the same months carry the additional premium in row
        // 12.
        QCOMPARE(Row(grid, 2), (QStringList{"国民年金第１号被保険者期間（納付済）", "96", "96"}));
        // The unpaid period 2000-04 to 2012-03 is 144 months in all, but only 138 up to 2011-09,
        // the month before today; the difference between the two columns is marked in red.
        QCOMPARE(Row(grid, 10), (QStringList{"国民年金保険料滞納期間", "138", "144"}));
        QCOMPARE(grid->item(10, 2)->foreground().color(), QColor(Qt::red));
        QCOMPARE(Row(grid, 12), (QStringList{"付加保険料納付済期間", "96", "96"}));
        QCOMPARE(grid->item(12, 1)->foreground().color(), QColor(Qt::blue));
        // The total is 96 paid category-1 months plus 240 employees' months (72 + 4 + 164); the
        // unpaid months are left out.
        QCOMPARE(Row(grid, 13), (QStringList{"合       計", "336", "336"}));
        QCOMPARE(grid->item(13, 0)->background().color(), QColor("silver"));
        QCOMPARE(Row(grid, 14), (QStringList{"厚生年金保険の被保険者期間", "240", "240"}));
        auto* other = window_->findChild<QTableWidget*>("KikanGrid2");
        QCOMPARE(Row(other, 0), (QStringList{"項目", "期間"}));
        QCOMPARE(Row(other, 1), (QStringList{"厚生年金特例期間", "96"}));
        // The four type "5" months 1986-04 to 1986-07 are counted as actual months here.
        QCOMPARE(Row(other, 3), (QStringList{"厚生年金３種実期間", "4"}));
        // Every text shows whole.
        for (QTableWidget* g : {grid, other}) {
            for (int r = 0; r < g->rowCount(); ++r) {
                const QString text = g->item(r, 0) ? g->item(r, 0)->text() : QString();
                QVERIFY2(g->columnWidth(0) > g->fontMetrics().horizontalAdvance(text),
                         qPrintable(text));
            }
        }

        auto* hantei = window_->findChild<QLabel*>("HanteiLabel");
        QCOMPARE(hantei->text(), QString("全期間において、受給資格期間を充足しています。"));
        // Navy goes with the qualified message, and red goes with the short one in the next test.
        QCOMPARE(hantei->palette().color(QPalette::Window), QColor("navy"));
        QVERIFY(!window_->findChild<QLabel*>("YearEndNote")->isVisible());
        QVERIFY(!window_->button("Disability2")->isVisible());
        Key(Qt::Key_F6);  // qualified with employees' months: the averages
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
    }

    // A mutual-aid member born 1952-01-15 retiring at the end of the fiscal year: age 60 in
    // 2012-01, three more months to March. 144 mutual-aid months of the 240 needed.
    void aShortClientRetiringAtTheFiscalYearEnd() {
        Open(CaseBuilder()
                 .Born("1952-01-15")
                 .Male()
                 .RetiresAtFiscalYearEnd()
                 .Period("1972-01", "1999-12", "1", "3")
                 .Period("2000-01", "2011-12", "7")
                 .Build());
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::KikanPage));
        auto* hantei = window_->findChild<QLabel*>("HanteiLabel");
        // The 144 mutual-aid months from 2000-01 to 2011-12 and no paid category-1 months leave
        // the client short.
        QCOMPARE(hantei->text(), QString("全期間において、受給資格期間に不足しています。"));
        QCOMPARE(hantei->palette().color(QPalette::Window), QColor("red"));
        auto* note = window_->findChild<QLabel*>("YearEndNote");
        QVERIFY(note->isVisible());
        // Age 60 falls in 2012-01, so 2012-01 to 2012-03 are the three months up to the fiscal
        // year end that the tally leaves out.
        QCOMPARE(note->text(), QString("※注意  ここには共済年金の 60歳以降～年度末までの "
                                       "3ヶ月間\nは含まれていません。"));
        QCOMPARE(note->toolTip(), QString("年金額を計算する際には反映されます"));
        QVERIFY(window_->button("Disability2")->isVisible());
    }

    // Age 62, 24 months past 60, 54 months short: the past months are asked for, national
    // months prefilled; too many months are refused; the simulation adds them, going back
    // takes them out, and going forward again adds them once.
    void aShortageSimulatedAndUndone() {
        Open(ShortClient("1990-03", "1990-04"));  // 246 months paid
        QVector<int> simulatedCounts;
        // The benefit screen is replaced by a lambda that records how many entered periods the
        // case has at the moment it is called, then sends the window back to the page.
        window_->SetBenefitScreen([&simulatedCounts](TNEN1F& w) {
            simulatedCounts << EnteredPeriods(w.currentCase());
            return int(TNEN1F::BackToPage);
        });
        const int entered = EnteredPeriods(window_->currentCase());
        Key(Qt::Key_F6);
        QVERIFY(window_->button("Next2")->isEnabled());
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::FusokuPage));
        QCOMPARE(Find<QPlainTextEdit>("FusokuMemo")->toPlainText(),
                 QString("●老齢基礎年金の受給資格期間 300ヶ月に 54ヶ月足りません。"));
        QVERIFY(Find<QGroupBox>("Nen1GBox")->isVisible());
        QCOMPARE(Find<QGroupBox>("Nen2GBox")->title(),
                 QString("◆ 現在から、充足するために加入する年金を選択して下さい。"));
        QCOMPARE(Find<QLabel>("FusokuSumLabel")->text(), QString("（合計 24ヶ月以内で入力）"));
        auto* national = Find<QSpinBox>("KokuSEdit");
        // 2009-10 to 2011-09 is 24 months since age 60, which is both the prefilled value and the
        // maximum.
        QCOMPARE(national->value(), 24);
        QCOMPARE(national->maximum(), 24);
        QCOMPARE(Find<QComboBox>("FukaCombo2")->currentText(), QString("未納"));
        QCOMPARE(Find<QSpinBox>("HiyoSEdit")->value(), 0);
        QVERIFY(Find<QRadioButton>("KokuEntRB")->isChecked());
        QCOMPARE(Find<QComboBox>("FukaCombo1")->currentText(), QString("納付しない"));
        QVERIFY(!Find<QComboBox>("TekiyoCombo")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), national);

        // 10 national and 20 employee months against 24.
        Key(Qt::Key_Delete);
        Type("10");
        Key(Qt::Key_Return);  // to the premium choice
        Key(Qt::Key_Return);  // to the employee months
        QCOMPARE(QApplication::focusWidget(), Find<QSpinBox>("HiyoSEdit"));
        Type("20");
        Key(Qt::Key_F6);
        // 10 + 20 = 30 months is more than the 24 months since 60, so the entry is refused, the
        // page stays, focus returns to the national months and no period is added.
        QCOMPARE(asked_, QStringList{"国民年金と被用者年金の期間の合計が、\r\n60歳から現在まで"
                                     "の期間を超えています。"});
        QCOMPARE(window_->page(), int(TNEN1F::FusokuPage));
        QCOMPARE(QApplication::focusWidget(), national);
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered);

        // 24 national months and 30 more from today: the shortage of 54 is met.
        Key(Qt::Key_Delete);
        // With 24 national months and 0 employee months, the other 54 − 24 = 30 months are
        // simulated from today, so two periods are added.
        Type("24");
        QTest::mouseClick(Find<QSpinBox>("HiyoSEdit"), Qt::LeftButton);
        Key(Qt::Key_Delete);
        asked_.clear();
        Key(Qt::Key_F6);
        QVERIFY(asked_.isEmpty());
        QCOMPARE(simulatedCounts, QVector<int>{entered + 2});
        // Back from the benefit screen to the shortage page: the simulated periods are gone.
        QCOMPARE(window_->page(), int(TNEN1F::FusokuPage));
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered);
        QVERIFY(!window_->enrollmentCheck().qualification.Qualified);

        // Forward again, now working for an employer: the periods are added once.
        QTest::mouseClick(Find<QRadioButton>("TekiEntRB"), Qt::LeftButton);
        QCOMPARE(Find<QComboBox>("TekiyoCombo")->currentText(), QString("厚生年金(一般)被保険者"));
        QVERIFY(!Find<QComboBox>("FukaCombo1")->isEnabled());
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));
        const std::vector<T_JNJR03_REC>& periods = window_->currentCase().Periods();
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered + 2);
        QVERIFY(window_->enrollmentCheck().qualification.Qualified);
        // The added period runs from 2011-10 to 2014-03, which is 30 months of type "4".
        QCOMPARE(periods.back(),
                 (T_JNJR03_REC{M("2014-03"), M("2011-10"), M("2014-03"), "4", "1"}));
        // Both F5 and F2 remove the simulated periods, and F6 puts them back only once, not a
        // second copy.
        Key(Qt::Key_F5);
        QCOMPARE(window_->page(), int(TNEN1F::FusokuPage));
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered);
        Key(Qt::Key_F6);
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered + 2);
        Key(Qt::Key_F2);  // page 0 takes them out as well
        QCOMPARE(window_->page(), int(TNEN1F::ZokuPage));
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered);
        QVERIFY(!window_->ShortageSimulationOn());
    }

    // 290 months paid: 10 short. The 24 national months fill it after 10: Cancel keeps the case
    // as it was, OK simulates.
    void monthsPastTheFillingOneAreAskedAbout() {
        Open(ShortClient("1993-11", "1993-12"));
        const int entered = EnteredPeriods(window_->currentCase());
        Key(Qt::Key_F6);
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::FusokuPage));
        const QString question =
            "国民年金に設定した 24ヶ月よりも以前の、\r\n10ヶ月で充足します。\r\nこのまま計算"
            "してよろしいですか？";
        // The queued Cancel answers the question that Next3 raises; the case keeps its periods and
        // focus goes back to the national months.
        answers_ = {Messages::Answer::Cancel};
        QTest::mouseClick(window_->button("Next3"), Qt::LeftButton);
        QCOMPARE(asked_, QStringList{question});
        QCOMPARE(window_->page(), int(TNEN1F::FusokuPage));
        QCOMPARE(QApplication::focusWidget(), Find<QSpinBox>("KokuSEdit"));
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered);

        answers_ = {Messages::Answer::Ok};
        Key(Qt::Key_F6);
        QCOMPARE(window_->page(), int(TNEN1F::HeikinPage));  // no benefit screen set
        // Only one period is added, the national months, because the employee month count is 0.
        QCOMPARE(EnteredPeriods(window_->currentCase()), entered + 1);
        QVERIFY(window_->enrollmentCheck().qualification.Qualified);
    }

    // The lists: Delete clears a choice; the month counts: Delete sets 0.
    void clearingKeys() {
        Open(ShortClient("1990-03", "1990-04"));
        Key(Qt::Key_F6);
        Key(Qt::Key_F6);
        auto* fuka = Find<QComboBox>("FukaCombo2");
        fuka->setFocus();
        // Delete on a list clears its selection to index -1, and F6 then asks for a choice and
        // puts focus back on that list.
        Key(Qt::Key_Delete);
        QCOMPARE(fuka->currentIndex(), -1);
        Key(Qt::Key_F6);
        QCOMPARE(asked_, QStringList{"付加保険料の納付の有無を選択して下さい。"});
        QCOMPARE(QApplication::focusWidget(), fuka);
    }

private:
    // The case is taken by value so the name and kana can be set without touching the builder's
    // copy.
    void Open(T_CASE_REC rec) {
        rec.person.NAME = "佐藤 一郎";
        rec.person.KANA = "ｻﾄｳ ｲﾁﾛｳ";
        window_->currentCase() = rec;
        // Derived values are recomputed on the window's own copy after the assignment, so they
        // match the new periods.
        window_->currentCase().RecomputeDerived();
        window_->ShowPage(TNEN1F::KanyuPage);
        // Activating the window lets the following key clicks reach a focused widget.
        window_->activateWindow();
    }

    template <typename W>
    W* Find(const char* name) const {
        W* w = window_->findChild<W*>(name);
        if (w == nullptr) {
            // A missing widget stops the whole run with its name, instead of leading to a null
            // dereference later.
            qFatal("missing %s", name);
        }
        return w;
    }

    static QStringList Row(QTableWidget* grid, int row) {
        QStringList texts;
        for (int c = 0; c < grid->columnCount(); ++c) {
            // Cells with no item read as empty strings, so rows compare against lists that contain
            // "".
            texts << (grid->item(row, c) != nullptr ? grid->item(row, c)->text() : QString());
        }
        return texts;
    }

    void Key(Qt::Key key) {
        QWidget* focus = QApplication::focusWidget();
        // With nothing focused, the key goes to the window itself.
        QTest::keyClick(focus != nullptr ? focus : window_.get(), key);
    }
    // This needs a focused widget, which Open and the page changes provide.
    void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    std::unique_ptr<test::ProgramFolders> folders_;
    test::ScriptedAnswers messages_;
    // Both references bind to members of messages_, which is declared before them and so is
    // constructed first.
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
    std::unique_ptr<TNEN1F> window_;
};

}  // namespace vernoa

// initTestCase runs once, and init and cleanup run around each private slot.
QTEST_MAIN(vernoa::PeriodCheckPageTest)
#include "PeriodCheckPageTest.moc"
