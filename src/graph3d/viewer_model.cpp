/*
 * Holds the 3D viewer's state and the decisions that need no window of their own: which motion a
 * key or a random step starts, how a cycle moves and paints the scene, and which bars, help
 * context and captions a scene gets. In a cycle PrepareCycle sets the angle step, ApplyMotionStep
 * turns, shifts or scales the segment arrays, and DrawCyclePicture paints them. The motion codes
 * and flags are globals that link these steps. What differs between scenes comes from the scene's
 * SceneRow and from questions put to the topic windows through Topics().
 */
#include "graph3d/viewer_model.h"

#include <QList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <random>
#include <utility>
#include <vector>

#include "core/canvas.h"
#include "core/canvas_helpers.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/window_keys.h"
#include "graph3d/frame_builders.h"
#include "graph3d/scene_table.h"
#include "graph3d/segment_store.h"
#include "graph3d/topic_query.h"
#include "graph3d/wireframe_renderer.h"

namespace kv {

// Zero means no motion. MotionCode uses 1 to 14 (see ApplyCode) and ObjectMotionCode 1 to 6 (see
// ApplyObjectCode). Both may be set at once; ApplyMotionStep then applies the object code first.
qint32 MotionCode{}, ObjectMotionCode{};
quint8 SimulationRunning{}, AutoSimulationOn{}, FirstDrawPending{}, MotionLoopStarted{}, MotionLoopActive{};
// RebuildScene is the one flag here that starts at 1. ResetViewerState has to repeat these
// starting values.
quint8 RebuildScene{1}, SceneBuilt{}, RedrawnSinceSimStart{};
double FamilyParamStep{}, FamilyParamStart{};

// Gives the globals above their starting values again, so a new one needs a line here too. The
// generator gets the seed it is first built with, which makes the random motion after a reset
// repeat the same sequence. A hook set with SetViewerRandomHook is not touched here.
void ResetViewerState() {
  MotionCode = ObjectMotionCode = 0;
  SimulationRunning = AutoSimulationOn = FirstDrawPending = MotionLoopStarted = MotionLoopActive = 0;
  RebuildScene = 1;
  SceneBuilt = RedrawnSinceSimStart = 0;
  FamilyParamStep = FamilyParamStart = 0;
  SeedViewerRandom(5489u);
}

namespace {

bool CodeIn(int value, std::initializer_list<int> values) {
  for (int v : values)
    if (v == value) return true;
  return false;
}

bool TopicIsOpen(const char* form) { return Topics().Open(QString::fromLatin1(form)); }
bool TopicIsChecked(const char* form, const char* control) {
  return SceneTopicChecked(QString::fromLatin1(form), QString::fromLatin1(control));
}

// A local static is built on first use. That matters because viewerStateResetRegistered already
// seeds the generator while the program's static objects are still being set up.
std::mt19937& ViewerGenerator() {
  static std::mt19937 generator(5489u);
  return generator;
}

// The hook lives in a local static and is enrolled once, on the first call, because the
// initialiser of a static runs a single time. The slots further down follow the same pattern.
ViewerRandomHook& ViewerRandomSlot() {
  static ViewerRandomHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

// Runs during static initialisation: it resets the state once and registers the same function for
// later resets. The variable exists only for this effect, hence maybe_unused.
[[maybe_unused]] const bool viewerStateResetRegistered = [] {
  ResetViewerState();
  return RegisterStateReset(ResetViewerState);
}();

}  // namespace

// ---- Keys ------------------------------------------------------------------------------------------

ViewerKey ViewerKeyOf(int Key, Qt::KeyboardModifiers Modifiers, bool Relative, int Scene) {
  // The keypad flag is taken out of the modifiers so that the exact comparisons with Ctrl and Alt
  // below still work for a key that carries it. It is kept separately because plus and minus
  // depend on it.
  const bool keypad = Modifiers.testFlag(Qt::KeypadModifier);
  const Qt::KeyboardModifiers held = Modifiers & ~Qt::KeypadModifier;
  switch (Key) {
    case Qt::Key_Escape: return {ViewerKeyAction::Close, 0};
    case Qt::Key_Left: return {ViewerKeyAction::Motion, 10};
    case Qt::Key_Up: return {ViewerKeyAction::Motion, 9};
    case Qt::Key_Right: return {ViewerKeyAction::Motion, 11};
    case Qt::Key_Down: return {ViewerKeyAction::Motion, 12};
    case Qt::Key_Insert: return {ViewerKeyAction::ShowPanel, 0};
    case Qt::Key_Delete: return {ViewerKeyAction::HidePanel, 0};
    // Plus and minus zoom only from the main keyboard; on the keypad they yield a default
    // ViewerKey.
    case Qt::Key_Plus: return keypad ? ViewerKey{} : ViewerKey{ViewerKeyAction::Motion, 1};
    case Qt::Key_Minus: return keypad ? ViewerKey{} : ViewerKey{ViewerKeyAction::Motion, 2};
    default: break;
  }
  // The letter becomes the column of the tables below: X 0, Y 1, Z 2. Any other key ends here with
  // a default ViewerKey.
  const int letter = Key == Qt::Key_X ? 0 : Key == Qt::Key_Y ? 1 : Key == Qt::Key_Z ? 2 : -1;
  if (letter < 0) return {};
  // Equality, not a flag test: Ctrl+X counts, but Ctrl+Shift+X or Ctrl+Alt+X does not.
  const bool ctrl = held == Qt::ControlModifier, alt = held == Qt::AltModifier;
  if (!ctrl && !alt) return {};
  const bool integrals = Scene == 100;
  if (Relative) {
    // Row 0 is Ctrl and row 1 is Alt, which turns the opposite way. Scene 100 uses the second
    // table, with its axes exchanged. Ctrl+X gives code 1, in scene 100 code 3, which
    // ApplyObjectCode turns into the steps (0, 0, 1) and (1, 0, 0).
    static constexpr int normal[2][3] = {{1, 3, 5}, {2, 4, 6}}, turned[2][3] = {{3, 5, 1}, {4, 6, 2}};
    return {ViewerKeyAction::ObjectMotion, (integrals ? turned : normal)[alt ? 1 : 0][letter]};
  }
  // The same layout with the codes of ApplyCode. They must stay in step with the relative table:
  // Ctrl+X gives 7 here, also a turn by (0, 0, 1), and 5 in scene 100, also (1, 0, 0).
  static constexpr int normal[2][3] = {{7, 5, 3}, {8, 6, 4}}, turned[2][3] = {{5, 3, 7}, {6, 4, 8}};
  return {ViewerKeyAction::Motion, (integrals ? turned : normal)[alt ? 1 : 0][letter]};
}

void ReleaseMotionKey() {
  // While the simulation runs, only zoom (1, 2) and the shifts 9 to 12 end with the key. With any
  // other code the function returns before clearing anything, so a rotation goes on after the key
  // is released, and ObjectMotionCode stays as it is too.
  if (SimulationRunning && !CodeIn(MotionCode, {1, 2, 9, 10, 11, 12})) return;
  MotionCode = 0;
  ObjectMotionCode = 0;
}

// ---- Bars ------------------------------------------------------------------------------------------

double StretchFactorOfPosition(int Position) {
  // Up to 100 the position is a percentage: 50 gives 0.5 and 100 gives 1. Above that the factor
  // grows faster, in two ranges: 120 has q = 20, and since 20/10 + 1 = 3 is below 5 it gives 20/5
  // + 1 = 5; 160 has q = 60, where the test yields 7, so it gives 60/4 + 1 = 16.
  double factor;
  if (Position <= 100) {
    factor = Position / 100.0;
  } else {
    const double q = Position - 100;
    factor = q / 10 + 1 < 5 ? q / 5 + 1 : q / 4 + 1;
  }
  // Keeps the factor away from zero, which would flatten the scene: position 0 gives 0.01.
  return std::fabs(factor) <= 0.01 ? 0.01 : factor;
}

int FamilyBarMaximum(double Step, double From, double To) {
  // Written as !(Step > 0) so that a NaN step is refused along with zero and negative ones; with
  // those the loop below might never reach To.
  if (!(Step > 0) || !std::isfinite(Step) || !std::isfinite(From) || !std::isfinite(To)) return 0;
  int n = 0;
  for (double p = From; p < To; p += Step) {
    // Too many steps give 0, not a shortened bar. The limit also ends the loop when Step is so
    // small beside p that adding it no longer changes p.
    if (++n > kFamilyBarLimit) return 0;
  }
  return n;
}

// ---- Motion ----------------------------------------------------------------------------------------

ViewerRandomHook SetViewerRandomHook(ViewerRandomHook Hook) {
  // Hands back the previous hook so that a caller can put it back later.
  return std::exchange(ViewerRandomSlot(), std::move(Hook));
}

void SeedViewerRandom(quint32 Seed) { ViewerGenerator().seed(Seed); }

// Returns a number from 0 to Bound - 1. A Bound of 1 or less gives 0 without asking the hook or
// advancing the generator. With a hook set, its number is returned as it comes.
int ViewerRandom(int Bound) {
  if (Bound <= 1) return 0;
  if (ViewerRandomSlot()) return ViewerRandomSlot()(Bound);
  return std::uniform_int_distribution<int>(0, Bound - 1)(ViewerGenerator());
}

// Derives the next motion code from the random number r and the shift totals. The tests run in
// sequence on the code as changed so far, so their order is part of the result. With r = 1 and
// TotalX = -200, Code becomes 10, then 9 because X is past its limit, and if TotalY is above 150
// it ends as 6. Without a matching r or an exceeded limit the code stays, so motion goes on. Only
// 22 values of r set a code.
int AutoStepCode(int r, int Code, double TotalX, double TotalY, double TotalZ) {
  if (r == 1) Code = 10;
  if (TotalX > 150 && Code == 11) Code = 7;
  if (TotalX < -150 && Code == 10) Code = 9;
  if (r == 2) Code = 12;
  if (TotalY > 150 && Code == 9) Code = 6;
  if (TotalY < -150 && Code == 12) Code = 4;
  if (r == 3) Code = 13;
  if (TotalZ > 150 && Code == 14) Code = 1;
  if (TotalZ < -150 && Code == 13) Code = 5;
  if (r == 25) Code = 14;
  // Repeats the upper Z test for a 14 that r = 25 has just set, giving 8. A 14 that was already
  // running has been changed to 1 by the earlier test.
  if (TotalZ > 150 && Code == 14) Code = 8;
  // Three values of r lead to each rotation code from 3 to 8. These lines come last and therefore
  // override whatever the limit tests chose.
  if (CodeIn(r, {4, 13, 19})) Code = 3;
  if (CodeIn(r, {5, 14, 20})) Code = 4;
  if (CodeIn(r, {6, 15, 21})) Code = 5;
  if (CodeIn(r, {7, 16, 22})) Code = 6;
  if (CodeIn(r, {8, 17, 23})) Code = 7;
  if (CodeIn(r, {9, 18, 24})) Code = 8;
  return Code;
}

// True as soon as one of the listed topic windows is open.
bool SurfaceBranch() {
  for (const char* form : {kIntegrals3dWindow.objectName, kExplicitSurfaceWindow.objectName, kParametricCurveWindow.objectName, kQuadricSurfaceWindow.objectName, kImplicitFunctionWindow.objectName, kParametricSurfaceWindow.objectName, kCurveFamilyWindow.objectName})
    if (TopicIsOpen(form)) return true;
  return false;
}

namespace {

// Codes come in opposite pairs, and 0 or an unknown code leaves the arrays alone. Zooming in and
// out again does not restore the exact size, since 1.01 * 0.99 = 0.9999. Codes 13 and 14 shift
// along the third axis by 5, the other shifts by 1.
void ApplyCode(const MotionArrays& a, int Code) {
  switch (Code) {
    case 1: ScalePicture(a.Arrays, a.Highs, 1.01); break;
    case 2: ScalePicture(a.Arrays, a.Highs, 0.99); break;
    case 3: RotatePicture(a.Arrays, a.Highs, 0, 1, 0); break;
    case 4: RotatePicture(a.Arrays, a.Highs, 0, -1, 0); break;
    case 5: RotatePicture(a.Arrays, a.Highs, 1, 0, 0); break;
    case 6: RotatePicture(a.Arrays, a.Highs, -1, 0, 0); break;
    case 7: RotatePicture(a.Arrays, a.Highs, 0, 0, 1); break;
    case 8: RotatePicture(a.Arrays, a.Highs, 0, 0, -1); break;
    case 9: TranslatePicture(a.Arrays, a.Highs, 0, 1, 0); break;
    case 10: TranslatePicture(a.Arrays, a.Highs, -1, 0, 0); break;
    case 11: TranslatePicture(a.Arrays, a.Highs, 1, 0, 0); break;
    case 12: TranslatePicture(a.Arrays, a.Highs, 0, -1, 0); break;
    case 13: TranslatePicture(a.Arrays, a.Highs, 0, 0, -5); break;
    case 14: TranslatePicture(a.Arrays, a.Highs, 0, 0, 5); break;
    default: break;
  }
}

// Row 0 of the table only fills the place below code 1. The range check must come before the
// lookup, as the code is used directly as an index.
void ApplyObjectCode(const MotionArrays& a, int Code) {
  static constexpr int steps[7][3] = {{0, 0, 0}, {0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
  if (Code < 1 || Code > 6) return;
  RotatePicture(a.Arrays, a.Highs, steps[Code][0], steps[Code][1], steps[Code][2]);
}

}  // namespace

// Clamping before the cast keeps the divisor from 1 to 10: 0 becomes 1 and 25 becomes 10, so it
// can neither be zero nor wrap round in the quint8. The tables are refilled after the new divisor
// is set.
void PrepareCycle(int AngleStep) {
  AngleStepDivisor = quint8(std::clamp(AngleStep, 1, 10));
  FillAngleTables();
}

// Moves the scene by one step and returns whether a motion code is set.
bool ApplyMotionStep(bool Surface) {
  // The simulation varies a motion that is already running; a MotionCode of 0 stays 0. Drawing
  // from 2000 numbers instead of 1000 halves the chance of a change, as the values AutoStepCode
  // reacts to lie between 1 and 25.
  if (AutoSimulationOn && MotionCode != 0 && SimulationRunning)
    MotionCode = AutoStepCode(ViewerRandom(Surface ? 2000 : 1000), MotionCode, TranslationTotalX,
                              TranslationTotalY, TranslationTotalZ);
  const SceneRow& row = SceneRowOf(SceneCode);
  if (ObjectMotionCode >= 1 && ObjectMotionCode <= 6) {
    // Walls, cube frame and axes are not added here, so the object turns against them unless the
    // row's own function adds them. A row without such a function leaves nothing to turn.
    MotionArrays arrays;
    const auto& relative = Surface ? row.SurfaceRelative : row.GeneralRelative;
    if (relative) relative(arrays);
    ApplyObjectCode(arrays, ObjectMotionCode);
  }
  if (MotionCode >= 1 && MotionCode <= 14) {
    MotionArrays arrays;
    // Walls, cube and axes are moved whatever FrameMode and ShowAxes say. A hidden one thus keeps
    // in step with the scene and appears in the right place when it is switched on.
    arrays.Add(BackWallSegs);
    arrays.Add(CubeFrameSegs);
    arrays.Add(AxisSegs, High(AxisSegs));
    const auto& motion = Surface ? row.SurfaceMotion : row.GeneralMotion;
    if (motion) motion(arrays);
    ApplyCode(arrays, MotionCode);
  }
  return MotionCode != 0 || ObjectMotionCode != 0;
}

namespace {

// FrameMode 1 and 3 draw the back walls, 2 the cube frame, other values no frame. WallsPass is a
// shared flag set only around the walls of mode 3; it must be 0 again before the cube or axes are
// drawn.
void CyclePlainPass(Canvas& c) {
  if (FrameMode == 1 || FrameMode == 3) {
    if (FrameMode == 3) WallsPass = 1;
    DrawSceneSegments(c, FrameColour, BackWallSegs, High(BackWallSegs));
    WallsPass = 0;
  }
  if (FrameMode == 2) DrawSceneSegments(c, FrameColour, CubeFrameSegs, High(CubeFrameSegs));
  if (ShowAxes) DrawSceneSegments(c, AxisColour, AxisSegs, High(AxisSegs));
}

// Unlike the plain pass it sets WallsPass for both wall modes, and mode 3 uses FrameColour2. It
// leaves FrameDrawPhase at 1, so the scene's own drawing that follows runs with that value.
void CycleSolidPass(Canvas& c) {
  FrameDrawPhase = 0;
  if (FrameMode == 1 || FrameMode == 3) {
    WallsPass = 1;
    DrawSolidScene(c, FrameMode == 1 ? FrameColour : FrameColour2, BackWallSegs, High(BackWallSegs));
    WallsPass = 0;
  }
  if (FrameMode == 2) DrawSolidScene(c, FrameColour, CubeFrameSegs, High(CubeFrameSegs));
  if (ShowAxes) DrawSolidScene(c, AxisColour, AxisSegs, High(AxisSegs));
  FrameDrawPhase = 1;
}

// Draws frame and axes again after the scene itself, this time with WallsPass off. The phase is 0
// for the frame and 1 for the axes, which also carry AxisSegsPass. Both flags end at 0, so the
// next picture does not start with leftovers.
void CycleClosingPass(Canvas& c) {
  FrameDrawPhase = 0;
  WallsPass = 0;
  if (FrameMode == 1) DrawSolidScene(c, FrameColour, BackWallSegs, High(BackWallSegs));
  if (FrameMode == 3) DrawSolidScene(c, FrameColour2, BackWallSegs, High(BackWallSegs));
  if (FrameMode == 2) DrawSolidScene(c, FrameColour, CubeFrameSegs, High(CubeFrameSegs));
  FrameDrawPhase = 1;
  AxisSegsPass = 1;
  if (ShowAxes) DrawSolidScene(c, AxisColour, AxisSegs, High(AxisSegs));
  FrameDrawPhase = 0;
  AxisSegsPass = 0;
}

// Rows may leave a test out. Calling an empty std::function would throw, so a missing test counts
// as false.
bool RowHolds(const std::function<bool()>& test) { return test && test(); }

}  // namespace

// Paints one cycle's picture from the arrays as they stand, and does nothing for a null image.
// Pending scale texts are dropped before the passes and written after everything else, so texts
// from an earlier picture do not return and the new ones lie on top of the lines.
void DrawCyclePicture(QImage& Picture, bool Surface) {
  if (Picture.isNull()) return;
  Picture.fill(Qt::white);
  GradientFill(Picture, BackgroundColour[1], BackgroundColour[2]);
  Canvas c(&Picture);
  PrepareSceneCanvas(c);
  DropPendingScaleTexts();
  const SceneRow& row = SceneRowOf(SceneCode);
  bool solid;
  if (Surface) {
    // In this branch the scene gets either the solid or the plain pass, never both; the solid one
    // belongs to the integrals window.
    solid = TopicIsOpen(kIntegrals3dWindow.objectName);
    if (solid)
      CycleSolidPass(c);
    else
      CyclePlainPass(c);
    if (row.SurfaceCycle) row.SurfaceCycle(c);
  } else {
    // Here the two passes are independent: the plain pass runs unless the row rules it out, and
    // the solid pass can follow it.
    solid = RowHolds(row.CycleFilledSolid);
    if (!RowHolds(row.CycleWithoutPlainPass)) CyclePlainPass(c);
    if (solid) CycleSolidPass(c);
    if (row.GeneralCycle) row.GeneralCycle(c);
  }
  // Has to come after the scene's own cycle function, because it draws frame and axes over what
  // that has painted.
  if (solid) CycleClosingPass(c);
  if (ShowMainAxes) DrawMainAxes(c, Picture.width(), Picture.height());
  WritePendingScaleTexts(c);
}

// ---- Slots of later windows -------------------------------------------------------------------------

namespace {

std::vector<std::function<void()>>& RangeClipRows() {
  static std::vector<std::function<void()>> rows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(rows);
  return rows;
}

}  // namespace

// Rows run in the order they were registered, and one registered twice runs twice. An empty one is
// accepted here and skipped by RunRangeClipRows.
void RegisterRangeClipRow(std::function<void()> Row) { RangeClipRows().push_back(std::move(Row)); }

void RunRangeClipRows() {
  for (const std::function<void()>& row : RangeClipRows())
    if (row) row();
}

// This and the next two functions return a reference to a single shared object, so what one caller
// stores there is seen by the others.
ViewerObjectEditorSteps& ViewerObjectEditor() {
  static ViewerObjectEditorSteps steps;
  [[maybe_unused]] static const bool enrolled = EnrolTable(steps);
  return steps;
}

ViewerWindowSlot& ViewerOptionsWindow() {
  static ViewerWindowSlot slot;
  [[maybe_unused]] static const bool enrolled = EnrolTable(slot);
  return slot;
}

ViewerWindowSlot& ViewerFormulaPicker() {
  static ViewerWindowSlot slot;
  [[maybe_unused]] static const bool enrolled = EnrolTable(slot);
  return slot;
}

// ---- Tables of the control window -------------------------------------------------------------------

int ViewerHelpContext(int Design) {
  struct Row {
    const char* Form;
    int Scene;
    int Context;
  };
  static const Row rows[] = {
      {kRegularPolyhedraWindow.objectName, 0, 1024},  {kCurvedSolidsWindow.objectName, 0, 1025},  {kExplicitSurfaceWindow.objectName, 0, 1026}, {kQuadricSurfaceWindow.objectName, 0, 1027},
      {kSelfBuildWindow.objectName, 0, 1028},   {kSpaceVectorAdditionWindow.objectName, 0, 1029},  {kLinePointDirectionWindow.objectName, 0, 1030},  {kLineTwoPointWindow.objectName, 0, 1031},
      {kPlanePointDirectionWindow.objectName, 0, 1032},  {kPlaneThreePointWindow.objectName, 0, 1033},  {kPlaneNormalFormWindow.objectName, 0, 1034},  {kPlaneCoordinateFormWindow.objectName, 0, 1035},
      {kTwoPlaneFormsWindow.objectName, 0, 1036},  {kArchimedeanSolidsWindow.objectName, 0, 30059}, {kSpecialPolyhedraWindow.objectName, 0, 30060}, {nullptr, 114, 30061},
      {kSpaceLatticeWindow.objectName, 0, 30062}, {kIntegrals3dWindow.objectName, 0, 0},    {kParametricSurfaceWindow.objectName, 0, 1041}, {kParametricCurveWindow.objectName, 0, 1042},
      {kImplicitFunctionWindow.objectName, 0, 1043}, {kTrianglePyramidWindow.objectName, 0, 1069},  {kSphereLineWindow.objectName, 0, 1070}, {kSpherePlaneWindow.objectName, 0, 1071},
      {kSphereSphereWindow.objectName, 0, 1072}, {nullptr, 305, 11000},
  };
  // There is no break in the loop: if several rows match, the last one wins, so the order of the
  // table matters. Design comes back when no row sets a context.
  int context = Design;
  for (const Row& row : rows) {
    // A row with a window name is tested by that window alone and its Scene is ignored; a row
    // without a name is tested by SceneCode.
    if (row.Form ? !TopicIsOpen(row.Form) : SceneCode != row.Scene) continue;
    if (row.Context) {
      // Only the integrals row has context 0. Its context follows the function form: 1, 2 and 3
      // give 1038, 1039 and 1040. With another form the value found so far stays.
      context = row.Context;
    } else if (IntegralFunctionForm >= 1 && IntegralFunctionForm <= 3) {
      context = 1037 + IntegralFunctionForm;
    }
  }
  return context;
}

namespace {

// The values are visibility, minimum, maximum and position. Position 100 is the neutral one, as
// StretchFactorOfPosition makes it 1. Assigning the whole bar replaces everything set on it
// before, Enabled included.
void CoordinatesBar(PanelSetup& p) {
  p.Bar1 = {true, 10, 200, 100};
  p.Label3 = QStringLiteral("Coordinates:");
}

void SingleBar(PanelSetup& p) {
  p.Bar1.Visible = p.Label3Visible = true;
  p.Bar2.Visible = p.Label4Visible = false;
  CoordinatesBar(p);
  p.WindowHeight = 350;
}

// Text that is not a number counts as 0.
double EditNumber(const char* form, const char* control) {
  const std::optional<double> v =
      NumberFromText(StripBlanks(Topics().Text(QString::fromLatin1(form), QString::fromLatin1(control))));
  return v.value_or(0.0);  // the window has read these fields before it opened the viewer
}

// Sets up the coordinates bar and a second one that steps through the curve family. It also writes
// the globals FamilyParamStep and FamilyParamStart, so asking for the panel setup changes shared
// state. They must be assigned before Bar2, whose maximum is worked out from them. A step that
// cannot be read is 0, and FamilyBarMaximum then gives the bar no range.
void FamilyBar(PanelSetup& p, const char* form) {
  p.Bar1.Visible = p.Bar2.Visible = p.Label3Visible = p.Label4Visible = true;
  CoordinatesBar(p);
  p.Label4 = "p = " + StripBlanks(Topics().Text(QString::fromLatin1(form), QStringLiteral("Ed_Von_Par")));
  p.WindowHeight = 350;
  FamilyParamStep = EditNumber(form, "Ed_Sw");
  FamilyParamStart = EditNumber(form, "Ed_Von_Par");
  p.Bar2 = {true, 0, FamilyBarMaximum(FamilyParamStep, FamilyParamStart, EditNumber(form, "Ed_Bis_Par")), 0};
  p.FamilyBar = true;
}

}  // namespace

// Builds the panel from the defaults of PanelSetup. The blocks are not exclusive and later ones
// overwrite earlier ones, so their order counts: scene 100 first gets height 350 and further down
// 372.
PanelSetup ViewerPanelSetup() {
  PanelSetup p;
  if (SceneCode == 305) {
    p.Bar1.Visible = p.Bar2.Visible = p.Label3Visible = p.Label4Visible = false;
    p.WindowHeight = 350;
  } else if (SceneCode == 100) {
    p.WindowHeight = 350;
  }
  if (CodeIn(SceneCode, {112, 113, 109})) {
    p.Bar1.Visible = p.Label3Visible = true;
    p.Bar2.Visible = p.Label4Visible = false;
    p.Label3 = QStringLiteral("Stretching:");
    p.Bar1.Position = 160;
    p.WindowHeight = 330;
  }
  // The first open window is enough, since the settings are the same for all of them. Only the
  // position differs, and it is asked for separately, so an open polyhedra window gives 20 even if
  // another listed window was found first.
  for (const char* form : {kLinePointDirectionWindow.objectName, kLineTwoPointWindow.objectName, kPlanePointDirectionWindow.objectName, kPlaneThreePointWindow.objectName, kPlaneNormalFormWindow.objectName, kPlaneCoordinateFormWindow.objectName, kSpherePlaneWindow.objectName, kSphereLineWindow.objectName,
                           kSphereSphereWindow.objectName, kTrianglePyramidWindow.objectName, kSelfBuildWindow.objectName, kSpaceVectorAdditionWindow.objectName, kRegularPolyhedraWindow.objectName}) {
    if (!TopicIsOpen(form)) continue;
    p.Bar4.Visible = p.Label3Visible = true;
    p.Bar1.Visible = p.Bar2.Visible = p.Label4Visible = false;
    p.Label3 = QStringLiteral("Range:");
    p.Bar4.Position = TopicIsOpen(kRegularPolyhedraWindow.objectName) ? 20 : 0;
    p.WindowHeight = 330;
    break;
  }
  // The two planes and their line do not stretch.
  if (CodeIn(SceneCode, {29, 30, 31, 32, 33, 34})) p.Bar1.Enabled = p.Bar2.Enabled = false;
  const bool surfaceFamily = TopicIsChecked(kExplicitSurfaceWindow.objectName, "RadioButton2");
  // Scene 101 has three outcomes: a family gets two bars, a single surface without Chb_2 one bar,
  // and a single surface with Chb_2 keeps what was set up before.
  if (SceneCode == 101 && !TopicIsChecked(kExplicitSurfaceWindow.objectName, "Chb_2") && !surfaceFamily) SingleBar(p);
  if (SceneCode == 101 && surfaceFamily) FamilyBar(p, kExplicitSurfaceWindow.objectName);
  if (SceneCode == 102 && TopicIsOpen(kParametricCurveWindow.objectName) && TopicIsChecked(kParametricCurveWindow.objectName, "RadioButton1")) SingleBar(p);
  if (SceneCode == 102 && TopicIsOpen(kParametricCurveWindow.objectName) && TopicIsChecked(kParametricCurveWindow.objectName, "RadioButton2")) FamilyBar(p, kParametricCurveWindow.objectName);
  if (SceneCode == 110) SingleBar(p);
  if (SceneCode == 100) {
    // The third bar needs the extra height. The two stretch labels start with factor 1.
    p.Bar3 = {true, 10, 500, 100};
    p.Label5Visible = true;
    p.Label5 = QStringLiteral("Range:");
    p.WindowHeight = 372;
    p.Label3 = "Stretch x = " + FixedText(1, 2, 12);
    p.Label4 = "Stretch y = " + FixedText(1, 2, 12);
  }
  // Replaces all three bars. Label5 is shown with the text PanelSetup gave it, as none is set
  // here.
  if (SceneCode == kRotationParaboloidScene) {
    p.Bar1 = {true, 0, 200, 0};
    p.Bar2 = {true, 0, 200, 150};
    p.Bar3 = {true, 2, 101, 6};
    p.Label3Visible = p.Label4Visible = p.Label5Visible = true;
    p.Label3 = QStringLiteral("Height:");
    p.Label4 = QStringLiteral("Width:");
    p.WindowHeight = 372;
  }
  return p;
}

// Works by overwriting: a general title first, then more exact ones. The scenes listed in the
// first test keep Current unless a later line matches, for example scene 112 with neither solids
// window open, or scene 109 on a page other than 0 and 1.
QString ControlCaption(const QString& Current) {
  QString caption = Current;
  const int s = SceneCode;
  if (!CodeIn(s, {100, 101, 102, 106, 109, 112, 305})) caption = QStringLiteral("3D-Vector graphics");
  if (CodeIn(s, {3, 4, 300, 301, 302})) caption = QStringLiteral("Objects in space");
  if (s == 112 && TopicIsOpen(kArchimedeanSolidsWindow.objectName)) caption = QStringLiteral("3D-Archimedean solids");
  if (s == 112 && TopicIsOpen(kSpecialPolyhedraWindow.objectName)) caption = QStringLiteral("3D-Special polyhedrons");
  if (s == 113) caption = QStringLiteral("3D-Space grid structures");
  if (s == 114) caption = QStringLiteral("3D-Rotation paraboloid");
  if (s == 106) caption = QStringLiteral("3D-Polyhedrons");
  if (s == 111) caption = QStringLiteral("3D-Implicit function");
  if (CodeIn(s, {107, 108})) caption = QStringLiteral("3D-Selfbuild");
  if (s == 100) caption = QStringLiteral("3D-Integrals");
  if (s == 101) caption = QStringLiteral("3D-Surfaces in explicit form");
  if (s == 306) caption = QStringLiteral("3D-Surfaces in parametric form");
  if (s == 102)
    caption = TopicIsOpen(kCurveFamilyWindow.objectName) ? QStringLiteral("3D-Curve families of parametric curves")
                              : QStringLiteral("3D-Parametric curves");
  if (s == 109) {
    const int page = Topics().Page(kCurvedSolidsWindow.ObjectName(), QStringLiteral("PageControl1"));
    if (page == 0) caption = QStringLiteral("Curve faced solids");
    if (page == 1) caption = QStringLiteral("Calculations with volumes");
  }
  if (s == 305) caption = QStringLiteral("3D-Objects in space");
  return caption;
}

namespace {

struct CaptionRow {
  QList<int> Scenes;
  // True takes the limits from RangeInput, false from CoordRange.
  bool UsesRangeInput;
  const char* Form;  // the row applies only while this window is open; null: always
  const char* Prefix;
  const char* FramePrefix;  // null: the prefix
  const char* Plain;
};

// The dash that ends Prefix and FramePrefix is the minus sign of the lower limit, because
// RangeCaption appends the bare number: "-" and "10 <= X, Y, Z <= 10" read as -10 to 10. Dropping
// it would change the range shown. FramePrefix is given only where its spacing differs from
// Prefix.
const QList<CaptionRow>& CaptionRows() {
  static const QList<CaptionRow> rows = {
      {{1, 2}, true, nullptr, "3D-Vector graphics -  Vector addition in space   -", nullptr,
       "3D-Vector graphics -  Vector addition in space  "},
      {{5, 9}, true, nullptr, "3D-Vector graphics -  Straight line in space   -", nullptr,
       "3D-Vector graphics -  Straight line in space "},
      {{6, 10}, true, nullptr, "3D-Vector graphics -  Point and straight line in space   -", nullptr,
       "3D-Vector graphics - Point and straight line in space  "},
      {{7, 8, 11, 12}, true, nullptr, "3D-Vector graphics -  Straight lines in space   -", nullptr,
       "3D-Vector graphics -  Straight lines in space  "},
      {{13, 17, 21, 25}, true, nullptr, "3D-Vector graphics -  Plane in space   -", nullptr,
       "3D-Vector graphics -  Plane in space  "},
      {{14, 18, 22, 26}, true, nullptr, "3D-Vector graphics -  Point and plane in space  -",
       "3D-Vector graphics -  Point and plane in space   -", "3D-Vector graphics -  Point and plane in space  "},
      {{29, 30, 31, 32, 33, 34}, true, nullptr, "3D-Vector graphics -  Planes in space   -", nullptr,
       "3D-Vector graphics -  Planes in space  "},
      {{151, 152, 161, 162, 191, 192, 201, 202, 231, 232, 241, 242, 271, 272, 281, 282}, true, nullptr,
       "3D-Vector graphics -  Straight line and plane in space   -", nullptr,
       "3D-Vector graphics -  Straight line and plane in space  "},
      {{103}, true, nullptr, "3D-Vector graphics -  Sphere and plane in space   -", nullptr,
       "3D-Vector graphics -  Sphere and plane in space  "},
      {{104}, true, nullptr, "3D-Vector graphics -  Sphere and straight line in space   -", nullptr,
       "3D-Vector graphics -  Sphere and straight line in space  "},
      {{105}, true, nullptr, "3D-Vector graphics -  Spheres in space   -", nullptr,
       "3D-Vector graphics -  Spheres in space  "},
      {{113}, true, nullptr, "3D - Space grid structures -", nullptr, "3D - Space grid structures"},
      {{114}, true, nullptr, "3D - Rotation paraboloid -", nullptr, "3D -  Rotation paraboloid"},
      {{107, 108}, true, nullptr, "3D-Selfbuild   -", nullptr, "3D-Selfbuild  "},
      {{3}, false, nullptr, "3D - Triangle in space   -", nullptr, "3D - Triangle in space  "},
      {{4}, false, nullptr, "3D - Pyramid in space   -", nullptr, "3D - Pyramid in space  "},
      {{300}, false, nullptr, "3D - Straight line in space   -", "3D - Straight line in space  -",
       "3D - Straight line in space  "},
      {{301}, false, nullptr, "3D - Cube in space   -", nullptr, "3D - Cube in space "},
      {{302}, false, nullptr, "3D - Right parallelepiped in space   -", nullptr,
       "3D - Right parallelepiped in space  "},
      {{305}, false, nullptr, "3D - Objects in space   -", nullptr, "3D - Objects in space  "},
      {{110}, false, nullptr, "3D-Second-order surfaces   -", nullptr, "3D-Second-order surfaces  "},
      {{106}, false, nullptr, "3D - Regular polyhedrons    -", nullptr, "3D - Regular polyhedrons   "},
      {{112}, false, kArchimedeanSolidsWindow.objectName, "3D - Archimedean solids    -", "3D - Archimedean solids     -",
       "3D - Archimedean solids    "},
      {{112}, false, kSpecialPolyhedraWindow.objectName, "3D - Special polyhedrons    -", nullptr, "3D - Special polyhedrons   "},
      {{112}, false, kSpaceLatticeWindow.objectName, "3D - Space grid structures   -", "3D - Space grid structures    -",
       "3D - Space grid structures   "},
      {{101}, false, nullptr, "3D-Surfaces in explicit form   -", "3D-Surfaces in explicit form -",
       "3D-Surfaces in explicit form  "},
      {{306}, false, nullptr, "3D-Surfaces in parametric form   -", nullptr, "3D-Surfaces in parametric form  "},
      {{111}, false, nullptr, "3D-Implicit function   -", nullptr, "3D-Implicit function  "},
      {{102}, false, "!Form221", "3D-Parametric curves   -", nullptr, "3D-Parametric curves  "},
      {{102}, false, kCurveFamilyWindow.objectName, "3D-Curve families - parametric form   -", nullptr,
       "3D-Curve families - parametric form  "},
  };
  return rows;
}

bool RowApplies(const CaptionRow& row) {
  if (!row.Scenes.contains(SceneCode)) return false;
  if (!row.Form) return true;
  // A leading exclamation mark reverses the test: the row applies while the window named after it
  // is not open. This keeps the two rows of scene 102 apart.
  if (row.Form[0] == '!') return !TopicIsOpen(row.Form + 1);
  return TopicIsOpen(row.Form);
}

// Axes take precedence over the frame. Only with axes shown is the unit added; with a frame alone
// the range stands without it, and with neither the plain title is used.
QString RangeCaption(const QString& prefix, const QString& framePrefix, const QString& plain,
                     const QString& low, const QString& high, const QString& unitText, Extended unit) {
  if (ShowAxes) return prefix + low + " <= X, Y, Z <= " + high + unitText + SceneCaptionNumber(unit, false);
  if (FrameMode != 0) return framePrefix + low + " <= X, Y, Z <= " + high;
  return plain;
}

QString IntegralCaption(const QString& current) {
  struct Row {
    const char* Prefix;
    const char* FramePrefix;
    const char* Plain;
    const char* Unit;
  };
  static const Row rows[3][2] = {
      {{"3D-Integrals - Rotation by x-axis - Function in explicit form    -", nullptr,
        "3D-Integrals - Rotation by x-axis - Function in explicit form  ", nullptr},
       {"3D-Integrals - Rotation by y-axis - Function in explicit form    -",
        "3D-Integrals -Rotation by y-axis - Function in explicit form    -",
        "3D-Integrals - Rotation by y-axis - Function in explicit form   ", "    1 unit ="}},
      {{"3D-Integrals - Rotation by x-axis - Functions in parametric form    -", nullptr,
        "3D-Integrals - Rotation by x-axis - Functions in parametric form   ", nullptr},
       {"3D-Integrals - Rotation by y-axis - Functions in parametric form    -",
        "3D-Integrals - Rotation by y-axis - Functions in parametric form    -",
        "3D-Integrals - Rotation by y-axis - Functions in parametric form   ", nullptr}},
      {{"3D-Integrals - Rotation by x-axis - Function in polar form    -", nullptr,
        "3D-Integrals - Rotation by x-axis - Function in polar form   ", nullptr},
       {"3D-Integrals - Rotation by y-axis - Function in polar form    -", nullptr,
        "3D-Integrals - Rotation by y-axis - Function in polar form   ", nullptr}},
  };
  // Must come before the table lookup, where the form less 1 is the row index. The second index is
  // 0 for the x-axis and 1 for the y-axis.
  if (IntegralFunctionForm < 1 || IntegralFunctionForm > 3) return current;
  const bool yAxis = TopicIsChecked(kIntegrals3dWindow.objectName, "Rb_Y");
  const Row& row = rows[IntegralFunctionForm - 1][yAxis ? 1 : 0];
  // The limits are shown as typed in the topic window, only trimmed, while the unit is worked out
  // from CoordRange.
  const QString t = Topics().Text(kIntegrals3dWindow.ObjectName(), QStringLiteral("Ed_Y_Von_Rot_X")).trimmed();
  const QString prefix = QString::fromLatin1(row.Prefix);
  return RangeCaption(prefix, row.FramePrefix ? QString::fromLatin1(row.FramePrefix) : prefix,
                      QString::fromLatin1(row.Plain), t, t,
                      row.Unit ? QString::fromLatin1(row.Unit) : QStringLiteral("    1 unit = "),
                      2 * Extended(CoordRange) / 40);
}

// The page chooses between the two name lists and the selected item gives the name. The bounds 10
// and 5 are the lengths of the lists and must change with them. An index outside them, such as -1
// for no selection, keeps the current caption.
QString CurvedSolidCaption(const QString& current) {
  static const char* const first[] = {"Sphere", "Sphere segment", "Sphere sector", "Sphere cap", "Cylinder",
                                      "Hollow cylinder", "Cone", "Frustum of cone", "Torus",
                                      "Elliptical cylinder"};
  static const char* const second[] = {"Prism", "Cylinder", "Pyramid", "Cone", "Sphere"};
  const QString form = kCurvedSolidsWindow.ObjectName();
  const int page = Topics().Page(form, QStringLiteral("PageControl1"));
  if (page == 0) {
    const int item = Topics().ItemIndex(form, QStringLiteral("Rg_Koerper"));
    if (item >= 0 && item < 10) return "3D - Curve faced solids - " + QString::fromLatin1(first[item]);
  } else if (page == 1) {
    const int item = Topics().ItemIndex(form, QStringLiteral("Rg_Extra"));
    if (item >= 0 && item < 5) return "3D - Volumes - " + QString::fromLatin1(second[item]);
  }
  return current;
}

}  // namespace

// Scenes 109 and 100 build their captions themselves; the others use the table. The loop does not
// stop at a match, so the last row that applies decides, and without one Current is returned.
QString DrawingCaption(const QString& Current) {
  if (SceneCode == 109) return CurvedSolidCaption(Current);
  if (SceneCode == 100) return IntegralCaption(Current);
  QString caption = Current;
  for (const CaptionRow& row : CaptionRows()) {
    if (!RowApplies(row)) continue;
    // The range runs from -r to r and is divided into 40 units, so r = 10 gives 2 * 10 / 40 = 0.5
    // for one unit.
    const Extended r = row.UsesRangeInput ? RangeInput : CoordRange;
    const QString prefix = QString::fromLatin1(row.Prefix);
    caption = RangeCaption(prefix, row.FramePrefix ? QString::fromLatin1(row.FramePrefix) : prefix,
                           QString::fromLatin1(row.Plain), SceneCaptionNumber(r, false), SceneCaptionNumber(r, false),
                           QStringLiteral("    1 unit = "), 2 * r / 40);
  }
  return caption;
}

}  // namespace kv
