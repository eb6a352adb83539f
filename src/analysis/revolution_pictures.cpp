/*
 * Fills the 3D integrals window with prepared examples, checks its fields and opens the 3D viewer
 * on the solid. A table row runs through RunPreparedPicture, which sets global colours and display
 * switches, then ShowGraphVariant, which writes formulas and ranges into the fields, then
 * RevolutionGraph, which reads them back, refuses bad input and hands everything over in globals
 * before OpenViewer. A PresetScope around a run takes back its short-lived settings. LayoutVariant
 * has to stay set until RevolutionGraph has read the display options, because it tells that step
 * to keep the preset's colours.
 */
#include "analysis/revolution_pictures.h"

#include <QAction>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <optional>

#include "analysis/analysis_state.h"
#include "analysis/integrals_3d_window.h"
#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/settings_defaults.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/solids_of_revolution.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_windows.h"

namespace kv {

namespace {

// Colours are decimal numbers with blue in the high byte and red in the low one: kAqua is
// 0xFFFF00, blue and green full and red empty.
constexpr TColor kWhite = 16777215;
constexpr TColor kSilver = 12632256;
constexpr TColor kAqua = 16776960;

// A formula or range text of the tables, with "," for the decimal separator.
QString LocaleText(const char* text) {
  // Each comma is taken for a decimal separator, so "1,5*K" becomes "1.5*K". A table formula
  // therefore must not use a comma for anything else.
  QString t = QString::fromLatin1(text);
  if (!DecimalComma) t.replace(u',', u'.');
  return t;
}

// ---- The prepared pictures as data -------------------------------------------------------------------

// The formulas of the prepared pictures by variant 1 to 16; a null f1 (or x) marks a variant the form
// does not use.
struct ExplicitVariant {
  const char* f1;
  const char* f2;  // set only with both functions
  bool aboutY;
};
// Variant v is entry v - 1, so the blank rows for 4 and 15 hold the places of the rows after them.
// Removing one would shift the formulas of later pictures.
constexpr ExplicitVariant kExplicitVariants[16] = {
    {"X-SIN(-COS(X))-3", nullptr, false},
    {"2*COS(SIN(1-X))", nullptr, false},
    {"SIN(X)/(COS(X)-1,5)", nullptr, false},
    {nullptr, nullptr, false},
    {"2^COS(X/2+SIN(X))", nullptr, false},
    {"SQRT(2^SIN(X+3))", nullptr, false},
    {"COS(X)*SQR(SIN(X/2))+1", nullptr, false},
    {"2-SIN(2+COS(X/2))", nullptr, false},
    {"2^COS(X+PI/2)", nullptr, false},
    {"X+SIN(X-2)^3", nullptr, true},
    {"SIN(X)/(COS(X/3+X/8)-1,5)", nullptr, true},
    {"0,7", "1,5*SQRT(2^SIN(X))", false},
    {"2*X", nullptr, true},
    {"SQR(-COS(X)-1)-1,5", nullptr, true},
    {nullptr, nullptr, false},
    {"1", nullptr, false},
};

struct ParametricVariant {
  const char* x;
  const char* y;
  bool aboutY;
};
// Numbered like the explicit table but with other gaps (2, 7, 8 and 13). A picture therefore names
// a separate variant for each form.
constexpr ParametricVariant kParametricVariants[16] = {
    {"5*K/6+COS(K)/2", "1,4*(1+COS(K))", false},
    {nullptr, nullptr, false},
    {"2*SIN(3-K)", "1,4*(1+COS(K))", false},
    {"(-COS(K+1))*2", "1-SIN(K/2)", false},
    {"2*COS(K)", "K*SIN(1-SIN(K)/3)", false},
    {"2*SIN(2-K)", "2*COS(2+K/2-SIN(K))", false},
    {nullptr, nullptr, false},
    {nullptr, nullptr, false},
    {"2*SIN(2-K)", "2*COS(2-SIN(K))", false},
    {"1+COS(K)", "3*(1-SIN(1-K/3))-1", true},
    {"K*SIN(1-K/3)", "COS(K)", true},
    {"(K*(1+COS(K)))*1,5", "K*SIN(K)", false},
    {nullptr, nullptr, false},
    {"2,2*COS(K-3)", "0,5*SIN(2*K-3)+1", false},
    {"K*COS(K-1)", "-COS(2*K-3)+K", true},
    {"(K-SIN(K/2))*1,2", "(K*(1+COS(K)))*1,2", true},
};

// The resolution of a parametric variant: "Very fine" for 6, "Fine" for 9, 12, 14 and 15, else "Medium".
int ParametricResolution(int variant) {
  if (variant == 6) return 4;
  if (variant == 9 || variant == 12 || variant == 14 || variant == 15) return 3;
  return 2;
}

// A colour on a high-colour screen and otherwise.
struct ScreenColour {
  TColor high, other;
};
constexpr ScreenColour Same(TColor c) { return {c, c}; }

// On leaves the switch set after the run; OnThenOff sets it for the run and has the PresetScope
// put it to 0 at the end.
enum class SetThenClear : quint8 { Off, On, OnThenOff };
// Force does not touch ShowScaleText itself but sets the window's ForceScaleText, which
// RevolutionGraph applies after reading the options. Unchanged keeps whatever ShowScaleText held
// before the picture.
enum class ScaleTexts : quint8 { Off, On, OnThenOff, Force, Unchanged };

// What one prepared picture sets in one form. The background is a colour over black on a high-colour
// screen, otherwise one colour for both.
struct PictureScheme {
  // Number from 1 to 16 into the formula table of the form; it must name a row that has formulas,
  // or the fields are reset and no graph follows.
  int variant;
  bool fill;
  SetThenClear values;
  ScaleTexts scale;
  quint8 axes, frameMode;
  // Without a value FillColour stays as it was; should it be 0, ReadIntegralDisplayOptions takes
  // the colour from the settings.
  std::optional<ScreenColour> fillColour;  // none: unchanged
  ScreenColour background;
  ScreenColour frameFill;
  TColor axisColour = kWhite, object1 = kWhite, object2 = kWhite;
};

// The name is both the id of the menu item and the key by which PictureNamed and the public
// RunPreparedPicture find the row, so it has to be unique.
struct PreparedPicture {
  const char* name;
  const char* caption;
  bool firstMenu;  // in "&Examples I", else in "E&xamples II"
  PictureScheme explicitForm, parametricForm;
  bool keepsInterval = false;  // "Display interval from x1 =" stays as it is
  bool noFrame = false;  // FrameVisible and FrameColour 0
};

using Vals = SetThenClear;
using Texts = ScaleTexts;
// On a high-colour screen the first number is the upper background colour entry and the second
// entry is 0. Otherwise the second number fills both entries, so kBlueOverBlack and kBlueOverGrey
// differ just on other screens.
constexpr ScreenColour kLayoutOneBackground = {32768, 8388608};
constexpr ScreenColour kBlueOverBlack = {16744448, 8388608};
constexpr ScreenColour kBlueOverGrey = {16744448, 8421504};

// Rows appear in their menu in this order. The menu handlers keep references to the rows, so the
// table has to live as long as the program.
const PreparedPicture kPreparedPictures[] = {
    {"Layout1", "Graph - Layout &1", false,
     {5, false, Vals::Off, Texts::Off, 0, 3, Same(8388608), kLayoutOneBackground, {8421440, 8388608}},
     {5, false, Vals::Off, Texts::Off, 0, 3, Same(8388608), kBlueOverBlack, {8421440, 8388608}}},
    {"Layout2", "Graph - Layout &2", false,
     {6, false, Vals::OnThenOff, Texts::Off, 0, 3, ScreenColour{128, 8388608}, kBlueOverGrey, {128, 8388608}},
     {4, false, Vals::OnThenOff, Texts::Off, 0, 3, Same(8388608), {255, 8388608}, {12615680, 8421504}}},
    {"Layout3", "Graph - Layout &3", false,
     {7, true, Vals::OnThenOff, Texts::OnThenOff, 1, 3, Same(16711680), kBlueOverGrey, Same(8421504)},
     {6, false, Vals::OnThenOff, Texts::OnThenOff, 1, 3, Same(8388608), kBlueOverBlack, Same(255)}},
    {"Layout4", "Graph - Layout &4", false,
     {8, false, Vals::Off, Texts::On, 0, 3, Same(8388608), kLayoutOneBackground, Same(8421504)},
     {1, false, Vals::Off, Texts::On, 0, 3, Same(8388608), kBlueOverBlack, Same(8421504)},
     true},
    {"Layout5", "Graph - Layout &5", false,
     {2, true, Vals::Off, Texts::On, 0, 3, Same(16711680), kBlueOverBlack, Same(32768)},
     {1, true, Vals::Off, Texts::On, 0, 2, Same(16711680), kBlueOverBlack, Same(32768)}},
    {"Layout6", "Graph - Layout &6 ", false,
     {3, false, Vals::Off, Texts::Off, 0, 3, std::nullopt, kBlueOverBlack, {8421440, 255}},
     {3, false, Vals::Off, Texts::On, 0, 3, std::nullopt, {8421440, 8388608}, Same(8421504)}},
    {"Layout7", "Graph - Layout &7 ", false,
     {1, true, Vals::Off, Texts::On, 1, 3, Same(16711680), kBlueOverBlack, {8421440, 255}, kWhite, kAqua},
     {1, true, Vals::Off, Texts::On, 1, 3, Same(32768), kBlueOverBlack, Same(16711935), kWhite, kAqua}},
    {"Layout8", "Graph - Layout &8", false,
     {1, true, Vals::Off, Texts::Unchanged, 0, 0, Same(255), kBlueOverBlack, Same(255), kWhite, kAqua},
     {1, true, Vals::Off, Texts::Unchanged, 0, 0, Same(255), kBlueOverBlack, Same(255), kWhite, kAqua},
     false, true},
    {"Grafik2", "Example 2 &graphically -  Rotation by x-axis", true,
     {12, true, Vals::On, Texts::On, 0, 3, Same(255), kBlueOverBlack, Same(255), kSilver, kWhite, kSilver},
     {12, true, Vals::On, Texts::On, 1, 3, Same(255), kBlueOverGrey, Same(8421504), kSilver, kWhite, kSilver}},
    {"Grafik3", "Example 3 &graphically -  Rotation by x-axis", true,
     {9, true, Vals::On, Texts::On, 1, 3, Same(16711680), kBlueOverGrey, Same(12632256)},
     {9, false, Vals::On, Texts::Off, 1, 3, Same(16711680), kBlueOverBlack, Same(8421504)}},
    {"Grafik4", "Example 4 &graphically -  Rotation by x-axis", true,
     {16, true, Vals::On, Texts::Force, 1, 3, Same(65535), kBlueOverBlack, Same(12632256)},
     {14, true, Vals::On, Texts::Force, 0, 3, Same(8421504), kBlueOverGrey, Same(16777215), kSilver}},
    {"Grafik5", "Example 5 &graphically -  Rotation by y-axis", true,
     {10, true, Vals::On, Texts::On, 1, 3, ScreenColour{150962176, 16711680}, kBlueOverGrey, Same(8421504), kSilver},
     {10, true, Vals::On, Texts::On, 1, 3, Same(16711680), kBlueOverGrey, Same(8421504), kSilver}},
    {"Grafik6", "Example 6 &graphically -  Rotation by y-axis", true,
     {13, true, Vals::On, Texts::Unchanged, 1, 3, Same(16711680), kBlueOverBlack, Same(8421504), kSilver},
     {16, true, Vals::On, Texts::Unchanged, 1, 3, Same(16711680), kBlueOverBlack, Same(8421504), kSilver}},
    {"Grafik7", "Example 7 &graphically -  Rotation by y-axis", true,
     {11, true, Vals::On, Texts::On, 0, 3, ScreenColour{8421440, 16711680}, kBlueOverGrey, Same(16777215), kSilver},
     {11, true, Vals::On, Texts::On, 0, 3, Same(16711680), kBlueOverGrey, Same(12632256), kSilver}},
    {"Grafik8", "Example 8 &graphically -  Rotation by y-axis", true,
     {14, true, Vals::On, Texts::Force, 0, 3, ScreenColour{8421631, 8421504}, kBlueOverBlack, Same(16777215), kSilver},
     {15, true, Vals::On, Texts::Force, 0, 3, Same(8421504), kBlueOverBlack, Same(16777215), kSilver}},
};

const PreparedPicture* PictureNamed(const char* name) {
  for (const PreparedPicture& p : kPreparedPictures)
    if (qstrcmp(p.name, name) == 0) return &p;
  return nullptr;
}

// ---- Window helpers ------------------------------------------------------------------------------------

QList<MaskEdit*> IntervalFields(TForm90& w) {
  return {w.Ed_X_Von, w.Ed_X_Bis, w.Ed_Y_Von, w.Ed_Y_Bis, w.Ed_Von, w.Ed_Bis};
}
// Ed_Y_Von_Rot_X is kept out of IntervalFields because it takes a mask of its own; it joins here
// for the aligning of all texts.
QList<MaskEdit*> RangeFields(TForm90& w) { return IntervalFields(w) << w.Ed_Y_Von_Rot_X; }

void CheckAxis(TForm90& w, bool aboutY) {
  (aboutY ? w.Rb_Y : w.Rb_X)->setChecked(true);
  if (aboutY)
    w.Rb_YClick();
  else
    w.Rb_XClick();
}

void CheckFunctions(TForm90& w, QRadioButton* button) {
  button->setChecked(true);
  w.FunctionChoiceClick();
}

void ChooseResolution(TForm90& w, int level) {
  QRadioButton* buttons[] = {w.Rb_Grob, w.Rb_Mittel, w.Rb_Fein, w.Rb_SehrFein};
  // The level must lie between 1 and 4, as it indexes the array: 1 is Rb_Grob, 4 is Rb_SehrFein.
  // CheckedResolution is the way back from the buttons to the number.
  buttons[level - 1]->setChecked(true);
  IntegralResolution = quint8(level);
}

int CheckedResolution(const TForm90& w) {
  if (w.Rb_Grob->isChecked()) return 1;
  if (w.Rb_Fein->isChecked()) return 3;
  if (w.Rb_SehrFein->isChecked()) return 4;
  // Rb_Mittel needs no test of its own; level 2 also serves when no button is checked.
  return 2;
}

// The explicit ranges ±3 with their masks.
void ExplicitRanges(TForm90& w) {
  SetDecimalEditMasks(IntervalFields(w), QStringLiteral("#9999,999;1; "));
  for (MaskEdit* f : {w.Ed_X_Von, w.Ed_Y_Von, w.Ed_Von}) f->SetText(QStringLiteral("-3"));
  for (MaskEdit* f : {w.Ed_X_Bis, w.Ed_Y_Bis, w.Ed_Bis}) f->SetText(QStringLiteral("3"));
}

// The parametric masks and the ranges ±π.
void ParametricRanges(TForm90& w) {
  // Five decimals are needed here for 3,14159; the explicit mask has room for three. The texts of
  // Ed_Y_Von and Ed_Y_Bis are left to the caller.
  SetDecimalEditMasks({w.Ed_Y_Bis, w.Ed_X_Von, w.Ed_X_Bis, w.Ed_Von, w.Ed_Bis}, QStringLiteral("#9999,99999;1; "));
  SetDecimalEditMasks({w.Ed_Y_Von}, QStringLiteral("9999,999;1; "));
  for (MaskEdit* f : {w.Ed_X_Von, w.Ed_Von}) f->SetText(LocaleText("-3,14159"));
  for (MaskEdit* f : {w.Ed_X_Bis, w.Ed_Bis}) f->SetText(LocaleText("3,14159"));
}

// The example's functions; results of the functions before are taken away (an example that does not
// calculate left them standing under the new functions).
void SetFormulas(TForm90& w, const char* first, const char* second) {
  w.Ed_Oben->setText(first ? LocaleText(first) : QString());
  w.Ed_Unten->setText(second ? LocaleText(second) : QString());
  w.Lb_Ausgabe->clear();
}

// What the presets set besides the window's fields is put back when they end, however they end.
class PresetScope {
 public:
  // The fill colours are remembered at construction, so a scope has to be created before the
  // preset changes them.
  explicit PresetScope(TForm90& w) : window_(&w), fill_(FillColour), fillLine_(FillLineColour) {}
  ~PresetScope() {
    FillColour = fill_;
    FillLineColour = fillLine_;
    // The window may be gone by the time a run ends, hence the QPointer and this test. The layout
    // number and the forced scale text go to 0, not to earlier values.
    if (window_) {
      window_->LayoutVariant = 0;
      window_->ForceScaleText = 0;
    }
    // These switches are cleared on request, since a scope that did not set them must leave them
    // alone. That matters when scopes are nested, as in RunSimulation.
    if (clearValues_) ShowValues = 0;
    if (clearScaleTexts_) ShowScaleText = 0;
    if (clearRequests_) SimulationRequest = PresetGraphRequest = RelRotationRequest = 0;
    if (clearAutoRun_) FunctionValuesAutoRun = 0;
  }
  PresetScope(const PresetScope&) = delete;
  PresetScope& operator=(const PresetScope&) = delete;
  void ClearValues() { clearValues_ = true; }
  void ClearScaleTexts() { clearScaleTexts_ = true; }
  void ClearRequests() { clearRequests_ = true; }
  void ClearAutoRun() { clearAutoRun_ = true; }

 private:
  QPointer<TForm90> window_;
  TColor fill_, fillLine_;
  bool clearValues_ = false, clearScaleTexts_ = false, clearRequests_ = false, clearAutoRun_ = false;
};

// Turns one table row into global settings and draws it. ShowGraphVariant comes last because it
// goes on to RevolutionGraph, which opens the viewer with the values set here. Nothing is touched
// while the window is busy.
void RunPreparedPicture(TForm90& w, const PreparedPicture& picture) {
  if (w.Busy()) return;
  const PictureScheme& s = w.Parametric() ? picture.parametricForm : picture.explicitForm;
  Example3DActive = 1;
  if (!picture.keepsInterval) w.Chb_Intervall->setChecked(false);
  // Besides choosing the formulas, a layout number other than 0 makes ReadIntegralDisplayOptions
  // return early. Without it the settings or the fixed example colours would replace the scheme
  // set below.
  w.LayoutVariant = quint8(s.variant);
  PresetScope scope(w);
  w.Chb_Fuellen->setChecked(s.fill);
  ShowValues = s.values == SetThenClear::Off ? 0 : 1;
  if (s.values == SetThenClear::OnThenOff) scope.ClearValues();
  switch (s.scale) {
    case ScaleTexts::Off: ShowScaleText = 0; break;
    case ScaleTexts::On: ShowScaleText = 1; break;
    case ScaleTexts::OnThenOff:
      ShowScaleText = 1;
      scope.ClearScaleTexts();
      break;
    case ScaleTexts::Force: w.ForceScaleText = 1; break;
    case ScaleTexts::Unchanged: break;
  }
  const auto screen = [](const ScreenColour& c) { return HighColour ? c.high : c.other; };
  if (s.fillColour) FillColour = screen(*s.fillColour);
  FillLineColour = 0;
  AxisColour = s.axisColour;
  BackgroundColour[1] = screen(s.background);
  // The second entry is 0 on a high-colour screen. With kBlueOverGrey the pair is 16744448 and 0
  // there, and 8421504 twice otherwise.
  BackgroundColour[2] = HighColour ? 0 : s.background.other;
  ObjectColour[1] = s.object1;
  ObjectColour[2] = s.object2;
  FrameFillColour = screen(s.frameFill);
  FrameColour = picture.noFrame ? 0 : kWhite;
  FrameColour2 = 0;
  TextColour = kWhite;
  FrameVisible = picture.noFrame ? 0 : 1;
  ShowMainAxes = 0;
  ShowAxes = s.axes;
  FrameMode = s.frameMode;
  ShowGraphVariant(w);
}

// "Graph - &Simulation" and "Graph - &Rel. rotation": request bytes around a prepared picture.
void RunSimulation(TForm90& w, bool relative) {
  if (w.Busy()) return;
  // RunPreparedPicture makes a scope of its own inside this one. The inner scope ends first and
  // does not clear the request bytes, so they last through the whole picture and are cleared here
  // afterwards.
  PresetScope scope(w);
  scope.ClearRequests();
  if (relative) {
    RelRotationRequest = 1;
    SimulationRequest = 1;
  } else {
    Example3DActive = 1;
    w.Chb_Fuellen->setChecked(false);
    ShowValues = 0;
    PresetGraphRequest = 1;
    ShowMainAxes = 0;
    ShowAxes = 1;
    FrameMode = 3;
    FrameVisible = 1;
    SimulationRequest = 1;
  }
  // The four names used here must stay in kPreparedPictures: the pointer from PictureNamed is
  // dereferenced without a test for null.
  const char* layout = relative ? (w.Parametric() ? "Layout1" : "Layout6") : (w.Parametric() ? "Layout3" : "Layout2");
  RunPreparedPicture(w, *PictureNamed(layout));
}

// ---- The examples that fill the fields themselves -----------------------------------------------------

void NumericExample(TForm90& w, int number) {
  if (w.Busy()) return;
  if (w.Parametric()) {
    ParametricRanges(w);
    w.Ed_Y_Von->SetText(QStringLiteral("3"));
    w.Ed_Y_Bis->SetText(LocaleText("3,14159"));
    if (number == 1)
      SetFormulas(w, "2*SIN(K)", "3*COS(K)");
    else
      SetFormulas(w, "SIN(-2+K)*3", "COS(SIN(K-7))*2");
  } else {
    ExplicitRanges(w);
    if (number == 1)
      SetFormulas(w, "2*ARCTAN(X)^2", nullptr);
    else
      SetFormulas(w, "3*SIN(X/1,1)", "COS(X)");
  }
  AlignMaskEditTextsOrZero(RangeFields(w));
  ChooseResolution(w, 2);
  // The second explicit example fills both formula fields, but this choice makes f1 the selected
  // function.
  CheckFunctions(w, w.Rb_1);
  CheckAxis(w, false);
  w.Btn_BerechnenClick();
}

// Draws without a table row, so LayoutVariant is not set here. When it is 0, RevolutionGraph takes
// the fixed example colours, because Example3DActive is 1.
void FirstGraphicExample(TForm90& w) {
  if (w.Busy()) return;
  PresetScope scope(w);
  if (w.Parametric()) {
    ParametricRanges(w);
    SetFormulas(w, "COS(K)", "K*SIN(1-K/3)");
    ChooseResolution(w, 2);
    w.Chb_Fuellen->setChecked(true);
    // A colour other than 0 is kept by ReadIntegralDisplayOptions on the example path; a 0 would
    // be replaced by the colour from the settings.
    FillColour = 255;
  } else {
    SetDecimalEditMasks({w.Ed_Y_Von_Rot_X}, QStringLiteral("9999,999;1; "));
    // For rotation about the x-axis this field becomes CoordRange, so the explicit example is
    // drawn with 3.
    w.Ed_Y_Von_Rot_X->SetText(QStringLiteral("3"));
    ExplicitRanges(w);
    SetFormulas(w, "2*X*SIN(X)/3", nullptr);
    ChooseResolution(w, 4);
    w.Chb_Fuellen->setChecked(false);
  }
  AlignMaskEditTextsOrZero(RangeFields(w));
  Example3DActive = 1;
  // Needed because the display options are read from the settings in between, and that reading
  // overwrites ShowScaleText.
  w.ForceScaleText = 1;
  w.Chb_Intervall->setChecked(false);
  CheckAxis(w, false);
  CheckFunctions(w, w.Rb_1);
  RevolutionGraph(w);
}

// The radius and local value examples: the item of "F&unction values" they run.
void ValuesExample(TForm90& w, const char* item) {
  if (w.Busy()) return;
  if (w.Parametric()) {
    ParametricRanges(w);
    w.Ed_Y_Von->SetText(QStringLiteral("-3"));
    w.Ed_Y_Bis->SetText(LocaleText("3,14159"));
    SetFormulas(w, "SIN(K)", "COS(K)");
    ChooseResolution(w, 2);
  } else {
    ExplicitRanges(w);
    // With X on -3 … 3 the argument X/2 stays within ±1.5, short of the pole of TAN at π/2 ≈
    // 1.5708 (radians).
    SetFormulas(w, "1/2*TAN(X/2)^2-X-1", nullptr);
    ChooseResolution(w, 4);
  }
  AlignMaskEditTextsOrZero(RangeFields(w));
  PresetScope scope(w);
  scope.ClearAutoRun();
  // The auto-run byte is set for the one call of FunctionValues below and goes back to 0 when the
  // scope ends, so that it does not carry over to a later use of the menu item.
  FunctionValuesAutoRun = 1;
  CheckAxis(w, false);
  CheckFunctions(w, w.Rb_1);
  w.FunctionValues(w.Item(QString::fromLatin1(item)));
}

// ---- "&Graph" ---------------------------------------------------------------------------------------

void Refuse74(const char* name) { ShowCatalogMessage(74, {QString::fromLatin1(name), QString()}, MsgError); }

// Both refusals return nothing, which lets the checks of RevolutionGraph show a message and leave
// in one return statement. The letter is passed twice, once for each placeholder argument.
void Refuse85(const char* letter) {
  ShowCatalogMessage(85, {QString::fromLatin1(letter), QString::fromLatin1(letter)}, MsgError);
}

bool FormulaOk(const QString& formula, const QStringList& letters) { return FormulaSyntaxOk(letters, formula); }

QString DefaultOf(const QString& key, bool highColour) {
  for (const IniDefault& d : GraphIniDefaults(highColour))
    if (d.section == QLatin1String("Integ") && d.key.compare(key, Qt::CaseInsensitive) == 0) return d.value;
  // A key without a default counts as "0", so IntegNumber still gets a number to convert.
  return QStringLiteral("0");
}

// The integer of a key of "Integ"; a value that is missing, no integer or outside [low, high] gives the
// default of the first start.
int IntegNumber(const IniFile* ini, bool highColour, const char* key, qint64 low = 0, qint64 high = 0x7FFFFFFF) {
  const QString name = QString::fromLatin1(key);
  QString text;
  IniReadStr(ini, QStringLiteral("Integ"), name, text);
  bool ok = false;
  // Parsing in 64 bits keeps the conversion to int exact: 4294967296 is read in full, found above
  // the upper limit and replaced by the default instead of being cut to 0.
  const qint64 v = text.trimmed().toLongLong(&ok);
  if (ok && v >= low && v <= high) return int(v);
  return DefaultOf(name, highColour).toInt();
}

}  // namespace

// Settles the display globals in three stages: a kept preset needs at most a fill colour, an
// active example gets fixed colours, and all else comes from the "Integ" section. ShowScaleText is
// read from the settings in the last two.
void ReadIntegralDisplayOptions(const IniFile* Ini, bool HighColourScreen, bool KeepPreset) {
  const auto colour = [&](const char* key) { return TColor(IntegNumber(Ini, HighColourScreen, key)); };
  const auto flag = [&](const char* key) {
    // Negative numbers are let through on purpose of the range, so that -1 means off instead of
    // falling back to the default; 5 counts as on.
    return quint8(IntegNumber(Ini, HighColourScreen, key, -0x7FFFFFFFLL, 0x7FFFFFFF) > 0 ? 1 : 0);
  };
  // 0 stands for "no fill colour yet". This comes before the early return, so a preset without a
  // fill colour of its own still gets one.
  if (FillColour == 0) FillColour = colour("FillColor");
  if (KeepPreset) return;
  FrameColour = colour("RahmenColor");
  FrameColour2 = colour("RahmenColor2");
  FrameFillColour = colour("RahmenFillColor");
  TextColour = colour("TextColor");
  ShowScaleText = flag("Textshow");
  if (Example3DActive) {
    FillLineColour = 0;
    AxisColour = kSilver;
    BackgroundColour[1] = HighColourScreen ? 16744448 : 8388608;
    BackgroundColour[2] = HighColourScreen ? 0 : 8388608;
    ObjectColour[1] = kWhite;
    ObjectColour[2] = kAqua;
    FrameFillColour = 8421504;
    FrameColour = FrameColour2 = 0;
    TextColour = kWhite;
    // A graph request that has already chosen axes and frame keeps them; the same test guards the
    // values from the settings below.
    if (!PresetGraphRequest) {
      FrameVisible = 1;
      ShowMainAxes = 0;
      ShowAxes = 1;
      FrameMode = 3;
    }
    return;
  }
  AxisColour = colour("SkalColor");
  BackgroundColour[1] = colour("HintergrundColor1");
  BackgroundColour[2] = colour("HintergrundColor2");
  ObjectColour[1] = colour("ObjektColor1");
  ObjectColour[2] = colour("ObjektColor2");
  FillColour = colour("FillColor");
  FillLineColour = colour("FillColorLinie");
  if (!PresetGraphRequest) {
    ShowMainAxes = flag("HA");
    ShowAxes = flag("Scal");
    FrameMode = quint8(IntegNumber(Ini, HighColourScreen, "Rahmenart", 0, 3));
    // The frame type also decides visibility: 0 hides the frame, 1 to 3 show it.
    FrameVisible = FrameMode != 0;
  }
}

// Reads the fields, checks them, and only then fills the globals for the viewer. A refused input
// ends the call before any term, range or scene is handed over, so the viewer is not opened with
// half of a new input.
void RevolutionGraph(TForm90& w) {
  if (w.Busy()) return;
  BracketCountValid = 0;
  const bool parametric = w.Parametric();
  const bool aboutY = w.Rb_Y->isChecked();
  // The ranges it reads must hold numbers before anything is handed over.
  QList<MaskEdit*> read = {w.Ed_Y_Von_Rot_X, w.Ed_X_Von, w.Ed_X_Bis};
  // The y limits matter for rotation about the y-axis alone; for the x-axis an unreadable number
  // in them does not stop the graph.
  if (aboutY) read << w.Ed_Y_Von << w.Ed_Y_Bis;
  QHash<const MaskEdit*, Extended> value;
  for (MaskEdit* field : read) {
    const std::optional<double> v = ReadFieldNumber(field);
    if (!v) return;
    value[field] = *v;
  }
  const Extended xFrom = value[w.Ed_X_Von], xTo = value[w.Ed_X_Bis];
  // The limit is 2π + 0.2, compared with the sum of the absolute limits and not with the length of
  // the range. -3.14159 … 3.14159 gives 6.28318 and passes, while 5 … 7 gives 12 and is refused
  // although it spans just 2.
  if (parametric && std::fabs(xFrom) + std::fabs(xTo) > 6.483185307179586L) {
    ShowCatalogMessage(186, {QStringLiteral("k")}, MsgInformation);
    return;
  }
  IntegralScaleFactor = 1.0;
  QString first = w.Ed_Oben->text().trimmed(), second = w.Ed_Unten->text().trimmed();
  if (parametric) {
    if (first.isEmpty() && second.isEmpty()) {
      ShowCatalogMessage(76, {}, MsgError);
      return;
    }
    // One missing coordinate counts as the constant 0 and is written to its field too, so the
    // window shows what is drawn. Two missing ones were refused above.
    if (first.isEmpty()) w.Ed_Oben->setText(first = QStringLiteral("0"));
    if (second.isEmpty()) w.Ed_Unten->setText(second = QStringLiteral("0"));
    if (xTo <= xFrom) return Refuse85("k");
    // X is accepted besides K because the viewer gets both terms in X anyway.
    const QStringList letters = {QStringLiteral("X"), QStringLiteral("K")};
    if (!FormulaOk(first, letters)) return Refuse74("Function f(k) = x");
    if (!FormulaOk(second, letters)) return Refuse74("Function f(k) = y");
  } else {
    const bool one = w.Rb_1->isChecked(), two = w.Rb_2->isChecked(), both = w.Rb_3->isChecked();
    if ((first.isEmpty() && (one || both)) || (second.isEmpty() && (two || both))) {
      ShowCatalogMessage(133, {}, MsgError);
      return;
    }
    const QStringList letters = {QStringLiteral("X")};
    // A formula that is filled in is checked even when its function is not selected, as both texts
    // are handed over below.
    if (!first.isEmpty() && !FormulaOk(first, letters)) return Refuse74("Function f1(x)");
    if (!second.isEmpty() && !FormulaOk(second, letters)) return Refuse74("Function f2(x)");
    if (!aboutY) {
      if (!first.isEmpty() && xTo <= xFrom) return Refuse85("x");
    } else {
      const Extended yFrom = value[w.Ed_Y_Von], yTo = value[w.Ed_Y_Bis];
      // Limits are checked for the functions that are both selected and filled in.
      const bool shown[2] = {(one || both) && !first.isEmpty(), (two || both) && !second.isEmpty()};
      for (bool function : shown) {
        if (!function) continue;
        if (xTo <= xFrom) return Refuse85("x");
        if (yTo <= yFrom) return Refuse85("y");
      }
    }
  }
  // With Rb_3 checked neither line applies and IntegralSecondFunction keeps its value;
  // IntegralBothFunctions carries that choice.
  if (w.Rb_1->isChecked()) IntegralSecondFunction = 0;
  if (w.Rb_2->isChecked()) IntegralSecondFunction = 1;
  IntegralResolution = quint8(CheckedResolution(w));
  IntegralBothFunctions = w.Rb_3->isChecked() ? 1 : 0;
  // The y-axis takes the larger absolute limit, so -2 … 5 gives 5; the x-axis takes the single
  // range field.
  if (aboutY)
    CoordRange = double(std::max(std::fabs(value[w.Ed_Y_Von]), std::fabs(value[w.Ed_Y_Bis])));
  else
    CoordRange = double(value[w.Ed_Y_Von_Rot_X]);
  if (parametric) {
    // The copy keeps the field's own text in K: "K*SIN(1-K/3)" is handed over as "X*SIN(1-X/3)".
    // The syntax check had to run before this, on the text as typed.
    IntegralTerm1 = QString(first).replace(u'K', u'X');
    IntegralTerm2 = QString(second).replace(u'K', u'X');
  } else {
    IntegralTerm1 = first;
    IntegralTerm2 = second;
  }
  ReadIntegralDisplayOptions(GraphIni, HighColour, w.LayoutVariant != 0);
  // Has to follow the reading of the options, which may just have set ShowScaleText from the
  // settings.
  if (w.ForceScaleText) ShowScaleText = 1;
  FillSolids = w.Chb_Fuellen->isChecked() ? 1 : 0;
  SceneCode = kSolidsOfRevolutionScene;
  OpenViewer();
}

// Writes the variant chosen by LayoutVariant into the fields and draws it. Ranges, axis and
// function choice are first put to common values, so that a table row needs to name its deviations
// alone.
void ShowGraphVariant(TForm90& w) {
  const int v = w.LayoutVariant;
  if (v < 1 || v > 16) return;
  SetDecimalEditMasks(IntervalFields(w), QStringLiteral("#9999,999;1; "));
  SetDecimalEditMasks({w.Ed_Y_Von_Rot_X}, QStringLiteral("9999,999;1; "));
  w.Ed_Y_Von_Rot_X->SetText(QStringLiteral("3"));
  for (MaskEdit* f : {w.Ed_X_Von, w.Ed_Y_Von, w.Ed_Von}) f->SetText(QStringLiteral("-3"));
  for (MaskEdit* f : {w.Ed_X_Bis, w.Ed_Y_Bis, w.Ed_Bis}) f->SetText(QStringLiteral("3"));
  CheckAxis(w, false);
  CheckFunctions(w, w.Rb_1);
  if (!w.Parametric()) {
    const ExplicitVariant& e = kExplicitVariants[v - 1];
    if (!e.f1) return;
    SetFormulas(w, e.f1, e.f2);
    if (e.aboutY) CheckAxis(w, true);
    if (e.f2) {
      // A row with two formulas is drawn about the x-axis with both functions, whatever its aboutY
      // says.
      CheckAxis(w, false);
      CheckFunctions(w, w.Rb_3);
    }
    AlignMaskEditTexts(RangeFields(w));
    ChooseResolution(w, 2);
    // The calculation runs to its end before the graph, and the window may be destroyed meanwhile.
    // The reference w must not be used after it unless this pointer is still set.
    const QPointer<TForm90> window(&w);
    w.Btn_BerechnenClick();
    if (window) RevolutionGraph(w);
    return;
  }
  const ParametricVariant& p = kParametricVariants[v - 1];
  if (!p.x) return;
  // Replaces the x limits ±3 set above by ±π and changes the masks; the parametric path draws
  // without calculating first.
  ParametricRanges(w);
  // Ed_Y_Bis still holds 3 from the common part, so both y limits are 3 and CoordRange is 3 for
  // the y-axis as well. The test for rising y limits applies to explicit functions alone.
  w.Ed_Y_Von->SetText(QStringLiteral("3"));
  w.Ed_Y_Von_Rot_X->SetText(QStringLiteral("3"));
  SetFormulas(w, p.x, p.y);
  if (p.aboutY) CheckAxis(w, true);
  AlignMaskEditTexts(RangeFields(w));
  ChooseResolution(w, ParametricResolution(v));
  RevolutionGraph(w);
}

// True means that the name belongs to a table row, even if the window was busy and nothing was
// drawn. The numeric examples and the simulation items are not in the table and give false.
bool RunPreparedPicture(TForm90& Window, const QString& Item) {
  for (const PreparedPicture& p : kPreparedPictures) {
    if (Item != QLatin1String(p.name)) continue;
    RunPreparedPicture(Window, p);
    return true;
  }
  return false;
}

// Hands the integrals window its graph command and a function that fills both example menus. The
// menu entries are built per window from the table and from the examples with code of their own.
void RegisterRevolutionPictures() {
  IntegralPictureCommands commands;
  commands.graph = RevolutionGraph;
  commands.examples = [](TForm90& w, QMenu* examplesI, QMenu* examplesII) {
    const QPointer<TForm90> window(&w);
    // The handler holds a QPointer and a copy of the function to run, so an item triggered after
    // the window is gone does nothing. The new action is returned for callers that change it
    // later.
    const auto item = [window](QMenu* menu, const char* name, const QString& caption, auto run) {
      return window->AddExampleItem(menu, QString::fromLatin1(name), caption, [window, run] {
        if (window) run(*window);
      });
    };
    const auto picture = [&](QMenu* menu, const PreparedPicture& p) {
      // The row is captured by reference, which is valid because the table has static storage; a
      // copy of a table row in the loops below would leave it dangling.
      item(menu, p.name, QString::fromLatin1(p.caption), [&p](TForm90& f) { RunPreparedPicture(f, p); });
    };
    item(examplesI, "Beispiel1", QStringLiteral("Example &1 numerically"), [](TForm90& f) { NumericExample(f, 1); });
    item(examplesI, "Beispiel2", QStringLiteral("Example &2 numerically"), [](TForm90& f) { NumericExample(f, 2); });
    examplesI->addSeparator();
    item(examplesI, "Beispiel3", QStringLiteral("Example 1 &graphically -  Rotation by x-axis"), FirstGraphicExample);
    for (const PreparedPicture& p : kPreparedPictures)
      if (p.firstMenu) picture(examplesI, p);
    examplesI->addSeparator();
    QAction* radius = item(examplesI, "Beispiel5",
                           w.Parametric() ? QStringLiteral("Example &Function values")
                                          : QStringLiteral("Example &Radius at x-pos. f1(x)"),
                           [](TForm90& f) { ValuesExample(f, "M_Funk1"); });
    QAction* rad = item(examplesI, "Beispiel6", QStringLiteral("Example &Local values at x-pos. f1(x)   (rad)"),
                        [](TForm90& f) { ValuesExample(f, "M_Funk3"); });
    QAction* gradient =
        item(examplesI, "Beispiel7", QStringLiteral("Example &Local values at x-pos. f1(x)   (degrees)"),
             [](TForm90& f) { ValuesExample(f, "M_Funk5"); });
    // The two local value examples belong to the explicit form; in the parametric form they exist
    // but stay hidden.
    rad->setVisible(!w.Parametric());
    gradient->setVisible(!w.Parametric());
    // The parametric values dialog belongs to a window of its own; the example waits for it.
    const auto refresh = [window, radius] {
      if (window) radius->setEnabled(!window->Parametric() || PlottingWindowRegistered(kCurveValuesView.ClassName()));
    };
    refresh();
    // Asked again each time the menu opens, because the curve values window may be registered
    // after the menu was built. The menu as context object ends the connection together with
    // itself.
    QObject::connect(examplesI, &QMenu::aboutToShow, examplesI, refresh);
    for (const PreparedPicture& p : kPreparedPictures)
      if (!p.firstMenu) picture(examplesII, p);
    examplesII->addSeparator();
    item(examplesII, "Simulation1", QStringLiteral("Graph - &Simulation"), [](TForm90& f) { RunSimulation(f, false); });
    item(examplesII, "RelRotation1", QStringLiteral("Graph - &Rel. rotation"),
         [](TForm90& f) { RunSimulation(f, true); });
  };
  RegisterIntegralPictureCommands(std::move(commands));
}

}  // namespace kv
