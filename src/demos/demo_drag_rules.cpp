#include "demos/demo_drag_rules.h"

#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "core/window_keys.h"
#include "demos/demo_points.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {

namespace {

int Round(double v) { return int(std::nearbyint(v)); }

// The x-axis row and y-axis column of the paint box's point pixels.
int AxisRow() { return Round(OriginY) + ScreenOffsetY; }
int AxisColumn() { return Round(OriginX); }
int ColumnOf(double x) { return Round(x / ScaleX + OriginX); }
int RowOf(double y) { return Round(OriginY - y / ScaleY) + ScreenOffsetY; }
double WorldX(int px) { return px * ScaleX + ViewXL; }
double WorldY(int py) { return ViewYO - (py - 5) * ScaleY; }

QPoint& Pixel(int g) { return DemoPointPixels[size_t(g)]; }

// The point gets the x-axis row unless the mouse row is that of `row` (OriginY + offset while moving,
// OriginY at the release).
void PinToAxisRow(int g, int y, double row) {
  if (y != row) Pixel(g).setY(AxisRow());
}
void PinToAxisColumn(int g) { Pixel(g).setX(AxisColumn()); }

bool PanelRadio(const char* panel, const char* button) {
  const QWidget* form = PanelForm(QLatin1StringView(panel));
  const auto* radio = form ? form->findChild<QRadioButton*>(QLatin1StringView(button)) : nullptr;
  return radio && radio->isChecked();
}

// Demonstrations 1 to 7: C's foot runs on the diameter between -R and +R.
void DiameterRule(int g, int x, int y, double rowTest) {
  if (g != 1) return;
  PinToAxisRow(g, y, rowTest);
  const double reach = DemoRadius / ScaleX;
  if (x <= OriginX - reach + 45) Pixel(g).setX(Round(OriginX - reach));
  if (x >= OriginX + reach + 45) Pixel(g).setX(Round(OriginX + reach));
}

// Demonstration 13: the vertices 1 and 3 lie on the x axis, 2 and 4 on the y axis, each pair mirrored
// about the centre; both stop where one of them would leave the paint box.
void EllipseRule(int g, int x, int y) {
  const int w = PaintBox2Rect.width(), h = PaintBox2Rect.height();
  if (g == 1 || g == 3) {
    PinToAxisRow(g, y, OriginY + ScreenOffsetY);
    if (g == 1 && x > OriginX + 45) Pixel(g).setX(AxisColumn() - 1);
    if (g == 3 && x < OriginX + 45) Pixel(g).setX(AxisColumn() + 1);
    const int centre = AxisColumn();
    const int limit = std::max(std::min(centre, w - centre), 1);
    const int reach = std::clamp(std::abs(Pixel(g).x() - centre), 1, limit);
    const int side = g == 1 ? -1 : 1;
    Pixel(g).setX(centre + side * reach);
    const int partner = g == 1 ? 3 : 1;
    Pixel(partner) = QPoint(centre - side * reach, AxisRow());
    DemoPointX[size_t(partner)] = -WorldX(Pixel(g).x());
    DemoPointY[size_t(partner)] = 0;
  } else if (g == 2 || g == 4) {
    PinToAxisColumn(g);
    if (g == 2 && Pixel(g).y() >= AxisRow()) Pixel(g).setY(AxisRow() - 1);
    if (g == 4 && Pixel(g).y() <= AxisRow()) Pixel(g).setY(AxisRow() + 1);
    const int centre = AxisRow();
    const int limit = std::max(std::min(centre - 5, h - centre), 1);
    const int reach = std::clamp(std::abs(Pixel(g).y() - centre), 1, limit);
    const int side = g == 2 ? -1 : 1;  // pixel rows grow downwards
    Pixel(g).setY(centre + side * reach);
    const int partner = g == 2 ? 4 : 2;
    Pixel(partner) = QPoint(AxisColumn(), centre - side * reach);
    DemoPointX[size_t(partner)] = 0;
    DemoPointY[size_t(partner)] = -WorldY(Pixel(g).y());
  }
}

// Points of pairs on the x axis (71: (1, 2), (3, 4) ...; 72: (1, 2)): the first of a pair stays left of
// its partner, the second right of it.
void PairRule(int g, int x, int y) {
  PinToAxisRow(g, y, OriginY + ScreenOffsetY);
  const bool first = g % 2 == 1;
  const int partner = first ? g + 1 : g - 1;
  if (partner < 1 || partner > kDemoPointLimit) return;
  const int column = ColumnOf(DemoPointX[size_t(partner)]);
  if (first && x > column + 45) Pixel(g).setX(column);
  if (!first && x < column + 45) Pixel(g).setX(column);
}

void ConicMidpointRule(const char* panel, bool vertical, int g, int y) {
  const bool ellipse = PanelRadio(panel, "Rb_Ellipse") || PanelRadio(panel, "Rb_Hyperbel");
  const double row = OriginY + ScreenOffsetY;
  if (g == 1) {
    if (ellipse || (vertical && PanelRadio(panel, "Rb_Parabel_Vert"))) PinToAxisColumn(g);
    if (PanelRadio(panel, "Rb_Parabel")) PinToAxisRow(g, y, row);
  } else if (g == 2 && ellipse) {
    PinToAxisRow(g, y, row);
  }
}

// Demonstration 61: point 3 is the centre, 1 and 2 mark the axes.
void AxisParallelConicRule(int g) {
  if (PanelRadio(kAxisParallelConicPanel.windowClass, "Rb_Ellipse") || PanelRadio(kAxisParallelConicPanel.windowClass, "Rb_Hyperbel")) {
    if (g == 1) Pixel(1).setX(Pixel(3).x());
    if (g == 2) Pixel(2).setY(Pixel(3).y());
    if (g == 3) {
      const double cx = WorldX(Pixel(3).x()), cy = WorldY(Pixel(3).y());
      Pixel(1).setX(Pixel(3).x());
      DemoPointX[1] = DemoPointX[3];
      DemoPointY[1] = cy + DemoSpanY;
      Pixel(1).setY(RowOf(DemoPointY[1]));
      DemoPointX[2] = cx - DemoSpanX;
      Pixel(2).setX(ColumnOf(DemoPointX[2]));
      DemoPointY[2] = cy;
      Pixel(2).setY(Pixel(3).y());
    }
  } else if (PanelRadio(kAxisParallelConicPanel.windowClass, "Rb_Parabel")) {
    if (g == 1) Pixel(1).setY(Pixel(2).y());
    if (g == 2) {
      DemoPointY[1] = WorldY(Pixel(2).y()) + DemoSpanY;
      Pixel(1).setY(RowOf(DemoPointY[1]));
    }
  }
}

void LogisticRule(int g, int y) {
  if (g != 1) return;
  Pixel(g).setX(ColumnOf(0.5));
  if (y >= OriginY - 1 / ScaleY + ScreenOffsetY) Pixel(g).setY(RowOf(1.005));
  if (y <= OriginY - 4 / ScaleY + ScreenOffsetY) Pixel(g).setY(RowOf(4));
}

// ---- Section points ------------------------------------------------------------------------------------

QPoint& Section(int g) { return SectionPointPixels[size_t(g)]; }

// Move step 5: a cutting line that would rise above height 2.9 at x = -2 is turned through (-2, 3) and
// point 2 put on it at x = -3; true when it did.
bool TurnSteepSectionLine() {
  const double x1 = WorldX(Section(1).x());
  if (!(x1 > -1)) return false;
  const double x2 = WorldX(Section(2).x()), y2 = WorldY(Section(2).y());
  const double alpha = x2 == x1 ? 0 : std::abs(std::atan(std::abs(y2 / (x2 - x1))));
  const double height = std::tan(alpha) * std::abs(-x1 - 2);
  if (height < 2.9) return false;
  const double beta = std::abs(std::atan(std::abs(3 / (-x1 - 2))));
  const double h2 = std::tan(beta) * std::abs(-x1 - 3);
  Section(2) = QPoint(Round(-3 / ScaleX + OriginX), Round(OriginY - h2 / ScaleY + 5));
  if (Section(2).x() >= Section(1).x()) Section(2).setX(Section(1).x());
  return true;
}

void SectionMove(int g, int, int y) {
  if (y != OriginY) Section(1).setY(Round(OriginY) + 5);
  if (g == 2 && y > OriginY) Section(2).setY(Round(OriginY) + 5);
  if (g == 2 && TurnSteepSectionLine()) return;
  if (Section(2).x() >= Section(1).x()) Section(2).setX(Section(1).x());
  if (g == 1) {
    Section(1).setX(std::min(Section(1).x(), Round(2 / ScaleX + OriginX)));
    const int left = Round(-3.5 / ScaleX + OriginX);
    if (Section(1).x() < left) Section(1).setX(left), Section(2).setX(left);
  }
}

// The world fields of a section point (the section painters read ConstructionPoint*, the topic
// painters TopicPoint*).
void SetSectionX(int g, double x) { TopicPointX[size_t(g)] = ConstructionPointX[size_t(g)] = x; }
void SetSectionY(int g, double y) { TopicPointY[size_t(g)] = ConstructionPointY[size_t(g)] = y; }
double SectionX(int g) { return ConstructionPointX[size_t(g)]; }

void SectionRelease(int g, int, int y) {
  const double axisY = ViewYO - Round(OriginY) * ScaleY;
  if (y != OriginY) SetSectionY(1, axisY);
  if (g == 2 && y > OriginY) SetSectionY(2, axisY);
  if (g == 1 && Section(2).x() >= Section(1).x()) {
    SetSectionX(1, SectionX(2));
    Section(1).setX(Section(2).x());
  }
  if (g == 1) {
    if (Section(1).x() >= 2 / ScaleX + OriginX) Section(1).setX(Round(2 / ScaleX + OriginX));
    SetSectionX(1, WorldX(Section(1).x()));
  }
  if (TurnSteepSectionLine()) {
    SetSectionX(2, WorldX(Section(2).x()));
    SetSectionY(2, WorldY(Section(2).y()));
  }
  if (Section(1).x() <= Section(2).x()) {
    SetSectionX(2, SectionX(1));
    Section(2).setX(Section(1).x());
    if (Section(1).x() == Section(2).x()) {
      SetSectionX(1, SectionX(2) + 0.02);
      Section(1).setX(Section(2).x() + 2);
    }
  }
  if (Section(1).y() > OriginY) Section(1).setY(Round(OriginY));
}

}  // namespace

void InstallDemoDragRules() {
  for (const DemonstrationRecord& record : DemonstrationTable())
    if (record.pointOnDiameter)
      RegisterDemoPointRule(record.number,
                            {[](int g, int x, int y) { DiameterRule(g, x, y, OriginY + ScreenOffsetY); },
                             [](int g, int x, int y) { DiameterRule(g, x, y, OriginY); }});
  RegisterDemoPointRule(kDemoInteriorAngles, {[](int g, int, int y) {
                              if (y > OriginY + ScreenOffsetY) Pixel(g).setY(AxisRow());
                            },
                            {}});
  RegisterDemoPointRule(kDemoAnglesAndParallels, {[](int g, int, int) { Pixel(g).setY(RowOf(8)); }, {}});
  RegisterDemoPointRule(kDemoEllipse, {EllipseRule, {}});
  RegisterDemoPointRule(kDemoVectorialRelation, {[](int g, int, int y) {
                               if (g <= 3) PinToAxisRow(g, y, OriginY + ScreenOffsetY);
                             },
                             {}});
  RegisterDemoPointRule(kDemoSlopeInterceptForm, {[](int g, int, int y) {
                               if (g == 1) PinToAxisRow(g, y, OriginY + ScreenOffsetY);
                               if (g == 2) PinToAxisColumn(g);
                             },
                             {}});
  RegisterDemoPointRule(kDemoInterest, {[](int g, int x, int) {
                               if (x != 45) Pixel(g).setX(0);
                             },
                             {}});
  RegisterDemoPointRule(kDemoMidpointConicLine, {[](int g, int, int y) { ConicMidpointRule(kMidpointConicLinePanel.windowClass, true, g, y); }, {}});
  RegisterDemoPointRule(kDemoMidpointConic, {[](int g, int, int y) { ConicMidpointRule(kMidpointConicPanel.windowClass, false, g, y); }, {}});
  RegisterDemoPointRule(kDemoAxisParallelConic, {[](int g, int, int) { AxisParallelConicRule(g); }, {}});
  RegisterDemoPointRule(kDemoLogisticI, {[](int g, int, int y) { LogisticRule(g, y); }, {}});
  RegisterDemoPointRule(kDemoFunctions, {[](int g, int, int y) { PinToAxisRow(g, y, OriginY + ScreenOffsetY); }, {}});
  RegisterDemoPointRule(kDemoPiecewiseFunctions, {PairRule, {}});
  RegisterDemoPointRule(kDemoIntegration, {[](int g, int x, int y) {
                               if (g <= 2) {
                                 PairRule(g, x, y);
                               } else {
                                 PinToAxisRow(g, y, OriginY + ScreenOffsetY);
                               }
                             },
                             {}});
  RegisterSectionPointRule({SectionMove, SectionRelease});
}

}  // namespace kv
