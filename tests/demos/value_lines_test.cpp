#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "core/canvas.h"
#include "core/shared_state.h"
#include "demos/demo_drawing.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/world_drawing.h"

namespace kv {
namespace {

// The x axis and its ticks drawn beneath a value line (as the frame draws them, under the object layer)
// stop a few pixels short of the line's text: they reached its letters and left the ticks' ends below it.
TEST(ValueLinesTest, TheAxisBeneathStopsShortOfTheLine) {
  ResetSharedState();
  ShowGraphText = 1;
  CreateTextLayers();
  const QString text = QStringLiteral("Intersection point: IP2(-1.68513 / 2.28397)");
  constexpr int kTop = 100;
  QRect cell;
  const auto drawObjects = [&] {
    Canvas canvas(&ObjectLayer);
    ValueLines lines(canvas);
    lines.At(kTop, text);
    QFont bold = canvas.Font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    cell = QRect(20, kTop, metrics.horizontalAdvance(text), metrics.height());
  };
  ObjectLayer = QImage(700, 400, kLayerFormat);
  ContentLayer = QImage(700, 400, kLayerFormat);
  ContentLayer.fill(Qt::white);
  const int axis = kTop + 8;
  const QRgb blue = qRgb(0, 0, 255);
  {
    QPainter frame(&ContentLayer);
    frame.setPen(QColor(blue));
    frame.drawLine(0, axis, 699, axis);
    for (int x = 10; x < 700; x += 40) frame.drawLine(x, axis - 10, x, axis + 10);
  }
  CompositionInput input;
  input.curveBox = QSize(600, 380);
  input.textLayers = QSize(700, 400);
  const QImage picture = ComposeLayers(input, drawObjects);
  ASSERT_FALSE(cell.isEmpty());
  const QRect margin = cell.adjusted(-3, -4, 3, 4);
  int inside = 0;
  for (int y = margin.top(); y <= margin.bottom(); ++y)
    for (int x = margin.left(); x <= margin.right(); ++x) inside += picture.pixel(x, y) == blue;
  EXPECT_EQ(inside, 0);
  EXPECT_EQ(picture.pixel(cell.left() - 6, axis), blue) << "the axis goes on beside the text";
  EXPECT_EQ(picture.pixel(cell.right() + 6, axis), blue);
  FreeTextLayers();
  ContentLayer = QImage();
  ObjectLayer = QImage();
  ResetSharedState();
}

// A line drawn after two rows that follow each other (20 pixels apart) crossed the few pixels between
// them and left a stub touching both rows: the strip between them keeps lines off as the rows do.
TEST(ValueLinesTest, ALineStopsAtTheStripBetweenTwoRows) {
  ResetSharedState();
  ShowGraphText = 1;
  CreateTextLayers();
  const QString upper = QStringLiteral("Intersection point: IP(8 / 0.8)");
  const QString lower = QStringLiteral("Intersection angle = 17.021 \u00B0");
  constexpr int kTop = 180;
  QRect upperCell, lowerCell;
  const auto drawObjects = [&] {
    Canvas canvas(&ObjectLayer);
    canvas.Font = GraphFont();  // the graph's font, whose rows leave a gap between them
    {
      ValueLines lines(canvas);
      lines.At(kTop, upper);
      lines.At(kTop + 20, lower);
      QFont bold = canvas.Font;
      bold.setBold(true);
      const QFontMetrics metrics(bold);
      upperCell = QRect(20, kTop, metrics.horizontalAdvance(upper), metrics.height());
      lowerCell = QRect(20, kTop + 20, metrics.horizontalAdvance(lower), metrics.height());
    }
    canvas.Pen.Color = clBlue;
    // Shallow lines through the middle of the gap, whatever the font's height.
    for (int dy = -1; dy <= 1; ++dy) {
      const int y = (upperCell.bottom() + lowerCell.top()) / 2 + dy;
      canvas.MoveTo(0, y - 10);
      canvas.LineTo(600, y + 10);
    }
  };
  ObjectLayer = QImage(700, 400, kLayerFormat);
  ContentLayer = QImage(700, 400, kLayerFormat);
  ContentLayer.fill(Qt::white);
  CompositionInput input;
  input.curveBox = QSize(600, 380);
  input.textLayers = QSize(700, 400);
  const QImage picture = ComposeLayers(input, drawObjects);
  ASSERT_FALSE(upperCell.isEmpty());
  ASSERT_LT(upperCell.bottom(), lowerCell.top());
  const QRect between(QPoint(upperCell.left(), upperCell.bottom() + 1),
                      QPoint(std::min(upperCell.right(), lowerCell.right()), lowerCell.top() - 1));
  const QRgb line = qRgb(0, 0, 255);
  int inside = 0;
  for (int y = between.top(); y <= between.bottom(); ++y)
    for (int x = between.left(); x <= between.right(); ++x) inside += picture.pixel(x, y) == line;
  EXPECT_EQ(inside, 0);
  int beside = 0;
  for (int y = 0; y < 400; ++y) beside += picture.pixel(between.right() + 20, y) == line;
  EXPECT_GT(beside, 0) << "the lines go on right of the rows";
  FreeTextLayers();
  ContentLayer = QImage();
  ObjectLayer = QImage();
  ResetSharedState();
}

}  // namespace
}  // namespace kv
