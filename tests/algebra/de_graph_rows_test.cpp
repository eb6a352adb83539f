#include "algebra/differential/de_graph_rows.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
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
  SolutionXTexts = {"0", "1", "2"};
  SolutionYTexts = {"0", "1", "1E30"};
  PaintDECurves(*canvas_, 33);
  canvas_->End();
  EXPECT_TRUE(ColourNear(image_, QPoint(100, 104), kCurve));
  EXPECT_TRUE(ColourNear(image_, QPoint(110, 94), kCurve));
  EXPECT_TRUE(ColourNear(image_, QPoint(120, 84), kCurve));
  // The steep rise to the point held at -30000 leaves the picture at its top close to x = 1.
  EXPECT_TRUE(ColourNear(image_, QPoint(120, 10), kCurve));
  EXPECT_EQ(ColourCount(image_, QRect(0, 0, 900, 220), clBlack), 0);  // "Mark range" is not ticked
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

TEST_F(DEGraphRowsTest, SetDrawsOneCurvePerEquationInItsEntry) {
  const TColor pens[3] = {0x204011, 0x204012, 0x204013};
  for (int k = 1; k <= 3; ++k) {
    SectionStyles[46].Colours[std::size_t(k)] = pens[k - 1];
    SectionStyles[46].Styles[std::size_t(k)] = PenSolid;
    SectionStyles[46].Bold[std::size_t(k)] = false;
  }
  SystemXTexts = {"0", "1"};
  SystemY1Texts = {"1", "1"};
  SystemY2Texts = {"2", "2"};
  SystemY3Texts = {"3", "3"};
  SystemEquationCount = 2;
  PaintDECurves(*canvas_, 35);
  canvas_->End();
  EXPECT_TRUE(ColourNear(image_, QPoint(110, 84), pens[0]));
  EXPECT_TRUE(ColourNear(image_, QPoint(110, 64), pens[1]));
  EXPECT_EQ(ColourCount(image_, QRect(0, 0, 900, 220), pens[2]), 0);  // only two equations
  SystemXTexts.clear();
  SystemY1Texts.clear();
  SystemY2Texts.clear();
  SystemY3Texts.clear();
}

}  // namespace de_graph_rows_test
}  // namespace kv
