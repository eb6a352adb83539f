// The charts of the diagram windows: a model of series, marks, legend, texts, axes and 3D view, its
// geometry (bar rectangles, slice angles, legend texts, the pie's radii and hit test), a painter on
// QImage, and the widget that shows it.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace kv {

enum class SeriesKind { Bar, HorizBar, Pie, Point, Area, Line };
enum class BarStyle { Rectangle, Pyramid, InvPyramid, Cylinder, Ellipse, Arrow, RectGradient };
enum class MultiBar { None, Side, Stacked, Stacked100 };
enum class PointerStyle { Rectangle, Circle, Triangle, DownTriangle, Cross, DiagCross, Star };
enum class MultiArea { None, Stacked, Stacked100 };
enum class MarkStyle { Value, Percent, Label, LabelPercent, LabelValue, PercentTotal, LabelPercentTotal };
enum class LegendAlignment { Left, Right, Top, Bottom };

struct ChartPoint {
  double value = 0;
  QString label;
  QColor colour;
};

struct ChartMarks {
  bool visible = false;
  MarkStyle style = MarkStyle::Value;
  QFont font;
  QColor fontColour = Qt::black;
  QColor backColour = QColor(255, 255, 225);
};

struct ChartSeries {
  QString name;  // "Serie1"
  SeriesKind kind = SeriesKind::Bar;
  QColor colour;
  bool colourEachPoint = false;
  std::vector<ChartPoint> points;
  ChartMarks marks;
  BarStyle barStyle = BarStyle::Rectangle;
  MultiBar multiBar = MultiBar::Side;  // the first bar series' mode holds for all
  int barWidthPercent = 70;
  PointerStyle pointer = PointerStyle::Rectangle;
  MultiArea multiArea = MultiArea::None;  // the first area series' mode holds for all
};

struct ChartText {
  QStringList lines;
  QFont font;
  QColor colour = Qt::blue;
  Qt::Alignment alignment = Qt::AlignHCenter;
  bool visible = true;
};

struct ChartModel {
  std::vector<ChartSeries> series;
  ChartText title;
  ChartText foot;
  QString leftAxisTitle;
  QFont leftAxisFont;
  QColor leftAxisColour = Qt::black;
  bool legendVisible = true;
  LegendAlignment legendAlignment = LegendAlignment::Right;
  // Legend entry i's text; none uses the series' name (or, with a single series, the point's label).
  std::function<std::optional<QString>(int index)> legendText;
  bool axesVisible = true;
  bool view3D = true;
  int depthPercent = 15;
  // Pie
  int pieRotation = 0;  // degrees
  int customXRadius = 0;  // 0: from the chart's size
  int customYRadius = 0;
  bool circled = false;
  bool usePatterns = false;
  QColor circleBackColour = Qt::white;
  // Background
  bool gradientVisible = false;
  QColor gradientStart = Qt::white;
  QColor gradientEnd = Qt::yellow;
  QColor colour = QColor(0xDE, 0xDF, 0xDE);  // the brush colour
  QColor frameColour = Qt::black;
};

// The chart's automatic colour of series or point `index`.
QColor AutomaticChartColour(int index);

// Where the parts of a chart of this size go.
struct ChartLayout {
  QRectF titleRect;
  QRectF footRect;
  QRectF legendRect;
  QRectF plotRect;  // the front face of the plot area, without the 3D depth
  double depth = 0;  // the oblique depth, to the right and up (for a pie: its rim, down)
  double categoryLabelWidth = 0;  // horizontal bars: the room of the labels left of the plot
  double axisMin = 0;
  double axisMax = 1;
};
ChartLayout LayoutChart(const ChartModel& model, QSize size);

// The value axis' ticks from `low` to `high`: about five steps of 1, 2 or 5 times a power of ten, each a
// whole multiple of the step (so 0 reads 0, not the 5.55E-17 that adding steps from -0.6 gives).
std::vector<double> ChartValueTicks(double low, double high);

// One bar in plot pixels, front face.
struct BarShape {
  int series = 0;
  int point = 0;
  QRectF rect;
};
std::vector<BarShape> BarShapes(const ChartModel& model, const ChartLayout& layout);

// The legend's texts and colours in order: one per series, or one per point of a single series.
struct LegendEntry {
  QString text;
  QColor colour;
};
std::vector<LegendEntry> LegendEntries(const ChartModel& model);

// The mark text of one point by the series' mark style.
QString MarkText(const ChartSeries& series, int point);

// The pie of the first series: centre, radii and each slice's start and span in degrees
// (counter-clockwise from three o'clock).
struct PieGeometry {
  QPointF centre;
  double xRadius = 0;
  double yRadius = 0;
  std::vector<std::pair<double, double>> slices;
};
PieGeometry PieShape(const ChartModel& model, const ChartLayout& layout);
// True when a value of the pie's series is negative; such a pie is drawn as a message, without slices.
bool PieHasNegativeValue(const ChartModel& model);
// The slice under a point of the chart, or -1.
int PieSliceAt(const ChartModel& model, QSize size, QPointF at);

// One click of a stretch button: the step turns when the new radius would pass `limit` (growing) or
// fall below 30 (shrinking); returns the new radius.
int StepPieRadius(int radius, int& step, int limit);

void PaintChart(QPainter& painter, const ChartModel& model, QSize size);
QImage RenderChart(const ChartModel& model, QSize size);

// The chart widget: shows its model, repainted after every change.
class ChartView : public QWidget {
  Q_OBJECT

 public:
  explicit ChartView(QWidget* parent = nullptr);
  ChartModel& Model() { return model_; }
  const ChartModel& Model() const { return model_; }
  // Repaints after the model has changed.
  void Changed();
  QImage Picture() const { return RenderChart(model_, size()); }
  // The pie's present radii in pixels.
  int XRadius() const;
  int YRadius() const;

 signals:
  void PointerMoved(QPoint at);
  void Clicked(QPoint at, Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  ChartModel model_;
};

}  // namespace kv
