#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "core/decimal_separator.h"
#include "graph3d/caption_painter.h"
#include "graph3d/detail_blocks.h"
#include "support/fake_topics.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::FakeTopics;
using testing_support::SceneText;
using testing_support::WatchSceneTexts;

class DetailBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    DecimalComma = false;
    RegisterDetailBlocks();
    // The legend labels of the details window for 3x + y + z = 1.
    topics_.OpenForm("Form65");
    const char* texts[][2] = {
        {"Lbl_X1", "0.33333"}, {"Lbl_Y1", "0"},        {"Lbl_Z1", "0"},       {"Lbl_X2", "-0.33333"},
        {"Lbl_Y2", "1"},       {"Lbl_Z2", "0"},        {"Lbl_X3", "-0.33333"}, {"Lbl_Y3", "0"},
        {"Lbl_Z3", "1"},       {"Lbl_NX", "1"},        {"Lbl_NY", "0.33333"}, {"Lbl_NZ", "0.33333"},
        {"Lbl_RX", "X - 0.33333"}, {"Lbl_RY", "Y - 0"}, {"Lbl_RZ", "Z - 0"},  {"Lbl_SX", "(0.33333/0/0)"},
        {"Lbl_SY", "(0/1/0)"}, {"Lbl_SZ", "(0/0/1)"},  {"Lbl_Formel", "3 * X + 1 * Y + 1 * Z = 1"},
        {"Lbl_Ursprung", "d = 0.30151"}, {"Lbl_NormX", "3"}, {"Lbl_NormY", "1"}, {"Lbl_NormZ", "1"},
        {"Lbl_A_X", "0.33333"}, {"Lbl_B_X", "0"}, {"Lbl_C_X", "0"}};
    for (const auto& t : texts)
      for (const char* suffix : {"Graph", "Graph2"})
        topics_.SetText("Form65", QString::fromLatin1(t[0]) + suffix, QString::fromLatin1(t[1]));
  }
  void TearDown() override { SceneTextObserver() = {}; }

  std::vector<SceneText> Draw(DetailKind kind) {
    const auto seen = WatchSceneTexts();
    QImage image(1920, 1080, QImage::Format_RGB32);
    Canvas c(&image);
    c.Font.setBold(true);
    c.Pen.Color = 0x123456;
    LegendWriter w(c);
    DrawDetailBlock(w, kind);
    EXPECT_EQ(c.Pen.Color, 0x123456u) << "the underlines give the pen back";
    EXPECT_EQ(c.FontColor, 0xFFFFFFu);
    EXPECT_EQ(FontPoints(c.Font), 8);
    return *seen;
  }
  static std::optional<SceneText> Find(const std::vector<SceneText>& seen, const QString& start) {
    for (const SceneText& t : seen)
      if (t.text.startsWith(start)) return t;
    return std::nullopt;
  }
  static std::vector<int> Ys(const std::vector<SceneText>& seen, const QString& start) {
    std::vector<int> ys;
    for (const SceneText& t : seen)
      if (t.text.startsWith(start)) ys.push_back(t.y);
    return ys;
  }

  FakeTopics topics_;
};

TEST_F(DetailBlocks, OnePlane) {
  const auto seen = Draw(DetailKind::dkPlane);
  EXPECT_EQ(Find(seen, "Plane:"), (SceneText{10, 5, "Plane:"}));
  EXPECT_EQ(Find(seen, "P: 3 * X"), (SceneText{10, 175, "P: 3 * X + 1 * Y + 1 * Z = 1"}));
  EXPECT_EQ(Find(seen, "Sx "), (SceneText{10, 265, "Sx (0.33333/0/0)"}));
  EXPECT_EQ(Ys(seen, "S"), (std::vector<int>{265, 280, 295}));
  const auto column1 = Find(seen, "0.33333");
  ASSERT_TRUE(column1);
  EXPECT_EQ(column1->x, 30);
  EXPECT_EQ(column1->y, 30);
  const auto lambda = Find(seen, QString::fromUtf16(u"+\u03BB*"));
  const auto mu = Find(seen, QString::fromUtf16(u"+\u03BC*"));
  ASSERT_TRUE(lambda && mu);
  EXPECT_GT(lambda->x, 30);
  EXPECT_GT(mu->x, lambda->x);
  EXPECT_TRUE(Find(seen, "P: P1 (0.33333/"));
  EXPECT_TRUE(Find(seen, QString::fromUtf16(u"\u2192")));
  const auto normal = Find(seen, "1             d = 0.30151");
  ASSERT_TRUE(normal);
  EXPECT_EQ(normal->x, 40);
  EXPECT_EQ(normal->y, 220);
}

TEST_F(DetailBlocks, TwoPlanes) {
  topics_.OpenForm("Form58");
  const auto seen = Draw(DetailKind::dkTwoPlanes);
  EXPECT_EQ(Find(seen, "Plane 1:"), (SceneText{10, 5, "Plane 1:"}));
  EXPECT_EQ(Ys(seen, "S"), (std::vector<int>{225, 240, 255, 515, 530, 545}));
  EXPECT_EQ(Find(seen, "Plane 2:"), (SceneText{10, 280, "Plane 2:"}));
  EXPECT_FALSE(Find(seen, "P: 3 * X")) << "no coordinate form in the two-plane layout";
  EXPECT_EQ(Ys(seen, "P2: "), (std::vector<int>{325, 375, 420})) << "the columns, the three points, the normal form";
  EXPECT_EQ(Find(seen, "P1: ")->y, 45);
}

TEST_F(DetailBlocks, PlaneWithPointAndLineWithPoint) {
  topics_.OpenForm("Form45").SetText("Form45", "Ed_1", " 1.000").SetText("Form45", "Ed_2", "x").SetText("Form45", "Lbl_Wert", " d = 2 ");
  const auto plane = Draw(DetailKind::dkPlanePoint);
  EXPECT_EQ(Find(plane, "Point:"), (SceneText{10, 330, "Point:"}));
  EXPECT_EQ(Find(plane, "P("), (SceneText{10, 365, "P(1/x/)"})) << "a field that is no number is written as typed";
  EXPECT_EQ(Find(plane, "d = 2"), (SceneText{10, 385, "d = 2"}));
  topics_.OpenForm("Form180").SetText("Form180", "Lbl_X1Graph", "7");
  const auto line = Draw(DetailKind::dkLine);
  EXPECT_EQ(Find(line, "Straight line:"), (SceneText{10, 10, "Straight line:"}));
  EXPECT_EQ(Find(line, "Point:"), (SceneText{10, 280, "Point:"}));
  EXPECT_EQ(Find(line, "7"), (SceneText{30, 35, "7"}));
}

TEST_F(DetailBlocks, TwoLines) {
  topics_.OpenForm("Form180").OpenForm("Form243");
  topics_.SetText("Form243", "Lbl_X1Graph", "first").SetText("Form180", "Lbl_X1Graph", "second");
  const auto seen = Draw(DetailKind::dkTwoLines);
  EXPECT_EQ(Find(seen, "first"), (SceneText{35, 35, "first"}));
  EXPECT_EQ(Find(seen, "second"), (SceneText{35, 310, "second"}));
  EXPECT_EQ(Find(seen, "Straight line 2:"), (SceneText{10, 285, "Straight line 2:"}));
  EXPECT_EQ(Find(seen, "s1: P1 (")->y, 95);
}

TEST_F(DetailBlocks, SpheresWithoutCircleAndABadRadius) {
  topics_.OpenForm("Form120").Check("Form120", "Rb_Normal");
  topics_.SetText("Form120", "Ed_Norm_X_1", "1").SetText("Form120", "Ed_Norm_Rad_1", "-4");
  topics_.SetText("Form120", "Ed_Norm_Rad_2", "9");
  const auto seen = Draw(DetailKind::dkSpheres);
  EXPECT_EQ(seen.front(), (SceneText{10, 5, "Sphere 1:"})) << "no plane block without the circle";
  EXPECT_EQ(Find(seen, "MP (1/"), (SceneText{10, 35, "MP (1//)"}));
  EXPECT_EQ(Ys(seen, "r = "), (std::vector<int>{130})) << "the radius -4 leaves its line out";
  EXPECT_EQ(Find(seen, "r = ")->text, "r = 3");
  topics_.SetVisible("Form120", "Lbl_Rad").SetText("Form120", "Lbl_Rad", "2.5").SetText("Form120", "Lbl_MP", "(0/0/1)");
  const auto circle = Draw(DetailKind::dkSpheres);
  EXPECT_EQ(circle.front(), (SceneText{10, 5, "Intersection plane:"}));
  EXPECT_EQ(Find(circle, "Sphere 1:")->y, 320);
  EXPECT_EQ(Find(circle, "r = 2.5"), (SceneText{10, 530, "r = 2.5"}));
}

TEST_F(DetailBlocks, SphereWithLineAndWithPlane) {
  topics_.OpenForm("Form180").OpenForm("Form119").Check("Form119", "Rb_Punkteform");
  topics_.SetText("Form119", "ERAD", "4").SetText("Form119", "Ed_Ax", "2").SetText("Form119", "Lbl_Sehne", "3.2");
  const auto line = Draw(DetailKind::dkLineSphere);
  EXPECT_EQ(Find(line, "Sphere:"), (SceneText{10, 280, "Sphere:"}));
  EXPECT_EQ(Find(line, "A ("), (SceneText{10, 375, "A (2//)"}));
  EXPECT_EQ(Find(line, "Chord length:")->y, 525);
  EXPECT_EQ(Find(line, "3.2")->y, 545);

  topics_.OpenForm("Form101").Check("Form101", "Rb_Normal").SetText("Form101", "Lbl_Lot_Erg", "(1/2/3)");
  EXPECT_FALSE(Find(Draw(DetailKind::dkPlaneSphere), "Sphere:")) << "a plane normal of 0, 0, 0";
  topics_.SetText("Form101", "Ed_Eb_Norm_3", "1");
  const auto plane = Draw(DetailKind::dkPlaneSphere);
  EXPECT_EQ(Find(plane, "Sphere:")->y, 320);
  EXPECT_EQ(Find(plane, "(1/2/3)")->y, 415);
  EXPECT_FALSE(Find(plane, "Radius of inters. circle:"));
}

}  // namespace
}  // namespace kv
