/*
 * Checks how stored 3D object records become wire segments, attributes, scales and a caption. A
 * typical test creates records in the shared store, fills their fields, calls Build and then reads
 * the globals it left behind, such as SolidSegs, ObjectAttrs, PointScale and CoordRange. UserEnd
 * turns a segment end back into object coordinates, so expected points can be worked out by hand.
 * Because store and results are global, a test that builds several unrelated scenes empties the
 * store between them.
 */
#include <cmath>

#include "core/number_text.h"
#include "objects3d_fixture.h"

namespace kv {
namespace {

using testing_support::NewObject3D;
using testing_support::UserEnd;

class ObjectSceneTest : public testing_support::Objects3dTest {
 protected:
  // T is deduced from the field and from the value, and both must agree, so a double field needs
  // 4.0 and not 4.
  template <class T>
  static void Set(quint8* r, Field<T> f, T v) {
    WriteField(r, f, v);
  }
  static quint8* Pyramid(double gamma1 = 0, double gamma2 = 0, double alpha1 = 0, double beta1 = 0) {
    quint8* r = NewObject3D(Kind3D::PYR);
    namespace T = TPyramid3D;
    Set(r, T::A, 4.0), Set(r, T::B, 2.0), Set(r, T::Height, 3.0);
    Set(r, T::Gamma, gamma1), Set(r, T::Gamma2, gamma2), Set(r, T::Alpha, alpha1), Set(r, T::Beta, beta1);
    return r;
  }
  static quint8* Cuboid(double x, double y, double z, double gamma1 = 0) {
    quint8* r = NewObject3D(Kind3D::QUA);
    namespace T = TCuboid3D;
    Set(r, T::DX, 4.0), Set(r, T::DY, 2.0), Set(r, T::DZ, 6.0), Set(r, T::Gamma, gamma1);
    Set(r, T::X, x), Set(r, T::Y, y), Set(r, T::Z, z);
    return r;
  }
  // Each end has three equal coordinates, so the larger of a and b alone decides the extent of the
  // scene when both are positive.
  static void Line(double a, double b) {
    quint8* r = NewObject3D(Kind3D::STR);
    namespace T = TLine3D;
    Set(r, T::X1, a), Set(r, T::Y1, a), Set(r, T::Z1, a), Set(r, T::X2, b), Set(r, T::Y2, b), Set(r, T::Z2, b);
  }
  // The array holds one entry more than there are segments once something has been built. The cast
  // to int comes before the subtraction, so an empty array gives -1 instead of a huge unsigned
  // number.
  static int Segments() { return int(SolidSegs.size()) - 1; }
};

TEST_F(ObjectSceneTest, PyramidEdgesAndApexFollowBothAngleSets) {
  // The untilted apex is (0, 0, 3). Gamma 90 takes it to -X while Gamma2 90 takes it to +X, so
  // swapping the two angles or their signs fails here.
  const struct {
    double gamma1, gamma2, alpha1, beta1;
    UserPoint apex;
  } cases[] = {{0, 0, 0, 0, {0, 0, 3}}, {90, 0, 0, 0, {-3, 0, 0}}, {0, 90, 0, 0, {3, 0, 0}}, {0, 0, 0, 90, {0, -3, 0}}};
  for (const auto& c : cases) {
    EmptyObjectStore();
    Pyramid(c.gamma1, c.gamma2, c.alpha1, c.beta1);
    Build();
    ASSERT_EQ(Segments(), 8);
    // Segments 0 to 3 are taken by the base, so segment 4 is the first to end at the apex.
    EXPECT_USER_POINT(UserEnd(4, true), c.apex.x, c.apex.y, c.apex.z);
  }
  EmptyObjectStore();
  Pyramid();
  Build();
  EXPECT_USER_POINT(UserEnd(0), -2, 1, 0);
  EXPECT_USER_POINT(UserEnd(0, true), -2, -1, 0);
  EmptyObjectStore();
  // Alpha 90 maps (x, y) to (-y, x): the base corner (-2, 1) goes to (-1, -2).
  Pyramid(0, 0, 90);
  Build();
  EXPECT_USER_POINT(UserEnd(0), -1, -2, 0);
  EXPECT_USER_POINT(UserEnd(0, true), 1, -2, 0);
}

TEST_F(ObjectSceneTest, ParallelepipedEdgesAndStoredEdgePoints) {
  Cuboid(0, 0, 0);
  Build();
  ASSERT_EQ(Segments(), 12);
  EXPECT_USER_POINT(UserEnd(0), 2, -1, 3);
  EXPECT_USER_POINT(UserEnd(0, true), 2, 1, 3);
  EmptyObjectStore();
  // Gamma 90 maps (x, z) to (-z, x), so the corner (2, -1, 3) goes to (-3, -1, 2).
  Cuboid(0, 0, 0, 90);
  Build();
  EXPECT_USER_POINT(UserEnd(0), -3, -1, 2);
  EXPECT_USER_POINT(UserEnd(0, true), -3, 1, 2);
  // The edge points written back into the record must stay in object units whatever scale the
  // build uses. The first corner is the centre plus half the sizes: (10 + 2, 20 - 1, 30 + 3) =
  // (12, 19, 33).
  for (double k : {1.0, 0.5}) {
    EmptyObjectStore();
    quint8* r = Cuboid(10, 20, 30);
    Build(k);
    namespace T = TCuboid3D;
    for (int e : {0, 1})
      EXPECT_USER_POINT((UserPoint{ReadField(r, T::EdgeX, e), ReadField(r, T::EdgeY, e), ReadField(r, T::EdgeZ, e)}), 12,
                        19, 33);
    EXPECT_USER_POINT((UserPoint{ReadField(r, T::EdgeX, 11), ReadField(r, T::EdgeY, 11), ReadField(r, T::EdgeZ, 11)}),
                      12, 21, 33);
    EXPECT_USER_POINT(UserEnd(0, false, k), 12, 19, 33);
  }
}

TEST_F(ObjectSceneTest, RectangleEdgesAndCorners) {
  quint8* r = NewObject3D(Kind3D::VIE);
  namespace T = TRectangle3D;
  Set(r, T::A, 4.0), Set(r, T::B, 2.0), Set(r, T::X, 10.0), Set(r, T::Y, 20.0), Set(r, T::Z, 30.0);
  Build();
  ASSERT_EQ(Segments(), 4);
  EXPECT_USER_POINT(UserEnd(0), 8, 21, 30);
  EXPECT_USER_POINT(UserEnd(0, true), 8, 19, 30);
  // The stored corner has X with the opposite sign: the drawn edge starts at 10 - 2 = 8, the
  // record holds -8.
  EXPECT_USER_POINT((UserPoint{ReadField(r, T::CornerX), ReadField(r, T::CornerY), ReadField(r, T::CornerZ)}), -8, 21, 30);
  EmptyObjectStore();
  r = NewObject3D(Kind3D::VIE);
  // Alpha2 turns the other way from the pyramid's Alpha: (x, y) goes to (y, -x), so (-2, 1)
  // becomes (1, 2).
  Set(r, T::A, 4.0), Set(r, T::B, 2.0), Set(r, T::Alpha2, 90.0);
  Build();
  EXPECT_USER_POINT(UserEnd(0), 1, 2, 0);
  EXPECT_USER_POINT(UserEnd(0, true), -1, 2, 0);
}

TEST_F(ObjectSceneTest, EntriesThatNameNoRecordAddNothing) {
  Line(1, 2);
  Line(3, 4);
  // Just one of these six entries may yield a segment, and it must be the first line, which starts
  // at (1, 1, 1); the second would start at (3, 3, 3).
  ObjectOrder = {"str-1", "XYZ-1", "STR1", "STR-7", "STR-00001", "STR-"};
  Build();
  ASSERT_EQ(Segments(), 1);
  EXPECT_USER_POINT(UserEnd(0), 1, 1, 1);
}

// A scene of tiny objects keeps the significant digits of its unit: 1 unit = 0.000 reads as no unit.
TEST_F(ObjectSceneTest, ATinySceneKeepsTheDigitsOfItsUnit) {
  Line(0.0005, 0.001);
  Build();
  EXPECT_DOUBLE_EQ(CoordRange, 0.001);
  const QString r = FixedText(0.001, 3, 10);
  EXPECT_EQ(ObjectSceneCaption(),
            "3D - Objects in space   -" + r + " <= X, Y, Z <= " + r + "    1 unit = " + ShortText(0.00005, 6));
}

TEST_F(ObjectSceneTest, OneLineSetsScaleRangeAndCaption) {
  Line(1, 2);
  Build();
  EXPECT_EQ(Segments(), 1);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 2);
  EXPECT_DOUBLE_EQ(CubeScale, 1);
  EXPECT_DOUBLE_EQ(PointScale, 1);
  EXPECT_DOUBLE_EQ(CoordRange, 2);
  // One unit is a twentieth of the range: 2 / 20 = 0.1.
  const QString two = FixedText(2, 3, 10), unit = FixedText(0.1, 3, 10);
  EXPECT_EQ(ObjectSceneCaption(), "3D - Objects in space   -" + two + " <= X, Y, Z <= " + two + "    1 unit = " + unit);
  ShrinkForRotation = 1;
  Build();
  // The rotation margin divides the scale by the square root of 2.
  EXPECT_NEAR(PointScale, 0.70710678, 1e-8);
  // The second build puts the largest coordinate on the cube.
  ShrinkForRotation = 0;
  Build(1);
  // Build takes the point scale to use and leaves a newly computed one in PointScale, so passing
  // that back applies the fitted scale.
  Build(PointScale);
  EXPECT_NEAR(SolidSegs[0].X2 / SceneScale, 2, 1e-12);
  EXPECT_DOUBLE_EQ(CubeScale, 1);
}

TEST_F(ObjectSceneTest, TheCaptionFollowsAxesFrameAndFile) {
  ObjectFileName = "[room.ddo]";
  CoordRange = 5;
  const QString five = FixedText(5, 3, 10);
  EXPECT_EQ(ObjectSceneCaption(),
            "3D - Objects in space  [room.ddo] -" + five + " <= X, Y, Z <= " + five + "    1 unit = " + FixedText(0.25, 3, 10));
  // The settings add up: without axes the unit text goes, and without the frame the range goes as
  // well.
  ShowAxes = 0;
  EXPECT_EQ(ObjectSceneCaption(), "3D - Objects in space  [room.ddo] -" + five + " <= X, Y, Z <= " + five);
  FrameMode = 0;
  EXPECT_EQ(ObjectSceneCaption(), "3D - Objects in space  [room.ddo]");
}

TEST_F(ObjectSceneTest, AnEmptySceneKeepsTheDefaultRangeAndFillsTheTables) {
  // With divisor 4 the table advances by half a degree per entry, so entry 4 is the sine of 2
  // degrees.
  AngleStepDivisor = 4;
  Build(0);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 0);
  EXPECT_DOUBLE_EQ(CubeScale, 2);
  EXPECT_DOUBLE_EQ(PointScale, 2);
  EXPECT_DOUBLE_EQ(CoordRange, 2);
  EXPECT_NEAR(SinTable[4], std::sin(2 * M_PI / 180), 1e-15);
  EXPECT_NEAR(SinTable[1], std::sin(0.5 * M_PI / 180), 1e-15);
  EXPECT_TRUE(SolidSegs.empty());
}

TEST_F(ObjectSceneTest, TextsAndPointsAreOneSegmentWithTheirAttribute) {
  quint8* t = NewObject3D(Kind3D::TXT);
  WriteShortString(t, TTextPoint3D::Text, QStringLiteral("Hi"));
  WriteField(t, TTextPoint3D::FontSize, quint8(12));
  WriteField(t, TTextPoint3D::Colour, qint32(255));
  quint8* p = NewObject3D(Kind3D::PKT);
  WriteField(p, TTextPoint3D::X, 1.0);
  // The point's stored pen style must not reach its attribute, which is expected to stay 0 below.
  WriteField(p, PenStyleField(TTextPoint3D::kTail), quint8(2));
  Build();
  ASSERT_EQ(Segments(), 2);
  EXPECT_EQ(ObjectAttrs[0].Kind, 2);
  EXPECT_EQ(ObjectAttrs[0].Text, "Hi");
  EXPECT_EQ(ObjectAttrs[0].FontSize, 12);
  EXPECT_EQ(ObjectAttrs[0].Colour, TColor(255));
  EXPECT_EQ(ObjectAttrs[1].Kind, 0);
  EXPECT_EQ(ObjectAttrs[1].PenStyle, 0);
  EXPECT_EQ(ObjectAttrs[1].PenWidth, 1);
  EXPECT_USER_POINT(UserEnd(1, true), 1, 0, 0);
}

TEST_F(ObjectSceneTest, TriangleCloses) {
  quint8* r = NewObject3D(Kind3D::DRE);
  namespace T = TTriangle3D;
  Set(r, T::X1, 1.0), Set(r, T::Y2, 1.0), Set(r, T::Z3, 1.0);
  WriteField(r, PenWidthField(T::kTail), quint8(2));
  Build();
  ASSERT_EQ(Segments(), 3);
  EXPECT_USER_POINT(UserEnd(0), 1, 0, 0);
  EXPECT_USER_POINT(UserEnd(1), 0, 1, 0);
  // The third segment has to end where the first began.
  EXPECT_USER_POINT(UserEnd(2, true), 1, 0, 0);
  EXPECT_EQ(ObjectAttrs[2].PenWidth, 2);
  EXPECT_EQ(ObjectAttrs[2].Kind, 1);
}

TEST_F(ObjectSceneTest, RoundObjects) {
  {
    quint8* r = NewObject3D(Kind3D::ELL);
    Set(r, TEllipse3D::A, 2.0), Set(r, TEllipse3D::B, 1.0), Set(r, TEllipse3D::Alpha, 90.0);
    Build();
    ASSERT_EQ(Segments(), 24);
    EXPECT_USER_POINT(UserEnd(0), 1, 0, 0);
    // A full turn has 24 steps of 15 degrees, so this end is (cos 15°, -2 sin 15°) after the
    // quarter turn.
    EXPECT_USER_POINT(UserEnd(0, true), 0.9659, -0.5176, 0);
  }
  {
    EmptyObjectStore();
    quint8* r = NewObject3D(Kind3D::KRE);
    namespace T = TCircle3D;
    Set(r, T::Radius, 1.0), Set(r, T::X, 1.0), Set(r, T::Y, 2.0), Set(r, T::Z, 3.0), Set(r, T::Beta, 90.0);
    Build();
    EXPECT_USER_POINT(UserEnd(0), 1, 2, 2);
    EXPECT_USER_POINT(UserEnd(0, true), 0.7412, 2, 2.0341);
  }
  {
    EmptyObjectStore();
    Set(NewObject3D(Kind3D::KUG), TSphere3D::Radius, 1.0);
    Build();
    // Seven level rings at heights -1, -0.7 and so on to 0.8, then six upright circles, make 13 *
    // 24 = 312. The ring at -0.7 has radius sqrt(1 - 0.49) = 0.7141.
    ASSERT_EQ(Segments(), 312);
    EXPECT_USER_POINT(UserEnd(0), 0, 0, -1);
    EXPECT_USER_POINT(UserEnd(24), 0, -0.7141, -0.7);
    EXPECT_USER_POINT(UserEnd(24, true), -0.1848, -0.6898, -0.7);
    EXPECT_USER_POINT(UserEnd(7 * 24), -1, 0, 0);
    EXPECT_USER_POINT(UserEnd(10 * 24), 0, 1, 0);
    EmptyObjectStore();
    Set(NewObject3D(Kind3D::KUG), TSphere3D::Radius, -1.0);
    Build();
    // A negative radius leaves no level rings, only the six upright circles: 6 * 24 = 144.
    EXPECT_EQ(Segments(), 144);
  }
  for (Kind3D kind : {Kind3D::ZYL, Kind3D::HOH}) {
    EmptyObjectStore();
    quint8* r = NewObject3D(kind);
    namespace T = TCylinder3D;
    Set(r, T::Height, 2.0), Set(r, T::Radius, 1.0), Set(r, T::X, 1.0), Set(r, T::Y, 2.0), Set(r, T::Z, 3.0);
    Build();
    EXPECT_USER_POINT(UserEnd(0), 1, 1, 3);
    // The two kinds share one record layout but run round the circle in opposite directions. ZYL
    // also has 48 more segments, among them spokes to the centre.
    if (kind == Kind3D::ZYL) {
      ASSERT_EQ(Segments(), 336);
      EXPECT_USER_POINT(UserEnd(0, true), 1.2588, 1.0341, 3);
      EXPECT_USER_POINT(UserEnd(1, true), 1, 2, 3);
    } else {
      ASSERT_EQ(Segments(), 288);
      EXPECT_USER_POINT(UserEnd(0, true), 0.7412, 1.0341, 3);
    }
  }
  const struct {
    double height;
    int segments;
  } cones[] = {{2, 312}, {5, 288}, {-1, 0}};
  for (const auto& c : cones) {
    EmptyObjectStore();
    // Clearing first keeps the previous cone's segments from being counted for the height that
    // draws nothing; the max below turns -1 into 0.
    SolidSegs.clear();
    quint8* r = NewObject3D(Kind3D::KEG);
    Set(r, TCone3D::Radius, 1.0), Set(r, TCone3D::Height, c.height);
    Build();
    EXPECT_EQ(std::max(Segments(), 0), c.segments) << c.height;
    if (c.height == 2) {
      EXPECT_USER_POINT(UserEnd(1, true), 0, 0, 2);
      EXPECT_USER_POINT(UserEnd(2, true), 0, 0, 0);
      // The base ring takes three segments per step (arc, line to the apex, line to the centre),
      // so the next ring starts at 3 * 24 = 72.
      EXPECT_USER_POINT(UserEnd(72), 0, -0.9, 0.2);
    }
  }
}

TEST_F(ObjectSceneTest, NaiveAndFastBuildsAgree) {
  int n = 0;
  for (const Kind3DRow& row : Kind3DRows())
    for (int copy = 0; copy < 2; ++copy, ++n) {
      quint8* r = NewObject3D(row.kind);
      // Every 8 bytes before the tail a number between -3 and 3; sizes stay positive enough for any kind.
      const quint32 tail = Layout3D(row.type).tail;
      // TCylinder3D has its doubles from byte 1 on. The first four values lie between 0.5 and 2.9,
      // later ones between -1.0 and 1.4; n = 1, k = 4 gives 0.5 + 0.8 - 1.5 = -0.2.
      for (quint32 at = row.type == RecordType3D::TCylinder3D ? 1 : 0, k = 0; at + 8 <= tail; at += 8, ++k)
        WriteField(r, Field<double>{at}, 0.5 + double((n * 5 + k * 7) % 25) / 10.0 - (k > 3 ? 1.5 : 0));
      WriteField(r, PenWidthField(tail), quint8(1));
    }
  Build(1);
  // Copies are needed because the naive build writes into the same globals. PointScale is set back
  // to 1 since the first build changed it, and both must start from the same scale.
  const SegmentArray fast = SolidSegs;
  const std::vector<TObjectAttr> attrs = ObjectAttrs;
  PointScale = 1;
  BuildObjectSceneNaive(box_);
  ASSERT_EQ(SolidSegs.size(), fast.size());
  ASSERT_EQ(ObjectAttrs.size(), attrs.size());
  ASSERT_GT(fast.size(), 100u);
  for (size_t i = 0; i < fast.size(); ++i) {
    const TSegment3D &a = fast[i], &b = SolidSegs[i];
    for (auto [x, y] : {std::pair{a.X1, b.X1}, {a.Y1, b.Y1}, {a.Z1, b.Z1}, {a.X2, b.X2}, {a.Y2, b.Y2}, {a.Z2, b.Z2}})
      ASSERT_NEAR(x, y, 1e-12) << i;
    ASSERT_EQ(attrs[i].Colour, ObjectAttrs[i].Colour) << i;
  }
}

TEST_F(ObjectSceneTest, TinySizesEndTheirRings) {
  // This is the smallest positive double. A fraction of it, such as 0.3 of the radius, rounds to
  // zero, so a ring loop that merely adds its step would never end. The ring counts must match
  // those of ordinary sizes.
  Set(NewObject3D(Kind3D::KUG), TSphere3D::Radius, 5e-324);
  quint8* cone = NewObject3D(Kind3D::KEG);
  Set(cone, TCone3D::Radius, 1.0), Set(cone, TCone3D::Height, 5e-324);
  Build();
  EXPECT_EQ(Segments(), 7 * 24 + 6 * 24 + 11 * 24 + 48);
}

TEST_F(ObjectSceneTest, ALaterSmallerBuildCutsTheArrays) {
  Set(NewObject3D(Kind3D::KUG), TSphere3D::Radius, 1.0);
  Line(1, 2);
  Build();
  EXPECT_EQ(Segments(), 313);
  EXPECT_EQ(ObjectAttrs.size(), SolidSegs.size());
  // STR-0 selects the first line, as numbering starts at 0, and leaves the sphere out. Both arrays
  // must shrink to one segment plus the extra entry, with nothing left from the 313 before.
  ObjectOrder = {"STR-0"};
  Build(1);
  EXPECT_EQ(Segments(), 1);
  EXPECT_EQ(ObjectAttrs.size(), 2u);
  EXPECT_DOUBLE_EQ(CubeHalfSize, 2);
}

}  // namespace
}  // namespace kv
