// The grips of the objects: their pixel positions, the hit test of a press and the pickers drawn.
#include "objects2d/mouse/grips.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRadioButton>

#include "core/display_settings.h"
#include "core/shared_state.h"
#include "core/topic_forms.h"
#include "demos/demo_points.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag_slots.h"
#include "objects2d/object_modules.h"

namespace kv {
namespace {

class GripsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    InstallObjectModules();
    ScaleX = ScaleY = 0.1;
    OriginX = 200;
    OriginY = 150;
    TrapRadius = 5;
    ClearGripSelection();
    GripDrag().StartGroupMove = [this](qint32 px, qint32 py, const QString& name, double wx, double wy) {
      starts_.push_back({px, py, name, wx, wy});
    };
  }
  void TearDown() override {
    ObjectLayer = QImage();
    ResetSharedState();
  }

  static ObjectRecord& Add(Kind kind) {
    const qint32 i = Store(kind).Append();
    ObjectList << ObjectKey(kind, i);
    return Objects(kind)[size_t(i)];
  }
  // A circle about (cx, cy) of radius r with the grips its dialog sets.
  static ObjectRecord& Circle(double cx, double cy, double radius, Kind kind = Kind::KRE) {
    ObjectRecord& r = Add(kind);
    r.Set(TKreis::CentreGripX, cx);
    r.Set(TKreis::CentreGripY, cy);
    r.Set(TKreis::Radius, radius);
    const double dx[4] = {radius, 0, -radius, 0}, dy[4] = {0, radius, 0, -radius};
    for (int k = 0; k < 4; ++k) {
      r.Set(TKreis::GripX, cx + dx[k], k);
      r.Set(TKreis::GripY, cy + dy[k], k);
    }
    return r;
  }
  static void PutInBlock(ObjectRecord& r, const QString& name) {
    r.SetByteAt(r.Layout().blockMembership, 1);
    r.SetText(BlockMembershipBlock(quint32(r.Layout().blockMembership)).BlockName, name);
  }
  static QPoint Centre(Kind kind, qint32 i) {
    return Capabilities(kind).grips.centre.pixel.Get(Objects(kind)[size_t(i)], 0);
  }
  static QPoint Outer(Kind kind, qint32 i, int g) {
    return Capabilities(kind).grips.outer.pixel.Get(Objects(kind)[size_t(i)], g);
  }

  struct Start {
    qint32 px, py;
    QString name;
    double wx, wy;
  };
  std::vector<Start> starts_;
};

TEST_F(GripsTest, PixelsRoundHalvesToTheEvenNeighbour) {
  ScaleX = ScaleY = 1;
  OriginY = 0;
  const struct {
    double originX;
    int pixel;
  } cases[] = {{10.5, 10}, {11.5, 12}, {10.4, 10}, {10.6, 11}};
  for (const auto& c : cases) {
    OriginX = c.originX;
    EXPECT_EQ(GripPixelOf(0, 0).x(), c.pixel) << c.originX;
  }
  OriginY = 5.5;
  EXPECT_EQ(GripPixelOf(0, 0).y(), 10);
  OriginY = 6.5;
  EXPECT_EQ(GripPixelOf(0, 0).y(), 12);
}

TEST_F(GripsTest, RefreshSetsEveryKindsPixelsAndAnchors) {
  Circle(1, 2, 3);
  ObjectRecord& line = Add(Kind::GHE);
  line.Set(TGerade::GripX, 2.0, 0);  // height
  line.Set(TGerade::GripY, 3.0, 0);  // the grip's x
  ObjectRecord& rect = Add(Kind::REC);
  rect.Set(TRechteck::X1, 0.0);
  rect.Set(TRechteck::Y1, 0.0);
  rect.Set(TRechteck::X2, 4.0);
  rect.Set(TRechteck::Y2, 2.0);
  rect.Set(TRechteck::CentreGripX, 2.0);
  rect.Set(TRechteck::CentreGripY, 1.0);
  ObjectRecord& poly = Add(Kind::POL);
  poly.Set(TPoly::PointCount, 3);
  for (int k = 0; k < 3; ++k) {
    poly.Set(TPoly::PointGripX, double(k), k);
    poly.Set(TPoly::PointGripY, double(k * k), k);
  }
  poly.Set(TPoly::CentreGripX, 0.0);
  ObjectRecord& hidden = Circle(-1, -1, 1);
  hidden.SetByteAt(hidden.Layout().hidden, 1);

  RefreshAllGrips();
  EXPECT_EQ(Centre(Kind::KRE, 0), GripPixelOf(1, 2));
  EXPECT_EQ(Outer(Kind::KRE, 0, 1), GripPixelOf(1, 5));
  EXPECT_EQ(Outer(Kind::KRE, 1, 2), GripPixelOf(-2, -1));  // hidden objects too
  EXPECT_EQ(Outer(Kind::GHE, 0, 0), GripPixelOf(3, 2));
  const QPoint sides[4] = {GripPixelOf(4, 1), GripPixelOf(2, 2), GripPixelOf(0, 1), GripPixelOf(2, 0)};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Outer(Kind::REC, 0, k), sides[k]) << k;
  const ObjectRecord& p = Objects(Kind::POL)[0];
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Outer(Kind::POL, 0, k), GripPixelOf(k, k * k)) << k;
    EXPECT_EQ(p.Get(TPoly::GripAnchorX, k), double(k));
    EXPECT_EQ(p.Get(TPoly::GripAnchorY, k), double(k * k));
  }
  EXPECT_EQ(Outer(Kind::POL, 0, 3), QPoint(0, 0));  // beyond PointCount
  EXPECT_EQ(Centre(Kind::POL, 0), Outer(Kind::POL, 0, 0));

  // While a construction with auxiliary lines runs, zooming leaves the pixels as they are.
  ConstructionWithAuxLines = 1;
  ScaleX = ScaleY = 0.05;
  RefreshAllGrips();
  EXPECT_EQ(Centre(Kind::KRE, 0), (QPoint(210, 135)));
}

TEST_F(GripsTest, TheCircleThroughThreePointsKeepsItsAnchors) {
  ObjectRecord& r = Circle(1, 1, 2, Kind::KDP);
  for (int k = 0; k < 3; ++k) {
    r.Set(TKreis::CirclePointX, 10.0 + k, k);
    r.Set(TKreis::CirclePointY, 20.0 + k, k);
  }
  RefreshAllGrips();
  const ObjectRecord& s = Objects(Kind::KDP)[0];
  EXPECT_EQ(s.Get(TKreis::PointAnchorX, 2), 12.0);
  EXPECT_EQ(s.Get(TKreis::PointAnchorY, 1), 21.0);
  EXPECT_EQ(s.Get(TKreis::RadiusAnchor), 2.0);
  EXPECT_EQ(s.Get(TKreis::CentreAnchorX), 1.0);
}

TEST_F(GripsTest, APressHitsWithinTheTrapRadiusOnly) {
  // A grip at pixel (100, 200): the paint box's x is 45 further right.
  ObjectRecord& r = Add(Kind::PKT);
  Capabilities(Kind::PKT).grips.outer.pixel.Set(r, 0, QPoint(100, 200));
  const struct {
    int x, y;
    bool hit;
  } cases[] = {{149, 204, true}, {150, 200, false}, {145, 205, false}, {141, 196, true}, {140, 200, false}};
  for (const auto& c : cases) {
    ClearGripSelection();
    EXPECT_EQ(HitTestGrips(c.x, c.y), c.hit) << c.x << "," << c.y;
  }
  EXPECT_EQ(GrabbedGripByKind[size_t(KindIndex(Kind::PKT))], -1);
  starts_.clear();
  ASSERT_TRUE(HitTestGrips(149, 204));
  EXPECT_EQ(GrabbedGripByKind[size_t(KindIndex(Kind::PKT))], 0);
  EXPECT_EQ(SelectedObjectByKind[size_t(KindIndex(Kind::PKT))], 0);
  ASSERT_EQ(starts_.size(), 1u);
  EXPECT_EQ(starts_[0].px, 100);

  // A demonstration point at the same place wins.
  ClearGripSelection();
  DemoPointCount = 2;
  DemoPointPixels[2] = QPoint(100, 200);
  ASSERT_TRUE(HitTestGrips(147, 201));
  EXPECT_EQ(GrabbedDemoPoint, 2);
  EXPECT_EQ(GrabbedGripByKind[size_t(KindIndex(Kind::PKT))], -1);
}

TEST_F(GripsTest, SearchOrderAndBlocks) {
  // Two grips within reach: the circle (earlier kind) wins over the point, the centre over the outer grip.
  Circle(0, 0, 0.2);
  ObjectRecord& point = Add(Kind::PKT);
  point.Set(TPunkt::GripX, 0.0);
  point.Set(TPunkt::GripY, 0.0);
  RefreshAllGrips();
  const QPoint c = Centre(Kind::KRE, 0);
  ASSERT_TRUE(HitTestGrips(c.x() + 45 + 2, c.y()));
  EXPECT_EQ(GrabbedCentreByKind[size_t(KindIndex(Kind::KRE))], 0);
  EXPECT_EQ(GrabbedGripByKind[size_t(KindIndex(Kind::KRE))], -1);
  ASSERT_EQ(starts_.size(), 1u);
  EXPECT_EQ(starts_[0].wx, 0.0);
  EXPECT_FALSE(SelectedGroupName());

  // A circle in a block offers only its centre: its east point hits nothing of it.
  ResetObjectState();
  ObjectRecord& inBlock = Circle(0, 0, 3);
  PutInBlock(inBlock, "a");
  RefreshAllGrips();
  const QPoint east = Outer(Kind::KRE, 0, 0);
  ClearGripSelection();
  EXPECT_FALSE(HitTestGrips(east.x() + 45, east.y()));
  ASSERT_TRUE(HitTestGrips(Centre(Kind::KRE, 0).x() + 45, Centre(Kind::KRE, 0).y()));
  EXPECT_TRUE(SelectedGroupName());
  EXPECT_EQ(SelectedBlockName, "a");

  // A segment in a block: its end point takes grip 1 and the block moves from grip 0.
  starts_.clear();
  ObjectRecord& seg = Add(Kind::STR);
  seg.Set(TPfeil::GripX, 5.0, 0);
  seg.Set(TPfeil::GripY, 5.0, 0);
  seg.Set(TPfeil::GripX, 8.0, 1);
  seg.Set(TPfeil::GripY, 6.0, 1);
  PutInBlock(seg, "B");
  // A horizontal range in a block: taken, no block move.
  ObjectRecord& range = Add(Kind::BHO);
  range.Set(TRange::GripX, -8.0, 0);
  range.Set(TRange::GripY, 7.0, 0);
  PutInBlock(range, "B");
  RefreshAllGrips();
  const QPoint end = Outer(Kind::STR, 0, 1);
  ASSERT_TRUE(HitTestGrips(end.x() + 45, end.y()));
  EXPECT_EQ(GrabbedGripByKind[size_t(KindIndex(Kind::STR))], 1);
  ASSERT_EQ(starts_.size(), 1u);
  EXPECT_EQ(QPoint(starts_[0].px, starts_[0].py), Outer(Kind::STR, 0, 0));
  EXPECT_EQ(starts_[0].wx, 5.0);
  EXPECT_EQ(starts_[0].name, "B");
  const QPoint rangeGrip = Outer(Kind::BHO, 0, 0);
  ASSERT_TRUE(HitTestGrips(rangeGrip.x() + 45, rangeGrip.y()));
  EXPECT_EQ(GrabbedGripByKind[size_t(KindIndex(Kind::BHO))], 0);
  EXPECT_EQ(GrabbedGripByKind[size_t(KindIndex(Kind::STR))], -1);
  EXPECT_EQ(starts_.size(), 1u);
}

TEST_F(GripsTest, HiddenAndTurnedObjectsOfferNoGrips) {
  ObjectRecord& hidden = Circle(0, 0, 3);
  hidden.SetByteAt(hidden.Layout().hidden, 1);
  ObjectRecord& rect = Add(Kind::REC);
  rect.Set(TRechteck::X1, 4.0);
  rect.Set(TRechteck::Y1, 4.0);
  rect.Set(TRechteck::X2, 8.0);
  rect.Set(TRechteck::Y2, 6.0);
  rect.Set(TRechteck::CentreGripX, 6.0);
  rect.Set(TRechteck::CentreGripY, 5.0);
  rect.Set(TRechteck::SelfRotationAngle, 30.0);
  RefreshAllGrips();
  const QPoint c = Centre(Kind::KRE, 0);
  EXPECT_FALSE(HitTestGrips(c.x() + 45, c.y()));
  const QPoint side = Outer(Kind::REC, 0, 0);
  EXPECT_FALSE(HitTestGrips(side.x() + 45, side.y()));
  EXPECT_TRUE(HitTestGrips(Centre(Kind::REC, 0).x() + 45, Centre(Kind::REC, 0).y()));
  // With nothing in reach the grab state stays.
  EXPECT_FALSE(HitTestGrips(0, 0));
  EXPECT_EQ(GrabbedCentreByKind[size_t(KindIndex(Kind::REC))], 0);
}

// Counts the pixels of a colour around a grip pixel (the object layer's coordinates).
int Around(QPoint p, QRgb colour, int reach = 7) {
  int n = 0;
  for (int x = p.x() - reach; x <= p.x() + reach; ++x)
    for (int y = p.y() - reach; y <= p.y() + reach; ++y)
      if (QRect(QPoint(), ObjectLayer.size()).contains(x, y)) n += ObjectLayer.pixel(x, y) == colour;
  return n;
}

TEST_F(GripsTest, PickerColoursAndShapes) {
  ObjectLayer = QImage(400, 300, QImage::Format_RGB32);
  GraphBackColor = clWhite;
  AllPickersShown = ShowMousePickers = PickerRectangle = 1;
  Circle(-10, 0, 3);
  ObjectRecord& both = Circle(10, 0, 3);
  PutInBlock(both, "A");
  SetMarked(both, true);
  ObjectRecord& seg = Add(Kind::STR);
  seg.Set(TPfeil::GripX, 0.0, 0);
  seg.Set(TPfeil::GripY, 10.0, 0);
  seg.Set(TPfeil::GripX, 5.0, 1);
  seg.Set(TPfeil::GripY, 10.0, 1);
  PutInBlock(seg, "A");
  ObjectRecord& rect = Add(Kind::REC);
  rect.Set(TRechteck::X1, -4.0);
  rect.Set(TRechteck::Y1, -12.0);
  rect.Set(TRechteck::X2, 4.0);
  rect.Set(TRechteck::Y2, -8.0);
  rect.Set(TRechteck::CentreGripY, -10.0);
  rect.Set(TRechteck::SelfRotationAngle, 30.0);
  RefreshAllGrips();
  const QRgb red = qRgb(255, 0, 0), black = qRgb(0, 0, 0), green = qRgb(0, 128, 0), purple = qRgb(128, 0, 128),
             yellow = qRgb(255, 255, 0), silver = qRgb(192, 192, 192);

  struct Case {
    quint8 fill;
    QRgb centre, outer;
  };
  for (const Case& c : {Case{0, red, black}, Case{1, yellow, silver}}) {
    PickersFilled = c.fill;
    ObjectLayer.fill(Qt::white);
    DrawPickers();
    EXPECT_GT(Around(Centre(Kind::KRE, 0), c.centre), 20) << int(c.fill);
    EXPECT_GT(Around(Outer(Kind::KRE, 0, 0), c.outer), 20) << int(c.fill);
    if (c.fill) {
      EXPECT_GT(Around(Centre(Kind::KRE, 0), black), 20);
    }
  }
  PickersFilled = 0;
  ObjectLayer.fill(Qt::white);
  DrawPickers();
  // In a block and marked: purple over green at the centre, no outer pickers.
  EXPECT_GT(Around(Centre(Kind::KRE, 1), purple), 20);
  EXPECT_EQ(Around(Outer(Kind::KRE, 1, 0), black), 0);
  // A segment in a block: one green picker at its start.
  EXPECT_GT(Around(Outer(Kind::STR, 0, 0), green), 20);
  EXPECT_EQ(Around(Outer(Kind::STR, 0, 1), black), 0);
  // A turned rectangle: its centre picker only.
  EXPECT_GT(Around(Centre(Kind::REC, 0), red), 20);
  EXPECT_EQ(Around(Outer(Kind::REC, 0, 1), black), 0);

  // Circles: the outline of a square picker has corners, a circle's has none.
  PickerRectangle = 0;
  PickerCircle = 1;
  ObjectLayer.fill(Qt::white);
  DrawPickers();
  const QPoint p = Centre(Kind::KRE, 0);
  EXPECT_NE(ObjectLayer.pixel(p.x(), p.y() - 5), qRgb(255, 255, 255));
  EXPECT_EQ(ObjectLayer.pixel(p.x() - 5, p.y() - 5), qRgb(255, 255, 255));

  // No object pickers while they are hidden, and nothing at all while all pickers are.
  DemoPointCount = 1;
  DemoPointPixels[1] = QPoint(300, 250);
  ShowMousePickers = 0;
  ObjectLayer.fill(Qt::white);
  DrawPickers();
  EXPECT_EQ(Around(p, red), 0);
  EXPECT_GT(Around(DemoPointPixels[1], black), 20);
  AllPickersShown = 0;
  ShowMousePickers = 1;
  ObjectLayer.fill(Qt::white);
  DrawPickers();
  EXPECT_EQ(Around(p, red) + Around(DemoPointPixels[1], black), 0);
}

TEST_F(GripsTest, ParallelStretchingShowsNoMarkerAtItsFirstPoint) {
  ObjectLayer = QImage(400, 300, QImage::Format_RGB32);
  AllPickersShown = 1;
  DemoPointCount = 3;
  for (int i = 1; i <= 3; ++i) DemoPointPixels[size_t(i)] = QPoint(60 * i, 100);
  QWidget panel;
  auto* option = new QRadioButton(&panel);
  option->setObjectName(QStringLiteral("Rb_Parallelstreckung"));
  option->setChecked(true);
  RegisterGraphTopicForm(QStringLiteral("TForm320"), [&panel] { return &panel; });
  const struct {
    int demo;
    bool first;
  } cases[] = {{69, false}, {68, true}};
  for (const auto& c : cases) {
    DemoNumber = quint8(c.demo);
    ObjectLayer.fill(Qt::white);
    DrawPickers();
    EXPECT_EQ(Around(DemoPointPixels[1], qRgb(0, 0, 0)) > 0, c.first) << c.demo;
    EXPECT_GT(Around(DemoPointPixels[2], qRgb(0, 0, 0)), 20) << c.demo;
    EXPECT_GT(Around(DemoPointPixels[3], qRgb(0, 0, 0)), 20) << c.demo;
  }
  RegisterGraphTopicForm(QStringLiteral("TForm320"), FormLookup());
}

TEST_F(GripsTest, SquarePickersMatchTheCanvasRectangle) {
  AllPickersShown = PickerRectangle = 1;
  for (quint8 fill : {0, 1}) {
    PickersFilled = fill;
    QImage fast(60, 40, QImage::Format_RGB32), drawn(60, 40, QImage::Format_RGB32);
    fast.fill(Qt::white);
    drawn.fill(Qt::white);
    {
      Canvas canvas(&fast);
      canvas.Brush.Color = clYellow;
      DrawGripPicker(canvas, QPoint(20, 20), clRed);
      DrawGripPicker(canvas, QPoint(57, 2), clRed);  // partly outside
    }
    {
      Canvas canvas(&drawn);
      canvas.Pen.Color = fill ? clBlack : clRed;
      canvas.Brush = {clYellow, fill ? GdiBrushStyle::Solid : GdiBrushStyle::Clear};
      canvas.Rectangle(15, 15, 25, 25);
      canvas.Rectangle(52, -3, 62, 7);
    }
    EXPECT_EQ(fast, drawn) << int(fill);
  }
}

}  // namespace
}  // namespace kv
