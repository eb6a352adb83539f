#include <gtest/gtest.h>

#include <QImage>

#include "graph3d/caption_painter.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_table.h"
#include "space/space_commands.h"
#include "space/space_state.h"
#include "support/fake_topics.h"
#include "support/scene_texts.h"

namespace kv {
namespace {

using testing_support::FakeTopics;
using testing_support::SceneText;

class PlaneLegend : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterSpaceCommands({});
    ShowValues = 1;
    topics_.OpenForm("Form56").OpenForm("Form65").SetText("Form65", "Lbl_FormelGraph", "2x - y + 12z = 73");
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

TEST_F(PlaneLegend, ThePlaneAndTheLineOfThePointDirectionDialog) {
  topics_.OpenForm("Form52");
  const char* line[] = {"1", "2", "2", "1", "1", "1"};
  for (int i = 0; i < 6; ++i) topics_.SetText("Form52", QStringLiteral("Ed_%1").arg(i + 1), line[i]);
  topics_.SetText("Form52", "Lbl_Ergebnis", " d = 0 ").SetText("Form52", "Lbl_SP", "(3/4/4)");
  topics_.SetText("Form52", "Lbl_SW", "40.1°");
  SubDialogOpCode = 25;
  std::vector<SceneText> texts = Draw();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "P: 2x - y + 12z = 73");
  EXPECT_EQ(texts[0].y, 200 + 210);
  EXPECT_EQ(texts[1].text, "s: P1 (1/2/2)  P2 (2/3/3)");
  EXPECT_EQ(texts[1].y, 200 + 230);
  EXPECT_EQ(texts[2].text, "d = 0");
  EXPECT_EQ(texts[2].y, 200 + 250);
  SubDialogOpCode = 27;
  texts = Draw();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[2].text, "IP (3/4/4)  IA 40.1°");
}

TEST_F(PlaneLegend, WithoutADialogOnlyThePlaneBlockAndNothingWithoutTheDetailsWindow) {
  int blocks = 0;
  RegisterDetailBlock(DetailKind::dkPlane, [&](LegendWriter&) { ++blocks; });
  EXPECT_TRUE(Draw().empty());
  EXPECT_EQ(blocks, 1);
  FakeTopics withoutDetails;
  withoutDetails.OpenForm("Form56");
  Draw();
  EXPECT_EQ(blocks, 1);
}

}  // namespace
}  // namespace kv
