/*
 * Drives the TNEN2F benefit screen the way a user does, with Qt Test. Before each test init
 * installs scripted answers for the screen's questions, and cleanup destroys the screen
 * afterwards. Each test opens a fresh screen through Open with a fixed today, presses function
 * keys through Key and reads panels, grids, labels and print actions by object name. One test runs
 * the command-line calculation tool on the same example case and requires the panels to match its
 * JSON. Sub-screens, the save callback and the print preview are stubbed or answered inside the
 * test.
 */
#include "ui/benefit/TNEN2F.h"

#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <memory>

#include "app/Messages.h"
#include "core/Rounding.h"
#include "tests/support/CaseBuilder.h"
#include "tests/support/FindControl.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "ui/benefit/CumulativeGraph.h"
#include "ui/benefit/IncomeChart.h"

namespace vernoa {

using test::CaseBuilder;

namespace {

// Passed to every screen; it must match the --today argument ToolJson gives the tool, or screen
// and tool compute for different dates.
const Date kToday{2011, 10, 1};

// Loads a bundled example case by file name and marks it loaded, so tests begin from the record as
// read.
T_CASE_REC Example(const char* name) {
    T_CASE_REC rec = test::LoadExample(std::string(name) + ".json").record;
    rec.MarkLoaded();
    return rec;
}

// Born 1952-06-15: six paid months of the national pension and overseas periods to 60. The basic
// pension is 788,900 x 6 / 480 = 9,861.25 -> 9,900 yen, and early receipt from 64 years month 12
// keeps it: 9,900 x 0.995 = 9,850.5 -> 9,900 (to 100 yen, halves up).
T_CASE_REC SmallBasicPension() {
    T_CASE_REC rec = CaseBuilder()
                         .Born("1952-06-15")
                         .Male()
                         .Period("1972-06", "1972-11", "1")
                         .Period("1972-12", "2012-05", "12")
                         .Build();
    // The name matters: AsksToSave only asks on a named case, and closeResults expects this name
    // in the question.
    rec.person.NAME = "小島 一郎";
    rec.MarkLoaded();
    return rec;
}

using test::Find;

// Looks the field up inside its group box, because the same field names (kosei0, total, and so on)
// recur in several panels.
QString Field(QWidget* screen, const char* panel, const QString& field) {
    return Find<QLineEdit>(Find<QGroupBox>(screen, panel), field)->text();
}

// Same lookup as Field, reading the tooltip that holds the hint text.
QString Hint(QWidget* screen, const char* panel, const QString& field) {
    return Find<QLineEdit>(Find<QGroupBox>(screen, panel), field)->toolTip();
}

// Formats through FormatAmount so JSON numbers are compared in the text form the screen shows,
// e.g. 729,700.
QString Yen(const QJsonValue& v) {
    return QString::fromStdString(FormatAmount(v.toDouble()));
}

// Sends the key to the focused widget, falling back to the screen when nothing has focus, so
// shortcuts arrive as a real key press would.
void Key(QWidget* screen, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = screen->focusWidget();
    QTest::keyClick(focus != nullptr ? focus : screen, key, modifiers);
}

}  // namespace

class TNEN2FTest : public QObject {
    Q_OBJECT

private slots:
    // Questions the screen asks are then recorded in answers_.asked and answered from
    // answers_.queued instead of waiting for a user.
    void init() { answers_.Install(); }
    // Destroying the screen after each test keeps one test's window, callbacks and state out of
    // the next.
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    // The panels show the figures the command-line tool computes from the same case.
    void panelsEqualTheToolsJson_data() {
        // Each row names an example file; the same name goes to both the tool and Example.
        QTest::addColumn<QString>("example");
        QTest::newRow("salaried family") << "salaried-family";
        QTest::newRow("civil servant") << "civil-servant";
        QTest::newRow("self-employed") << "self-employed";
    }
    void panelsEqualTheToolsJson() {
        QFETCH(QString, example);
        const QJsonObject json = ToolJson(example);
        const QJsonObject p = json["pension"].toObject();
        Open(Example(qPrintable(example)));
        struct Expect {
            const char* panel;
            const char* field;
            QJsonValue value;
        };
        // Each entry pairs a panel field with the tool's JSON value for it.
        const Expect expected[] = {
            {"PartialPanel", "kosei0", p["KoseiPartial"]},
            {"PartialPanel", "kyosai0", p["KyosaiPartial"]},
            {"PartialPanel", "kyosai1", p["ShokuikiPartial"]},
            {"PartialPanel", "total", p["PartialTotal"]},
            {"SpecialPanel", "kosei0", p["KoseiTeigaku"]},
            {"SpecialPanel", "kyosai0", p["KyosaiTeigaku"]},
            {"SpecialPanel", "kosei1", p["KoseiHirei"]},
            {"SpecialPanel", "kyosai1", p["KyosaiHirei"]},
            {"SpecialPanel", "kosei2", p["KoseiKakyu"]},
            {"SpecialPanel", "kyosai2", p["KyosaiKakyu"]},
            {"SpecialPanel", "kyosai3", p["Shokuiki"]},
            {"SpecialPanel", "total", p["SpecialTotal"]},
            {"From65Panel", "kosei0", json["basic"].toObject()["BasicPension"]},
            {"From65Panel", "kosei1", p["KoseiOldAge"]},
            {"From65Panel", "kyosai1", p["KyosaiOldAge"]},
            {"From65Panel", "kosei2", p["KoseiKeika"]},
            {"From65Panel", "kyosai2", p["KyosaiKeika"]},
            {"From65Panel", "kosei3", p["KoseiKakyu65"]},
            {"From65Panel", "kyosai3", p["KyosaiKakyu65"]},
            {"From65Panel", "kyosai4", p["Shokuiki65"]},
        };
        for (const Expect& e : expected) {
            QVERIFY2(e.value.isDouble(), e.field);
            QCOMPARE(Field(screen_.get(), e.panel, e.field), Yen(e.value));
        }
        const QJsonArray series = json["series"].toArray();
        QVERIFY(!series.isEmpty());
        QJsonValue at65;
        // The total from 65 is the series row whose Age is 65; if none exists at65 stays undefined
        // and the comparison fails.
        for (const QJsonValue& row : series) {
            if (row["Age"].toInt() == 65) {
                at65 = row["PensionTotal"];
            }
        }
        QCOMPARE(Field(screen_.get(), "From65Panel", "total"), Yen(at65));
        // When the tool reports the partial panel disabled, the label must read a monthly 0 yen.
        QCOMPARE(Find<QLabel>(Find<QGroupBox>(screen_.get(), "PartialPanel"), "monthly")->text(),
                 p["PartialPanelEnabled"].toBool() ? p["PartialMonthlyText"].toString()
                                                   : QString("（月額 0円）"));
    }

    void amountsAndHintsOfASalariedClient() {
        Open(Example("salaried-family"));
        // 788,900 x 444 / 480 = 729,732.5 -> 729,700 (to 100 yen).
        QCOMPARE(Field(screen_.get(), "From65Panel", "kosei0"), QString("729,700"));
        // Hints spell out how a figure was computed: rate times months over 480.
        QCOMPARE(Hint(screen_.get(), "From65Panel", "kosei0"), QString("788,900円×444月÷480月"));
        QCOMPARE(Hint(screen_.get(), "PartialPanel", "kosei0"),
                 QString("【従前額保証】\n310,000円×0.0075×336月×1.011411\n"
                         "505,000円×0.005769×108月×1.011411"));
        QCOMPARE(Hint(screen_.get(), "From65Panel", "kosei3"),
                 QString("227,000円[配]＋167,500円[特加]"));
        // The partial total's hint splits it into the 厚生 and 共済 parts, right-aligned.
        QCOMPARE(Hint(screen_.get(), "PartialPanel", "total"),
                 QString("   1,108,300円[厚生]\n           0円[共済]"));
        // For this case only the partial panel is enabled; the special panel stays disabled.
        QVERIFY(Find<QGroupBox>(screen_.get(), "PartialPanel")->isEnabled());
        QVERIFY(!Find<QGroupBox>(screen_.get(), "SpecialPanel")->isEnabled());
        QCOMPARE(screen_->windowTitle(), QString("年金受給額"));
    }

    // Alt+F4 is not F4, and a page without an F7 button ignores F7.
    void functionKeysOnlyPressTheButtonsOfThePage() {
        Open(Example("salaried-family"));
        int concurrent = 0, disability = 0;
        // The sub-screens are replaced by counters, so the test sees which key opened which screen
        // without a real dialog; returning BackToPage keeps this screen open.
        screen_->SetScreen(TNEN2F::SubScreen::Concurrent, [&](QWidget*, const T_CASE_REC&) {
            ++concurrent;
            return BenefitCloseResult::BackToPage;
        });
        screen_->SetScreen(TNEN2F::SubScreen::Disability, [&](QWidget*, const T_CASE_REC&) {
            ++disability;
            return BenefitCloseResult::BackToPage;
        });
        Key(screen_.get(), Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(concurrent, 0);
        QVERIFY(screen_->isVisible());
        Key(screen_.get(), Qt::Key_F4);
        QCOMPARE(concurrent, 1);
        Key(screen_.get(), Qt::Key_F7);
        QCOMPARE(disability, 1);

        // F6 steps through the pages: Amounts, Receipt, InService, then Income.
        Key(screen_.get(), Qt::Key_F6);
        QCOMPARE(screen_->page(), BenefitPage::Receipt);
        QCOMPARE(screen_->windowTitle(), QString("年金受給「繰上げ・繰下げ」シミュレーション"));
        Key(screen_.get(), Qt::Key_F6);
        QCOMPARE(screen_->page(), BenefitPage::InService);
        QCOMPARE(screen_->windowTitle(), QString("在職老齢年金シミュレーション"));
        // The in-service page has no F7 or F4 buttons, so both counts stay at 1 and the page does
        // not change.
        Key(screen_.get(), Qt::Key_F7);
        Key(screen_.get(), Qt::Key_F4);
        QCOMPARE(disability, 1);
        QCOMPARE(concurrent, 1);
        QCOMPARE(screen_->page(), BenefitPage::InService);
        QVERIFY(answers_.asked.isEmpty());
    }

    // A screen opened from here that ends the case work ends this screen too.
    void aClosingSubScreenHandsItsResultOn() {
        Open(Example("salaried-family"));
        // F8 opens the survivors screen; its FirstPage result must become this screen's close
        // result and hide it.
        screen_->SetScreen(TNEN2F::SubScreen::Survivors, [](QWidget*, const T_CASE_REC&) {
            return BenefitCloseResult::FirstPage;
        });
        Key(screen_.get(), Qt::Key_F8);
        QCOMPARE(screen_->closeResult(), BenefitCloseResult::FirstPage);
        QVERIFY(!screen_->isVisible());
    }

    void printItemsFollowThePage() {
        Open(Example("salaried-family"));
        // The pageEnabled property holds the page table's flag, apart from the action's own
        // enabled state.
        const auto pageEnabled = [this](const char* item) {
            return screen_->action(item)->property("pageEnabled").toBool();
        };
        QVERIFY(pageEnabled("CheckSheetItem"));
        QVERIFY(!pageEnabled("BenefitTableItem"));
        QVERIFY(!screen_->action("BenefitTableItem")->isEnabled());
        Key(screen_.get(), Qt::Key_F6);
        QVERIFY(pageEnabled("BenefitTableItem"));
        QVERIFY(!pageEnabled("PlanReceiptItem"));
        // The statement is always printable; the check sheet on every page.
        QVERIFY(screen_->action("StatementItem")->isEnabled());
        QVERIFY(screen_->action("CheckSheetItem")->isEnabled());
    }

    void scaleOfTenMillionLabelsTwoToTen() {
        Open(Example("salaried-family"));
        Key(screen_.get(), Qt::Key_F6);
        auto* graph = Find<CumulativeGraph>(screen_.get(), "Graph");
        // Scale1 is the default; labels run from the top down after the unit header.
        QVERIFY(Find<QRadioButton>(screen_.get(), "Scale1")->isChecked());
        QCOMPARE(graph->axisLabels(), QStringList({"(百万)", "50", "40", "30", "20", "10"}));
        auto* tenMillion = Find<QRadioButton>(screen_.get(), "Scale3");
        QCOMPARE(tenMillion->text(), QString("１千万"));
        QTest::mouseClick(tenMillion, Qt::LeftButton);
        QCOMPARE(graph->axisLabels(), QStringList({"(百万)", "10", "8", "6", "4", "2"}));
    }

    void earlyReceiptThatNeverFallsBelowShowsEightyFiveOnward() {
        T_CASE_REC rec = SmallBasicPension();
        rec.settings.SIMTYPE = 2;
        rec.settings.SIMAGE = 64;
        rec.settings.SIMAGETSUKI = 12;
        Open(rec);
        QCOMPARE(Field(screen_.get(), "From65Panel", "kosei0"), QString("9,900"));
        Key(screen_.get(), Qt::Key_F6);
        // The spin boxes show the stored age and month, 64 and 12.
        QCOMPARE(Find<QSpinBox>(screen_.get(), "SpinEdit1")->value(), 64);
        QCOMPARE(Find<QSpinBox>(screen_.get(), "SpinEdit2")->value(), 12);
        QCOMPARE(Find<QLabel>(screen_.get(), "Crossing0")->text(), QString("85歳以後"));
        QCOMPARE(Find<QLabel>(screen_.get(), "Crossing1")->text(), QString("に規定通り受給した"));
        QCOMPARE(Find<QLabel>(screen_.get(), "Crossing3")->text(), QString("下回ります。"));

        // From 60 years month 1 the rate is 0.70: 9,900 x 0.7 = 6,930 -> 6,900 a year from 60
        // against 9,900 from 65; (a - 59) x 6,900 < (a - 64) x 9,900 first at 76.
        auto* early = Find<QSpinBox>(screen_.get(), "SpinEdit1");
        early->setFocus();
        // Four Down presses move the early age from 64 to 60.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(early, Qt::Key_Down);
        }
        auto* month = Find<QSpinBox>(screen_.get(), "SpinEdit2");
        month->setValue(1);
        QCOMPARE(early->value(), 60);
        QCOMPARE(Find<QLabel>(screen_.get(), "Crossing0")->text(), QString("76歳時"));
    }

    // A mutual-aid member retiring at the end of the fiscal year cannot take early receipt in the
    // months from 60 to that end: the page says so and keeps the figures it had.
    void aChoiceTheRulesRefuseShowsTheirTextAndKeepsTheFigures() {
        Open(Example("civil-servant"));
        Key(screen_.get(), Qt::Key_F6);
        auto* grid = Find<QTableWidget>(screen_.get(), "JyuKyuGrid");
        QTest::mouseClick(Find<QRadioButton>(screen_.get(), "Receipt2"), Qt::LeftButton);
        // The cell is read after choosing Receipt2 and before the refused age, so the comparison
        // isolates the refused request.
        const QString before = grid->item(0, 5)->text();
        Find<QSpinBox>(screen_.get(), "SpinEdit1")->setValue(60);
        Find<QSpinBox>(screen_.get(), "SpinEdit2")->setValue(1);
        QCOMPARE(Find<QLabel>(screen_.get(), "RefusalLabel")->text(),
                 QString("共済年金の60歳から年度末までの期間中は、繰上げ受給を試算できません。"
                         "受給開始の月を変更して下さい。"));
        QCOMPARE(grid->item(0, 5)->text(), before);
        // The request keeps its earlier age of 64.
        QCOMPARE(screen_->results().earlyDeferred->requested.age, 64);
    }

    // 494 employees' months (1971-04 to 2012-05) with early receipt: the in-service page stays
    // closed.
    void inServicePageRefusedForALongMemberTakingEarlyReceipt() {
        T_CASE_REC rec =
            CaseBuilder().Born("1952-06-15").Male().Period("1971-04", "2012-05", "4").Build();
        rec.settings.SIMTYPE = 2;
        rec.settings.SIMAGE = 62;
        Open(rec);
        Key(screen_.get(), Qt::Key_F6);
        // The first F6 opens the receipt page and simulates the stored early choice; the second F6
        // tries the in-service page and is refused with the message below.
        QVERIFY(screen_->results().earlyDeferred->simulated);
        Key(screen_.get(), Qt::Key_F6);
        QCOMPARE(answers_.asked,
                 QStringList({"長期加入者の特例適用の可能性があるので、繰上げ受給を選択した場合は"
                              "在職老齢年金のシミュレーションは行えません。"}));
        QCOMPARE(screen_->page(), BenefitPage::Receipt);
    }

    void confirmedEarlyAgeAboveTheSpinIsClampedAndMarksTheCase() {
        T_CASE_REC rec = Example("salaried-family");
        rec.settings.SIMTYPE = 2;
        rec.settings.SIMAGE = 66;
        Open(rec);
        Key(screen_.get(), Qt::Key_F6);
        // The stored early age 66 lies above the spin's highest, 64, and is clamped to it.
        QCOMPARE(Find<QSpinBox>(screen_.get(), "SpinEdit1")->value(), 64);
        QCOMPARE(Find<QSpinBox>(screen_.get(), "SpinEdit1")->maximum(), 64);
        // F5 from the receipt page goes back to amounts, and F5 there closes with BackToPage.
        Key(screen_.get(), Qt::Key_F5);
        QCOMPARE(screen_->page(), BenefitPage::Amounts);
        Key(screen_.get(), Qt::Key_F5);
        QCOMPARE(screen_->closeResult(), BenefitCloseResult::BackToPage);
        // The clamped age counts as a changed choice, so the edited case is modified and holds 64.
        QVERIFY(screen_->edited().IsModified());
        QCOMPARE(screen_->edited().settings.SIMAGE, 64);
        QCOMPARE(screen_->edited().settings.SIMTYPE, 2);
    }

    void lookingWithoutChangingLeavesTheCaseUnchanged() {
        Open(Example("salaried-family"));
        // Three F6 presses reach the income page without changing any choice.
        Key(screen_.get(), Qt::Key_F6);
        Key(screen_.get(), Qt::Key_F6);
        Key(screen_.get(), Qt::Key_F6);
        QCOMPARE(screen_->page(), BenefitPage::Income);
        QCOMPARE(screen_->windowTitle(), QString("収入額一覧"));
        Key(screen_.get(), Qt::Key_F2);
        QCOMPARE(screen_->closeResult(), BenefitCloseResult::FirstPage);
        QVERIFY(!screen_->edited().IsModified());
        QVERIFY(answers_.asked.isEmpty());
    }

    void closeResults_data() {
        using A = Messages::Answer;
        // Columns: whether the case starts modified, the queued answers, what the save callback
        // returns, whether the screen closes, how often save runs, and how many questions are
        // asked.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("saves");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<int>("savedTimes");
        QTest::addColumn<int>("questions");
        // An unchanged case gets the plain end question: OK closes and Cancel keeps the screen.
        QTest::newRow("unchanged, OK") << false << QList<int>{int(A::Ok)} << true << true << 0 << 1;
        QTest::newRow("unchanged, Cancel")
            << false << QList<int>{int(A::Cancel)} << true << false << 0 << 1;
        // A changed case gets the save question: Cancel keeps the screen, No closes unsaved, Yes
        // saves, and a failed save keeps the screen open.
        QTest::newRow("changed, Cancel")
            << true << QList<int>{int(A::Cancel)} << true << false << 0 << 1;
        QTest::newRow("changed, No") << true << QList<int>{int(A::No)} << true << true << 0 << 1;
        QTest::newRow("changed, Yes, saved")
            << true << QList<int>{int(A::Yes)} << true << true << 1 << 1;
        QTest::newRow("changed, Yes, save failed")
            << true << QList<int>{int(A::Yes)} << false << false << 1 << 1;
    }
    void closeResults() {
        QFETCH(bool, changed);
        QFETCH(QList<int>, answers);
        QFETCH(bool, saves);
        QFETCH(bool, closed);
        QFETCH(int, savedTimes);
        QFETCH(int, questions);
        T_CASE_REC rec = SmallBasicPension();
        if (changed) {
            rec.MarkModified();
        }
        // Answers are consumed in order, one per question asked.
        for (int a : answers) {
            answers_.queued.push_back(static_cast<Messages::Answer>(a));
        }
        int saved = 0;
        // The save callback counts its calls and marks the case saved only when it succeeds.
        Open(rec, [&](T_CASE_REC& c) {
            ++saved;
            if (saves) {
                c.MarkSaved();
            }
            return saves;
        });
        // F1 asks to end the program, which leads to the question.
        Key(screen_.get(), Qt::Key_F1);
        QCOMPARE(answers_.asked.size(), questions);
        QCOMPARE(answers_.asked.front(),
                 changed ? QString("小島 一郎 さんのﾃﾞｰﾀは保存されていません。\r\n"
                                   "終了する前に保存しますか？")
                         : QString("終了してもよろしいですか？"));
        QCOMPARE(saved, savedTimes);
        QCOMPARE(screen_->isVisible(), !closed);
        if (closed) {
            QCOMPARE(screen_->closeResult(), BenefitCloseResult::EndProgram);
        }
    }

    void wageBelowTwentyThousandIsRefused() {
        Open(Example("salaried-family"));
        Key(screen_.get(), Qt::Key_F6);
        Key(screen_.get(), Qt::Key_F6);
        // Working is the preselected choice, with a wage of 280,000.
        QVERIFY(Find<QRadioButton>(screen_.get(), "WorksRadio")->isChecked());
        auto* wage = Find<QSpinBox>(screen_.get(), "WageField");
        QCOMPARE(wage->value(), 280000);
        wage->setFocus();
        wage->selectAll();
        QTest::keyClicks(wage, "19000");
        QTest::keyClick(wage, Qt::Key_Tab);
        // Leaving the field with 19,000 shows the refusal once, puts back 280,000, keeps focus in
        // the field and leaves the stored wage unchanged.
        QCOMPARE(answers_.asked, QStringList({"20,000円未満は入力できません。"}));
        QCOMPARE(wage->value(), 280000);
        QCOMPARE(screen_->focusWidget(), wage);
        QCOMPARE(screen_->edited().settings.ChinAft60, 280000);
    }

    // The age columns carry their explanations; 1,108,300 / 12 = 92,358 a month is subject to the
    // stop, and a wage of 280,000 is its own standard remuneration.
    void inServiceColumnsCarryTheirTexts() {
        Open(Example("salaried-family"));
        Key(screen_.get(), Qt::Key_F6);
        Key(screen_.get(), Qt::Key_F6);
        // Entering the in-service page puts focus on the wage-at-60 field.
        QCOMPARE(screen_->focusWidget()->objectName(), QString("WageAt60Field"));
        auto* grid = Find<QTableWidget>(screen_.get(), "AgeGrid");
        QCOMPARE(grid->item(0, 0)->text(), QString("92,358"));
        QCOMPARE(grid->item(0, 0)->toolTip(), QString("在職停止対象の年金　      92,358円"));
        QVERIFY(grid->item(1, 0)->toolTip().startsWith(
            "----- 在職老齢年金の停止 -----\n総報酬月額相当額 → 280,000円\n"));
        // 280,000 x 11.67% = 32,676, the figure the tooltip shows.
        QVERIFY(grid->item(3, 0)->toolTip().contains("280,000円×11.67％ = 32,676円"));
        QCOMPARE(Find<QLabel>(screen_.get(), "SalaryIncome")->text(), QString("280,000円"));
        QCOMPARE(grid->item(0, 3), nullptr);  // not working at 63
    }

    // Income page: the chart's bars are the income grid in ten thousands of yen.
    void incomeChartInTenThousands() {
        Open(Example("salaried-family"));
        screen_->ShowPage(BenefitPage::Income);
        auto* chart = Find<IncomeChart>(screen_.get(), "IncomeChart");
        auto* grid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        QVERIFY(!chart->Ages().isEmpty());
        QCOMPARE(chart->Ages().front(), QString("60"));
        QCOMPARE(grid->item(0, 0)->text(), QString("60"));
        // Working at 60 for a wage of 280,000 with 2 bonus months: 12 x 280,000 + 2 x 280,000.
        QCOMPARE(chart->ValuesOf(1).front(), 392.0);
        QCOMPARE(grid->item(0, 4)->text(), QString("3,920,000"));
        // The grid text has thousands commas, so it is parsed with the English locale before
        // dividing by 10,000.
        const double afterStop = QLocale(QLocale::English).toDouble(grid->item(0, 3)->text());
        QCOMPARE(chart->ValuesOf(0).front(), afterStop / 10000);
    }

    // The yearly tables' print items follow the page table.
    void yearlyTableItemsFollowThePage_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("income");
        QTest::addColumn<bool>("benefit");
        // The income table prints only from the income page; the benefit table prints from every
        // page except amounts, as in the rule test's page table.
        QTest::newRow("amounts") << int(BenefitPage::Amounts) << false << false;
        QTest::newRow("receipt") << int(BenefitPage::Receipt) << false << true;
        QTest::newRow("in-service") << int(BenefitPage::InService) << false << true;
        QTest::newRow("income") << int(BenefitPage::Income) << true << true;
    }
    void yearlyTableItemsFollowThePage() {
        QFETCH(int, page);
        QFETCH(bool, income);
        QFETCH(bool, benefit);
        Open(Example("salaried-family"));
        screen_->ShowPage(static_cast<BenefitPage>(page));
        QCOMPARE(screen_->action("IncomeTableItem")->isEnabled(), income);
        QCOMPARE(screen_->action("BenefitTableItem")->isEnabled(), benefit);
    }

    // The tables print what the pages show: the benefit grid of deferred receipt from 66 with
    // both running totals, the income grid of working from 60 to 62, and the pages' print buttons
    // open the preview.
    void yearlyTablesPrintWhatThePagesShow() {
        Open(Example("salaried-family"));
        Key(screen_.get(), Qt::Key_F6);
        const BenefitTableData benefit = screen_->BenefitTableOnScreen();
        auto* benefitGrid = Find<QTableWidget>(screen_.get(), "JyuKyuGrid");
        QVERIFY(!benefit.rows.empty());
        QCOMPARE(int(benefit.rows.size()), benefitGrid->rowCount());
        for (int r = 0; r < benefitGrid->rowCount(); ++r) {
            const BenefitTableRow& row = benefit.rows[r];
            // The five money columns follow the age column in this order.
            const double shown[] = {row.kiso, row.kosei, row.kyosai, row.total, row.cumulative};
            QCOMPARE(QString::number(row.age), benefitGrid->item(r, 0)->text());
            for (int c = 0; c < 5; ++c) {
                QCOMPARE(Yen(shown[c]), benefitGrid->item(r, c + 1)->text());
            }
        }
        QCOMPARE(benefit.receipt, ReceiptKind::Deferred);
        QCOMPARE(benefit.receiptPattern, QString("66歳1ヶ月から繰下げ受給"));
        QCOMPARE(benefit.chosen.size(), benefit.rows.size());
        QVERIFY(!benefit.scheduled.empty());
        // The default scale top is 50,000,000, the 5千万 scale; choosing Scale3 drops it to
        // 10,000,000.
        QCOMPARE(benefit.scaleTop, 50000000.0);
        QCOMPARE(benefit.header.birth, QString("昭和 27年04月02日"));
        QVERIFY(benefit.header.spouse);
        QTest::mouseClick(Find<QRadioButton>(screen_.get(), "Scale3"), Qt::LeftButton);
        QCOMPARE(screen_->BenefitTableOnScreen().scaleTop, 10000000.0);
        QVERIFY(PreviewOpensFrom(Find<QWidget>(screen_.get(), "ReceiptPage")));

        screen_->ShowPage(BenefitPage::Income);
        const IncomeTableData income = screen_->IncomeTableOnScreen();
        auto* incomeGrid = Find<QTableWidget>(screen_.get(), "IncomeGrid");
        // The printed grid has one header row more than the on-screen grid, from 年齢 to 総額.
        QCOMPARE(int(income.grid.size()), incomeGrid->rowCount() + 1);
        QCOMPARE(income.grid.front().front(), QString("年齢"));
        QCOMPARE(income.grid.front().back(), QString("総額"));
        for (int r = 0; r < incomeGrid->rowCount(); ++r) {
            for (int c = 0; c < incomeGrid->columnCount(); ++c) {
                QCOMPARE(income.grid[r + 1][c], incomeGrid->item(r, c)->text());
            }
        }
        QCOMPARE(income.receiptPattern, QString("66歳1ヶ月から繰下げ受給"));
        QCOMPARE(income.workAfter60,
                 QString("就労する（60歳1ヶ月から62歳12ヶ月まで、厚生年金保険）"));
        QVERIFY(!income.chart.isNull());
        QVERIFY(PreviewOpensFrom(Find<QWidget>(screen_.get(), "IncomePage")));
    }

private:
    // Presses the page's print button and closes the preview that opens.
    bool PreviewOpensFrom(QWidget* page) {
        // The handler is set before the click so it is in place when the preview opens; it checks
        // the preview's object name and presses BackBtn to close it.
        bool previewed = false;
        test::OnNextModal([&previewed](QWidget* w) {
            previewed = w->objectName() == "TNEPRVF";
            QTest::mouseClick(w->findChild<QWidget*>("BackBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QPushButton>(page, "PrintButton"), Qt::LeftButton);
        return previewed;
    }

    QJsonObject ToolJson(const QString& example) {
        // Runs VERNOA_CALC on the example file with the same today as kToday and --json, waiting
        // up to 30 seconds.
        QProcess tool;
        tool.start(VERNOA_CALC, {QString(VERNOA_EXAMPLES_DIR) + "/" + example + ".json", "--today",
                                 "2011-10-01", "--json"});
        // A timeout or a non-zero exit aborts the whole run with the tool's error output, since no
        // comparison can follow.
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
            qFatal("vernoa-calc failed: %s", tool.readAllStandardError().constData());
        }
        return QJsonDocument::fromJson(tool.readAllStandardOutput()).object();
    }

    // Each call replaces the previous screen, with default WorkingRates, kToday and an optional
    // save callback.
    void Open(const T_CASE_REC& rec, TNEN2F::SaveCase save = {}) {
        screen_ = std::make_unique<TNEN2F>(rec, WorkingRates{}, kToday, std::move(save));
        screen_->show();
        screen_->activateWindow();
        // Waiting until the window is active lets key clicks reach its focus widget.
        QVERIFY(QTest::qWaitForWindowActive(screen_.get()));
    }

    // Owns the screen under test; cleanup resets it after every test.
    std::unique_ptr<TNEN2F> screen_;
    test::ScriptedAnswers answers_;
};

}  // namespace vernoa

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(vernoa::TNEN2FTest)
#include "TNEN2FTest.moc"
