#include <gtest/gtest.h>

#include <QImage>

#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "space/space_commands.h"
#include "support/fake_topics.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::FakeTopics;
using testing_support::SceneText;

class LineLegend : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSpaceCommands({});
    ShowValues = 1;
    topics_.OpenForm("Form44");
    const char* line[] = {"  -1.000", "-1.000", " 3.000", "-3.000", "4.000", "1.000"};
    for (int i = 0; i < 6; ++i) topics_.SetText("Form44", QStringLiteral("Ed_%1").arg(i + 1), line[i]);
  }
  void TearDown() override { SceneTextObserver() = {}; }

  std::vector<SceneText> Draw() {
    auto texts = testing_support::WatchSceneTexts();
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
      Canvas c(&image);
      DrawLegend(c);
    }
    return *texts;
  }
  FakeTopics topics_;
};

TEST_F(LineLegend, TheLineAndThePointOfThePointDialog) {
  topics_.OpenForm("Form45").SetText("Form45", "Ed_1", "2").SetText("Form45", "Ed_2", "3");
  topics_.SetText("Form45", "Ed_3", "-1").SetText("Form45", "Lbl_Wert", "  d = 5.1 ");
  const std::vector<SceneText> texts = Draw();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "s: P1 (-1/-1/3)  P2 (-4/3/4)");
  EXPECT_EQ(texts[0].y, 200 + 210);
  EXPECT_EQ(texts[1].text, "P (2/3/-1)");
  EXPECT_EQ(texts[1].y, 200 + 225);
  EXPECT_EQ(texts[2].text, "d = 5.1");
  EXPECT_EQ(texts[2].y, 200 + 240);
}

TEST_F(LineLegend, WithoutADialogOnlyTheDetailBlock) {
  EXPECT_TRUE(Draw().empty());
  int blocks = 0;
  RegisterDetailBlock(DetailKind::dkLine, [&](LegendWriter&) { ++blocks; });
  Draw();
  EXPECT_EQ(blocks, 1);
  ShowValues = 0;
  Draw();
  EXPECT_EQ(blocks, 1) << "nothing without Show values";
}

TEST_F(LineLegend, TheTwoPointWindowsLineWithASecondLine) {
  FakeTopics topics;  // asked instead of the fixture's, which has the point-direction window open
  topics.OpenForm("Form46").OpenForm("Form49");
  const char* p[] = {"1", "2", "3", "4", "5", "6"};
  for (int i = 0; i < 6; ++i) {
    topics.SetText("Form46", QStringLiteral("Ed_%1").arg(i + 4), p[i]);
    topics.SetText("Form49", QStringLiteral("Ed_%1").arg(i + 4), p[5 - i]);
  }
  topics.SetText("Form49", "Lbl_SP", "(1/1/1)").SetText("Form49", "Lbl_SW", "30 °");
  const std::vector<SceneText> texts = Draw();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "s1: P1 (1/2/3)  P2 (4/5/6)");
  EXPECT_EQ(texts[1].text, "s2: P1 (6/5/4)  P2 (3/2/1)");
  EXPECT_EQ(texts[2].text, "IP (1/1/1)  IA 30 °");
}

TEST(LineScenes, RowsFiveAndNineMoveTheLineAndItsPoints) {
  RegisterSpaceCommands({});
  for (int code : {5, 9}) {
    const SceneRow& row = SceneRowOf(code);
    ASSERT_TRUE(row.Build && row.Draw && row.GeneralMotion && row.GeneralCycle) << code;
    MotionArrays arrays;
    row.GeneralMotion(arrays);
    ASSERT_EQ(arrays.Arrays.size(), 2u);
    EXPECT_EQ(arrays.Arrays[0].data(), LineSegs.data());
    EXPECT_EQ(arrays.Arrays[1].data(), LinePointSegs.data());
    EXPECT_EQ(arrays.Highs[1], 2);
  }
}

}  // namespace
}  // namespace kv
