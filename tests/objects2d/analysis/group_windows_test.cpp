// The windows "Listing of all created object groups" and "Properties of groups", opened by the graph
// window's group commands: which kinds they list, what OK and Cancel do, and the controls per kind.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/analysis/analysis_windows.h"
#include "objects2d/analysis/group_properties_dialog.h"
#include "objects2d/analysis/group_state.h"
#include "objects2d/analysis/object_groups_window.h"
#include "objects2d/model/object_records.h"
#include "objects2d/model/object_state.h"
#include "objects2d/operations/object_visibility_commands.h"
#include "platform/help_viewer.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/object_dialog_driver.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::ScopedObjectColours;
using testing_support::ScopedObjectFont;

// Opens the two windows, works them with real clicks and keys, and checks what they leave in the
// global group style, the cancel and change flags and the object stores. Add puts records into a
// store and their keys into ObjectList. Run then opens the listing through a graph command, while
// WithProperties opens the properties window directly. Both hand the open window to a callback
// through a modal hook, so checks inside the callback see the state before closing and checks
// after it see the final result.
constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00;

// Appends a record and its key. The index counts per kind, so a second KRE becomes KRE-1 even when
// other kinds were added in between. The reference points into the kind's store; use it before
// adding more objects.
ObjectRecord& Add(Kind kind, bool hidden = false) {
  const qint32 index = Store(kind).Append();
  ObjectRecord& r = Objects(kind)[size_t(index)];
  // The offset comes from the record's own layout, so one helper serves every kind.
  r.SetByteAt(r.Layout().hidden, hidden ? 1 : 0);
  ObjectList << ObjectKey(kind, index);
  return r;
}

quint8 Hidden(Kind kind, qint32 i) {
  const ObjectRecord& r = Objects(kind)[size_t(i)];
  return r.ByteAt(r.Layout().hidden);
}
quint8 AuxLines(Kind kind, qint32 i) {
  const ObjectRecord& r = Objects(kind)[size_t(i)];
  return r.ByteAt(r.Layout().showAuxLines);
}
// Finds the byte by field name, for fields that several kinds have under one name. The name must
// exist in the kind's type, because the lookup result is dereferenced directly.
quint8 Byte(Kind kind, qint32 i, std::string_view field) {
  const ObjectRecord& r = Objects(kind)[size_t(i)];
  return r.ByteAt(qint32(FindField(r.Type(), field)->offset));
}
// The same lookup for 32-bit fields such as colours.
qint32 Int(Kind kind, qint32 i, std::string_view field) {
  const ObjectRecord& r = Objects(kind)[size_t(i)];
  return r.Get(Field<qint32>{FindField(r.Type(), field)->offset});
}

// Ticks a row without making it the current one. The row must exist, as item() returns null
// outside the list.
void Check(QListWidget* list, int row) { list->item(row)->setCheckState(Qt::Checked); }

class GroupWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Cleared before the counting step is set; the other way round the assignment would wipe the
    // counter.
    GraphSteps() = {};
    GraphSteps().UpdateObjectCommands = [this](int) { ++updates_; };
    InstallObjectVisibilityCommands();
    InstallGroupWindows();
  }
  void TearDown() override {
    // The counting step holds a pointer to this fixture object, and gtest builds a new one for
    // each test, so the step must not outlive it.
    GraphSteps() = {};
    ProgramFolderTest::TearDown();
  }

  // Runs the graph window's command with `listing` acting on the group listing and `properties` on
  // every group properties window it opens.
  void Run(const char* handler, const std::function<void(TForm159&)>& listing,
           const std::function<void(TForm178&)>& properties = {}) {
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      if (auto* form = dynamic_cast<TForm159*>(w)) {
        ++shown;
        listing(*form);
      } else if (auto* form = dynamic_cast<TForm178*>(w)) {
        ++propertiesShown_;
        // A test that passes no properties callback thereby states that the window must not open.
        // Calling the empty function would throw.
        ASSERT_TRUE(properties);
        properties(*form);
      }
    });
    // The checks that follow rely on the listing having been shown and closed by the time this
    // returns.
    RunGraphCommand(QString::fromLatin1(handler), nullptr);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Form159) << "the window is released when it closes";
  }

  // "Properties of groups" for `code`, opened as the group listing opens it.
  void WithProperties(const char* code, const std::function<void(TForm178&)>& act) {
    // Sets up by hand what the listing would have set: the mode, an opener window, the kind code
    // and a cleared cancel flag. The listing itself is created but never shown here.
    GroupPropertiesMode = 1;
    CreateOverOpener(Form159, nullptr);
    GroupKindCode = QString::fromLatin1(code);
    GroupPropertiesCancelled = 0;
    int shown = 0;
    {
      ScopedModalHook hook([&](QWidget* w) {
        if (auto* form = dynamic_cast<TForm178*>(w)) {
          ++shown;
          act(*form);
        }
      });
      RunGroupProperties(Form159.data());
    }
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Form178);
    // Nobody closes the listing on this path, so it is deleted here, and the mode is put back for
    // whatever runs next.
    delete Form159.data();
    GroupPropertiesMode = 0;
  }

  // Counts calls of the UpdateObjectCommands step.
  int updates_ = 0;
  // Adds up over all Run calls of one test.
  int propertiesShown_ = 0;
};

// ---- Properties of groups ----------------------------------------------------------------------

TEST_F(GroupWindowsTest, OkUntouchedHandsBackTheStartValues) {
  // Values that differ from the start style, so the checks below prove a reset: red must become
  // black, fill 1 must become 0 and Courier must become Arial.
  GroupPenColor = kRed;
  GroupFill = 1;
  GroupFontName = "Courier";
  WithProperties("KRE", [](TForm178& f) {
    EXPECT_EQ(f.windowTitle(), "Properties of groups");
    EXPECT_EQ(f.size(), QSize(398, 219));
    EXPECT_EQ(f.GroupBox3->y(), 22);
    EXPECT_EQ(FormHelpContext(&f), kGroupPropertiesHelpContext);
    ClickThroughWindow(f.Btn_Ok);
  });
  const GroupStyle s = CurrentGroupStyle();
  EXPECT_EQ(s.penColor, clBlack);
  EXPECT_EQ(s.penStyle, 0);
  EXPECT_EQ(s.penWidthCode, 1);
  EXPECT_EQ(s.brushColor, clBlue);
  EXPECT_EQ(s.brushStyle, 0);
  EXPECT_EQ(s.fill, 0);
  EXPECT_EQ(s.pointDiameter, 3);
  // The style starts on Arial, although the font dialog itself starts on MS Sans Serif, as a later
  // test shows.
  EXPECT_EQ(s.fontName, "Arial");
  EXPECT_EQ(s.fontSize, 8);
  EXPECT_EQ(s.fontColor, clBlack);
  EXPECT_EQ(s.fontStyle, 0);
  EXPECT_EQ(GroupPropertiesCancelled, 0);
  // OK counts as a change even when no control was touched.
  EXPECT_EQ(ObjectsChanged, 1);
}

// One expected layout: the kind code, the window height and which groups of controls are shown.
// penRow stands for four widgets that appear or vanish together.
struct ControlsCase {
  const char* code;
  int height;
  bool penRow, fill, brushList, brushColour, diameter, font;
};

TEST_F(GroupWindowsTest, TheControlsFollowTheKindClass) {
  const ControlsCase cases[] = {
      {"DRE", 219, true, true, true, true, false, false},   // area kinds
      {"POL", 176, true, false, false, false, false, false},  // line kinds: 43 pixels lower
      {"KRB", 176, true, false, false, false, false, false},
      {"PFE", 219, true, true, false, true, false, false},  // arrows
      {"PKT", 219, true, true, false, true, true, false},   // points
      {"TEE", 219, false, false, false, false, false, true},  // texts
  };
  for (const ControlsCase& c : cases) {
    SCOPED_TRACE(c.code);
    WithProperties(c.code, [&](TForm178& f) {
      EXPECT_EQ(f.height(), c.height);
      // The box shrinks by as much as the window: 146 - 103 = 43 and 219 - 176 = 43.
      EXPECT_EQ(f.GroupBox3->height(), c.height == 219 ? 146 : 103);
      // Together these two checks show that the buttons move up with the shorter box, staying
      // inside the window and below the box.
      EXPECT_LE(f.Btn_Ok->geometry().bottom(), f.height());
      EXPECT_GT(f.Btn_Ok->y(), f.GroupBox3->geometry().bottom());
      // The casts give the list a single element type, which the range loop needs for widgets of
      // different classes.
      for (QWidget* w : {static_cast<QWidget*>(f.Lbl_Art), static_cast<QWidget*>(f.Combo1),
                         static_cast<QWidget*>(f.BitBtn1), static_cast<QWidget*>(f.Pan_Col)})
        EXPECT_EQ(w->isVisibleTo(&f), c.penRow) << w->objectName().toStdString();
      EXPECT_EQ(f.Chb_Fuell->isVisibleTo(&f), c.fill);
      EXPECT_EQ(f.CbBoxBer->isVisibleTo(&f), c.brushList);
      EXPECT_EQ(f.Btn_Fuell->isVisibleTo(&f), c.brushColour);
      EXPECT_EQ(f.Pan_ColFuell->isVisibleTo(&f), c.brushColour);
      EXPECT_EQ(f.Lbl_Durchmesser->isVisibleTo(&f), c.diameter);
      EXPECT_EQ(f.Sp_DM->isVisibleTo(&f), c.diameter);
      EXPECT_EQ(f.Btn_Col1->isVisibleTo(&f), c.font);
      EXPECT_EQ(f.Lbl_Durchmesser->text(), "Diameter:");
      ClickThroughWindow(f.Btn_Abbruch);
    });
  }
}

TEST_F(GroupWindowsTest, AListChoiceCountsOnLeavingTheList) {
  WithProperties("KRE", [](TForm178& f) {
    f.Combo1->setCurrentIndex(4);
    f.CbBoxBer->setCurrentIndex(3);
    // Selecting a row has not written anything yet; both values are still the start values.
    EXPECT_EQ(GroupPenWidthCode, 1);
    EXPECT_EQ(GroupBrushStyle, 0);
    // Sent by hand so that the values can be checked between two choices. sendEvent delivers at
    // once and does not take ownership, so one event on the stack serves all three calls.
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(f.Combo1, &out);
    QApplication::sendEvent(f.CbBoxBer, &out);
    // One list row sets two values: row 4 gives style 0 with width code 2, and row 2 further down
    // gives style 3 with width code 1. The second choice therefore also has to undo the width of
    // the first.
    EXPECT_EQ(GroupPenStyle, 0);
    EXPECT_EQ(GroupPenWidthCode, 2);
    // Row 3 of the fill list stands for brush style 5, so row and style number are not the same.
    EXPECT_EQ(GroupBrushStyle, 5);
    f.Combo1->setCurrentIndex(2);
    QApplication::sendEvent(f.Combo1, &out);
    EXPECT_EQ(GroupPenStyle, 3);
    EXPECT_EQ(GroupPenWidthCode, 1);
    // The diameter and the fill box are checked only after OK, without a focus event of their own.
    f.Sp_DM->setValue(5);
    f.Chb_Fuell->setChecked(true);
    ClickThroughWindow(f.Btn_Ok);
  });
  EXPECT_EQ(GroupFill, 1);
  EXPECT_EQ(GroupPointDiameter, 5);
  EXPECT_EQ(GroupBrushStyle, 5);
}

// Searches for one exact colour and ignores alpha. The colour is a QRgb, with red in the high
// byte, unlike the TColor constants above.
bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

TEST_F(GroupWindowsTest, ColourChoicesRedrawTheItemsAndTheDialogKeepsTheLastColour) {
  // Answers for three openings in order: red for the line, green for the fill, and no value for
  // the cancelled third one.
  ScopedObjectColours colours({kRed, kGreen, std::nullopt});
  WithProperties("KRE", [](TForm178& f) {
    // Shows that the list has no red beforehand, so the red found after the click must come from
    // the choice.
    EXPECT_FALSE(HasColour(f.Combo1->grab().toImage(), qRgb(255, 0, 0)));
    ClickThroughWindow(f.BitBtn1);
    EXPECT_EQ(GroupPenColor, kRed);
    EXPECT_EQ(f.Pan_Col->Colour(), kRed);
    EXPECT_TRUE(HasColour(f.Combo1->grab().toImage(), qRgb(255, 0, 0)));
    EXPECT_FALSE(HasColour(f.CbBoxBer->grab().toImage(), qRgb(0, 255, 0)));
    ClickThroughWindow(f.Btn_Fuell);
    EXPECT_EQ(GroupBrushColor, kGreen);
    EXPECT_TRUE(HasColour(f.CbBoxBer->grab().toImage(), qRgb(0, 255, 0)));
    ClickThroughWindow(f.BitBtn1);  // cancelled: nothing changes
    EXPECT_EQ(GroupPenColor, kRed);
    ClickThroughWindow(f.Btn_Ok);
  });
  // The third opening comes from the line button, yet it starts on green, the fill colour chosen
  // last, and not on the line's red.
  EXPECT_EQ(colours.Starts(), (QList<TColor>{clBlack, kRed, kGreen}));
}

TEST_F(GroupWindowsTest, TheFontStartsOnMsSansSerifAndHandsBackTheChoice) {
  ObjectFont chosen{"Courier", 12, 3, kRed};
  ScopedObjectFont font(chosen);
  WithProperties("TME", [](TForm178& f) {
    ClickThroughWindow(f.Btn_Col1);
    // The second opening must start on the font chosen in the first, which is why the button is
    // clicked twice.
    ClickThroughWindow(f.Btn_Col1);
    ClickThroughWindow(f.Btn_Ok);
  });
  // Asserted first, because the lines below index into the list.
  ASSERT_EQ(font.Starts().size(), 2);
  EXPECT_EQ(font.Starts()[0].name, "MS Sans Serif");
  EXPECT_EQ(font.Starts()[0].size, 8);
  EXPECT_EQ(font.Starts()[1].name, "Courier");
  EXPECT_EQ(GroupFontName, "Courier");
  EXPECT_EQ(GroupFontSize, 12);
  EXPECT_EQ(GroupFontStyle, 3);
  EXPECT_EQ(GroupFontColor, kRed);
}

TEST_F(GroupWindowsTest, AFontNameOutsideTheRecordsCodePageIsRefused) {
  ObjectFont chosen{"Ωmega Sans", 12, 3, kRed};
  ScopedObjectFont font(chosen);
  MessageRecorder messages;
  // Kept from before the window opens, as a refused font must leave these values in place.
  const QString name = GroupFontName;
  const quint8 size = GroupFontSize;
  WithProperties("TME", [](TForm178& f) {
    ClickThroughWindow(f.Btn_Col1);
    ClickThroughWindow(f.Btn_Ok);
  });
  ASSERT_EQ(messages.Texts().size(), 1);
  // The message quotes the character that cannot be stored, not just the font name.
  EXPECT_TRUE(messages.Texts()[0].contains("\"Ω\"")) << messages.Texts()[0].toStdString();
  EXPECT_EQ(GroupFontName, name);
  // The refusal covers the whole choice: size 12 would fit, but is not taken without its name.
  EXPECT_EQ(GroupFontSize, size);
}

TEST_F(GroupWindowsTest, EscapeCancelAndTheMenuReportACancel) {
  for (const char* way : {"escape", "button", "menu"}) {
    SCOPED_TRACE(way);
    // Reset in each pass so that one way of closing cannot hide a fault in the next;
    // WithProperties clears the cancel flag in the same way.
    ObjectsChanged = 0;
    WithProperties("DRE", [&](TForm178& f) {
      // Sent to the native window, so the key takes the normal path to whichever widget has the
      // focus.
      if (std::string_view(way) == "escape") QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
      if (std::string_view(way) == "button") ClickThroughWindow(f.Btn_Abbruch);
      if (std::string_view(way) == "menu") f.findChild<QAction*>("Beenden1")->trigger();
      EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(GroupPropertiesCancelled, 1);
    EXPECT_EQ(ObjectsChanged, 0);
  }
}

// ---- Group listing -----------------------------------------------------------------------------

struct EmptyCase {
  const char* handler;
  const char* word;
};

TEST_F(GroupWindowsTest, WithoutObjectsOkAsksForAGroupAndStaysOpen) {
  for (const EmptyCase& c : {EmptyCase{"Button12Click", "hide"}, EmptyCase{"Button16Click", "show"},
                             EmptyCase{"Button2Click", "delete"}}) {
    SCOPED_TRACE(c.handler);
    MessageRecorder messages;
    Run(c.handler, [](TForm159& f) {
      EXPECT_EQ(f.ChLB_Art->count(), 0);
      ClickThroughWindow(f.Btn_Ok);
      EXPECT_TRUE(f.isVisible());
      ClickThroughWindow(f.Btn_Abbruch);
    });
    // Exactly one message: OK with nothing ticked asks for a group, and Cancel closes without
    // asking.
    ASSERT_EQ(messages.Indices(), QList<int>{181});
    EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("To %1 a group it must be selected !").arg(c.word)));
    EXPECT_EQ(DialogCancelled, 1);
  }
  // The counter covers all three commands, none of which changed anything.
  EXPECT_EQ(updates_, 0);
}

TEST_F(GroupWindowsTest, HideListsKindsWithAVisibleObjectAndShowKindsWithAHiddenOne) {
  // KRE gets one hidden and one visible object, so it belongs in both listings; TEE has only a
  // hidden one, DRE and PKT only a visible one.
  Add(Kind::DRE);
  Add(Kind::KRE, true);
  Add(Kind::PKT);
  Add(Kind::TEE, true);
  Add(Kind::KRE);
  ObjectList << "KRE-x" << "KRE-9" << "XYZ-0";  // keys that name no object are passed over
  Run("Button12Click", [](TForm159& f) {
    EXPECT_EQ(f.windowTitle(), "Hide all objects of a group");
    EXPECT_TRUE(f.ChLB_Art->isVisibleTo(&f));
    EXPECT_FALSE(f.Lb_Art->isVisibleTo(&f));
    EXPECT_FALSE(f.Btn_Eigenschaft->isVisibleTo(&f));
    // The listing has its own order of kinds: DRE was added first but comes last.
    EXPECT_EQ(f.KindCodes(), (QStringList{"KRE", "PKT", "DRE"}));
    EXPECT_EQ(f.ChLB_Art->currentRow(), 0);
    EXPECT_EQ(f.ChLB_Art->y(), 28);
    EXPECT_EQ(f.size(), QSize(436, 297));
    EXPECT_EQ(f.Btn_Ok->x(), 89);
    EXPECT_EQ(f.Btn_Abbruch->x(), 231);
    Check(f.ChLB_Art, 0);
    ClickThroughWindow(f.Btn_Ok);
  });
  // KRE-0 was hidden before and stays so; KRE-1 is the one the command changes.
  EXPECT_EQ(Hidden(Kind::KRE, 0), 1);
  EXPECT_EQ(Hidden(Kind::KRE, 1), 1);
  EXPECT_EQ(AuxLines(Kind::KRE, 1), 0);
  EXPECT_EQ(Hidden(Kind::DRE, 0), 0);
  // One update for the whole command, and hiding does not count as a change to the objects.
  EXPECT_EQ(updates_, 1);
  EXPECT_EQ(ObjectsChanged, 0);
  Run("Button16Click", [](TForm159& f) {
    EXPECT_EQ(f.windowTitle(), "Show all objects of a group");
    // PKT and DRE are missing because their objects are still visible.
    EXPECT_EQ(f.KindCodes(), (QStringList{"KRE", "TEE"}));
    ClickThroughWindow(f.Btn_Abbruch);
  });
}

TEST_F(GroupWindowsTest, ShowingSetsRelationLinesOnlyForKindsThatCarryThem) {
  Add(Kind::KRE, true);
  Add(Kind::GHE, true);
  Add(Kind::BHO, true);
  Add(Kind::TEE, true);
  Run("Button16Click", [](TForm159& f) {
    ASSERT_EQ(f.KindCodes(), (QStringList{"KRE", "TEE", "GHE", "BHO"}));
    // Ticks every listed kind, so all four objects must become visible while the relation lines
    // are expected for KRE but not for GHE.
    for (int i = 0; i < 4; ++i) Check(f.ChLB_Art, i);
    ClickThroughWindow(f.Btn_Ok);
  });
  for (Kind kind : {Kind::KRE, Kind::GHE, Kind::BHO, Kind::TEE}) EXPECT_EQ(Hidden(kind, 0), 0);
  EXPECT_EQ(AuxLines(Kind::KRE, 0), 1);
  EXPECT_EQ(AuxLines(Kind::GHE, 0), 0);
}

TEST_F(GroupWindowsTest, DeletingTwoOfThreeKindsKeepsTheThirdKindsKeysInOrder) {
  Add(Kind::KRE);
  Add(Kind::PKT);
  Add(Kind::DRE);
  Add(Kind::PKT);
  Add(Kind::KRE);
  Store(Kind::KRE).undo = Store(Kind::KRE).objects;
  // The queued No answers the first confirmation; after that the default Yes applies. One listing
  // thus covers both a refused and an accepted deletion.
  MessageRecorder messages(MrYes);
  messages.Answer({MrNo});
  Run("Button2Click", [&](TForm159& f) {
    EXPECT_EQ(f.windowTitle(), "Deletion of object groups");
    ASSERT_EQ(f.KindCodes(), (QStringList{"KRE", "PKT", "DRE"}));
    Check(f.ChLB_Art, 0);
    Check(f.ChLB_Art, 2);
    ClickThroughWindow(f.Btn_Ok);  // "No": nothing changes
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(ObjectList.size(), 5);
    EXPECT_EQ(High(Kind::KRE), 1);
    ClickThroughWindow(f.Btn_Ok);
  });
  ASSERT_EQ(messages.Indices(), (QList<int>{200, 200}));
  EXPECT_TRUE(messages.Texts()[0].contains("Do you really want to delete all objects of the chosen groups ?"));
  // The points stood second and fourth among the five keys. They close up in the same order and
  // keep their indices, since these count within the kind.
  EXPECT_EQ(ObjectList, (QStringList{"PKT-0", "PKT-1"}));
  EXPECT_EQ(High(Kind::KRE), -1);
  EXPECT_TRUE(Objects(Kind::KRE).empty());
  EXPECT_TRUE(Store(Kind::DRE).snapshot.empty());
  EXPECT_EQ(Store(Kind::KRE).undo.size(), 3u);
  // High is the last index, so 1 means two points remain, while -1 above means no circle is left.
  EXPECT_EQ(High(Kind::PKT), 1);
  EXPECT_EQ(ObjectsChanged, 1);
  EXPECT_EQ(DialogCancelled, 0);
}

TEST_F(GroupWindowsTest, RestylingCirclesThenCancelRestoresThem) {
  // Green differs from both the start black and the chosen red, so a restored colour cannot be
  // mistaken for either.
  Add(Kind::KRE).Set(TKreis::PenColor, qint32(kGreen));
  Add(Kind::DRE);
  Add(Kind::KRE, true).Set(TKreis::PenColor, qint32(kGreen));
  ScopedObjectColours colours({kRed, kRed});
  // The cancelled pass has to come first: it puts green back, and the second pass then leaves red
  // in the records. In the other order the circles would already be red when the cancel is tested.
  for (const bool cancel : {true, false}) {
    SCOPED_TRACE(cancel);
    Run(
        "M_Grupp_EigenClick",
        [&](TForm159& f) {
          EXPECT_EQ(f.windowTitle(), "Change group properties");
          EXPECT_TRUE(f.Lb_Art->isVisibleTo(&f));
          EXPECT_FALSE(f.ChLB_Art->isVisibleTo(&f));
          EXPECT_EQ(f.Btn_Ok->x(), 7);
          EXPECT_EQ(f.Btn_Eigenschaft->x(), 134);
          EXPECT_EQ(f.Btn_Abbruch->x(), 316);
          EXPECT_EQ(f.Btn_Eigenschaft->text(), "P&roperties of groups");  // "&Print" holds P
          ASSERT_EQ(f.KindCodes(), (QStringList{"KRE", "DRE"}));
          EXPECT_EQ(f.Lb_Art->currentRow(), 0);
          ClickThroughWindow(f.Btn_Eigenschaft);
          EXPECT_EQ(GroupKindCode, "KRE");
          // The new style is in the records as soon as the properties window closes, while the
          // listing is still open. That is why Cancel in the listing has something to restore.
          EXPECT_EQ(Int(Kind::KRE, 0, "PenColor"), kRed);
          EXPECT_EQ(Int(Kind::KRE, 1, "PenColor"), kRed);  // hidden ones too
          EXPECT_EQ(Byte(Kind::KRE, 1, "PenWidth"), 2);
          EXPECT_TRUE(f.isVisible());
          ClickThroughWindow(cancel ? f.Btn_Abbruch : f.Btn_Ok);
        },
        [](TForm178& p) {
          ClickThroughWindow(p.BitBtn1);
          p.Combo1->setCurrentIndex(4);
          ClickThroughWindow(p.Btn_Ok);
        });
    EXPECT_EQ(DialogCancelled, cancel ? 1 : 0);
    EXPECT_EQ(GroupPropertiesMode, 0);
    if (cancel) {
      EXPECT_EQ(Int(Kind::KRE, 0, "PenColor"), kGreen);
      EXPECT_EQ(Int(Kind::KRE, 1, "PenColor"), kGreen);
      // Add never set a width, so the value to come back is 0, not the start style's 1.
      EXPECT_EQ(Byte(Kind::KRE, 1, "PenWidth"), 0);
    }
  }
  // Read after the confirmed pass: OK keeps the style, for the hidden circle too.
  EXPECT_EQ(Int(Kind::KRE, 1, "PenColor"), kRed);
}

TEST_F(GroupWindowsTest, RestyledArcsPolygonsAndPointsTakeTheStartBrush) {
  for (Kind kind : {Kind::KRB, Kind::PLY, Kind::PKT}) {
    ObjectRecord& r = Add(kind);
    // The three kinds have different record types, so the fields are found by name. Green, 5 and 1
    // all differ from the start brush of blue, 0 and 0.
    r.Set(Field<qint32>{FindField(r.Type(), "BrushColor")->offset}, qint32(kGreen));
    r.SetByteAt(qint32(FindField(r.Type(), "BrushStyle")->offset), 5);
    r.SetByteAt(qint32(FindField(r.Type(), "Filled")->offset), 1);
  }
  Run(
      "M_Grupp_EigenClick",
      [](TForm159& f) {
        ASSERT_EQ(f.KindCodes(), (QStringList{"KRB", "PLY", "PKT"}));
        // Restyles all three kinds within one listing; the current row decides which kind the
        // properties button takes.
        for (int row = 0; row < 3; ++row) {
          f.Lb_Art->setCurrentRow(row);
          ClickThroughWindow(f.Btn_Eigenschaft);
        }
        ClickThroughWindow(f.Btn_Ok);
      },
      [](TForm178& p) { ClickThroughWindow(p.Btn_Ok); });
  EXPECT_EQ(propertiesShown_, 3);
  for (Kind kind : {Kind::KRB, Kind::PLY, Kind::PKT}) {
    SCOPED_TRACE(KindCode(kind).toStdString());
    // The brush is written even where the window offers no control for it: for KRB the fill box,
    // the fill list and the fill colour button are all hidden.
    EXPECT_EQ(Int(kind, 0, "BrushColor"), clBlue);
    EXPECT_EQ(Byte(kind, 0, "BrushStyle"), 0);
    EXPECT_EQ(Byte(kind, 0, "Filled"), 0);
  }
  // The start diameter of 3 arrives in the point's size field as a floating-point number.
  EXPECT_EQ(Objects(Kind::PKT)[0].Get(TPunkt::PointSize), 3.0);
}

TEST_F(GroupWindowsTest, PropertiesOfGroupsWithAnEmptyListOpensNothing) {
  Run("M_Grupp_EigenClick", [](TForm159& f) {
    EXPECT_EQ(f.Lb_Art->count(), 0);
    // Without a current row the button has nothing to open. OK then closes the listing without a
    // cancel, whereas the tick listings refuse OK when nothing is chosen.
    ClickThroughWindow(f.Btn_Eigenschaft);
    ClickThroughWindow(f.Btn_Ok);
  });
  EXPECT_EQ(propertiesShown_, 0);
  EXPECT_EQ(DialogCancelled, 0);
}

TEST_F(GroupWindowsTest, F1AndHelpOpenTheirPages) {
  // The help folder is global, so the old one is kept and put back at the end.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  MessageRecorder messages;
  const struct {
    const char* handler;
    int page;
  } cases[] = {{"Button12Click", 1965}, {"Button16Click", 1966}, {"Button2Click", 1967}, {"M_Grupp_EigenClick", 1968}};
  // Gives the properties listing a group, without which its button would not open the second
  // window.
  Add(Kind::KRE);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    Run(
        c.handler,
        [&](TForm159& f) {
          QTest::keyClick(f.windowHandle(), Qt::Key_F1);
          // Stops the callback before the window is dereferenced. F1 leads to the context shared
          // by all four listings, and the menu item to the page of the command in use.
          ASSERT_TRUE(HelpWindow());
          EXPECT_EQ(HelpWindow()->CurrentContext(), kGroupListingHelpContext);
          f.findChild<QAction*>("Hilfe1")->trigger();
          EXPECT_EQ(HelpWindow()->CurrentContext(), c.page);
          // In the other modes this button is hidden.
          if (f.Mode() == GroupListingMode::Properties) ClickThroughWindow(f.Btn_Eigenschaft);
          ClickThroughWindow(f.Btn_Abbruch);
        },
        [](TForm178& p) {
          QTest::keyClick(p.windowHandle(), Qt::Key_F1);
          EXPECT_EQ(HelpWindow()->CurrentContext(), kGroupPropertiesHelpContext);
          p.findChild<QAction*>("Hilfe1")->trigger();
          EXPECT_EQ(HelpWindow()->CurrentContext(), kGroupPropertiesHelpPage);
          ClickThroughWindow(p.Btn_Abbruch);
        });
  }
  // The help window stays open after the listings close, so it is deleted here before the folder
  // changes back.
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

TEST_F(GroupWindowsTest, EscapeInTheListingActsAsCancel) {
  Add(Kind::KRE).Set(TKreis::PenColor, qint32(kGreen));
  Run(
      "M_Grupp_EigenClick",
      [](TForm159& f) {
        ClickThroughWindow(f.Btn_Eigenschaft);
        // The properties were confirmed untouched, so the green circle has taken the start black.
        // Escape therefore has a real change to undo.
        EXPECT_EQ(Int(Kind::KRE, 0, "PenColor"), clBlack);
        QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
        EXPECT_FALSE(f.isVisible());
      },
      [](TForm178& p) { ClickThroughWindow(p.Btn_Ok); });
  EXPECT_EQ(DialogCancelled, 1);
  // Escape in the listing restores the records just as its Cancel button does.
  EXPECT_EQ(Int(Kind::KRE, 0, "PenColor"), kGreen);
}

}  // namespace
}  // namespace kv
