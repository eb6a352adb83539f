#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/settings.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "platform/ini_file.h"
#include "space/section_display.h"

namespace kv {
namespace {

class SectionDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGraph3dState();
    saved_ = GraphIni;
    ini_ = std::make_unique<IniFile>(dir_.filePath("Graph.ini"));
    GraphIni = ini_.get();
  }
  void TearDown() override {
    GraphIni = saved_;
    ResetGraph3dState();
  }
  void Write(const char* key, const char* value) { ini_->WriteString(kSection, key, value); }

  static constexpr const char* kSection = "Probe_Section";
  QTemporaryDir dir_;
  std::unique_ptr<IniFile> ini_;
  IniFile* saved_ = nullptr;
};

TEST_F(SectionDisplayTest, SceneSectionTakesWhatItHoldsAndKeepsTheRest) {
  Write("RahmenColor", "11");
  Write("HintergrundColor2", "22");
  Write("ObjektColor2", "33");
  Write("ObjektColor3", "44");
  Write("TextColor", "junk");
  Write("Textshow", "1");
  Write("Rahmenart", "2");
  Write("Raster", "1");
  AxisColour = 5;
  TextColour = 6;
  ObjectColour[3] = 7;
  PlaneGrid = 0;
  ReadSceneSection(kSection, 2, false);
  EXPECT_EQ(FrameColour, 11u);
  EXPECT_EQ(BackgroundColour[2], 22u);
  EXPECT_EQ(ObjectColour[2], 33u);
  EXPECT_EQ(ObjectColour[3], 7u) << "beyond the section's object colours";
  EXPECT_EQ(AxisColour, 5u) << "missing key";
  EXPECT_EQ(TextColour, 6u) << "no number";
  EXPECT_EQ(ShowScaleText, 1);
  EXPECT_EQ(FrameMode, 2);
  EXPECT_EQ(FrameVisible, 1);
  EXPECT_EQ(PlaneGrid, 0) << "no grid for this section";
  ReadSceneSection(kSection, 3, true);
  EXPECT_EQ(ObjectColour[3], 44u);
  EXPECT_EQ(PlaneGrid, 1);
}

TEST_F(SectionDisplayTest, SectionBackgroundAndFrame) {
  Write("SkalColor", "1");
  Write("HintergrundColor1", "2");
  Write("ObjektColor1", "3");
  Write("ObjektColor5", "4");
  Write("HA", "1");
  Write("Scal", "0");
  Write("Rahmenart", "0");
  ObjectColour[6] = 9;
  TakeSectionBackground(kSection, 5);
  TakeSectionAxes(kSection);
  EXPECT_EQ(AxisColour, 1u);
  EXPECT_EQ(BackgroundColour[1], 2u);
  EXPECT_EQ(ObjectColour[1], 3u);
  EXPECT_EQ(ObjectColour[5], 4u);
  EXPECT_EQ(ObjectColour[6], 9u);
  EXPECT_EQ(ShowMainAxes, 1);
  EXPECT_EQ(ShowAxes, 0);
  EXPECT_EQ(FrameVisible, 0);
}

TEST_F(SectionDisplayTest, ExampleFrameYieldsToAPresetGraph) {
  for (const quint8 request : {quint8(0), quint8(1)}) {
    PresetGraphRequest = request;
    FrameVisible = 0, ShowMainAxes = 1, ShowAxes = 0, FrameMode = 0;
    ShowExampleFrame();
    EXPECT_EQ(FrameMode, request ? 0 : 3);
    EXPECT_EQ(ShowAxes, request ? 0 : 1);
    EXPECT_EQ(ShowMainAxes, request ? 1 : 0);
    EXPECT_EQ(FrameVisible, request ? 0 : 1);
  }
}

}  // namespace
}  // namespace kv
