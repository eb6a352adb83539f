#include "graph2d/pi_marks.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include "core/decimal_separator.h"
#include "core/formula/formula.h"
#include "core/style_sections.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"

namespace kv {
namespace {


// The controls of "Functions in parametric and polar form" that the marks read.
class FakeForm20 : public QWidget {
 public:
  FakeForm20() {
    for (const char* name : {"Chb_Beschrift", "Chb_Einzel"}) Add<QCheckBox>(name);
    for (const char* name : {"Rb_1", "Rb_2", "Rb_3", "Rb_Param", "Rb_Polar"})
      Add<QRadioButton>(name)->setAutoExclusive(false);
    Add<QLineEdit>("Ed_Einzel");
  }
  void Check(const char* name) { findChild<QAbstractButton*>(QString::fromLatin1(name))->setChecked(true); }
  void Type(const QString& text) { findChild<QLineEdit*>(QStringLiteral("Ed_Einzel"))->setText(text); }

 private:
  template <class W>
  W* Add(const char* name) {
    auto* w = new W(this);
    w->setObjectName(QString::fromLatin1(name));
    return w;
  }
};

class PiMarksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraphState();
    savedStyle_ = SectionStyles[2];
    SectionStyles[2].Colours[1] = clRed;
    oldRadian_ = RadianMode;
    RadianMode = 1;
    RegisterGraphTopicForm(QStringLiteral("TForm20"), [this]() -> QWidget* { return &form_; });
    // The view -2..2 x -2..2 on 200 x 200 pixels: 0.02 units per pixel, origin at (100, 100).
    ScaleX = ScaleY = 0.02;
    OriginX = OriginY = 100;
    image_ = QImage(260, 240, kLayerFormat);
    image_.fill(Qt::white);
  }
  void TearDown() override {
    RegisterGraphTopicForm(QStringLiteral("TForm20"), FormLookup());
    SectionStyles[2] = savedStyle_;
    RadianMode = oldRadian_;
    ResetGraphState();
  }
  void Draw() {
    Canvas canvas(&image_);
    DrawParameterMarks(canvas);
  }
  int Red(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x)
        n += image_.rect().contains(x, y) && image_.pixel(x, y) == qRgb(255, 0, 0);
    }
    return n;
  }
  // A circle of radius 3 about (x, y): its rim is red, its centre is not.
  bool CircleAt(int x, int y) const { return Red(x - 4, y - 4, x + 4, y + 4) >= 12 && Red(x, y, x, y) == 0; }
  bool Blank() const { return Red(0, 0, image_.width() - 1, image_.height() - 1) == 0; }

  FakeForm20 form_;
  QImage image_;
  TSectionStyle savedStyle_;
  std::uint8_t oldRadian_ = 0;
};

TEST(PiMarkTextTest, LabelsInUnitsOfPi) {
  const std::tuple<int, int, const char*> cases[] = {
      {12, 0, "0"},    {12, 1, "π/12"}, {12, 5, "5*π/12"}, {12, 11, "11*π/12"}, {12, 12, "π"}, {6, 3, "π/2"},
      {6, 4, "2*π/3"}, {4, 3, "3*π/4"}, {4, 4, "π"},       {4, 5, ""},          {5, 1, ""},    {12, -1, ""},
  };
  for (const auto& [divisions, k, text] : cases) EXPECT_EQ(PiMarkText(divisions, k), QString::fromUtf8(text));
}

TEST_F(PiMarksTest, QuarterMarksOnTheUnitCircle) {
  FunctionTerms = {QStringLiteral("COS(K)"), QStringLiteral("SIN(K)")};
  form_.Check("Chb_Beschrift");
  form_.Check("Rb_3");
  form_.Check("Rb_Param");
  Draw();
  // 0, 45, 90, 135 and 180 degrees on the upper half circle of radius 50 pixels.
  for (QPoint p : {QPoint(150, 100), QPoint(135, 65), QPoint(100, 50), QPoint(65, 65), QPoint(50, 100)})
    EXPECT_TRUE(CircleAt(p.x(), p.y())) << p.x() << "," << p.y();
  EXPECT_EQ(Red(90, 140, 110, 160), 0);        // nothing on the lower half
  EXPECT_GT(Red(58, 92 - 1, 80, 92 + 16), 0);  // the label "π" right of and above the last mark
}

TEST_F(PiMarksTest, PolarMarksFollowTheRadius) {
  FunctionTerms = {QStringLiteral("1")};
  form_.Check("Chb_Beschrift");
  form_.Check("Rb_2");
  form_.Check("Rb_Polar");
  Draw();
  EXPECT_TRUE(CircleAt(150, 100));
  EXPECT_TRUE(CircleAt(100, 50));  // pi/2
  EXPECT_TRUE(CircleAt(75, 57));   // 2 pi/3: (-0.5, 0.866)
}

TEST_F(PiMarksTest, UndefinedPointsKeepTheirLabelOnly) {
  FunctionTerms = {QStringLiteral("SQRT(K-1)"), QStringLiteral("K")};
  form_.Check("Chb_Beschrift");
  form_.Check("Rb_3");
  form_.Check("Rb_Param");
  Draw();
  EXPECT_FALSE(CircleAt(100, 100));      // k = 0 has no point
  EXPECT_GT(Red(108, 92, 130, 108), 0);  // but its label "0"
  EXPECT_TRUE(CircleAt(138, 21));        // k = pi/2: x = 0.755, y = 1.571
}

TEST_F(PiMarksTest, SingleMark) {
  FunctionTerms = {QStringLiteral("SQRT(K-1)"), QStringLiteral("K/2")};
  form_.Check("Chb_Einzel");
  form_.Check("Rb_Param");
  for (const char* text : {"0", "abc", ""}) {
    form_.Type(QString::fromLatin1(text));
    Draw();
    EXPECT_TRUE(Blank()) << text;  // undefined or no number: neither circle nor number
  }
  form_.Type(QStringLiteral(" 2,5"));
  Draw();
  EXPECT_TRUE(CircleAt(161, 38));       // x = 1.2247, y = 1.25
  EXPECT_GT(Red(169, 46, 220, 62), 0);  // the number below right of it
}

// The typed parameter 123.45678 was labelled 123.46000: five significant digits padded with false zeros.
TEST(PiMarkTexts, TheSingleMarkIsRoundedNotPadded) {
  const struct {
    long double p;
    const char* text;
  } cases[] = {{1, "1.00000"}, {2.5L, "2.50000"}, {123.45678L, "123.45678"}, {-0.00001L, "-0.00001"},
               {0.12346L, "0.12346"}, {99999.99999L, "99999.99999"}, {-3.14159L, "-3.14159"}};
  DecimalComma = false;
  for (const auto& c : cases) EXPECT_EQ(SingleMarkText(c.p).toStdString(), c.text) << double(c.p);
}

TEST_F(PiMarksTest, NothingWithoutTheWindow) {
  FunctionTerms = {QStringLiteral("COS(K)"), QStringLiteral("SIN(K)")};
  form_.Check("Chb_Beschrift");
  form_.Check("Rb_3");
  RegisterGraphTopicForm(QStringLiteral("TForm20"), FormLookup());
  Draw();
  EXPECT_TRUE(Blank());
}

}  // namespace
}  // namespace kv
