// The triangle of "General triangle" in the graph window: the constructions' geometry, a few pixels of
// the drawn figure, and the legend's rows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <functional>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/general_triangle_window.h"
#include "geometry/geometry_commands.h"
#include "geometry/triangle_legends.h"
#include "geometry/triangle_painter.h"
#include "geometry/triangle_state.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/shown_text.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ColourNear;

// Slot colours of section 15 that nothing else in the picture uses.
constexpr TColor kSlot[9] = {0, 0x101080, 0x20A020, 0xA02020, 0xA000A0, 0x00A0A0, 0x606000, 0x0060C0, 0xC06000};
constexpr TColor kIncentreMark = 0x3030F0, kCircumcentreMark = 0x30F030;

class TriangleFigureTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    tables_ = SaveTables();
    InstallGraphWindowModules();
    RegisterGeometryCommands({});
    TSectionStyle& style = SectionStyles[std::size_t(kGeneralTriangleSection)];
    for (int i = 1; i <= 8; ++i) {
      style.Colours[std::size_t(i)] = kSlot[i];
      style.Styles[std::size_t(i)] = PenSolid;
      style.Bold[std::size_t(i)] = true;
    }
    style.KoordZeig = style.RasterZeig = false;
    SectionStyles[16].Colours[4] = kIncentreMark;
    SectionStyles[16].Colours[5] = kCircumcentreMark;
    TopicGraphMode = FunctionPlotMode = 1;  // as the main window's command opens the window
    CreateFormOnce(Form69);
    Form69->show();
    QApplication::setActiveWindow(Form69);
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form69) delete Form69.data();
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // Types the three points, ticks exactly `boxes` of the display boxes (and "Text" when `text`) and
  // shows the graph; `during` runs while it is shown.
  static void Draw(const std::array<const char*, 6>& points, std::initializer_list<QCheckBox*> boxes, bool text,
                   const std::function<void()>& during) {
    Form69->Rg_Drei_Punkte->setChecked(true);
    Form69->Btn_LeerenClick();
    MaskEdit* order[6] = {Form69->Ed_A_X, Form69->Ed_A_Y, Form69->Ed_B_X, Form69->Ed_B_Y, Form69->Ed_C_X, Form69->Ed_C_Y};
    for (std::size_t i = 0; i < 6; ++i) order[i]->SetText(QString::fromLatin1(points[i]));
    for (QCheckBox* b : {Form69->Chb_W, Form69->Chb_S, Form69->Chb_In, Form69->Chb_Um, Form69->Chb_H, Form69->Chb_M,
                         Form69->Chb_Ankreise, Form69->Chb_HL, Form69->Chb_Color, Form69->Chb_Werte})
      b->setChecked(false);
    for (QCheckBox* b : boxes) b->setChecked(true);
    Form69->Chb_Text->setChecked(text);
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data()) return;
      ++shown;
      during();
    });
    Form69->Btn_GraphClick(Form69->Btn_Graph);
    ASSERT_EQ(shown, 1);
  }
  // The surface pixel of a world point, and whether it shows `colour` (one pixel of allowance).
  static QPoint At(double x, double y) {
    return PaintBox2Origin() + QPoint(NearestClamped(x / ScaleX + OriginX), NearestClamped(OriginY - y / ScaleY + ScreenOffsetY));
  }
  static bool Shows(double x, double y, TColor colour) { return ColourNear(PaintBoxSurface, At(x, y), colour); }
  static bool InView(double x, double y) { return x > ViewXL && x < ViewXR && y > ViewYU && y < ViewYO; }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

TEST(TriangleFigureGeometryTest, AnAltitudeFootLiesOnTheSideLineAlsoBeyondItsEnd) {
  const QPointF a(-6, 0), b(6, 0), c(-4, 3);  // obtuse at C
  const QPointF fromA = PerpendicularFoot(a, b, c), fromB = PerpendicularFoot(b, a, c);
  for (const auto& [foot, vertex, q, r] : {std::tuple{fromA, a, b, c}, std::tuple{fromB, b, a, c}}) {
    const QPointF side = r - q;
    EXPECT_NEAR(QPointF::dotProduct(vertex - foot, side), 0, 1e-9);
    EXPECT_NEAR((foot.x() - q.x()) * side.y() - (foot.y() - q.y()) * side.x(), 0, 1e-9);
    // Beyond C: the parameter along q → r passes 1.
    EXPECT_GT(QPointF::dotProduct(foot - q, side) / QPointF::dotProduct(side, side), 1);
  }
  EXPECT_EQ(PerpendicularFoot(QPointF(2, 5), QPointF(0, 0), QPointF(4, 0)), QPointF(2, 0));
}

TEST_F(TriangleFigureTest, TheStartPositionsTakeTheTypedPoints) {
  Draw({"-6", "0", "6", "0", "-4", "3"}, {}, true, [] {
    EXPECT_EQ(ConstructionPointCount, 3);
    EXPECT_EQ(ConstructionPointX[3], -4);
    EXPECT_EQ(ConstructionPointY[3], 3);
    EXPECT_NEAR(TriangleSideC, 12, 1e-12);
    EXPECT_NEAR(TriangleGamma, std::acos(-11 / std::sqrt(13.0 * 109)) * 180 / M_PI, 1e-9);
  });
}

TEST_F(TriangleFigureTest, TheAltitudesReachTheirFeetBeyondAnObtuseCorner) {
  Draw({"-6", "0", "6", "0", "-4", "3"}, {Form69->Chb_H}, true, [] {
    const QPointF a(-6, 0), b(6, 0), c(-4, 3);
    const QPointF foot = PerpendicularFoot(a, b, c);
    ASSERT_TRUE(InView(foot.x(), foot.y()));
    // Along the altitude from A, and on the part of it beyond the corner C.
    const QPointF middle = (foot + a) / 2;
    EXPECT_TRUE(Shows(middle.x(), middle.y(), kSlot[6]));
    EXPECT_TRUE(Shows(foot.x() * 0.9 + a.x() * 0.1, foot.y() * 0.9 + a.y() * 0.1, kSlot[6]));
    EXPECT_TRUE(Shows(-4, 1.5, kSlot[6])) << "the altitude from C";
    EXPECT_NEAR(TriangleAlpha + TriangleBeta + TriangleGamma, 180, 1e-9);
    EXPECT_FALSE(Shows(0, 3, kSlot[7]));
  });
}

TEST_F(TriangleFigureTest, AHorizontalSideHasAVerticalPerpendicularBisectorAcrossTheView) {
  Draw({"-4", "-2", "4", "-2", "1", "5"}, {Form69->Chb_M}, true, [] {
    // From the top of the view down to the bottom of the paint box, far below the triangle.
    EXPECT_TRUE(Shows(0, ViewYO - 0.02 * (ViewYO - ViewYU), kSlot[7]));
    EXPECT_TRUE(Shows(0, -10, kSlot[7]));
    EXPECT_TRUE(Shows(0, 0, kSlot[7]));
  });
}

TEST_F(TriangleFigureTest, AnIsoscelesTriangleWithAVerticalAxisFindsItsExcircles) {
  Draw({"0", "0", "6", "0", "3", "4"}, {Form69->Chb_Ankreise, Form69->Chb_HL}, true, [] {
    EXPECT_EQ(ExcentreC, (TriangleVertex{3, -6}));
    EXPECT_EQ(ExcentreA, (TriangleVertex{8, 4}));
    EXPECT_EQ(ExcentreB, (TriangleVertex{-2, 4}));
    ASSERT_TRUE(InView(9, -6) && InView(-3, -6));
    // The excircle below AB has the radius 6.
    EXPECT_TRUE(Shows(9, -6, kSlot[8]));
    EXPECT_TRUE(Shows(-3, -6, kSlot[8]));
    // Its centre mark, and its vertical auxiliary line through the apex to the top of the view.
    EXPECT_TRUE(Shows(3, -6, kSlot[8]));
    EXPECT_TRUE(Shows(3, ViewYO - 0.02 * (ViewYO - ViewYU), kSlot[8]));
  });
}

TEST_F(TriangleFigureTest, WithoutTextOnlyTheExcirclesAreDrawnUnmarked) {
  Draw({"0", "0", "6", "0", "2", "4"}, {Form69->Chb_Ankreise}, false, [] {
    const auto v = std::array<TrianglePoint, 3>{TrianglePoint{0, 0}, TrianglePoint{6, 0}, TrianglePoint{2, 4}};
    const auto centres = CentresOf(v);
    ASSERT_TRUE(centres);
    const double area = 12, s = (std::hypot(4.0, 4.0) + std::hypot(2.0, 4.0) + 6) / 2;
    const double sides[3] = {std::hypot(4.0, 4.0), std::hypot(2.0, 4.0), 6};
    for (int k = 0; k < 3; ++k) {
      const TrianglePoint z = centres->excentres[std::size_t(k)];
      const double r = area / (s - sides[k]);
      const double x = z.x + (z.x < 3 ? r : -r);  // the circle's side that faces the triangle
      if (InView(x, z.y)) {
        EXPECT_TRUE(Shows(x, z.y, kSlot[8])) << k;
      }
      if (InView(z.x, z.y)) {
        EXPECT_FALSE(Shows(z.x, z.y, kSlot[8])) << "no mark " << k;
      }
    }
    // The bisector from A to its foot on BC is computed but not drawn.
    const QPointF foot = QPointF(2, 4) + (QPointF(6, 0) - QPointF(2, 4)) * (std::hypot(2.0, 4.0) / (std::hypot(2.0, 4.0) + 6));
    EXPECT_FALSE(Shows(foot.x() / 2, foot.y() / 2, kSlot[2]));
  });
}

TEST_F(TriangleFigureTest, TheCentreMarksTakeTheColoursOfTheRightAngledSection) {
  Draw({"0", "0", "6", "0", "2", "4"}, {Form69->Chb_In, Form69->Chb_Um}, true, [] {
    const auto centres = CentresOf({TrianglePoint{0, 0}, TrianglePoint{6, 0}, TrianglePoint{2, 4}});
    ASSERT_TRUE(centres);
    EXPECT_TRUE(Shows(centres->incentre.x, centres->incentre.y, kIncentreMark));
    EXPECT_TRUE(Shows(centres->circumcentre.x, centres->circumcentre.y, kCircumcentreMark));
    // The circles in slots 4 and 5 of the window's own section.
    const double r = 12 / ((std::hypot(4.0, 4.0) + std::hypot(2.0, 4.0) + 6) / 2);
    EXPECT_TRUE(Shows(centres->incentre.x, centres->incentre.y - r, kSlot[4]));
  });
  Draw({"0", "0", "6", "0", "2", "4"}, {Form69->Chb_In}, false, [] {
    const auto centres = CentresOf({TrianglePoint{0, 0}, TrianglePoint{6, 0}, TrianglePoint{2, 4}});
    EXPECT_FALSE(Shows(centres->incentre.x, centres->incentre.y, kIncentreMark));
  });
}

TEST_F(TriangleFigureTest, ZoomingKeepsTheFigureInItsWorldPlace) {
  Draw({"0", "0", "6", "0", "2", "4"}, {Form69->Chb_In}, true, [] {
    const auto centres = CentresOf({TrianglePoint{0, 0}, TrianglePoint{6, 0}, TrianglePoint{2, 4}});
    const double scale = ScaleX;
    Form2->Sp_Btn_Zoom_GroesserClick();
    ASSERT_NE(ScaleX, scale);
    EXPECT_TRUE(Shows(centres->incentre.x, centres->incentre.y, kIncentreMark));
    EXPECT_TRUE(Shows(3, 0, kSlot[1]));
  });
}

TEST_F(TriangleFigureTest, ATriangleWithoutAreaIsDrawnAsItsOutlineAlone) {
  Draw({"0", "0", "6", "0", "2", "4"}, {Form69->Chb_In, Form69->Chb_Ankreise, Form69->Chb_M}, true, [] {
    const TriangleVertex before = ExcentreA;
    ConstructionPointX = {0, -4, 0, 4};
    ConstructionPointY = {0, -2, 0, 2};
    Form2->RepaintGraph();
    EXPECT_EQ(ExcentreA, before);
    EXPECT_EQ(testing_support::ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), kSlot[8]), 0);
    EXPECT_EQ(testing_support::ColourCount(PaintBoxSurface, PaintBoxSurface.rect(), kSlot[7]), 0);
    EXPECT_TRUE(Shows(2, 1, kSlot[1]));
  });
}

// ---- Legend -------------------------------------------------------------------------------------------

class TriangleLegendTest : public TriangleFigureTest {
 protected:
  static void Calculate(const char* a, const char* c, const char* beta) {
    Form69->Rg_Linie_Winkel->setChecked(true);
    Form69->Btn_LeerenClick();
    Form69->Ed_a->SetText(QString::fromLatin1(a));
    Form69->Ed_c->SetText(QString::fromLatin1(c));
    Form69->Ed_Beta->SetText(QString::fromLatin1(beta));
    Form69->Btn_LinieClick();
  }
  static void Tick(std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* b : boxes) b->setChecked(true);
  }
  static QList<QCheckBox*> SixBoxes() {
    return {Form69->Chb_W, Form69->Chb_S, Form69->Chb_In, Form69->Chb_Um, Form69->Chb_H, Form69->Chb_M};
  }
  static QStringList RowTexts(const QList<LegendValueText>& rows) {
    QStringList texts;
    for (const LegendValueText& t : rows) texts << t.text;
    return texts;
  }
};

TEST_F(TriangleLegendTest, NoValuesWithoutShowValues) {
  Calculate("8", "12", "80");
  EXPECT_TRUE(GeneralTriangleValueRows(1).isEmpty());
}

TEST_F(TriangleLegendTest, WithoutBoxesTheValuesFollowTheTriangleRow) {
  Calculate("8", "12", "80");
  Tick({Form69->Chb_Werte, Form69->Chb_Ankreise});
  const QList<LegendValueText> rows = GeneralTriangleValueRows(1);
  ASSERT_FALSE(rows.isEmpty());
  EXPECT_EQ(rows[0], (LegendValueText{1, 105, "Side a = 8.000"}));
  EXPECT_EQ(rows[3], (LegendValueText{4, 105, "Angle"}));
  EXPECT_EQ(rows[4], (LegendValueText{4, 146, QString::fromUtf8("\u03b1 =")}));
  EXPECT_EQ(rows[5], (LegendValueText{4, 166, QString::fromUtf8(" 36.594\u00b0")}));
  // Each exradius beside the centre of its own circle, named as the figure names that centre.
  EXPECT_EQ(RowTexts(rows).mid(rows.size() - 5),
            (QStringList{"Incentre (8.608/2.846)", "Circumcentre (6.000/3.004)",
                         "Excircle ra = 5.492  MPA1 (16.608 / 5.492)", "Excircle rb = 13.936  MPA3 (-4.608 / 13.936)",
                         "Excircle rc = 10.259  MPA2 (3.392 / -10.259)"}));
  EXPECT_EQ(rows.last().row, 24);
}

TEST_F(TriangleLegendTest, TheCentresOfASmallTriangleKeepTheirDigits) {
  // The triangle above at a thousandth of its size: MPA1 lies at a thousandth of (16.608 / 5.492).
  Calculate("0.008", "0.012", "80");
  Tick({Form69->Chb_Werte, Form69->Chb_Ankreise});
  const QStringList rows = RowTexts(GeneralTriangleValueRows(1));
  const QString ra = rows.filter(QStringLiteral("Excircle ra")).value(0);
  EXPECT_TRUE(ra.contains(QStringLiteral("MPA1 (0.0166")) && ra.contains(QStringLiteral(" / 0.00549"))) << ra.toStdString();
}

TEST_F(TriangleLegendTest, SixBoxesLeaveNoRoomForTheExcirclesOfTheElements) {
  Calculate("8", "12", "80");
  for (QCheckBox* b : SixBoxes()) b->setChecked(true);
  Tick({Form69->Chb_Werte, Form69->Chb_Ankreise});
  const QList<LegendValueText> rows = GeneralTriangleValueRows(7);
  EXPECT_EQ(rows.first().row, 7);
  EXPECT_EQ(rows.last(), (LegendValueText{27, 105, "Circumcentre (6.000/3.004)"}));
  EXPECT_FALSE(RowTexts(rows).join(u'|').contains("Excircle"));
}

TEST_F(TriangleLegendTest, ThePointsFitWithAllRows) {
  Form69->Item("Beispiel2")->trigger();
  for (QCheckBox* b : SixBoxes()) b->setChecked(true);
  Tick({Form69->Chb_Werte, Form69->Chb_Ankreise});
  const QList<LegendValueText> rows = GeneralTriangleValueRows(7);
  ASSERT_EQ(rows.size(), 21);
  EXPECT_EQ(rows[0].text, "Point A (-6.000/8.000)");
  EXPECT_EQ(rows[18].row, 25);
  EXPECT_TRUE(rows[18].text.startsWith("Excircle ra = " + Form69->Lbl_Ankr_A->text() + "  MPA1 ("));
  EXPECT_TRUE(rows[19].text.startsWith("Excircle rb = " + Form69->Lbl_Ankr_B->text() + "  MPA3 ("));
  EXPECT_TRUE(rows[20].text.endsWith(FixedText(ExcentreC.x, 3) + " / " + FixedText(ExcentreC.y, 3) + ")"));
  EXPECT_EQ(rows[20].row, 27);
}

TEST_F(TriangleLegendTest, TheKeyRowsNameTheTickedConstructions) {
  Calculate("8", "12", "80");
  for (QCheckBox* b : SixBoxes()) b->setChecked(true);
  QImage layer(600, 500, QImage::Format_RGB32);
  layer.fill(Qt::white);
  const QFont font = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  {
    Canvas canvas(&layer);
    canvas.Font = font;
    PaintGeneralTriangleLegend(canvas);
  }
  const auto shows = [&](int row, const char* text, TColor colour) {
    return testing_support::ShowsText(layer, QRect(105, 15 * row + 12, 1, 1), QString::fromLatin1(text), font, colour,
                                      16777215);
  };
  EXPECT_TRUE(shows(0, "Triangle", kSlot[1]));
  EXPECT_TRUE(shows(1, "Bisectors", kSlot[2]));
  EXPECT_TRUE(shows(3, "Incircle", kSlot[4]));
  EXPECT_TRUE(shows(6, "^Perpendiculars", kSlot[7]));
  EXPECT_TRUE(ColourNear(layer, QPoint(75, 15 * 6 + 18), kSlot[7]));
}

}  // namespace
}  // namespace kv
