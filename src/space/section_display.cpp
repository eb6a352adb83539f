// Reading the display values of the space windows' Graph.ini sections; the layout look.
#include "space/section_display.h"

#include "core/types.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"
#include "graph3d/topic_presets.h"

namespace kv {

void TakeSectionFrameColours(const QString& section) {
  const auto number = [&section](const char* key) { return SectionNumber(section, QString::fromLatin1(key)); };
  FrameColour = TColor(number("RahmenColor"));
  FrameColour2 = TColor(number("RahmenColor2"));
  FrameFillColour = TColor(number("RahmenFillColor"));
  TextColour = TColor(number("TextColor"));
  ShowScaleText = number("Textshow") > 0 ? 1 : 0;
}

void TakeSectionAxes(const QString& section) {
  const auto number = [&section](const char* key) { return SectionNumber(section, QString::fromLatin1(key)); };
  ShowMainAxes = number("HA") > 0 ? 1 : 0;
  ShowAxes = number("Scal") > 0 ? 1 : 0;
  FrameMode = quint8(number("Rahmenart") & 0xFF);
  FrameVisible = FrameMode != 0 ? 1 : 0;
}

void TakeSectionBackground(const QString& section, int objectColours) {
  const auto colour = [&section](const QString& key) { return TColor(SectionNumber(section, key)); };
  AxisColour = colour(QStringLiteral("SkalColor"));
  BackgroundColour[1] = colour(QStringLiteral("HintergrundColor1"));
  BackgroundColour[2] = colour(QStringLiteral("HintergrundColor2"));
  for (int i = 1; i <= objectColours; ++i) ObjectColour[std::size_t(i)] = colour(QStringLiteral("ObjektColor%1").arg(i));
}

void ShowExampleFrame() {
  if (PresetGraphRequest == 1) return;
  FrameVisible = 1;
  ShowMainAxes = 0;
  ShowAxes = 1;
  FrameMode = 3;
}

DisplayPreset LayoutLook() {
  const TColor white = 16777215;
  DisplayPreset p;
  p.axisColour = white;
  p.textColour = white;
  p.backgroundHigh1 = 16744448;
  p.backgroundHigh2 = 0;
  p.backgroundLow1 = p.backgroundLow2 = 8388608;
  p.frameColour = p.frameColour2 = 0;
  p.frameVisible = 1;
  p.showMainAxes = 0;
  p.showAxes = 0;
  p.frameMode = 3;
  return p;
}

void ReadSceneSection(const QString& section, int objectColours, bool planeGrid) {
  const auto number = [&section](const QString& key) { return SceneKeyNumber(section, key); };
  const auto colour = [&number](const QString& key, TColor& target) {
    if (const auto v = number(key)) target = TColor(*v);
  };
  // A flag not stored yet is off, as the ini reader's default.
  const auto flag = [&number](const QString& key, quint8& target) { target = number(key).value_or(0) > 0; };
  colour(QStringLiteral("RahmenColor"), FrameColour);
  colour(QStringLiteral("SkalColor"), AxisColour);
  colour(QStringLiteral("HintergrundColor1"), BackgroundColour[1]);
  colour(QStringLiteral("HintergrundColor2"), BackgroundColour[2]);
  for (int i = 1; i <= objectColours; ++i)
    colour(QStringLiteral("ObjektColor%1").arg(i), ObjectColour[std::size_t(i)]);
  colour(QStringLiteral("RahmenColor2"), FrameColour2);
  colour(QStringLiteral("RahmenFillColor"), FrameFillColour);
  colour(QStringLiteral("TextColor"), TextColour);
  flag(QStringLiteral("Textshow"), ShowScaleText);
  flag(QStringLiteral("HA"), ShowMainAxes);
  flag(QStringLiteral("Scal"), ShowAxes);
  if (const auto mode = number(QStringLiteral("Rahmenart"))) FrameMode = quint8(*mode & 0xFF);
  FrameVisible = FrameMode != 0;
  if (planeGrid) flag(QStringLiteral("Raster"), PlaneGrid);
}

}  // namespace kv
