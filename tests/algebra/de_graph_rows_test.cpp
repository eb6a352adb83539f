#include "algebra/differential/de_graph_rows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <memory>

#include "algebra/differential/de_state.h"
#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "support/painter_checks.h"
#include "support/shown_text.h"

namespace kv {
namespace de_graph_rows_test {

using namespace testing_support;

constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor kCurve = 0x204001;

class DEGraphRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    oldComma_ = DecimalComma;
    DecimalComma = false;
    SectionStyles[32].Colours[1] = kCurve;
    SectionStyles[32].Styles[1] = PenSolid;
    SectionStyles[32].Bold[1] = false;
    // 20 pixels per unit, world origin at pixel (100, 100).
    ScaleX = ScaleY = 0.05;
    OriginX = 100;
    OriginY = 100;
    ScreenOffsetY = 4;
    DrawHeight = 200;
    image_ = QImage(900, 220, kLayerFormat);
    image_.fill(Qt::white);
    canvas_ = std::make_unique<Canvas>(&image_);
    form_ = std::make_unique<QWidget>();
    form_->setObjectName(QStringLiteral("Form116"));
    box_ = new QCheckBox(form_.get());
    box_->setObjectName(QStringLiteral("Chb_Bereich"));
    for (const auto& [name, text] : {std::pair{"Ed_Formel", " -0.4*X^2+0.4*Y "}, std::pair{"Ed_Start", "1.000"},
                                     std::pair{"Ed_Von_Anz", "     1"}, std::pair{"Ed_Bis_Anz", "10.500"},
                                     std::pair{"Ed_Anz", "20  "}}) {
      auto* edit = new QLineEdit(QString::fromLatin1(text), form_.get());
      edit->setObjectName(QString::fromLatin1(name));
    }
    RegisterGraphTopicForm(QStringLiteral("TForm116"), [this]() -> QWidget* { return form_.get(); });
  }
  void TearDown() override {
    canvas_.reset();
    RegisterGraphTopicForm(QStringLiteral("TForm116"), FormLookup());
    form_.reset();
    SolutionXTexts.clear();
    SolutionYTexts.clear();
    SolutionXValues.clear();
    SolutionYValues.clear();
    DecimalComma = oldComma_;
    ResetSharedState();
  }
  QImage image_;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<QWidget> form_;
  QCheckBox* box_ = nullptr;
  bool oldComma_ = false;
};

TEST_F(DEGraphRowsTest, CurveThroughItsPointsHeldToTheScreenLimit) {
  SolutionXValues = {0, 1, 2};
  SolutionYValues = {0, 1, 1E30};
  PaintDECurves(*canvas_, 33);
  canvas_->End();
  EXPECT_TRUE(ColourNear(image_, QPoint(100, 104), kCurve));
  EXPECT_TRUE(ColourNear(image_, QPoint(110, 94), kCurve));
  EXPECT_TRUE(ColourNear(image_, QPoint(120, 84), kCurve));
  // The steep rise to the point held at -30000 leaves the picture at its top close to x = 1.
  EXPECT_TRUE(ColourNear(image_, QPoint(120, 10), kCurve));
  EXPECT_EQ(ColourCount(image_, QRect(0, 0, 900, 220), clBlack), 0);  // "Mark range" is not ticked
}

// The curve goes through the solution's values, not through its 5-decimal row texts: y = x on 0 … 0.001
// in 1000 steps at 400000 pixels per unit is the diagonal, where the texts would climb in steps of 0.00001
// (4 pixels) every ten rows.
TEST_F(DEGraphRowsTest, AShortRangeIsDrawnFromTheValuesNotTheRowTexts) {
  ScaleX = ScaleY = 2.5E-6;
  OriginX = 100;
  OriginY = 200;
  ScreenOffsetY = 0;
  for (int i = 0; i <= 1000; ++i) {
    const double x = i * 1E-6;
    SolutionXValues.append(x);
    SolutionYValues.append(x / 2.5);
    SolutionXTexts.append(QString::number(x, 'f', 5));
    SolutionYTexts.append(QString::number(x / 2.5, 'f', 5));
  }
  PaintDECurves(*canvas_, 33);
  canvas_->End();
  // Screen y = 200 - 160000·x: the diagonal from (100, 200) to (500, 40), one pixel of ink per column.
  int onLine = 0, off = 0;
  for (int sx = 101; sx < 500; ++sx) {
    const int sy = int(std::lround(200 - (sx - 100) * 0.4));
    for (int y = 0; y < 220; ++y) {
      if (!ColourNear(image_, QPoint(sx, y), kCurve, 0)) continue;
      if (std::abs(y - sy) <= 1)
        ++onLine;
      else
        ++off;
    }
  }
  EXPECT_GE(onLine, 399);
  EXPECT_EQ(off, 0);
}

TEST_F(DEGraphRowsTest, RangeMarksAtTheEnds) {
  box_->setChecked(true);
  MarkLineX1Value = -2;
  MarkLineX2Value = 5;
  PaintDECurves(*canvas_, 33);
  canvas_->End();
  EXPECT_GT(ColourCount(image_, QRect(60, 4, 1, 197), clBlack), 50);
  EXPECT_GT(ColourCount(image_, QRect(200, 4, 1, 197), clBlack), 50);
  EXPECT_EQ(ColourCount(image_, QRect(61, 0, 139, 220), clBlack), 0);
}

TEST_F(DEGraphRowsTest, LegendStatesTheProblem) {
  PaintDELegend(*canvas_, 32);
  const QFont font = canvas_->Font;
  canvas_->End();
  const QString rows[] = {QStringLiteral("Results of the differential equation:  dy = -0.4*X^2+0.4*Y"),
                          QStringLiteral("Initial value: y(1) = 1"), QStringLiteral("Range: 1 <= x <= 10.5"),
                          QStringLiteral("Count of steps: 20")};
  for (int r = 0; r < 4; ++r)
    EXPECT_TRUE(ShowsText(image_, QRect(55, 12 + 15 * r, 1, 1), rows[r], font, clBlack, kWhite)) << r;
}

// The second-order curve goes through its values too: y = x/2.5 at 400000 pixels per unit is the diagonal.
TEST_F(DEGraphRowsTest, SecondOrderCurveGoesThroughItsValues) {
  constexpr TColor pen = 0x204021;
  SectionStyles[45].Colours[1] = pen;
  SectionStyles[45].Styles[1] = PenSolid;
  SectionStyles[45].Bold[1] = false;
  ScaleX = ScaleY = 2.5E-6;
  OriginX = 100;
  OriginY = 200;
  ScreenOffsetY = 0;
  for (int i = 0; i <= 100; ++i) {
    SecondOrderXValues.append(i * 1E-5);
    SecondOrderYValues.append(i * 1E-5 / 2.5);
  }
  PaintDECurves(*canvas_, 34);
  canvas_->End();
  for (int sx : {150, 250, 350, 450}) EXPECT_TRUE(ColourNear(image_, QPoint(sx, int(std::lround(200 - (sx - 100) * 0.4))), pen)) << sx;
  SecondOrderXValues.clear();
  SecondOrderYValues.clear();
}

TEST_F(DEGraphRowsTest, SetDrawsOneCurvePerEquationInItsEntry) {
  const TColor pens[3] = {0x204011, 0x204012, 0x204013};
  for (int k = 1; k <= 3; ++k) {
    SectionStyles[46].Colours[std::size_t(k)] = pens[k - 1];
    SectionStyles[46].Styles[std::size_t(k)] = PenSolid;
    SectionStyles[46].Bold[std::size_t(k)] = false;
  }
  SystemXValues = {0, 1};
  SystemY1Values = {1, 1};
  SystemY2Values = {2, 2};
  SystemY3Values = {3, 3};
  SystemEquationCount = 2;
  PaintDECurves(*canvas_, 35);
  canvas_->End();
  EXPECT_TRUE(ColourNear(image_, QPoint(110, 84), pens[0]));
  EXPECT_TRUE(ColourNear(image_, QPoint(110, 64), pens[1]));
  EXPECT_EQ(ColourCount(image_, QRect(0, 0, 900, 220), pens[2]), 0);  // only two equations
  for (QList<double>* list : {&SystemXValues, &SystemY1Values, &SystemY2Values, &SystemY3Values}) list->clear();
}

}  // namespace de_graph_rows_test
}  // namespace kv
