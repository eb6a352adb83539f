// "3D-Graph Options" over the running rotation paraboloid, driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <functional>

#include "core/messages.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "platform/ini_file.h"
#include "support/failing_disk.h"
#include "support/fake_topics.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "surfaces/graph_options_dialog.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::FakeTopics;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

// Fixture for the options window, which tests reach in two ways: RunViewer with OpenOptions works
// over a running viewer, where changes show in its picture, while OpenFor opens the window alone
// for a given scene code. Settings live in globals and are saved through GraphIni, which points to
// a file in the test's program folder. A hook answers in place of the colour dialog.
class DisplayOptionsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSurfaceWindows({});
    // The globals are remembered before they are replaced. GraphIni in particular must not keep
    // pointing to ini_, which is destroyed with the fixture.
    savedIni_ = GraphIni;
    savedHigh_ = HighColour;
    ini_ = std::make_unique<IniFile>(Home("Graph.ini"));
    GraphIni = ini_.get();
    // Records the colour the dialog would open with and answers with nextColour_; an answer
    // without a value stands for a cancelled dialog.
    oldHook_ = SetOptionsColourHook([this](TColor current) {
      dialogColours_ << current;
      return nextColour_;
    });
  }
  void TearDown() override {
    // The hook refers to this fixture, so it is taken out before the fixture goes. The windows are
    // deleted while GraphIni still points to the test's file.
    SetOptionsColourHook(oldHook_);
    if (Form6) delete Form6.data();
    if (Form42) delete Form42.data();
    GraphIni = savedIni_;
    HighColour = savedHigh_;
    ProgramFolderTest::TearDown();
  }

  // Runs the paraboloid's viewer; `script` runs while it is shown, with the topic windows `topics`
  // claims open (set after the viewer has read its own section).
  void RunViewer(const std::function<void(TForm42&)>& script) {
    // The call at the end blocks while the viewer is modal, so the script runs from inside it
    // through the hook. The hook may refer to the script because it does not outlive this
    // function.
    ScopedModalHook hook([&script](QWidget* w) {
      QCoreApplication::processEvents();
      auto* form = qobject_cast<TForm42*>(w);
      ASSERT_NE(form, nullptr);
      script(*form);
    });
    Rotationsparaboloid1Click();
  }

  // Opens the options window with the viewer's button.
  TForm6& OpenOptions(TForm42& viewer) {
    // Clicking again while the window is open gives the same window, so a test that wants a new
    // one must first let the old one be deleted.
    EXPECT_TRUE(viewer.Btn_Option->isEnabled());
    QTest::mouseClick(viewer.Btn_Option, Qt::LeftButton);
    EXPECT_TRUE(Form6);
    return *Form6;
  }

  // Opens the window directly for a scene, without a viewer.
  TForm6& OpenFor(int code) {
    // The scene code is set before opening because the window chooses its buttons and captions by
    // it.
    SceneCode = code;
    ViewerOptionsWindow().Open();
    EXPECT_TRUE(Form6);
    return *Form6;
  }

  // Deletes at once, without waiting for a deferred delete, and does nothing if no window is open.
  static void Close() {
    if (Form6) delete Form6.data();
  }

  std::unique_ptr<IniFile> ini_;
  IniFile* savedIni_ = nullptr;
  bool savedHigh_ = true;
  OptionsColourHook oldHook_;
  // The next answer of the colour dialog. It stays in force until a test changes it, so several
  // clicks can get the same colour.
  std::optional<TColor> nextColour_ = 255;
  // The colours the dialog was opened with, in the order of the calls.
  QList<TColor> dialogColours_;
};

TEST_F(DisplayOptionsWindowTest, OptionsOpensOverTheParaboloidOnceAndTheViewersCloseClosesIt) {
  RunViewer([this](TForm42& viewer) {
    TForm6& w = OpenOptions(viewer);
    EXPECT_EQ(w.windowTitle(), "3D-Graph Options");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(FormHelpContext(&w), 2010);
    // Kept to compare addresses: the second click must leave the same window open, not replace it.
    TForm6* first = &w;
    QTest::mouseClick(viewer.Btn_Option, Qt::LeftButton);
    EXPECT_EQ(Form6.data(), first);
    viewer.BitBtn14Click();
    // Closing the viewer marks the options window for deletion; the delete has to be delivered
    // before Form6 turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form6);
  });
}

TEST_F(DisplayOptionsWindowTest, ChangesShowAtOnceAndCancelPutsEveryValueAndThePictureBack) {
  RunViewer([this](TForm42& viewer) {
    // The picture and the values are taken before the options window opens, as this is the state
    // that cancelling must restore exactly.
    const QImage before = viewer.ViewerPicture.copy();
    const quint8 mode = FrameMode;
    const TColor background = BackgroundColour[1];
    const TColor object6 = ObjectColour[6];
    TForm6& w = OpenOptions(viewer);
    // Without a frame the background shows where the walls were, which lets the pixel near the
    // corner below tell the new background colour.
    w.Rb_0->click();
    EXPECT_EQ(FrameMode, 0);
    EXPECT_EQ(FrameVisible, 0);
    EXPECT_NE(viewer.ViewerPicture, before);  // the walls went at once
    nextColour_ = 0x00FF00;
    QTest::mouseClick(w.Btn_Hintergrund, Qt::LeftButton);
    EXPECT_EQ(BackgroundColour[1], 0x00FF00);
    EXPECT_EQ(w.PanColHinten->property("colour").toInt(), 0x00FF00);
    EXPECT_EQ(viewer.ViewerPicture.pixel(2, 2), QColor(0, 0xFF, 0).rgb());
    // The button's target is looked up at the click, not when the window opens. The code is
    // switched for this one click and then set back to the paraboloid's, on which the drawing
    // depends.
    SceneCode = 112;  // button 6 then holds ObjectColour 6
    QTest::mouseClick(w.Btn_Objekt[6], Qt::LeftButton);
    SceneCode = 114;
    EXPECT_EQ(ObjectColour[6], 0x00FF00);
    w.Chb_Titel->click();
    // Cancel has to undo four kinds of change at once: the frame mode, two colours and the title
    // box.
    QTest::mouseClick(w.Btn_Abbruch, Qt::LeftButton);
    EXPECT_EQ(FrameMode, mode);
    EXPECT_EQ(BackgroundColour[1], background);
    EXPECT_EQ(ObjectColour[6], object6);
    EXPECT_EQ(viewer.ViewerPicture, before);
  });
}

TEST_F(DisplayOptionsWindowTest, TheColourDialogIsNotPresetAndKeepsItsLastColour) {
  TForm6& w = OpenFor(114);
  // The first dialog opens with 0 although AxisColour may differ, and each later one opens with
  // the last colour chosen, which gives 0, 1234, 1234.
  nextColour_ = 1234;
  QTest::mouseClick(w.Btn_Skal, Qt::LeftButton);
  // The swatch beside a button works like the button and sets the frame colour.
  QTest::mouseClick(w.PanColRahmen, Qt::LeftButton);
  // The third dialog is cancelled: it still records its opening colour, but FrameColour2 must stay
  // as it was.
  nextColour_ = std::nullopt;
  const TColor frame2 = FrameColour2;
  QTest::mouseClick(w.Btn_Rahmenfarbe, Qt::LeftButton);
  EXPECT_EQ(dialogColours_, (QList<TColor>{0, 1234, 1234}));
  EXPECT_EQ(AxisColour, 1234);
  EXPECT_EQ(FrameColour, 1234);
  EXPECT_EQ(FrameColour2, frame2);
}

TEST_F(DisplayOptionsWindowTest, WithoutHighColourOneBackgroundButtonSetsBoth) {
  // Set before opening, since the window decides then which background buttons it shows.
  HighColour = false;
  TForm6& w = OpenFor(114);
  w.show();
  EXPECT_TRUE(w.Btn_Hintergrund3->isVisible());
  EXPECT_FALSE(w.Btn_Hintergrund->isVisible());
  EXPECT_FALSE(w.Btn_Hintergrund2->isVisible());
  EXPECT_FALSE(w.PanColHinten2->isVisible());
  EXPECT_EQ(w.PanColHinten->x(), w.PanColRahmen->x());
  // Three different values, so that a colour written to the wrong place would show.
  BackgroundColour = {0, 1, 2};
  nextColour_ = 77;
  QTest::mouseClick(w.Btn_Hintergrund3, Qt::LeftButton);
  EXPECT_EQ(BackgroundColour[1], 77);
  EXPECT_EQ(BackgroundColour[2], 77);
  nextColour_ = 88;
  // The single button sets both background colours, but a click on the swatch sets the first
  // alone: 88 goes to place 1 while 77 stays in place 2.
  QTest::mouseClick(w.PanColHinten, Qt::LeftButton);
  EXPECT_EQ(BackgroundColour[1], 88);
  EXPECT_EQ(BackgroundColour[2], 77);
}

TEST_F(DisplayOptionsWindowTest, FrameModeShowsItsColourButtons) {
  // Mode 0 with the scaling text off is the state in which all five controls are hidden. It is set
  // before opening so that the window comes up with it.
  FrameMode = 0;
  ShowScaleText = 0;
  TForm6& w = OpenFor(114);
  // Needed for the checks below, because isVisible is false for children of a window that is not
  // shown.
  w.show();
  for (QWidget* c : std::initializer_list<QWidget*>{w.BtnRahmenLinie, w.Btn_RahmenFuell, w.Btn_Rahmenfarbe, w.Btn_Text,
                                                    w.Chb_text})
    EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
  EXPECT_TRUE(w.Rb_0->isChecked());
  // Mode 3 brings the fill and frame colours and the text box. The text colour button also needs
  // the box ticked, so it stays hidden until the click on Chb_text.
  w.Rb_3->click();
  EXPECT_EQ(FrameMode, 3);
  EXPECT_TRUE(w.Btn_RahmenFuell->isVisible());
  EXPECT_TRUE(w.Btn_Rahmenfarbe->isVisible());
  EXPECT_TRUE(w.Chb_text->isVisible());
  EXPECT_FALSE(w.Btn_Text->isVisible());
  EXPECT_FALSE(w.BtnRahmenLinie->isVisible());
  w.Chb_text->click();
  EXPECT_EQ(ShowScaleText, 1);
  EXPECT_TRUE(w.Btn_Text->isVisible());
  // Mode 2 has the line colour in place of the fill colour.
  w.Rb_2->click();
  EXPECT_EQ(FrameMode, 2);
  EXPECT_TRUE(w.BtnRahmenLinie->isVisible());
  EXPECT_FALSE(w.Btn_RahmenFuell->isVisible());
}

TEST_F(DisplayOptionsWindowTest, ObjectGroupFollowsTheScene) {
  {
    // Each block has its own set of topic windows, so one opened for a scene does not count for
    // the next.
    FakeTopics topics;
    TForm6& w = OpenFor(7);
    w.show();
    EXPECT_EQ(w.GB_Objekt->width(), 265);
    EXPECT_EQ(w.Btn_Objekt[1]->text(), "Line 1");
    EXPECT_EQ(w.Btn_Objekt[4]->text(), "Points s2");
    EXPECT_FALSE(w.Btn_Objekt[5]->isVisible());
    // In this scene button 6 has no caption but is in use: it sets FillColour, not ObjectColour 6.
    EXPECT_TRUE(w.Btn_Objekt[6]->isVisible());
    EXPECT_TRUE(w.Btn_Objekt[6]->text().isEmpty());
    EXPECT_FALSE(w.Rb_EbeneMit->isVisible());
    nextColour_ = 4242;
    QTest::mouseClick(w.Btn_Objekt[6], Qt::LeftButton);
    EXPECT_EQ(FillColour, 4242);
    Close();
  }
  {
    FakeTopics topics;
    // With boxes 1 and 5 ticked, the ticked solids move up to buttons 1 and 2, while their colours
    // keep the places 1 and 5.
    topics.OpenForm("Form77").Check("Form77", "Chb_1").Check("Form77", "Chb_5");
    // Each colour is its place plus 10, so the swatch values 11 and 15 show which places were
    // read.
    ObjectColour = {0, 11, 12, 13, 14, 15, 16};
    TForm6& w = OpenFor(106);
    w.show();
    EXPECT_EQ(w.Btn_Objekt[1]->text(), "Tetrahedron");
    EXPECT_EQ(w.Btn_Objekt[2]->text(), "Dodecahedron");
    EXPECT_EQ(w.PanCol[1]->property("colour").toInt(), 11);
    EXPECT_EQ(w.PanCol[2]->property("colour").toInt(), 15);
    // One column of 129 pixels, widened so that "Dodecahedron" keeps its margins and its swatch stays beside it.
    EXPECT_GT(w.GB_Objekt->width(), 129);
    EXPECT_LT(w.GB_Objekt->width(), 241);
    EXPECT_TRUE(w.GB_Objekt->rect().contains(w.PanCol[2]->geometry()));
    EXPECT_GE(w.PanCol[2]->x(), w.Btn_Objekt[2]->geometry().right() + 3);
    nextColour_ = 99;
    // The second button writes place 5, the colour of its solid. Place 2 must keep its 12.
    QTest::mouseClick(w.Btn_Objekt[2], Qt::LeftButton);
    EXPECT_EQ(ObjectColour[5], 99);
    EXPECT_EQ(ObjectColour[2], 12);
    Close();
  }
  {
    FakeTopics topics;
    TForm6& w = OpenFor(112);
    w.show();
    const QStringList captions = {"Triangles", "Squares", "Pentagons", "Hexagons", "Octagons", "Decagons"};
    for (int i = 1; i <= 6; ++i) {
      // The buttons count from 1 and the captions from 0.
      EXPECT_EQ(w.Btn_Objekt[std::size_t(i)]->text(), captions[i - 1]);
      EXPECT_TRUE(w.PanCol[std::size_t(i)]->isVisible());
    }
    Close();
  }
  {
    FakeTopics topics;
    TForm6& w = OpenFor(305);
    w.show();
    EXPECT_FALSE(w.GB_Objekt->isVisible());
    Close();
  }
  {
    FakeTopics topics;
    // With this topic window open, scene 13 offers the plane with or without grid in place of the
    // sixth button.
    topics.OpenForm("Form47");
    PlaneGrid = 1;
    TForm6& w = OpenFor(13);
    w.show();
    EXPECT_TRUE(w.Rb_EbeneMit->isVisible());
    EXPECT_TRUE(w.Rb_EbeneMit->isChecked());
    EXPECT_FALSE(w.Btn_Objekt[6]->isVisible());
    w.Rb_EbeneOhne->click();
    EXPECT_EQ(PlaneGrid, 0);
    Close();
  }
}

// Every caption of the object colour buttons keeps room on both sides ("Brush colour" of the filled
// faces, "Dodecahedron", "Points s2"), and the buttons stay inside their group, clear of each other.
TEST_F(DisplayOptionsWindowTest, ObjectButtonCaptionsKeepRoomOnBothSides) {
  for (int code : {114, 7, 106, 112, 13}) {
    SCOPED_TRACE(code);
    FakeTopics topics;
    // The ticks give scene 106 its longest caption, Dodecahedron.
    topics.OpenForm("Form77").Check("Form77", "Chb_1").Check("Form77", "Chb_5");
    TForm6& w = OpenFor(code);
    w.show();
    QList<QRect> shown;
    for (int i = 1; i <= 6; ++i) {
      QPushButton* b = w.Btn_Objekt[std::size_t(i)];
      // Hidden buttons and those without a caption have nothing to measure; button 6 of scene 7 is
      // one without.
      if (!b->isVisible() || b->text().isEmpty()) continue;
      SCOPED_TRACE(b->text().toStdString());
      // Eight pixels are kept on each side, so a caption 60 pixels wide needs a button of at least
      // 76.
      EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 2 * 8, b->width());
      EXPECT_TRUE(w.GB_Objekt->rect().contains(b->geometry()));
      // Each button is compared with those before it, which covers every pair once.
      for (const QRect& other : shown) EXPECT_FALSE(other.intersects(b->geometry()));
      shown << b->geometry();
    }
    // The colour swatches stand clear of every button, their own too, inside the group.
    for (int i = 1; i <= 6; ++i) {
      const QLabel* swatch = w.PanCol[std::size_t(i)];
      if (!swatch->isVisible()) continue;
      SCOPED_TRACE(i);
      EXPECT_TRUE(w.GB_Objekt->rect().contains(swatch->geometry()));
      // The button is stretched by 2 pixels to the right, so a swatch beside it must start at
      // least 3 pixels after its right edge, the same distance that the test above asks for.
      for (const QRect& button : shown) EXPECT_FALSE(button.adjusted(0, 0, 2, 0).intersects(swatch->geometry()));
    }
    // Makes sure that the long caption really was among those measured.
    if (code == 114) {
      EXPECT_EQ(w.Btn_Objekt[2]->text(), "Brush colour");
    }
    Close();
  }
}

TEST_F(DisplayOptionsWindowTest, FunctionDesignationsOnlyBesideAFunctionWindow) {
  {
    FakeTopics topics;
    TForm6& w = OpenFor(113);
    w.show();
    EXPECT_FALSE(w.GroupBox4->isVisible());
    // Without the designations group, GroupBox3 takes the full height of 145; beside a function
    // window, as below, it shrinks to 97.
    EXPECT_EQ(w.GroupBox3->height(), 145);
    EXPECT_EQ(w.Chb_text->y(), 120);
    Close();
  }
  FakeTopics topics;
  topics.OpenForm("Form110");
  // Set before opening so that the box comes up ticked and the click turns it off.
  ShowValues = 1;
  TForm6& w = OpenFor(101);
  w.show();
  EXPECT_TRUE(w.GroupBox4->isVisible());
  EXPECT_EQ(w.GroupBox3->height(), 97);
  EXPECT_TRUE(w.Chb_Titel->isChecked());
  w.Chb_Titel->click();
  EXPECT_EQ(ShowValues, 0);
}

TEST_F(DisplayOptionsWindowTest, ObjectButtonRulesOfTheIntegralWindow) {
  FakeTopics topics;
  // Rb_2 chooses the second function, so the first button sets ObjectColour 2 instead of 1. With
  // the solids not filled, the second button still sets FillColour.
  topics.OpenForm("Form90").Check("Form90", "Rb_2");
  FillSolids = 0;
  TForm6& w = OpenFor(100);
  nextColour_ = 5;
  QTest::mouseClick(w.Btn_Objekt[1], Qt::LeftButton);
  EXPECT_EQ(ObjectColour[2], 5);
  nextColour_ = 6;
  QTest::mouseClick(w.Btn_Objekt[2], Qt::LeftButton);
  EXPECT_EQ(FillColour, 6);
  // The choice is taken back while the window stays open, which shows that the button reads the
  // topic window at each click.
  topics.Check("Form90", "Rb_2", false);
  // Forgets the two dialogs above, so that an empty list means the last click opened none.
  dialogColours_.clear();
  QTest::mouseClick(w.Btn_Objekt[1], Qt::LeftButton);
  EXPECT_TRUE(dialogColours_.isEmpty());  // no function chosen: no dialog
}

TEST_F(DisplayOptionsWindowTest, SaveWritesTheSectionAlsoDuringAnExample) {
  RunViewer([this](TForm42& viewer) {
    TForm6& w = OpenOptions(viewer);
    // Set after the viewer has opened; a running example must not keep the button from writing the
    // section.
    Example3DActive = 1;
    w.Rb_1->click();
    w.Chb_Haupt->click();
    MessageRecorder messages;
    QTest::mouseClick(w.Btn_Speichern, Qt::LeftButton);
    // One message confirms the saving, and the window then closes by itself.
    EXPECT_EQ(messages.Indices(), QList<int>{226});
    EXPECT_EQ(ini_->ReadString("IntPrinzip", "Rahmenart", ""), "1");
    EXPECT_EQ(ini_->ReadString("IntPrinzip", "HA", ""), "1");
    EXPECT_EQ(ShowMainAxes, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form6);
  });
}

TEST_F(DisplayOptionsWindowTest, SavedLookComesBackWhenTheViewerOpensAgain) {
  RunViewer([this](TForm42& viewer) {
    TForm6& w = OpenOptions(viewer);
    w.Rb_2->click();
    nextColour_ = 0x0000FF;
    QTest::mouseClick(w.Btn_Skal, Qt::LeftButton);
    QTest::mouseClick(w.Btn_Speichern, Qt::LeftButton);
  });
  // Clears the settings in memory, so that the mode and the colour found in the second run can
  // only have come from the saved section.
  ResetGraph3dState();
  RunViewer([](TForm42&) {
    EXPECT_EQ(FrameMode, 2);
    EXPECT_EQ(AxisColour, 0x0000FF);
  });
}

TEST_F(DisplayOptionsWindowTest, GlobalBaseOptionsAnsweredNoStillReadsTheSectionAndCloses) {
  // Both answers have to read the scene's own section; they differ in whether the other sections
  // are written.
  for (const int answer : {MrNo, MrYes}) {
    ini_->WriteString("IntPrinzip", "RahmenColor", "321");
    ini_->WriteString("Krumm", "RahmenColor", "5");
    // The value in force when the command runs. On Yes, this 0 is what reaches the section Krumm,
    // and the 321 of the scene's own section is read back afterwards. On No, Krumm keeps its 5.
    FrameColour = 0;
    TForm6& w = OpenFor(114);
    MessageRecorder messages(answer);
    w.GlobaleEinstellungen->trigger();
    EXPECT_EQ(messages.Indices(), QList<int>{154});
    EXPECT_EQ(FrameColour, 321);
    EXPECT_EQ(ini_->ReadString("Krumm", "RahmenColor", ""), answer == MrYes ? "0" : "5");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form6);
  }
}

TEST_F(DisplayOptionsWindowTest, SavingOnAFailingDiskSaysTheOptionsCouldNotBeSaved) {
  using testing_support::DiskFailure;
  // One way of saving with the messages it has to give: the button reports the failure alone,
  // while the menu command asks its question, 154, first.
  struct Way {
    const char* name;
    std::function<void(TForm6&)> save;
    QList<int> messages;
  };
  const QList<Way> ways = {
      {"Save", [](TForm6& w) { testing_support::ClickThroughWindow(w.Btn_Speichern); }, {187}},
      {"Get global base options", [](TForm6& w) { w.GlobaleEinstellungen->trigger(); }, {154, 187}},
  };
  const QString file = QDir::toNativeSeparators(ini_->FileName());
  // The file starts with frame mode 3 and the window will try to save 1, so a write that got
  // through would change the bytes.
  ASSERT_TRUE(ini_->WriteString("IntPrinzip", "Rahmenart", "3"));
  // The options file as it is, and grown to 100 KB, which reaches the disk in several writes.
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) {
      // Batched so that the 3000 notes go to the file together at EndBatch, whose result tells
      // whether that worked.
      ini_->BeginBatch();
      for (int i = 0; i < 3000; ++i) ini_->WriteString("Notes", QString("Note%1").arg(i), QString(30, u'n'));
      ASSERT_TRUE(ini_->EndBatch());
    }
    // Read after the file has grown, since it serves both as the expected content and as the size
    // given to the disk failure.
    const QByteArray before = Bytes("Graph.ini");
    for (const Way& way : ways) {
      SCOPED_TRACE(way.name);
      for (const DiskFailure failure : testing_support::AllDiskFailures()) {
        SCOPED_TRACE(testing_support::DiskFailureName(failure));
        TForm6& w = OpenFor(114);
        w.Rb_1->click();
        // Yes lets the menu command go on past its question to the writing that fails.
        MessageRecorder messages(MrYes);
        {
          // The failure ends with this block, so the checks below read the file and the folder
          // from a working disk.
          testing_support::ScopedDiskFailure disk(failure, before.size());
          ASSERT_TRUE(disk.Active());
          way.save(w);
        }
        ASSERT_EQ(messages.Indices(), way.messages);
        EXPECT_EQ(messages.Requests().last().type, MsgError);
        EXPECT_TRUE(messages.Texts().last().contains("Error while saving file. File could not be saved !"));
        EXPECT_TRUE(messages.Texts().last().contains("\n " + file + " \n Reason: ")) << messages.Texts().last().toStdString();
        EXPECT_EQ(Bytes("Graph.ini"), before);
        // Exactly one match means Graph.ini itself, with no temporary file left beside it, hidden
        // or not.
        EXPECT_EQ(QDir(Home(".")).entryList({"Graph.ini*", ".Graph.ini*"}, QDir::Files | QDir::Hidden).size(), 1);
        Close();
      }
    }
  }
  // With the disk working again, the same steps save without a message.
  TForm6& w = OpenFor(114);
  w.Rb_1->click();
  MessageRecorder messages;
  testing_support::ClickThroughWindow(w.Btn_Speichern);
  EXPECT_TRUE(messages.Requests().isEmpty());
  // A new IniFile reads what is on the disk, not what ini_ may hold in memory.
  EXPECT_EQ(IniFile(ini_->FileName()).ReadString("IntPrinzip", "Rahmenart", ""), "1");
}

TEST_F(DisplayOptionsWindowTest, LocalBaseOptionsOfTheParaboloid) {
  RunViewer([this](TForm42& viewer) {
    TForm6& w = OpenOptions(viewer);
    // The command sets the colours, writes them to the scene's section and closes the window, with
    // no separate click on Save. The section holds colours as decimal text.
    w.LokaleEinstellungen->trigger();
    EXPECT_EQ(FrameFillColour, 32768);
    EXPECT_EQ(ObjectColour[1], 16777215);
    EXPECT_EQ(ObjectColour[2], 255);
    EXPECT_EQ(ini_->ReadString("IntPrinzip", "RahmenFillColor", ""), "32768");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form6);
  });
}

TEST_F(DisplayOptionsWindowTest, InsertPutsTheFadedPanelBackAndChangesNothingOtherwise) {
  RunViewer([this](TForm42& viewer) {
    TForm6& w = OpenOptions(viewer);
    // The first Insert finds the panel in view and must not move the viewer.
    const QPoint at = viewer.pos();
    QKeyEvent insert(QEvent::KeyPress, Qt::Key_Insert, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Btn_Uebernehmen, &insert);
    EXPECT_EQ(viewer.pos(), at);
    EXPECT_FALSE(viewer.PanelFadedOut());
    viewer.Bedienflcheausblenden1Click();
    ASSERT_TRUE(viewer.PanelFadedOut());
    // The same event can be sent again because sendEvent delivers it at once and does not take
    // ownership of it.
    QCoreApplication::sendEvent(w.Btn_Uebernehmen, &insert);
    EXPECT_FALSE(viewer.PanelFadedOut());
    EXPECT_TRUE(Form6);
    // Insert left the options window open; Escape on the same button closes it.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w.Btn_Uebernehmen, &esc);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form6);
  });
}

TEST_F(DisplayOptionsWindowTest, OptionsOpenBesideTheViewerAndUseTakesTheScalingBoxAwayAtOnce) {
  RunViewer([this](TForm42& viewer) {
    // The frame mode at the start is not fixed here. If it is not 3, it is set through the options
    // window itself, since the scaling box of the viewer depends on it.
    if (FrameMode != 3) {
      QTest::mouseClick(OpenOptions(viewer).Rb_3, Qt::LeftButton);
      QTest::mouseClick(Form6->Btn_Uebernehmen, Qt::LeftButton);
      // Lets the closed window go, so that the next OpenOptions builds a new one and places it
      // again.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_EQ(FrameMode, 3);
    EXPECT_TRUE(viewer.Chb_Text->isVisibleTo(&viewer));
    TForm6& w = OpenOptions(viewer);
    const QRect screen = w.screen()->availableGeometry();
    // The frames are compared with their title bars, and the options window must also fit on the
    // usable part of the screen.
    EXPECT_FALSE(w.frameGeometry().intersects(viewer.frameGeometry()))
        << "options at " << w.x() << "," << w.y() << ", viewer at " << viewer.x() << "," << viewer.y();
    EXPECT_TRUE(screen.contains(w.frameGeometry())) << w.x() << "," << w.y() << " " << w.width() << "x" << w.height();
    QTest::mouseClick(w.Rb_2, Qt::LeftButton);
    QTest::mouseClick(w.Btn_Uebernehmen, Qt::LeftButton);
    EXPECT_EQ(FrameMode, 2);
    EXPECT_FALSE(viewer.Chb_Text->isVisibleTo(&viewer)) << "no scaling text without the background walls";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Going back to mode 3 has to bring the scaling box back as well.
    QTest::mouseClick(OpenOptions(viewer).Rb_3, Qt::LeftButton);
    QTest::mouseClick(Form6->Btn_Uebernehmen, Qt::LeftButton);
    EXPECT_TRUE(viewer.Chb_Text->isVisibleTo(&viewer));
  });
}

TEST_F(DisplayOptionsWindowTest, UseKeepsTheValuesAndCloses) {
  TForm6& w = OpenFor(114);
  w.Rb_1->click();
  // The two boxes set here without a click have to reach ShowAxes and PlaneGrid too.
  w.Chb_Scal->setChecked(false);
  w.Rb_EbeneMit->setChecked(true);
  QTest::mouseClick(w.Btn_Uebernehmen, Qt::LeftButton);
  EXPECT_EQ(FrameMode, 1);
  EXPECT_EQ(ShowAxes, 0);
  EXPECT_EQ(PlaneGrid, 1);
  // Use closes by a deferred delete, as Save and Cancel do in the tests above; the values were
  // checked before it, and closing is all that is left to see.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Form6);
}

}  // namespace
}  // namespace kv
