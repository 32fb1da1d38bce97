/*
 * Builds what the yearly tables print from the benefit screen's state. It covers the person's
 * header texts, the receipt and work-after-60 captions, the grid's texts cell by cell, the chart
 * rendered to an image, and the benefit rows. The rows come from the simulated early or deferred
 * series when there is one, else from the scheduled series. Each function stands alone, and the
 * caller gathers their results.
 */
#include "ui/benefit/YearlyTableData.h"

#include <QPainter>
#include <QTableWidget>
#include <QtCharts/QChartView>
#include <algorithm>
#include <iterator>

#include "core/Era.h"
#include "ui/benefit/TNEN2FTexts.h"

namespace vernoa {

namespace bt = texts::benefit;

namespace {

// The chart image is drawn at the print's layout resolution across the table's width.
constexpr int kChartPixels = 2000;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// For example, 60 and 6 give "60歳6ヶ月".
QString AgeAndMonths(int age, int months) {
    return QString::number(age) + "歳" + QString::number(months) + "ヶ月";
}

QString SchemeWorkedIn(int index) {
    const int last = static_cast<int>(std::size(bt::kWorkSchemes)) - 1;
    // An index out of range is clamped to the first or the last scheme: -1 gives the first, 99 the
    // last.
    return bt::kWorkSchemes[std::clamp(index, 0, last)];
}

// Keeps only the age and the cumulative total of each row, the points of a cumulative line.
std::vector<CumulativePoint> TotalsOf(const std::vector<BenefitGridRow>& grid) {
    std::vector<CumulativePoint> points;
    for (const BenefitGridRow& row : grid) {
        points.push_back({row.age, row.cumulative});
    }
    return points;
}

}  // namespace

YearlyHeader YearlyHeaderOf(const T_JNJR99_REC& person, const Date& today, bool samaPrint) {
    YearlyHeader h;
    // " 様" follows the name only when samaPrint is set.
    h.name = Q(person.NAME) + (samaPrint ? " 様" : "");
    // A nonzero SEX gives the male text.
    h.sex = person.SEX ? "男性" : "女性";
    h.birth = Q(FormatDate(person.BIRTH, "ggg ee\"年\"mm\"月\"dd\"日\""));
    h.spouse = person.HAIGUSYA;
    h.dependants = person.FUYOU;
    h.made = Q(FormatDate(today, "gggee\"年 \"m\"月 \"d\"日\""));
    return h;
}

QString ReceiptPatternText(const ReceiptRequest& req, bool methodShown) {
    // Scheduled, and any choice not listed, ends at kScheduled after the switch.
    switch (req.choice) {
        case Receipt::Early: {
            QString text = AgeAndMonths(req.age, req.month) + "から" + bt::kEarly;
            if (methodShown) {
                // Partial shows the partial-method caption; any other method shows the
                // whole-method one.
                text +=
                    QString("(") +
                    (req.method == EarlyMethod::Partial ? bt::kPartialMethod : bt::kWholeMethod) +
                    ")";
            }
            return text;
        }
        case Receipt::Deferred:
            return AgeAndMonths(req.age, req.month) + "から" + bt::kDeferred;
        case Receipt::Scheduled:
            break;
    }
    return bt::kScheduled;
}

QString WorkAfter60Text(const T_JNJR980_REC& settings, bool works) {
    if (!works) {
        return bt::kDoesNotWork;
    }
    // For example "…（60歳0ヶ月から65歳0ヶ月まで、" followed by the scheme and "）".
    return QString(bt::kWorks) + "（" + AgeAndMonths(settings.FromAge, settings.FromMonth) +
           "から" + AgeAndMonths(settings.ToAge, settings.ToMonth) + "まで、" +
           SchemeWorkedIn(settings.ZaiSyubetsu) + "）";
}

std::vector<QStringList> GridTexts(const QTableWidget& grid) {
    std::vector<QStringList> rows;
    QStringList header;
    for (int c = 0; c < grid.columnCount(); ++c) {
        const QTableWidgetItem* item = grid.horizontalHeaderItem(c);
        // A missing item gives an empty text, so every row has columnCount entries.
        header << (item != nullptr ? item->text() : QString());
    }
    // The header row comes first even when the grid has no rows.
    rows.push_back(header);
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem* item = grid.item(r, c);
            row << (item != nullptr ? item->text() : QString());
        }
        rows.push_back(row);
    }
    return rows;
}

QImage ChartImage(QChartView& chart) {
    const QSize size = chart.size();
    if (size.width() <= 0 || size.height() <= 0) {
        return {};
    }
    // Keeps the view's proportions: an 800 by 400 view gives a 2000 by 1000 image. The integer
    // division truncates, and max keeps at least one row for a very wide view.
    const int height = kChartPixels * size.height() / size.width();
    QImage image(kChartPixels, std::max(1, height), QImage::Format_RGB32);
    // White fill under whatever the chart leaves transparent.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scales the viewport's area to the whole image.
    chart.render(&painter, QRectF(image.rect()), chart.viewport()->rect());
    return image;
}

BenefitTableData BenefitTableDataOf(const CaseResults& results, YearlyHeader header,
                                    QString receiptPattern, double scaleTop) {
    BenefitTableData data;
    data.header = std::move(header);
    data.receiptPattern = std::move(receiptPattern);
    data.scaleTop = scaleTop;
    // The early or deferred series is used only when it exists and was simulated.
    const bool chosen = results.earlyDeferred && results.earlyDeferred->simulated;
    const BenefitSeries& shown = chosen ? results.earlyDeferred->series : results.scheduled;
    if (chosen) {
        const bool early = results.earlyDeferred->requested.choice == Receipt::Early;
        // Any choice other than Early counts as deferred.
        data.receipt = early ? ReceiptKind::Early : ReceiptKind::Deferred;
        data.chosenCaption = early ? bt::kEarly : bt::kDeferred;
    }
    const std::vector<BenefitGridRow> grid = BenefitGrid(shown);
    for (const BenefitGridRow& row : grid) {
        // The age's record supplies the KoseiKakyu and KyosaiKakyu values that Shown turns into
        // the printed addition amounts.
        const T_ZEVIVE_REC* rec = shown.At(row.age);
        data.rows.push_back({row.age, row.kiso, row.kosei, shown.Shown(row.age, rec->KoseiKakyu),
                             row.kyosai, shown.Shown(row.age, rec->KyosaiKakyu), row.total,
                             row.cumulative});
    }
    // The scheduled totals are always filled. The chosen totals are filled only when simulated, so
    // the print can set the two cumulative lines side by side.
    data.scheduled = TotalsOf(BenefitGrid(results.scheduled));
    if (chosen) {
        data.chosen = TotalsOf(grid);
    }
    return data;
}

}  // namespace vernoa
