/*
 * Turns a PrintJob into preview images, printed pages or a PDF file, and runs the preview and
 * print-dialog loop. DrawPreviewPages renders each page into an image at the layout's resolution
 * with drawPage. PrintPages renders onto a paged device with printPage when one is set, else with
 * drawPage, and both Print and WritePdf go through it. Each path calls SetPrintMetrics before any
 * routine runs, so the scale helpers the routines use match that target.
 */
#include "print/ReportJob.h"

#include <QApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

#include "app/ProgramState.h"
#include "app/SettingsStore.h"
#include "print/PainterCanvas.h"

namespace vernoa {

namespace {

// PDF pages are rendered at 600 dots per inch.
constexpr int kPdfResolution = 600;
constexpr double kPdfMarginMm = 5.0;

// The hourglass while pages are drawn or printed, restored also when drawing throws.
class WaitCursor {
public:
    // Because the destructor restores the cursor, an exception from a page routine cannot leave
    // the hourglass on.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

bool PreviewBeforePrinting() {
    // The setting is read from the store for the current major version.
    return SettingsStore::ForVersion(ProgramMajorVersion()).IsOn(setting::kSetting, "PRINTPRE");
}

const PagesRoutine& PrintRoutine(const PrintJob& job) {
    // An empty printPage falls back to drawPage.
    return job.printPage ? job.printPage : job.drawPage;
}

QPageLayout::Orientation Orientation(const PrintJob& job) {
    return job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void Print(QPrinter& printer, const PrintJob& job) {
    WaitCursor wait;
    // The orientation is set before PrintPages reads the device's width and height.
    printer.setPageOrientation(Orientation(job));
    printer.setCreator(kProgramTitle);
    PrintPages(printer, job);
}

}  // namespace

std::vector<QImage> DrawPreviewPages(const PrintJob& job) {
    WaitCursor wait;
    const PreviewLayout& layout = job.layout;
    // Both axes use the layout's single dpi, and the page size comes from the layout rather than
    // from a device.
    SetPrintMetrics({layout.dpi, layout.dpi, layout.page.width(), layout.page.height()});
    std::vector<QImage> pages;
    for (int page = 0; page < job.pageCount; ++page) {
        QImage image = BlankPage(layout.page.width(), layout.page.height(), layout.dpi);
        QPainter painter(&image);
        PainterCanvas canvas(painter, layout.dpi);
        job.drawPage(canvas, page);
        // The painter is ended before the image is moved into the list.
        painter.end();
        pages.push_back(std::move(image));
    }
    return pages;
}

bool PrintPages(QPagedPaintDevice& device, const PrintJob& job) {
    // The metrics are set before begin, from the device as it is now configured.
    SetPrintMetrics({device.logicalDpiX(), device.logicalDpiY(), device.width(), device.height()});
    QPainter painter;
    // If the painter cannot start, nothing is drawn and false is returned.
    if (!painter.begin(&device)) {
        return false;
    }
    PainterCanvas canvas(painter, device.logicalDpiX());
    for (int page = 0; page < job.pageCount; ++page) {
        if (page > 0) {
            // A new page is started between pages, never before the first.
            device.newPage();
        }
        PrintRoutine(job)(canvas, page);
    }
    // The result reflects whether the painter finished cleanly.
    return painter.end();
}

bool WritePdf(const PrintJob& job, const QString& path) {
    WaitCursor wait;
    QPdfWriter writer(path);
    writer.setResolution(kPdfResolution);
    writer.setTitle(job.title);
    writer.setCreator(kProgramTitle);
    // The page layout must be set before PrintPages, which reads the device's size for the
    // metrics.
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), Orientation(job),
                    QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm),
                    QPageLayout::Millimeter));
    return PrintPages(writer, job);
}

JobResult RunPrintJob(QWidget* parent, const PrintJob& job, std::vector<QImage> pages) {
    const bool preview = PreviewBeforePrinting();
    TNEPRVF window(std::move(pages), job.layout, parent);
    // The callback holds job by reference; it is only valid while this function's window exists.
    window.SetPdfExport(job.title, [&job](const QString& path) { return WritePdf(job, path); });
    // With preview on, cancelling the print dialog returns to the preview. Without preview, it
    // ends the job.
    for (;;) {
        if (preview && window.exec() != QDialog::Accepted) {
            return JobResult::Cancelled;
        }
        // A fresh printer is created on each pass of the loop.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(job.title);
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName("PrintDialog");
        if (dialog.exec() == QDialog::Accepted) {
            Print(printer, job);
            return JobResult::Printed;
        }
        if (!preview) {
            return JobResult::Cancelled;
        }
    }
}

JobResult RunReportJob(QWidget* parent, const QString& title, const PageRoutine& draw) {
    PrintJob job;
    job.title = title;
    // The page index is ignored. draw is captured by reference, which holds because job lives only
    // within this call.
    job.drawPage = [&draw](Canvas& canvas, int) { draw(canvas); };
    return RunPrintJob(parent, job, DrawPreviewPages(job));
}

}  // namespace vernoa
