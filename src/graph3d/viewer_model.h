// What the 3D viewer computes without its windows: the viewer's flags and motion codes, the keys and
// their motion codes, the stretching curve, the family parameter bar, the auto simulation's rules,
// one motion step over the arrays of the picture and the cycle picture, the help contexts, the panel
// blocks and the captions of both windows.
#pragma once

#include <QImage>
#include <QString>
#include <QtGlobal>
#include <functional>

#include "graph3d/graph3d_state.h"

namespace kv {

// ---- State of the viewer ---------------------------------------------------------------------------

// 0 none; 1 zoom in, 2 zoom out, 3/4 StepY ±1, 5/6 StepX ±1, 7/8 StepZ ±1, 9 up, 10 left, 11 right,
// 12 down, 13 nearer, 14 away.
extern qint32 MotionCode;
// 0 none; 1/2 StepZ ±1, 3/4 StepX ±1, 5/6 StepY ±1 of the scene object alone.
extern qint32 ObjectMotionCode;
extern quint8 SimulationRunning, AutoSimulationOn, FirstDrawPending, MotionLoopStarted, MotionLoopActive;
extern quint8 RebuildScene, SceneBuilt, RedrawnSinceSimStart;
extern double FamilyParamStep, FamilyParamStart;

void ResetViewerState();

// ---- Keys ------------------------------------------------------------------------------------------

enum class ViewerKeyAction { None, Close, ShowPanel, HidePanel, Motion, ObjectMotion };
struct ViewerKey {
  ViewerKeyAction Action = ViewerKeyAction::None;
  int Code = 0;
};
// What a key press does: Qt key and modifiers; `Relative` while the relative rotation buttons show.
// The keypad's plus and minus, and letters with any other modifiers than exactly Ctrl or Alt, do nothing.
ViewerKey ViewerKeyOf(int Key, Qt::KeyboardModifiers Modifiers, bool Relative, int Scene);
// A key release: both codes stay while a simulation runs a rotation, depth move or relative rotation.
void ReleaseMotionKey();

// ---- Bars ------------------------------------------------------------------------------------------

// The stretching factor of a bar position (0 → 0.01, 100 → 1, 139 → 8.8, 140 → 11, 200 → 26).
double StretchFactorOfPosition(int Position);
// The most positions the family parameter bar counts.
inline constexpr int kFamilyBarLimit = 10000;
// The last position of the family parameter bar: the count of steps from `From` until `To` is reached
// or passed; 0 (a single position p = From) for a step of 0 or below, a value that is no number, or a
// count above the limit.
int FamilyBarMaximum(double Step, double From, double To);

// ---- Motion ----------------------------------------------------------------------------------------

// The random numbers of the auto step: a uniform integer 0..Bound-1. The default hook draws from a
// generator seeded by SeedViewerRandom; a test may put its own numbers in.
using ViewerRandomHook = std::function<int(int Bound)>;
ViewerRandomHook SetViewerRandomHook(ViewerRandomHook Hook);
void SeedViewerRandom(quint32 Seed);
int ViewerRandom(int Bound);

// Rules 1 to 17 of the auto step for the random number r and the translation totals.
int AutoStepCode(int r, int Code, double TotalX, double TotalY, double TotalZ);
// The surface branch holds while a surface topic window is open.
bool SurfaceBranch();
// Steps 2 to 4 of a cycle: the auto step, the relative motion and the motion; true when a picture is due.
bool ApplyMotionStep(bool Surface);
// The picture of a motion cycle from the arrays as they stand, into a picture of its own size.
void DrawCyclePicture(QImage& Picture, bool Surface);
// Start of a motion loop's first cycle: the angle tables from the angle step bar's position.
void PrepareCycle(int AngleStep);

// ---- Tables of the control window -------------------------------------------------------------------

// Table A: the help context for the open topic windows and the scene; `Design` when none applies.
int ViewerHelpContext(int Design);

// Table B: how the panel of scroll bars is set up.
struct PanelBar {
  bool Visible = false;
  int Minimum = 0, Maximum = 200, Position = 100;
  bool Enabled = true;  // false where the scene does not follow the bar
};
struct PanelSetup {
  PanelBar Bar1{true, 0, 200, 100}, Bar2{true, 0, 200, 100}, Bar3{false, 2, 101, 20}, Bar4{false, 0, 180, 0};
  QString Label3 = QStringLiteral("Stretching y:"), Label4 = QStringLiteral("Stretching x:");
  QString Label5 = QStringLiteral("Cylinders:");
  bool Label3Visible = true, Label4Visible = true, Label5Visible = false;
  int WindowHeight = 297;
  bool FamilyBar = false;  // Bar2 steps the family parameter from FamilyParamStart by FamilyParamStep
};
PanelSetup ViewerPanelSetup();

// The control window's caption (" Redadi-Doriz" when no row names the scene).
QString ControlCaption(const QString& Current);
// The drawing window's caption (tables C and D, the curved solids); `Current` when none applies.
QString DrawingCaption(const QString& Current);
// ---- Slots of later windows -------------------------------------------------------------------------

// Rows the range bar runs after the cube changed: each computes its window's planes and lines again
// and clips them to the new cube.
void RegisterRangeClipRow(std::function<void()> Row);
void RunRangeClipRows();

// What the 3D object editor does around the viewer: empty its object store when the viewer is
// created, open the Tools palette when it shows, build the object scene again when "Rel. rotation"
// changes, close its open dialogs when the viewer closes, and release the palette. Each may be empty.
struct ViewerObjectEditorSteps {
  std::function<void()> EmptyStore, OpenTools, BuildObjectScene, CloseDialogs, ReleaseTools;
  // "Show tools" of the control window, and the step the drawing window runs once it first shows.
  std::function<void()> OpenToolsByButton, FirstPaint;
};
ViewerObjectEditorSteps& ViewerObjectEditor();

// The windows the control window opens once their modules register them: the display options
// ("Options") and the formula picker (Btn_Funktion). `Open` creates and shows the window unless it is
// open, `IsOpen` says whether it is, `Close` closes it.
struct ViewerWindowSlot {
  std::function<void()> Open, Close;
  std::function<bool()> IsOpen;
};
ViewerWindowSlot& ViewerOptionsWindow();
ViewerWindowSlot& ViewerFormulaPicker();

// Scene 114 is the rotation paraboloid.
inline constexpr int kRotationParaboloidScene = 114;

}  // namespace kv
