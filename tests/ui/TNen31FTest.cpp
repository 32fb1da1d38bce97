/*
 * Drives the TNen31F coefficient screen through Qt Test, starting from a row of stored values
 * indexed by age and a write callback that records the row it is given. Open builds the screen
 * from Ages(), shows it and then clears the recorded questions, so each test sees only the
 * messages raised by its own keystrokes. Type replaces the text of one age's edit, F8 registers
 * and F1 closes. Scripted answers are queued in answers_, and each question the screen asks is
 * appended to asked_; both belong to the ScriptedAnswers that init installs.
 */
#include "ui/masters/TNen31F.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include "app/Application.h"
#include "tests/support/ScriptedAnswers.h"

namespace vernoa {

namespace {

constexpr const char* kZero = "係数には、0以外の値を設定して下さい。";
constexpr const char* kChanged = "ﾃﾞｰﾀが変更されています。登録しますか？";
constexpr const char* kDone = "登録が完了しました。";

// Slot i holds 20 + i, so each slot's value equals its age. For example, slot 25 is age 45 and
// slot 39 is age 59, which is why the edit for age 59 shows "59.0".
ModelRaiseRow Ages() {
    ModelRaiseRow row{};
    for (size_t i = 0; i < row.size(); ++i) {
        row[i] = 20.0 + static_cast<double>(i);
    }
    return row;
}

}  // namespace

class TNen31FTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ApplyJapaneseLook(*qApp); }
    // Forgets any row written by an earlier test, so QVERIFY(!written_) only sees writes made by
    // the current test.
    void init() {
        messages_.Install();
        written_.reset();
    }
    // Destroys the screen first and only then drops the message script, so the next test starts
    // with nothing queued.
    void cleanup() {
        screen_.reset();
        Messages::ClearScript();
    }

    // The stored value 20 is shown with one decimal as "20.0", and focus starts on the edit for
    // the first age.
    void showsTheStoredCoefficientsWithOneDecimal() {
        Open();
        QCOMPARE(Edit(20)->text(), QString("20.0"));
        QCOMPARE(Edit(59)->text(), QString("59.0"));
        QCOMPARE(screen_->focusWidget(), Edit(20));
    }

    // After F8 registers, nothing has changed, so F1 closes without asking kChanged and asked_
    // still holds only kDone.
    void f8RegistersTheTypedCoefficients() {
        Open();
        Type(45, "47.5");
        QTest::keyClick(screen_.get(), Qt::Key_F8);
        QCOMPARE(asked_, QStringList{kDone});
        QVERIFY(written_);
        ModelRaiseRow expected = Ages();
        // Age 45 sits at slot 45 - 20 = 25.
        expected[45 - 20] = 47.5;
        QCOMPARE(*written_, expected);
        QCOMPARE(*screen_->registered(), expected);
        QTest::keyClick(screen_.get(), Qt::Key_F1);  // nothing changed since
        QVERIFY(!screen_->isVisible());
        QCOMPARE(asked_, QStringList{kDone});
    }

    // Each row is typed into two ages: zero written as an integer, zero with a decimal, and an
    // empty field.
    void aZeroOrEmptyCoefficientIsRefusedAndNothingIsWritten_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("zero") << "0";
        QTest::newRow("zero with a decimal") << "0.0";
        QTest::newRow("empty") << "";
    }
    // Two ages are invalid, but only one kZero message appears, and focus goes to the first of
    // them, age 33.
    void aZeroOrEmptyCoefficientIsRefusedAndNothingIsWritten() {
        QFETCH(QString, typed);
        Open();
        Type(33, typed);
        Type(51, typed);
        QTest::keyClick(screen_.get(), Qt::Key_F8);
        QCOMPARE(asked_, QStringList{kZero});
        QVERIFY(!written_);
        QCOMPARE(screen_->focusWidget(), Edit(33));

        answers_ = {Messages::Answer::Yes};  // closing: register, refused again, so it stays
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(screen_->isVisible());
        // Closing asks kChanged. The Yes answer tries to register, which raises kZero again, so
        // the screen stays open and nothing is written.
        QCOMPARE(asked_, (QStringList{kZero, kChanged, kZero}));
        QVERIFY(!written_);
    }

    // The first F1 is answered Cancel and the screen stays open. The second is answered Yes, which
    // registers with kDone, writes 25 into slot 0 (age 20) and closes.
    void closingAfterAChangeAsks() {
        Open();
        Type(20, "25");
        answers_ = {Messages::Answer::Cancel};
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(screen_->isVisible());
        answers_ = {Messages::Answer::Yes};
        QTest::keyClick(screen_.get(), Qt::Key_F1);
        QVERIFY(!screen_->isVisible());
        QCOMPARE(asked_, (QStringList{kChanged, kChanged, kDone}));
        QVERIFY(written_);
        QCOMPARE((*written_)[0], 25.0);
    }

private:
    // Every write the screen requests is copied into written_, and the callback returns true.
    // asked_ is cleared once the window is exposed, so questions raised while opening are not
    // counted.
    void Open() {
        screen_ = std::make_unique<TNen31F>(Ages(), [this](const ModelRaiseRow& row) {
            written_ = row;
            return true;
        });
        screen_->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen_.get()));
        asked_.clear();
    }
    // Edits are found by object name, "ModelEdit" followed by the age, for example ModelEdit45.
    QLineEdit* Edit(int age) const {
        return screen_->findChild<QLineEdit*>(QString("ModelEdit%1").arg(age));
    }
    // Select-all followed by Delete empties the field before typing, so the "empty" data row
    // leaves the edit blank.
    void Type(int age, const QString& text) {
        QLineEdit* edit = Edit(age);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    std::unique_ptr<TNen31F> screen_;
    std::optional<ModelRaiseRow> written_;
    test::ScriptedAnswers messages_;
    // These references bind to members of messages_, which is declared earlier and therefore
    // constructed first.
    std::deque<Messages::Answer>& answers_ = messages_.queued;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNen31FTest)
#include "TNen31FTest.moc"
