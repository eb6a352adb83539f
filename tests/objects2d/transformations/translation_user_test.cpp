// Translating as a user does, through the graph window's own openers: "Select operation for objects",
// "Operations with blocks" and the object's pop-up menu, each window over the graph window clicked
// through the window system.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/picture_dialog.h"
#include "core/program_dir.h"
#include "graph2d/graph_window.h"
#include "objects2d/files/block_files.h"
#include "objects2d/model/object_command_state.h"
#include "objects2d/model/object_geometry.h"
#include "objects2d/model/object_state.h"
#include "objects2d/object_pass.h"
#include "objects2d/operations/block_operations_window.h"
#include "objects2d/operations/object_operations_window.h"
#include "objects2d/operations/transformation_windows.h"
#include "objects2d/transformations/translation_dialog.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/object_dialog_driver.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::TypeInto;

class TranslationUserTest : public testing_support::ConstructionWindowFixture {
 protected:
  static qint32 AddCircle(double cx, double cy) {
    const qint32 n = Store(Kind::KRE).Append();
    ObjectRecord& r = Objects(Kind::KRE)[size_t(n)];
    StoreCircleFigure(r, {cx, cy, 1});
    r.SetByteAt(r.Layout().isOriginal, 1);
    ObjectList << ObjectKey(Kind::KRE, n);
    return n;
  }
  static void InBlock(ObjectRecord& r, const QString& name) {
    const BlockMembershipBlock member(quint32(r.Layout().blockMembership));
    r.Set(member.InBlock, quint8(1));
    r.SetText(member.BlockName, name);
  }
  // Types the vector, ticks "Keep original object" when asked and presses OK; the window must be a
  // child of the graph window or of the window that opened it over the graph window.
  static void Translate(QWidget* w, const char* dx, const char* dy, bool keep) {
    auto* form = qobject_cast<TForm166*>(w);
    ASSERT_NE(form, nullptr);
    bool overGraph = false;
    for (QWidget* p = form->parentWidget(); p; p = p->parentWidget()) overGraph = overGraph || p == Form2.data();
    EXPECT_TRUE(overGraph || (Form168 && form->parentWidget() == Form168.data()) ||
                (Form219 && form->parentWidget() == Form219.data()));
    if (form->Ed_A->isVisible()) TypeInto(form, "Ed_A", dx);
    if (form->Ed_B->isVisible()) TypeInto(form, "Ed_B", dy);
    if (keep) ClickThroughWindow(form->Chb_Objekt_Neu);
    EXPECT_EQ(form->Chb_Objekt_Neu->isChecked(), keep);
    ClickThroughWindow(form->Btn_Ok);
  }
};

TEST_F(TranslationUserTest, TwoCirclesGetShiftedCopiesFromOperationsWithObjects) {
  testing_support::MessageRecorder messages(MrNo);
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2& window) {
        AddCircle(0, 0);
        AddCircle(3, 1);
        UpdateObjectCommands(int(ObjectList.size()) - 1);
        Trigger(window, "M_Operation_Ausfuehren");  // Ctrl+P
        ASSERT_EQ(High(Kind::KRE), 3);
        EXPECT_EQ(ObjectList, (QStringList{"KRE-0", "KRE-1", "KRE-2", "KRE-3"}));
        EXPECT_EQ(Objects(Kind::KRE)[2].Get(TKreis::CentreX), 2);
        EXPECT_EQ(Objects(Kind::KRE)[2].Get(TKreis::CentreY), 1);
        EXPECT_EQ(Objects(Kind::KRE)[3].Get(TKreis::CentreX), 5);
        EXPECT_EQ(Objects(Kind::KRE)[3].Get(TKreis::CentreY), 2);
        EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::CentreX), 0);
        EXPECT_EQ(Objects(Kind::KRE)[3].Get(TKreis::Relation.SourceIndex), 1);
      },
      [&](QWidget* w) {
        if (auto* form = dynamic_cast<TForm168*>(w)) {
          ASSERT_EQ(form->CheckLb_Objekte->count(), 2);
          for (int row = 0; row < 2; ++row) form->CheckLb_Objekte->item(row)->setCheckState(Qt::Checked);
          ASSERT_TRUE(form->OperationButton(PlaneMap::Translation)->isEnabled());
          ClickThroughWindow(form->OperationButton(PlaneMap::Translation));
          // The lists take the new objects over.
          EXPECT_EQ(form->CheckLb_Objekte->count(), 4);
          ClickThroughWindow(form->Btn_Ok);
          return;
        }
        Translate(w, "2", "1", true);
      });
}

TEST_F(TranslationUserTest, ABlockMovesAndStaysMovedAfterTheNextPass) {
  testing_support::MessageRecorder messages(MrNo);
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2& window) {
        const qint32 g = Store(Kind::GPE).Append();
        ObjectRecord& line = Objects(Kind::GPE)[size_t(g)];
        StoreTwoPoints(line, {0, 0, 1, 1});
        StoreTwoPointGrips(line);
        InBlock(line, "Roof");
        ObjectList << ObjectKey(Kind::GPE, g);
        const qint32 t = Store(Kind::TEE).Append();
        ObjectRecord& text = Objects(Kind::TEE)[size_t(t)];
        text.Set(TTextLine::X, -1.0);
        text.Set(TTextLine::Y, 2.0);
        text.Set(TTextLine::GripX, -1.0);
        text.Set(TTextLine::GripY, 2.0);
        text.SetText(TTextLine::Text, "Roof");
        InBlock(text, "Roof");
        ObjectList << ObjectKey(Kind::TEE, t);
        UpdateObjectCommands(int(ObjectList.size()) - 1);
        ShowGraphBlockMenu();  // as making the block does
        Trigger(window, "M_BlockOperation");
        window.RepaintGraph();
        RunObjectPass();
        const ObjectRecord& movedLine = Objects(Kind::GPE)[0];
        EXPECT_EQ(movedLine.Get(TGerade::X1), 2);
        EXPECT_EQ(movedLine.Get(TGerade::Y2), 2);
        EXPECT_EQ(movedLine.Get(TGerade::GripX, 1), 3);
        const ObjectRecord& movedText = Objects(Kind::TEE)[0];
        EXPECT_EQ(movedText.Get(TTextLine::X), 1);
        EXPECT_EQ(movedText.Get(TTextLine::Y), 3);
        EXPECT_EQ(movedText.Text(TTextLine::Text), "Roof");
        EXPECT_EQ(ObjectList.size(), 2);
      },
      [&](QWidget* w) {
        if (auto* form = dynamic_cast<TForm219*>(w)) {
          ASSERT_EQ(form->ChLb_Objekte->count(), 1);
          form->ChLb_Objekte->item(0)->setCheckState(Qt::Checked);
          ASSERT_TRUE(form->OperationButton(PlaneMap::Translation)->isEnabled());
          ClickThroughWindow(form->OperationButton(PlaneMap::Translation));
          ClickThroughWindow(form->Btn_Ok);
          return;
        }
        Translate(w, "2", "1", false);
      });
}

TEST_F(TranslationUserTest, ThePopupTranslatesOneObjectWithoutTheOperationsWindow) {
  testing_support::MessageRecorder messages(MrNo);
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2&) {
        AddCircle(0, 0);
        OpenTransformationForObject("KRE", 0, 1);
        EXPECT_EQ(Form168.data(), nullptr);
        ASSERT_EQ(High(Kind::KRE), 1);
        EXPECT_EQ(ObjectList.last(), "KRE-1");
        EXPECT_EQ(Objects(Kind::KRE)[1].Get(TKreis::CentreGripX), -1);
        // The copy's grips are found where it is drawn.
        EXPECT_LT(Objects(Kind::KRE)[1].Get(TKreis::CentreGripScreenX), Objects(Kind::KRE)[0].Get(TKreis::CentreGripScreenX));
      },
      [&](QWidget* w) { Translate(w, "-1", "0", true); });
}

// A polygon that a move would carry beyond what the coordinate fields take stays where it is, with a
// message, while the circle beside it moves; what Save object file then writes through its dialog opens
// again as it was saved.
TEST_F(TranslationUserTest, AnImageBeyondTheFieldsIsNotMadeAndTheSavedConstructionOpensAgain) {
  QDir().mkpath(DataPath("Graphics"));
  const QString saved = DataPath("Graphics/moved");
  const FileDialogHook oldDialog =
      SetGraphFileDialogHook([&](const FileDialogRow&, const QString&, int*) { return saved; });
  const double xs[] = {500000, 600000, 500000}, ys[] = {0, 0, 1000};
  testing_support::MessageRecorder messages(MrYes);
  RunConstruction(
      "Beispiel11Click", "Konstruktion1",
      [&](TForm2& window) {
        const qint32 p = Store(Kind::PLY).Append();
        ObjectRecord& polygon = Objects(Kind::PLY)[size_t(p)];
        polygon.Set(TPolygon::PointCount, qint32(3));
        for (int i = 0; i < 3; ++i) {
          polygon.Set(TPolygon::PointX, xs[i], i);
          polygon.Set(TPolygon::PointY, ys[i], i);
          polygon.Set(TPolygon::PointGripX, xs[i], i);
          polygon.Set(TPolygon::PointGripY, ys[i], i);
        }
        polygon.Set(TPolygon::CentreGripX, 1600000.0 / 3);
        polygon.Set(TPolygon::CentreGripY, 1000.0 / 3);
        polygon.SetByteAt(polygon.Layout().isOriginal, 1);
        ObjectList << ObjectKey(Kind::PLY, p);
        AddCircle(0, 0);
        UpdateObjectCommands(int(ObjectList.size()) - 1);
        Trigger(window, "M_Operation_Ausfuehren");
        const QStringList texts = messages.Texts();
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts[0].contains("1 of the chosen objects would lie beyond the coordinates")) << texts[0].toStdString();
        EXPECT_EQ(Objects(Kind::PLY)[0].Get(TPolygon::PointX, 1), 600000);
        EXPECT_EQ(Objects(Kind::PLY)[0].Get(TPolygon::PointGripX, 1), 600000);
        EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::CentreX), 500000);
        RunObjectPass();
        Trigger(window, "M_Objektdateispeichernunter");
        ASSERT_TRUE(QFileInfo::exists(saved + ".obo"));
        const QStringList keys = ObjectList;
        SetGraphFileDialogHook([&](const FileDialogRow&, const QString&, int*) { return saved + ".obo"; });
        Trigger(window, "M_Objekteladen");
        // Only the question before the objects are replaced.
        EXPECT_EQ(messages.Indices().mid(1), QList<int>{188});
        EXPECT_EQ(ObjectList, keys);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Objects(Kind::PLY)[0].Get(TPolygon::PointX, i), xs[i]);
        EXPECT_EQ(Objects(Kind::KRE)[0].Get(TKreis::CentreX), 500000);
      },
      [&](QWidget* w) {
        if (auto* form = dynamic_cast<TForm168*>(w)) {
          ASSERT_EQ(form->CheckLb_Objekte->count(), 2);
          for (int row = 0; row < 2; ++row) form->CheckLb_Objekte->item(row)->setCheckState(Qt::Checked);
          ClickThroughWindow(form->OperationButton(PlaneMap::Translation));
          ClickThroughWindow(form->Btn_Ok);
          return;
        }
        Translate(w, "500000", "0", false);
      });
  SetGraphFileDialogHook(oldDialog);
}

// Saving refuses an object placed beyond the fields another way (the mouse on a view zoomed far out)
// before its dialog opens, naming the object; no file is written.
TEST_F(TranslationUserTest, SaveRefusesAnObjectBeyondTheFieldsAndNamesIt) {
  int dialogs = 0;
  const FileDialogHook oldDialog = SetGraphFileDialogHook([&](const FileDialogRow&, const QString&, int*) {
    ++dialogs;
    return DataPath("Graphics/far");
  });
  testing_support::MessageRecorder messages(MrYes);
  RunConstruction("Beispiel11Click", "Konstruktion1", [&](TForm2& window) {
    AddCircle(0, 0);
    AddCircle(2000000, 1);
    UpdateObjectCommands(int(ObjectList.size()) - 1);
    Trigger(window, "M_Objektdateispeichernunter");
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("The object KRE-1 lies beyond the coordinates"));
    EXPECT_FALSE(QFileInfo::exists(DataPath("Graphics/far.obo")));
  });
  SetGraphFileDialogHook(oldDialog);
}

}  // namespace
}  // namespace kv
