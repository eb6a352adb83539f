#include "geometry/figure_drawings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/ellipse_polygon_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;
using testing_support::ColourNear;

constexpr TColor kDrawnCircle = 0x2040C0, kDrawnPart = 0x20A020, kDrawnLines = 0xA02080, kDrawnFill = 0x80E0F0, kDrawnEllipse = 0x602010;

class FigureDrawingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    tables_ = SaveTables();
    RegisterGeometryCommands({});
    DecimalComma = false;
    ResetGraphCanvases();
    PaintBox1Rect = PaintBox2Rect = QRect(0, 0, 400, 300);
    PaintBoxSurface = QImage(400, 300, kLayerFormat);
    PaintBoxSurface.fill(Qt::white);
    TSectionStyle& parts = SectionStyles[std::size_t(kCirclePartsSection)];
    const TColor colours[3] = {kDrawnCircle, kDrawnPart, kDrawnLines};
    for (int i = 0; i < 3; ++i) {
      parts.Colours[std::size_t(i + 1)] = colours[i];
      parts.Styles[std::size_t(i + 1)] = PenSolid;
      parts.Bold[std::size_t(i + 1)] = false;
    }
    FillColours[std::size_t(kCirclePartsFill)] = kDrawnFill;
    FillColours[std::size_t(kEllipseFill)] = kDrawnFill;
    SectionStyles[std::size_t(kEllipsePolygonSection)].Colours[1] = kDrawnEllipse;
    SectionStyles[std::size_t(kEllipsePolygonSection)].Styles[1] = PenSolid;
    ScaleX = ScaleY = 0.05;
    OriginX = 200;
    OriginY = 150;
    ScreenOffsetY = 0;
  }
  void TearDown() override {
    if (Form76) delete Form76.data();
    if (Form70) delete Form70.data();
    ResetGraphCanvases();
    PaintBoxSurface = QImage();
    PaintBox1Rect = PaintBox2Rect = QRect();
    RestoreTables(tables_);
    UnregisterPrintMode(kCirclePartsPrintMode);
    UnregisterPrintMode(kEllipsePolygonPrintMode);
    ResetSharedState();
  }
  static void CirclePart(bool segment, const char* radius, const char* angle, bool fill, bool lines, bool text) {
    if (!Form76) CreateFormOnce(Form76);
    (segment ? Form76->Ed_Radius_Seg : Form76->Ed_Radius_Ausschn)->SetText(QString::fromLatin1(radius));
    (segment ? Form76->Ed_Winkel_Seg : Form76->Ed_Winkel_Ausschn)->SetText(QString::fromLatin1(angle));
    Form76->Chb_Color->setChecked(fill);
    Form76->Chb_Linien->setChecked(lines);
    Form76->Chb_Text->setChecked(text);
  }
  static QImage Painted(bool segment) {
    PaintBoxSurface.fill(Qt::white);
    PaintCirclePart(segment);
    EndGraphCanvases();
    return PaintBoxSurface;
  }

  TableSnapshot tables_;
};

TEST_F(FigureDrawingsTest, ASectorOfThreeQuartersIsOpenAtTheBottom) {
  const CirclePartPixels p = CirclePartPlaces(6, 270);
  EXPECT_EQ(p.m, QPointF(200, 150));
  EXPECT_EQ(p.box, QRectF(80, 30, 240, 240));
  EXPECT_GT(p.a.y(), p.m.y());
  EXPECT_GT(p.b.y(), p.m.y());
  EXPECT_NEAR(p.a.x(), 200 - 120 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(p.b.x(), 200 + 120 * std::sqrt(0.5), 1e-9);

  CirclePart(false, "6", "270", false, false, false);
  QImage image = Painted(false);
  EXPECT_TRUE(ColourNear(image, QPoint(200, 270), kDrawnCircle)) << "the quarter arc at the bottom";
  EXPECT_TRUE(ColourNear(image, QPoint(200, 30), kDrawnPart));
  EXPECT_TRUE(ColourNear(image, QPoint(80, 150), kDrawnPart));
  EXPECT_TRUE(ColourNear(image, QPoint(150, 200), kDrawnPart)) << "the radius MA";

  CirclePart(false, "6", "270", true, false, false);
  image = Painted(false);
  EXPECT_TRUE(ColourNear(image, QPoint(200, 100), kDrawnFill));
  EXPECT_FALSE(ColourNear(image, QPoint(200, 220), kDrawnFill)) << "the open wedge";
  EXPECT_TRUE(ColourNear(image, QPoint(200, 270), kDrawnCircle));
}

TEST_F(FigureDrawingsTest, AFullSectorIsACircleAndAFullSegmentHasItsChordAtTheBottom) {
  CirclePart(false, "6", "360", false, false, false);
  const QImage image = Painted(false);
  for (const QPoint& p : {QPoint(200, 30), QPoint(200, 270), QPoint(80, 150), QPoint(320, 150)})
    EXPECT_TRUE(ColourNear(image, p, kDrawnPart)) << p.x() << "/" << p.y();
  EXPECT_EQ(ColourCount(image, image.rect(), kDrawnCircle), 0);

  const CirclePartPixels p = CirclePartPlaces(6, 360);
  EXPECT_NEAR(p.a.x(), p.b.x(), 1e-9);
  EXPECT_NEAR(p.a.x(), 200, 1e-9);
  EXPECT_NEAR(p.a.y(), 270, 1e-9);
  CirclePart(true, "6", "360", true, false, false);
  const QImage segment = Painted(true);
  EXPECT_GT(ColourCount(segment, segment.rect(), kDrawnCircle) + ColourCount(segment, segment.rect(), kDrawnPart), 0);
}

TEST_F(FigureDrawingsTest, UnequalUnitsMakeTheCirclePartsElliptic) {
  ScaleY = 0.1;
  const CirclePartPixels p = CirclePartPlaces(6, 90);
  EXPECT_EQ(p.box, QRectF(80, 90, 240, 120));
  EXPECT_NEAR(150 - p.a.y(), 60 * std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(200 - p.a.x(), 120 * std::sqrt(0.5), 1e-9);
}

TEST_F(FigureDrawingsTest, TheLettersAndLinesSitAtTheirPlacesAlsoWithoutTheFill) {
  for (const bool segment : {false, true}) {
    SCOPED_TRACE(segment);
    CirclePart(segment, "6", "90", false, true, true);
    const QImage image = Painted(segment);
    const CirclePartPixels p = CirclePartPlaces(6, 90);
    const int ax = int(std::lround(p.a.x())), ay = int(std::lround(p.a.y()));
    const int bx = int(std::lround(p.b.x())), by = int(std::lround(p.b.y()));
    EXPECT_GT(ColourCount(image, QRect(ax - 10, ay - 15, 12, 15), clBlack), 0) << "A";
    EXPECT_GT(ColourCount(image, QRect(bx, by - 15, 12, 15), clBlack), 0) << "B";
    EXPECT_GT(ColourCount(image, QRect(205, 155, 12, 15), clBlack), 0) << "M";
    EXPECT_EQ(ColourCount(image, QRect(ax - 30, ay - 40, 10, 10), clBlack), 0);
    // The sector's chord AB, or the segment's radii MA and MB.
    const QPoint probe = segment ? QPoint((200 + ax) / 2, (150 + ay) / 2) : QPoint(200, ay);
    EXPECT_TRUE(ColourNear(image, probe, kDrawnLines));
  }
}

TEST_F(FigureDrawingsTest, TheEllipseLiesInItsBox) {
  EXPECT_EQ(EllipseBox(8, 3), QRectF(QPointF(40, 90), QPointF(360, 210)));
  CreateFormOnce(Form70);
  Form70->Ed_Halb_A->SetText(QStringLiteral("  8.000"));
  Form70->Ed_Halb_B->SetText(QStringLiteral("  3.000"));
  Form70->Chb_Color->setChecked(true);
  PaintEllipseFigure();
  EndGraphCanvases();
  EXPECT_TRUE(ColourNear(PaintBoxSurface, QPoint(360, 150), kDrawnEllipse));
  EXPECT_TRUE(ColourNear(PaintBoxSurface, QPoint(200, 90), kDrawnEllipse));
  EXPECT_TRUE(ColourNear(PaintBoxSurface, QPoint(200, 150), kDrawnFill));
  EXPECT_FALSE(ColourNear(PaintBoxSurface, QPoint(200, 80), kDrawnEllipse));
}

TEST_F(FigureDrawingsTest, AFieldThatHoldsNoNumberEndsThePass) {
  CirclePart(false, "", "90", true, false, false);
  EXPECT_ANY_THROW(PaintCirclePart(false));
  CirclePart(true, "6", "x", true, false, false);
  EXPECT_ANY_THROW(PaintCirclePart(true));
  CreateFormOnce(Form70);
  Form70->Ed_Ecken_n->SetText(QStringLiteral("5"));
  Form70->Ed_Ru->SetText(QStringLiteral("5-"));
  EXPECT_ANY_THROW(PaintRegularPolygonFigure());
  EndGraphCanvases();
  EXPECT_EQ(ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), kDrawnFill), 0);
}

TEST_F(FigureDrawingsTest, TheSectionsRunWhileTheirFlagIsSet) {
  const struct {
    const char* name;
    int order;
    quint8* flag;
  } rows[] = {{"CircularSectionGraph", 15, &CircularSectionGraph},
              {"CircularSegmentGraph", 16, &CircularSegmentGraph},
              {"EllipseGraph", 17, &EllipseGraph},
              {"RegularPolygonGraph", 18, &RegularPolygonGraph}};
  for (const auto& r : rows) {
    const auto& sections = PainterSections();
    const auto it = std::find_if(sections.begin(), sections.end(),
                                 [&r](const PainterSection& s) { return s.name == QLatin1String(r.name); });
    ASSERT_NE(it, sections.end()) << r.name;
    EXPECT_EQ(it->order, r.order);
    EXPECT_EQ(it->outcome, SectionOutcome::Ends);
    EXPECT_TRUE(it->standardEnding);
    EXPECT_FALSE(it->condition(PaintCall{}));
    *r.flag = 1;
    EXPECT_TRUE(it->condition(PaintCall{}));
    *r.flag = 0;
  }
}

}  // namespace
}  // namespace kv
