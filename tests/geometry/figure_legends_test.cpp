#include "geometry/figure_legends.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <map>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/ellipse_polygon_window.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "platform/mask_edit.h"
#include "support/painter_checks.h"

namespace kv {
namespace {

using testing_support::ColourCount;

constexpr TColor kLegendSlot1 = 0x2040C0, kLegendSlot2 = 0x20A020, kLegendSlot3 = 0xA02080, kLegendFill = 0x80E0F0;

struct LegendWritten {
  int x, y;
  QString text;
  TColor colour;
};

class FigureLegendsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    DecimalComma = false;
    image_ = QImage(500, 300, QImage::Format_RGB32);
    image_.fill(Qt::white);
    for (int section : {kCirclePartsSection, kEllipsePolygonSection}) {
      TSectionStyle& style = SectionStyles[std::size_t(section)];
      const TColor colours[3] = {kLegendSlot1, kLegendSlot2, kLegendSlot3};
      for (int i = 0; i < 3; ++i) {
        style.Colours[std::size_t(i + 1)] = colours[i];
        style.Styles[std::size_t(i + 1)] = PenSolid;
        style.Bold[std::size_t(i + 1)] = false;
      }
    }
    for (int entry : {kCirclePartsFill, kEllipseFill, kRegularPolygonFill}) FillColours[std::size_t(entry)] = kLegendFill;
    SetFigureLegendTextProbe([this](int x, int y, const QString& text, TColor colour) {
      written_.push_back({x, y, text, colour});
    });
  }
  void TearDown() override {
    SetFigureLegendTextProbe({});
    if (Form76) delete Form76.data();
    if (Form70) delete Form70.data();
    ResetSharedState();
  }
  // The texts written at x = 105, by row.
  std::map<int, LegendWritten> Rows() const {
    std::map<int, LegendWritten> rows;
    for (const LegendWritten& w : written_)
      if (w.x == kLegendTextX) rows[(w.y - 12) / 15] = w;
    return rows;
  }
  void Paint(void (*legend)(Canvas&)) {
    written_.clear();
    image_.fill(Qt::white);
    Canvas canvas(&image_);
    legend(canvas);
    canvas.End();
  }

  // In the font the legend was painted in.
  static int TextWidth(const QString& text) {
    QImage probe(1, 1, QImage::Format_RGB32);
    Canvas measure(&probe);
    return measure.TextWidth(text);
  }

  QImage image_;
  std::vector<LegendWritten> written_;
};

TEST_F(FigureLegendsTest, TheEllipseTextIsBlackWhenFilledAndInThePenColourWhenNot) {
  CreateFormOnce(Form70);
  EllipseGraph = 1;
  Form70->Chb_Werte->setChecked(false);
  for (const bool filled : {true, false}) {
    Form70->Chb_Color->setChecked(filled);
    Paint(PaintEllipsePolygonLegend);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u) << "no values without \"Show values\"";
    EXPECT_EQ(rows.at(0).text, "Ellipse");
    EXPECT_EQ(rows.at(0).colour, filled ? clBlack : kLegendSlot1);
    EXPECT_EQ(ColourCount(image_, QRect(81, 16, 9, 5), kLegendFill) > 0, filled);
  }
  Form70->Chb_Werte->setChecked(true);
  Form70->Ed_Halb_A->SetText(QStringLiteral("  8.000"));
  Form70->Ed_Num_Exz->SetText(QStringLiteral("  0.927"));
  Form70->Lbl_Umfang_Ellipse->setText(QStringLiteral("36.36686"));
  Paint(PaintEllipsePolygonLegend);
  const auto rows = Rows();
  EXPECT_EQ(rows.at(1).text, "Half axis a = 8");
  EXPECT_EQ(rows.at(1).colour, clBlack);
  EXPECT_EQ(rows.at(4).text, "Numerical Ecc. ");
  EXPECT_EQ(rows.at(7).text, "Perimeter p = 36.36686");
  // Each part of the row starts where the one before it ends, at its column or further right.
  const QString letter = QString(QChar(0x03b5)) + " =";
  int epsilonX = -1, valueX = -1;
  for (const LegendWritten& w : written_) {
    if (w.text == letter) epsilonX = w.x;
    if (w.text == " 0.927") valueX = w.x;
  }
  EXPECT_GE(epsilonX, 188);
  EXPECT_GE(epsilonX, kLegendTextX + TextWidth("Numerical Ecc. "));
  EXPECT_GE(valueX, 208);
  EXPECT_GE(valueX, epsilonX + TextWidth(letter));
}

TEST_F(FigureLegendsTest, ThePolygonValuesStartBelowTheCirclesRow) {
  CreateFormOnce(Form70);
  RegularPolygonGraph = 1;
  Form70->Chb_Werte_Vieleck->setChecked(true);
  Form70->Ed_Ecken_n->SetText(QStringLiteral("5"));
  Form70->Lbl_Umfang->setText(QStringLiteral("29.38926"));
  for (const bool circles : {true, false}) {
    Form70->Chb_Alles->setChecked(circles);
    Paint(PaintEllipsePolygonLegend);
    const auto rows = Rows();
    const int first = circles ? 2 : 1;
    EXPECT_EQ(rows.at(0).text, "Polygon");
    if (circles) {
      EXPECT_EQ(rows.at(1).text, "Circumcircle/Incircle");
      EXPECT_EQ(rows.at(1).colour, kLegendSlot3);
    }
    EXPECT_EQ(rows.at(first).text, "Count of edges n = 5");
    EXPECT_EQ(rows.at(first + 7).text, "Perimeter p = 29.38926");
    EXPECT_EQ(rows.size(), std::size_t(first + 8));
  }
}

TEST_F(FigureLegendsTest, TheCirclePartValuesCloseUpWithoutTheLineRow) {
  CreateFormOnce(Form76);
  Form76->Chb_Werte->setChecked(true);
  Form76->Ed_Radius_Ausschn->SetText(QStringLiteral("  6.000"));
  Form76->Ed_Winkel_Ausschn->SetText(QStringLiteral(" 95.493"));
  Form76->Lbl_Sehne->setText(QStringLiteral("8.88212"));
  CircularSectionGraph = 1;
  for (const bool lines : {false, true}) {
    Form76->Chb_Linien->setChecked(lines);
    Paint(PaintCirclePartsLegend);
    const auto rows = Rows();
    const int radiusRow = lines ? 3 : 2;
    EXPECT_EQ(rows.at(0).text, "Circle");
    EXPECT_EQ(rows.at(1).text, "Circular section");
    EXPECT_EQ(rows.at(1).colour, kLegendFill) << "the filled figure's text takes the fill colour";
    if (lines) {
      EXPECT_EQ(rows.at(2).text, "Line AB");
    }
    EXPECT_EQ(rows.at(radiusRow).text, "Radius r = 6");
    EXPECT_EQ(rows.at(radiusRow).colour, clBlack);
    EXPECT_TRUE(rows.at(radiusRow + 2).text.startsWith("Circle perimeter p = ")) << "the whole circle's";
    EXPECT_EQ(rows.at(radiusRow + 3).text, "Angle");
    EXPECT_EQ(rows.at(radiusRow + 7).text, "Chord c = 8.88212");
  }
  const QString letter = QString(QChar(0x03b1)) + " =";
  int letterX = -1, valueX = -1;
  for (const LegendWritten& w : written_) {
    if (w.text == letter) letterX = w.x;
    if (w.text == QString::fromUtf8(" 95.493\u00b0")) valueX = w.x;
  }
  EXPECT_GE(letterX, 145);
  EXPECT_GE(valueX, 165);
  EXPECT_GE(valueX, letterX + TextWidth(letter)) << "the value does not run into the \"=\"";

  CircularSectionGraph = 0;
  CircularSegmentGraph = 1;
  Form76->Chb_Color->setChecked(false);
  Form76->Lbl_Umfang->setText(QStringLiteral("37.69911"));
  Paint(PaintCirclePartsLegend);
  const auto rows = Rows();
  EXPECT_EQ(rows.at(1).text, "Circle segment");
  EXPECT_EQ(rows.at(1).colour, kLegendSlot2);
  EXPECT_EQ(rows.at(2).text, "Lines AM a. BM");
  EXPECT_EQ(rows.at(11).text, "Circle perimeter p = 37.69911");
}

TEST_F(FigureLegendsTest, TheCircleKeyIsSolidAndThinEvenForADashedBoldSlot) {
  CreateFormOnce(Form76);
  CircularSectionGraph = 1;
  TSectionStyle& style = SectionStyles[std::size_t(kCirclePartsSection)];
  style.Styles[1] = PenDash;
  style.Bold[1] = true;
  Paint(PaintCirclePartsLegend);
  // The key's circle in x 70..80, y 15..25: closed all round and one pixel wide.
  for (const QPoint& p : {QPoint(75, 15), QPoint(75, 24), QPoint(70, 20), QPoint(79, 20)})
    EXPECT_GT(ColourCount(image_, QRect(p.x() - 1, p.y() - 1, 3, 3), kLegendSlot1), 0) << p.x() << "/" << p.y();
  EXPECT_EQ(ColourCount(image_, QRect(75, 17, 1, 1), kLegendSlot1), 0);
  EXPECT_EQ(ColourCount(image_, QRect(73, 20, 5, 1), kLegendSlot1), 0);
}

}  // namespace
}  // namespace kv
