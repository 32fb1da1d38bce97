#pragma once

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

namespace vernoa {

// The texts printed above a hard copy: "<caption>画面の印刷", followed by the client's name when
// one is given, and today's date ("2009/04/01(水)").
QString HardCopyTitle(const QString& caption, const std::optional<QString>& clientName);
QString HardCopyDate();

// Where a captured window goes on the hard copy's preview page: unscaled when it fits with room to
// spare, else scaled into the page less 100 pixels with its aspect ratio kept.
struct CapturePlacement {
    QRect target;
    bool scaled;
};
CapturePlacement PlaceCaptureOnPreview(QSize capture, QSize page);
// The capture's size on the printed page: three times the window's size in layout units when
// that fits the printable area, else fitted into it with the window's aspect ratio.
QSize PrintedCaptureSize(QSize window, int pageWidth, int pageHeight);

// The hard copy of a window (Ctrl+P on every screen): its picture with caption and date, through
// the preview and print sequence. The main and benefit screens give the client's name.
void PrintScreenCopy(QWidget* form, const std::optional<QString>& clientName);

}  // namespace vernoa
