// The options window of the construction aids, driven as the user does, and the map of one object.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/scaling_dialog.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_options.h"
#include "objects2d/object_options_dialog.h"
#include "objects2d/operations/object_operation_commands.h"
#include "objects2d/operations/transformation_windows.h"
#include "support/failing_disk.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ScopedModalHook;

// The text "missing" is set before the read, so a key that gives no value shows up as a mismatch
// instead of passing for an empty or zero setting.
QString StoredObjektValue(const char* key) {
  QString value = QStringLiteral("missing");
  IniReadStr(GlobalIni, QStringLiteral("Objekt"), QString::fromLatin1(key), value);
  return value;
}

// The order matters in both directions. The program folder is set up before the settings are
// opened and the display settings loaded, and the settings are closed before the base class tears
// the folder down.
class ObjectOptionsWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    InstallObjectOperationCommands();
    // Section 42 shows the line boxes as well as the point colour. Under section 10 the first line
    // box and the reference point box are hidden, so tests that use them rely on this value.
    ActiveSection = 42;
  }
  void TearDown() override {
    // The colour hook is global and may hold references to a test's local variables, so it must
    // not stay set for the next test.
    SetColourPickHook({});
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  // "Auxiliary lines" of the graph window; `during` acts on the options window.
  void RunOptions(const std::function<void(TForm175&)>& during) {
    // The hook has to be in place before the command runs, because the window is modal and the
    // command returns only once it is gone. The counter proves that `during` really ran: without
    // it, a window that never opened would skip every expectation inside the callback unnoticed. A
    // callback that only looks at the window need not close it.
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      auto* form = dynamic_cast<TForm175*>(w);
      ASSERT_NE(form, nullptr);
      ++shown;
      during(*form);
    });
    RunGraphCommand(QStringLiteral("Button3Click"), nullptr);
    EXPECT_EQ(shown, 1);
    // The global pointer must be empty again, so the next call starts with a new window and not
    // with choices left in the old one.
    EXPECT_EQ(Form175.data(), nullptr);
  }
};

// Combo items and pen styles do not run in the same order: style 2 is item 3 and style 3 is item
// 2. Item 4 is no style of its own but style 0 with width 2. Each row is checked in both
// directions.
TEST(ObjectOptionsTable, ComboItemsAndPenStyles) {
  struct Row {
    std::uint8_t style;
    int width;
    int item;
  };
  const Row rows[] = {{0, 1, 0}, {0, 2, 4}, {1, 1, 1}, {2, 1, 3}, {3, 1, 2}};
  for (const Row& r : rows) {
    EXPECT_EQ(LineStyleItem(r.style, r.width), r.item);
    // 9 and 7 occur in no row, so an output that the call leaves unwritten is noticed.
    std::uint8_t style = 9;
    int width = 7;
    LineStyleOfItem(r.item, style, width);
    EXPECT_EQ(style, r.style);
    EXPECT_EQ(width, r.width);
  }
  // A style without an item gives -1, which is also the index of a combo box with nothing
  // selected. Turned back, -1 keeps the style passed in and sets only the width, here from 2 to 1.
  EXPECT_EQ(LineStyleItem(5, 1), -1);
  std::uint8_t style = 2;
  int width = 2;
  LineStyleOfItem(-1, style, width);
  EXPECT_EQ(style, 2);
  EXPECT_EQ(width, 1);
}

TEST_F(ObjectOptionsWindowTest, DottedAndSavedComesBackAfterARestart) {
  RunOptions([](TForm175& form) {
    EXPECT_EQ(form.Combo1->currentIndex(), 2);  // the default dash-dot
    EXPECT_EQ(form.Combo1->count(), 5);
    form.Combo1->setCurrentIndex(3);
    form.Chb_Speichern->setChecked(true);
    QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
  });
  EXPECT_EQ(AuxLineStyle, 2);
  // The file holds the combo item, not the pen style: item 3 is stored as "3" while AuxLineStyle
  // is 2.
  EXPECT_EQ(StoredObjektValue("HelplineStyle"), QStringLiteral("3"));
  EXPECT_EQ(StoredObjektValue("HelplineBold"), QStringLiteral("0"));
  // The value in memory is spoiled first, so the 2 found after loading can only come from the
  // file.
  AuxLineStyle = 0;
  LoadDisplaySettings();
  EXPECT_EQ(AuxLineStyle, 2);
  RunOptions([](TForm175& form) {
    EXPECT_EQ(form.Combo1->currentIndex(), 3);
    form.Combo2->setCurrentIndex(4);  // thick reflection line, not saved
    QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
  });
  // Without the save box the choice still takes effect for the running program: the width in
  // memory is 2 while the file keeps "0".
  EXPECT_EQ(MirrorLineWidth, 2);
  EXPECT_EQ(StoredObjektValue("HelpMirrBold"), QStringLiteral("0"));
}

TEST_F(ObjectOptionsWindowTest, SavingOnAFailingDiskSaysTheOptionsCouldNotBeSaved) {
  using testing_support::DiskFailure;
  const QString file = QDir::toNativeSeparators(GlobalIni->FileName());
  const std::pair<const char*, std::function<void(TForm175&)>> ways[] = {
      {"OK, saved",
       [](TForm175& form) {
         form.Combo1->setCurrentIndex(3);
         form.Chb_Speichern->setChecked(true);
         testing_support::ClickThroughWindow(form.Btn_Ok);
       }},
      {"Original state", [](TForm175& form) { testing_support::ClickThroughWindow(form.Btn_Urzustand); }},
  };
  // The stored style starts at "1", which differs from what either way would write ("3" for OK,
  // "2" for the original state), so a write that got through would change the bytes compared
  // below.
  IniWriteStr(GlobalIni, "Objekt", "HelplineStyle", "1");
  // The settings file as it is, and grown to 100 KB, which reaches the disk in several writes.
  for (const bool large : {false, true}) {
    SCOPED_TRACE(large ? "large" : "small");
    if (large) {
      // The batch gathers the 3000 entries, and its result tells whether they were written.
      GlobalIni->BeginBatch();
      for (int i = 0; i < 3000; ++i) GlobalIni->WriteString("Notes", QString("Note%1").arg(i), QString(30, u'n'));
      ASSERT_TRUE(GlobalIni->EndBatch());
    }
    const QByteArray before = Bytes("IniFiles/Global.ini");
    for (const auto& [name, way] : ways) {
      SCOPED_TRACE(name);
      for (const DiskFailure failure : testing_support::AllDiskFailures()) {
        SCOPED_TRACE(testing_support::DiskFailureName(failure));
        testing_support::MessageRecorder messages;
        {
          // The failure lasts only for this block, so the file is read back below with the disk
          // working again. The recorder is declared outside it and still holds the messages by
          // then.
          testing_support::ScopedDiskFailure disk(failure, before.size());
          ASSERT_TRUE(disk.Active());
          RunOptions(way);
        }
        // Exactly one message is expected however many keys were to be saved. The check is an
        // ASSERT because the next lines take element 0.
        ASSERT_EQ(messages.Indices(), QList<int>{187});
        EXPECT_EQ(messages.Requests()[0].type, MsgError);
        EXPECT_TRUE(messages.Texts()[0].contains("\n " + file + " \n Reason: ")) << messages.Texts()[0].toStdString();
        // A failed save must leave the earlier file whole, byte for byte, neither cut short nor
        // partly updated.
        EXPECT_EQ(Bytes("IniFiles/Global.ini"), before);
      }
    }
  }
  // Once the disk works again, the same steps save without a message, so an earlier failure leaves
  // nothing behind that blocks later saves.
  testing_support::MessageRecorder messages;
  RunOptions(ways[0].second);
  EXPECT_TRUE(messages.Requests().isEmpty());
  EXPECT_EQ(StoredObjektValue("HelplineStyle"), QStringLiteral("3"));
}

TEST_F(ObjectOptionsWindowTest, ThickIsStoredAsSolidWithBold) {
  RunOptions([](TForm175& form) {
    form.Combo1->setCurrentIndex(4);
    form.Chb_Speichern->setChecked(true);
    QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
  });
  // Item 4 is split over two keys, style 0 and bold 1. After loading, the pair has to be joined to
  // item 4 again; the style alone would select item 0, the thin solid line.
  EXPECT_EQ(StoredObjektValue("HelplineStyle"), QStringLiteral("0"));
  EXPECT_EQ(StoredObjektValue("HelplineBold"), QStringLiteral("1"));
  LoadDisplaySettings();
  RunOptions([](TForm175& form) { EXPECT_EQ(form.Combo1->currentIndex(), 4); });
}

// All three ways drop the edited options, but they differ in what follows: the button and Escape
// set DialogCancelled to 1 and redraw nothing, while the menu entry leaves it at 0 and redraws the
// objects.
TEST_F(ObjectOptionsWindowTest, CancelAndEscapeChangeNothingTheMenuCancelRepaints) {
  SetColourPickHook([](const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); });
  const ObjectOptions before = CurrentObjectOptions();
  // The steps are copied because the replacement below refers to the local counter; they are put
  // back at the end so that no later redraw reaches it.
  const GraphWindowSteps oldSteps = GraphSteps();
  int redraws = 0;
  GraphSteps().RedrawObjects = [&] { ++redraws; };
  for (const char* way : {"button", "escape", "menu"}) {
    SCOPED_TRACE(way);
    redraws = 0;
    RunOptions([&](TForm175& form) {
      QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
      // Colours hold red in the lowest byte, so QColor(255, 0, 0) becomes 0x0000FF. The pick
      // changes only the window's working copy; the global colour is compared after closing.
      EXPECT_EQ(form.Working().auxColour, 0x0000FFu);
      form.Combo1->setCurrentIndex(0);
      if (std::string_view(way) == "button") QTest::mouseClick(form.Btn_Abbruch, Qt::LeftButton);
      if (std::string_view(way) == "escape") QTest::keyClick(&form, Qt::Key_Escape);
      if (std::string_view(way) == "menu") form.bsSkinMainMenuBar1->actions().value(0)->trigger();
    });
    EXPECT_EQ(DialogCancelled, std::string_view(way) == "menu" ? 0 : 1);
    EXPECT_EQ(redraws > 0, std::string_view(way) == "menu");
    EXPECT_EQ(AuxLineColour, before.auxColour);
    EXPECT_EQ(AuxLineStyle, before.auxStyle);
  }
  GraphSteps() = oldSteps;
}

TEST_F(ObjectOptionsWindowTest, OriginStateWritesTheDefaultsEvenUnchecked) {
  // Memory and file are both moved away from the defaults first, so the values found afterwards
  // must come from the button.
  AuxLineColour = 0x123456;
  AuxLineStyle = 1;
  ReferencePointsVisible = false;
  IniWriteStr(GlobalIni, "Objekt", "HelplineStyle", "1");
  IniWriteStr(GlobalIni, "Objekt", "Refpkt", "0");
  RunOptions([](TForm175& form) {
    EXPECT_FALSE(form.Chb_Speichern->isChecked());
    QTest::mouseClick(form.Btn_Urzustand, Qt::LeftButton);
  });
  const std::pair<const char*, const char*> defaults[] = {
      {"HelplineCol", "0"},   {"HelplineStyle", "2"}, {"HelplineBold", "0"}, {"HelpMirrCol", "16711680"},
      {"HelpMirrStyle", "0"}, {"HelpMirrBold", "0"},  {"Refpkt", "1"},       {"RefpktCol", "32768"}};
  for (const auto& [key, value] : defaults) EXPECT_EQ(StoredObjektValue(key), QLatin1String(value)) << key;
  EXPECT_EQ(AuxLineColour, 0u);
  // Style 3 in memory matches the stored "2", since dash-dot is item 2. The line options take
  // effect at once, unlike the visibility of the reference points.
  EXPECT_EQ(AuxLineStyle, 3);
  EXPECT_FALSE(ReferencePointsVisible);  // until the next start
}

TEST_F(ObjectOptionsWindowTest, OutsideTheConstructionsOnlyThePointColourShows) {
  ActiveSection = 10;
  RunOptions([](TForm175& form) {
    // isHidden() reports whether the control itself was hidden, whereas isVisible() would also
    // depend on its parents being shown.
    EXPECT_TRUE(form.Combo1->isHidden());
    EXPECT_TRUE(form.Chb_Refpkt->isHidden());
    EXPECT_FALSE(form.BitBtn3->isHidden());
    EXPECT_FALSE(form.Chb_Speichern->isHidden());
  });
}

TEST_F(ObjectOptionsWindowTest, TheColourDialogStartsBlackAndKeepsItsLastColour) {
  QList<QColor> starts;
  SetColourPickHook([&](const QColor& start) {
    starts << start;
    return std::optional<QColor>(QColor(0, 0, 200));
  });
  AuxLineColour = 0x00FF00;
  RunOptions([](TForm175& form) {
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(form.BitBtn3, Qt::LeftButton);
    QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
  });
  // The first pick starts black although the current line colour is green. The second starts from
  // the colour just picked, even though another button opened it. Blue 200 is 0xC8 in the highest
  // of the three bytes, hence 0xC80000.
  EXPECT_EQ(starts, (QList<QColor>{QColor(0, 0, 0), QColor(0, 0, 200)}));
  EXPECT_EQ(AuxLineColour, 0xC80000u);
  EXPECT_EQ(RefPointColour, 0xC80000u);
}

// The command counts as available only once a window has been registered for it.
TEST_F(ObjectOptionsWindowTest, GetFunctionWaitsForItsWindow) {
  EXPECT_FALSE(GraphCommandAvailable(QStringLiteral("M_FunktionholenClick")));
  QPointer<QWidget> functions;
  RegisterGetFunctionWindow([&] {
    functions = new QWidget;
    functions->setAttribute(Qt::WA_DeleteOnClose);
    return functions.data();
  });
  EXPECT_TRUE(GraphCommandAvailable(QStringLiteral("M_FunktionholenClick")));
  int shown = 0;
  quint8 demoActive = 0;
  ScopedModalHook hook([&](QWidget*) {
    ++shown;
    // The flag is read while the window is up, because it is back at 0 when the command returns.
    demoActive = DemoActive;
  });
  RunGraphCommand(QStringLiteral("M_FunktionholenClick"), nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(demoActive, 1);
  EXPECT_EQ(DemoActive, 0);
}

TEST_F(ObjectOptionsWindowTest, PropertiesOfTheLastObjectOverNoObjectsDoNothing) {
  int opened = 0;
  // The registered opener only counts its calls, so an attempt to open the dialog would show even
  // though no window is returned.
  RegisterObjectDialog(Kind::KRE, [&]() -> QWidget* {
    ++opened;
    return nullptr;
  });
  ASSERT_TRUE(ObjectList.isEmpty());
  RunGraphCommand(QStringLiteral("Button19Click"), nullptr);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(EditMode, 0);
  EXPECT_EQ(PropertiesMode, 0);
}

TEST_F(ObjectOptionsWindowTest, OneObjectIsHandedOverAloneAndTheListsAreEmptiedAfterwards) {
  for (int i = 0; i < 5; ++i) ObjectList << ObjectKey(Kind::KRE, Store(Kind::KRE).Append());
  QStringList seen;
  // The opener records the shared selection at the moment it is called, as the lists are emptied
  // before the outer call returns. Five entries in `seen` mean that each list held exactly one
  // element: object 4 alone, not all five circles.
  RegisterTransformationWindow(PlaneMap::Rotation, [&]() -> QWidget* {
    seen << CurrentKind << QString::number(CurrentIndex) << QString::number(NewIndex) << SelectedKinds
         << SelectedIndices;
    return nullptr;
  });
  OpenTransformationForObject(QStringLiteral("KRE"), 4, 2);
  EXPECT_EQ(seen, (QStringList{"KRE", "4", "4", "KRE", "4"}));
  EXPECT_TRUE(SelectedKinds.isEmpty());
  EXPECT_TRUE(SelectedIndices.isEmpty());
  seen.clear();
  OpenTransformationForObject(QStringLiteral("KRE"), 1, 1);  // translation has no window yet
  // 9 stands for no map, so nothing is opened.
  OpenTransformationForObject(QStringLiteral("KRE"), 1, 9);
  EXPECT_TRUE(seen.isEmpty());
}

TEST(TransformationTable, MapsEachKindAllows) {
  struct Row {
    Kind kind;
    quint8 allowed;
  };
  // The allowed maps are a set of bits: 0x01 has one map, 0x3F the six lowest and 0xFF all eight.
  const Row rows[] = {{Kind::GHE, 0x01}, {Kind::TME, 0x01}, {Kind::GTE, 0x01}, {Kind::BVE, 0x01},
                      {Kind::KRE, 0x3F}, {Kind::PKT, 0x3F}, {Kind::PUF, 0x3F}, {Kind::ELL, 0x3F},
                      {Kind::GSE, 0xFF}, {Kind::STR, 0xFF}, {Kind::DRE, 0xFF}, {Kind::PLY, 0xFF}};
  for (const Row& r : rows) EXPECT_EQ(AllowedMaps(r.kind), r.allowed) << int(r.kind);
  EXPECT_EQ(TransformationWindowClass(PlaneMap::PointReflection), QStringLiteral("TForm169"));
  EXPECT_EQ(TransformationWord(PlaneMap::ShearY), QStringLiteral("shearing"));
}

}  // namespace
}  // namespace kv
