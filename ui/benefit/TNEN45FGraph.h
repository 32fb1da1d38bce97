#pragma once

#include <QWidget>
#include <optional>

#include "engine/BasicPensionIncrease.h"

namespace vernoa {

// The catch-up graph of the increase simulation: the cumulative basic pension from 65 to 80 as
// it is now and with the voluntary enrollment (starting below the axis by the premiums paid), and
// a marker at the age where the second overtakes the first. Drawn at the engine's pixel scale;
// what leaves the drawing area is cut at its edge.
class CatchUpGraph : public QWidget {
    Q_OBJECT
public:
    explicit CatchUpGraph(QWidget* parent = nullptr);

    void Show(const IncreaseGraph& graph);
    void Clear();
    const std::optional<IncreaseGraph>& shown() const { return graph_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint Origin() const;
    QRect Area() const;
    void DrawAxes(QPainter& painter) const;
    void DrawLines(QPainter& painter, const IncreaseGraph& g) const;
    void DrawMarker(QPainter& painter, const IncreaseGraph& g) const;
    void DrawLegend(QPainter& painter, const IncreaseGraph& g) const;

    std::optional<IncreaseGraph> graph_;
};

}  // namespace vernoa
