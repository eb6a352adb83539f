/*
 * Drives the 3D viewer's control panel (TForm42) and its drawing window (Form41) with simulated
 * clicks, keys and bar moves, and checks the pictures, captions and global state that result.
 * Opening the viewer is a modal call, so each test hands its steps to a hook that runs while the
 * window is shown, and expectations after the call see what closing has left behind. The fixture
 * switches the motion timer off, so motion advances by explicit ticks except in the one test that
 * switches it on again. Scene and motion state lives in globals such as SceneCode, MotionCode and
 * ParaboloidSegs, so a test picks its scene before it opens the viewer. File dialogs, messages and
 * random numbers are replaced by hooks that record what was asked and give prepared answers.
 */
#include "graph3d/viewer_control_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QAbstractButton>
#include <QTextBrowser>
#include <QSet>
#include <QClipboard>
#include <QGuiApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "core/decimal_separator.h"
#include "core/picture_dialog.h"
#include "core/program_dir.h"
#include "core/topic_forms.h"
#include "graph3d/rotation_paraboloid.h"
#include "graph3d/scene_table.h"
#include "graph3d/viewer_model.h"
#include "graph3d/viewer_picture_window.h"
#include "platform/help_viewer.h"
#include "platform/ini_file.h"
#include "platform/picture_files.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/scene_texts.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::ClickThroughWindow;
using testing_support::ScopedModalHook;

// Gives every viewer test the same start: a decimal point in texts, no timer, and the menu
// registration caught in two members instead of a real menu.
class ViewerWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The expected captions are written with a point, such as "1 unit = 0.050", so the comma
    // setting must be off before a window builds its texts.
    DecimalComma = false;
    // Without the timer the number of motion steps is exactly the number of ticks a test asks for,
    // which is what lets pictures be compared pixel by pixel.
    SetMotionTimerEnabled(false);
    // Only the handler's name and the flag's address are kept. The command function itself is
    // dropped, because the tests call Rotationsparaboloid1Click or OpenViewer directly.
    RegisterGraph3dCommands([this](const QString& handler, std::function<void()>) { handlers_ << handler; },
                            [this](quint8* flag) { flag_ = flag; });
  }
  void TearDown() override {
    // A help window opened by F1 is still there after the viewer has closed, so it is deleted here
    // before the base class clears up.
    if (HelpViewer* help = HelpWindow()) delete help;
    ProgramFolderTest::TearDown();
  }

  // Opens the viewer as the menu item does and runs the script while it is shown.
  void RunViewer(const std::function<void(TForm42&)>& script) {
    // The hook receives whichever widget is run modally. ASSERT_NE leaves only this lambda, so on
    // a wrong widget the script is skipped while the test itself goes on.
    ScopedModalHook hook([&script](QWidget* w) {
      QCoreApplication::processEvents();  // the drawing window's show starts the motion loop
      auto* form = qobject_cast<TForm42*>(w);
      ASSERT_NE(form, nullptr);
      script(*form);
    });
    // The call returns once the viewer has closed. References to the form are therefore valid only
    // inside the script, and checks after RunViewer see the closed state.
    Rotationsparaboloid1Click();
  }

  // Stands in for the timer: one MotionTick is one step of whatever motion code is set at that
  // moment, and with code 0 the picture stays as it is.
  static void Ticks(TForm42& form, int count) {
    for (int i = 0; i < count; ++i) form.MotionTick();
  }

  QStringList handlers_;
  quint8* flag_ = nullptr;
};

TEST_F(ViewerWindowTest, RegistersTheMenuCommandAndTheIntegralFlag) {
  EXPECT_EQ(handlers_, QStringList{"Rotationsparaboloid1Click"});
  // Addresses are compared, not values: whoever sets the flag must write the very variable that
  // the viewer reads.
  EXPECT_EQ(flag_, &IntegralFunctionForm);
}

TEST_F(ViewerWindowTest, OpensWithCaptionsBarsAndTheFirstPicture) {
  RunViewer([](TForm42& form) {
    ASSERT_TRUE(Form41);
    // The unit is a twentieth of the range: 1.000 / 20 = 0.050.
    EXPECT_EQ(Form41->windowTitle(), "3D - Rotation paraboloid -1.000 <= X, Y, Z <= 1.000    1 unit = 0.050");
    EXPECT_EQ(form.windowTitle(), "3D-Rotation paraboloid");
    EXPECT_TRUE(Form41->isMaximized());
    EXPECT_EQ(form.ViewerPicture.size(), Form41->size());
    // The expected screen is 1024 by 768. QRect::right() is left + width - 1, so a window touching
    // the right edge reports 1023, and the bottom edge reports 767 likewise.
    EXPECT_EQ(form.frameGeometry().right(), 1023);
    EXPECT_EQ(form.frameGeometry().bottom(), 767);
    EXPECT_EQ(form.Label3->text(), "Height:");
    EXPECT_EQ(form.Label4->text(), "Width:");
    EXPECT_EQ(form.Label5->text(), "Cylinders:");
    EXPECT_TRUE(form.ScrollBar3->isVisible());
    EXPECT_EQ(form.ScrollBar1->value(), 0);
    // The width bar counts hundredths, so 150 is a base diameter of 1.500.
    EXPECT_EQ(form.ScrollBar2->value(), 150);
    EXPECT_EQ(form.ScrollBar3->value(), 6);
    EXPECT_FALSE(form.ScrollBar4->isVisible());
    EXPECT_EQ(form.HelpContext(), 30061);
    EXPECT_TRUE(MotionLoopStarted);
    EXPECT_FALSE(FirstDrawPending);
    // One less than the cylinder bar's value: the bar stands at 6, and the ring at the tip carries
    // no cylinder.
    EXPECT_EQ(CylinderCount, 5);
    EXPECT_EQ(form.Lbl_Stat->text(), "inactive");
    EXPECT_FALSE(form.Btn_Option->isEnabled());
    EXPECT_FALSE(form.Btn_Funktion->isVisible());
    EXPECT_FALSE(form.Chb_Auswahl->isVisible());
    // The paraboloid is drawn with its values over the walls.
    const QImage& picture = form.ViewerPicture;
    // A pixel in the middle is compared with one near the left edge at the same height; they would
    // be equal if the picture were a single plain colour.
    EXPECT_NE(picture.pixel(512, 300), picture.pixel(2, 300));
    // The frame is filled in the fallback wall colour (no Graph.ini).
    EXPECT_EQ(FrameMode, 3);
  });
  // Both globals must be null again after closing, since a later opening creates the two windows
  // anew.
  EXPECT_FALSE(Form42);
  EXPECT_FALSE(Form41);
}

// Holds each button in turn and checks three things: the press sets its code, ticks move both
// picture and coordinates, and the release stops the motion.
TEST_F(ViewerWindowTest, EveryMotionButtonMovesWhileHeld) {
  RunViewer([](TForm42& form) {
    // Codes follow the button numbers up to 12 and then part from them: BitBtn15 and BitBtn16
    // carry 13 and 14.
    const struct {
      QPushButton* button;
      int code;
    } buttons[] = {{form.BitBtn1, 1},  {form.BitBtn2, 2},   {form.BitBtn3, 3},   {form.BitBtn4, 4},
                   {form.BitBtn5, 5},  {form.BitBtn6, 6},   {form.BitBtn7, 7},   {form.BitBtn8, 8},
                   {form.BitBtn9, 9},  {form.BitBtn10, 10}, {form.BitBtn11, 11}, {form.BitBtn12, 12},
                   {form.BitBtn15, 13}, {form.BitBtn16, 14}};
    for (const auto& b : buttons) {
      QTest::mousePress(b.button, Qt::LeftButton);
      EXPECT_EQ(MotionCode, b.code) << b.code;
      const QImage before = form.ViewerPicture;
      // A copy and not a reference, because the ticks change the segment in place and a reference
      // would compare it with itself.
      const TSegment3D record = ParaboloidSegs[1];
      Ticks(form, 3);
      EXPECT_NE(form.ViewerPicture, before) << b.code;
      // One changed coordinate is enough. A shift moves a point along one axis, and a rotation
      // leaves the coordinate along its own axis untouched, so asking for all three would fail.
      EXPECT_TRUE(record.X1 != ParaboloidSegs[1].X1 || record.Y1 != ParaboloidSegs[1].Y1 ||
                  record.Z1 != ParaboloidSegs[1].Z1)
          << b.code;
      QTest::mouseRelease(b.button, Qt::LeftButton);
      EXPECT_EQ(MotionCode, 0) << b.code;
      const QImage after = form.ViewerPicture;
      // Ticks after the release must do nothing; this shows that the picture really rests and not
      // merely that the code reads 0.
      Ticks(form, 2);
      EXPECT_EQ(form.ViewerPicture, after) << b.code;
    }
    // The relative rotation buttons turn the paraboloid alone.
    form.Chb_Auswahl->setChecked(true);
    // Checking the box swaps the controls: the relative rotation buttons appear, the shift buttons
    // disappear and the ordinary rotation buttons are disabled. The box is hidden in this scene,
    // but setChecked works on it all the same.
    EXPECT_TRUE(ShrinkForRotation);
    EXPECT_TRUE(form.BitBtn17->isVisible());
    EXPECT_FALSE(form.BitBtn9->isVisible());
    EXPECT_FALSE(form.BitBtn3->isEnabled());
    // The first element is spelled out as std::pair because the list's element type is deduced
    // from it; the bare braces after it take that type.
    for (auto [button, code] : {std::pair{form.BitBtn17, 1}, {form.BitBtn18, 2}, {form.BitBtn19, 3},
                                {form.BitBtn20, 4}, {form.BitBtn21, 5}, {form.BitBtn22, 6}}) {
      QTest::mousePress(button, Qt::LeftButton);
      EXPECT_EQ(ObjectMotionCode, code);
      // The wall is kept beside the paraboloid's segment to show that a relative rotation leaves
      // the frame exactly where it was.
      const TSegment3D wall = BackWallSegs[0], record = ParaboloidSegs[1];
      Ticks(form, 2);
      EXPECT_EQ(BackWallSegs[0].X1, wall.X1);
      EXPECT_TRUE(record.X1 != ParaboloidSegs[1].X1 || record.Y1 != ParaboloidSegs[1].Y1 ||
                  record.Z1 != ParaboloidSegs[1].Z1)
          << code;
      QTest::mouseRelease(button, Qt::LeftButton);
      EXPECT_EQ(ObjectMotionCode, 0);
    }
  });
}

TEST_F(ViewerWindowTest, ZoomGrowsThePictureUntilReleaseAndOriginalStateBringsBackTheFirst) {
  RunViewer([](TForm42& form) {
    const QImage first = form.ViewerPicture;
    // The count is compared with its value at opening, so the test does not depend on where
    // counting starts.
    const Extended firstZoom = ZoomStepCount;
    QTest::mousePress(form.BitBtn1, Qt::LeftButton);
    Ticks(form, 20);
    QTest::mouseRelease(form.BitBtn1, Qt::LeftButton);
    EXPECT_GE(ZoomStepCount, firstZoom + 20);
    // Read after the release, so the five ticks that follow must leave it exactly equal.
    const double zoomed = std::fabs(ParaboloidSegs[1].X1);
    Ticks(form, 5);
    EXPECT_EQ(std::fabs(ParaboloidSegs[1].X1), zoomed);
    // A rotation from the panel and a shift from the drawing window are added to the zoom, so that
    // the reset below has three kinds of motion to undo.
    QTest::keyPress(&form, Qt::Key_Y, Qt::ControlModifier);
    Ticks(form, 10);
    QTest::keyRelease(&form, Qt::Key_Y, Qt::ControlModifier);
    QTest::keyPress(Form41.data(), Qt::Key_Left);
    Ticks(form, 10);
    QTest::keyRelease(Form41.data(), Qt::Key_Left);
    EXPECT_NE(form.ViewerPicture, first);
    // The reset must give back the first picture pixel for pixel. The counters are checked too, as
    // a leftover zoom count or shift total would not show in the picture.
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(form.ViewerPicture, first);
    EXPECT_EQ(ZoomStepCount, firstZoom);
    EXPECT_EQ(TranslationTotalX, 0);
  });
}

TEST_F(ViewerWindowTest, KeysSetTheirCodesOnBothWindows) {
  RunViewer([](TForm42& form) {
    // Code 0 marks combinations that must do nothing: Ctrl with Shift, and plus or minus from the
    // keypad, which Qt reports with KeypadModifier.
    const struct {
      int key;
      Qt::KeyboardModifiers mods;
      int code;
    } keys[] = {{Qt::Key_Left, Qt::NoModifier, 10},     {Qt::Key_Up, Qt::NoModifier, 9},
                {Qt::Key_Right, Qt::NoModifier, 11},    {Qt::Key_Down, Qt::NoModifier, 12},
                {Qt::Key_Plus, Qt::NoModifier, 1},      {Qt::Key_Minus, Qt::NoModifier, 2},
                {Qt::Key_X, Qt::ControlModifier, 7},    {Qt::Key_Y, Qt::ControlModifier, 5},
                {Qt::Key_Z, Qt::ControlModifier, 3},    {Qt::Key_X, Qt::AltModifier, 8},
                {Qt::Key_Y, Qt::AltModifier, 6},        {Qt::Key_Z, Qt::AltModifier, 4},
                {Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier, 0},
                {Qt::Key_Plus, Qt::KeypadModifier, 0},  {Qt::Key_Minus, Qt::KeypadModifier, 0}};
    // Either window may have the focus, so the same keys must work on the panel and on the drawing
    // window, and both must move the panel's one picture.
    for (QWidget* target : {static_cast<QWidget*>(&form), static_cast<QWidget*>(Form41.data())}) {
      for (const auto& k : keys) {
        const QImage before = form.ViewerPicture;
        QTest::keyPress(target, Qt::Key(k.key), k.mods);
        EXPECT_EQ(MotionCode, k.code) << k.key;
        Ticks(form, 1);
        // Works in both directions: the picture must stay the same for code 0 and must change for
        // any other code.
        EXPECT_EQ(form.ViewerPicture == before, k.code == 0) << k.key;
        QTest::keyRelease(target, Qt::Key(k.key), k.mods);
        EXPECT_EQ(MotionCode, 0);
      }
    }
  });
}

// The user's path: the viewer opened from a modal window, a click into the picture, then keys through the
// window system, which modality filters.
TEST_F(ViewerWindowTest, KeysReachTheViewerAfterAClickIntoThePicture) {
  // Needed for the F1 step at the end, which opens the help page from this folder.
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  QWidget opener;
  opener.setWindowModality(Qt::ApplicationModal);
  opener.show();
  // The opener has to be on screen as an application-modal window before the viewer opens;
  // otherwise there would be no modality for the keys to get past.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&opener));
  RunViewer([](TForm42& form) {
    ASSERT_TRUE(Form41);
    // Keys are sent to the QWindow and not to the widget. QTest hands a widget its key events
    // directly, which would pass even if modality blocked the window.
    QWindow* picture = Form41->windowHandle();
    ASSERT_NE(picture, nullptr);
    ClickThroughWindow(Form41.data());
    const QImage before = form.ViewerPicture;
    QTest::keyPress(picture, Qt::Key_Left);
    EXPECT_EQ(MotionCode, 10);
    Ticks(form, 1);
    EXPECT_NE(form.ViewerPicture, before);
    QTest::keyRelease(picture, Qt::Key_Left);
    EXPECT_EQ(MotionCode, 0);
    // With the panel faded out the picture still takes the keys, Insert among them.
    QTest::keyClick(picture, Qt::Key_Delete);
    EXPECT_FALSE(form.isVisible());
    QTest::keyPress(picture, Qt::Key_Up);
    EXPECT_EQ(MotionCode, 9);
    QTest::keyRelease(picture, Qt::Key_Up);
    QTest::keyClick(picture, Qt::Key_Insert);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(picture, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 30061);
  });
}

// A simulation differs from holding a button only in what a release does: rotations go on turning,
// while shifts and zooms still stop.
TEST_F(ViewerWindowTest, RotationsKeepTurningInTheSimulation) {
  RunViewer([](TForm42& form) {
    QTest::mouseClick(form.Btn_Sim, Qt::LeftButton);
    EXPECT_EQ(form.Btn_Sim->text(), "Simul. stop");
    // Starting the simulation moves nothing by itself; the status is "ready" until a rotation is
    // chosen and then becomes "active".
    EXPECT_EQ(form.Lbl_Stat->text(), "ready");
    EXPECT_FALSE(form.Chb_Auswahl->isEnabled());
    // A click is a press and a release, so code 5 can only still be set if the release has kept
    // it.
    QTest::mouseClick(form.BitBtn5, Qt::LeftButton);
    EXPECT_EQ(MotionCode, 5);
    EXPECT_EQ(form.Lbl_Stat->text(), "active");
    QImage before = form.ViewerPicture;
    Ticks(form, 3);
    EXPECT_NE(form.ViewerPicture, before);
    // A rotation key's release keeps the rotation, a shift stops at release, also the zoom button.
    QTest::keyClick(&form, Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(MotionCode, 4);
    QTest::keyClick(&form, Qt::Key_Up);
    // The shift took the place of rotation 4 when the key went down, so its release leaves no
    // motion at all and the old rotation does not come back.
    EXPECT_EQ(MotionCode, 0);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(MotionCode, 0);
    // A rotation is running again before the stop, so that the stop has a code to clear.
    QTest::mouseClick(form.BitBtn7, Qt::LeftButton);
    EXPECT_EQ(MotionCode, 7);
    QTest::mouseClick(form.Btn_Sim, Qt::LeftButton);
    EXPECT_EQ(form.Btn_Sim->text(), "Simul. start");
    EXPECT_EQ(form.Lbl_Stat->text(), "inactive");
    EXPECT_EQ(MotionCode, 0);
    EXPECT_TRUE(form.Chb_Auswahl->isEnabled());
    before = form.ViewerPicture;
    Ticks(form, 2);
    EXPECT_EQ(form.ViewerPicture, before);
  });
}

TEST_F(ViewerWindowTest, AutoSimulationFollowsTheRulesWithScriptedNumbers) {
  // The first number picks the start code and the other four feed one tick each: 4 gives code 3, 0
  // keeps it, 25 gives 14 and 2 gives 12.
  QList<int> numbers = {0, 4, 0, 25, 2};
  QList<int> bounds;
  SetViewerRandomHook([&](int bound) {
    bounds << bound;
    // Once the list is used up the hook returns 0, which leaves the current code as it is.
    return numbers.isEmpty() ? 0 : numbers.takeFirst();
  });
  RunViewer([](TForm42& form) {
    form.Chb_AutoSim->setChecked(true);
    QTest::mouseClick(form.Btn_Sim, Qt::LeftButton);
    EXPECT_EQ(MotionCode, 7);  // a start code of 0 becomes 7
    EXPECT_TRUE(AutoSimulationOn);
    EXPECT_FALSE(form.Chb_AutoSim->isEnabled());
    EXPECT_EQ(form.Lbl_Stat->text(), "active");
    const int expected[] = {3, 3, 14, 12};
    for (int code : expected) {
      form.MotionTick();
      EXPECT_EQ(MotionCode, code);
    }
    QTest::mouseClick(form.Btn_Sim, Qt::LeftButton);
    EXPECT_FALSE(AutoSimulationOn);
    EXPECT_EQ(MotionCode, 0);
    EXPECT_TRUE(form.Chb_AutoSim->isEnabled());
  });
  // Proves how often numbers are drawn: once below 8 at the start and once below 1000 in each of
  // the four ticks, with none for stopping.
  EXPECT_EQ(bounds, (QList<int>{8, 1000, 1000, 1000, 1000}));
}

// The block describes the solid drawn (mpmath): the paraboloid of base radius b and height 2 holds π·b²,
// the cylinders drawn under each ring but the first, as high as the rings' spacing, are those counted and
// summed; the width is the base's diameter in the frame's coordinates. A value below 1 keeps four significant
// digits at least.
TEST_F(ViewerWindowTest, TheCylinderBlockCountsAndSumsTheCylindersDrawnInTheParaboloid) {
  RunViewer([](TForm42& form) {
    const auto texts = testing_support::WatchSceneTexts(clWhite);
    // A click four pixels from the bar's end hits its arrow, which moves the value by one step.
    // Going through the window also shows that the bar can be reached with the mouse.
    const auto rightArrow = [](QScrollBar* bar) { ClickThroughWindow(bar, QPoint(bar->width() - 4, bar->height() / 2)); };
    const auto leftArrow = [](QScrollBar* bar) { ClickThroughWindow(bar, QPoint(4, bar->height() / 2)); };
    // Several redraws may have been recorded, so the last five texts are taken as the current
    // block. With fewer than five it returns an empty list, as seen.end() - 5 would lie before the
    // beginning.
    const auto block = [&texts] {
      const std::vector<QString> seen = testing_support::TextsOf(*texts);
      return seen.size() < 5 ? std::vector<QString>{} : std::vector<QString>(seen.end() - 5, seen.end());
    };
    rightArrow(form.ScrollBar3);
    ASSERT_EQ(form.ScrollBar3->value(), 7);
    // Bar 7 splits the height 2 into slices of 2/7 = 0.285714. The base radius is 0.75, so the
    // solid holds π·0.5625 = 1.767. Ring i of 7 has i/7 of the base area, and the six cylinders
    // add up to 6/7 of the solid, which is 1.515.
    EXPECT_EQ(block(), (std::vector<QString>{"Count of cylinders: 6", "Sum of cylinder volumes: 1.515 VU",
                                             "Volume of rotational solid: 1.767 VU", "Height of one cylinder h = 0.285714",
                                             "Width: 1.500"}));
    leftArrow(form.ScrollBar2);
    ASSERT_EQ(form.ScrollBar2->value(), 149);
    // One step less in width gives a radius of 0.745: π·0.555025 = 1.744 for the solid and 6/7 of
    // it, 1.495, for the cylinders. Count and height stay, as they depend on the other bar.
    EXPECT_EQ(block(), (std::vector<QString>{"Count of cylinders: 6", "Sum of cylinder volumes: 1.495 VU",
                                             "Volume of rotational solid: 1.744 VU", "Height of one cylinder h = 0.285714",
                                             "Width: 1.490"}));
  });
}

TEST_F(ViewerWindowTest, CylinderBarRebuildsWithItsCount) {
  RunViewer([](TForm42& form) {
    const auto texts = testing_support::WatchSceneTexts();
    form.ScrollBar3->setValue(20);
    EXPECT_EQ(CylinderCount, 19);
    const auto seen = testing_support::TextsOf(*texts);
    EXPECT_NE(std::find(seen.begin(), seen.end(), QString("Count of cylinders: 19")), seen.end());
    // The height bar stretches from the curve's factor; a change always rebuilds.
    form.ScrollBar1->setValue(139);
    // Past 100 the curve is steeper than a hundredth per step: 139 gives 1 + 39·0.2 = 8.8.
    EXPECT_DOUBLE_EQ(StretchFactorX, 8.8);
    EXPECT_EQ(PanelBar1Position, 139);
    form.ScrollBar2->setValue(40);
    EXPECT_EQ(PanelBar2Position, 40);
    // The width bar is linear: 40 / 100 = 0.4.
    EXPECT_DOUBLE_EQ(StretchFactorY, 0.4);
  });
}

TEST_F(ViewerWindowTest, DeleteFadesThePanelOutAndInsertBringsItBack) {
  RunViewer([](TForm42& form) {
    // The pop-up item names both keys, its brackets closed.
    QStringList items;
    // The texts are collected first so that a failure can print the whole menu.
    for (const QAction* a : form.PopupMenu1->actions()) items << a->text();
    EXPECT_TRUE(items.contains("Fade out control panel (<Del>) / Fade in (<Ins>)")) << qPrintable(items.join(u'|'));
    // Remembered because the panel must come back where it was, not in the default corner by way
    // of a new placement.
    const QPoint place = form.pos();
    QTest::keyClick(&form, Qt::Key_Delete);
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.PanelFadedOut());
    // A second Delete, sent while the panel is already hidden, must neither bring it back nor cost
    // the drawing window its keys.
    QTest::keyClick(Form41.data(), Qt::Key_Delete);
    QTest::keyPress(Form41.data(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(MotionCode, 5);
    QTest::keyRelease(Form41.data(), Qt::Key_Y, Qt::ControlModifier);
    QTest::keyClick(Form41.data(), Qt::Key_Insert);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.pos(), place);
    // The pop-up item's handler must do the same as the Delete key, and Insert must undo it as
    // well.
    form.Bedienflcheausblenden1Click();
    EXPECT_FALSE(form.isVisible());
    QTest::keyClick(Form41.data(), Qt::Key_Insert);
    EXPECT_TRUE(form.isVisible());
  });
}

TEST_F(ViewerWindowTest, SaveGraphicWritesEachFormatAndAsksBeforeOverwriting) {
  QDir().mkpath(Home("out"));
  QList<std::pair<QString, int>> answers;
  QList<FileDialogRow> rows;
  // Takes the place of the file dialog: it records the row that was asked for and hands out the
  // next prepared name and filter. An empty name means the user cancelled.
  const FileDialogHook old = SetGraphFileDialogHook([&](const FileDialogRow& row, const QString&, int* filter) {
    rows << row;
    if (answers.isEmpty()) return QString();
    const auto [name, index] = answers.takeFirst();
    *filter = index;
    return name;
  });
  RunViewer([&](TForm42& form) {
    const QString names[] = {Home("out/a.bmp"), Home("out/a.gif"), Home("out/a.jpg"), Home("out/a.wmf")};
    for (int i = 0; i < 4; ++i) {
      // Filters are counted from one, hence i + 1: 1 is bmp, 2 gif, 3 jpg and 4 wmf.
      answers = {{names[i], i + 1}};
      form.Speichern1Click();
      ASSERT_TRUE(QFile::exists(names[i])) << i;
    }
    EXPECT_EQ(rows.first().title, "Save 3D bitmap files");
    EXPECT_EQ(QImage(names[0]).size(), form.ViewerPicture.size());
    EXPECT_EQ(QImageReader(names[1], "gif").read().size(), form.ViewerPicture.size());
    EXPECT_EQ(QImage(names[2], "jpg").size(), form.ViewerPicture.size());
    EXPECT_EQ(LoadPictureFile(names[3], PictureFormat::Metafile).size(), form.ViewerPicture.size());
    // An existing name asks message 26; No writes nothing, in every format.
    MessageRecorder recorder(MrNo);
    for (int i = 0; i < 4; ++i) {
      // Cutting the file to three bytes leaves a mark: any write would change the size, so a size
      // of 3 afterwards proves that nothing was written.
      QFile::resize(names[i], 3);
      answers = {{names[i], i + 1}};
      form.Speichern1Click();
      EXPECT_EQ(QFileInfo(names[i]).size(), 3) << i;
    }
    EXPECT_EQ(recorder.Indices(), (QList<int>{26, 26, 26, 26}));
    // A write that fails says so and leaves nothing behind.
    recorder.Clear();
    // The parent folder does not exist, so the file cannot be created, and no overwrite question
    // comes first.
    answers = {{Home("missing/folder/b.bmp"), 1}};
    form.Speichern1Click();
    EXPECT_EQ(recorder.Indices(), QList<int>{187});
    ASSERT_EQ(recorder.Texts().size(), 1);
    EXPECT_TRUE(recorder.Texts()[0].contains("Error while saving file. File could not be saved !"));
    EXPECT_TRUE(recorder.Texts()[0].contains(QDir::toNativeSeparators(Home("missing/folder/b.bmp"))));
    EXPECT_FALSE(QFile::exists(Home("missing/folder/b.bmp")));
    // Cancelling writes nothing either.
    answers.clear();
    form.Speichern1Click();
    // The picture goes to the clipboard as it is shown.
    form.DarstellunginZwischenablagekopieren1Click();
    // Both sides are brought to one format because QImage compares unequal when formats differ,
    // even if every pixel looks the same.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              form.ViewerPicture.convertToFormat(QImage::Format_RGB32));
  });
  // The hook refers to local variables of this test, so the previous one must be back before they
  // go out of scope.
  SetGraphFileDialogHook(old);
}

// What a picture file's first bytes say it is.
const char* PictureKind(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return "missing";
  // Four bytes cover the longest signature tested here; a shorter file simply yields fewer bytes
  // and ends up as "unknown".
  const QByteArray bytes = f.read(4);
  if (bytes.startsWith("BM")) return "bitmap";
  if (bytes.startsWith("GIF8")) return "GIF";
  if (bytes.startsWith("\xFF\xD8")) return "JPEG";
  if (bytes.startsWith("\xD7\xCD\xC6\x9A")) return "metafile";
  return "unknown";
}

TEST_F(ViewerWindowTest, SaveGraphicUnderATypedNameGetsTheChosenFiltersEnding) {
  // A known picture ending wins over the filter, whatever its case: "Top.GIF" stays a GIF under
  // filter 1. Anything else gets the filter's ending added, so "side.png" becomes "side.png.gif",
  // and the ".5" of "shot 1.5" is not taken for an ending.
  const struct {
    const char* typed;
    int filter;
    const char* written;
    const char* kind;
  } cases[] = {{"view", 1, "view.bmp", "bitmap"},       {"view", 2, "view.gif", "GIF"},
               {"shot 1.5", 3, "shot 1.5.jpg", "JPEG"}, {"plan", 4, "plan.wmf", "metafile"},
               {"Top.GIF", 1, "Top.GIF", "GIF"},        {"side.png", 2, "side.png.gif", "GIF"},
               {"pose.jpeg", 1, "pose.jpeg", "JPEG"}};
  ASSERT_TRUE(QDir().mkpath(DataPath("Bitmaps")));
  int index = 1;
  QString typed;
  // The lambda reads index and typed by reference, so each case only sets the two variables before
  // it saves.
  const FileDialogHook old = SetGraphFileDialogHook([&](const FileDialogRow&, const QString& folder, int* filter) {
    *filter = index;
    return QDir(folder).filePath(typed);
  });
  RunViewer([&](TForm42& form) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      typed = QString::fromUtf8(c.typed);
      index = c.filter;
      MessageRecorder recorder(MrNo);
      form.Speichern1Click();
      // No message may appear: neither an overwrite question, which the recorder would answer with
      // No, nor a failed write.
      EXPECT_TRUE(recorder.Indices().isEmpty());
      EXPECT_STREQ(PictureKind(DataPath("Bitmaps/") + QString::fromUtf8(c.written)), c.kind);
    }
  });
  SetGraphFileDialogHook(old);
  // The full list shows that no file was also written under the bare typed name. Sorting by name
  // is case-sensitive, which puts "Top.GIF" first.
  EXPECT_EQ(QDir(DataPath("Bitmaps")).entryList({"view*", "shot*", "plan*", "Top*", "side*", "pose*"}, QDir::Files, QDir::Name),
            QStringList({"Top.GIF", "plan.wmf", "pose.jpeg", "shot 1.5.jpg", "side.png.gif", "view.bmp", "view.gif"}));
}

TEST_F(ViewerWindowTest, EscapeClosesBothWindowsAndTheNextOpeningStartsAfresh) {
  QImage first;
  RunViewer([&first](TForm42& form) {
    first = form.ViewerPicture;
    QTest::mousePress(form.BitBtn3, Qt::LeftButton);
    Ticks(form, 5);
    QTest::mouseRelease(form.BitBtn3, Qt::LeftButton);
    // Left checked on purpose: the flag behind it is global and would otherwise carry over into
    // the next opening.
    form.Chb_Auswahl->setChecked(true);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(MotionLoopActive);
    EXPECT_FALSE(form.MotionTimerRunning());
  });
  EXPECT_FALSE(Form42);
  EXPECT_FALSE(Form41);
  EXPECT_FALSE(ShrinkForRotation);
  EXPECT_TRUE(ParaboloidSegs.empty());
  // A rotation and a changed box lie behind, yet the second opening must draw exactly the first
  // picture.
  RunViewer([&first](TForm42& form) { EXPECT_EQ(form.ViewerPicture, first); });
}

TEST_F(ViewerWindowTest, CreationFollowsTheIntegralWindowAndTheRegisteredWindows) {
  // A plain widget plays the integral window. It has no members of its own, so its controls carry
  // the object names by which they can be found.
  QPointer<QWidget> integral = new QWidget;
  auto* list = new QListWidget(integral);
  list->setObjectName("Lb_Formeln");
  list->addItem("X^2");
  auto* range = new QLineEdit(" 2 ", integral);
  range->setObjectName("Ed_Y_Von_Rot_X");
  RegisterGraphTopicForm("TForm90", integral);
  bool optionsOpen = false, pickerOpen = false;
  // Each registered window is three functions: open, close and is-open. The flags show which of
  // them the viewer has called.
  ViewerOptionsWindow() = {[&] { optionsOpen = true; }, [&] { optionsOpen = false; }, [&] { return optionsOpen; }};
  ViewerFormulaPicker() = {[&] { pickerOpen = true; }, [&] { pickerOpen = false; }, [&] { return pickerOpen; }};
  SceneCode = 100;
  IntegralFunctionForm = 1;
  // RunViewer would open the rotation paraboloid, so this test sets its own hook and opens the
  // scene in SceneCode through OpenViewer.
  ScopedModalHook hook([&](QWidget* w) {
    QCoreApplication::processEvents();
    auto& form = *qobject_cast<TForm42*>(w);
    EXPECT_EQ(form.windowTitle(), "3D-Integrals");
    // The first picture's builder has put its own caption over the one the window opened with.
    EXPECT_EQ(Form41->windowTitle(), "3D-Integrals - Rotation around x-axis - Function in explicit form   ");
    EXPECT_EQ(form.HelpContext(), 1038);
    // The axis labels are in another order in this scene, in step with the keys: Ctrl+X is code 5
    // in scene 100 but code 7 for the paraboloid.
    EXPECT_EQ(form.Lbl_1->text(), "Z");
    EXPECT_EQ(form.Lbl_2->text(), "X");
    EXPECT_EQ(form.Lbl_3->text(), "Y");
    EXPECT_TRUE(form.Chb_Auswahl->isVisible());
    EXPECT_EQ(form.Label3->text(), "Stretch x = 1.00");
    EXPECT_EQ(form.Label5->text(), "Range:");
    EXPECT_EQ(form.ScrollBar3->maximum(), 500);
    EXPECT_EQ(form.ScrollBar3->value(), 100);
    EXPECT_TRUE(form.Btn_Funktion->isVisible());
    QTest::mouseClick(form.Btn_Funktion, Qt::LeftButton);
    EXPECT_TRUE(pickerOpen);
    ASSERT_TRUE(form.Btn_Option->isEnabled());
    QTest::mouseClick(form.Btn_Option, Qt::LeftButton);
    EXPECT_TRUE(optionsOpen);
    EXPECT_FALSE(MotionLoopStarted);
    QTest::keyClick(&form, Qt::Key_Escape);
  });
  OpenViewer();
  // Both windows were opened from the viewer and never closed by the test, so the closing viewer
  // must have closed them.
  EXPECT_FALSE(optionsOpen);
  EXPECT_FALSE(pickerOpen);
  delete integral.data();
}

TEST_F(ViewerWindowTest, TheWindowTakesTheHeightOfItsScene) {
  // A row with nothing set stands for a scene without rules of its own; it gets the smallest
  // height in the table, 297.
  SceneRow row;
  RegisterSceneRow(9100, row);
  const struct {
    int scene;
    int height;
  } scenes[] = {{kRotationParaboloidScene, 372}, {100, 372}, {305, 350}, {112, 330}, {9100, 297}};
  for (const auto& s : scenes) {
    SceneCode = s.scene;
    QSize size;
    QRect frame;
    ScopedModalHook hook([&](QWidget* w) {
      QCoreApplication::processEvents();
      size = w->frameGeometry().size();
      frame = w->frameGeometry();
      // The hook has to close the window itself, or the modal call would not return and the loop
      // would stop at the first scene.
      QTest::keyClick(w, Qt::Key_Escape);
    });
    if (s.scene == kRotationParaboloidScene)
      Rotationsparaboloid1Click();
    else
      OpenViewer();
    EXPECT_EQ(size.height(), s.height) << s.scene;
    EXPECT_GE(size.width(), 203) << s.scene;
    // still in the bottom right corner of the screen
    EXPECT_EQ(frame.bottomRight(), QPoint(1023, 767)) << s.scene;
  }
}

TEST_F(ViewerWindowTest, TheStretchingBarsAreDisabledWhereTheSceneDoesNotStretch) {
  // Scenes 29 to 34 do not stretch; 100 and 5 are the counter-check that the bars are not simply
  // always disabled.
  const struct {
    int scene;
    bool enabled;
  } scenes[] = {{29, false}, {30, false}, {31, false}, {32, false}, {33, false}, {34, false},
                {100, true},  {5, true}};
  for (const auto& s : scenes) {
    SCOPED_TRACE(s.scene);
    SceneCode = s.scene;
    // Guards against an empty pass: if the hook never ran, none of the expectations inside it
    // would be checked.
    bool shown = false;
    ScopedModalHook hook([&](QWidget* w) {
      QCoreApplication::processEvents();
      auto* form = qobject_cast<TForm42*>(w);
      ASSERT_NE(form, nullptr);
      shown = true;
      // The bars are still shown; only their enabled state, and that of their two labels, depends
      // on the scene.
      EXPECT_TRUE(form->ScrollBar1->isVisible());
      EXPECT_TRUE(form->ScrollBar2->isVisible());
      EXPECT_EQ(form->ScrollBar1->isEnabled(), s.enabled);
      EXPECT_EQ(form->ScrollBar2->isEnabled(), s.enabled);
      EXPECT_EQ(form->Label3->isEnabled(), s.enabled);
      EXPECT_EQ(form->Label4->isEnabled(), s.enabled);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    OpenViewer();
    EXPECT_TRUE(shown);
  }
}

TEST_F(ViewerWindowTest, TheFirstPictureRunsTheScenesFirstPictureStep) {
  QList<bool> calls;
  SceneRow row;
  row.FirstPicture = [&calls](bool startView) { calls << startView; };
  RegisterSceneRow(9100, row);
  SceneCode = 9100;
  ScopedModalHook hook([&](QWidget* w) {
    QCoreApplication::processEvents();
    auto& form = *qobject_cast<TForm42*>(w);
    // The step runs once on opening, with false, and the button for the original state must not
    // run it a second time.
    EXPECT_EQ(calls, QList<bool>{false});
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    EXPECT_EQ(calls.size(), 1);
  });
  OpenViewer();
}

TEST_F(ViewerWindowTest, ClosingResetsItsFlagsEvenWhenAStepFails) {
  // The editor's closing step throws in the middle of the viewer's own closing. The exception must
  // not keep the later steps from clearing the globals.
  ViewerObjectEditor().CloseDialogs = [] { throw std::runtime_error("dialog"); };
  RunViewer([](TForm42& form) {
    QTest::mouseClick(form.Btn_Sim, Qt::LeftButton);
    // A rotation is left running in a simulation, so each flag checked below really has something
    // to reset.
    QTest::mouseClick(form.BitBtn5, Qt::LeftButton);
    form.close();
  });
  EXPECT_FALSE(Form42);
  EXPECT_FALSE(SimulationRunning);
  EXPECT_EQ(MotionCode, 0);
  EXPECT_FALSE(MotionLoopActive);
  EXPECT_FALSE(SimulationRequest);
  EXPECT_TRUE(ParaboloidSegs.empty());
}

TEST_F(ViewerWindowTest, ClosingTheDrawingWindowClosesTheViewer) {
  RunViewer([](TForm42& form) {
    // With the panel hidden the user sees only the drawing window, so closing that one must end
    // the modal call as well.
    form.Bedienflcheausblenden1Click();
    Form41->close();
    EXPECT_FALSE(MotionLoopActive);
  });
  EXPECT_FALSE(Form42);
  EXPECT_FALSE(Form41);
}

TEST_F(ViewerWindowTest, TheTimerDrivesTheLoopInTheProgramAndStopsWithTheWindow) {
  SetMotionTimerEnabled(true);
  // A QPointer turns null when its object is deleted, so the check at the end proves that the form
  // is gone and its timer with it.
  QPointer<TForm42> seen;
  RunViewer([&seen](TForm42& form) {
    seen = &form;
    EXPECT_TRUE(form.MotionTimerRunning());
    form.BitBtn14Click();
    EXPECT_FALSE(form.MotionTimerRunning());
  });
  EXPECT_FALSE(seen);
}

TEST_F(ViewerWindowTest, F1ShowsTheParaboloidsHelpPage) {
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  // Collects every context without a page, so a missing page shows up as a number in the list.
  QList<int> missing;
  const MissingHelpPageHandler old = SetMissingHelpPageHandler([&missing](int context) { missing << context; });
  RunViewer([](TForm42& form) {
    QTest::keyClick(&form, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 30061);
    // The page names no control by its caption that this scene hides.
    const QString page = HelpWindow()->Browser()->toPlainText();
    // Two sets are kept because one caption can belong to a shown and a hidden control at once;
    // the page may name such a caption.
    QSet<QString> shown, hidden;
    for (QWidget* control : form.findChildren<QWidget*>()) {
      QString caption;
      // Check boxes are covered too, as QCheckBox derives from QAbstractButton.
      if (auto* button = qobject_cast<QAbstractButton*>(control)) caption = button->text();
      if (auto* label = qobject_cast<QLabel*>(control)) caption = label->text();
      if (caption.trimmed().isEmpty()) continue;
      (control->isVisibleTo(&form) ? shown : hidden) << caption;
    }
    for (const QString& caption : std::as_const(hidden)) {
      if (shown.contains(caption)) continue;
      // The caption is searched together with its quotation marks, so a short one does not match
      // inside an ordinary word.
      EXPECT_FALSE(page.contains(u'"' + caption + u'"')) << caption.toStdString();
    }
  });
  EXPECT_TRUE(missing.isEmpty());
  SetMissingHelpPageHandler(old);
}

TEST_F(ViewerWindowTest, SettingsWithoutFrameModeTakeTheWholeFallbackSet) {
  const QString path = Home("Graph.ini");
  {
    IniFile ini(path);
    // Every key but "Rahmenart" is stored. The values differ from the fallbacks, so a partly used
    // file would be noticed.
    for (const auto& [key, value] :
         {std::pair{"RahmenColor", "1"}, {"RahmenColor2", "2"}, {"RahmenFillColor", "3"}, {"TextColor", "4"},
          {"Textshow", "1"}, {"ObjektColor1", "5"}, {"ObjektColor2", "6"}, {"SkalColor", "7"},
          {"HintergrundColor1", "8"}, {"HintergrundColor2", "9"}, {"HA", "1"}, {"Scal", "0"}})
      ini.WriteString("IntPrinzip", key, value);
    ReadRotationParaboloidSettings(&ini, true);
  }
  EXPECT_EQ(FrameMode, 3);
  EXPECT_EQ(FrameFillColour, 16711680);
  EXPECT_EQ(FrameColour, 8421376);
  EXPECT_EQ(AxisColour, 12632256);
  EXPECT_EQ(BackgroundColour[1], 16744448);
  EXPECT_EQ(ObjectColour[1], 16777215);
  // HA = 1 and Scal = 0 would give the opposite of these two lines, as the second read below
  // shows.
  EXPECT_TRUE(ShowAxes);
  EXPECT_FALSE(ShowMainAxes);
  EXPECT_TRUE(FrameVisible);
  EXPECT_TRUE(ShowScaleText);  // kept as read
  {
    // The keys stored above are still in the file. Adding the frame mode alone is enough to make
    // them count.
    IniFile ini(path);
    ini.WriteString("IntPrinzip", "Rahmenart", "258");
    ReadRotationParaboloidSettings(&ini, true);
  }
  // The mode is kept in one byte, so 258 = 256 + 2 ends up as 2.
  EXPECT_EQ(FrameMode, 2);
  EXPECT_EQ(FrameColour, 1);
  EXPECT_EQ(BackgroundColour[2], 9);
  EXPECT_FALSE(ShowAxes);
  EXPECT_TRUE(ShowMainAxes);
}

}  // namespace
}  // namespace kv
