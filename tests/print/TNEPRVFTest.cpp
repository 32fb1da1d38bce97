/*
 * Drives the preview dialog over three solid pages, white, red and blue, in portrait layout,
 * pressing its keys and buttons and reading its widgets back by object name. Each test gets a
 * freshly shown preview from init and loses it in cleanup, so zoom and page never carry over
 * between tests. Messages are scripted to answer Ok, so no box waits for a user, and the clipboard
 * check reads the last logged message.
 */
#include "print/TNEPRVF.h"

#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

#include "app/Messages.h"

namespace vernoa {

namespace {

// Pages told apart by their colour.
std::vector<QImage> ColouredPages(std::initializer_list<Qt::GlobalColor> colours) {
    std::vector<QImage> pages;
    for (const Qt::GlobalColor colour : colours) {
        // 944 by 1356 is the page's own size, the 100％ image the zoom test expects; a solid fill
        // lets any pixel tell the page.
        QImage page(944, 1356, QImage::Format_RGB32);
        page.fill(colour);
        pages.push_back(page);
    }
    return pages;
}

}  // namespace

class TNEPRVFTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Messages::SetScript([](const Messages::Record&) { return Messages::Answer::Ok; });
        // A new preview opens at 50％ on the first page, which zoomStepsAQuarterOfThePage takes as
        // its starting point.
        preview_ = std::make_unique<TNEPRVF>(ColouredPages({Qt::white, Qt::red, Qt::blue}),
                                             PreviewLayout::Portrait(), nullptr);
        preview_->show();
        QVERIFY(QTest::qWaitForWindowExposed(preview_.get()));
    }
    void cleanup() {
        // Destroying the preview here keeps one test's zoom, page or open magnifier from reaching
        // the next.
        preview_.reset();
        Messages::ClearScript();
    }

    // Half size first; F7 adds a quarter until the page's own size, where zoom-in and the
    // magnifier stop; F8 takes a quarter off down to the step itself.
    void zoomStepsAQuarterOfThePage() {
        QCOMPARE(Zoom(), QString("50％"));
        // Half of 944 by 1356 is 472 by 678.
        QCOMPARE(preview_->ImageSize(), QSize(472, 678));
        Key(Qt::Key_F7);
        QCOMPARE(Zoom(), QString("75％"));
        QVERIFY(Button("UpBtn")->isEnabled());
        Key(Qt::Key_F7);
        QCOMPARE(Zoom(), QString("100％"));
        QCOMPARE(preview_->ImageSize(), QSize(944, 1356));
        QVERIFY(!Button("UpBtn")->isEnabled());
        QVERIFY(!Button("GlassBtn")->isEnabled());
        Key(Qt::Key_F7);
        QCOMPARE(Zoom(), QString("100％"));
        Key(Qt::Key_F8);
        // From 100％ two F8 presses give 75％ and 50％; the third reaches 25％, the step itself.
        Key(Qt::Key_F8);
        QVERIFY(Button("DownBtn")->isEnabled());
        Key(Qt::Key_F8);
        QCOMPARE(Zoom(), QString("25％"));
        QVERIFY(!Button("DownBtn")->isEnabled());
        QVERIFY(Button("GlassBtn")->isEnabled());
        // F6 jumps straight to 100％ whatever the current zoom is.
        Key(Qt::Key_F6);
        QCOMPARE(Zoom(), QString("100％"));
        QVERIFY(Button("DownBtn")->isEnabled());
    }

    void pagesAreChosenInTheSpinEdit() {
        auto* pages = preview_->findChild<QSpinBox*>("SpinEdit1");
        QVERIFY(preview_->findChild<QWidget*>("PagePanel")->isVisible());
        QCOMPARE(preview_->findChild<QLineEdit*>("TotalEdit")->text(), QString("3"));
        QCOMPARE(pages->maximum(), 3);
        pages->setValue(2);
        // The spin edit counts from 1 and CurrentPage from 0, so value 2 is index 1, the red page.
        QCOMPARE(preview_->CurrentPage(), 1);
        QCOMPARE(ShownColour(), QColor(Qt::red));
        Key(Qt::Key_F7);
        // Zooming keeps the chosen page.
        QCOMPARE(ShownColour(), QColor(Qt::red));
        // F10 copies the page shown to the clipboard and says so.
        Key(Qt::Key_F10);
        QCOMPARE(QApplication::clipboard()->image().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(Messages::Log().back().text, QString("貼り付け完了！！"));
    }

    void onePageHidesThePagePanel() {
        TNEPRVF single(ColouredPages({Qt::white}), PreviewLayout::Portrait(), nullptr);
        single.show();
        QVERIFY(QTest::qWaitForWindowExposed(&single));
        // With one page both the page panel and the PDF button are hidden.
        QVERIFY(!single.findChild<QWidget*>("PagePanel")->isVisible());
        QVERIFY(!single.findChild<QWidget*>("PdfBtn")->isVisible());
    }

    // F1 closes without printing, F3 goes on to print; Enter does neither.
    void keysCloseThePreview() {
        QTest::keyClick(preview_.get(), Qt::Key_Return);
        QVERIFY(preview_->isVisible());
        Key(Qt::Key_F3);
        QCOMPARE(preview_->result(), int(QDialog::Accepted));
        // Accepting hid the dialog, so it is shown again before F1 is tried.
        preview_->show();
        Key(Qt::Key_F1);
        QCOMPARE(preview_->result(), int(QDialog::Rejected));
    }

    // The magnifier shows the clicked part of the page at full size and closes with its mode.
    void magnifierShowsThePageAtFullSize() {
        auto* image = preview_->findChild<QWidget*>("Image1");
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(100, 100));
        // Outside magnifier mode a click on the image opens no magnifier.
        QVERIFY(preview_->findChild<QDialog*>("TNEPRV2F") == nullptr);
        Key(Qt::Key_F9);
        QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(100, 100));
        auto* magnifier = preview_->findChild<QDialog*>("TNEPRV2F");
        QVERIFY(magnifier != nullptr && magnifier->isVisible());
        QCOMPARE(magnifier->windowTitle(), QString("拡大表示"));
        QCOMPARE(magnifier->findChild<QLabel*>("Image2")->pixmap().size(), QSize(360, 240));
        Key(Qt::Key_F9);
        QVERIFY(!magnifier->isVisible());
    }

private:
    QString Zoom() const { return preview_->findChild<QLineEdit*>("Edit1")->text(); }
    QToolButton* Button(const char* name) const { return preview_->findChild<QToolButton*>(name); }
    // The int is cast back to Qt::Key for QTest::keyClick.
    void Key(int key) { QTest::keyClick(preview_.get(), Qt::Key(key)); }
    QColor ShownColour() const {
        // Pixel (5, 5) of the shown pixmap is enough, as every page is one colour.
        return preview_->findChild<QLabel*>("Image1")->pixmap().toImage().pixelColor(5, 5);
    }

    std::unique_ptr<TNEPRVF> preview_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::TNEPRVFTest)
#include "TNEPRVFTest.moc"
