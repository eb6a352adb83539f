#include "objects3d/selfbuild/self_build_examples.h"

#include <cmath>
#include <numbers>

#include "core/number_text.h"
#include "core/settings.h"
#include "graph3d/graph3d_state.h"

namespace kv {

namespace {

SelfBuildEntry Entry(std::initializer_list<double> values) {
  std::array<QString, 6> texts;
  std::size_t c = 0;
  for (double v : values) texts[c++] = TableNumberText(v);
  return MakeSelfBuildEntry(texts);
}

std::vector<SelfBuildEntry> FromTable(std::initializer_list<std::initializer_list<double>> rows) {
  std::vector<SelfBuildEntry> entries;
  for (const auto& row : rows) entries.push_back(Entry(row));
  if (!entries.empty() && rows.begin()->size() == 3)
    for (SelfBuildEntry& e : entries)
      for (std::size_t c = 3; c < 6; ++c) e.values[c] = 0;
  return entries;
}

// The cone of height 1 over the circle of radius 0.5 in z = 0: ten levels, 24 angles each.
struct Cone {
  double z[10];
  double r[10];
};

Cone ConeLevels() {
  Cone cone{};
  const double slope = std::atan(1.0 / 0.5) * 180.0 / std::numbers::pi;
  const double tanSlope = std::tan(slope * std::numbers::pi / 180.0);
  double z = 0;
  for (int k = 0; k < 10; ++k) {
    cone.z[k] = z;
    cone.r[k] = k == 0 ? 0.5 : 0.5 - (k / 10.0) / tanSlope;
    z += 0.1;
  }
  return cone;
}

std::vector<double> ConeAngles() {
  std::vector<double> angles;
  for (double phi = -180.0; phi < 180.0 - 1e-9; phi += 15.0) angles.push_back(phi);
  return angles;
}

double Rad(double degrees) { return degrees * std::numbers::pi / 180.0; }

std::vector<SelfBuildEntry> LineCone() {
  const Cone cone = ConeLevels();
  const std::vector<double> angles = ConeAngles();
  std::vector<SelfBuildEntry> entries;
  for (int k = 0; k < 10; ++k)
    for (double phi : angles) {
      const double x = cone.r[k] * std::cos(Rad(phi)), y = cone.r[k] * std::sin(Rad(phi));
      const double x2 = cone.r[k] * std::cos(Rad(phi + 15)), y2 = cone.r[k] * std::sin(Rad(phi + 15));
      entries.push_back(Entry({x, y, cone.z[k], x2, y2, cone.z[k]}));
      if (k == 0) {
        entries.push_back(Entry({x, y, 0, 0, 0, 1}));
        entries.push_back(Entry({x, y, 0, 0, 0, 0}));
      }
    }
  return entries;
}

std::vector<SelfBuildEntry> PointCone(int levels) {
  const Cone cone = ConeLevels();
  std::vector<SelfBuildEntry> entries;
  for (int k = 0; k < levels; ++k)
    for (double phi : ConeAngles()) {
      SelfBuildEntry e = Entry({cone.r[k] * std::cos(Rad(phi)), cone.r[k] * std::sin(Rad(phi)), cone.z[k]});
      for (std::size_t c = 3; c < 6; ++c) e.values[c] = 0;
      entries.push_back(std::move(e));
    }
  return entries;
}

void PresetBackground() {
  BackgroundColour[1] = HighColour ? 0xFF8000 : 0x800000;
  BackgroundColour[2] = HighColour ? 0 : 0x800000;
}

}  // namespace

std::vector<SelfBuildEntry> SelfBuildExampleEntries(SelfBuildExample example) {
  switch (example) {
    case SelfBuildExample::Pyramid:
      return FromTable({{-1, -1, -1, -1, 1, -1},
                        {-1, 1, -1, 1, 1, -1},
                        {1, 1, -1, 1, -1, -1},
                        {1, -1, -1, -1, -1, -1},
                        {-1, -1, -1, 0, 0, 1},
                        {-1, 1, -1, 0, 0, 1},
                        {1, 1, -1, 0, 0, 1},
                        {1, -1, -1, 0, 0, 1}});
    case SelfBuildExample::House:
      return FromTable({{-2, 2, 1, 1, 2, 1},          {-2, 2, 1, -2, 2, -1},       {-2, 2, -1, 1, 2, -1},
                        {1, 2, -1, 1, 2, 1},          {-2, -1, 1, 1, -1, 1},       {-2, -1, 1, -2, -1, -1},
                        {-2, -1, -1, 1, -1, -1},      {1, -1, -1, 1, -1, 1},       {-2, -1, 1, -2, 2, 1},
                        {-2, -1, -1, -2, 2, -1},      {1, -1, -1, 1, 2, -1},       {1, -1, 1, 1, 2, 1},
                        {-2, -1, 1, -0.5, -1, 2},     {-2, 2, 1, -0.5, 2, 2},      {1, -1, 1, -0.5, -1, 2},
                        {1, 2, 1, -0.5, 2, 2},        {-0.5, 2, 2, -0.5, -1, 2},   {1, 0.5, -0.5, 1, -0.5, -0.5},
                        {1, 0.5, 0.5, 1, -0.5, 0.5},  {1, 0.5, -0.5, 1, 0.5, 0.5}, {1, -0.5, -0.5, 1, -0.5, 0.5},
                        {-0.5, -1, 0.5, 0.5, -1, 0.5}, {-0.5, -1, 0.5, -0.5, -1, -1}, {0.5, -1, 0.5, 0.5, -1, -1}});
    case SelfBuildExample::LineCone: return LineCone();
    case SelfBuildExample::EightPoints:
      return FromTable({{0, -1, -1}, {1, 1, 2}, {1, 0, 1}, {1, -1, -1}, {2, -1, 0}, {-1, -1, -2}, {-2, 2, 0}, {-1, -2, -2}});
    case SelfBuildExample::PointCircle: return PointCone(1);
    case SelfBuildExample::PointCone: return PointCone(10);
  }
  return {};
}

const SelfBuildExampleSettings& SelfBuildExampleSettingsOf(SelfBuildExample example) {
  static const SelfBuildExampleSettings rows[] = {
      {false, true, "1.1", 0, false, false, 107}, {false, true, "2.1", 0, false, false, 107},
      {false, true, "1.1", 0, false, false, 108}, {true, true, "2", 3, true, true, 107},
      {true, false, "0.6", 2, true, false, 108},  {true, false, "1.1", 2, false, false, 108}};
  return rows[int(example)];
}

const std::vector<SelfBuildLayout>& SelfBuildLayouts() {
  static const std::vector<SelfBuildLayout> rows = {
      {"GraphLayout11", "Graph - Layout &1", 6, 1, 0x808080, 0, 0, 3, 1, false, false, false, false, true},
      {"GraphLayout21", "Graph - Layout &2", 7, 0, 0x0000FF, 0, 0, 3, 1, false, false, false, false, true},
      {"GraphLayout51", "Graph - Layout &3", 0, 1, 0, 0, 0, 3, 1, true},
      {"GraphLayout61", "Graph - Layout &4", 2, 1, 0x800000, 0, 0, 3, 1, false, false, false, true, true},
      {"GraphLayout71", "Graph - Layout &5", 3, 0, 0x008000, 0, 1, 3, 1},
      {"GraphLayout81", "Graph - Layout &6", 4, 0, 0x800000, 0xFFFFFF, 0, 2, 1},
      {"GraphLayout91", "Graph - Layout &7", 5, 1, 0xFF0000, 0, 1, 3, 1, false, true},
      {"GraphLayout101", "Graph - Layout &8", 1, 0, 0xFF0000, 0, 0, 0, 0, false, false, true},
  };
  return rows;
}

void WriteSelfBuildLayout(const SelfBuildLayout& layout) {
  ShowAxes = layout.showAxes;
  FrameMode = layout.frameMode;
  FrameVisible = layout.frameVisible;
  if (layout.dark) return;  // the Graph command sets the rest
  ShowScaleText = layout.scaleText;
  FrameFillColour = layout.highColourFill && HighColour ? 0x404080 : layout.frameFill;
  FrameColour = layout.frameColour;
  if (layout.showValuesOff) ShowValues = 0;
  AxisColour = 0xFFFFFF;
  if (layout.highColourFill && HighColour) {
    BackgroundColour[1] = 0x404080;
    BackgroundColour[2] = 0;
  } else {
    PresetBackground();
  }
  ObjectColour[1] = 0xFFFFFF;
  if (!layout.firstObjectOnly) ObjectColour[2] = 0xFFFFFF;
  FrameColour2 = 0;
  TextColour = 0xFFFFFF;
  ShowMainAxes = 0;
}

void WriteSelfBuildConeColours() {
  FillLineColour = 0;
  AxisColour = 0xC0C0C0;
  PresetBackground();
  ObjectColour[1] = ObjectColour[2] = 0xFFFFFF;
  FrameFillColour = 0x008000;
  FrameColour = 0xFF0000;
  FrameColour2 = 0;
  TextColour = 0xFFFFFF;
  FrameVisible = 1;
  ShowMainAxes = 0;
  ShowAxes = 1;
  FrameMode = 3;
}

void WriteSelfBuildExampleColours(bool dark) {
  FillLineColour = 0;
  AxisColour = 0xC0C0C0;
  if (dark) {
    BackgroundColour[1] = BackgroundColour[2] = 0;
  } else {
    PresetBackground();
  }
  ObjectColour[1] = ObjectColour[2] = 0xFFFFFF;
  FrameFillColour = HighColour ? 0xC08000 : 0x008000;
  FrameColour = 0;
  FrameColour2 = 0;
  TextColour = 0xFFFFFF;
  if (!PresetGraphRequest) {
    FrameVisible = 1;
    ShowMainAxes = 0;
    ShowAxes = 1;
    FrameMode = 3;
  }
}

}  // namespace kv
