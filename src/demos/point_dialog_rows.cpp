// The panels "Point coordinates" serves: rows, labels, fixed coordinates and the inputs each refuses.
#include <QRadioButton>
#include <QScrollBar>
#include <cmath>

#include "core/window_keys.h"
#include "demos/four_points_dialog.h"

namespace kv {

namespace {

// A null panel or a missing radio button counts as not checked, so callers fall through to their
// default case.
bool Checked(const QWidget* panel, const char* radio) {
  const auto* button = panel ? panel->findChild<QRadioButton*>(QLatin1StringView(radio)) : nullptr;
  return button && button->isChecked();
}

std::function<int(const QWidget*)> Rows(int n) {
  return [n](const QWidget*) { return n; };
}

// The lambda keeps its own copy of the list, so a temporary may be passed in.
std::function<QList<FixedCoordinate>(const QWidget*)> Fixed(QList<FixedCoordinate> list) {
  return [list](const QWidget*) { return list; };
}

bool Conic(const QWidget* panel) { return Checked(panel, "Rb_Ellipse") || Checked(panel, "Rb_Hyperbel"); }

// Entries are filled by position: class, rows, labels, fixed, refuse, firstRowMask, twoRowHeight.
// A {} in a function's place leaves it empty, and the dialog tests for that before calling. A
// refuse function returns the number of the row to correct, or 0 to accept.
QList<PointDialogPanel> BuildPanels() {
  QList<PointDialogPanel> rows;
  // The semicircle figures: F on the diameter, strictly inside the radius.
  for (int n = 254; n <= 260; ++n) {
    rows << PointDialogPanel{QStringLiteral("TForm%1").arg(n), Rows(1), {"F:"}, Fixed({{1, true, 0}}),
                             [](const QWidget* panel, const TypedPoints& p) {
                               // The bar counts tenths: 80 means a radius of 8, so x = 7.9 passes
                               // while 8 and -8 are refused. The radius is also taken as 8 when
                               // the bar is not found.
                               const auto* bar = panel ? panel->findChild<QScrollBar*>("Scr_Radius") : nullptr;
                               const double radius = bar ? bar->value() / 10.0 : 8;
                               return std::abs(p.x[1]) >= radius ? 1 : 0;
                             }};
  }
  rows << PointDialogPanel{kSoddyCirclesPanel.windowClass, Rows(3), {}, {}, {}};
  rows << PointDialogPanel{kInteriorAnglesPanel.windowClass, Rows(1), {"C:"}, {},
                           [](const QWidget*, const TypedPoints& p) { return p.y[1] < 1 ? 1 : 0; }};
  rows << PointDialogPanel{kAnglesParallelsPanel.windowClass, Rows(1), {"C:"}, Fixed({{1, true, 8}}), {}};
  rows << PointDialogPanel{kPerpendicularFormPanel.windowClass, Rows(1), {"A:"}, {}, {}};
  rows << PointDialogPanel{kVectorialRelationPanel.windowClass, Rows(4), {}, Fixed({{1, true, 0}, {2, true, 0}, {3, true, 0}}), {}};
  rows << PointDialogPanel{kParabolaLinePanel.windowClass,
                           [](const QWidget* panel) {
                             if (Checked(panel, "Rb_Par_Ger_2P")) return 3;
                             if (Checked(panel, "Rb_Gerade_2P")) return 4;
                             return 2;
                           },
                           {}, {}, {}};
  // A is held on the x axis and B on the y axis. Input is refused only when both are (0;0),
  // because the points then coincide and fix no line; A = (0;0) with B = (0;3) is accepted.
  rows << PointDialogPanel{kSlopeInterceptFormPanel.windowClass, Rows(2), {"A:", "B:"}, Fixed({{1, true, 0}, {2, false, 0}}),
                           [](const QWidget*, const TypedPoints& p) { return p.x[1] == 0 && p.y[2] == 0 ? 1 : 0; }};
  rows << PointDialogPanel{kPointSlopeFormPanel.windowClass, Rows(1), {"A:"}, {}, {}};
  // Same compares the field texts, so 1.2341 and 1.2344, both shown with three decimals as 1.234,
  // count as equal. The second point is the one reported.
  rows << PointDialogPanel{kTwoPointFormPanel.windowClass, Rows(2), {"A:", "B:"}, {},
                           [](const QWidget*, const TypedPoints& p) { return p.Same(1, 2) ? 2 : 0; }};
  rows << PointDialogPanel{kLineIntersectionPanel.windowClass,
                           [](const QWidget* panel) {
                             if (Checked(panel, "Rb_ZweiPunkt_Steig")) return 3;
                             if (Checked(panel, "Rb_Gerade_2P")) return 4;
                             return 2;
                           },
                           {}, {},
                           [](const QWidget* panel, const TypedPoints& p) {
                             // A line given by two points needs two different ones: points 2 and 3
                             // in the three-row case, 1 with 2 and 3 with 4 in the four-row case.
                             if (Checked(panel, "Rb_ZweiPunkt_Steig") && p.Same(2, 3)) return 3;
                             if (Checked(panel, "Rb_Gerade_2P")) {
                               if (p.Same(1, 2)) return 2;
                               if (p.Same(3, 4)) return 4;
                             }
                             return 0;
                           }};
  rows << PointDialogPanel{kLinePointPanel.windowClass, [](const QWidget* panel) { return Checked(panel, "Rb_Gerade_2P") ? 3 : 2; }, {},
                           {},
                           [](const QWidget* panel, const TypedPoints& p) {
                             return Checked(panel, "Rb_Gerade_2P") && p.Same(1, 2) ? 2 : 0;
                           }};
  rows << PointDialogPanel{
      kMidpointConicLinePanel.windowClass,
      [](const QWidget* panel) {
        const bool twoPoints = Checked(panel, "Rb_2P");
        // An ellipse or hyperbola uses two rows for its points on the axes, one more than the
        // other curves need, and Rb_2P adds another row: 3 or 4 here, 2 or 3 below.
        if (Conic(panel)) return twoPoints ? 4 : 3;
        return twoPoints ? 3 : 2;
      },
      {},
      [](const QWidget* panel) -> QList<FixedCoordinate> {
        // Point 1 stays on the y axis and point 2 on the x axis, which leaves one free coordinate
        // in each; the refuse function then requires both of these to be non-zero.
        if (Conic(panel)) return {{1, false, 0}, {2, true, 0}};
        if (Checked(panel, "Rb_Parabel")) return {{1, true, 0}};
        if (Checked(panel, "Rb_Parabel_Vert")) return {{1, false, 0}};
        return {};
      },
      [](const QWidget* panel, const TypedPoints& p) {
        const bool twoPoints = Checked(panel, "Rb_2P");
        if (Conic(panel)) {
          if (p.y[1] == 0) return 1;
          if (p.x[2] == 0) return 2;
          if (twoPoints && p.Same(3, 4)) return 4;
          return 0;
        }
        if (Checked(panel, "Rb_Parabel")) {
          if (p.x[1] == 0 && twoPoints) return 1;
          if (p.Same(2, 3)) return 3;
        }
        if (Checked(panel, "Rb_Parabel_Vert")) {
          if (p.y[1] == 0 && twoPoints) return 1;
          if (p.Same(2, 3)) return 3;
        }
        return 0;
      }};
  rows << PointDialogPanel{kMidpointConicPanel.windowClass, [](const QWidget* panel) { return Conic(panel) ? 3 : 2; }, {},
                           [](const QWidget* panel) -> QList<FixedCoordinate> {
                             if (Conic(panel)) return {{1, false, 0}, {2, true, 0}};
                             if (Checked(panel, "Rb_Parabel")) return {{1, true, 0}};
                             return {};
                           },
                           [](const QWidget* panel, const TypedPoints& p) {
                             if (!Conic(panel)) return 0;
                             if (p.y[1] == 0) return 1;
                             return p.x[2] == 0 ? 2 : 0;
                           }};
  rows << PointDialogPanel{kAxisParallelConicPanel.windowClass, [](const QWidget* panel) { return Checked(panel, "Rb_Parabel") ? 3 : 4; }, {},
                           {},
                           [](const QWidget* panel, const TypedPoints& p) {
                             if (!Conic(panel)) return 0;
                             // Point 3 has to differ from point 1 in y and from point 2 in x,
                             // compared as texts. With points (1;5), (4;2) and (4;3) the input is
                             // refused, since points 2 and 3 share x = 4.
                             return p.yText[1] == p.yText[3] || p.xText[2] == p.xText[3] ? 3 : 0;
                           }};
  // The x stays at 0.5 and y must satisfy 0 <= y < 4, so 0 and 3.999 pass while 4 is refused.
  rows << PointDialogPanel{kLogisticCobwebPanel.windowClass, Rows(1), {"P:"}, Fixed({{1, false, 0.5}}),
                           [](const QWidget*, const TypedPoints& p) { return p.y[1] < 0 || p.y[1] >= 4 ? 1 : 0; },
                           QStringLiteral("9,999;1; ")};
  // Both points lie on the x axis, and the first must be strictly left of the second, so equal
  // values are refused too.
  rows << PointDialogPanel{kIntegrationPanel.windowClass, Rows(2), {}, Fixed({{1, true, 0}, {2, true, 0}}),
                           [](const QWidget*, const TypedPoints& p) { return p.x[1] >= p.x[2] ? 1 : 0; }};
  // The 184 replaces the window height of 197 that RowsHeights would use for two of four rows.
  rows << PointDialogPanel{kResultantPanel.windowClass, Rows(2), {}, {}, {}, {}, 184};
  return rows;
}

}  // namespace

// Built on the first call and kept for the rest of the run, so the returned reference stays valid.
const QList<PointDialogPanel>& Form325Panels() {
  static const QList<PointDialogPanel> panels = BuildPanels();
  return panels;
}

}  // namespace kv
