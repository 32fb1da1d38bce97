/*
 * Drives the remuneration entry dialog through TNEN10F::Enter, using Qt Test key events and
 * scripted message answers. Enter gets a case, a mode and today, and the dialog is worked inside
 * an OnNextModal callback. Nested callbacks, each given the dialog that opens them, handle the
 * month picker, the bonus dialog and the bonus list. Texts gathered inside are compared after
 * Enter returns, along with the returned case's averages and entries and the messages logged.
 */
#include "ui/entry/TNEN10F.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <deque>

#include "app/Messages.h"
#include "app/ProgramState.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "ui/Fields.h"

namespace vernoa {

using test::CaseBuilder;
using test::Find;
using test::M;
using test::OnNextModal;

namespace {

// The today passed to Enter and set as the program's. Every month of the cases lies before it.
const Date kToday{2011, 10, 1};

// Born 1950-04-02; employees' pension from 2002-04 to 2004-03.
T_CASE_REC Client() {
    return CaseBuilder().Born("1950-04-02").Period("2002-04", "2004-03", "4").Build();
}

// Gives an empty name when nothing has focus.
QString FocusName(QWidget* dialog) {
    return dialog->focusWidget() != nullptr ? dialog->focusWidget()->objectName() : QString();
}

// A key where the focus is.
void Key(QWidget* dialog, int key) {
    QWidget* focus = dialog->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : dialog, static_cast<Qt::Key>(key));
}

// Needs a focused widget; callers type only after checking or placing the focus.
void Type(QWidget* dialog, const QString& text) {
    QTest::keyClicks(dialog->focusWidget(), text);
}

// Opens the picker of a month field with a digit key and types the date in Western digits.
void Pick(QWidget* dialog, const char* field, const QString& digits) {
    QWidget* edit = Find<QWidget>(dialog, field);
    edit->setFocus();
    // The picker callback is registered, with the dialog as its parent, before the digit key opens
    // the picker.
    OnNextModal(
        [digits](QWidget* picker) {
            // The picker's Digits line gets the date as eight digits, and Return closes the
            // picker.
            auto* line = picker->findChild<QLineEdit*>("Digits");
            QTest::keyClicks(line, digits);
            QTest::keyClick(line, Qt::Key_Return);
        },
        dialog);
    QTest::keyClick(edit, Qt::Key_1);
}

// A missing item counts as an empty text, so the list keeps one entry for each column.
QStringList RowTexts(QTableWidget* grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid->columnCount(); ++c) {
        texts << (grid->item(row, c) ? grid->item(row, c)->text() : QString());
    }
    return texts;
}

QString Field(QWidget* dialog, const char* name) {
    return Find<QLineEdit>(dialog, name)->text();
}

}  // namespace

class TNEN10FTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The program's today is fixed to kToday.
        SetProgramToday(kToday);
        SetPickerSettings({3, false, {}});
    }

    void init() {
        answers_.clear();
        // Each message takes the next answer queued in answers_, or Ok once the queue is empty.
        Messages::SetScript([this](const Messages::Record&) {
            if (answers_.empty()) {
                return Messages::Answer::Ok;
            }
            const Messages::Answer a = answers_.front();
            answers_.pop_front();
            return a;
        });
    }

    // Removes the answering script set up in init.
    void cleanup() { Messages::ClearScript(); }

    // The period is split at a change on 2003-04-01, each part gets its amount, a bonus is
    // entered (after a month past the period is refused), and the eight averages are handed
    // over. By hand, with the revaluation rates of 2002/4-2003/3 (0.969 current, 0.917
    // pre-reform) and 2003/4-2004/3 (0.972, 0.917):
    //   up to 2003/3: 300,000 x 0.969 = 290,700; pre-reform 300,000 x 0.917 = 275,100
    //   from 2003/4:  (360,000 x 0.972 x 12 + 600,000 x 0.972) / 12
    //                 = (4,199,040 + 583,200) / 12 = 398,520
    //                 pre-reform (330,120 x 12 + 550,200) / 12 = 375,970
    // Every month lies before today, so the averages up to today are the same.
    void splitBonusAndHandOver() {
        std::optional<T_CASE_REC> edited;
        QStringList bonusList;
        QStringList afterSplit, afterBonus;
        QString before, from, beforeOld, fromOld;
        // The whole dialog session runs in this callback. The values gathered are checked once
        // Enter returns.
        OnNextModal([&](QWidget* d) {
            auto* grid = Find<QTableWidget>(d, "entryGrid");
            QCOMPARE(grid->rowCount(), 1);
            // The single whole-period row starts with 24 months and amount 0.
            QCOMPARE(RowTexts(grid, 0),
                     (QStringList{"1", "平成14年04月", "平成16年03月", "24", "0", "一般", "*"}));
            QCOMPARE(FocusName(d), QString("entryGrid"));
            // Return on the grid moves to the amount field of the current row.
            Key(d, Qt::Key_Return);
            QCOMPARE(FocusName(d), QString("HyoNEdit"));
            // The change month 2003-04-01 is picked, and the focus returns to the amount with
            // split enabled.
            Pick(d, "ChangeEdit", "20030401");
            QCOMPARE(FocusName(d), QString("HyoNEdit"));
            QVERIFY(Find<QPushButton>(d, "splitButton")->isEnabled());
            // Entering 300000 with a change month set splits the row and moves to the new second
            // row.
            Type(d, "300000");
            Key(d, Qt::Key_Return);
            QCOMPARE(grid->rowCount(), 2);
            QCOMPARE(grid->currentRow(), 1);
            Type(d, "360000");
            Key(d, Qt::Key_Return);
            QCOMPARE(FocusName(d), QString("entryGrid"));
            afterSplit = RowTexts(grid, 0) + RowTexts(grid, 1);

            // F5 opens the bonus dialog, which is worked in this nested callback.
            OnNextModal(
                [&](QWidget* bonus) {
                    // 2004-05 lies after the period ends in 2004-03, so it is refused with a
                    // message.
                    Pick(bonus, "bonusMonthEdit", "20040501");
                    QCOMPARE(Messages::Log().back().text,
                             QString("喪失（至年月）以降の年月は入力できません。"));
                    // QTRY_COMPARE waits for the focus to come back to the month field.
                    QTRY_COMPARE(FocusName(bonus), QString("bonusMonthEdit"));
                    Pick(bonus, "bonusMonthEdit", "20030701");
                    QCOMPARE(FocusName(bonus), QString("bonusAmountEdit"));
                    Type(bonus, "600000");
                    // F2 in the bonus dialog opens the bonus list. F1 closes the list after its
                    // first row is read.
                    OnNextModal(
                        [&](QWidget* list) {
                            auto* rows = Find<QTableWidget>(list, "bonusList");
                            bonusList = RowTexts(rows, 0);
                            Key(list, Qt::Key_F1);
                        },
                        bonus);
                    Key(bonus, Qt::Key_F2);
                },
                d);
            Key(d, Qt::Key_F5);
            // Waits until the entry dialog is the active modal again before reading its grid.
            QTRY_VERIFY(QApplication::activeModalWidget() == d);
            // The bonus shows as row 3, with "賞与" in place of a last month and 0 months.
            afterBonus = RowTexts(grid, 2);

            // F3 calculates. After it, set is enabled and calculate disabled until something
            // changes.
            Key(d, Qt::Key_F3);
            QVERIFY(Find<QPushButton>(d, "setButton")->isEnabled());
            QVERIFY(!Find<QPushButton>(d, "calculateButton")->isEnabled());
            before = Field(d, "Heikin1NEdit");
            from = Field(d, "Heikin1NEdit2");
            beforeOld = Field(d, "Heikin1NEditMae");
            fromOld = Field(d, "Heikin1NEditMae2");
            // F2 hands the averages over and closes the dialog.
            Key(d, Qt::Key_F2);
        });
        edited = TNEN10F::Enter(nullptr, Client(), RemunerationMode::Kosei, kToday);

        QCOMPARE(afterSplit,
                 (QStringList{"1", "平成14年04月", "平成15年03月", "12", "300,000", "一般", "*",
                              "2", "平成15年04月", "平成16年03月", "12", "360,000", "一般", ""}));
        QCOMPARE(bonusList, (QStringList{"平成15年07月", "600,000"}));
        QCOMPARE(afterBonus,
                 (QStringList{"3", "平成15年07月", "賞与", "0", "600,000", "一般", ""}));
        QCOMPARE(before, QString("290,700"));
        QCOMPARE(from, QString("398,520"));
        QCOMPARE(beforeOld, QString("275,100"));
        QCOMPARE(fromOld, QString("375,970"));
        // The refused bonus month is the only message of the whole session.
        QVERIFY(Messages::Log().size() == 1);

        QVERIFY(edited.has_value());
        const T_JNJR96_REC& a = edited->averages;
        // Every month lies before today, so both groups of four averages are equal.
        QCOMPARE((std::vector<int>{a.KO_HYO, a.KO_HYO_OLD, a.KO_HYO_SOU, a.KO_HYO_SOU_OLD}),
                 (std::vector<int>{290700, 275100, 398520, 375970}));
        QCOMPARE((std::vector<int>{a.KO_HON_HYO, a.KO_HON_HYO_OLD, a.KO_HON_HYO_SOU,
                                   a.KO_HON_HYO_SOU_OLD}),
                 (std::vector<int>{290700, 275100, 398520, 375970}));
        // The entries are expected in order of their key month: 2003-03, 2003-07, 2004-03.
        const std::vector<T_JNJR32_REC> expected{
            {M("2003-03"), RemunerationKind::Segment, M("2002-04"), M("2003-03"), 0, 300000, "4",
             ""},
            {M("2003-07"), RemunerationKind::Bonus, M("2003-07"), M("2003-07"), 0, 600000, "4", ""},
            {M("2004-03"), RemunerationKind::Segment, M("2003-04"), M("2004-03"), M("2003-03"),
             360000, "4", ""},
        };
        QCOMPARE(edited->Remunerations(), expected);
    }

    // A calculation with an amount missing names the period and selects its row; closing after
    // a calculation that was not handed over asks first, and Cancel keeps the dialog.
    void missingAmountAndClosingQuestion() {
        // Two periods, but only the first has an entry. The second is shown with amount 0.
        T_CASE_REC rec = CaseBuilder()
                             .Born("1950-04-02")
                             .Period("1990-04", "1995-03", "4")
                             .Period("2000-04", "2002-03", "4")
                             .Build();
        rec.AddRemuneration({M("1995-03"), RemunerationKind::Segment, M("1990-04"), M("1995-03"), 0,
                             250000, "4", ""});
        bool stillOpen = false;
        OnNextModal([&](QWidget* d) {
            auto* grid = Find<QTableWidget>(d, "entryGrid");
            Key(d, Qt::Key_F3);
            // F3 refuses to calculate, names the period without an amount and selects its row.
            QCOMPARE(Messages::Log().back().text,
                     QString("下記の期間の標準報酬月額を入力してください。\r\n\r\n（平成12年04月～"
                             "平成14年03月）"));
            QCOMPARE(grid->currentRow(), 1);
            QTRY_COMPARE(FocusName(d), QString("HyoNEdit"));
            Type(d, "200000");
            Key(d, Qt::Key_F3);
            // Cancel is queued for the closing question that the first F1 raises.
            answers_ = {Messages::Answer::Cancel};
            Key(d, Qt::Key_F1);
            QCOMPARE(Messages::Log().back().text,
                     QString("計算で求めた平均標準報酬月額はｾｯﾄされません。\r\nよろしいですか？"));
            // Cancel keeps the dialog open and visible.
            stillOpen = d->isVisible();
            // After F4 the calculate button is enabled again.
            Key(d, Qt::Key_F4);
            QVERIFY(Find<QPushButton>(d, "calculateButton")->isEnabled());
            // The queue is now empty, so the closing question gets Ok and the dialog closes.
            Key(d, Qt::Key_F1);
        });
        const std::optional<T_CASE_REC> edited =
            TNEN10F::Enter(nullptr, rec, RemunerationMode::Kosei, kToday);
        QVERIFY(stillOpen);
        QVERIFY(edited.has_value());
        // No hand-over took place, so the averages are returned as they were. The amount entered
        // is still kept in the last entry.
        QCOMPARE(edited->averages, rec.averages);
        QCOMPARE(edited->Remunerations().back().PRICE, 200000);
    }

private:
    // Answers for the coming messages, used front first.
    std::deque<Messages::Answer> answers_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN10FTest)
#include "TNEN10FTest.moc"
