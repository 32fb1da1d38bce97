/*
 * A legend dialog that shows each LegendEntries item as a colour swatch beside its caption in a
 * two-column grid, with a back button that accepts the dialog. showEvent positions it against the
 * main window before the base class shows it.
 */
#include "ui/main/TNEN1EF.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/main/EnrollmentHistoryRules.h"
#include "ui/main/EnrollmentHistoryTexts.h"

namespace vernoa {

namespace {

constexpr QSize kSwatchSize(32, 14);
// The legend opens this far below the main window's top edge.
constexpr int kBelowTop = 55;

// A fixed-size label whose style sheet fills it with the entry's colour string inside a grey
// border; the index gives it a unique object name.
QLabel* Swatch(const QString& colour, int index, QWidget* parent) {
    auto* swatch = new QLabel(parent);
    swatch->setObjectName(QString("Swatch%1").arg(index));
    swatch->setFixedSize(kSwatchSize);
    swatch->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(colour));
    return swatch;
}

}  // namespace

TNEN1EF::TNEN1EF(QWidget* mainWindow) : Form(mainWindow) {
    setObjectName("TNEN1EF");
    setWindowTitle(texts::kLegendCaption);
    auto* entries = new QGridLayout;
    entries->setHorizontalSpacing(8);
    int index = 0;
    // The row index is both the grid row and the suffix of the swatch and caption names.
    for (const LegendEntry& entry : LegendEntries()) {
        entries->addWidget(Swatch(QString::fromStdString(entry.colour), index, this), index, 0);
        auto* caption = new QLabel(QString::fromStdString(entry.caption), this);
        caption->setObjectName(QString("Legend%1").arg(index));
        entries->addWidget(caption, index, 1);
        ++index;
    }
    auto* back = new QPushButton(texts::kLegendBack, this);
    back->setObjectName("BackButton");
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(back);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entries);
    layout->addLayout(buttons);
    BindFunctionKeys();
}

void TNEN1EF::showEvent(QShowEvent* event) {
    if (const QWidget* main = parentWidget()) {
        const QRect frame = main->frameGeometry();
        // Centred horizontally: for a 1000-wide main frame at left 100 and a 300-wide legend, left
        // is 100 + (1000 - 300) / 2 = 450; the top is kBelowTop under the frame's top.
        move(frame.left() + (frame.width() - frameGeometry().width()) / 2, frame.top() + kBelowTop);
    }
    Form::showEvent(event);
}

}  // namespace vernoa
