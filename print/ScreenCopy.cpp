/*
 * Prints a hard copy of a window. It grabs the window's picture, places it on one page under a
 * title and date, and sends the page through DrawPreviewPages and RunPrintJob. Preview and print
 * place the capture differently: drawPage fits it to the preview page in pixels, and printPage
 * sizes it from the current print metrics. When the preview had to shrink the capture, the preview
 * page image is also put on the clipboard.
 */
#include "print/ScreenCopy.h"

#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include "app/ProgramState.h"
#include "print/PrintMetrics.h"
#include "print/ReportJob.h"

namespace vernoa {

namespace {

constexpr int kCopyDpi = 90;
// The portrait copy page is 708 x 1017 at 90 dpi. The display size is two thirds of it (472 x 678)
// and the zoom step one third (236 x 339).
constexpr QSize kPortraitCopyPage(708, 1017);
constexpr QSize kPortraitCopyDisplay(472, 678);
constexpr QSize kPortraitCopyStep(236, 339);
constexpr int kOverlayPoints = 10;
constexpr int kScaledMargin = 50;

PreviewLayout CopyLayout(bool landscape) {
    if (landscape) {
        // Landscape swaps width and height in every size.
        return {kPortraitCopyPage.transposed(), kCopyDpi, kPortraitCopyDisplay.transposed(),
                kPortraitCopyStep.transposed()};
    }
    return {kPortraitCopyPage, kCopyDpi, kPortraitCopyDisplay, kPortraitCopyStep};
}

void DrawOverlay(Canvas& canvas, const QString& title) {
    canvas.SetFont({kGothic, kOverlayPoints, false, kBlack});
    // In layout units, the title sits at x 600 and the date at x 200, both at y 100.
    canvas.TextOut(ScaleX(600), ScaleY(100), title);
    canvas.TextOut(ScaleX(200), ScaleY(100), HardCopyDate());
}

PageRect At(QPoint topLeft, QSize size) {
    // The rectangle is given as left, top, right, bottom, so right = left + width.
    return {topLeft.x(), topLeft.y(), topLeft.x() + size.width(), topLeft.y() + size.height()};
}

}  // namespace

QString HardCopyTitle(const QString& caption, const std::optional<QString>& clientName) {
    QString title = caption + "画面の印刷";
    if (clientName) {
        // A client name given but empty prints as "未入力"; with no name at all, only the caption is
        // used.
        title += "   氏名：" + (clientName->isEmpty() ? QString("未入力") : *clientName);
    }
    return title;
}

QString HardCopyDate() {
    // The string starts at Monday, so WeekdayIndex must return 0 for Monday.
    static const QString weekdays = "月火水木金土日";
    const Date& today = ProgramToday();
    return QString("%1/%2/%3(%4)")
        .arg(today.year, 4, 10, QChar(u'0'))
        .arg(today.month, 2, 10, QChar(u'0'))
        .arg(today.day, 2, 10, QChar(u'0'))
        .arg(weekdays[WeekdayIndex(today)]);
}

CapturePlacement PlaceCaptureOnPreview(QSize capture, QSize page) {
    // When there is room to spare, the capture keeps its size at a scaled offset, and scaled is
    // false.
    if (page.width() - capture.width() >= 200 && page.height() - capture.height() >= 150) {
        return {QRect(QPoint(ScaleX(200), ScaleX(150)), capture), false};
    }
    // The capture is fitted to the page less 50 pixels on each side. On a 708 x 1017 page the room
    // is 608 x 917.
    const QSize room = page - QSize(2 * kScaledMargin, 2 * kScaledMargin);
    const double captureRatio = static_cast<double>(capture.width()) / capture.height();
    const double pageRatio = static_cast<double>(page.width()) / page.height();
    QSize size;
    if (captureRatio > pageRatio) {
        // A capture wider in proportion than the page fills the room's width. For 1200 x 800
        // (ratio 1.5 > 0.70) the size becomes 608 x 608*800/1200 = 405, truncated by integer
        // division.
        size = {room.width(), room.width() * capture.height() / capture.width()};
    } else {
        size = {room.height() * capture.width() / capture.height(), room.height()};
    }
    return {QRect(QPoint(kScaledMargin, kScaledMargin), size), true};
}

QSize PrintedCaptureSize(QSize window, int pageWidth, int pageHeight) {
    // The printable area is the page less ScaleX(250) across and ScaleY(400) down.
    const int w = pageWidth - ScaleX(250);
    const int h = pageHeight - ScaleY(400);
    const int fw = ScaleX(window.width());
    const int fh = ScaleY(window.height());
    // The window's size is tripled only when both tripled sides fit.
    if (3 * fw <= w && 3 * fh <= h) {
        return {3 * fw, 3 * fh};
    }
    // When the area is taller in proportion than the window, the width is the limit and the height
    // follows the window's ratio; otherwise the height is the limit.
    if (static_cast<double>(h) / w > static_cast<double>(fh) / fw) {
        return {w, static_cast<int>(static_cast<double>(w) * fh / fw)};
    }
    return {static_cast<int>(static_cast<double>(h) * fw / fh), h};
}

void PrintScreenCopy(QWidget* form, const std::optional<QString>& clientName) {
    QWidget* window = form->window();
    const QImage capture = window->grab().toImage();
    if (capture.isNull()) {
        return;
    }
    const QString title = HardCopyTitle(window->windowTitle(), clientName);
    PrintJob job;
    // The job title omits the client name, which appears only in the overlay title.
    job.title = window->windowTitle() + "画面の印刷";
    // A capture that is wider than tall prints landscape; a square one prints portrait.
    job.landscape = capture.width() > capture.height();
    job.layout = CopyLayout(job.landscape);
    bool scaled = false;
    // Both routines capture locals by reference. They run only inside DrawPreviewPages and
    // RunPrintJob, before this function returns.
    job.drawPage = [&](Canvas& canvas, int) {
        const CapturePlacement placement = PlaceCaptureOnPreview(capture.size(), job.layout.page);
        // scaled is set as a side effect of drawing the preview and read once that drawing is
        // done.
        scaled = placement.scaled;
        canvas.DrawImage(At(placement.target.topLeft(), placement.target.size()), capture);
        DrawOverlay(canvas, title);
    };
    job.printPage = [&](Canvas& canvas, int) {
        // PrintPages has already set the metrics for the printer or PDF page before this routine
        // runs.
        const PrintMetrics& m = CurrentPrintMetrics();
        const QSize size = PrintedCaptureSize(capture.size(), m.pageWidth, m.pageHeight);
        canvas.DrawImage(At(QPoint(ScaleX(200), ScaleY(300)), size), capture);
        DrawOverlay(canvas, title);
    };
    std::vector<QImage> pages = DrawPreviewPages(job);
    if (scaled) {
        // The job has one page, so front() is the whole hard copy.
        QApplication::clipboard()->setImage(pages.front());
    }
    RunPrintJob(form, job, std::move(pages));
}

}  // namespace vernoa
