/*
 * Checks the figure of a triangle and its parallel twice: first as the plain lines
 * AngleFigureLines returns in world units, then as the pixels PaintAngleFigure leaves on the
 * shared paint surface. The painter takes its angles from the fields of Form71 and its pen from
 * the section style, so the fixture prepares window, style and surface before a test chooses a
 * view, sets the angles and paints. The pixel tests find their places by converting world points
 * with the same view globals.
 */
#include "geometry/angle_figure.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/circle_angles_window.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;

// SetUp makes this the pen colour; on the white surface a pixel near it can come only from the
// figure.
constexpr TColor kFigure = 0x2040C0;

void ExpectPoint(const QPointF& got, double x, double y, const char* what) {
  EXPECT_NEAR(got.x(), x, 1e-9) << what;
  EXPECT_NEAR(got.y(), y, 1e-9) << what;
}

// A stands at (-1, 0) and C at height 2, so C.x = -1 + 2 / tan 45° = 1 and B.x = 1 + 2 / tan 45° =
// 3.
TEST(AngleFigureLines, FortyFiveDegreesAtBothCorners) {
  const std::optional<QList<QPolygonF>> lines = AngleFigureLines(45, 45);
  ASSERT_TRUE(lines);
  ASSERT_EQ(lines->size(), 7);
  const QPolygonF& sides = (*lines)[0];
  ASSERT_EQ(sides.size(), 3);
  ExpectPoint(sides[0], -1, 0, "A");
  ExpectPoint(sides[1], 1, 2, "C");
  ExpectPoint(sides[2], 3, 0, "B");
  // The sides are drawn on by one unit of length, which at 45° is sqrt(0.5), about 0.707, along
  // each axis.
  const double h = std::sqrt(0.5);
  ExpectPoint((*lines)[1][1], -1 - h, -h, "AC beyond A");
  ExpectPoint((*lines)[2][1], 3 + h, -h, "CB beyond B");
  ExpectPoint((*lines)[3][1], 1 + h, 2 + h, "AC beyond C");
  ExpectPoint((*lines)[4][1], 1 - h, 2 + h, "BC beyond C");
  // The parallel reaches one unit to either side of C, the base one unit beyond A at -1 and B at
  // 3.
  ExpectPoint((*lines)[5][0], 2, 2, "parallel");
  ExpectPoint((*lines)[5][1], 0, 2, "parallel");
  ExpectPoint((*lines)[6][0], -2, 0, "base");
  ExpectPoint((*lines)[6][1], 4, 0, "base");
}

TEST(AngleFigureLines, RightAndObtuseAnglesAtAUseTheSameFormulas) {
  const struct {
    double alpha, beta;
    // C.x = -1 + 2 / tan alpha: -1 at 90°, about -2.155 at 120° and about -5.289 at 155°, because
    // the tangent turns negative past 90°.
    double apexX;  // C.x
  } cases[] = {{90, 45, -1}, {120, 30, -1 - 2 / std::sqrt(3.0)}, {155, 20, -1 + 2 / std::tan(155 * M_PI / 180)}};
  for (const auto& c : cases) {
    const std::optional<QList<QPolygonF>> lines = AngleFigureLines(c.alpha, c.beta);
    ASSERT_TRUE(lines) << c.alpha;
    const QPointF apex = (*lines)[0][1];
    EXPECT_NEAR(apex.x(), c.apexX, 1e-9) << c.alpha;
    EXPECT_NEAR(apex.y(), 2, 1e-12) << c.alpha;
    const QPointF beyondA = (*lines)[1][1];
    // The extension beyond A continues the side C → A by one unit.
    const QPointF along = (QPointF(-1, 0) - apex) / std::hypot(apex.x() + 1, apex.y());
    EXPECT_NEAR(beyondA.x(), -1 + along.x(), 1e-9) << c.alpha;
    EXPECT_NEAR(beyondA.y(), along.y(), 1e-9) << c.alpha;
    if (c.alpha > 90) {
      EXPECT_LT(apex.x(), -1) << "C lies left of A at " << c.alpha;
    }
  }
  const QList<QPolygonF> right = *AngleFigureLines(90, 45);
  ExpectPoint(right[1][1], -1, -1, "straight down from A");
}

// In doubles the tangent of 180° is about -1.2e-16, not 0, so a bare comparison with zero would
// let 180 through and put C some 1e16 units away. The tangent of 0.001° is small but still gives a
// figure.
TEST(AngleFigureLines, NoFigureForAZeroTangentOfAlpha) {
  EXPECT_FALSE(AngleFigureLines(0, 30));
  EXPECT_FALSE(AngleFigureLines(180, 30));
  EXPECT_FALSE(AngleFigureLines(std::nan(""), 30));
  EXPECT_TRUE(AngleFigureLines(0.001, 0.001));
}

class AngleFigurePainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    oldComma_ = DecimalComma;
    DecimalComma = false;
    ResetGraphCanvases();
    PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 400, 300);
    PaintBoxSurface = QImage(400, 300, kLayerFormat);
    PaintBoxSurface.fill(Qt::white);
    TSectionStyle& style = SectionStyles[std::size_t(kAnglesInCircleSection)];
    style.Colours[1] = kFigure;
    style.Styles[1] = PenSolid;
    style.Bold[1] = false;
    // The painter reads the angles from this window's fields, so it must exist, though these tests
    // do not show it.
    CreateFormOnce(Form71);
  }
  void TearDown() override {
    delete Form71.data();
    ResetGraphCanvases();
    PaintBoxSurface = QImage();
    PaintBox1Rect = PaintBox2Rect = QRect();
    DecimalComma = oldComma_;
    ResetSharedState();
  }
  static void View(double unitsPerPixel, double originX, double originY) {
    ScaleX = ScaleY = unitsPerPixel;
    OriginX = originX;
    OriginY = originY;
    // Pixel() leaves this offset out of its sum, so it has to be 0 here.
    ScreenOffsetY = 0;
  }
  // Field 8 belongs to alpha and field 11 to beta. The texts are set without solving the triangle,
  // so the painter has to manage with these two.
  static void Angles(const char* alpha, const char* beta) {
    Form71->Ed(8)->SetText(QString::fromLatin1(alpha));
    Form71->Ed(11)->SetText(QString::fromLatin1(beta));
  }
  // World y grows upwards, pixel y downwards: at 0.05 units per pixel with the origin at (100,
  // 150), the point (0, 1) lands on (100, 130).
  static QPoint Pixel(double x, double y) {
    return {int(std::lround(x / ScaleX + OriginX)), int(std::lround(OriginY - y / ScaleY))};
  }
  QImage Painted() {
    PaintAngleFigure();
    // The drawing is ended before the pixels are read. The returned image shares its data with the
    // surface until one of them is written to, when Qt makes a copy.
    EndGraphCanvases();
    return PaintBoxSurface;
  }

  bool oldComma_ = false;
};

TEST_F(AngleFigurePainterTest, TheFigureLiesWhereTheViewPutsItAtEveryZoom) {
  const struct {
    double unitsPerPixel, originX, originY;
  } views[] = {{0.05, 100, 150}, {0.025, 180, 200}};
  for (const auto& v : views) {
    // Without this the figure of the first view would still stand there and disturb the checks for
    // blank places in the second.
    PaintBoxSurface.fill(Qt::white);
    View(v.unitsPerPixel, v.originX, v.originY);
    Angles("45", "45");
    const QImage image = Painted();
    // In this order: the middle of AC, the middle of CB, the base between A and B, the base beyond
    // A, and the parallel to the right of C.
    for (const QPointF& p : {QPointF(0, 1), QPointF(2, 1), QPointF(1, 0), QPointF(-1.5, 0), QPointF(1.5, 2)})
      EXPECT_TRUE(ColourNear(image, Pixel(p.x(), p.y()), kFigure)) << v.unitsPerPixel << " at " << p.x() << "/" << p.y();
    // Inside the triangle and beside the drawn-on parallel nothing is drawn.
    for (const QPointF& p : {QPointF(1, 1), QPointF(-1.5, 2), QPointF(3.5, 2)})
      EXPECT_FALSE(ColourNear(image, Pixel(p.x(), p.y()), kFigure)) << v.unitsPerPixel << " at " << p.x() << "/" << p.y();
  }
  EXPECT_DOUBLE_EQ(TriangleAngleBeta, 45);
  EXPECT_EQ(GraphCanvas().Pen.Width, 1);
}

TEST_F(AngleFigurePainterTest, ABoldEntryDrawsWithAPenOfTwo) {
  SectionStyles[std::size_t(kAnglesInCircleSection)].Bold[1] = true;
  View(0.05, 100, 150);
  Angles(" 60,000", " 30,000");
  DecimalComma = true;
  const QImage image = Painted();
  EXPECT_EQ(GraphCanvas().Pen.Width, 2);
  EXPECT_DOUBLE_EQ(TriangleAngleBeta, 30);
  // The base line from (-2, 0) is two pixels thick.
  const QPoint base = Pixel(-1.5, 0);
  // The strip is one pixel wide and covers rows 148 to 152 around the base at (70, 150). The
  // extension of AC passes about 17 pixels lower at this x, so it cannot add to the count.
  EXPECT_GE(ColourCount(image, QRect(base.x(), base.y() - 2, 1, 5), kFigure), 2);
}

TEST_F(AngleFigurePainterTest, AFieldWithoutANumberOrAFlatAngleEndsThePass) {
  View(0.05, 100, 150);
  // The first two pairs lack a number; the last two have numbers, but an alpha for which
  // AngleFigureLines returns nothing.
  for (const auto& [alpha, beta] : {std::pair{"", "30"}, {"40", ""}, {"0", "30"}, {"180", "0"}}) {
    Angles(alpha, beta);
    EXPECT_ANY_THROW(PaintAngleFigure()) << alpha << " " << beta;
  }
  EndGraphCanvases();
  EXPECT_EQ(ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), kFigure), 0);
}

}  // namespace
}  // namespace kv
