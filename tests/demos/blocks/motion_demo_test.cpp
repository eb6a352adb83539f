#include "demos/blocks/motion_demo.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <cmath>
#include <random>

#include "demos/blocks/block_fixture.h"
#include "demos/blocks/motion_maps.h"
#include "demos/demonstration_painter.h"

namespace kv {
namespace {

void ExpectPoints(const std::vector<QPointF>& got, const std::vector<QPointF>& want, double tolerance) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x(), want[i].x(), tolerance) << i;
    EXPECT_NEAR(got[i].y(), want[i].y(), tolerance) << i;
  }
}

const std::vector<QPointF> kTriangle{{2, 6}, {2, 2}, {8, 2}};

// ---- The coordinate maps ----------------------------------------------------------------------------

TEST(MotionMapsTest, StretchReflectionAndMirrorLine) {
  EXPECT_EQ(DemoReflectX(3, 1, {1, 1}), -1);
  EXPECT_EQ(DemoReflectY(3, 1, {1, 1}), 1);
  for (double k : {1.0, 0.0, -2.5}) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(DemoScaleX(4, -3, {1, 2}, k), 1 + k * 3);
    EXPECT_DOUBLE_EQ(DemoScaleY(4, -3, {1, 2}, k), 2 - k * 5);
    EXPECT_EQ(DemoScaleX(1, 2, {1, 2}, k), 1) << "the centre is fixed";
  }
  struct Case {
    QPointF p, l1, l2, image;
  };
  const Case cases[] = {
      {{2, 0}, {0, 0}, {2, 2}, {0, 2}},
      {{5, 4}, {0, 1}, {3, 1}, {5, -2}},
      {{-1, 7}, {2, 0}, {2, 5}, {5, 7}},  // vertical: 3 left becomes 3 right
      {{4, 3}, {1, 1}, {1, 1}, {4, -1}},  // equal points: the horizontal line through them
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(StoredLineCoordX(c.p.x(), c.p.y(), c.l1, c.l2), c.image.x(), 1e-12);
    EXPECT_NEAR(StoredLineCoordY(c.p.x(), c.p.y(), c.l1, c.l2), c.image.y(), 1e-12);
  }
}

TEST(MotionMapsTest, MirrorImagesStayExactAlsoNearTheLine) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coordinate(-20, 20), along(-3, 3), off(-1e-7, 1e-7);
  for (int run = 0; run < 2000; ++run) {
    const QPointF l1(coordinate(random), coordinate(random)), l2(coordinate(random), coordinate(random));
    const QPointF d = l2 - l1;
    const double length = std::hypot(d.x(), d.y());
    if (length < 1e-3) continue;
    const QPointF normal(-d.y() / length, d.x() / length);
    const double t = along(random), h = run % 2 ? off(random) : coordinate(random);
    const QPointF p = l1 + t * d + h * normal;
    const QPointF q(StoredLineCoordX(p.x(), p.y(), l1, l2), StoredLineCoordY(p.x(), p.y(), l1, l2));
    const QPointF expected = l1 + t * d - h * normal;
    ASSERT_NEAR(q.x(), expected.x(), 1e-9 * (1 + std::abs(t) * length));
    ASSERT_NEAR(q.y(), expected.y(), 1e-9 * (1 + std::abs(t) * length));
  }
  // A point on the line stays where it is.
  const QPointF on(1.5, 1.5);
  EXPECT_NEAR(StoredLineCoordX(on.x(), on.y(), {0, 0}, {2, 2}), 1.5, 1e-12);
  EXPECT_NEAR(StoredLineCoordY(on.x(), on.y(), {0, 0}, {2, 2}), 1.5, 1e-12);
}

// ---- The images of the kinds -------------------------------------------------------------------------

TEST(MapMotionTest, ImagesOfTheStartTriangle) {
  struct Case {
    MotionKind kind;
    MotionParameters p;
    std::vector<QPointF> defining, images;
  };
  const Case cases[] = {
      {MotionKind::Rotation, {90, 150, 150}, {{0, 0}}, {{-6, 2}, {-2, 2}, {-2, 8}}},
      {MotionKind::Similarity, {90, 150, 150}, {{0, 0}}, {{-9, 3}, {-3, 3}, {-3, 12}}},
      {MotionKind::PointReflection, {}, {{0, 0}}, {{-2, -6}, {-2, -2}, {-8, -2}}},
      {MotionKind::CentralStretching, {190, 0, 0}, {{0, 0}}, {{3.8, 11.4}, {3.8, 3.8}, {15.2, 3.8}}},
      {MotionKind::Translation, {500, 400, 0}, {}, {{7, 10}, {7, 6}, {13, 6}}},
      {MotionKind::TranslationStretching, {500, 400, 120}, {}, {{8, 10.8}, {8, 6}, {15.2, 6}}},
      {MotionKind::LineReflection, {}, {{0, 0}, {-2, 9}}, {{-4.353, 4.588}, {-2.659, 0.965}, {-8.094, -1.576}}},
      {MotionKind::ParallelStretching,
       {60, 0, 0},
       {{0, 0}, {-9, 6}, {6, -3}, {-7, 1}},
       {{-6.171, 8.514}, {-1.714, 3.143}, {-0.171, 4.514}}},
      {MotionKind::Rotation, {0, 0, 0}, {{1, 1}}, kTriangle},
      {MotionKind::CentralStretching, {100, 0, 0}, {{3, -4}}, kTriangle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    ExpectPoints(MapMotion(c.kind, c.p, c.defining, kTriangle).images, c.images, 5e-4);
  }
  const MotionImage turned = MapMotion(MotionKind::Similarity, {90, 150, 0}, std::vector<QPointF>{{0, 0}}, kTriangle);
  ExpectPoints(turned.turned, {{-6, 2}, {-2, 2}, {-2, 8}}, 1e-12);
  EXPECT_NEAR(turned.radii[0], std::sqrt(40.0), 1e-12);
  EXPECT_NEAR(turned.radii[2], std::sqrt(68.0), 1e-12);
}

TEST(MapMotionTest, LineReflectionSegmentsAreBisectedByTheLine) {
  const std::vector<QPointF> line{{0, 0}, {-2, 9}};
  const MotionImage image = MapMotion(MotionKind::LineReflection, {}, line, kTriangle);
  const QPointF d = line[1] - line[0];
  for (size_t i = 0; i < kTriangle.size(); ++i) {
    const QPointF p = kTriangle[i], q = image.images[i], mid = (p + q) / 2;
    EXPECT_NEAR(mid.x() * d.y() - mid.y() * d.x(), 0, 1e-12) << "the midpoint lies on the line";
    const QPointF pq = q - p;
    EXPECT_NEAR(pq.x() * d.x() + pq.y() * d.y(), 0, 1e-12) << "P P' is perpendicular to it";
  }
}

TEST(MapMotionTest, ParallelStretchingMovesAlongTheDirectionAndKeepsTheDrawnAxis) {
  const double a = -6.0 / 9, b = -4.0 / 13;
  const auto distance = [a](QPointF p, QPointF axis) {  // from the line of slope a through `axis`
    return ((p.y() - axis.y()) - a * (p.x() - axis.x())) / std::sqrt(1 + a * a);
  };
  for (QPointF d1 : {QPointF(0, 0), QPointF(1, 0)}) {
    SCOPED_TRACE(d1.x());
    const std::vector<QPointF> defining{d1, d1 + QPointF(-9, 6), {6, -3}, {-7, 1}};
    const MotionImage image = MapMotion(MotionKind::ParallelStretching, {60, 0, 0}, defining, kTriangle);
    for (size_t i = 0; i < kTriangle.size(); ++i) {
      const QPointF p = kTriangle[i], q = image.images[i];
      EXPECT_NEAR((q.y() - p.y()) / (q.x() - p.x()), b, 1e-12);
      EXPECT_NEAR(distance(q, d1) / distance(p, d1), 0.6, 1e-12);
    }
    // Points of the drawn axis stay where they are.
    const std::vector<QPointF> onAxis{d1 + QPointF(3, -2), d1 + QPointF(-4.5, 3)};
    ExpectPoints(MapMotion(MotionKind::ParallelStretching, {60, 0, 0}, defining, onAxis).images, onAxis, 1e-12);
  }
}

TEST(AxesParallelTest, SlopeBands) {
  struct Case {
    double a, b;
    bool parallel;
  };
  const Case cases[] = {{10000, 10000, true}, {10000, 2, false}, {0.5, 10000, false}, {0.5, 0.505, true},
                        {0.5, 0.52, false},   {2, 2.04, true},     {2, 2.06, false},    {25, 29, true},
                        {25, 31, false},      {-0.6667, -0.3077, false}};
  for (const Case& c : cases) EXPECT_EQ(AxesParallel(c.a, c.b), c.parallel) << c.a << " " << c.b;
}

// ---- The block ----------------------------------------------------------------------------------------

class MotionDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterMotionDemonstration();
    DemoNumber = kDemoMotions;
    Form320 = new TForm320();
    SectionStyles[22].Colours[2] = kAux;
    FillColours[19] = kGivenFill;
    FillColours[24] = kImageFill;
    RegisterObjectPass([this] { ++passes_; });
  }
  void TearDown() override {
    RegisterObjectPass({});
    delete Form320.data();
    RegisterDemonstration(kDemoMotions, {});
    BlockTest::TearDown();
  }
  // The kind's button clicked, as the user does.
  void Choose(MotionKind kind) {
    Form320->KindButton(kind)->setChecked(true);
    Form320->KindClick(kind);
  }
  bool AuxAt(QPointF p) const { return Ink(QPoint(DemoSx(p.x()), DemoSy(p.y())), kAux, 1); }
  QString TextAt(int x, int y) const {
    for (const Written& w : written_)
      if (w.x == x && w.y == y) return w.text;
    return {};
  }

  static constexpr TColor kAux = 0x00A0FF, kGivenFill = 0xC0FFC0, kImageFill = 0xFFC0C0;
  int passes_ = 0;
};

TEST_F(MotionDemoTest, RotationTurnsTheTriangleWithArcsAndValueTexts) {
  Choose(MotionKind::Rotation);
  Draw();
  EXPECT_EQ(DemoPointCount, 4);
  EXPECT_EQ(TextAt(20, 20), "Points:");
  EXPECT_EQ(TextAt(20, 40), "RP (0.000 / 0.000)");
  EXPECT_EQ(TextAt(20, 75), "P1 (2.000 / 6.000)");
  EXPECT_EQ(TextAt(20, 105), "P3 (8.000 / 2.000)");
  EXPECT_EQ(TextAt(20, 135), "P4 (-6.000 / 2.000)");
  EXPECT_EQ(TextAt(20, 165), "P6 (-2.000 / 8.000)");
  EXPECT_EQ(TextAt(DemoSx(-2) + 15, DemoSy(2) - 5), "P5 (-2.000 / 2.000)");
  EXPECT_EQ(Form320->Label1->text(), "90 °");
  // Each arc runs a quarter turn about the centre; its middle lies 45° on from the vertex.
  // Each arc runs a quarter turn counter-clockwise about the centre (the dashes leave gaps, so three
  // places near its middle are looked at), none the other way round.
  for (QPointF p : kTriangle) {
    const double r = std::hypot(p.x(), p.y()), t = std::atan2(p.y(), p.x());
    int inked = 0, behind = 0;
    for (double d : {35.0, 45.0, 55.0}) {
      const double on = t + d * M_PI / 180, off = t - d * M_PI / 180;
      inked += AuxAt({r * std::cos(on), r * std::sin(on)}) ||
               testing_support::UnderText(ObjectLayer, QPoint(DemoSx(r * std::cos(on)), DemoSy(r * std::sin(on))));
      behind += AuxAt({r * std::cos(off), r * std::sin(off)});
    }
    EXPECT_GE(inked, 2) << p.x() << " " << p.y();
    EXPECT_EQ(behind, 0) << p.x() << " " << p.y();
  }
  EXPECT_GT(Colour(kImageFill), 0);
  EXPECT_GT(Colour(clRed), 0) << "the centre";
  EXPECT_EQ(DemoPointPixels[4], QPoint(DemoSx(8), DemoSy(2)));
  EXPECT_EQ(passes_, 1);

  // No turn: the image lies on the polygon, no arcs.
  Form320->Scr_Winkel->setValue(0);
  Draw();
  EXPECT_EQ(Colour(kAux), 0);
  EXPECT_EQ(TextAt(20, 135), "P4 (2.000 / 6.000)");
}

// A point on the top or bottom edge of the view keeps its label whole inside the view (the start
// figure's P5 at (-3 / 12) on the top edge was cut in half).
TEST_F(MotionDemoTest, LabelsOfPointsOnTheEdgeStayInsideTheView) {
  for (double topY : {12.0, 12.2, 23.0}) {
    SCOPED_TRACE(topY);
    Choose(MotionKind::Similarity);
    Form320->Chb_Punkte->setChecked(true);
    Form320->Chb_Koord->setChecked(true);
    ViewYO = topY;
    ViewYU = topY - 420 * ScaleY;
    OriginY = topY / ScaleY;  // the top edge on the layer's row ScreenOffsetY
    Draw();
    const int top = DemoSy(ViewYO), bottom = DemoSy(ViewYU);
    QFont bold = DemoCanvas().Font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int onEdge = 0;
    for (const Written& w : written_) {
      if (w.x == 20) continue;
      const QRect box(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height());
      if (box.bottom() < top || box.top() > bottom) continue;  // the label of a point out of view
      onEdge += box.top() <= top + 2 || box.bottom() >= bottom - 2;
      EXPECT_GT(box.top(), top) << w.text.toStdString();
      EXPECT_LT(box.bottom(), bottom) << w.text.toStdString();
    }
    EXPECT_GT(onEdge, 0) << Labels().join(" | ").toStdString() << " " << top << " " << bottom;
  }
}

TEST_F(MotionDemoTest, CentralStretchingByOneDrawsOnlyTheLinesFromTheCentre) {
  Choose(MotionKind::CentralStretching);
  Form320->Scr_Winkel->setValue(100);
  Draw();
  EXPECT_EQ(TextAt(20, 40), "IP (0.000 / 0.000)");
  EXPECT_EQ(TextAt(20, 135), "P4 (2.000 / 6.000)");
  EXPECT_TRUE(AuxAt({1, 3})) << "the line from the centre to P1";
  Form320->Scr_Winkel->setValue(50);
  Draw();
  EXPECT_TRUE(AuxAt({1.5, 4.5})) << "P1 to its image";
}

TEST_F(MotionDemoTest, ParallelAxesEndThePainter) {
  Choose(MotionKind::ParallelStretching);
  EXPECT_EQ(DemoPointCount, 7);
  Draw();
  EXPECT_EQ(passes_, 1);
  EXPECT_EQ(TextAt(20, 40), "IP1 (0.000 / 0.000)");
  EXPECT_EQ(TextAt(20, 120), "P1 (2.000 / 6.000)");
  EXPECT_EQ(TextAt(20, 180), "P4 (-6.171 / 8.514)");

  struct Case {
    std::array<QPointF, 4> defining;
    bool ends;
  };
  const Case cases[] = {
      {{QPointF(0, 0), QPointF(0, 5), QPointF(3, 0), QPointF(3, 4)}, true},   // both vertical
      {{QPointF(0, 0), QPointF(0, 5), QPointF(3, 0), QPointF(5, 4)}, false},  // one vertical
      {{QPointF(0, 0), QPointF(4, 2), QPointF(3, 0), QPointF(7, 2.02)}, true},
  };
  for (const Case& c : cases) {
    for (int k = 0; k < 4; ++k) {
      DemoPointX[size_t(k + 1)] = c.defining[size_t(k)].x();
      DemoPointY[size_t(k + 1)] = c.defining[size_t(k)].y();
    }
    passes_ = 0;
    Draw();
    EXPECT_EQ(passes_, c.ends ? 0 : 1);
    EXPECT_EQ(Texts().isEmpty(), c.ends);
    EXPECT_EQ(Colour(kImageFill) == 0, c.ends);
    EXPECT_GT(Colour(kGivenFill), 0) << "the given polygon is drawn first";
  }
}

TEST_F(MotionDemoTest, WithoutPointsTheCentreMarkerStays) {
  Choose(MotionKind::PointReflection);
  Form320->Chb_Punkte->setChecked(false);
  Draw();
  EXPECT_TRUE(Labels().isEmpty());
  EXPECT_EQ(Colour(clGreen), 0);
  EXPECT_TRUE(Ink(QPoint(DemoSx(0), DemoSy(0)), clRed));
  EXPECT_EQ(TextAt(20, 40), "IP (0.000 / 0.000)");

  Form320->Chb_Punkte->setChecked(true);
  Form320->Chb_Koord->setChecked(false);
  Draw();
  EXPECT_EQ(Labels(), QStringList({"IP", "P1", "P2", "P3", "P4", "P5", "P6"}));
  ShowGraphText = 0;
  Form320->Chb_Fuellen->setChecked(false);
  Draw();
  EXPECT_TRUE(Texts().isEmpty());
  EXPECT_EQ(Colour(kGivenFill) + Colour(kImageFill), 0);
}

TEST_F(MotionDemoTest, TranslationNamesEveryPointAsAVertex) {
  Choose(MotionKind::TranslationStretching);
  EXPECT_EQ(DemoPointCount, 3);
  Draw();
  EXPECT_EQ(TextAt(20, 40), "P1 (2.000 / 6.000)");
  EXPECT_EQ(TextAt(20, 70), "P3 (8.000 / 2.000)");
  EXPECT_EQ(TextAt(20, 100), "P4 (8.000 / 10.800)");
  EXPECT_EQ(TextAt(20, 130), "P6 (15.200 / 6.000)");
  EXPECT_EQ(Form320->Label7->text(), "1.20");
  EXPECT_TRUE(AuxAt({4.5, 8})) << "P1 to its translated point (7; 10)";
  EXPECT_EQ(Colour(clRed), 0);
}

TEST_F(MotionDemoTest, LineReflectionDrawsTheMirrorLine) {
  Choose(MotionKind::LineReflection);
  EXPECT_EQ(DemoPointCount, 5);
  Draw();
  EXPECT_EQ(TextAt(20, 55), "IP2 (-2.000 / 9.000)");
  EXPECT_EQ(TextAt(20, 90), "P1 (2.000 / 6.000)");
  EXPECT_EQ(TextAt(20, 150), "P4 (-4.353 / 4.588)");
  EXPECT_TRUE(Ink(QPoint(DemoSx(-1), DemoSy(4.5))) || testing_support::UnderText(ObjectLayer, QPoint(DemoSx(-1), DemoSy(4.5))))
      << "the mirror line";
  EXPECT_TRUE(Ink(QPoint(DemoSx(1), DemoSy(-4.5)))) << "beyond the line points";
  // Equal line points: the horizontal line through them.
  DemoPointX[2] = 0;
  DemoPointY[2] = 0;
  Draw();
  EXPECT_EQ(TextAt(20, 150), "P4 (2.000 / -6.000)");
  EXPECT_TRUE(Ink(QPoint(DemoSx(-12), DemoSy(0))));
}

// ---- The panel ---------------------------------------------------------------------------------------

TEST_F(MotionDemoTest, KindsSetTheirBarsCountsAndStartPoints) {
  struct Case {
    MotionKind kind;
    int count, limit;
    std::array<bool, 3> shown;
    int minimum, maximum, position;
    const char* value;
  };
  const Case cases[] = {
      {MotionKind::Rotation, 4, 10, {true, false, false}, 0, 360, 90, "90 °"},
      {MotionKind::ParallelStretching, 7, 7, {true, false, false}, -500, 500, 60, "0.60"},
      {MotionKind::Similarity, 4, 10, {true, true, false}, 0, 360, 90, "90 °"},
      {MotionKind::TranslationStretching, 3, 10, {true, true, true}, -2000, 2000, 500, "5.00"},
      {MotionKind::CentralStretching, 4, 10, {true, false, false}, -500, 500, 190, "1.90"},
      {MotionKind::PointReflection, 4, 10, {false, false, false}, -500, 500, 190, nullptr},
      {MotionKind::LineReflection, 5, 10, {false, false, false}, -500, 500, 190, nullptr},
  };
  Form320->show();
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    Choose(c.kind);
    EXPECT_EQ(DemoPointCount, c.count);
    EXPECT_EQ(Form320->Spin_Anzahl->maximum(), c.limit);
    const std::array<QScrollBar*, 3> bars{Form320->Scr_Winkel, Form320->Scr_Verschieb, Form320->Scr_Streck};
    const std::array<QLabel*, 3> values{Form320->Label1, Form320->Label4, Form320->Label7};
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(bars[k]->isVisible(), c.shown[k]) << k;
      EXPECT_EQ(values[k]->isVisible(), c.shown[k]) << k;
    }
    EXPECT_EQ(Form320->Scr_Winkel->minimum(), c.minimum);
    EXPECT_EQ(Form320->Scr_Winkel->maximum(), c.maximum);
    EXPECT_EQ(Form320->Scr_Winkel->value(), c.position);
    if (c.value) {
      EXPECT_EQ(Form320->Label1->text(), c.value);
    }
    const QList<QPointF> start = MotionStartPoints(c.kind, 3);
    for (int k = 1; k <= c.count; ++k) EXPECT_EQ(QPointF(DemoPointX[size_t(k)], DemoPointY[size_t(k)]), start[k - 1]);
  }
  // Ten vertices of a rotation end at (2; 8); parallel stretching brings the count down to 7.
  Choose(MotionKind::Rotation);
  Form320->Spin_Anzahl->setValue(10);
  EXPECT_EQ(DemoPointCount, 11);
  EXPECT_EQ(QPointF(DemoPointX[11], DemoPointY[11]), QPointF(2, 8));
  Choose(MotionKind::ParallelStretching);
  EXPECT_EQ(Form320->Spin_Anzahl->value(), 7);
  EXPECT_EQ(DemoPointCount, 11);
  EXPECT_EQ(QPointF(DemoPointX[11], DemoPointY[11]), QPointF(5, 8));
}

TEST(MotionStartPointsTest, StartPolygons) {
  EXPECT_EQ(MotionStartPoints(MotionKind::Translation, 4), QList<QPointF>({{2, 6}, {2, 2}, {8, 2}, {8, 6}}));
  EXPECT_EQ(MotionStartPoints(MotionKind::Translation, 5),
            QList<QPointF>({{2, 6}, {2, 2}, {8, 2}, {8, 8}, {2, 8}}));
  EXPECT_EQ(MotionStartPoints(MotionKind::LineReflection, 6),
            QList<QPointF>({{0, 0}, {-2, 9}, {2, 6}, {2, 2}, {8, 2}, {8, 8}, {7, 8}, {6, 8}}));
  EXPECT_EQ(MotionStartPoints(MotionKind::ParallelStretching, 3).mid(0, 4),
            QList<QPointF>({{0, 0}, {-9, 6}, {6, -3}, {-7, 1}}));
}

// A point label stands on a cell of the background a few pixels wider than its text: the fill of the
// polygon and of its image and their edges stop there (P1 on the edge P1-P2 stood half on the fill).
TEST_F(MotionDemoTest, PointLabelsStandOnACellOfTheBackground) {
  const struct {
    MotionKind kind;
    QPointF moved;  // the new place of the second vertex, as a drag leaves it
  } cases[] = {{MotionKind::Similarity, {2, 2}}, {MotionKind::Rotation, {2, 2}}, {MotionKind::Similarity, {4, 1}},
               {MotionKind::PointReflection, {5, 3}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.moved.x() << " " << c.moved.y());
    Choose(c.kind);
    Form320->Chb_Punkte->setChecked(true);
    Form320->Chb_Koord->setChecked(true);
    Form320->Chb_Fuellen->setChecked(true);
    const int defining = MotionDefiningCount(c.kind);
    DemoPointX[size_t(defining + 2)] = c.moved.x();
    DemoPointY[size_t(defining + 2)] = c.moved.y();
    Draw();
    QFont bold = DemoCanvas().Font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int labels = 0;
    for (const Written& w : written_) {
      if (w.x == 20) continue;
      ++labels;
      const QRect cell = QRect(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height())
                             .adjusted(-kDemoTextMargin, -kDemoTextMargin, kDemoTextMargin, kDemoTextMargin);
      EXPECT_EQ(Colour(kGivenFill, cell) + Colour(kImageFill, cell), 0) << w.text.toStdString();
    }
    EXPECT_GE(labels, 6);
    EXPECT_GT(Colour(kGivenFill), 0);
    EXPECT_GT(Colour(kImageFill), 0);
  }
}

}  // namespace
}  // namespace kv
