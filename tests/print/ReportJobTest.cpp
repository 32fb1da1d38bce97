#include "print/ReportJob.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "print/RecordingCanvas.h"
#include "print/ScreenCopy.h"
#include "tests/print/SampleReport.h"
#include "tests/support/ModalDriver.h"
#include "ui/Form.h"

namespace vernoa {

using test::OnNextModal;

namespace {

constexpr const char* kTitle = "年金受給見込額明細書";

// The text a PDF reader takes from the file. A kanji whose glyph the font shares with a Kangxi
// radical (金, 見, 老) comes out as the radical, which compatibility normalisation maps back.
QString PdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    pdftotext.waitForFinished(30000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput())
        .normalized(QString::NormalizationForm_KC);
}

void Click(QWidget* window, const char* button) {
    QTest::mouseClick(window->findChild<QToolButton*>(button), Qt::LeftButton);
}

}  // namespace

class ReportJobTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        qputenv("XDG_CONFIG_HOME", dir_.filePath("config").toUtf8());
        SetProgramToday({2011, 10, 1});
    }
    void init() { SetPreview("YES"); }

    // A page routine drawn on the recording canvas: what the report says and where.
    void aReportIsCheckedOnTheRecordingCanvas() {
        SetPrintMetrics({120, 120, 944, 1356});
        RecordingCanvas canvas;
        test::DrawSampleStatement(canvas, kTitle);
        const RecordingCanvas::Text* title = canvas.Find(kTitle);
        QVERIFY(title != nullptr);
        // 16 pt at 120 dpi is 27 pixels, 13 a byte: 20 bytes are 260 wide, centred in 40 .. 904.
        QCOMPARE(title->x, 40 + (864 - 260) / 2);
        QCOMPARE(title->y, 40);
        QCOMPARE(title->font.face, QString("ＭＳ 明朝"));
        QCOMPARE(canvas.TextOnRow(144), QString("老齢基礎年金"));
        QVERIFY(canvas.Find("年金額")->font.vertical());
    }

    // With "PRINTPRE" on the preview comes first; F1 there ends the job, printing nothing.
    void backInThePreviewPrintsNothing() {
        int previews = 0;
        OnNextModal([&](QWidget* w) {
            previews += w->objectName() == "TNEPRVF";
            Click(w, "BackBtn");
        });
        QCOMPARE(RunReportJob(nullptr, kTitle, Sample()), JobResult::Cancelled);
        QCOMPARE(previews, 1);
    }

    // Cancelling the print dialog goes back to the preview when it is on, and ends the job at
    // once when it is off.
    void cancellingThePrintDialog() {
        QStringList seen;
        const auto cancel = [&](QWidget* dialog) {
            seen << dialog->objectName();
            static_cast<QDialog*>(dialog)->reject();
        };
        OnNextModal([&](QWidget* preview) {
            seen << preview->objectName();
            OnNextModal(
                [&](QWidget* dialog) {
                    cancel(dialog);
                    OnNextModal([&](QWidget* again) {
                        seen << again->objectName();
                        Click(again, "BackBtn");
                    });
                },
                preview);
            Click(preview, "PrintBtn");
        });
        QCOMPARE(RunReportJob(nullptr, kTitle, Sample()), JobResult::Cancelled);
        QCOMPARE(seen, (QStringList{"TNEPRVF", "PrintDialog", "TNEPRVF"}));

        SetPreview("NO");
        seen.clear();
        OnNextModal(cancel);
        QCOMPARE(RunReportJob(nullptr, kTitle, Sample()), JobResult::Cancelled);
        QCOMPARE(seen, QStringList{"PrintDialog"});
    }

    // OK in the print dialog prints the page on the printer's own resolution (printing to a file
    // here, as a machine without a printer does).
    void printingDrawsOnThePrinter() {
        SetPreview("NO");
        const QString path = dir_.filePath("printed.pdf");
        OnNextModal([&](QWidget* w) {
            w->findChild<QLineEdit*>("filename")->setText(path);
            static_cast<QDialog*>(w)->accept();
        });
        QCOMPARE(RunReportJob(nullptr, kTitle, Sample()), JobResult::Printed);
        QVERIFY(PdfText(path).contains(kTitle));
        QVERIFY(CurrentPrintMetrics().dpiX > 120);
    }

    // The preview saves the document as a PDF that a reader takes: its texts are there.
    void thePreviewSavesAReadablePdf() {
        const QString path = dir_.filePath("明細書.pdf");
        QString dialogTitle;
        OnNextModal([&](QWidget* preview) {
            OnNextModal(
                [&](QWidget* w) {
                    auto* files = qobject_cast<QFileDialog*>(w);
                    dialogTitle = files->windowTitle();
                    // The whole path typed into the name field: selectFile alone leaves the
                    // name to the dialog's folder model, which fills in the background.
                    files->findChild<QLineEdit*>("fileNameEdit")->setText(path);
                    static_cast<QDialog*>(files)->accept();
                },
                preview);
            Click(preview, "PdfBtn");
            Click(preview, "BackBtn");
        });
        PrintJob job;
        job.title = kTitle;
        job.pageCount = 2;
        job.drawPage = [](Canvas& canvas, int page) {
            test::DrawSampleStatement(canvas, kTitle, page);
        };
        QCOMPARE(RunPrintJob(nullptr, job, DrawPreviewPages(job)), JobResult::Cancelled);
        QCOMPARE(dialogTitle, QString(kTitle));
        const QString text = PdfText(path);
        QVERIFY2(text.contains(kTitle), qPrintable(text));
        QVERIFY(text.contains("780,900円"));
        QVERIFY(text.contains("ページ 2"));
    }

    void hardCopyTexts() {
        QCOMPARE(HardCopyTitle("属性入力", std::nullopt), QString("属性入力画面の印刷"));
        QCOMPARE(HardCopyTitle("属性入力", QString("山田 太郎")),
                 QString("属性入力画面の印刷   氏名：山田 太郎"));
        QCOMPARE(HardCopyTitle("属性入力", QString()),
                 QString("属性入力画面の印刷   氏名：未入力"));
        // 1 October 2011 was a Saturday.
        QCOMPARE(HardCopyDate(), QString("2011/10/01(土)"));
    }

    // On the 90 dpi preview page a window with room to spare keeps its pixel size at (60, 45);
    // a larger one is scaled into the page less 50 on each side, its aspect ratio kept.
    void hardCopyPlacementOnThePreview_data() {
        QTest::addColumn<QSize>("capture");
        QTest::addColumn<QRect>("target");
        QTest::addColumn<bool>("scaled");
        QTest::newRow("small window") << QSize(300, 200) << QRect(60, 45, 300, 200) << false;
        // 1000/700 is below 1017/708: height 608, width 608 × 1000 / 700 = 868.
        QTest::newRow("tall for the page") << QSize(1000, 700) << QRect(50, 50, 868, 608) << true;
        // 2000/500 is above: width 917, height 917 × 500 / 2000 = 229.
        QTest::newRow("wide") << QSize(2000, 500) << QRect(50, 50, 917, 229) << true;
    }
    void hardCopyPlacementOnThePreview() {
        QFETCH(QSize, capture);
        QFETCH(QRect, target);
        QFETCH(bool, scaled);
        SetPrintMetrics({90, 90, 1017, 708});
        const CapturePlacement placement = PlaceCaptureOnPreview(capture, QSize(1017, 708));
        QCOMPARE(placement.target, target);
        QCOMPARE(placement.scaled, scaled);
    }

    // At 300 dpi layout units are device units: the printable area is 2400 - 250 by 3300 - 400.
    void hardCopySizeOnPaper_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QSize>("printed");
        QTest::newRow("three times") << QSize(300, 200) << QSize(900, 600);
        // 2900/2150 is above 700/1000: width 2150, height Trunc(2150 × 0.7).
        QTest::newRow("fitted to the width") << QSize(1000, 700) << QSize(2150, 1505);
        // 2900/2150 is below 1000/700: height 2900, width Trunc(2900 × 0.7).
        QTest::newRow("fitted to the height") << QSize(700, 1000) << QSize(2030, 2900);
    }
    void hardCopySizeOnPaper() {
        QFETCH(QSize, window);
        QFETCH(QSize, printed);
        SetPrintMetrics({300, 300, 2400, 3300});
        QCOMPARE(PrintedCaptureSize(window, 2400, 3300), printed);
    }

    // Ctrl+P on any screen previews its hard copy: one landscape page at 90 dpi, shown at 66％;
    // printed, it carries the caption, the client's name the screen gives and today's date.
    void ctrlPPrintsTheHardCopy() {
        Form form;
        form.setWindowTitle("属性入力");
        form.SetHardCopyName([] { return QString("山田太郎"); });
        form.resize(300, 200);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QString path = dir_.filePath("hardcopy.pdf");
        QString zoom;
        QSize image;
        OnNextModal([&](QWidget* preview) {
            zoom = preview->findChild<QLineEdit*>("Edit1")->text();
            image = static_cast<TNEPRVF*>(preview)->ImageSize();
            OnNextModal(
                [&](QWidget* dialog) {
                    dialog->findChild<QLineEdit*>("filename")->setText(path);
                    static_cast<QDialog*>(dialog)->accept();
                },
                preview);
            Click(preview, "PrintBtn");
        });
        QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(zoom, QString("66％"));
        QCOMPARE(image, QSize(678, 472));
        const QString text = PdfText(path);
        QVERIFY2(text.contains("属性入力画面の印刷"), qPrintable(text));
        QVERIFY(text.contains("氏名:山田太郎"));
        QVERIFY(text.contains("2011/10/01(土)"));
    }

private:
    void SetPreview(const QString& value) {
        SettingsStore::ForVersion(ProgramMajorVersion())
            .WriteText(setting::kSetting, "PRINTPRE", value);
    }
    static PageRoutine Sample() {
        return [](Canvas& canvas) { test::DrawSampleStatement(canvas, kTitle); };
    }

    QTemporaryDir dir_;
};

}  // namespace vernoa

QTEST_MAIN(vernoa::ReportJobTest)
#include "ReportJobTest.moc"
