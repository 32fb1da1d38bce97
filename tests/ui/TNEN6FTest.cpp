/*
 * Drives the TNEN6F rates screen with Qt Test key events and checks three things: the texts it
 * shows, the messages it raises, and what it passes to its save callback. Each test calls Open,
 * which builds a fresh screen from a default-constructed WorkingRates. The save callback in Open
 * copies the rates into written_ only while rowExists_ is true, and returns that flag as the
 * result. The ScriptedAnswers installed in init records every message text in asked_ and answers
 * questions from the answers_ queue in order. Open empties asked_ once the window is exposed, so
 * only messages raised by the test's own steps are compared.
 */
#include "ui/masters/TNEN6F.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/Application.h"
#include "tests/support/ScriptedAnswers.h"

namespace vernoa {

namespace {

// Expected message texts, compared exactly against the entries recorded in asked_.
constexpr const char* kTooHigh = "1000より大きい値は入力できません。";
constexpr const char* kChanged = "ﾃﾞｰﾀが変更されています。登録しますか？";
constexpr const char* kDone = "登録が完了しました。";

}  // namespace

class TNEN6FTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyJapaneseLook(*qApp); }
    // Runs before every test function, so a test that sets rowExists_ to false or fills written_
    // does not affect the next one.
    void init() {
        messages_.Install();
        written_.reset();
        rowExists_ = true;
    }
    // The screen is destroyed before the message script is cleared.
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    // Open passes a default WorkingRates, so these are the texts shown for it: rates with two
    // decimals, amounts as whole numbers.
    void opensWithTheWorkingRates() {
        Open();
        QCOMPARE(screen_->findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
        const std::pair<const char*, const char*> shown[] = {{"KenkoPerEdit", "95.60"},
                                                             {"KenkoSPerEdit", "95.60"},
                                                             {"KoseiPerEdit", "164.12"},
                                                             {"KoseiSPerEdit", "164.12"},
                                                             {"KoyoPerEdit", "6.00"},
                                                             {"KoyoSPerEdit", "6.00"},
                                                             {"RodoPerEdit", "12.50"},
                                                             {"KounenreiGendoEdit", "385635"},
                                                             {"KounenreiGendoNewEdit", "344209"},
                                                             {"KounenreiKagenEdit", "1712"},
                                                             {"KounenreiKagenNewEdit", "1864"},
                                                             {"GetsugakuHighEdit", "578400"},
                                                             {"GetsugakuHighNewEdit", "451800"},
                                                             {"GetsugakuKagenEdit", "126300"},
                                                             {"GetsugakuKagen2Edit", "64200"}};
        for (const auto& [name, text] : shown) {
            QCOMPARE(Edit(name)->text(), QString(text));
        }
        QCOMPARE(Edit("KenkoPerEdit")->toolTip(), QString("事業主と被保険者負担の合計割合"));
        QCOMPARE(Edit("RodoPerEdit")->toolTip(), QString("事業主負担の割合"));
        QCOMPARE(Edit("KoyoSPerEdit")->toolTip(), QString("被保険者負担の割合"));
    }

    // Each row types into the health rate after selecting its text; kept is what the field holds
    // afterwards. The boundary rows show the limit is strictly greater than 1000: 1000 is
    // accepted, 1000.01 is not. A refused entry puts back the value held before editing began
    // (95.60), not the last accepted prefix: "1001" goes back to 95.60 rather than "100".
    void aRateAboveAThousandIsWarnedAndPutBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("warned");
        QTest::newRow("1000.01 is refused") << "1000.01"
                                            << "95.60" << true;
        QTest::newRow("1001 is refused at its fourth digit") << "1001"
                                                             << "95.60" << true;
        QTest::newRow("1000 itself is taken") << "1000"
                                              << "1000" << false;
        QTest::newRow("999.99 is taken") << "999.99"
                                         << "999.99" << false;
    }
    void aRateAboveAThousandIsWarnedAndPutBack() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, warned);
        Open();
        QLineEdit* health = Edit("KenkoPerEdit");
        // Selecting all first makes the typed text replace 95.60 instead of being appended to it.
        health->setFocus();
        health->selectAll();
        QTest::keyClicks(health, typed);
        QCOMPARE(health->text(), kept);
        QCOMPARE(asked_.contains(kTooHigh), warned);
        // After the warning, focus stays in the health field.
        QCOMPARE(screen_->focusWidget(), health);
    }

    // Return moves focus to the next rate edit and Up moves it back. Neither closes the screen nor
    // calls the save callback.
    void enterMovesOnAndAnEnterDoesNotRegister() {
        Open();
        Edit("KenkoPerEdit")->setFocus();
        QTest::keyClick(screen_->focusWidget(), Qt::Key_Return);
        QCOMPARE(screen_->focusWidget()->objectName(), QString("KenkoSPerEdit"));
        QTest::keyClick(screen_->focusWidget(), Qt::Key_Up);
        QCOMPARE(screen_->focusWidget()->objectName(), QString("KenkoPerEdit"));
        QVERIFY(screen_->isVisible());
        QVERIFY(!written_);
    }

    // Without a change, F1 closes silently. After a change, F1 asks kChanged: Cancel keeps the
    // window open with the typed value, and No closes it without saving.
    void closingAsksOnlyAfterAChange() {
        Open();
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
        QVERIFY(asked_.isEmpty());

        // Reopening replaces screen_, which destroys the first window.
        Open();
        Type("KounenreiGendoNewEdit", "340000");
        // Each question takes the next queued answer, so this Cancel is used by the F1 question
        // below.
        answers_ = {Messages::Answer::Cancel};
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(screen_->isVisible());
        QCOMPARE(Edit("KounenreiGendoNewEdit")->text(), QString("340000"));
        answers_ = {Messages::Answer::No};
        screen_->close();  // the close box asks too
        QVERIFY(!screen_->isVisible());
        // One kChanged comes from the F1 press and one from the close box.
        QCOMPARE(asked_, (QStringList{kChanged, kChanged}));
        QVERIFY(!written_);
        QVERIFY(!screen_->registered());
    }

    // Answering Yes to the close question saves the rates through the callback, shows kDone and
    // then closes.
    void yesToTheQuestionRegisters() {
        Open();
        Type("KenkoPerEdit", "100");
        answers_ = {Messages::Answer::Yes};
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
        QCOMPARE(asked_, (QStringList{kChanged, kDone}));
        QVERIFY(written_);
        QCOMPARE(written_->KenkoPer, 100.0);
    }

    // F8 saves without asking. Fields not typed into keep their opening values (KenkoPer stays
    // 95.6), and registered() returns the same record the callback received.
    void f8RegistersWithoutAQuestion() {
        Open();
        Type("KounenreiGendoNewEdit", "340000");
        Type("KoseiSPerEdit", "171.2");
        QTest::keyClick(screen_.get(), Qt::Key_F8);
        QVERIFY(!screen_->isVisible());
        QCOMPARE(asked_, QStringList{kDone});
        QVERIFY(written_ && screen_->registered());
        QCOMPARE(written_->KounenreiGendo_New, 340000);
        QCOMPARE(written_->KoseiSPer, 171.2);
        QCOMPARE(written_->KenkoPer, 95.6);
        // The written record also carries FILLER_INTEGER_1 as 1.
        QCOMPARE(written_->FILLER_INTEGER_1, 1);
        QCOMPARE(screen_->registered()->KounenreiGendo_New, 340000);
    }

    // Registration with no row in the table stored nothing: it says so, and the working rates
    // stay as they were.
    void aMissingRowIsReportedNotRegistered() {
        // With rowExists_ false the callback stores nothing and reports failure. The screen then
        // shows one failure message instead of kDone, logs it as an Error, and registered() stays
        // empty.
        rowExists_ = false;
        Open();
        Type("KenkoPerEdit", "100");
        QTest::keyClick(screen_.get(), Qt::Key_F8);
        QCOMPARE(asked_.size(), 1);
        QVERIFY(!asked_.contains(kDone));
        QVERIFY(asked_.front().contains("登録できませんでした"));
        QCOMPARE(Messages::Log().back().kind, Messages::Kind::Error);
        QVERIFY(!screen_->registered());
    }

private:
    // The QVERIFY inside returns from Open only; the calling test continues even if the window was
    // not exposed.
    void Open() {
        screen_ = std::make_unique<TNEN6F>(WorkingRates{}, [this](const WorkingRates& rates) {
            if (rowExists_) {
                written_ = rates;
            }
            return rowExists_;
        });
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
        asked_.clear();
    }
    QLineEdit* Edit(const char* name) const { return screen_->findChild<QLineEdit*>(name); }
    // Type first brings the edit's parent page to the front of PageControl1, because keyboard
    // focus only goes to visible widgets. It assumes each edit is a direct child of its tab page.
    void Type(const char* name, const QString& text) {
        QLineEdit* edit = Edit(name);
        screen_->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(edit->parentWidget());
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<TNEN6F> screen_;
    std::optional<WorkingRates> written_;
    // The callback reads this at call time, so it must be set before the save key is pressed.
    bool rowExists_ = true;
    test::ScriptedAnswers messages_;
    // These references bind to members of messages_, which is declared above them and so is
    // constructed first.
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEN6FTest)
#include "TNEN6FTest.moc"
