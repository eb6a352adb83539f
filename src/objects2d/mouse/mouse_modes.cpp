#include "objects2d/mouse/mouse_modes.h"

#include <QAction>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "demos/demo_points.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/world_drawing.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag_slots.h"
#include "objects2d/mouse/grips.h"
#include "platform/screen_info.h"

namespace kv {

namespace {

constexpr int kLeft = int(Qt::LeftButton), kRight = int(Qt::RightButton);
constexpr double kViewLimit = 1000000.0;
// A band narrower than this on either side is a click, not a drag.
constexpr int kMinBandPixels = 10;


// The paint box ignores the mouse in these modes.
bool MouseOff() {
  return SimulationActive || SineCosineGraph || LawOfGreatNumbersMode || HypothesisTestGraph ||
         TangentCotangentMode || CurrentDemonstrationHas(&DemonstrationRecord::ignoresMouse);
}
// The point-only demonstrations do something only while a point is held.
bool PointOnlyAndNothingHeld() {
  return CurrentDemonstrationHas(&DemonstrationRecord::actsOnHeldPointOnly) && GrabbedDemoPoint == 0;
}
bool SectionTopic() { return ConeSectionGraph || PyramidSectionGraph; }

QObject* CurveBox() { return Form2 ? Form2->Pb_PaintBox2 : nullptr; }

void SetVisible(std::initializer_list<const char*> items, bool visible) {
  if (!Form2) return;
  for (const char* name : items)
    if (QAction* item = Form2->Item(QString::fromLatin1(name))) item->setVisible(visible);
}

void SetEnabled(std::initializer_list<const char*> names, bool enabled) {
  if (!Form2) return;
  QStringList list;
  for (const char* name : names) list << QString::fromLatin1(name);
  Form2->SetCommandsEnabled(list, enabled);
}

void Repaint() {
  if (Form2) Form2->RepaintGraph();
}

void UpdatePaintBox() {
  if (Form2 && Form2->Pb_PaintBox1) Form2->Pb_PaintBox1->update();
}

bool Finish(int button, int x, int y) { return GripDrag().FinishGripDrag && GripDrag().FinishGripDrag(button, x, y); }

void ForgetPointAndBand() {
  GrabbedDemoPoint = 0;
  ZoomRectActive = 0;
  UpdatePaintBox();
}

// Scales from the edges; a failed division keeps the old ones.
void RecomputeScales(int width, int height) {
  ViewEdges v = CurrentView();
  double sx = 0, sy = 0;
  if (width < 1 || height < 1) return;
  sx = (v.XR - v.XL) / width;
  sy = (v.YO - v.YU) / height;
  if (std::isfinite(sx) && std::isfinite(sy)) {
    ScaleX = sx;
    ScaleY = sy;
  }
}

bool ZoomOutAllowed(const ViewEdges& v) {
  return (v.XL != -kViewLimit && v.XR != kViewLimit) || (v.YU != -kViewLimit && v.YO != kViewLimit);
}

// ---- Popup preparation ------------------------------------------------------------------------------

constexpr std::initializer_list<const char*> kPopupItems = {
    "PopMenu1",  "PopMenu2",  "PopMenu3",  "PopMenu4",  "PopMenu5",  "PopMenu6",  "PopMenu7",
    "PopMenu8",  "PopMenu9",  "PopMenu10", "PopMenu11", "PopMenu12", "PopMenu13", "PopMenu14",
    "PopMenu15", "PopMenu16", "PopMenu17", "PopMenu18", "PopMenu19", "PopMenu20", "PopMenu21",
    "PopMenu22", "PopMenu24", "P_Objektfangbereich", "P_Objektfang2", "PopMenu25", "PopMenu26", "PopMenu27"};

void HidePopupItems() {
  if (!Form2) return;
  for (const char* name : kPopupItems)
    if (QAction* item = Form2->Item(QString::fromLatin1(name))) item->setVisible(false);
}

bool HitKindIs(const std::optional<Kind>& kind, std::initializer_list<Kind> kinds) {
  return kind && std::find(kinds.begin(), kinds.end(), *kind) != kinds.end();
}

void PreparePopup() {
  PopupObjectHit = 1;
  const std::optional<Kind> hit = HeldKind();
  const bool inBlock = SelectedGroupName();
  SetVisible({"PopMenu25", "PopMenu26"}, inBlock);
  if (inBlock && Form2) {
    if (QAction* extract = Form2->Item(QStringLiteral("PopMenu26")))
      extract->setText(SelectedBlockName.isEmpty() ? QStringLiteral("Extract Block")
                                                   : QStringLiteral("Extract Block [ ") + SelectedBlockName +
                                                         QStringLiteral(" ]"));
  }
  SetVisible({"PopMenu1", "PopMenu3", "PopMenu4", "PopMenu5", "PopMenu6", "PopMenu7", "PopMenu8", "PopMenu27"},
             true);
  using K = Kind;
  SetVisible({"PopMenu2"}, !HitKindIs(hit, {K::GPE, K::GTE, K::GHE, K::GVE, K::BHO, K::BVE, K::TEE, K::TME}));
  if (ObjectList.size() >= 2) SetVisible({"PopMenu21", "PopMenu22"}, true);
  SetVisible({"PopMenu24", "P_Objektfangbereich", "P_Objektfang2"}, true);
  if (!AllCoordinatesShown) SetVisible({"PopMenu9"}, true);
  SetVisible({"PopMenu10"}, !HitKindIs(hit, {K::GPE, K::GTE, K::TEE, K::TME}));
  SetVisible({"PopMenu11"}, true);
  if (HitKindIs(hit, {K::GHE, K::GVE, K::BHO, K::BVE})) return;
  SetVisible({"PopMenu12", "PopMenu13", "PopMenu14", "PopMenu15", "PopMenu16"}, true);
  SetVisible({"PopMenu9", "PopMenu19"}, !(SingleObjectTrap || TrapRangeMarked || SelectedGroupName()));
  SetVisible({"PopMenu17", "PopMenu18"}, !HitKindIs(hit, {K::KRE, K::KRV, K::KKO, K::KDP, K::KRS, K::KRA, K::KRB,
                                                          K::ELL, K::REC, K::VIE, K::PKT, K::PUF}));
}


// The demonstrations whose held point takes its world position from its constrained pixels.
bool WorldFromPixels(int demo) {
  const DemonstrationRecord* record = FindDemonstration(demo);
  return record && record->pointsFromPixels;
}

// (X - 45, Y) kept within the curve box.
QPoint ClampedPointPixel(int x, int y) {
  const int w = PaintBox2Rect.width(), h = PaintBox2Rect.height();
  QPoint p(x - kMouseOffsetX, y);
  if (x < kMouseOffsetX) p.setX(0);
  if (y < kMouseOffsetY) p.setY(kMouseOffsetY);
  if (x > w + kMouseOffsetX) p.setX(w);
  if (y > h - kMouseOffsetY) p.setY(h);
  return p;
}

double PixelWorldX(QPoint p) { return p.x() * ScaleX + ViewXL; }
double PixelWorldY(QPoint p) { return ViewYO - (p.y() - kMouseOffsetY) * ScaleY; }

// ---- Modes --------------------------------------------------------------------------------------------

class IdleMode final : public MouseMode {
 public:
  MouseModeKind Kind() const override { return MouseModeKind::Idle; }
  void Press(int, int, int) override {}
  void Move(int, int) override {}
  void Release(int, int, int) override {}
};

class RubberBandMode final : public MouseMode {
 public:
  MouseModeKind Kind() const override { return MouseModeKind::RubberBandZoom; }
  void Press(int, int x, int y) override {
    RubberBandX1 = RubberBandX2 = x;
    RubberBandY1 = RubberBandY2 = y;
    ZoomRectActive = 1;
    UpdatePaintBox();
  }
  void Move(int x, int y) override {
    RubberBandX2 = x;
    // Under equal scaling the band is a square hanging down from the press row.
    RubberBandY2 = EqualScaling ? RubberBandY1 + std::abs(RubberBandX1 - x) : y;
    UpdatePaintBox();
  }
  void Release(int, int, int) override {}
};

class GripDragMode final : public MouseMode {
 public:
  MouseModeKind Kind() const override { return MouseModeKind::GripDrag; }
  void Press(int, int, int) override {}
  void Move(int x, int y) override {
    if (!TopicGraphMode) return;
    if (GripDrag().DragGrip && GripDrag().DragGrip(x, y)) MausOperation(CurveBox());
  }
  void Release(int, int, int) override {}
};

class PointDragMode final : public MouseMode {
 public:
  MouseModeKind Kind() const override { return MouseModeKind::PointDrag; }
  void Press(int, int, int) override {}
  void Move(int x, int y) override {
    const int g = GrabbedDemoPoint;
    if (SectionTopic() && g <= 2) {
      SectionPointPixels[size_t(g)] = ClampedPointPixel(x, y);
      if (const DemoPointRule* rule = FindSectionPointRule(); rule && rule->move) rule->move(g, x, y);
      UpdatePaintBox();
      return;
    }
    if (!TopicGraphMode || g > kDemoPointLimit) return;
    DemoPointPixels[size_t(g)] = ClampedPointPixel(x, y);
    if (const DemoPointRule* rule = FindDemoPointRule(DemoNumber); rule && rule->move) rule->move(g, x, y);
    DemoPointX[size_t(g)] = double(PixelToWorldX(x));
    DemoPointY[size_t(g)] = double(PixelToWorldY(y));
    if (WorldFromPixels(DemoNumber)) {
      DemoPointX[size_t(g)] = PixelWorldX(DemoPointPixels[size_t(g)]);
      DemoPointY[size_t(g)] = PixelWorldY(DemoPointPixels[size_t(g)]);
    }
    MausOperation(CurveBox());
  }
  void Release(int, int, int) override {}
};

IdleMode idleMode;
RubberBandMode bandMode;
GripDragMode gripMode;
PointDragMode pointMode;

// ---- Release steps ----------------------------------------------------------------------------------

void ZoomOutByRightClick() {
  const ViewEdges before = CurrentView();
  SetEnabled({"Sp_Btn_Zoom_Kleiner", "M_Zoom_Kleiner"}, true);
  SetEnabled({"Sp_Btn_Zoom_Groesser", "M_Zoom_Groesser"}, ZoomOutAllowed(before));
  ViewEdges v{before.XL * 2, before.XR * 2, before.YU * 2, before.YO * 2};
  v.XL = std::max(v.XL, -kViewLimit);
  v.XR = std::min(v.XR, kViewLimit);
  v.YU = std::max(v.YU, -kViewLimit);
  v.YO = std::min(v.YO, kViewLimit);
  SetView(v);
  RecomputeScales(DrawWidth, DrawHeight);
  ViewYOCopy = ViewYO;
  Repaint();
}

// The rounded edges of an equal-scaling zoom, moved out again where they would cut off part of the band
// (XL, XR, YU, YO) from the share of the view that the frame shows, and the view made square again.
ViewEdges KeepBandShown(ViewEdges v, const ViewEdges& band, double shownX, double shownY) {
  auto down = [](double edge, double range) { return range >= 1 ? std::floor(edge) : std::floor(edge * 10) / 10; };
  auto up = [](double edge, double range) { return range >= 1 ? std::ceil(edge) : std::ceil(edge * 10) / 10; };
  if (v.XL > band.XL) v.XL = down(band.XL, v.XR - v.XL);
  if (v.YO < band.YO) v.YO = up(band.YO, v.YO - v.YU);
  if (v.XL + shownX * (v.XR - v.XL) < band.XR) v.XR = up(v.XL + (band.XR - v.XL) / shownX, v.XR - v.XL);
  if (v.YO - shownY * (v.YO - v.YU) > band.YU) v.YU = down(v.YO - (v.YO - band.YU) / shownY, v.YO - v.YU);
  // Both axes take the larger span, away from the press corner's top left.
  const double span = std::max(v.XR - v.XL, v.YO - v.YU);
  v.XR = v.XL + span;
  v.YU = v.YO - span;
  return v;
}

// Ends a release whose band gives no zoom with the view `v`.
bool EndWithoutZoom(const ViewEdges& v) {
  SetView(v);
  RecomputeScales(DrawWidth, DrawHeight);
  ViewYOCopy = ViewYO;
  ZoomRectActive = 0;
  Repaint();
  GrabbedDemoPoint = 0;
  UpdatePaintBox();
  return false;
}

// Zoom to the band from the press to (x, y); false when the release ends here.
bool ZoomToBand(int x, int y, const ViewEdges& remembered) {
  ViewEdges v = CurrentView();
  if (!EqualScaling) {
    const int dx = std::abs(RubberBandX1 - x), dy = std::abs(RubberBandY1 - y);
    if (dx < kMinBandPixels || dy < kMinBandPixels) {
      ZoomRectActive = 0;
      if (dx != 0 && dy != 0) Repaint();  // to wipe the band
      GrabbedDemoPoint = 0;
      UpdatePaintBox();
      return false;
    }
    const double xa = std::min(RubberBandX1, x) - kMouseOffsetX, xb = std::max(RubberBandX1, x) - kMouseOffsetX;
    const double ya = std::min(RubberBandY1, y) - kMouseOffsetY, yb = std::max(RubberBandY1, y) - kMouseOffsetY;
    v.XR = v.XL + xb * ScaleX;
    v.XL = v.XL + xa * ScaleX;
    v.YU = v.YO - yb * ScaleY;
    v.YO = v.YO - ya * ScaleY;
    if (!MouseZoomExact) v = RoundZoomEdges(v);
    SetView(v);
    RecomputeScales(DrawWidth, DrawHeight);
  } else {
    // The band is the square that hangs down from the press row to the side of the mouse. The new view is
    // 5/3 of it, or more where the frame shows fewer than 12 of its 20 rows or only 18 of its columns, so
    // that the band lies inside what the frame shows with the press corner at a corner of it.
    const double side = std::abs(RubberBandX1 - RubberBandX2);
    const int rows = std::max(EqualScalingRows(CurrentScreenSize(), FixedDrawingSize), 1);
    const double shownX = FixedDrawingSize ? 0.9 : 1.0, shownY = std::min(rows / 20.0, 1.0);
    const double factor = std::max({5.0 / 3.0, 1 / shownX, 1 / shownY});
    const double pressX = v.XL + (RubberBandX1 - kMouseOffsetX) * ScaleX;
    const double pressY = v.YO - (RubberBandY1 - kMouseOffsetY) * ScaleY;
    const double width = factor * side * ScaleX;
    v.YO = pressY;
    v.YU = pressY - factor * side * ScaleY;
    v.XL = RubberBandX1 <= x ? pressX : pressX - shownX * width;
    v.XR = v.XL + width;
    // Judged on the band as drawn: the rounding below would widen even a band of no size.
    if (side < kMinBandPixels || v.XR - v.XL <= 0.01 || v.YO - v.YU <= 0.01) {
      const ViewEdges creation{EqualViewXL, EqualViewXR, EqualViewYU, EqualViewYO};
      SetEnabled({"Sp_Btn_Zoom_Groesser", "M_Zoom_Groesser"}, ZoomOutAllowed(creation));
      DrawWidth = DrawHeight;
      return EndWithoutZoom(creation);
    }
    if (!MouseZoomExact) {
      const double bandLeft = RubberBandX1 <= x ? pressX : pressX - side * ScaleX;
      v = KeepBandShown(RoundZoomEdges(v), {bandLeft, bandLeft + side * ScaleX, pressY - side * ScaleY, pressY},
                        shownX, shownY);
    }
    SetView(v);
    DrawWidth = DrawHeight;
    RecomputeScales(DrawHeight, DrawHeight);
  }
  ViewYOCopy = ViewYO;

  v = CurrentView();
  SetEnabled({"Sp_Btn_Zoom_Groesser", "M_Zoom_Groesser"}, ZoomOutAllowed(v));
  const bool flatX = v.XR - v.XL <= 0.01, flatY = v.YO - v.YU <= 0.01;
  if (flatX || flatY) {
    if (flatX && flatY) {
      v = remembered;
      SetEnabled({"Sp_Btn_Zoom_Kleiner", "M_Zoom_Kleiner"}, false);
    } else if (EqualScaling) {
      v = {EqualViewXL, EqualViewXR, EqualViewYU, EqualViewYO};
    } else if (flatY) {
      v.YU = remembered.YU;
      v.YO = remembered.YO;
    } else {
      v.XL = remembered.XL;
      v.XR = remembered.XR;
    }
    return EndWithoutZoom(v);
  }
  Repaint();
  ZoomRectActive = 0;
  UpdatePaintBox();
  return true;
}

// Steps 16 to 18 of the release.
void FinishRelease() {
  if (TangentSecantMode && GraphSteps().ScrPunkteChange) GraphSteps().ScrPunkteChange();
  if (CurrentDemonstrationIs(kDemoLogisticI)) return;
  const ViewEdges initial{CreationView[2], CreationView[1], CreationView[3], CreationView[0]};
  if (CurrentView() != initial) SetEnabled({"Sp_Btn_Zoom_Ursprung", "M_Zoom_Ursprung"}, true);
}

}  // namespace

// ---- Computations -----------------------------------------------------------------------------------

QString CoordinateReadout(double x, double y, const ViewEdges& view) {
  const auto text = [](double v, int decimals) { return FixedText(v, decimals); };
  const int xd = view.XR - view.XL < 2 ? 3 : 2;
  const int yd = view.YO - view.YU < 2 ? 3 : 2;
  return QStringLiteral("X - value:  ") + text(x, xd) + QStringLiteral("     Y - value:  ") + text(y, yd);
}

ViewEdges RoundZoomEdges(ViewEdges v) {
  auto upper = [](double edge, double range) {
    return std::fabs(range) >= 1 ? std::trunc(edge) + 1
                                 : std::trunc(edge) + std::nearbyint((edge - std::trunc(edge)) * 10) / 10;
  };
  auto lower = [](double edge, double range) {
    return std::fabs(range) >= 1 ? std::trunc(edge) - 1
                                 : std::trunc(edge) + std::nearbyint((edge - std::trunc(edge)) * 10) / 10;
  };
  v.XR = upper(v.XR, v.XR - v.XL);
  v.XL = lower(v.XL, v.XR - v.XL);
  v.YO = upper(v.YO, v.YO - v.YU);
  v.YU = lower(v.YU, v.YO - v.YU);
  return v;
}

// ---- Controller ---------------------------------------------------------------------------------------

MouseController::MouseController() = default;

MouseMode& MouseController::Current() {
  if (GrabbedDemoPoint > 0) return pointMode;
  if (HeldKind()) return gripMode;
  if (ZoomRectActive) return bandMode;
  return idleMode;
}

MouseModeKind MouseController::Mode() { return Current().Kind(); }

void MouseController::Press(int button, int x, int y) {
  leftDown_ = button == kLeft;
  PopupObjectHit = 0;
  if (MouseOff()) return;
  if (TopicGraphMode) {
    DemoSpanX = -8;
    DemoSpanY = 6;
    if (CurrentDemonstrationIs(kDemoAxisParallelConic)) {
      if (TopicChecked(kAxisParallelConicPanel.ClassName(), QStringLiteral("Rb_Parabel"))) {
        DemoSpanX = std::fabs(DemoPointX[1] - DemoPointX[2]);
        DemoSpanY = std::fabs(DemoPointY[1] - DemoPointY[2]);
      } else {
        DemoSpanX = std::fabs(DemoPointX[2] - DemoPointX[3]);
        DemoSpanY = std::fabs(DemoPointY[1] - DemoPointY[3]);
      }
    }
    DemoOrderA = DemoPointX[7] >= DemoPointX[6];
    DemoOrderB = DemoPointX[5] > DemoPointX[6];
    DemoGapA = (DemoPointX[2] - DemoPointX[1]) / ScaleX;
    DemoGapB = (DemoPointX[6] - DemoPointX[7]) / ScaleX;
  }
  if (SectionTopic()) {
    for (int i = 1; i <= ConstructionPointCount && i <= 2; ++i) {
      if (!GripHit(x, y, SectionPointPixels[size_t(i)])) continue;
      GrabbedDemoPoint = quint8(i);
      Current().Press(button, x, y);
      return;
    }
  }
  if (TopicGraphMode && HitTestGrips(x, y)) {
    PreparePopup();
    Current().Press(button, x, y);
    return;
  }
  if (PointOnlyAndNothingHeld() || button != kLeft) return;
  bandMode.Press(button, x, y);
}

void MouseController::Move(int x, int y) {
  if (PointOnlyAndNothingHeld()) return;
  if (CurrentDemonstrationIs(kDemoMotions) && GrabbedDemoPoint == 1 &&
      TopicChecked(kPlaneMotionsPanel.ClassName(), QStringLiteral("Rb_Parallelstreckung")))
    return;
  HidePopupItems();
  if (MouseOff()) return;
  MouseMode& mode = Current();
  const bool drags = mode.Kind() == MouseModeKind::GripDrag || mode.Kind() == MouseModeKind::PointDrag;
  if (drags && leftDown_) mode.Move(x, y);
  if (Form2) {
    double wy = double(PixelToWorldY(y));
    Form2->SetCoordinatesCaption(CoordinateReadout(double(PixelToWorldX(x)), wy, CurrentView()));
  }
  if (ZoomRectActive) bandMode.Move(x, y);
}

void MouseController::Release(int button, int x, int y) {
  if (button == kLeft) leftDown_ = false;
  if (RangeTrapActive || SingleObjectTrap) {
    Finish(button, x, y);
    ForgetPointAndBand();
    return;
  }
  if (SimulationActive || PointOnlyAndNothingHeld()) return;
  if (ScaleY < kMinZoomScale || ScaleX < kMinZoomScale) {
    ForgetPointAndBand();
    if (Form2) Form2->Sp_Btn_Zoom_UrsprungClick();
    return;
  }
  if (SineCosineGraph || LawOfGreatNumbersMode || HypothesisTestGraph || TangentCotangentMode ||
      CurrentDemonstrationHas(&DemonstrationRecord::ignoresMouse))
    return;
  const int g = GrabbedDemoPoint;
  const double wx = double(PixelToWorldX(x)), wy = double(PixelToWorldY(y));
  if (button == kLeft && g > 0 && g <= kDemoPointLimit) {
    DemoPointX[size_t(g)] = wx;
    DemoPointY[size_t(g)] = wy;
    if (g <= 4) {
      TopicPointX[size_t(g)] = wx;
      TopicPointY[size_t(g)] = wy;
    }
  }
  if (SectionTopic()) {
    if (g == 1 || g == 2) {
      ConstructionPointX[size_t(g)] = wx;
      ConstructionPointY[size_t(g)] = wy;
    }
    ConstructionPointCount = 2;
  }
  const ViewEdges remembered = CurrentView();

  if (button == kRight) {
    if (CurrentDemonstrationIs(kDemoVectorAddition)) {
      for (int i = 1; i <= DemoPointCount && i <= kDemoPointLimit; ++i) {
        if (!GripHit(x, y, DemoPointPixels[size_t(i)])) continue;
        Finish(button, x, y);  // removes the vector point
        ForgetPointAndBand();
        return;
      }
    }
    if (PopupObjectHit) return;  // a right click on an object only opens the popup menu
    ZoomOutByRightClick();
  } else if (button == kLeft && g > 0 && TopicGraphMode && g <= kDemoPointLimit) {
    if (const DemoPointRule* rule = FindDemoPointRule(DemoNumber); rule && rule->release) rule->release(g, x, y);
    DemoPointX[size_t(g)] = PixelWorldX(DemoPointPixels[size_t(g)]);
    DemoPointY[size_t(g)] = PixelWorldY(DemoPointPixels[size_t(g)]);
    ClearGripSelection();
    MausOperation(CurveBox());
    PresentLayers();
    ForgetPointAndBand();
    return;
  }
  if (TopicGraphMode && Finish(button, x, y)) {
    UpdatePaintBox();  // the band of a press that ended a drag or took a click goes
    return;
  }
  if (button == kLeft && g > 0) {
    if (const DemoPointRule* rule = FindSectionPointRule(); rule && rule->release) rule->release(g, x, y);
    Repaint();
    ForgetPointAndBand();
    return;
  }
  if (button == kLeft && !ZoomToBand(x, y, remembered)) return;
  FinishRelease();
}

MouseController& Mouse() {
  static MouseController controller;
  return controller;
}

void Pb_PaintBox1MouseDown(int button, int x, int y) { Mouse().Press(button, x, y); }
void Pb_PaintBox1MouseMove(int x, int y) { Mouse().Move(x, y); }
void Pb_PaintBox1MouseUp(int button, int x, int y) { Mouse().Release(button, x, y); }

void InstallMouseModes() {
  GraphSteps().Pb_PaintBox1MouseDown = Pb_PaintBox1MouseDown;
  GraphSteps().Pb_PaintBox1MouseMove = Pb_PaintBox1MouseMove;
  GraphSteps().Pb_PaintBox1MouseUp = Pb_PaintBox1MouseUp;
}

}  // namespace kv
