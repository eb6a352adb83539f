/*
 * Checks the rules behind the viewer without opening a window: the stretch curve, the automatic
 * simulation, the key table, the motion step, the captions and the panel layout. Small pure
 * functions are tested with tables of input and result. The others read globals such as SceneCode,
 * FrameMode and MotionCode, which keep their values from call to call, so a test sets them before
 * it asks. FakeTopics plays the open topic windows and their controls, on which some captions,
 * help contexts and panel settings depend.
 */
#include "graph3d/viewer_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "graph3d/frame_builders.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/scene_table.h"
#include "support/fake_topics.h"

namespace kv {
namespace {

using testing_support::FakeTopics;

TEST(ViewerModel, StretchingCurve) {
  // Up to 100 the factor is a hundredth of the position, but never below 0.01, so position 0
  // cannot flatten the scene. Above that it climbs faster: 139 gives 1 + 39·0.2 = 8.8, 140 gives 1
  // + 40·0.25 = 11 and 200 gives 1 + 100·0.25 = 26.
  const struct {
    int position;
    double factor;
  } cases[] = {{0, 0.01}, {1, 0.01}, {50, 0.5}, {100, 1.0}, {139, 8.8}, {140, 11.0}, {200, 26.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StretchFactorOfPosition(c.position), c.factor) << c.position;
}

TEST(ViewerModel, FamilyBarCountsStepsAndNeverRunsWithoutEnd) {
  // The arguments are step, start and end. 1 / 0.3 is 3.33, rounded up to 4 so that the end of the
  // range can be reached.
  EXPECT_EQ(FamilyBarMaximum(0.3, 0, 1), 4);
  EXPECT_EQ(FamilyBarMaximum(1, 0, 0), 0);
  // A step of zero, below zero or NaN would never reach the end, so the bar gets no steps at all.
  EXPECT_EQ(FamilyBarMaximum(0, 0, 1), 0);
  EXPECT_EQ(FamilyBarMaximum(-0.5, 0, 1), 0);
  // A thousand million steps are too many. The result is 0 and not the limit, while exactly the
  // limit is still accepted below.
  EXPECT_EQ(FamilyBarMaximum(1e-9, 0, 1), 0);
  EXPECT_EQ(FamilyBarMaximum(std::nan(""), 0, 1), 0);
  EXPECT_EQ(FamilyBarMaximum(1, 0, kFamilyBarLimit), kFamilyBarLimit);
}

TEST(ViewerModel, AutoStepRules) {
  // The rules run in order on the result of the one before. With r = 1 the code becomes 11, and x
  // = 160 then turns 11 into 10. With r = 25 it becomes 14, and z = 200 turns that into 8. The
  // bounds are exclusive: x = 150 leaves code 11 alone, and numbers without a rule, such as 10 or
  // 1999, change nothing.
  const struct {
    int r, code;
    double x, y, z;
    int expected;
  } cases[] = {
      {1, 11, 160, 0, 0, 10},   // rule 1, and rule 2 needs 11
      {1, 11, -160, 0, 0, 9},   // rule 1 then rule 3
      {0, 11, 160, 0, 0, 7},    // rule 2
      {2, 5, 0, -160, 0, 4},    // rule 4 then rule 6
      {0, 9, 0, 151, 0, 6},     // rule 5
      {3, 5, 0, 0, -151, 5},    // rule 7 then rule 9
      {0, 14, 0, 0, 151, 1},    // rule 8 gives 1, rule 11 needs 14
      {25, 3, 0, 0, 200, 8},    // rule 10 then rule 11
      {25, 3, 0, 0, 0, 14},     // rule 10
      {4, 1, 0, 0, 0, 3},       {13, 1, 0, 0, 0, 3},  {19, 1, 0, 0, 0, 3},  {5, 1, 0, 0, 0, 4},
      {14, 1, 0, 0, 0, 4},      {20, 1, 0, 0, 0, 4},  {6, 1, 0, 0, 0, 5},   {15, 1, 0, 0, 0, 5},
      {21, 1, 0, 0, 0, 5},      {7, 1, 0, 0, 0, 6},   {16, 1, 0, 0, 0, 6},  {22, 1, 0, 0, 0, 6},
      {8, 1, 0, 0, 0, 7},       {17, 1, 0, 0, 0, 7},  {23, 1, 0, 0, 0, 7},  {9, 3, 0, 0, 0, 8},
      {18, 3, 0, 0, 0, 8},      {24, 3, 0, 0, 0, 8},  {0, 5, 0, 0, 0, 5},   {10, 5, 0, 0, 0, 5},
      {26, 5, 0, 0, 0, 5},      {1999, 5, 0, 0, 0, 5}, {0, 11, 150, 0, 0, 11},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AutoStepCode(c.r, c.code, c.x, c.y, c.z), c.expected) << c.r << " " << c.code;
}

TEST(ViewerModel, SeededGeneratorReplaysTheAutoSimulation) {
  // Sets everything that influences the sequence before it starts: the seed, the shift totals, the
  // zoom count and the first code. If one were left over from the first run, the second would take
  // another course.
  const auto run = [] {
    SeedViewerRandom(17);
    TranslationTotalX = TranslationTotalY = TranslationTotalZ = 0;
    ZoomStepCount = 0;
    AutoSimulationOn = 1;
    SimulationRunning = 1;
    MotionCode = 3;
    std::vector<int> codes;
    for (int i = 0; i < 400; ++i) {
      ApplyMotionStep(false);
      codes.push_back(MotionCode);
    }
    return codes;
  };
  const std::vector<int> first = run();
  EXPECT_EQ(run(), first);
  // The scripted numbers go through the same rules.
  std::vector<int> numbers = {4, 0, 25};
  // From here on the numbers come from the list, one for each step, and the bound shows that every
  // step draws below 1000.
  SetViewerRandomHook([&numbers](int bound) {
    EXPECT_EQ(bound, 1000);
    const int r = numbers.front();
    numbers.erase(numbers.begin());
    return r;
  });
  // From code 7, number 4 gives 3, number 0 keeps 3 and number 25 gives 14.
  MotionCode = 7;
  ApplyMotionStep(false);
  EXPECT_EQ(MotionCode, 3);
  ApplyMotionStep(false);
  EXPECT_EQ(MotionCode, 3);
  ApplyMotionStep(false);
  EXPECT_EQ(MotionCode, 14);
}

TEST(ViewerModel, KeysAndTheirCodes) {
  using A = ViewerKeyAction;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, alt = Qt::AltModifier, none = Qt::NoModifier;
  // The relative flag and the scene both change the meaning of a key. Ctrl+X is code 7 in scene
  // 114 and 5 in scene 100; with relative rotation it is object code 1 or 3. Ctrl with Shift or
  // Alt, a bare letter and the keypad signs do nothing.
  const struct {
    int key;
    Qt::KeyboardModifiers mods;
    bool relative;
    int scene;
    A action;
    int code;
  } cases[] = {
      {Qt::Key_Escape, none, false, 114, A::Close, 0},
      {Qt::Key_Left, none, false, 114, A::Motion, 10},
      {Qt::Key_Up, none, false, 114, A::Motion, 9},
      {Qt::Key_Right, none, false, 114, A::Motion, 11},
      {Qt::Key_Down, none, false, 114, A::Motion, 12},
      {Qt::Key_Insert, none, false, 114, A::ShowPanel, 0},
      {Qt::Key_Delete, none, false, 114, A::HidePanel, 0},
      {Qt::Key_Plus, none, false, 114, A::Motion, 1},
      {Qt::Key_Minus, none, false, 114, A::Motion, 2},
      {Qt::Key_Plus, Qt::KeypadModifier, false, 114, A::None, 0},
      {Qt::Key_Minus, Qt::KeypadModifier, false, 114, A::None, 0},
      {Qt::Key_X, ctrl, false, 114, A::Motion, 7},
      {Qt::Key_Y, ctrl, false, 114, A::Motion, 5},
      {Qt::Key_Z, ctrl, false, 114, A::Motion, 3},
      {Qt::Key_X, alt, false, 114, A::Motion, 8},
      {Qt::Key_Y, alt, false, 114, A::Motion, 6},
      {Qt::Key_Z, alt, false, 114, A::Motion, 4},
      {Qt::Key_X, ctrl, false, 100, A::Motion, 5},
      {Qt::Key_Z, alt, false, 100, A::Motion, 8},
      {Qt::Key_X, ctrl, true, 114, A::ObjectMotion, 1},
      {Qt::Key_Z, alt, true, 114, A::ObjectMotion, 6},
      {Qt::Key_X, ctrl, true, 100, A::ObjectMotion, 3},
      {Qt::Key_Z, alt, true, 100, A::ObjectMotion, 2},
      {Qt::Key_X, ctrl | Qt::ShiftModifier, false, 114, A::None, 0},
      {Qt::Key_X, ctrl | alt, false, 114, A::None, 0},
      {Qt::Key_X, none, false, 114, A::None, 0},
      {Qt::Key_A, ctrl, false, 114, A::None, 0},
  };
  for (const auto& c : cases) {
    const ViewerKey k = ViewerKeyOf(c.key, c.mods, c.relative, c.scene);
    EXPECT_EQ(k.Action, c.action) << c.key;
    EXPECT_EQ(k.Code, c.code) << c.key;
  }
}

TEST(ViewerModel, KeyReleaseKeepsRotationsOfASimulation) {
  // In a simulation the rotations, here 3, 8 and 13, survive the release, and so does a relative
  // rotation. Zoom 1 and shifts 9 and 12 are cleared. Without a simulation both codes are cleared.
  const struct {
    bool simulation;
    int code, object;
    bool kept;
  } cases[] = {{true, 3, 0, true}, {true, 8, 0, true}, {true, 13, 0, true}, {true, 0, 4, true},
               {true, 1, 0, false}, {true, 9, 0, false}, {true, 12, 0, false}, {false, 3, 2, false}};
  for (const auto& c : cases) {
    SimulationRunning = c.simulation;
    MotionCode = c.code;
    ObjectMotionCode = c.object;
    ReleaseMotionKey();
    EXPECT_EQ(MotionCode, c.kept ? c.code : 0) << c.code;
    EXPECT_EQ(ObjectMotionCode, c.kept ? c.object : 0) << c.code;
  }
}

TEST(ViewerModel, MotionStepMovesFrameAndSceneArrays) {
  // The engine and the scene must be in place before the picture is built, and the build fills the
  // segment arrays that front() reads below.
  InstallGraph3dEngine();
  HandOverRotationParaboloid();
  PanelBar1Position = 0;
  PanelBar2Position = 150;
  PanelBar3Position = 6;
  PaintBox box{800, 600};
  BuildScenePicture(box, true);
  // A function and not a value, because each step changes the segments in place and the current
  // coordinate is wanted every time.
  const auto first = [] { return ParaboloidSegs.front().X1; };
  const double x0 = first(), wall0 = BackWallSegs.front().X1;
  PrepareCycle(1);
  MotionCode = 0;
  // With both codes at 0 the step reports that nothing has moved and leaves the coordinates
  // untouched.
  EXPECT_FALSE(ApplyMotionStep(false));
  EXPECT_EQ(first(), x0);
  MotionCode = 1;
  EXPECT_TRUE(ApplyMotionStep(false));
  // Zooming in multiplies by 1.01 and zooming out by 0.99. The two are not exact opposites:
  // together they give 0.9999.
  EXPECT_DOUBLE_EQ(first(), x0 * 1.01);
  EXPECT_DOUBLE_EQ(BackWallSegs.front().X1, wall0 * 1.01);
  // A relative rotation turns the paraboloid alone.
  MotionCode = 0;
  ObjectMotionCode = 5;
  const double wall1 = BackWallSegs.front().X1, y1 = ParaboloidSegs.front().Y1;
  EXPECT_TRUE(ApplyMotionStep(false));
  EXPECT_EQ(BackWallSegs.front().X1, wall1);
  EXPECT_NE(first(), x0 * 1.01);
  // Object code 5 turns around the y-axis, so Y stays while X changes.
  EXPECT_DOUBLE_EQ(ParaboloidSegs.front().Y1, y1);
  // The surface branch moves only the frame for this scene.
  ObjectMotionCode = 0;
  MotionCode = 2;
  const double x2 = first(), wall2 = BackWallSegs.front().X1;
  ApplyMotionStep(true);
  EXPECT_EQ(first(), x2);
  EXPECT_DOUBLE_EQ(BackWallSegs.front().X1, wall2 * 0.99);
}

TEST(ViewerModel, DrawingCaptions) {
  FakeTopics topics;
  // The unit is a twentieth of the range, so 4 gives 0.200 and 0.0005 gives 0.000025. It appears
  // only with the axes shown, and the range is left out with frame mode 0. The uneven spaces
  // belong to the expected texts and must not be tidied.
  const struct {
    int scene;
    bool axes;
    int frame;
    double range;
    const char* expected;
  } cases[] = {
      {5, true, 3, 4, "3D-Vector graphics -  Straight line in space   -4.000 <= X, Y, Z <= 4.000    1 unit = 0.200"},
      {5, false, 3, 4, "3D-Vector graphics -  Straight line in space   -4.000 <= X, Y, Z <= 4.000"},
      {5, false, 0, 4, "3D-Vector graphics -  Straight line in space "},
      {14, false, 1, 2, "3D-Vector graphics -  Point and plane in space   -2.000 <= X, Y, Z <= 2.000"},
      {14, true, 1, 2, "3D-Vector graphics -  Point and plane in space  -2.000 <= X, Y, Z <= 2.000    1 unit = 0.100"},
      {114, true, 3, 1, "3D - Rotation paraboloid -1.000 <= X, Y, Z <= 1.000    1 unit = 0.050"},
      {114, false, 0, 1, "3D -  Rotation paraboloid"},
      {3, true, 3, 5, "3D - Triangle in space   -5.000 <= X, Y, Z <= 5.000    1 unit = 0.250"},
      // A small range keeps the significant digits of its unit (0.000 reads as no unit).
      {5, true, 3, 0.001,
       "3D-Vector graphics -  Straight line in space   -0.001 <= X, Y, Z <= 0.001    1 unit = 0.00005"},
      {3, true, 3, 0.0005, "3D - Triangle in space   -0.0005 <= X, Y, Z <= 0.0005    1 unit = 0.000025"},
      {102, false, 0, 1, "3D-Parametric curves  "},
      {999, true, 3, 1, "3D-Vector graphics"},
  };
  for (const auto& c : cases) {
    SceneCode = c.scene;
    ShowAxes = c.axes;
    FrameMode = quint8(c.frame);
    // Both range globals are set to the same value, so a caption comes out right whichever of them
    // it is built from.
    RangeInput = c.range;
    CoordRange = c.range;
    EXPECT_EQ(DrawingCaption("3D-Vector graphics"), QString::fromUtf8(c.expected)) << c.scene;
  }
  SceneCode = 112;
  ShowAxes = 0;
  FrameMode = 0;
  topics.OpenForm("Form314").OpenForm("Form318");
  // The caption for scene 112 comes from the open windows, not from the text passed in.
  EXPECT_EQ(DrawingCaption("x"), "3D - Space grid structures   ");
  EXPECT_EQ(ControlCaption(" Redadi-Doriz"), "3D-Archimedean solids");
}

TEST(ViewerModel, IntegralAndCurvedSolidCaptions) {
  FakeTopics topics;
  // The checked button puts "y-axis" into the captions below.
  topics.OpenForm("Form90").Check("Form90", "Rb_Y").SetText("Form90", "Ed_Y_Von_Rot_X", " 3 ");
  SceneCode = 100;
  CoordRange = 3;
  const struct {
    int form;
    bool axes;
    int frame;
    // The first column picks the kind of function: 1 is explicit, 2 parametric and 3 polar. With 0
    // the text passed in is returned unchanged. The unit is again a twentieth of the range, 3 / 20
    // = 0.150.
    const char* expected;
  } cases[] = {
      {2, false, 3, "3D-Integrals - Rotation by y-axis - Functions in parametric form    -3 <= X, Y, Z <= 3"},
      {1, true, 3, "3D-Integrals - Rotation by y-axis - Function in explicit form    -3 <= X, Y, Z <= 3    1 unit =0.150"},
      {3, false, 0, "3D-Integrals - Rotation by y-axis - Function in polar form   "},
      {0, true, 3, "kept"},
  };
  for (const auto& c : cases) {
    IntegralFunctionForm = quint8(c.form);
    ShowAxes = c.axes;
    FrameMode = quint8(c.frame);
    EXPECT_EQ(DrawingCaption("kept"), QString::fromUtf8(c.expected)) << c.form;
  }
  EXPECT_EQ(ControlCaption(" Redadi-Doriz"), "3D-Integrals");
  SceneCode = 109;
  // The open page decides which group is read: page 0 takes the solid from Rg_Koerper, page 1 from
  // Rg_Extra, and the control caption changes with it.
  topics.SetPage("Form72", "PageControl1", 0).SetItem("Form72", "Rg_Koerper", 7);
  EXPECT_EQ(DrawingCaption("kept"), "3D - Curve faced solids - Frustum of cone");
  EXPECT_EQ(ControlCaption(" Redadi-Doriz"), "Curve faced solids");
  topics.SetPage("Form72", "PageControl1", 1).SetItem("Form72", "Rg_Extra", 4);
  EXPECT_EQ(DrawingCaption("kept"), "3D - Volumes - Sphere");
  EXPECT_EQ(ControlCaption(" Redadi-Doriz"), "Calculations with volumes");
}

TEST(ViewerModel, ControlCaptionsAndHelpContexts) {
  const struct {
    int scene;
    const char* caption;
  } captions[] = {{114, "3D-Rotation paraboloid"}, {3, "Objects in space"}, {113, "3D-Space grid structures"},
                  {106, "3D-Polyhedrons"},         {305, "3D-Objects in space"}, {5, "3D-Vector graphics"},
                  {112, " Redadi-Doriz"}};
  for (const auto& c : captions) {
    SceneCode = c.scene;
    EXPECT_EQ(ControlCaption(" Redadi-Doriz"), c.caption) << c.scene;
  }
  SceneCode = 114;
  EXPECT_EQ(ViewerHelpContext(7), 30061);
  SceneCode = 5;
  // A scene without a help page of its own returns the context passed in.
  EXPECT_EQ(ViewerHelpContext(7), 7);
  FakeTopics topics;
  topics.OpenForm("Form90");
  IntegralFunctionForm = 2;
  EXPECT_EQ(ViewerHelpContext(7), 1039);
  topics.OpenForm("Form120");
  // Form90 is still open here, so this also fixes the order: Form120 goes first.
  EXPECT_EQ(ViewerHelpContext(7), 1072);
}

TEST(ViewerModel, PanelBlocks) {
  SceneCode = 114;
  PanelSetup p = ViewerPanelSetup();
  EXPECT_TRUE(p.Bar1.Visible && p.Bar2.Visible && p.Bar3.Visible && p.Label5Visible);
  EXPECT_EQ(p.Bar1.Position, 0);
  EXPECT_EQ(p.Bar2.Position, 150);
  EXPECT_EQ(p.Bar3.Position, 6);
  // The count is one less than the bar's value, so a minimum of 2 keeps at least one cylinder.
  EXPECT_EQ(p.Bar3.Minimum, 2);
  EXPECT_EQ(p.Label3, "Height:");
  EXPECT_EQ(p.Label4, "Width:");
  EXPECT_EQ(p.WindowHeight, 372);
  SceneCode = 112;
  p = ViewerPanelSetup();
  EXPECT_EQ(p.Label3, "Stretching:");
  EXPECT_EQ(p.Bar1.Position, 160);
  EXPECT_FALSE(p.Bar2.Visible);
  FakeTopics topics;
  topics.OpenForm("Form77");
  SceneCode = 106;
  p = ViewerPanelSetup();
  EXPECT_TRUE(p.Bar4.Visible);
  EXPECT_EQ(p.Bar4.Position, 20);
  EXPECT_EQ(p.Label3, "Range:");
  // The texts describe a family of curves with parameters from 0 to 1 in steps of 0.3, which makes
  // four bar steps. The blanks around the 0 must not disturb the reading.
  topics.OpenForm("Form110")
      .Check("Form110", "RadioButton2")
      .SetText("Form110", "Ed_Sw", "0.3")
      .SetText("Form110", "Ed_Von_Par", " 0 ")
      .SetText("Form110", "Ed_Bis_Par", "1");
  SceneCode = 101;
  p = ViewerPanelSetup();
  EXPECT_TRUE(p.FamilyBar);
  EXPECT_EQ(p.Bar2.Maximum, 4);
  EXPECT_EQ(p.Label4, "p = 0");
  EXPECT_EQ(p.Label3, "Coordinates:");
  // Working out the panel also stores the step in a global, so the call is more than a query.
  EXPECT_DOUBLE_EQ(FamilyParamStep, 0.3);
}

}  // namespace
}  // namespace kv
