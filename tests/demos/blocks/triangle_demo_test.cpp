#include "demos/blocks/triangle_demo.h"

#include <QCheckBox>
#include <algorithm>
#include <cmath>

#include "core/canvas.h"
#include "core/style_sections.h"
#include "demos/blocks/block_fixture.h"
#include "demos/blocks/figure_demo_legends.h"
#include "demos/blocks/quadrilateral_demo.h"
#include "demos/quadrilateral_panel.h"
#include "demos/triangle_panel.h"
#include "graph2d/legend_painter.h"

namespace kv {
namespace {

constexpr TColor kPens[] = {0, 0x0000C0, 0x00A000, 0xC00000, 0x00C0C0, 0xC000C0, 0xC0C000, 0x408080};

// Distance of p from the line through q and r.
double SideLineDistance(FigurePoint p, FigurePoint q, FigurePoint r) {
  return std::abs((r.x - q.x) * (p.y - q.y) - (r.y - q.y) * (p.x - q.x)) / std::hypot(r.x - q.x, r.y - q.y);
}

class FigureDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    TopicGraphMode = 1;
    for (int section : {23, 24})
      for (size_t k = 1; k <= 7; ++k) {
        SectionStyles[size_t(section)].Colours[k] = kPens[k];
        SectionStyles[size_t(section)].Styles[k] = PenSolid;
        SectionStyles[size_t(section)].Bold[k] = false;
      }
    FillColours[36] = FillColours[37] = 0xE0E0E0;
    InstallTriangleDemonstration();
    InstallQuadrilateralDemonstration();
    InstallFigureDemoLegends();
    Form245 = new TForm245();
    Form246 = new TForm246();
  }
  void TearDown() override {
    delete Form245.data();
    delete Form246.data();
    RegisterDemonstration(kDemoTriangleGraphically, {});
    RegisterDemonstration(kDemoQuadrilateralGraphically, {});
    BlockTest::TearDown();
  }
  void Triangle(FigurePoint a, FigurePoint b, FigurePoint c) {
    DemoNumber = kDemoTriangleGraphically;
    DemoPointCount = 3;
    const FigurePoint p[] = {a, b, c};
    for (size_t k = 0; k < 3; ++k) {
      DemoPointX[k + 1] = p[k].x;
      DemoPointY[k + 1] = p[k].y;
    }
  }
  void Quadrilateral(FigurePoint a, FigurePoint b, FigurePoint c, FigurePoint d) {
    DemoNumber = kDemoQuadrilateralGraphically;
    DemoPointCount = 4;
    const FigurePoint p[] = {a, b, c, d};
    for (size_t k = 0; k < 4; ++k) {
      DemoPointX[k + 1] = p[k].x;
      DemoPointY[k + 1] = p[k].y;
    }
  }
  static void Tick(std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* box : boxes) box->setChecked(true);
  }
  // The legend texts, written at x 60.
  QStringList Legend() const { return Texts(60); }
  // The point labels and letters in the figure.
  QStringList Marks() const {
    QStringList texts;
    for (const Written& w : written_)
      if (w.x != 20 && w.x != 60) texts << w.text;
    return texts;
  }
  QPoint Screen(FigurePoint p) const { return {DemoSx(p.x), DemoSy(p.y)}; }
};

TEST(TriangleFigureTest, StartTriangleAgainstIndependentFormulas) {
  const FigurePoint A{-9, -8}, B{4, 4}, C{-8, 8};
  const TriangleFigureValues f = TriangleFigure(A, B, C);
  const struct {
    const char* name;
    double value, expected;
  } rows[] = {{"a", f.a, 12.649},          {"b", f.b, 16.031},          {"c", f.c, 17.692},
              {"alpha", f.alpha, 43.714},  {"beta", f.beta, 61.144},    {"gamma", f.gamma, 75.141},
              {"ha", f.ha, 15.495},        {"hb", f.hb, 12.226},        {"hc", f.hc, 11.079},
              {"R", f.circumradius, 9.152}, {"Ox", f.circumcentre.x, -4.092}, {"Oy", f.circumcentre.y, -0.276},
              {"r", f.inradius, 4.227},    {"Ix", f.incentre.x, -4.124}, {"Iy", f.incentre.y, 2.253},
              {"area", f.area, 98.0},      {"r1", f.r1, 9.301},         {"E1x", f.e1.x, 1.729},
              {"E1y", f.e1.y, 14.561},     {"r2", f.r2, 17.837},        {"E2x", f.e2.x, 8.356},
              {"E2y", f.e2.y, -16.254},    {"r3", f.r3, 13.697},        {"E3x", f.e3.x, -22.328},
              {"E3y", f.e3.y, -1.662}};
  for (const auto& r : rows) EXPECT_NEAR(r.value, r.expected, 5e-4) << r.name;
  const auto length = [](FigurePoint p, FigurePoint q) { return std::hypot(q.x - p.x, q.y - p.y); };
  EXPECT_NEAR(length(A, f.bisectorA), 15.611, 5e-4);
  EXPECT_NEAR(length(B, f.bisectorB), 12.701, 5e-4);
  EXPECT_NEAR(length(C, f.bisectorC), 11.208, 5e-4);
  EXPECT_NEAR(length(A, f.midA), 15.652, 5e-4);
  EXPECT_NEAR(length(B, f.midB), 13.124, 5e-4);
  EXPECT_NEAR(length(C, f.midC), 11.413, 5e-4);
  // Heron, 2F / side, and the feet of the altitudes.
  const double s = (f.a + f.b + f.c) / 2;
  EXPECT_NEAR(std::sqrt(s * (s - f.a) * (s - f.b) * (s - f.c)), f.area, 1e-9);
  EXPECT_NEAR(2 * f.area / f.a, f.ha, 1e-9);
  EXPECT_NEAR(length(A, f.footA), f.ha, 1e-9);
  EXPECT_NEAR(length(B, f.footB), f.hb, 1e-9);
  EXPECT_NEAR(length(C, f.footC), f.hc, 1e-9);
  EXPECT_FALSE(f.degenerate);
  // Each excircle touches the three side lines; the incircle too, and O is as far from every corner.
  const struct {
    FigurePoint centre;
    double radius;
  } circles[] = {{f.e1, f.r1}, {f.e2, f.r2}, {f.e3, f.r3}, {f.incentre, f.inradius}};
  for (const auto& c : circles) {
    EXPECT_NEAR(SideLineDistance(c.centre, B, C), c.radius, 1e-9);
    EXPECT_NEAR(SideLineDistance(c.centre, C, A), c.radius, 1e-9);
    EXPECT_NEAR(SideLineDistance(c.centre, A, B), c.radius, 1e-9);
  }
  for (FigurePoint corner : {A, B, C}) EXPECT_NEAR(length(f.circumcentre, corner), f.circumradius, 1e-9);
}

TEST(TriangleFigureTest, DegenerateAndAxisParallelTriangles) {
  const TriangleFigureValues flat = TriangleFigure({0, 0}, {2, 2}, {5, 5});
  EXPECT_TRUE(flat.degenerate);
  const TriangleFigureValues twice = TriangleFigure({1, 1}, {1, 1}, {5, 2});
  EXPECT_TRUE(twice.degenerate);
  for (double v : {twice.a, twice.b, twice.c, twice.alpha, twice.beta, twice.gamma}) EXPECT_EQ(v, 0);
  // Sides along the axes give the exact feet.
  const TriangleFigureValues right = TriangleFigure({0, 0}, {4, 0}, {0, 3});
  EXPECT_EQ(right.footC.x, 0);
  EXPECT_EQ(right.footC.y, 0);
  EXPECT_EQ(right.footB.x, 0);
  EXPECT_EQ(right.footB.y, 0);
  EXPECT_NEAR(right.circumcentre.x, 2, 1e-12);
  EXPECT_NEAR(right.circumcentre.y, 1.5, 1e-12);
  EXPECT_NEAR(right.incentre.x, 1, 1e-12);
  EXPECT_NEAR(right.incentre.y, 1, 1e-12);
}

// Needle triangles against 40-digit values: angles, altitudes, area and radii from the corners (the
// clamped arc cosine made the small angles 0.0000081° and took the area and heights from that).
TEST(TriangleFigureTest, ThinTrianglesKeepTheirAnglesAreaAndRadii) {
  const struct {
    FigurePoint A, B, C;
    double alpha, beta, gamma, ha, hb, hc, area, inradius, circumradius, r1, r2, r3;
  } cases[] = {
      {{0, 0}, {100, 0}, {50, 0.01}, 0.0114591557498277, 0.0114591557498277, 179.9770816885, 0.0199999996,
       0.0199999996, 0.01, 0.5, 0.00499999995, 125000.005, 0.01, 500000.005, 0.01},
      {{0, 0}, {100, 0}, {200, 0.01}, 0.00286478897326679, 179.994270422068, 0.00286478895894285, 0.00999999995,
       0.00499999999375, 0.01, 0.5, 0.0024999999953125, 1000000.00625, 0.00500000000625, 0.00499999998125,
       4000000.0175},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.C.x);
    const TriangleFigureValues f = TriangleFigure(c.A, c.B, c.C);
    const std::pair<double, double> rows[] = {
        {f.alpha, c.alpha}, {f.beta, c.beta}, {f.gamma, c.gamma}, {f.ha, c.ha}, {f.hb, c.hb}, {f.hc, c.hc},
        {f.area, c.area}, {f.inradius, c.inradius}, {f.circumradius, c.circumradius}, {f.r1, c.r1},
        {f.r2, c.r2}, {f.r3, c.r3}};
    for (std::size_t i = 0; i < std::size(rows); ++i)
      EXPECT_NEAR(rows[i].first, rows[i].second, 1e-8 * std::abs(rows[i].second)) << i;
    EXPECT_FALSE(f.degenerate);
  }
}

TEST(QuadrilateralFigureTest, ConvexConcaveCrossedAndCoinciding) {
  const QuadrilateralFigureValues q = QuadrilateralFigure({-14, -6}, {-8, 10}, {4, 6}, {-2, -4});
  const struct {
    const char* name;
    double value, expected;
  } rows[] = {{"a", q.a, 12.649},        {"b", q.b, 11.662},        {"c", q.c, 12.166},
              {"d", q.d, 17.088},        {"e", q.e, 21.633},        {"f", q.f, 15.232},
              {"alpha", q.alpha, 59.982}, {"beta", q.beta, 92.121}, {"gamma", q.gamma, 77.471},
              {"delta", q.delta, 130.426}, {"area", q.area, 162.0}};
  for (const auto& r : rows) EXPECT_NEAR(r.value, r.expected, 5e-4) << r.name;
  EXPECT_NEAR(q.alpha + q.beta + q.gamma + q.delta, 360, 1e-9);
  EXPECT_FALSE(q.concave);

  const QuadrilateralFigureValues concave = QuadrilateralFigure({0, 0}, {4, 0}, {1, 1}, {0, 4});
  EXPECT_TRUE(concave.concave);
  EXPECT_NEAR(concave.gamma, 233.130, 5e-4);
  EXPECT_NEAR(concave.alpha + concave.beta + concave.gamma + concave.delta, 360, 1e-9);
  EXPECT_NEAR(concave.area, 4, 1e-12);

  const QuadrilateralFigureValues bowTie = QuadrilateralFigure({0, 0}, {4, 0}, {0, 4}, {4, 4});
  EXPECT_TRUE(bowTie.crossed);
  EXPECT_NEAR(bowTie.area, 8, 1e-12);
  EXPECT_NEAR(bowTie.alpha, 45, 1e-9) << "the law-of-cosines angles stay";

  const QuadrilateralFigureValues twice = QuadrilateralFigure({1, 1}, {1, 1}, {4, 6}, {-2, -4});
  for (double v : {twice.alpha, twice.beta, twice.gamma, twice.delta, twice.area}) EXPECT_EQ(v, 0);
}

// A thin quadrilateral keeps its angle near 0° and the one near 180° (40-digit values; they read
// 0.0000081° and 179.99997°).
TEST(QuadrilateralFigureTest, ThinQuadrilateralKeepsItsAngles) {
  const QuadrilateralFigureValues q = QuadrilateralFigure({0, 0}, {100, 0}, {100, 0.01}, {50, 0.01});
  EXPECT_NEAR(q.alpha, 0.0114591557498277, 1e-11);  // from the six distances, each rounded to a double
  EXPECT_NEAR(q.beta, 90, 1e-9);
  EXPECT_NEAR(q.gamma, 90, 1e-9);
  EXPECT_NEAR(q.delta, 179.98854084425, 1e-9);
  EXPECT_FALSE(q.concave);
  EXPECT_NEAR(q.area, 0.75, 1e-12);
}

TEST_F(FigureDemoTest, StartTriangleValueColumn) {
  Triangle({-9, -8}, {4, 4}, {-8, 8});
  Tick({Form245->Chb_Ankreise, Form245->Chb_Werte});
  Draw();
  EXPECT_EQ(Line("Point A"), "Point A (-9.000 / -8.000)");
  EXPECT_EQ(Line("Angle ACB"), "Angle ACB = 75.141 °");
  EXPECT_EQ(Line("Bisector ba"), "Bisector ba = 15.611");
  EXPECT_EQ(Line("Median mc"), "Median mc = 11.413");
  EXPECT_EQ(Line("Circumradius"), "Circumradius R = 9.152");
  EXPECT_EQ(Line("Inradius"), "Inradius r = 4.227");
  EXPECT_EQ(Line("Circumcentre"), "Circumcentre O (-4.092 / -0.276)");
  EXPECT_EQ(Line("Incentre"), "Incentre C (-4.124 / 2.253)");
  EXPECT_EQ(Line("Area"), "Area A = 98.000 SU");
  EXPECT_EQ(Line("Excircle r1"), "Excircle r1 = 9.301  MPA1 (1.729 / 14.561)");
  EXPECT_EQ(Line("Excircle r2"),
            "Excircle r2 = 17.837  MPA2 (8.356 / -16.254)    Excircle r3 = 13.697  MPA3 (-22.328 / -1.662)");
  EXPECT_EQ(Texts().size(), 22);
  EXPECT_EQ(FigureCornerX[2], -8);
  EXPECT_EQ(FigureCornerY[0], -8);
  // Without the excircles the last two lines go.
  Form245->Chb_Ankreise->setChecked(false);
  Draw();
  EXPECT_EQ(Texts().size(), 20);
  EXPECT_TRUE(Line("Excircle").isEmpty());
}

// A needle triangle shows its values (its small heights had read 0.000, so only the outline was drawn).
TEST_F(FigureDemoTest, ThinTriangleValueColumn) {
  Triangle({0, 0}, {100, 0}, {50, 0.01});
  Tick({Form245->Chb_Ankreise, Form245->Chb_Werte});
  Draw();
  EXPECT_EQ(Line("Angle BAC"), "Angle BAC = 0.0114592 °");  // 0.01145915575
  EXPECT_EQ(Line("Angle ACB"), "Angle ACB = 179.977 °");
  EXPECT_EQ(Line("Height ha"), "Height ha = 0.020");
  EXPECT_EQ(Line("Area"), "Area A = 0.500 SU");
  EXPECT_TRUE(Line("Excircle r2").startsWith("Excircle r2 = 500000.005  ")) << Line("Excircle r2").toStdString();
}

// A small triangle far from the origin: its small measures keep their significant digits (they read
// "Area A = 0.000 SU", "Inradius r = 0.000" beside heights of 0.001); 40-digit values of the typed corners.
TEST_F(FigureDemoTest, SmallTriangleFarOutKeepsItsSmallMeasures) {
  Triangle({99999, 99999}, {99999.5, 99999}, {99999.2, 99999.001});
  Tick({Form245->Chb_Ankreise, Form245->Chb_Werte});
  Draw();
  const struct {
    const char* head;
    const char* line;
  } rows[] = {
      {"Angle BAC", "Angle BAC = 0.286477 °"},            // 0.28647651138178
      {"Angle ACB", "Angle ACB = 179.523 °"},             // 179.52253826352668
      {"Height ha", "Height ha = 0.00166666"},            // 0.00166665741387
      {"Height hc", "Height hc = 0.001"},                 // 0.00100000000384
      {"Inradius", "Inradius r = 0.000499998"},           // 0.00049999791861
      {"Circumradius", "Circumradius R = 30.001"},        // 30.00054155054870
      {"Area", "Area A = 0.00025 SU"},                    // 0.00025000000096
      {"Excircle r1", "Excircle r1 = 0.00125  MPA1 ("},   // 0.00124999740069
  };
  for (const auto& row : rows) EXPECT_TRUE(Line(row.head).startsWith(QString::fromUtf8(row.line))) << Line(row.head).toStdString();
}

TEST_F(FigureDemoTest, DegenerateTrianglesShowTheirOutlineOnly) {
  Tick({Form245->Chb_Werte, Form245->Chb_Hoehen, Form245->Chb_Kreise, Form245->Chb_Punkte});
  for (auto corners : {std::array<FigurePoint, 3>{{{0, 0}, {2, 2}, {5, 5}}},
                       std::array<FigurePoint, 3>{{{1, 1}, {1, 1}, {5, 2}}}}) {
    Triangle(corners[0], corners[1], corners[2]);
    Draw();
    EXPECT_TRUE(Texts().isEmpty());
    EXPECT_TRUE(Marks().isEmpty());
    // Nothing but the outline in the figure, right of the legend's rows.
    const QRect figure(200, 0, 400, 420);
    EXPECT_EQ(Colour(kPens[5], figure) + Colour(kPens[4], figure), 0);
    EXPECT_TRUE(Ink(Screen({3, 3}), kPens[1]) || Ink(Screen({3, 1.5}), kPens[1])) << "the outline";
  }
}

TEST_F(FigureDemoTest, ObtuseTriangleAltitudeAndCircumcentreLieOutside) {
  Triangle({-8, 0}, {8, 0}, {0, 2});
  EXPECT_EQ(Form245->Chb_Kreise->text(), "Circumcircle");
  Tick({Form245->Chb_Hoehen, Form245->Chb_Kreise});
  Draw();
  const TriangleFigureValues f = TriangleFigure({-8, 0}, {8, 0}, {0, 2});
  EXPECT_GT(f.gamma, 90);
  // The foot of the altitude from B lies on CA beyond C.
  EXPECT_GT(f.footB.y, 2);
  EXPECT_TRUE(Ink(Screen(f.footB), kPens[5]));
  EXPECT_NEAR(f.circumcentre.y, -15, 1e-9);
  EXPECT_NEAR(f.circumcentre.x, 0, 1e-9);
  EXPECT_TRUE(Ink(Screen({-8, 0}), kPens[4])) << "the circle through A";
}

TEST_F(FigureDemoTest, PerpendicularBisectorsMeetAtTheCircumcentre) {
  // CA horizontal: its bisector runs down the whole view at x = 0.
  Triangle({-6, 2}, {3, -6}, {6, 2});
  Tick({Form245->Chb_Mittel, Form245->Chb_Kreise});
  Draw();
  for (int y : {6, 100, 300, 404}) EXPECT_TRUE(Ink({300, y}, kPens[6], 0)) << y;
  const TriangleFigureValues f = TriangleFigure({-6, 2}, {3, -6}, {6, 2});
  EXPECT_EQ(f.circumcentre.x, 0);
  EXPECT_TRUE(Ink(Screen(f.circumcentre), kPens[4], 4)) << "the centre marker";
  // The bisector of BC passes through O as well.
  const FigurePoint m{4.5, -2};
  const FigurePoint beyond{f.circumcentre.x + 2 * (f.circumcentre.x - m.x),
                          f.circumcentre.y + 2 * (f.circumcentre.y - m.y)};
  EXPECT_TRUE(Ink(Screen(beyond), kPens[6]));
  EXPECT_TRUE(Marks().contains("O"));
}

TEST_F(FigureDemoTest, ExcircleConstructionLinesReplaceTheBisectorSegments) {
  Triangle({-4, -3}, {3, -2}, {-2, 3});
  Tick({Form245->Chb_WH});
  Draw();
  const int segments = Colour(kPens[3]);
  EXPECT_GT(segments, 0);
  Tick({Form245->Chb_Ankreise, Form245->Chb_HL});
  Draw();
  // The full lines across the view are longer than the three segments.
  EXPECT_GT(Colour(kPens[3]), segments);
  EXPECT_GT(Colour(kPens[7]), 0);
  for (const char* label : {"MPA1", "MPA2", "MPA3"}) EXPECT_TRUE(Marks().contains(label)) << label;
}

TEST_F(FigureDemoTest, CornerTextsFollowTheTwoBoxes) {
  Triangle({-9, -8}, {4, 4}, {-8, 8});
  Tick({Form245->Chb_Punkte});
  Draw();
  EXPECT_EQ(Marks(), (QStringList{"A", "B", "C"}));
  Form245->Chb_Punkte->setChecked(false);
  Form245->Chb_Koord->setChecked(true);
  Draw();
  EXPECT_EQ(Marks(), (QStringList{"-9.000 / -8.000", "4.000 / 4.000", "-8.000 / 8.000"}));
  Form245->Chb_Punkte->setChecked(true);
  Draw();
  EXPECT_EQ(Marks(), (QStringList{"A (-9.000 / -8.000)", "B (4.000 / 4.000)", "C (-8.000 / 8.000)"}));
}

TEST_F(FigureDemoTest, TriangleLegendListsWhatIsDrawn) {
  Triangle({-9, -8}, {4, 4}, {-8, 8});
  Draw();
  EXPECT_EQ(Legend(), QStringList{"Triangle"});
  Tick({Form245->Chb_Hoehen, Form245->Chb_WH});
  Draw();
  EXPECT_EQ(Legend(), (QStringList{"Triangle", "Angle bisectors", "Altitudes"}));
  Tick({Form245->Chb_SH, Form245->Chb_Kreise, Form245->Chb_Mittel, Form245->Chb_Inkreis, Form245->Chb_Ankreise});
  Draw();
  EXPECT_EQ(Legend(), (QStringList{"Triangle", "Angle bisectors", "Medians", "Circumcircle", "Altitudes",
                                   "Perpendicular bisectors", "Incircle", "Excircles"}));
  // Keys at x 10 to 50: the circumcircle row (3) and the incircle row (6) in slot 4's colour.
  EXPECT_TRUE(Ink({30, LegendKeyY(3)}, kPens[4], 0));
  EXPECT_TRUE(Ink({30, LegendKeyY(6)}, kPens[4], 0));
  EXPECT_TRUE(Ink({12, LegendKeyY(7)}, kPens[7], 0));
  EXPECT_FALSE(Ink({55 + 30, LegendKeyY(7)}, kPens[7], 0)) << "not at the legend layer's place";

  // The legend painter of the legend layer writes neither figure legend.
  written_.clear();
  QImage layer(300, 200, QImage::Format_RGB32);
  layer.fill(Qt::white);
  {
    Canvas canvas(&layer);
    PaintLegend(canvas);
  }
  EXPECT_TRUE(written_.empty());
  EXPECT_EQ(testing_support::ColourCount(layer, layer.rect(), kPens[1]), 0);
}

TEST_F(FigureDemoTest, NoLegendWhileTextsAreOff) {
  Triangle({-9, -8}, {4, 4}, {-8, 8});
  ShowGraphText = 0;
  Draw();
  EXPECT_TRUE(Legend().isEmpty());
}

TEST_F(FigureDemoTest, QuadrilateralValuesAndLegend) {
  Quadrilateral({-14, -6}, {-8, 10}, {4, 6}, {-2, -4});
  Form246->Chb_Diag->setChecked(true);
  Tick({Form246->Chb_Werte});
  Draw();
  EXPECT_EQ(Legend(), (QStringList{"Quadrilateral", "Diagonals"}));
  EXPECT_EQ(Line("Point D"), "Point D (-2.000 / -4.000)");
  EXPECT_EQ(Line("Side d"), "Side d = 17.088");
  EXPECT_EQ(Line("Angle ADC"), "Angle ADC = 130.426 °");
  EXPECT_EQ(Line("Diagonal e"), "Diagonal e = 21.633");
  EXPECT_EQ(Line("Sum"), "Sum of interior angles = 360.000 °");
  EXPECT_EQ(Line("Area"), "Area A = 162.000 SU");
  EXPECT_EQ(Texts().size(), 16);
  EXPECT_TRUE(Ink(Screen({-5, 0}), kPens[2])) << "the diagonal AC";
  EXPECT_EQ(FigureCornerX[3], -2);
  for (const char* letter : {"a", "b", "c", "d", "e", "f"}) EXPECT_TRUE(Marks().contains(letter)) << letter;

  Form246->Chb_Diag->setChecked(false);
  Draw();
  EXPECT_EQ(Legend(), QStringList{"Quadrilateral"});
  EXPECT_FALSE(Ink(Screen({-5, 0}), kPens[2]));
  EXPECT_FALSE(Ink(Screen({-5, 3}), kPens[2])) << "the diagonal BD";

  Quadrilateral({0, 0}, {4, 0}, {1, 1}, {0, 4});
  Draw();
  EXPECT_EQ(Line("Angle BCD"), "Angle BCD = 233.130 °");
  EXPECT_EQ(Line("Sum"), "Sum of interior angles = 360.000 °");
  EXPECT_EQ(Line("Area"), "Area A = 4.000 SU");

  // Coinciding corners show zeros, not the values of the figure before.
  Quadrilateral({1, 1}, {1, 1}, {4, 6}, {-2, -4});
  Draw();
  EXPECT_EQ(Line("Angle BAD"), "Angle BAD = 0.000 °");
  EXPECT_EQ(Line("Area"), "Area A = 0.000 SU");
}

// A spike at B: its angle of 5.7353075E-5° keeps four significant digits, the others as many decimals, and
// the rows still add up to the sum row (mpmath: 179.9426468865°, 0°, 180°, 0.0572957604°).
TEST_F(FigureDemoTest, QuadrilateralSpikeKeepsItsSmallAngleAndTheSum) {
  Quadrilateral({0, 0}, {999, 1}, {0, 0.001}, {-1, 0});
  Tick({Form246->Chb_Werte});
  Draw();
  EXPECT_EQ(Line("Angle BAD"), "Angle BAD = 179.94264689 °");
  EXPECT_EQ(Line("Angle ABC"), "Angle ABC = 0.00005735 °");
  EXPECT_EQ(Line("Angle BCD"), "Angle BCD = 180.00000000 °");
  EXPECT_EQ(Line("Angle ADC"), "Angle ADC = 0.05729576 °");
  EXPECT_EQ(Line("Sum"), "Sum of interior angles = 360.00000000 °");
}

// A reflex corner C 0.001 above AB, as the point dialog takes it: the small angle at B and the others come from
// the coordinates; from the law of cosines of the rounded sides B read 0.0004545° and D 54.5028619°. mpmath:
// 18.8304593756636°, 0.000454551638743°, 286.666224223219°, 54.5028618494791°, the area 145042.066264.
TEST_F(FigureDemoTest, QuadrilateralReflexCornerNearASideKeepsItsAngles) {
  Quadrilateral({0, 0}, {999.999, 0}, {873.95, 0.001}, {973.321, 331.923});
  Tick({Form246->Chb_Werte});
  Draw();
  EXPECT_EQ(Line("Angle BAD"), "Angle BAD = 18.8304594 °");
  EXPECT_EQ(Line("Angle ABC"), "Angle ABC = 0.0004546 °");
  EXPECT_EQ(Line("Angle BCD"), "Angle BCD = 286.6662242 °");
  EXPECT_EQ(Line("Angle ADC"), "Angle ADC = 54.5028618 °");
  EXPECT_EQ(Line("Sum"), "Sum of interior angles = 360.0000000 °");
  EXPECT_EQ(Line("Area"), "Area A = 145042.066 SU");
  // Closer than the dialog's decimals (a zoomed mouse): 1.14591559026E-5° at B, the rows add up to 360°.
  Quadrilateral({0, 0}, {10, 0}, {5, 0.000001}, {0, 10});
  Draw();
  EXPECT_EQ(Line("Angle ABC"), "Angle ABC = 0.00001146 °");
  EXPECT_EQ(Line("Sum"), "Sum of interior angles = 360.00000000 °");
}

// The value rows stand 20 pixels apart as one block: the excircles drawn before them show neither above
// and below their letters nor in the gaps between two rows.
TEST_F(FigureDemoTest, ValueRowsKeepTheExcirclesOutOfTheirGaps) {
  const struct {
    FigurePoint a, b, c;
  } cases[] = {{{-9, -8}, {4, 4}, {-8, 8}}, {{-4, -6}, {6, 2}, {-6, 5}}, {{-2, -3}, {3, -2}, {-1, 4}}};
  TopicGraphMode = 0;  // no legend of the figure in the object layer, whose texts have the pens' colours
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << k.a.x << " " << k.a.y);
    Triangle(k.a, k.b, k.c);
    Tick({Form245->findChild<QCheckBox*>("Chb_Ankreise"), Form245->findChild<QCheckBox*>("Chb_Werte")});
    Draw();
    QFont bold = DemoCanvas().Font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    QList<QRect> blocks;
    for (const Written& w : written_)
      if (w.x == 20)
        blocks << QRect(w.x, w.y, metrics.horizontalAdvance(w.text), metrics.height())
                      .adjusted(0, -kDemoTextMargin, 0, kDemoTextMargin);  // a curve may pass close beside a row
    ASSERT_GE(blocks.size(), 20);
    // The excircles' centres, whose discs (filled figures) may stand in the column.
    const double a = std::hypot(k.b.x - k.c.x, k.b.y - k.c.y), b = std::hypot(k.a.x - k.c.x, k.a.y - k.c.y),
                 c = std::hypot(k.a.x - k.b.x, k.a.y - k.b.y);
    const auto excentre = [](double wa, FigurePoint pa, double wb, FigurePoint pb, double wc, FigurePoint pc) {
      const double w = wa + wb + wc;
      return QPoint(DemoSx((wa * pa.x + wb * pb.x + wc * pc.x) / w), DemoSy((wa * pa.y + wb * pb.y + wc * pc.y) / w));
    };
    const QPoint centres[] = {excentre(-a, k.a, b, k.b, c, k.c), excentre(a, k.a, -b, k.b, c, k.c),
                              excentre(a, k.a, b, k.b, -c, k.c)};
    const auto curve = [&](const QRect& area) {
      int n = 0;
      for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), ObjectLayer.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), ObjectLayer.width() - 1); ++x)
          n += ObjectLayer.pixel(x, y) == ToQColor(kPens[7]).rgb() &&
               std::none_of(std::begin(centres), std::end(centres),
                            [&](QPoint m) { return std::abs(m.x() - x) <= 6 && std::abs(m.y() - y) <= 6; });
      return n;
    };
    int inBlock = 0, beside = 0;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
      inBlock += curve(blocks[i]);
      if (i + 1 < blocks.size()) {
        const QRect& next = blocks[i + 1];
        // Between the row and the next, as far as both reach.
        inBlock += curve(QRect(QPoint(20, blocks[i].top()), QPoint(std::min(blocks[i].right(), next.right()), next.bottom())));
      }
      beside += curve(QRect(blocks[i].right() + 1, blocks[i].top(), 600, blocks[i].height()));
    }
    EXPECT_EQ(inBlock, 0);
    EXPECT_GT(beside, 0) << "an excircle passes beside the rows";
  }
}

}  // namespace
}  // namespace kv
