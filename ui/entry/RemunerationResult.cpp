/*
 * Provides the grid helpers the remuneration dialogs share, and a tab panel that shows computed
 * remuneration averages. The panel has two outer tabs, whole career and up to today. Each outer
 * tab holds an inner pair of pages for current and pre-reform rates, and each page is a ResultPage
 * with a piece grid and two read-only average fields. Show keeps a copy of the result, fills the
 * pages through ShowPage, and hides the to-date tab when it was not built. HandOver writes the
 * kept result into a T_JNJR96_REC and records that it did, and MayClose uses that record to decide
 * whether to ask before closing.
 */
#include "ui/entry/RemunerationResult.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/Messages.h"
#include "ui/entry/TNEN10FRules.h"
#include "ui/entry/TNEN10FTexts.h"

namespace vernoa {

using namespace tnen10f;

namespace entrygrid {

namespace {
constexpr int kEditPadding = 16;
}

int TextWidth(const QWidget* w, const QString& widest) {
    // For example, a text advance of 56 px gives a minimum width of 72 px.
    return w->fontMetrics().horizontalAdvance(widest) + kEditPadding;
}

QTableWidget* NewTable(QWidget* parent, const char* name, const std::vector<QString>& columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(name);
    QStringList headers;
    for (const QString& c : columns) {
        headers << c;
    }
    table->setHorizontalHeaderLabels(headers);
    table->verticalHeader()->hide();
    // Editing never happens in the grid itself; dialogs change values through separate fields.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // One line of text a row, so that a working life of rows fits without much scrolling.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

void FitWidth(QTableWidget* table) {
    // Width is the column total plus the vertical scrollbar's width plus the frame on both sides.
    // Room for the scrollbar is always reserved, so rows beyond the visible height never cause a
    // horizontal scrollbar.
    table->setFixedWidth(table->horizontalHeader()->length() +
                         table->verticalScrollBar()->sizeHint().width() + 2 * table->frameWidth());
}

QTableWidgetItem* Cell(const std::string& text, bool right) {
    auto* item = new QTableWidgetItem(QString::fromStdString(text));
    // Cells are right-aligned when right is set and centred otherwise, and always vertically
    // centred.
    item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignVCenter);
    return item;
}

QLineEdit* ReadOnlyField(QWidget* parent, const char* name, const QString& widest) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setReadOnly(true);
    // NoFocus keeps the field out of the focus chain, so Tab skips it.
    field->setFocusPolicy(Qt::NoFocus);
    field->setMinimumWidth(TextWidth(field, widest));
    return field;
}

}  // namespace entrygrid

using namespace entrygrid;

RemunerationResultPanel::RemunerationResultPanel(QWidget* parent) : QTabWidget(parent) {
    setObjectName("resultTabs");
    // Tab 0 holds whole_/wholeOld_ and tab 1 holds toDate_/toDateOld_. Show hides tab 1 by that
    // index.
    addTab(BuildTab(whole_, wholeOld_, "Heikin1"), kWholeTab);
    addTab(BuildTab(toDate_, toDateOld_, "Heikin2"), kToDateTab);
}

QWidget* RemunerationResultPanel::BuildPage(ResultPage& page, const QByteArray& name,
                                            const QByteArray& beforeName,
                                            const QByteArray& fromName) {
    auto* widget = new QWidget(this);
    std::vector<QString> columns;
    for (const char* c : kPieceColumns) {
        columns.push_back(c);
    }
    page.pieces = NewTable(widget, name.constData(), columns);
    // Piece grids are display-only, overriding the single-row selection NewTable sets.
    page.pieces->setSelectionMode(QAbstractItemView::NoSelection);
    // "8,888,888" is the widest seven-digit amount with separators and sets the width of both
    // average fields.
    page.before = ReadOnlyField(widget, beforeName.constData(), "8,888,888");
    page.from = ReadOnlyField(widget, fromName.constData(), "8,888,888");
    for (QLineEdit* field : {page.before, page.from}) {
        field->setAlignment(Qt::AlignRight);
    }
    auto* averages = new QHBoxLayout;
    averages->addStretch();
    averages->addWidget(new QLabel(kBeforeApril2003, widget));
    averages->addWidget(page.before);
    averages->addWidget(new QLabel(kYenUnit, widget));
    // Leaves a gap of half a field's width between the before and from averages.
    averages->addSpacing(page.before->minimumWidth() / 2);
    averages->addWidget(new QLabel(kFromApril2003, widget));
    averages->addWidget(page.from);
    averages->addWidget(new QLabel(kYenUnit, widget));
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(page.pieces);
    layout->addLayout(averages);
    return widget;
}

// One tab of the result: the working with the current rates and with the pre-reform rates;
// the field names end in "2" for the average from 2003/4 and in "Mae" for the pre-reform rates.
QTabWidget* RemunerationResultPanel::BuildTab(ResultPage& current, ResultPage& preReform,
                                              const char* prefix) {
    auto* tab = new QTabWidget(this);
    const QString p = prefix;
    // Builds Latin-1 object names; for example, prefix "Heikin2" with "NEditMae2" gives
    // "Heikin2NEditMae2".
    const auto name = [&p](const char* suffix) { return (p + suffix).toLatin1(); };
    tab->addTab(BuildPage(current, name("Grid"), name("NEdit"), name("NEdit2")), kCurrentTab);
    tab->addTab(BuildPage(preReform, name("OldGrid"), name("NEditMae"), name("NEditMae2")),
                kPreReformTab);
    return tab;
}

void RemunerationResultPanel::Show(const RemunerationAverages& result) {
    // The copy is kept so that HandOver and MayClose act on the result that is shown.
    result_ = result;
    ShowPage(whole_, result.whole, true);
    ShowPage(wholeOld_, result.wholeOld, false);
    // When the to-date part was not built, tab 1 is hidden and its pages are not refilled.
    setTabVisible(1, result.toDateBuilt);
    if (result.toDateBuilt) {
        ShowPage(toDate_, result.toDate, true);
        ShowPage(toDateOld_, result.toDateOld, false);
    }
}

bool RemunerationResultPanel::HandOver(T_JNJR96_REC& averages, RemunerationMode mode) {
    // Returns false without touching averages or handedOver_ when no result was computed.
    if (!result_.computed) {
        return false;
    }
    result_.StoreInto(averages, mode);
    // Neither Show nor Drop clears this flag, so once handed over, later closing does not depend
    // on it being reset.
    handedOver_ = true;
    return true;
}

bool RemunerationResultPanel::MayClose(QWidget* dialog) const {
    // Ask runs only when AsksBeforeClosing is true, and then only Ok lets the dialog close.
    return !AsksBeforeClosing(result_, handedOver_) ||
           Messages::Ask(dialog, kNotSetQuestion, Messages::Buttons::OkCancel) ==
               Messages::Answer::Ok;
}

void RemunerationResultPanel::ShowPage(const ResultPage& page, const AveragePair& pair,
                                       bool currentRates) {
    const std::vector<PieceLine> lines = PieceLines(pair, currentRates);
    // Setting the row count also removes rows left from an earlier, longer result.
    page.pieces->setRowCount(static_cast<int>(lines.size()));
    for (int r = 0; r < static_cast<int>(lines.size()); ++r) {
        const PieceLine& line = lines[static_cast<size_t>(r)];
        for (int c = 0; c < static_cast<int>(line.cells.size()); ++c) {
            // Columns 0 and 1 are centred; columns 2 onward hold amounts and are right-aligned.
            QTableWidgetItem* item = Cell(line.cells[static_cast<size_t>(c)], c >= 2);
            // Total lines are drawn in red to stand out from the pieces.
            if (line.total) {
                item->setForeground(Qt::red);
            }
            page.pieces->setItem(r, c, item);
        }
    }
    // The width is refitted after every fill, because ResizeToContents columns change with the new
    // text.
    FitWidth(page.pieces);
    page.before->setText(QString::fromStdString(YenText(pair.beforeApril2003)));
    page.from->setText(QString::fromStdString(YenText(pair.fromApril2003)));
}

}  // namespace vernoa
