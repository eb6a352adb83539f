// The object commands of the graph window as a user meets them in the constructions: operations and
// their undo, the options of the auxiliary lines, the properties of the last object, and the blocks.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/display_settings.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/dialogs/object_dialog_protocol.h"
#include "objects2d/files/object_files.h"
#include "objects2d/listing/visible_objects_window.h"
#include "objects2d/model/block_operations.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_modules.h"
#include "objects2d/object_options_dialog.h"
#include "objects2d/operations/delete_extract_blocks_window.h"
#include "objects2d/operations/object_operation_commands.h"
#include "objects2d/operations/object_operations_window.h"
#include "objects2d/operations/transformation_windows.h"
#include "shell/demonstration_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

using testing_support::MessageRecorder;

QWidget* TranslateCheckedObjects() {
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

class ObjectOperationCommandsWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    oldDialog_ = SetGraphFileDialogHook([this](const FileDialogRow&, const QString&, int*) {
      return names_.isEmpty() ? QString() : names_.takeFirst();
    });
  }
  void TearDown() override {
    SetGraphFileDialogHook(std::move(oldDialog_));
    ConstructionWindowFixture::TearDown();
  }

  // Runs a construction; `during` acts in the graph window, `modal` on the windows it opens.
  void Construction(const char* handler, const char* sender, const std::function<void(TForm2&)>& during) {
    MessageRecorder messages(MrNo);  // closing a changed construction asks whether to save it
    RunConstruction(handler, sender, during, [this](QWidget* w) {
      if (modal_) modal_(w);
    });
  }

  std::function<void(QWidget*)> modal_;
  QStringList names_;
  FileDialogHook oldDialog_;
};

TEST_F(ObjectOperationCommandsWindowTest, AnOperationCanBeUndoneOnceAndCreatingAnObjectEndsTheUndo) {
  RegisterTransformationWindow(PlaneMap::Translation, TranslateCheckedObjects);
  Construction("Beispiel11Click", "Beispiel11", [&](TForm2& window) {
    ASSERT_EQ(ObjectList, (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
    EXPECT_FALSE(window.Item("M_Letzte_OP")->isEnabled());
    modal_ = [](QWidget* w) {
      auto* form = dynamic_cast<TForm168*>(w);
      if (!form) return;
      EXPECT_EQ(form->Keys(), (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
      form->CheckLb_Objekte->item(1)->setCheckState(Qt::Checked);
      QTest::mouseClick(form->OperationButton(PlaneMap::Translation), Qt::LeftButton);
      QTest::mouseClick(form->Btn_Ok, Qt::LeftButton);
    };
    Trigger(window, "M_Operation_Ausfuehren");
    EXPECT_EQ(ObjectList.size(), 4);
    EXPECT_TRUE(window.Item("M_Letzte_OP")->isEnabled());
    EXPECT_TRUE(window.Button("Btn_letzte_OP")->isEnabled());
    Trigger(window, "M_Letzte_OP");
    EXPECT_EQ(ObjectList, (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
    EXPECT_FALSE(window.Item("M_Letzte_OP")->isEnabled());

    Trigger(window, "M_Operation_Ausfuehren");
    EXPECT_TRUE(window.Item("M_Letzte_OP")->isEnabled());
    ObjektHolenDeaktivieren();  // what every creation command does
    EXPECT_FALSE(window.Item("M_Letzte_OP")->isEnabled());
  });
}

TEST_F(ObjectOperationCommandsWindowTest, DottedAuxiliaryLinesInTheConstructionWithAuxiliaryLines) {
  Construction("Konstruktion2Click", "Konstruktion2", [&](TForm2& window) {
    ASSERT_TRUE(window.Item("M_Optionen")->isVisible());
    modal_ = [](QWidget* w) {
      auto* form = dynamic_cast<TForm175*>(w);
      ASSERT_NE(form, nullptr);
      EXPECT_FALSE(form->Combo1->isHidden());
      form->Combo1->setCurrentIndex(3);
      QTest::mouseClick(form->Btn_Ok, Qt::LeftButton);
    };
    Trigger(window, "M_Hilfslinien_Option");
    EXPECT_EQ(AuxLineStyle, 2);
  });
}

TEST_F(ObjectOperationCommandsWindowTest, LosingEqualScalingEndsMeasuringAndItsCaption) {
  Construction("Konstruktion2Click", "Konstruktion2", [&](TForm2& window) {
    if (!EqualScaling) RunGraphCommand("M_AufloesClick", nullptr);
    ASSERT_EQ(EqualScaling, 1);
    Trigger(window, "M_MessenmitMaus");
    EXPECT_EQ(window.Item("M_MessenmitMaus")->text(), "Deactivate measuring with mouse");
    RunGraphCommand("M_AufloesClick", nullptr);  // "Non-linear scaling"
    EXPECT_EQ(EqualScaling, 0);
    EXPECT_EQ(MeasuringActive, 0);
    EXPECT_EQ(window.Item("M_MessenmitMaus")->text(), "Activate measuring with mouse");
  });
}

TEST_F(ObjectOperationCommandsWindowTest, PropertiesOfTheLastObjectOpenItsDialog) {
  QPointer<QWidget> dialog;
  QStringList edited;
  RegisterObjectDialog(Kind::KRE, [&]() -> QWidget* {
    edited << QString::number(High(Kind::KRE)) + (EditMode ? "edit" : "new");
    dialog = new QWidget;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog.data();
  });
  Construction("Beispiel11Click", "Beispiel11", [&](TForm2& window) {
    Trigger(window, "M_Eigenschaft_Zuletzt");
    EXPECT_EQ(edited, QStringList{"1edit"});
    EXPECT_EQ(EditMode, 0);
    EXPECT_EQ(PropertiesMode, 0);
  });
}

TEST_F(ObjectOperationCommandsWindowTest, PropertiesOfAnObjectOpenTheListingAndThenTheChosenDialog) {
  QStringList edited;
  RegisterObjectDialog(Kind::KRE, [&]() -> QWidget* {
    edited << QString::number(High(Kind::KRE)) + (EditMode ? "edit" : "new");
    auto* dialog = new QWidget;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
  });
  Construction("Beispiel11Click", "Beispiel11", [&](TForm2& window) {
    int listings = 0;
    modal_ = [&](QWidget* w) {
      auto* listing = dynamic_cast<TForm157*>(w);
      if (!listing) return;
      ++listings;
      EXPECT_EQ(listing->windowTitle(), "Listing of all visible objects");
      EXPECT_EQ(PropertiesMode, 1);
      EXPECT_TRUE(listing->Lb_Objekte->isVisibleTo(listing));
      EXPECT_EQ(listing->Keys(), (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
      listing->Lb_Objekte->setCurrentRow(1);
      ASSERT_TRUE(listing->Btn_Eigenschaft->isEnabled());
      QTest::mouseClick(listing->Btn_Eigenschaft, Qt::LeftButton);
      QTest::mouseClick(listing->Btn_Ok, Qt::LeftButton);
    };
    Trigger(window, "M_Eigenschaft_Best");
    EXPECT_EQ(listings, 1);
    EXPECT_EQ(edited, QStringList{"0edit"});
    EXPECT_EQ(PropertiesMode, 0);
    EXPECT_FALSE(Form157);
  });
}

TEST_F(ObjectOperationCommandsWindowTest, ASavedBlockLoadsIntoAnotherConstructionAndIsDeletedThere) {
  const QString block = QDir(ProgramDir).filePath("Triangle.blk");
  Construction("Beispiel11Click", "Beispiel11", [&](TForm2& window) {
    names_ = {block};
    Trigger(window, "M_Blockspeichern");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Construction with objects [Triangle.blk]"));
    EXPECT_EQ(window.Item("M_Optionen")->text(), QStringLiteral("&Block"));
  });
  ASSERT_TRUE(QFile::exists(block));
  Construction("Beispiel11Click", "Konstruktion1", [&](TForm2& window) {
    ASSERT_TRUE(ObjectList.isEmpty());
    names_ = {block};
    Trigger(window, "M_Blockladen");
    EXPECT_EQ(ObjectList, (QStringList{"DRE-0", "KRE-0", "KRE-1"}));
    EXPECT_EQ(ListedBlockNames(), QStringList{"Triangle"});
    ASSERT_TRUE(window.Item("M_Optionen")->isEnabled());
    modal_ = [](QWidget* w) {
      auto* form = dynamic_cast<TForm54*>(w);
      ASSERT_NE(form, nullptr);
      form->ChLb_Objekte->item(0)->setCheckState(Qt::Checked);
      QTest::mouseClick(form->Btn_Loeschen, Qt::LeftButton);
    };
    Trigger(window, "M_Blockloeschen");
    EXPECT_TRUE(ObjectList.isEmpty());
    EXPECT_FALSE(window.Item("M_Blockspeichern")->isEnabled());
    EXPECT_FALSE(window.Item("M_Optionen")->isEnabled());
  });
}

}  // namespace
}  // namespace kv
