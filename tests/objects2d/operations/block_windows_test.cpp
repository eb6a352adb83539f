// The windows that list the blocks of the construction: deleting, extracting and transforming them.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/block_operations.h"
#include "objects2d/object_options_dialog.h"
#include "objects2d/operations/block_commands.h"
#include "objects2d/operations/block_operations_window.h"
#include "objects2d/operations/delete_extract_blocks_window.h"
#include "objects2d/operations/object_operations_window.h"
#include "objects2d/operations/transformation_windows.h"
#include "platform/help_viewer.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;

// Adds an object of `kind` whose first field tells it apart, in the block `block` (none when empty).
QString AddObject(Kind kind, const QString& block, double tag = 0) {
  const qint32 n = Store(kind).Append();
  ObjectRecord& record = Objects(kind)[size_t(n)];
  record.SetDoubleAt(11, tag);
  if (!block.isEmpty()) {
    const BlockMembershipBlock member(quint32(record.Layout().blockMembership));
    record.Set(member.InBlock, quint8(1));
    record.SetText(member.BlockName, block);
  }
  ObjectList << ObjectKey(kind, n);
  return ObjectList.last();
}

void CheckBlockRow(QListWidget* list, const QString& text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == text) list->item(i)->setCheckState(Qt::Checked);
}

QStringList BlockListRows(const QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

class BlockWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InstallBlockCommands();
  }
  // Runs the graph window's command; `during` acts on the window it shows.
  void RunWith(const char* handler, const std::function<void(QWidget*)>& during) {
    int shown = 0;
    ScopedModalHook hook([&](QWidget* w) {
      ++shown;
      during(w);
    });
    RunGraphCommand(QString::fromLatin1(handler), nullptr);
    EXPECT_EQ(shown, 1);
  }
};

TEST_F(BlockWindowsTest, DeletingABlockRenumbersTheLaterObjectsOfItsKind) {
  AddObject(Kind::KRE, "", 0);
  AddObject(Kind::KRE, "ABC", 1);
  AddObject(Kind::STR, "Abc", 7);
  AddObject(Kind::KRE, "", 2);
  AddObject(Kind::KRE, "abc", 3);
  AddObject(Kind::KRE, "", 4);
  AddObject(Kind::KRE, "Roofs", 5);
  ObjectsChanged = 0;
  RunWith("M_BlockloeschenClick", [](QWidget* w) {
    auto* form = dynamic_cast<TForm54*>(w);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Delete blocks"));
    EXPECT_EQ(BlockListRows(form->ChLb_Objekte), (QStringList{"ABC", "Roofs"}));
    EXPECT_TRUE(form->Btn_AlleLoesen->isHidden());
    CheckBlockRow(form->ChLb_Objekte, "ABC");
    QTest::mouseClick(form->Btn_Loeschen, Qt::LeftButton);
  });
  EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "KRE-2", "KRE-3"}));
  EXPECT_EQ(High(Kind::KRE), 3);
  EXPECT_EQ(Objects(Kind::KRE).size(), 5u);
  EXPECT_EQ(Store(Kind::KRE).snapshot.size(), 5u);
  EXPECT_EQ(High(Kind::STR), -1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Objects(Kind::KRE)[size_t(i)].DoubleAt(11), double(i == 3 ? 5 : i * 2)) << i;
  EXPECT_EQ(ObjectsChanged, 1);
  EXPECT_EQ(Form54.data(), nullptr);
}

TEST_F(BlockWindowsTest, ExtractingKeepsKeysAndPlaces) {
  AddObject(Kind::KRE, "Houses");
  AddObject(Kind::PKT, "");
  AddObject(Kind::KRE, "HOUSES");
  const QStringList keys = ObjectList;
  RunWith("M_BlockloesenClick", [](QWidget* w) {
    auto* form = dynamic_cast<TForm54*>(w);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Extract blocks"));
    EXPECT_EQ(form->GroupBox1->title(), QStringLiteral("Extract blocks"));
    EXPECT_TRUE(form->Btn_AlleLoeschen->isHidden());
    QTest::mouseClick(form->Btn_AlleLoesen, Qt::LeftButton);
  });
  EXPECT_EQ(ObjectList, keys);
  EXPECT_TRUE(HasNoBlockMembers());
  EXPECT_EQ(GetBlockState(), 1);
  EXPECT_EQ(BlockExtractMode, 0);
}

struct NothingCheckedCase {
  const char* handler;
  const char* word;
};

TEST_F(BlockWindowsTest, OkWithNothingCheckedAsksForABlockAndStaysOpen) {
  AddObject(Kind::KRE, "Houses");
  for (const NothingCheckedCase& c : {NothingCheckedCase{"M_BlockloeschenClick", "to delete"},
                                      NothingCheckedCase{"M_BlockloesenClick", "to extract"}}) {
    SCOPED_TRACE(c.handler);
    MessageRecorder messages;
    RunWith(c.handler, [&](QWidget* w) {
      auto* form = dynamic_cast<TForm54*>(w);
      QTest::mouseClick(form->Btn_Loeschen, Qt::LeftButton);
      EXPECT_TRUE(form->isVisible());
    });
    EXPECT_EQ(messages.Indices(), QList<int>{201});
    EXPECT_TRUE(messages.Texts().value(0).contains(QLatin1String(c.word)));
    EXPECT_EQ(ObjectList.size(), 1);
    EXPECT_FALSE(HasNoBlockMembers());
  }
}

TEST_F(BlockWindowsTest, DeleteAllAsksFirstAndEscapeChangesNothing) {
  AddObject(Kind::KRE, "Houses");
  AddObject(Kind::DRE, "Roofs");
  MessageRecorder messages(MrNo);
  RunWith("M_BlockloeschenClick", [](QWidget* w) {
    auto* form = dynamic_cast<TForm54*>(w);
    QTest::mouseClick(form->Btn_AlleLoeschen, Qt::LeftButton);
    EXPECT_TRUE(form->isVisible());
    QTest::keyClick(form, Qt::Key_Escape);
    EXPECT_FALSE(form->isVisible());
  });
  EXPECT_EQ(messages.Indices(), QList<int>{200});
  EXPECT_TRUE(messages.Texts()[0].contains(QStringLiteral("all blocks")));
  EXPECT_EQ(ObjectList.size(), 2);
  messages.Answer({MrYes});
  RunWith("M_BlockloeschenClick",
          [](QWidget* w) { QTest::mouseClick(dynamic_cast<TForm54*>(w)->Btn_AlleLoeschen, Qt::LeftButton); });
  EXPECT_TRUE(ObjectList.isEmpty());
  EXPECT_EQ(High(Kind::DRE), -1);
}

// The transformation windows here: every handed-over object gets an image appended to its kind.
QStringList blockHandOvers;
QWidget* AppendBlockImages() {
  blockHandOvers << CurrentKind + QString::number(CurrentIndex) + "/" + QString::number(NewIndex) + ":" +
                    SelectedKinds.join(u',') + "|" + SelectedIndices.join(u',');
  for (qsizetype i = 0; i < SelectedKinds.size(); ++i) {
    Kind kind;
    if (!KindOfCode(SelectedKinds[i], &kind)) continue;
    const ObjectRecord source = Objects(kind)[size_t(SelectedIndices[i].toInt())];
    const qint32 n = Store(kind).Append();
    Objects(kind)[size_t(n)] = source;
    ObjectList << ObjectKey(kind, n);
  }
  TransformationDone = 1;
  return nullptr;
}

class BlockOperationsTest : public BlockWindowsTest {
 protected:
  void SetUp() override {
    BlockWindowsTest::SetUp();
    blockHandOvers.clear();
    for (int m = 1; m <= kPlaneMapCount; ++m) RegisterTransformationWindow(PlaneMap(m), AppendBlockImages);
  }
  static QList<bool> Enabled(const TForm219& form) {
    QList<bool> enabled;
    for (int m = 1; m <= kPlaneMapCount; ++m) enabled << form.OperationButton(PlaneMap(m))->isEnabled();
    return enabled;
  }
  static TForm219& Form(QWidget* w) {
    auto* form = dynamic_cast<TForm219*>(w);
    EXPECT_NE(form, nullptr);
    return *form;
  }
};

TEST_F(BlockOperationsTest, TheCheckedBlocksEnableTheMapsTheirKindsAllow) {
  AddObject(Kind::GHE, "Lines");
  AddObject(Kind::KRE, "Circles");
  AddObject(Kind::STR, "Segments");
  AddObject(Kind::TEE, "");
  RunWith("M_BlockOperationClick", [](QWidget* w) {
    TForm219& form = Form(w);
    EXPECT_EQ(form.BlockRows(), (QStringList{"Lines", "Circles", "Segments"}));
    EXPECT_EQ(Enabled(form), QList<bool>(8, true));
    CheckBlockRow(form.ChLb_Objekte, "Lines");
    EXPECT_EQ(Enabled(form), (QList<bool>{true, false, false, false, false, false, false, false}));
    form.ChLb_Objekte->item(0)->setCheckState(Qt::Unchecked);
    CheckBlockRow(form.ChLb_Objekte, "Circles");
    CheckBlockRow(form.ChLb_Objekte, "Segments");
    EXPECT_EQ(Enabled(form), (QList<bool>{true, true, true, true, true, true, false, false}));
    form.ChLb_Objekte->item(1)->setCheckState(Qt::Unchecked);
    form.ChLb_Objekte->item(2)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(Enabled(form), QList<bool>(8, true));
  });
}

TEST_F(BlockOperationsTest, NothingCheckedAsksForABlock) {
  AddObject(Kind::KRE, "Circles");
  MessageRecorder messages;
  RunWith("M_BlockOperationClick",
          [](QWidget* w) { QTest::mouseClick(Form(w).OperationButton(PlaneMap::Rotation), Qt::LeftButton); });
  EXPECT_EQ(messages.Indices(), QList<int>{207});
  EXPECT_TRUE(blockHandOvers.isEmpty());
}

TEST_F(BlockOperationsTest, TwoBlocksAreHandedOverInListOrderAndCancelUndoesTwoOperations) {
  AddObject(Kind::PKT, "Second");
  AddObject(Kind::KRE, "First");
  AddObject(Kind::KRE, "second");
  AddObject(Kind::STR, "First");
  AddObject(Kind::DRE, "");
  const QStringList keys = ObjectList;
  const std::array<qint32, kKindCount> undoPoint = SavedHighIndex;
  ObjectsChanged = 0;
  RunWith("M_BlockOperationClick", [&](QWidget* w) {
    TForm219& form = Form(w);
    EXPECT_EQ(form.BlockRows(), (QStringList{"Second", "First"}));
    EXPECT_EQ(SavedHighIndex, undoPoint);  // opening leaves the undo point
    CheckBlockRow(form.ChLb_Objekte, "First");
    CheckBlockRow(form.ChLb_Objekte, "Second");
    QTest::mouseClick(form.OperationButton(PlaneMap::Translation), Qt::LeftButton);
    QTest::mouseClick(form.OperationButton(PlaneMap::PointReflection), Qt::LeftButton);
    EXPECT_EQ(ObjectList.size(), 17);
    QTest::mouseClick(form.Btn_Abbruch, Qt::LeftButton);
  });
  EXPECT_EQ(blockHandOvers.value(0), QStringLiteral("PKT0/0:PKT,KRE,KRE,STR|0,1,0,0"));
  // The second operation maps the images too: they carry the block names of their sources.
  EXPECT_EQ(blockHandOvers.value(1), QStringLiteral("PKT0/1:PKT,KRE,PKT,KRE,KRE,STR,KRE,STR|0,1,1,2,0,0,3,1"));
  EXPECT_EQ(ObjectList, keys);
  EXPECT_EQ(High(Kind::KRE), 1);
  EXPECT_EQ(Objects(Kind::KRE).size(), 3u);
  EXPECT_EQ(ObjectsChanged, 0);
  EXPECT_EQ(SavedHighIndex, undoPoint);
}

TEST_F(BlockOperationsTest, KeptResultsMarkTheConstructionChanged) {
  for (const char* way : {"ok", "escape", "menu"}) {
    SCOPED_TRACE(way);
    ResetSharedState();
    InstallBlockCommands();
    for (int m = 1; m <= kPlaneMapCount; ++m) RegisterTransformationWindow(PlaneMap(m), AppendBlockImages);
    AddObject(Kind::KRE, "Circles");
    RunWith("M_BlockOperationClick", [&](QWidget* w) {
      TForm219& form = Form(w);
      CheckBlockRow(form.ChLb_Objekte, "Circles");
      QTest::mouseClick(form.OperationButton(PlaneMap::Stretching), Qt::LeftButton);
      if (std::string_view(way) == "ok") QTest::mouseClick(form.Btn_Ok, Qt::LeftButton);
      if (std::string_view(way) == "escape") QTest::keyClick(&form, Qt::Key_Escape);
      if (std::string_view(way) == "menu") form.Abbrechen1Click();
      EXPECT_FALSE(form.isVisible());
    });
    EXPECT_EQ(High(Kind::KRE), 1);
    EXPECT_EQ(ObjectsChanged, 1);
  }
}

TEST_F(BlockWindowsTest, F1OpensThePageOfEachObjectWindow) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  MessageRecorder messages;
  CreateFormOnce(Form54);
  CreateFormOnce(Form168);
  CreateFormOnce(Form175);
  CreateFormOnce(Form219);
  const struct {
    QWidget* window;
    int context;
    const char* title;
  } cases[] = {{Form54.data(), 11180, "Delete blocks"},
               {Form168.data(), 4240, "Operations with objects"},
               {Form175.data(), 1972, "Options of auxiliary lines, reflection lines and reference points"},
               {Form219.data(), 11160, "Operations with blocks"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.context);
    QTest::keyClick(c.window, Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), c.context);
    EXPECT_EQ(HelpWindow()->CurrentTitle(), QLatin1String(c.title));
    delete c.window;
  }
  delete HelpWindow();
  SetHelpFolder(oldFolder);
  EXPECT_TRUE(messages.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
