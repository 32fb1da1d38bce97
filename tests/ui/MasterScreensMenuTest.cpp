// The maintenance screens opened from the main window's menu, and what the window takes back.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Application.h"
#include "app/ProgramState.h"
#include "case/DatabasePreparation.h"
#include "engine/InServiceRules.h"
#include "engine/InServiceSimulation.h"
#include "tests/support/ModalDriver.h"
#include "tests/support/ScriptedAnswers.h"
#include "tests/support/TypeText.h"
#include "ui/main/TNEN1F.h"

namespace vernoa {

using test::OnNextModal;

class MasterScreensMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        SetProgramToday({2011, 10, 1});
        ApplyJapaneseLook(*qApp);
    }
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        qputenv("VERNOA_ROOT", dir_->filePath("kzt").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir_->filePath("config").toUtf8());
        messages_.Install();
        OpenWindow();
    }
    void cleanup() {
        window_.reset();
        Messages::ClearScript();
    }

    // The benefit for a wage at 60 of 600,000 yen and 300,000 yen after 60: 300,000 is under
    // 61 % of 600,000, so 15 % of it, 45,000 yen; the wage and the benefit may not pass the upper
    // limit, so the benefit is the limit less the wage: 344,209 − 300,000 = 44,209 yen before,
    // 340,000 − 300,000 = 40,000 yen once the limit is registered as 340,000.
    // The health premium on a wage graded 150,000 yen, the insured's half:
    // (150,000 × 95.6 / 1000 / 2 + 0.51) truncated = 7,170 yen before, with 100 per mille
    // (150,000 × 100 / 1000 / 2 + 0.51) truncated = 7,500 yen.
    void registeredRatesAreUsedByTheNextCalculation() {
        const T_JNJR980_REC graded150000;  // employees' pension, a wage of 150,000 yen after 60
        QCOMPARE(KoyoBenefitAmount(600000, 300000, window_->data().rates()), 44209.0);
        QCOMPARE(SalaryOf(graded150000, 0, window_->data().rates()).healthPremium, 7170.0);
        OnNextModal([](QWidget* screen) {
            auto* tabs = screen->findChild<QTabWidget*>("PageControl1");
            for (const auto& [name, text] :
                 {std::pair{"KenkoPerEdit", "100"}, std::pair{"KounenreiGendoNewEdit", "340000"}}) {
                auto* edit = screen->findChild<QLineEdit*>(name);
                tabs->setCurrentWidget(edit->parentWidget());
                edit->setFocus();
                edit->selectAll();
                QTest::keyClicks(edit, text);
            }
            QTest::keyClick(screen, Qt::Key_F8);
        });
        window_->action("RatesItem")->trigger();
        QCOMPARE(asked_, QStringList{"登録が完了しました。"});
        QCOMPARE(window_->data().rates().KounenreiGendo_New, 340000);
        QCOMPARE(KoyoBenefitAmount(600000, 300000, window_->data().rates()), 40000.0);
        QCOMPARE(SalaryOf(graded150000, 0, window_->data().rates()).healthPremium, 7500.0);
        QCOMPARE(ReadWorkingRates(window_->data().DataFolder()).KounenreiGendo_New, 340000);
    }

    void aRenamedValueShowsInTheClientPagesList() {
        auto* combo = window_->findChild<QComboBox*>("FillerCombo1");
        QCOMPARE(combo->itemText(1), QString("    2 大阪"));
        OnNextModal([](QWidget* screen) {
            screen->findChild<QTabWidget*>("SubTabs1")->setCurrentIndex(1);
            screen->findChild<QComboBox*>("ChangeList1")->setCurrentIndex(1);
            auto* name = screen->findChild<QLineEdit*>("ChangeNameEdit1");
            name->setFocus();
            name->selectAll();
            test::TypeText(name, "大阪府");
            auto* change = screen->findChild<QPushButton*>("ChangeButton1");
            change->setFocus();
            QTest::keyClick(change, Qt::Key_Space);
            auto* close = screen->findChild<QPushButton*>("CloseButton");
            close->setFocus();
            QTest::keyClick(close, Qt::Key_Space);
        });
        window_->action("AttributesItem")->trigger();
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(1), QString("    2 大阪府"));
        QCOMPARE(combo->itemData(1).toInt(), 2);
        QCOMPARE(window_->data().masters().attribute1.values[1].NAME, std::string("大阪府"));
    }

private:
    void OpenWindow() {
        auto data = std::make_unique<DataModule>();
        SettingsStore settings(dir_->filePath("config/kzt/Zevive_1.ini"));
        SettingsStore shared(dir_->filePath("config/kzt/ZeviveVer.ini"));
        QVERIFY(data->Open(settings, shared));
        window_ = std::make_unique<TNEN1F>(std::move(data), settings);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        asked_.clear();
    }

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<TNEN1F> window_;
    test::ScriptedAnswers messages_;
    QStringList& asked_ = messages_.asked;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::MasterScreensMenuTest)
#include "MasterScreensMenuTest.moc"
