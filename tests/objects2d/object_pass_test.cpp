/*
 * Runs the object pass over hand-made records and checks what it leaves in them and on the global
 * ObjectLayer. The pass first copies the grip positions into the defining coordinates, then draws
 * the objects and writes the coordinate values of those that ask for them. Tests therefore set
 * grips and read coordinates or pixels afterwards. Scale, layer, object stores and the decimal
 * sign are shared state, which the fixture sets up before a test and resets after it. Two tests
 * skip the pass and ask a kind directly for its coordinate points.
 */
#include "objects2d/object_pass.h"

#include <gtest/gtest.h>

#include <QImage>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_modules.h"

namespace kv {
namespace {

class ObjectPassTest : public ::testing::Test {
 protected:
  // At 0.1 world units per pixel, the 400 by 300 layer shows x from -20 to 20 and y from -15 to
  // 15. The layer must exist and be white before the pass runs, because the checks count whatever
  // is not white.
  void SetUp() override {
    // Read before anything else can change it. TearDown puts it back as its last step, after its
    // own reset, so the setting survives the test.
    oldComma_ = DecimalComma;
    ResetSharedState();
    InstallObjectModules();
    ScaleX = ScaleY = 0.1;
    OriginX = 200;
    OriginY = 150;
    ScreenOffsetY = 0;
    ViewXL = -20;
    ViewXR = 20;
    ViewYU = -15;
    ViewYO = 15;
    PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 400, 300);
    ObjectLayer = QImage(400, 300, QImage::Format_RGB32);
    ObjectLayer.fill(Qt::white);
  }
  void TearDown() override {
    ObjectLayer = QImage();
    DecimalComma = false;  // the coordinate-text case sets it
    ResetSharedState();
    DecimalComma = oldComma_;
  }
  bool oldComma_ = false;

  // A segment whose grips lie at (x1, y1) and (x2, y2); its drawn coordinates are elsewhere.
  static ObjectRecord& Segment(double x1, double y1, double x2, double y2) {
    // Only the grips get the wanted ends, so a correct X1 later can only come from the pass.
    const qint32 i = Store(Kind::STR).Append();
    ObjectList << ObjectKey(Kind::STR, i);
    ObjectRecord& r = Objects(Kind::STR)[size_t(i)];
    r.Set(TPfeil::IsOriginal, quint8(1));
    r.Set(TPfeil::PenWidth, quint8(1));
    r.Set(TPfeil::PenColor, clRed);
    r.Set(TPfeil::GripX, x1, 0);
    r.Set(TPfeil::GripY, y1, 0);
    r.Set(TPfeil::GripX, x2, 1);
    r.Set(TPfeil::GripY, y2, 1);
    // A marker outside the view. If the pass did not copy the grips, X1 would still be 99 and the
    // segment would be drawn somewhere else.
    r.Set(TPfeil::X1, 99.0);
    return r;
  }
  // Counts the pixels in the area that are not pure white, whatever drew them. The areas must
  // therefore be chosen so that the object's own lines stay outside.
  static int Inked(const QRect& area) {
    int n = 0;
    for (int x = area.left(); x <= area.right(); ++x)
      for (int y = area.top(); y <= area.bottom(); ++y) n += ObjectLayer.pixel(x, y) != qRgb(255, 255, 255);
    return n;
  }
};

TEST_F(ObjectPassTest, WithoutDemonstrationThePainterSyncsAndDrawsTheObjects) {
  ASSERT_EQ(DemoNumber, 0);
  Segment(-10, -5, 10, -5);
  DrawDemonstration(nullptr);
  EXPECT_EQ(Objects(Kind::STR)[0].Get(TPfeil::X1), -10.0);
  EXPECT_EQ(Objects(Kind::STR)[0].Get(TPfeil::Y2), -5.0);
  // The middle of the segment, (0, -5), maps to column 200 and row 150 + 50 = 200.
  EXPECT_EQ(ObjectLayer.pixel(200, 200), qRgb(255, 0, 0));
}

// The half axes are distances from the centre grip: 4 - 1 = 3 along x from grip 0 and 7 - 2 = 5
// along y from grip 1.
TEST_F(ObjectPassTest, GripsBecomeTheDefiningCoordinates) {
  const qint32 e = Store(Kind::ELL).Append();
  ObjectRecord& ellipse = Objects(Kind::ELL)[size_t(e)];
  ellipse.Set(TEllipse::Hidden, quint8(1));  // hidden objects are synchronised too
  ellipse.Set(TEllipse::CentreGripX, 1.0);
  ellipse.Set(TEllipse::CentreGripY, 2.0);
  ellipse.Set(TEllipse::GripX, 4.0, 0);
  ellipse.Set(TEllipse::GripY, 7.0, 1);
  const qint32 l = Store(Kind::LFO).Append();
  ObjectRecord& lines = Objects(Kind::LFO)[size_t(l)];
  // The loop over the segments must be limited by the array size and not by this stored value, and
  // still reach entry 100.
  lines.Set(TLinienfolge::LastIndex, 5000);  // beyond the arrays: clamped
  lines.Set(TLinienfolge::EndGripY, 3.0, 100);
  ObjectList << "ELL-0" << "LFO-0";
  RunObjectPass();
  EXPECT_EQ(ellipse.Get(TEllipse::CentreX), 1.0);
  EXPECT_EQ(ellipse.Get(TEllipse::SemiAxisA), 3.0);
  EXPECT_EQ(ellipse.Get(TEllipse::SemiAxisB), 5.0);
  EXPECT_EQ(lines.Get(TLinienfolge::EndY, 100), 3.0);
  // A turned ellipse keeps its axes.
  ellipse.Set(TEllipse::SelfRotationAngle, 30.0);
  // Without a rotation this grip would make the half axis 9 - 1 = 8. Once the ellipse is turned,
  // the horizontal distance no longer measures the axis, so the old 3 must stay.
  ellipse.Set(TEllipse::GripX, 9.0, 0);
  RunObjectPass();
  EXPECT_EQ(ellipse.Get(TEllipse::SemiAxisA), 3.0);
}

// Three switches and the result: the object's own flag, its hidden flag and the global flag for
// all objects.
struct CoordinateCase {
  const char* name;
  quint8 showCoords, hidden, all;
  bool written;
};

// Either the object's flag or the global one is enough to have the values written, but a hidden
// object shows none even with both set.
TEST_F(ObjectPassTest, CoordinateValuesOfShownObjects) {
  const CoordinateCase cases[] = {
      {"not asked", 0, 0, 0, false},
      {"show coordinate values", 1, 0, 0, true},
      {"all coordinate values", 0, 0, 1, true},
      {"hidden", 1, 1, 1, false},
  };
  for (const CoordinateCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearObjectStores();
    ObjectLayer.fill(Qt::white);
    ObjectRecord& r = Segment(-10, -5, -5, -5);  // grips at pixels (100, 200) and (150, 200)
    r.Set(TPfeil::StateFlags.ShowCoords, c.showCoords);
    r.Set(TPfeil::Hidden, c.hidden);
    AllCoordinatesShown = c.all;
    RunObjectPass();
    // The text of the second grip starts 15 pixels right of it and 5 above.
    EXPECT_EQ(Inked(QRect(166, 196, 40, 12)) > 0, c.written);
  }
  DecimalComma = false;
  // Three decimals in both numbers, and the setting changes only the decimal sign: 0.0005 is
  // rounded up to 0,001.
  EXPECT_EQ(CoordinateText(1.5, -2.0), QStringLiteral("1.500 / -2.000"));
  DecimalComma = true;
  EXPECT_EQ(CoordinateText(0.0005, 12.25), QStringLiteral("0,001 / 12,250"));
}

// The grips sit at the middles of the sides: (-3, 2), (1, 4), (5, 2) and (1, 0) about the centre
// (1, 2). The centre comes first in the list and carries its own offset of -22 pixels in y, which
// places its text above the point.
TEST_F(ObjectPassTest, ARectangleShowsFiveTextsWithItsCentreAboveIt) {
  const qint32 i = Store(Kind::REC).Append();
  ObjectList << ObjectKey(Kind::REC, i);
  ObjectRecord& r = Objects(Kind::REC)[size_t(i)];
  r.Set(TRechteck::CentreGripX, 1.0);
  r.Set(TRechteck::CentreGripY, 2.0);
  for (int k = 0; k < 4; ++k) {
    r.Set(TRechteck::GripX, k % 2 ? 1.0 : (k == 0 ? -3.0 : 5.0), k);
    r.Set(TRechteck::GripY, k % 2 ? (k == 1 ? 4.0 : 0.0) : 2.0, k);
  }
  std::vector<CoordinatePoint> points;
  Capabilities(Kind::REC).coordinatePoints(r, points);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[0].x, 1.0);
  EXPECT_EQ(points[0].y, 2.0);
  EXPECT_EQ(points[0].dx, 0);
  EXPECT_EQ(points[0].dy, -22);
  r.Set(TRechteck::StateFlags.ShowCoords, quint8(1));
  RunObjectPass();
  // The centre value stands 22 pixels above the centre's pixel (210, 130).
  EXPECT_GT(Inked(QRect(205, 105, 40, 12)), 0);
}

// The objects are not entered in ObjectList, because the kind is asked directly and no pass runs.
// Unturned, a part lists further points besides its centre; with any of the tested rotations only
// the centre is left.
TEST_F(ObjectPassTest, ATurnedCirclePartShowsItsCentreValueOnly) {
  for (Kind kind : {Kind::KRA, Kind::KRB}) {
    SCOPED_TRACE(int(kind));
    ClearObjectStores();
    const qint32 i = Store(kind).Append();
    ObjectRecord& r = Objects(kind)[size_t(i)];
    r.Set(TKreisAusschnitt::CentreGripX, 1.0);
    r.Set(TKreisAusschnitt::CentreGripY, 2.0);
    std::vector<CoordinatePoint> points;
    Capabilities(kind).coordinatePoints(r, points);
    EXPECT_GT(points.size(), 1u);
    r.Set(TKreisAusschnitt::SelfRotationAngle, 30.0);
    // Emptied so that the count below comes from the second call alone.
    points.clear();
    Capabilities(kind).coordinatePoints(r, points);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].x, 1.0);
    EXPECT_EQ(points[0].y, 2.0);
  }
  // The segment has its own record type and so its own angle field, which is why it cannot join
  // the loop above.
  const qint32 i = Store(Kind::KRS).Append();
  ObjectRecord& segment = Objects(Kind::KRS)[size_t(i)];
  segment.Set(TKreisAbschnitt::SelfRotationAngle, 45.0);
  std::vector<CoordinatePoint> points;
  Capabilities(Kind::KRS).coordinatePoints(segment, points);
  EXPECT_EQ(points.size(), 1u);
}

}  // namespace
}  // namespace kv
