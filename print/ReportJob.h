#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <vector>

#include "print/Canvas.h"
#include "print/TNEPRVF.h"

class QPagedPaintDevice;
class QWidget;

namespace vernoa {

// A report's page routine: draws one page on the canvas, from the case and results it captured.
// It reads PrintMetrics (through the scale helpers) and nothing else of the device.
using PageRoutine = std::function<void(Canvas& canvas)>;
// The same for a document of several pages; page counts from 0.
using PagesRoutine = std::function<void(Canvas& canvas, int page)>;

// One print job: its title, how it shows in the preview and how its pages are drawn.
struct PrintJob {
    QString title;
    PreviewLayout layout = PreviewLayout::Portrait();
    bool landscape = false;
    int pageCount = 1;
    PagesRoutine drawPage;
    // Draws a page on the printer or a PDF file, when it differs from the preview.
    PagesRoutine printPage;
};

enum class JobResult { Cancelled, Printed };

// The sequence of a one-page report: the preview (when "PRINTPRE" is on), the print dialog and
// the printing, on a portrait page. The title names the print job.
JobResult RunReportJob(QWidget* parent, const QString& title, const PageRoutine& draw);

// The pages of a job drawn at the preview's resolution.
std::vector<QImage> DrawPreviewPages(const PrintJob& job);
// The preview and print loop over pages already drawn.
JobResult RunPrintJob(QWidget* parent, const PrintJob& job, std::vector<QImage> pages);

// Draws every page of the job on a printer or PDF writer that has its page set up.
bool PrintPages(QPagedPaintDevice& device, const PrintJob& job);
// Writes the job to a PDF file: A4 with 5 mm margins, IPAex fonts embedded.
bool WritePdf(const PrintJob& job, const QString& path);

}  // namespace vernoa
