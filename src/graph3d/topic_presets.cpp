#include "graph3d/topic_presets.h"

#include "core/ini_access.h"
#include "core/settings.h"
#include "core/settings_defaults.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"

namespace kv {

qint64 SectionNumber(const QString& section, const QString& key) {
  return SceneKeyNumber(section, key).value_or(0);  // a setting not stored yet reads as 0, as the ini reader's default
}

namespace {

bool SectionFlag(const QString& section, const char* key) {
  return SectionNumber(section, QString::fromLatin1(key)) != 0;
}

TColor SectionColour(const QString& section, const char* key) {
  return TColor(SectionNumber(section, QString::fromLatin1(key)));
}

}  // namespace

void HandOverDisplaySettings(const DisplaySection& s, quint8 presetLayout, quint8 exampleScaleText) {
  if (presetLayout != 0) return;
  const QString& name = s.section;
  FrameColour = SectionColour(name, "RahmenColor");
  FrameColour2 = SectionColour(name, "RahmenColor2");
  FrameFillColour = SectionColour(name, "RahmenFillColor");
  TextColour = SectionColour(name, "TextColor");
  ShowScaleText = SectionFlag(name, "Textshow") ? 1 : 0;
  if (Example3DActive == 1) {
    FillLineColour = 0;
    AxisColour = 12632256;
    BackgroundColour[1] = HighColour ? 16744448 : 8388608;
    BackgroundColour[2] = HighColour ? 0 : 8388608;
    ObjectColour[1] = 16777215;
    ObjectColour[2] = s.exampleObject2;
    FrameFillColour = HighColour ? s.exampleFrameFillHigh : s.exampleFrameFillLow;
    FrameColour = 0;
    FrameColour2 = 0;
    TextColour = 16777215;
    if (PresetGraphRequest != 1) {
      FrameVisible = 1;
      ShowMainAxes = 0;
      ShowAxes = s.exampleShowAxes;
      FrameMode = s.exampleFrameMode;
    }
  } else {
    AxisColour = SectionColour(name, "SkalColor");
    BackgroundColour[1] = SectionColour(name, "HintergrundColor1");
    BackgroundColour[2] = SectionColour(name, "HintergrundColor2");
    ObjectColour[1] = SectionColour(name, "ObjektColor1");
    if (s.secondObject) ObjectColour[2] = SectionColour(name, "ObjektColor2");
  }
  if (exampleScaleText == 1) ShowScaleText = 1;
  if (Example3DActive != 1 && PresetGraphRequest != 1) {
    ShowMainAxes = SectionFlag(name, "HA") ? 1 : 0;
    ShowAxes = SectionFlag(name, "Scal") ? 1 : 0;
    FrameMode = quint8(SectionNumber(name, QStringLiteral("Rahmenart")) & 0xFF);
    FrameVisible = FrameMode != 0;
  }
}

void ApplyDisplayPreset(const DisplayPreset& p, bool highColour, quint8& presetLayout) {
  presetLayout = p.presetLayout;
  const auto set = [](auto& target, const auto& value) {
    if (value) target = *value;
  };
  set(ShowScaleText, p.showScaleText);
  set(ShowValues, p.showValues);
  set(AxisColour, p.axisColour);
  set(BackgroundColour[1], highColour ? p.backgroundHigh1 : p.backgroundLow1);
  set(BackgroundColour[2], highColour ? p.backgroundHigh2 : p.backgroundLow2);
  set(ObjectColour[1], p.object1);
  set(ObjectColour[2], p.object2);
  set(FrameFillColour, highColour ? p.frameFillHigh : p.frameFillLow);
  set(FrameColour, p.frameColour);
  set(FrameColour2, p.frameColour2);
  set(TextColour, p.textColour);
  set(FrameVisible, p.frameVisible);
  set(ShowMainAxes, p.showMainAxes);
  set(ShowAxes, p.showAxes);
  set(FrameMode, p.frameMode);
  if (p.example3D) Example3DActive = 1;
  if (p.presetGraphRequest) PresetGraphRequest = 1;
  if (p.simulationRequest) SimulationRequest = 1;
  if (p.relRotationRequest) RelRotationRequest = 1;
}

namespace {

class PresetReset {
 public:
  PresetReset(const DisplayPreset& p, quint8& layout) : p_(p), layout_(layout) {}
  ~PresetReset() {
    layout_ = 0;
    if (p_.showScaleText) ShowScaleText = 0;
    if (p_.showValues && *p_.showValues == 1) ShowValues = 0;
    PresetGraphRequest = 0;
    SimulationRequest = 0;
    RelRotationRequest = 0;
  }
  PresetReset(const PresetReset&) = delete;
  PresetReset& operator=(const PresetReset&) = delete;

 private:
  const DisplayPreset& p_;
  quint8& layout_;
};

}  // namespace

void RunDisplayPreset(const DisplayPreset& preset, bool highColour, quint8& presetLayout,
                      const std::function<void()>& showcase) {
  PresetReset reset(preset, presetLayout);
  ApplyDisplayPreset(preset, highColour, presetLayout);
  if (showcase) showcase();
}

}  // namespace kv
