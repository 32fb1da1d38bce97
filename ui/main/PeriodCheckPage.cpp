/*
 * Shows page 2: a qualification banner, an optional year-end note, and two read-only grids of
 * month counts. The grids are built once in the constructor. Labels, colours and sizes come from
 * PeriodRows and OtherRows run on empty input, and "9999" placeholders set the width of the number
 * columns. Show then only overwrites the number cells and the banner. This relies on PeriodRows
 * and OtherRows always returning rows of the same count and order. Cell widths are fitted only at
 * build time, not again in Show.
 */
#include "ui/main/PeriodCheckPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/TallyTexts.h"
#include "ui/main/PeriodCheckRules.h"
#include "ui/main/PeriodCheckTexts.h"

namespace vernoa {

namespace t = texts::period;

namespace {

// These counts must match the row functions. PeriodRows gives 11 rows, plus the total, plus 2
// employee rows, which is 14. OtherRows gives 15.
constexpr int kPeriodHeaderRows = 2;
constexpr int kPeriodDataRows = 14;
constexpr int kOtherHeaderRows = 1;
constexpr int kOtherDataRows = 15;
// Space beside a cell's text, left of a label and right of a number.
constexpr int kCellMargin = 2;
// Extra width added on top of the widest text in a column.
constexpr int kCellPadding = 12;

QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    // With only ItemIsEnabled set, cells can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QTableWidgetItem* HeaderCell(const QString& text) {
    QTableWidgetItem* item = Cell(text, Qt::AlignHCenter);
    item->setBackground(QColor("#e0e0e0"));
    return item;
}

// With no headers, selection, editing, focus or scroll bars, the grid is a static table. The item
// padding of kCellMargin on each side is why WidestInColumn adds it twice.
QTableWidget* NewGrid(QWidget* parent, const char* name, int rows, int columns) {
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(name);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setStyleSheet(QString("QTableWidget::item { padding: 0px %1px; }").arg(kCellMargin));
    return grid;
}

// Cells spanning several columns are skipped, so the months heading over columns 1 and 2 does not
// widen column 1. For example, text 40 pixels wide gives 40 + 12 + 4 = 56.
int WidestInColumn(const QTableWidget* grid, int column) {
    const QFontMetrics metrics(grid->font());
    int widest = 0;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem* item = grid->item(r, column);
        if (item != nullptr && grid->columnSpan(r, column) == 1) {
            widest = std::max(widest, metrics.horizontalAdvance(item->text()));
        }
    }
    return widest + kCellPadding + 2 * kCellMargin;
}

// The label column takes its widest text, the month columns one width, the widest of theirs; the
// grid is exactly as large as its cells.
void FitToCells(QTableWidget* grid) {
    grid->setColumnWidth(0, WidestInColumn(grid, 0));
    int months = 0;
    for (int c = 1; c < grid->columnCount(); ++c) {
        months = std::max(months, WidestInColumn(grid, c));
    }
    for (int c = 1; c < grid->columnCount(); ++c) {
        grid->setColumnWidth(c, months);
    }
    // Every row gets the same height, the font height plus 6, so the fixed grid height below can
    // be computed.
    const int rowHeight = grid->fontMetrics().height() + 6;
    for (int r = 0; r < grid->rowCount(); ++r) {
        grid->setRowHeight(r, rowHeight);
    }
    const int frame = 2 * grid->frameWidth();
    int width = frame;
    for (int c = 0; c < grid->columnCount(); ++c) {
        width += grid->columnWidth(c);
    }
    // The size exactly fits the cells and frame, which matters because the scroll bars are turned
    // off.
    grid->setFixedSize(width, rowHeight * grid->rowCount() + frame);
}

// Total and Plain rows both use black text.
QColor TextColour(RowLook look) {
    switch (look) {
        case RowLook::Unpaid:
            return Qt::red;
        case RowLook::Fuka:
            return Qt::blue;
        default:
            return Qt::black;
    }
}

QString Number(int months) {
    return QString::number(months);
}

}  // namespace

// Each Build call creates its grid, so it must come before that grid is added to the layout.
PeriodCheckPage::PeriodCheckPage(QWidget* parent) : QWidget(parent) {
    setObjectName("PeriodCheckPage");
    auto* layout = new QVBoxLayout(this);
    hantei_ = new QLabel(this);
    hantei_->setObjectName("HanteiLabel");
    hantei_->setAlignment(Qt::AlignCenter);
    hantei_->setMargin(6);
    QFont bold = hantei_->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    hantei_->setFont(bold);
    hantei_->setAutoFillBackground(true);
    layout->addWidget(hantei_);
    note_ = new QLabel(this);
    note_->setObjectName("YearEndNote");
    note_->setToolTip(t::kYearEndNoteHint);
    layout->addWidget(note_);

    auto* grids = new QHBoxLayout;
    layout->addLayout(grids);
    BuildPeriodGrid();
    grids->addWidget(grid_, 0, Qt::AlignTop);
    grids->addSpacing(24);
    auto* otherColumn = new QVBoxLayout;
    auto* otherCaption = new QLabel(t::kOtherCaption, this);
    otherCaption->setObjectName("OtherCaption");
    otherColumn->addWidget(otherCaption);
    BuildOtherGrid();
    otherColumn->addWidget(other_);
    otherColumn->addStretch(1);
    grids->addLayout(otherColumn);
    grids->addStretch(1);
    layout->addStretch(1);
}

void PeriodCheckPage::BuildPeriodGrid() {
    grid_ = NewGrid(this, "KikanGrid", kPeriodHeaderRows + kPeriodDataRows, 3);
    // The label heading spans two rows, and the months heading spans the two number columns, with
    // its two sub-headings in row 1.
    grid_->setSpan(0, 0, 2, 1);
    grid_->setSpan(0, 1, 1, 2);
    grid_->setItem(0, 0, HeaderCell(t::kPeriodHeading));
    grid_->setItem(0, 1, HeaderCell(t::kMonthsHeading));
    grid_->setItem(1, 1, HeaderCell(t::kToDate));
    grid_->setItem(1, 2, HeaderCell(t::kWholeCareer));
    // A default check is used only to get labels and looks. The "9999" placeholders make the month
    // columns wide enough for four digits before any real figures arrive.
    const EnrollmentCheck empty;
    const std::vector<PeriodRow> rows = PeriodRows(empty);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = kPeriodHeaderRows + static_cast<int>(i);
        const bool total = rows[i].look == RowLook::Total;
        QTableWidgetItem* label = Cell(rows[i].label, total ? Qt::AlignHCenter : Qt::AlignLeft);
        label->setForeground(TextColour(rows[i].look));
        grid_->setItem(r, 0, label);
        for (int c = 1; c <= 2; ++c) {
            QTableWidgetItem* value = Cell("9999", Qt::AlignRight);
            value->setForeground(TextColour(rows[i].look));
            grid_->setItem(r, c, value);
        }
        // The total row gets a silver background across all three cells.
        if (total) {
            for (int c = 0; c <= 2; ++c) {
                grid_->item(r, c)->setBackground(QColor("silver"));
            }
        }
    }
    FitToCells(grid_);
}

void PeriodCheckPage::BuildOtherGrid() {
    other_ = NewGrid(this, "KikanGrid2", kOtherHeaderRows + kOtherDataRows, 2);
    other_->setItem(0, 0, HeaderCell(t::kOtherItem));
    other_->setItem(0, 1, HeaderCell(t::kOtherMonths));
    const std::vector<OtherRow> rows = OtherRows(PeriodTally{});
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = kOtherHeaderRows + static_cast<int>(i);
        other_->setItem(r, 0, Cell(rows[i].label, Qt::AlignLeft));
        other_->setItem(r, 1, Cell("9999", Qt::AlignRight));
    }
    FitToCells(other_);
}

// Labels and colours stay as they were built; only the numbers change. The banner is navy when
// qualified and red otherwise, with white text. An empty note hides its label.
void PeriodCheckPage::Show(const EnrollmentCheck& check, const ShortageSituation& situation) {
    const std::vector<PeriodRow> rows = PeriodRows(check);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = kPeriodHeaderRows + static_cast<int>(i);
        grid_->item(r, 1)->setText(Number(rows[i].toDate));
        grid_->item(r, 2)->setText(Number(rows[i].wholeCareer));
    }
    const std::vector<OtherRow> others = OtherRows(check.tally);
    for (size_t i = 0; i < others.size(); ++i) {
        other_->item(kOtherHeaderRows + static_cast<int>(i), 1)->setText(Number(others[i].months));
    }
    const bool qualified = check.qualification.Qualified;
    hantei_->setText(qualified ? texts::kQualifiedBanner : texts::kNotQualifiedBanner);
    QPalette palette = hantei_->palette();
    palette.setColor(QPalette::Window, qualified ? QColor("navy") : QColor("red"));
    palette.setColor(QPalette::WindowText, Qt::white);
    hantei_->setPalette(palette);
    const std::string note = YearEndNote(situation);
    note_->setText(QString::fromStdString(note));
    note_->setVisible(!note.empty());
}

}  // namespace vernoa
