#include "geometry/quad_figure.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <cmath>
#include <memory>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/quad_state.h"
#include "geometry/quadrilateral_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "support/shown_text.h"

namespace kv {
namespace {

using testing_support::ShowsGlyphs;
using testing_support::ShowsText;

constexpr TColor kQuadWhite = 0xFFFFFF;
constexpr TColor kQuadOutline = 0x2040C0;
constexpr TColor kQuadDiagEPen = 0x10A030;
constexpr TColor kQuadDiagFPen = 0xA01090;
constexpr TColor kQuadFill = 0x80E0F0;

QRgb QuadRgb(TColor c) { return ToQColor(c).rgb(); }

class QuadFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    DecimalComma = false;
    CreateFormOnce(Form74);
    TSectionStyle& style = SectionStyles[std::size_t(kQuadrilateralSection)];
    const TColor colours[] = {kQuadOutline, kQuadDiagEPen, kQuadDiagFPen};
    for (std::size_t i = 1; i <= 3; ++i) {
      style.Colours[i] = colours[i - 1];
      style.Styles[i] = PenSolid;
      style.Bold[i] = false;
    }
    FillColours[std::size_t(kQuadrilateralFillEntry)] = kQuadFill;
    image_ = QImage(400, 300, QImage::Format_RGB32);
    image_.fill(Qt::white);
    canvas_ = std::make_unique<Canvas>(&image_);
    ScaleX = ScaleY = 0.05;
    OriginX = 50;
    OriginY = 250;
    ScreenOffsetY = 0;
    bold_ = GraphFont();
    bold_.setBold(true);
  }
  void TearDown() override {
    canvas_.reset();
    delete Form74.data();
    ResetSharedState();
  }
  // The kind, the corners of its values and the boxes Fill, Diagonals, Mark points, Mark all.
  void Figure(QRadioButton* kind, const QuadValues& values, bool fill, bool diagonals, bool points, bool all) {
    kind->setChecked(true);
    const auto corners = QuadCorners(Form74->Kind(), values);
    for (std::size_t i = 0; i < 4; ++i) {
      QuadCornerX[i] = corners[i].x();
      QuadCornerY[i] = corners[i].y();
    }
    Form74->Chb_Color->setChecked(fill);
    Form74->Chb_Diag->setChecked(diagonals);
    Form74->Chb_Punkt->setChecked(points);
    Form74->Chb_Alles->setChecked(all);
  }
  QImage Painted() {
    PaintQuadFigure(*canvas_);
    canvas_->End();
    return image_;
  }
  static QPoint Pixel(double x, double y) {
    return {int(std::lround(x / ScaleX + OriginX)), int(std::lround(OriginY - y / ScaleY))};
  }
  static QPoint Pixel(const QPointF& p) { return Pixel(p.x(), p.y()); }
  // The text with the top left of its cell within a pixel of `at`, its glyphs clear of the lines beside it.
  bool Shows(QPoint at, const QString& text, TColor colour) const {
    return ShowsGlyphs(image_, QRect(at - QPoint(1, 1), QSize(3, 3)), text, bold_, colour, kQuadWhite);
  }
  static QuadValues Parallelogram() {
    ParallelogramInput in;
    in.a = 2;
    in.b = 6;
    in.alpha = 60;
    return *SolveParallelogram(in).values;
  }

  QImage image_;
  std::unique_ptr<Canvas> canvas_;
  QFont bold_;
};

TEST_F(QuadFigureTest, MarkAllAloneDrawsTheDiagonalsLabelsAndLetters) {
  Figure(Form74->RG_Parallel, Parallelogram(), false, false, false, true);
  const QImage image = Painted();
  EXPECT_EQ(image.pixel(Pixel(1.25, 1.299)), QuadRgb(kQuadDiagEPen)) << "a quarter along e";
  EXPECT_EQ(image.pixel(Pixel(2.75, 3.897)), QuadRgb(kQuadDiagFPen)) << "a quarter along f";
  EXPECT_EQ(image.pixel(Pixel(1, 0)), QuadRgb(kQuadOutline));
  EXPECT_EQ(image.pixel(Pixel(2.5, 2.0)), QuadRgb(kQuadWhite)) << "not filled";
  const std::array<QPointF, 4> k = {QPointF(0, 0), QPointF(3, 5.196152), QPointF(5, 5.196152), QPointF(2, 0)};
  EXPECT_TRUE(Shows(Pixel(1, 0) + QPoint(0, 4), QStringLiteral("a"), clBlack));
  EXPECT_TRUE(Shows(Pixel(1.5, 2.598076) + QPoint(-5, -15), QStringLiteral("b"), clBlack));
  EXPECT_TRUE(Shows(Pixel(5.0 / 3, 5.196152 / 3) + QPoint(0, 4), QStringLiteral("e"), kQuadDiagEPen));
  EXPECT_TRUE(Shows(Pixel(7.0 / 3, 5.196152 / 3) + QPoint(0, 4), QStringLiteral("f"), kQuadDiagFPen));
  EXPECT_TRUE(Shows(Pixel(5, 2.598076) + QPoint(10, -4), QStringLiteral("ha"), clGreen));
  EXPECT_EQ(image.pixel(Pixel(5, 1)), QuadRgb(clGreen)) << "the height line";
  EXPECT_TRUE(Shows(Pixel(k[0]) + QPoint(-15, 0), QStringLiteral("A"), clBlack));
  EXPECT_TRUE(Shows(Pixel(k[1]) + QPoint(-15, -10), QStringLiteral("D"), clBlack));
  EXPECT_TRUE(Shows(Pixel(k[2]) + QPoint(10, -10), QStringLiteral("C"), clBlack));
  EXPECT_TRUE(Shows(Pixel(k[3]) + QPoint(10, 0), QStringLiteral("B"), clBlack));
}

TEST_F(QuadFigureTest, AFilledFigureTurnsTheHeightAndItsLabelBlack) {
  Figure(Form74->RG_Parallel, Parallelogram(), true, false, false, true);
  const QImage image = Painted();
  EXPECT_EQ(image.pixel(Pixel(2.5, 2.0)), QuadRgb(kQuadFill));
  EXPECT_EQ(image.pixel(Pixel(1, 0)), QuadRgb(kQuadOutline)) << "outlined in the figure's pen";
  EXPECT_EQ(image.pixel(Pixel(5, 1)), QuadRgb(clBlack));
  EXPECT_TRUE(Shows(Pixel(5, 2.598076) + QPoint(10, -4), QStringLiteral("ha"), clBlack));
}

TEST_F(QuadFigureTest, WithoutMarksOnlyTheOutlineIsDrawn) {
  Figure(Form74->RG_Parallel, Parallelogram(), false, false, false, false);
  const QImage image = Painted();
  EXPECT_EQ(image.pixel(Pixel(1, 0)), QuadRgb(kQuadOutline));
  EXPECT_EQ(image.pixel(Pixel(1.25, 1.299)), QuadRgb(kQuadWhite));
  EXPECT_FALSE(Shows(Pixel(0, 0) + QPoint(-15, 0), QStringLiteral("A"), clBlack));
  EXPECT_EQ(image.pixel(Pixel(5, 1)), QuadRgb(kQuadWhite));
}

TEST_F(QuadFigureTest, TheDeltoidsBAndDStandBelowAndAboveTheirCorners) {
  OriginX = 20;
  OriginY = 150;
  Figure(Form74->RG_Drachen, *SolveDeltoid(6, 12, 30).values, false, false, true, false);
  const QImage image = Painted();
  const QPoint b = Pixel(5.79555, -1.55291), d = Pixel(5.79555, 1.55291);
  EXPECT_TRUE(Shows(b + QPoint(0, 5), QStringLiteral("B"), clBlack));
  EXPECT_TRUE(Shows(d + QPoint(0, -15), QStringLiteral("D"), clBlack));
  EXPECT_TRUE(Shows(Pixel(17.69465, 0) + QPoint(10, -10), QStringLiteral("C"), clBlack));
  EXPECT_EQ(image.pixel(Pixel(8.8477, 0)), QuadRgb(kQuadWhite)) << "no diagonal";
}

TEST_F(QuadFigureTest, TheDeltoidsDiagonalLettersStandOnTheirOwnDiagonals) {
  OriginX = 20;
  OriginY = 150;
  Figure(Form74->RG_Drachen, *SolveDeltoid(6, 12, 30).values, false, false, false, true);
  Painted();
  const QPointF b(5.79555, -1.55291), d(5.79555, 1.55291), c(17.69465, 0);
  // e = AC along the x axis, f = BD upright through x = 5.8.
  EXPECT_TRUE(Shows(Pixel((b.x() + c.x()) / 2, 0) + QPoint(0, 4), QStringLiteral("e"), kQuadDiagEPen));
  EXPECT_TRUE(Shows(Pixel(b + (d - b) / 3) + QPoint(4, 0), QStringLiteral("f"), kQuadDiagFPen));
  EXPECT_FALSE(Shows(Pixel(c / 3) + QPoint(0, 4), QStringLiteral("f"), kQuadDiagFPen)) << "not f on e";
}

TEST(QuadLabels, TheTrapezoidsHeightStandsInTheMiddleOfA) {
  const auto k = QuadCorners(QuadKind::Trapezoid, *SolveTrapezoid(10, 6, 7, 80).values);
  const QList<QPointF> line = QuadHeightLine(QuadKind::Trapezoid, k);
  ASSERT_EQ(line.size(), 2);
  EXPECT_DOUBLE_EQ(line[0].x(), 5);
  EXPECT_DOUBLE_EQ(line[0].y(), 0);
  EXPECT_DOUBLE_EQ(line[1].y(), 7);
  const QList<QuadLabel> labels = QuadLabels(QuadKind::Trapezoid, k);
  QStringList texts;
  for (const QuadLabel& l : labels) texts << l.text;
  EXPECT_EQ(texts, QStringList({"a", "c", "e", "f", "h"}));
  EXPECT_DOUBLE_EQ(labels[4].anchor.x(), 5);
  EXPECT_DOUBLE_EQ(labels[4].anchor.y(), 3.5);
  EXPECT_TRUE(QuadHeightLine(QuadKind::Rectangle, k).isEmpty());
  EXPECT_TRUE(QuadHeightLine(QuadKind::Deltoid, k).isEmpty());
}

class QuadLegendTest : public QuadFigureTest {
 protected:
  void SetUp() override {
    QuadFigureTest::SetUp();
    font_ = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
    canvas_->Font = font_;
    canvas_->Brush.Style = GdiBrushStyle::Clear;
  }
  QImage Legend() {
    PaintQuadLegend(*canvas_);
    canvas_->End();
    return image_;
  }
  bool Writes(int x, int row, const QString& text, TColor colour) const {
    return ShowsText(image_, QRect(x, 15 * row + 12, 1, 1), text, font_, colour, kQuadWhite);
  }
  // The left edge of the first cell of `text` in the row from `fromX` on; -1 for none.
  int WrittenFrom(int fromX, int row, const QString& text, TColor colour) const {
    for (int x = fromX; x < image_.width(); ++x)
      if (Writes(x, row, text, colour)) return x;
    return -1;
  }
  int TextWidth(const QString& text) const {
    QImage probe(1, 1, QImage::Format_RGB32);
    Canvas measure(&probe);
    measure.Font = font_;
    return measure.TextWidth(text);
  }
  QFont font_;
};

TEST_F(QuadLegendTest, TheRectangleKeyFilledAndOutlined) {
  Form74->RG_Rechteck->setChecked(true);
  Form74->Chb_Color->setChecked(true);
  QImage image = Legend();
  EXPECT_EQ(image.pixel(80, 20), QuadRgb(kQuadFill));
  EXPECT_EQ(image.pixel(80, 24), QuadRgb(kQuadOutline)) << "reaches y 25";
  EXPECT_EQ(image.pixel(80, 25), QuadRgb(kQuadWhite));
  EXPECT_TRUE(Writes(105, 0, QStringLiteral("Rectangle"), clBlack));

  image_.fill(Qt::white);
  Form74->Chb_Color->setChecked(false);
  image = Legend();
  EXPECT_EQ(image.pixel(80, 23), QuadRgb(kQuadOutline)) << "reaches y 24";
  EXPECT_EQ(image.pixel(80, 24), QuadRgb(kQuadWhite));
  EXPECT_EQ(image.pixel(80, 20), QuadRgb(kQuadWhite));
  EXPECT_TRUE(Writes(105, 0, QStringLiteral("Rectangle"), kQuadOutline));
}

TEST_F(QuadLegendTest, TheTrapezoidOutlineHasTheShapeOfItsFilledKey) {
  Form74->RG_Trapez->setChecked(true);
  Form74->Chb_Color->setChecked(false);
  const QImage image = Legend();
  EXPECT_EQ(image.pixel(80, 24), QuadRgb(kQuadOutline));
  EXPECT_EQ(image.pixel(88, 14), QuadRgb(kQuadOutline));
  EXPECT_EQ(image.pixel(84, 19), QuadRgb(kQuadWhite));
  EXPECT_TRUE(Writes(105, 0, QStringLiteral("Trapezoid"), kQuadOutline));
}

TEST_F(QuadLegendTest, ValueRowsCloseUpWithoutTheDiagonals) {
  Form74->RG_Rechteck->setChecked(true);
  Form74->Ed_1->SetText(QStringLiteral("  8.000"));
  Form74->Ed_2->SetText(QStringLiteral("  6.000"));
  Form74->Lbl_Flaeche->setText(QStringLiteral("48"));
  Form74->LbL_Umfang->setText(QStringLiteral("28"));
  Form74->Chb_Werte->setChecked(true);
  Form74->Chb_Diag->setChecked(false);
  Form74->Chb_Alles->setChecked(false);
  Legend();
  EXPECT_TRUE(Writes(105, 1, QStringLiteral("Side a = 8"), clBlack));
  EXPECT_TRUE(Writes(105, 3, QStringLiteral("Area A = 48"), clBlack));
  EXPECT_TRUE(Writes(105, 6, QStringLiteral("Perimeter p = 28"), clBlack));

  image_.fill(Qt::white);
  Form74->Chb_Diag->setChecked(true);
  Legend();
  EXPECT_TRUE(Writes(105, 1, QStringLiteral("Diagonal e"), kQuadDiagEPen));
  EXPECT_TRUE(Writes(105, 2, QStringLiteral("Diagonal f"), kQuadDiagFPen));
  EXPECT_EQ(image_.pixel(75, 33), QuadRgb(kQuadDiagEPen)) << "the line key of row 1";
  EXPECT_TRUE(Writes(105, 3, QStringLiteral("Side a = 8"), clBlack));
  EXPECT_TRUE(Writes(105, 8, QStringLiteral("Perimeter p = 28"), clBlack));
}

TEST_F(QuadLegendTest, TheParallelogramTakesItsDiagonalsFromTheFields) {
  Form74->RG_Parallel->setChecked(true);
  Form74->Ed_4->SetText(QStringLiteral(" 60.000"));
  Form74->Ed_Diag_E->SetText(QStringLiteral("  7.211"));
  Form74->Lbl_Diag_E->setText(QStringLiteral("999"));
  Form74->Chb_Werte->setChecked(true);
  Form74->Chb_Diag->setChecked(false);
  Form74->Chb_Alles->setChecked(false);
  Legend();
  EXPECT_TRUE(Writes(105, 5, QStringLiteral("Diagonal e = 7.211"), clBlack));
  EXPECT_TRUE(Writes(105, 4, QStringLiteral("Angle"), clBlack));
  const QString letter = QString(QChar(0x03b1)) + QStringLiteral(" =");
  EXPECT_TRUE(Writes(145, 4, letter, clBlack));
  // The value keeps a blank's width after the "=" instead of running into it.
  const int valueX = WrittenFrom(145, 4, QStringLiteral(" 60") + QChar(0x00b0), clBlack);
  EXPECT_GE(valueX, 165);
  EXPECT_GE(valueX, 145 + TextWidth(letter));
}

}  // namespace
}  // namespace kv
