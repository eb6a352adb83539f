/*
 * Drives the tools palette over the 3D viewer: loading and saving scenes and blocks, which
 * commands are on, help, and the viewer's rotation box. Run opens a scene, and a modal hook hands
 * the palette to the test body while the viewer is up, so checks on the open scene belong in that
 * body. File dialogs take their names from answers_ in order and are logged in requests_, so a
 * name must be queued before the click that asks for it. The scene itself is global, in
 * ObjectOrder, ObjectStores3D and ObjectFileName, and closing the viewer empties it.
 */
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/number_text.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_picture_window.h"
#include "objects3d/files/example_scenes3d.h"
#include "objects3d/files/object_files3d.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/objects3d_commands.h"
#include "objects3d/objects3d_fixture.h"
#include "objects3d/palette/editor_windows.h"
#include "objects3d/palette/tools_panel.h"
#include <QCheckBox>
#include <cmath>
#include <cstring>
#include <map>

#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/dialogs/object_list_rows3d.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "support/failing_disk.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

// A window of a later module standing in for its row: it counts its openings and says it is open.
struct StandIn {
  int opened = 0;
  bool open = false;
  EditorWindowRow Row(bool dialog = true) {
    return {[this] { ++opened; }, [this] { return open; }, [this] { open = false; }, dialog, !dialog};
  }
};

class ToolsPaletteTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterObjects3dCommands({});
    // Writes the example scenes into the test's own folder, where the tests load them by name and
    // may try to overwrite them.
    for (const QString& name : ExampleSceneFileNames3D()) Put("Graph3D/" + name, *ExampleSceneFile3D(name));
    oldDialog_ = SetFileDialogHook([this](const FileDialogRequest& request) {
      requests_ << request;
      // Each dialog uses up one queued name. With none left it returns an empty name, so no file
      // is chosen.
      return answers_.isEmpty() ? QString() : answers_.takeFirst();
    });
  }
  void TearDown() override {
    SetFileDialogHook(oldDialog_);
    for (const char* w : {"TForm187", "TForm189", "TForm191", "TForm192", "TForm198", "TForm211", "TForm217", "TForm218"})
      UnregisterEditorWindow(QLatin1String(w));
    delete Form42.data();
    ProgramFolderTest::TearDown();
  }
  // Opens the object scene with the example (0 empty) and runs `body` while the viewer is shown.
  void Run(int example, const std::function<void(TForm186&)>& body) {
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      ++shown;
      // Lets the pending events run first, after which the palette must exist as a child of the
      // viewer.
      QCoreApplication::processEvents();
      ASSERT_TRUE(Form186);
      ASSERT_EQ(Form186->parentWidget(), w);
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Form186.data()));
      body(*Form186);
      // The body may have closed the viewer already, hence the check.
      if (Form42) Form42->close();
    });
    // The hook, and with it the body, runs inside this call. The count then shows that the viewer
    // came up exactly once and that the body was not skipped.
    OpenObjectScene(example);
    EXPECT_EQ(shown, 1);
  }
  QString Graph3d(const QString& name) const { return Home("Graph3D/" + name); }

  QList<FileDialogRequest> requests_;
  QStringList answers_;

 private:
  FileDialogAnswer oldDialog_;
};

TEST_F(ToolsPaletteTest, AnExampleOpensWithThePaletteAndClosingTheViewerEmptiesTheScene) {
  Run(1, [&](TForm186& p) {
    EXPECT_EQ(SceneCode, 305);
    EXPECT_FALSE(ObjectOrder.isEmpty());
    EXPECT_GT(SolidSegs.size(), 1u);
    EXPECT_TRUE(Form41->windowTitle().startsWith("3D - Objects in space  [Beispiel1.ddo] -"));
    EXPECT_EQ(Example3DObjectFile, 100);
    // The palette covers the top of the drawing window.
    EXPECT_EQ(p.geometry().topLeft(), Form41->geometry().topLeft());
    EXPECT_GE(p.width(), std::min(Form41->width(), p.minimumSizeHint().width()));
    // Every kind's dialog is registered; the file commands work.
    for (QPushButton* kind : {p.BitBtn5, p.BitBtn1, p.BitBtn7, p.BitBtn6, p.BitBtn2, p.BitBtn4, p.BitBtn9, p.BitBtn12,
                              p.BitBtn11, p.bsSkinSpeedButton1, p.BitBtn10, p.BitBtn3})
      EXPECT_TRUE(kind->isEnabled()) << kind->objectName().toStdString();
    EXPECT_TRUE(p.SpeedButton1->isEnabled());
    EXPECT_TRUE(p.SpeedButton2->isEnabled());
    // The button that brings the palette back is shown only while the palette is closed.
    EXPECT_FALSE(Form42->Btn_Tool->isVisible());
    // Escape closes the palette alone; viewer and scene stay.
    QTest::keyClick(&p, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Form186);
    ASSERT_TRUE(Form42->Btn_Tool->isVisible());
    EXPECT_EQ(Form42->frameGeometry().height(), 338);
    ClickThroughWindow(Form42->Btn_Tool);
    ASSERT_TRUE(Form186);
    EXPECT_TRUE(Form186->isVisible());
    // Reopening the palette keeps the objects and the save command but clears the file name.
    EXPECT_FALSE(ObjectOrder.isEmpty());
    EXPECT_TRUE(Form186->SpeedButton2->isEnabled());
    EXPECT_EQ(ObjectFileName, "");
  });
  EXPECT_FALSE(Form186);
  EXPECT_TRUE(ObjectOrder.isEmpty());
  EXPECT_TRUE(SolidSegs.empty());
}

TEST_F(ToolsPaletteTest, ABlockLoadsOnceAndTheScaleFollowsIt) {
  Run(0, [&](TForm186& p) {
    EXPECT_TRUE(ObjectOrder.isEmpty());
    // There is nothing to save as a block in an empty scene; the button comes on with the first
    // objects.
    EXPECT_FALSE(p.SpeedButton4->isEnabled());
    MessageRecorder messages;
    answers_ << Graph3d("Stuhl1.blo");
    ClickThroughWindow(p.SpeedButton3);
    EXPECT_TRUE(messages.Requests().isEmpty());
    ASSERT_FALSE(ObjectOrder.isEmpty());
    EXPECT_EQ(requests_.value(0).title, "Open block file");
    EXPECT_EQ(requests_.value(0).filter, "3D block files *.blo|*.blo");
    const QStringList order = ObjectOrder;
    EXPECT_GT(SolidSegs.size(), 1u);
    EXPECT_TRUE(p.SpeedButton4->isEnabled());
    // The same block under a name in lower case is still recognised: message 202 comes and the
    // order of the objects is unchanged.
    answers_ << Graph3d("stuhl1.blo");
    ClickThroughWindow(p.SpeedButton3);
    EXPECT_EQ(messages.Indices(), QList<int>{202});
    EXPECT_TRUE(messages.Texts().value(0).contains("[stuhl1]"));
    EXPECT_EQ(ObjectOrder, order);
  });
}

TEST_F(ToolsPaletteTest, ABlockSavedUnderATypedNameIsListedAndNamedAsTyped) {
  // The ending is added unless the name already has it in upper or lower case. A point inside the
  // name is no ending, so "v1.2" becomes "v1.2.blo", while "Desk.BLO" stays as typed.
  const std::pair<const char*, const char*> cases[] = {
      {"Blck a.b", "Blck a.b.blo"}, {"chair", "chair.blo"}, {"v1.2", "v1.2.blo"}, {"Desk.BLO", "Desk.BLO"}};
  for (const auto& c : cases) {
    const char* typed = c.first;  // named copies: a lambda may not capture a structured binding (clang)
    const char* written = c.second;
    SCOPED_TRACE(typed);
    // Cuts the four characters of the ending: "Blck a.b.blo" gives the block name "Blck a.b".
    const QString block = QString::fromUtf8(written).chopped(4);
    Run(1, [&](TForm186& p) {
      answers_ << Graph3d(QString::fromUtf8(typed));
      ClickThroughWindow(p.SpeedButton4);
    });
    // The folder is listed because the listing shows the name as it was written; asking for the
    // file would also succeed with other letter case on some disks.
    QDir folder(Home("Graph3D"));
    folder.setNameFilters({"*.blo"});
    EXPECT_TRUE(folder.entryList(QDir::Files).contains(QString::fromUtf8(written)));
    Run(0, [&](TForm186& p) {
      MessageRecorder messages;
      // Two answers for two clicks: the first loads the block, the second offers it again.
      answers_ << Graph3d(QString::fromUtf8(written)) << Graph3d(QString::fromUtf8(written));
      ClickThroughWindow(p.SpeedButton3);
      EXPECT_TRUE(messages.Requests().isEmpty());
      ASSERT_FALSE(ObjectOrder.isEmpty());
      // The same block again is refused by its name, as it was typed.
      ClickThroughWindow(p.SpeedButton3);
      ASSERT_EQ(messages.Indices(), QList<int>{202});
      EXPECT_TRUE(messages.Texts().value(0).contains(u'[' + block + u']')) << messages.Texts().value(0).toStdString();
    });
  }
}

TEST_F(ToolsPaletteTest, AnOlderBlockFileWhoseNameStopsAtAPointLoadsOnce) {
  // Saved when the block was named up to the first point of the file name: "Old.v2.blo" holds "Old".
  Run(1, [&](TForm186& p) {
    answers_ << Graph3d("Old.blo");
    ClickThroughWindow(p.SpeedButton4);
  });
  // Only the file is renamed; the block name stored inside stays "Old", so the two no longer
  // agree.
  ASSERT_TRUE(QFile::rename(Graph3d("Old.blo"), Graph3d("Old.v2.blo")));
  Run(0, [&](TForm186& p) {
    MessageRecorder messages;
    answers_ << Graph3d("Old.v2.blo") << Graph3d("Old.v2.blo");
    ClickThroughWindow(p.SpeedButton3);
    EXPECT_TRUE(messages.Requests().isEmpty());
    const QStringList order = ObjectOrder;
    ASSERT_FALSE(order.isEmpty());
    ClickThroughWindow(p.SpeedButton3);
    ASSERT_EQ(messages.Indices(), QList<int>{202});
    // The refusal names the block by what the file holds, "[Old]", and not by the file name.
    EXPECT_TRUE(messages.Texts().value(0).contains("[Old]"));
    EXPECT_EQ(ObjectOrder, order);
  });
}

TEST_F(ToolsPaletteTest, SavingNamesTheFileInTheCaptionAndRefusesExampleNames) {
  Run(1, [&](TForm186& p) {
    MessageRecorder messages;
    // The first name belongs to an example and is refused with message 203. The dialog then comes
    // again within the same click and takes the second name.
    answers_ << Graph3d("Beispiel2.ddo") << Graph3d("room.ddo");
    ClickThroughWindow(p.SpeedButton2);
    EXPECT_EQ(messages.Indices(), QList<int>{203});
    EXPECT_EQ(requests_.size(), 2);
    EXPECT_EQ(requests_.value(0).title, "Save 3D-Object file");
    // The refused save has not touched the example file.
    EXPECT_EQ(Bytes("Graph3D/Beispiel2.ddo"), *ExampleSceneFile3D("Beispiel2.ddo"));
    ASSERT_TRUE(ParseObjectFile3D(Bytes("Graph3D/room.ddo")));
    EXPECT_EQ(ObjectFileName, "[room.ddo]");
    EXPECT_TRUE(Form41->windowTitle().startsWith("3D - Objects in space  [room.ddo] -"));
  });
}

TEST_F(ToolsPaletteTest, LoadingAsksFirstAndADamagedFileKeepsTheScene) {
  Put("Graph3D/room.ddo", *ExampleSceneFile3D("Beispiel3.ddo"));
  // The first 300 bytes of a real scene: it starts like a good file and breaks off.
  Put("Graph3D/cut.ddo", ExampleSceneFile3D("Beispiel3.ddo")->left(300));
  Run(1, [&](TForm186& p) {
    const QStringList example = ObjectOrder;
    MessageRecorder messages(MrNo);
    answers_ << Graph3d("room.ddo");
    ClickThroughWindow(p.SpeedButton1);
    EXPECT_EQ(requests_.value(0).title, "Open 3D-Object file");
    // The file was already chosen when the question came, and No leaves the scene as it is.
    EXPECT_EQ(messages.Indices(), QList<int>{188});
    EXPECT_EQ(ObjectOrder, example);
    messages.Clear();
    // One answer for each message in turn: Yes to replacing the scene, then OK to the error.
    messages.Answer({MrYes, MrOk});
    answers_ << Graph3d("cut.ddo");
    ClickThroughWindow(p.SpeedButton1);
    EXPECT_EQ(messages.Indices(), (QList<int>{188, 187}));
    EXPECT_TRUE(messages.Texts().value(1).contains("Error while loading file. File could not be loaded !"));
    // The damaged file was read after a Yes, yet the old objects and name remain, so the scene is
    // replaced only once the new file has been read whole.
    EXPECT_EQ(ObjectOrder, example);
    EXPECT_EQ(ObjectFileName, "[Beispiel1.ddo]");
    messages.Clear();
    messages.Answer({MrYes});
    answers_ << Graph3d("room.ddo");
    ClickThroughWindow(p.SpeedButton1);
    EXPECT_EQ(ObjectFileName, "[room.ddo]");
    EXPECT_NE(ObjectOrder, example);
    EXPECT_TRUE(Form41->windowTitle().contains("[room.ddo]"));
  });
}

// The example scene with one number of its first object replaced: the first (`last` false) or the last
// number field of the record's layout, element 0.
QByteArray WithNumber(double value, bool last) {
  std::optional<ObjectFileContent3D> content = ParseObjectFile3D(*ExampleSceneFile3D("Beispiel3.ddo"));
  EXPECT_TRUE(content);
  for (Store3D& s : content->stores) {
    // A store whose `last` is below 0 is empty and has no element 0 to write to.
    if (s.last < 0) continue;
    const FieldInfo3D* chosen = nullptr;
    // Without `last` the first number field found is kept; with it each further one takes its
    // place, so the final one wins.
    for (const FieldInfo3D& field : Layout3D(s.type).fields)
      if (field.type == FieldType3D::Float64 && (!chosen || last)) chosen = &field;
    // The bytes are copied straight into the record, past whatever check a dialog would make,
    // which is how a NaN gets into the file.
    std::memcpy(s.At(0) + chosen->offset, &value, 8);
    // One damaged number is enough, so the search ends at the first store with an object.
    break;
  }
  return BuildObjectFile3D(content->order, content->stores);
}

// A scene or block file holding a number no field takes (NaN, an infinity) is refused with the file
// named; the scene and its caption stay.
TEST_F(ToolsPaletteTest, AFileWithANumberNoFieldTakesKeepsTheScene) {
  const double values[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
  int n = 0;
  // Three values in two places give the numbers 0 to 5, each written as scene and as block with
  // the same content: twelve files to refuse.
  for (const double value : values) {
    for (const bool last : {false, true}) {
      Put(QStringLiteral("Graph3D/bad%1.ddo").arg(n), WithNumber(value, last));
      Put(QStringLiteral("Graph3D/bad%1.blo").arg(n), WithNumber(value, last));
      ++n;
    }
  }
  Run(1, [&](TForm186& p) {
    const QStringList example = ObjectOrder;
    const Stores3D stores = ObjectStores3D;
    for (int k = 0; k < n; ++k) {
      for (const bool block : {false, true}) {
        const QString name = QStringLiteral("bad%1.%2").arg(k).arg(block ? "blo" : "ddo");
        SCOPED_TRACE(name.toStdString());
        MessageRecorder messages(MrYes);
        answers_ << Graph3d(name);
        ClickThroughWindow(block ? p.SpeedButton3 : p.SpeedButton1);
        // Loading a block adds to the scene and asks nothing. Loading a scene asks with 188 first,
        // so its error is the second message, and the texts below are read at 0 or 1 accordingly.
        EXPECT_EQ(messages.Indices(), block ? QList<int>{187} : (QList<int>{188, 187}));
        EXPECT_TRUE(messages.Texts().value(block ? 0 : 1).contains("File could not be loaded !"));
        EXPECT_TRUE(messages.Texts().value(block ? 0 : 1).contains(name));
        EXPECT_EQ(ObjectOrder, example);
        EXPECT_TRUE(ObjectStores3D == stores);
        EXPECT_EQ(ObjectFileName, "[Beispiel1.ddo]");
      }
    }
    // The undamaged scene opens.
    MessageRecorder messages(MrYes);
    answers_ << Graph3d("Beispiel3.ddo");
    ClickThroughWindow(p.SpeedButton1);
    EXPECT_EQ(messages.Indices(), QList<int>{188});
    EXPECT_EQ(ObjectFileName, "[Beispiel3.ddo]");
  });
}

// The example scene with one sphere more, whose radius is `radius`, and the key that names it.
std::pair<QByteArray, qint32> WithSphere(double radius) {
  std::optional<ObjectFileContent3D> content = ParseObjectFile3D(*ExampleSceneFile3D("Beispiel3.ddo"));
  EXPECT_TRUE(content);
  Store3D& spheres = content->stores[size_t(RowOf3D(Kind3D::KUG).store)];
  // `last` is the index of the final element in use, so raising it gives the new sphere's index,
  // or 0 in a store that was empty at -1.
  const qint32 index = ++spheres.last;
  // Makes room for the indices 0 to index + 1, one element more than is in use. This must come
  // before the write, which goes straight into the store.
  spheres.Resize(index + 2);
  WriteField(spheres.At(index), Field<double>{FieldOffset3D(spheres.type, "Radius")}, radius);
  // The object also needs its key in the order list; the record alone would not be named there.
  content->order << KeyText(Kind3D::KUG, index);
  return {BuildObjectFile3D(content->order, content->stores), index};
}

// A scene or block file with a sphere of radius 1e300, or larger than the space the coordinate fields
// span, is refused with the file and the sphere named, and the open scene and its view stay; the largest
// sphere a stretch can make opens.
TEST_F(ToolsPaletteTest, AFileWithARadiusBeyondTheFieldsIsRefusedNamingTheSphere) {
  const auto sphere = WithSphere(1e300);
  const QByteArray& huge = sphere.first;
  const qint32 index = sphere.second;  // a copy: clang 14 takes no structured binding into a lambda
  Put("Graph3D/huge.ddo", huge);
  Put("Graph3D/huge.blo", huge);
  // These two radii stand on either side of the limit: 1100000 is refused, and 1099999.998 opens.
  Put("Graph3D/large.ddo", WithSphere(1100000).first);
  Put("Graph3D/largest.ddo", WithSphere(1099999.998).first);
  Run(1, [&](TForm186& p) {
    const QStringList example = ObjectOrder;
    const Stores3D stores = ObjectStores3D;
    // Range and caption are compared as well, because a load that failed halfway could keep the
    // objects and still change the view.
    const double range = CoordRange;
    const QString caption = Form41->windowTitle();
    for (const char* name : {"huge.ddo", "huge.blo", "large.ddo"}) {
      SCOPED_TRACE(name);
      const bool block = QString::fromLatin1(name).endsWith(".blo");
      MessageRecorder messages(MrYes);
      answers_ << Graph3d(QString::fromLatin1(name));
      ClickThroughWindow(block ? p.SpeedButton3 : p.SpeedButton1);
      EXPECT_EQ(messages.Indices(), block ? QList<int>{187} : (QList<int>{188, 187}));
      const QString text = messages.Texts().value(block ? 0 : 1);
      EXPECT_TRUE(text.contains("File could not be loaded !"));
      EXPECT_TRUE(text.contains(QString::fromLatin1(name))) << text.toStdString();
      // The sphere is named by its kind and index, the index WithSphere returned, and the limit is
      // written with three decimals.
      EXPECT_TRUE(text.contains("\nThe object " + RowLabel3D(Kind3D::KUG, index) +
                                " has a radius, side or height larger than " + FixedText(kLargestLength3D, 3)))
          << text.toStdString();
      EXPECT_EQ(ObjectOrder, example);
      EXPECT_TRUE(ObjectStores3D == stores);
      EXPECT_EQ(CoordRange, range);
      EXPECT_EQ(Form41->windowTitle(), caption);
    }
    MessageRecorder messages(MrYes);
    answers_ << Graph3d("largest.ddo");
    ClickThroughWindow(p.SpeedButton1);
    EXPECT_EQ(messages.Indices(), QList<int>{188});
    EXPECT_EQ(ObjectFileName, "[largest.ddo]");
  });
}

// A block save that the disk refuses (full, failing in each way, a read-only folder), of a small scene
// and of one past 16 KB, leaves every object free, "Save object file" on and no file; the save that is
// written makes every object a member of the block and turns "Save object file" off.
TEST_F(ToolsPaletteTest, AFailedBlockSaveLeavesTheObjectsFreeAndSaveObjectFileOn) {
  Run(1, [&](TForm186& p) {
    const Stores3D example = ObjectStores3D;
    const QStringList exampleOrder = ObjectOrder;
    for (const bool large : {false, true}) {
      SCOPED_TRACE(large ? "large" : "small");
      // Each round starts again from the example as it was loaded. The save that succeeds at the
      // end of a round makes the objects block members, and the second round would otherwise begin
      // with no free object.
      ObjectStores3D = example;
      ObjectOrder = exampleOrder;
      if (large)
        for (int i = 0; i < 200; ++i) {
          // Two hundred spheres with radii from 1 to 200 carry the file past 16 KB.
          quint8* sphere = testing_support::NewObject3D(Kind3D::KUG);
          WriteField(sphere, Field<double>{FieldOffset3D(RecordType3D::TSphere3D, "Radius")}, 1.0 + i);
        }
      p.EnableObjectCommands(true);  // as the dialogs do once they have made an object
      p.Aktivieren();
      const Stores3D before = ObjectStores3D;
      const QStringList order = ObjectOrder;
      const qint64 size = BuildObjectFile3D(ObjectOrder, ObjectStores3D).size();
      // Proves that the two scenes really lie on either side of 16 KB, here 16384 bytes, so that
      // both sizes are tested.
      EXPECT_EQ(size > 16 * 1024, large) << size;
      int n = 0;
      const auto failedSave = [&](const std::function<void()>& click) {
        // Each attempt gets a new file name, built from the round and a counter, so the check for
        // a missing file cannot be misled by an earlier attempt.
        const QString file = Graph3d(QStringLiteral("House%1%2.blo").arg(large).arg(n++));
        MessageRecorder messages;
        answers_ << file;
        click();
        EXPECT_EQ(messages.Indices(), QList<int>{187});
        EXPECT_TRUE(messages.Texts().value(0).contains("File could not be saved !"));
        EXPECT_TRUE(messages.Texts().value(0).contains(QFileInfo(file).fileName()));
        // The objects are made block members for the file, so a failed save has to leave the
        // stores equal to the copy taken before.
        EXPECT_TRUE(ObjectStores3D == before);
        EXPECT_EQ(ObjectOrder, order);
        EXPECT_TRUE(p.SpeedButton2->isEnabled());
        EXPECT_TRUE(p.SpeedButton4->isEnabled());
        EXPECT_FALSE(p.Btn_Blockloesen->isEnabled());
        EXPECT_FALSE(QFileInfo::exists(file));
      };
      for (const testing_support::DiskFailure failure : testing_support::AllDiskFailures()) {
        SCOPED_TRACE(testing_support::DiskFailureName(failure));
        // Tries out whether a limit can be set at all. The probe is a temporary that ends with
        // this condition, before the real failure is set up.
        if (failure == testing_support::DiskFailure::FullDisk && !testing_support::ScopedFullDisk(1 << 20).Active())
          continue;  // no file size limit can be set here
        failedSave([&] {
          // The failure lasts only for the click; it has ended when the checks look at the disk.
          const testing_support::ScopedDiskFailure disk(failure, size);
          ClickThroughWindow(p.SpeedButton4);
        });
      }
      failedSave([&] {
        const testing_support::ScopedReadOnlyFolder readOnly(Home("Graph3D"));
        ClickThroughWindow(p.SpeedButton4);
      });
      const QString block = large ? "Large" : "Small";
      answers_ << Graph3d(block + ".blo");
      MessageRecorder messages;
      ClickThroughWindow(p.SpeedButton4);
      EXPECT_TRUE(messages.Requests().isEmpty());
      // With every object now in a block, the object file command has nothing left to save and
      // goes off.
      EXPECT_FALSE(p.SpeedButton2->isEnabled());
      // `last` counts as in use, so the loop includes it; an empty store with -1 is passed over.
      for (const Store3D& s : ObjectStores3D)
        for (qint32 i = 0; i <= s.last; ++i) {
          EXPECT_TRUE(BlockMember3D(s.At(i), s.type));
          EXPECT_EQ(BlockNameOf3D(s.At(i), s.type), block);
        }
      // The file equals the scene after the save, so the membership and the block name went into
      // the file too.
      EXPECT_EQ(Bytes("Graph3D/" + block + ".blo"), BuildObjectFile3D(ObjectOrder, ObjectStores3D));
    }
  });
}

TEST_F(ToolsPaletteTest, CommandsFollowTheFreeObjectsAndTheBlocks) {
  StandIn list, operations, blocks, blockOperations;
  RegisterEditorWindow("TForm191", list.Row());
  RegisterEditorWindow("TForm211", operations.Row(false));
  RegisterEditorWindow("TForm217", blocks.Row(false));
  RegisterEditorWindow("TForm218", blockOperations.Row(false));
  Run(0, [&](TForm186& p) {
    // The first four commands need a free object, the last three need a block.
    const auto states = [&p] {
      return QList<bool>{p.Btn_Aendern->isEnabled(),     p.Btn_Loeschen->isEnabled(),
                         p.Btn_Analyse->isEnabled(),     p.Btn_Op->isEnabled(),
                         p.Btn_Blockloesen->isEnabled(), p.Btn_BlockLoeschen->isEnabled(),
                         p.Btn_BlockOP->isEnabled()};
    };
    const QList<bool> objects{true, true, true, true, false, false, false};
    const QList<bool> onlyBlocks{false, false, false, false, true, true, true};
    const QList<bool> all(7, true), none(7, false);
    p.Aktivieren();
    EXPECT_EQ(states(), none);
    // A new object belongs to no block, which turns on the first four commands only.
    CreateObject3D(Kind3D::STR);
    p.Aktivieren();
    EXPECT_EQ(states(), objects);
    // Writing the block file makes the only object a member, so the commands change over to the
    // block group.
    ASSERT_TRUE(WriteBlockFile3D(Home("Graph3D/b.blo")));
    p.Aktivieren();
    EXPECT_EQ(states(), onlyBlocks);
    CreateObject3D(Kind3D::KUG);
    p.Aktivieren();
    EXPECT_EQ(states(), all);  // one member, one free object
    // Delete and analyse open the same list window; ListChangeMode tells it which of the two was
    // asked for, 0 for delete and 1 for analyse.
    ClickThroughWindow(p.Btn_Loeschen);
    EXPECT_EQ(list.opened, 1);
    EXPECT_EQ(ListChangeMode, 0);
    ClickThroughWindow(p.Btn_Analyse);
    EXPECT_EQ(ListChangeMode, 1);
    EXPECT_EQ(AnalysisMode, 1);
    ClickThroughWindow(p.Btn_Blockloesen);
    EXPECT_EQ(blocks.opened, 1);
  });
}

TEST_F(ToolsPaletteTest, AnOpenDialogStopsTheEditingCommandsButNotTheFiles) {
  StandIn line, sphere, rectangle, cuboid;
  RegisterEditorWindow("TForm189", line.Row());
  RegisterEditorWindow("TForm192", sphere.Row());
  RegisterEditorWindow("TForm187", rectangle.Row());
  RegisterEditorWindow("TForm198", cuboid.Row());
  Run(0, [&](TForm186& p) {
    ASSERT_TRUE(p.BitBtn4->isEnabled());
    ClickThroughWindow(p.BitBtn12);
    ClickThroughWindow(p.bsSkinSpeedButton1);
    EXPECT_EQ(rectangle.opened, 1);
    EXPECT_EQ(cuboid.opened, 1);
    // Now one dialog says it is open, and the click on another kind opens nothing, although that
    // button was enabled before.
    line.open = true;
    ClickThroughWindow(p.BitBtn4);
    EXPECT_EQ(sphere.opened, 0);
    MessageRecorder messages;
    answers_ << Graph3d("Beispiel2.ddo");
    // Loading a file is still allowed beside the open dialog.
    ClickThroughWindow(p.SpeedButton1);
    EXPECT_EQ(ObjectFileName, "[Beispiel2.ddo]");
    EXPECT_TRUE(messages.Requests().isEmpty());  // an empty scene asks nothing before it loads
    line.open = false;
  });
}

TEST_F(ToolsPaletteTest, NothingChangesTheStoreBehindAnOpenOperation) {
  StandIn operations;
  RegisterEditorWindow("TForm211", operations.Row(false));
  Run(0, [&](TForm186& p) {
    // The operation window is not registered as a dialog but by the other flag, and in that state
    // the file commands are stopped as well.
    operations.open = true;
    answers_ << Graph3d("Beispiel1.ddo") << Graph3d("Haus.blo");
    ClickThroughWindow(p.SpeedButton1);
    ClickThroughWindow(p.SpeedButton3);
    EXPECT_TRUE(ObjectOrder.isEmpty());
    CreateObject3D(Kind3D::KUG);
    // The button is switched on by hand so that the click reaches the command; the command itself
    // has to refuse, not just a disabled button.
    p.SpeedButton4->setEnabled(true);
    ClickThroughWindow(p.SpeedButton4);
    EXPECT_FALSE(BlockMember3D(SphereObjects().At(0), RecordType3D::TSphere3D));
    // No dialog was shown at all, so the refusal comes before a file is asked for.
    EXPECT_TRUE(requests_.isEmpty());
    operations.open = false;
  });
}

TEST_F(ToolsPaletteTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  Run(1, [&](TForm186& p) {
    MessageRecorder messages;
    // The folder does not exist, so the write must fail. The scene keeps the name of the file it
    // was loaded from.
    answers_ << Home("no such folder/room.ddo");
    ClickThroughWindow(p.SpeedButton2);
    EXPECT_EQ(messages.Indices(), QList<int>{187});
    EXPECT_TRUE(messages.Texts().value(0).contains("Error while saving file. File could not be saved !"));
    EXPECT_EQ(ObjectFileName, "[Beispiel1.ddo]");
  });
}

TEST_F(ToolsPaletteTest, TheMenuEntriesOpenTheEmptySceneAndTheExamples) {
  std::map<QString, std::function<void()>> handlers;
  // The third callback receives each menu handler by name; they are kept so that the test can run
  // them as the menu would.
  RegisterObjects3dCommands({}, {}, [&](const QString& name, std::function<void()> run) { handlers[name] = run; });
  // Four handlers are registered, and the table below runs three of them.
  ASSERT_EQ(handlers.size(), 4u);
  const struct {
    const char* handler;
    const char* file;
  } entries[] = {{"ObjekteImRaumLeer1Click", ""},
                 {"ObjekteImRaumBeispiel1Click", "[Beispiel1.ddo]"},
                 {"ObjekteImRaumBeispiel3Click", "[Beispiel3.ddo]"}};
  for (const auto& e : entries) {
    QString file;
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      ++shown;
      QCoreApplication::processEvents();
      // Copied while the viewer is open, because the scene's name has to be compared after the
      // viewer has closed.
      file = ObjectFileName;
      EXPECT_TRUE(Form186 && Form186->isVisible());
      w->close();
    });
    // Indexing a map with a missing name would insert an empty function, and calling that throws,
    // so the name is looked up first.
    ASSERT_TRUE(handlers.count(e.handler)) << e.handler;
    handlers[e.handler]();
    EXPECT_EQ(shown, 1) << e.handler;
    EXPECT_EQ(file, e.file) << e.handler;
    EXPECT_EQ(SceneCode, 305);
  }
}

TEST_F(ToolsPaletteTest, HelpAndF1OpenThePaletteHelp) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run(0, [&](TForm186& p) {
    // The help button and F1 must lead to the same page; the window is deleted in between so that
    // each has to open it.
    for (const std::function<void()>& ask : std::vector<std::function<void()>>{
             [&p] { ClickThroughWindow(p.Sp_Btn_Hilfe); }, [&p] { QTest::keyClick(&p, Qt::Key_F1); }}) {
      ask();
      ASSERT_TRUE(HelpWindow());
      EXPECT_EQ(HelpWindow()->CurrentContext(), 11000);
      EXPECT_EQ(HelpWindow()->CurrentTitle(), "3D objects in space: Tools");
      delete HelpWindow();
    }
  });
  SetHelpFolder(oldFolder);
}

TEST_F(ToolsPaletteTest, RelativeRotationBuildsTheSceneSmaller) {
  Run(2, [&](TForm186&) {
    ASSERT_TRUE(Form42->Chb_Auswahl->isVisible());
    const double scale = CubeScale;
    ClickThroughWindow(Form42->Chb_Auswahl);
    EXPECT_TRUE(ShrinkForRotation);
    // The cube keeps its scale; only the scale of the points shrinks.
    EXPECT_DOUBLE_EQ(CubeScale, scale);
    // Dividing by the root of 2 keeps the corners inside while turning: a corner at (1, 1) lies
    // about 1.414 from the axis, and after the division exactly 1.
    EXPECT_NEAR(PointScale, scale / std::sqrt(2.0), 1e-12);
    EXPECT_TRUE(Form41->windowTitle().startsWith("3D - Objects in space  [Beispiel2.ddo]"));
  });
}

TEST_F(ToolsPaletteTest, TheRelativeRotationCaptionIsNotCoveredByAButton) {
  Run(0, [&](TForm186&) {
    QCheckBox* box = Form42->Chb_Auswahl;
    ASSERT_TRUE(box->isVisible());
    // Each pass ends with a click that changes the box, so the first pass sees it cleared and the
    // second sees it checked.
    for (bool relative : {false, true}) {
      SCOPED_TRACE(relative);
      EXPECT_GE(box->width(), box->sizeHint().width());
      // Button and box may have different parents, so both are converted to coordinates of the
      // viewer window before they are compared.
      const auto place = [](QWidget* w) { return QRect(w->mapTo(Form42.data(), QPoint(0, 0)), w->size()); };
      for (QAbstractButton* button : Form42->findChildren<QAbstractButton*>()) {
        // Leaves out the box itself, buttons that belong to another window such as the palette,
        // and hidden ones, which cover nothing.
        if (button == box || button->window() != Form42.data() || !button->isVisible()) continue;
        EXPECT_FALSE(place(button).intersects(place(box))) << button->objectName().toStdString();
      }
      // The last letter of the caption answers a click.
      ClickThroughWindow(box, QPoint(box->sizeHint().width() - 4, box->height() / 2));
      // The click fell 4 pixels inside the right end of the caption; if another control lay there,
      // the box would not have changed.
      EXPECT_EQ(box->isChecked(), !relative);
    }
  });
}

}  // namespace
}  // namespace kv
