#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>

#include "core/object_hand_over.h"
#include "graph2d/scaling_dialog.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/object_editor_fixture.h"
#include "objects3d/objects3d_fixture.h"
#include "objects3d/operations/block_operations_window.h"
#include "objects3d/operations/delete_extract_blocks_window.h"
#include "objects3d/operations/object_operations_window.h"
#include "objects3d/operations/point_reflection_dialog.h"
#include "objects3d/operations/rotation_dialog.h"
#include "objects3d/operations/selection_backup.h"
#include "objects3d/operations/similarity_dialog.h"
#include "objects3d/operations/stretching_dialog.h"
#include "objects3d/operations/translation_dialog.h"
#include "objects3d/palette/editor_windows.h"
#include "platform/file_dialogs.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace operation_windows3d_test {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::NewObject3D;
using K = Kind3D;

void PutObject(K kind, double x, qint32 colour = 0, const QString& block = {}) {
  quint8* r = NewObject3D(kind);
  const RecordType3D type = StoreOf(kind).type;
  const char* first = kind == K::STR || kind == K::DRE ? "X1" : "X";
  WriteField(r, Field<double>{FieldOffset3D(type, first)}, x);
  WriteField(r, Field<qint32>{FieldOffset3D(type, "Colour")}, colour);
  if (kind == K::KUG || kind == K::KRE) WriteField(r, Field<double>{FieldOffset3D(type, "Radius")}, 1.0);
  if (!block.isEmpty()) {
    const quint32 tail = Layout3D(type).tail;
    WriteField(r, InBlockField(tail), quint8(1));
    WriteShortString(r, BlockNameField(tail), block);
  }
}

void Check(QListWidget* list, int row) { list->item(row)->setCheckState(Qt::Checked); }

class OperationWindows3DTest : public testing_support::ObjectEditorTest {
 protected:
  void TearDown() override {
    ResetObjectHandOver();
    ObjectEditorTest::TearDown();
  }
  static std::array<bool, 5> Buttons(const std::function<QPushButton*(Operation3D)>& button) {
    std::array<bool, 5> on{};
    for (int i = 0; i < 5; ++i) on[size_t(i)] = button(Operation3D(i))->isEnabled();
    return on;
  }
  // Answers the translation dialog: checks the state it opened on, types the vector and presses OK.
  std::function<void(QWidget*)> Translate(QString x, QString y, QString z, QWidget* over) {
    return [=, this](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      ++dialogs;
      EXPECT_EQ(d->parentWidget(), over);
      EXPECT_TRUE(d->isModal() || d->windowModality() != Qt::NonModal);
      EXPECT_EQ(d->windowTitle(), "Translation");
      Type(d, "Ed_A", x);
      Type(d, "Ed_B", y);
      Type(d, "Ed_C", z);
      Click(d, "Btn_Ok");
    };
  }
  int dialogs = 0;
};

TEST_F(OperationWindows3DTest, TranslatedCopiesStayOnOkAndGoOnCancelOrEscape) {
  Run([&](TForm186& p) {
    PutObject(K::KUG, 0, 255);
    PutObject(K::STR, 1, 65280);
    PutObject(K::KRE, 5, 0, "Haus");
    BuildObjectScene(Form41->PaintBox1);
    p.Aktivieren();
    const QStringList order = ObjectOrder;
    for (const char* close : {"Btn_Ok", "Btn_Abbruch", "Escape", "menu"}) {
      ClickThroughWindow(p.Btn_Op);
      ASSERT_TRUE(Form211);
      TForm211& f = *Form211;
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
      EXPECT_EQ(f.parentWidget(), Form42.data());
      EXPECT_EQ(f.windowTitle(), "Operations with objects");
      EXPECT_EQ(f.Keys(), (QStringList{"KUG-0", "STR-0"}));
      // Behind the open window the palette changes nothing.
      ClickThroughWindow(p.Btn_BlockOP);
      EXPECT_FALSE(Form218);
      Check(f.ChLb_Objekte, 0);
      Check(f.ChLb_Objekte, 1);
      modal = Translate("2", "0", "0", &f);
      ClickThroughWindow(f.Btn_Verschieb);
      EXPECT_EQ(dialogs, 1);
      dialogs = 0;
      EXPECT_FALSE(Form212);
      EXPECT_EQ(f.Keys(), (QStringList{"KUG-0", "STR-0", "KUG-1", "STR-1"}));
      EXPECT_EQ(f.ChLb_Objekte->item(2)->checkState(), Qt::Unchecked);
      EXPECT_EQ(f.ChLb_Objekte->item(0)->checkState(), Qt::Checked);
      // The copies take the current object's colour: the selected row, the sphere.
      EXPECT_EQ(Value(K::KUG, 1, "X"), 2);
      EXPECT_EQ(Value(K::STR, 1, "X1"), 3);
      EXPECT_EQ(Value(K::STR, 0, "X1"), 1);
      EXPECT_EQ(ReadField(LineObjects().At(1), TLine3D::Colour), 255);
      const size_t segments = SolidSegs.size();
      const QString how = close;
      if (how == "Escape")
        QTest::keyClick(f.windowHandle(), Qt::Key_Escape);
      else if (how == "menu")
        f.bsSkinMainMenuBar1->actions().value(0)->trigger();
      else
        ClickThroughWindow(f.findChild<QPushButton*>(how));
      Settle();
      EXPECT_FALSE(Form211);
      if (how == "Btn_Ok") {
        EXPECT_EQ(ObjectOrder, order + QStringList({"KUG-1", "STR-1"}));
        EXPECT_GT(SolidSegs.size(), segments);
        EXPECT_EQ(ObjectBackups[2].Length(), 0);
        // The next opening starts from the kept copies; drop them for the rest.
        ObjectOrder = order;
        SphereObjects().last = LineObjects().last = 0;
        continue;
      }
      EXPECT_EQ(ObjectOrder, order) << close;
      EXPECT_EQ(SphereObjects().last, 0);
      EXPECT_EQ(LineObjects().last, 0);
      EXPECT_EQ(LineObjects().Length(), 2);
    }
  });
}

TEST_F(OperationWindows3DTest, TheCheckedObjectsChooseTheButtonsAndTheCurrentObject) {
  Run([&](TForm186& p) {
    PutObject(K::KUG, 0, 1);
    PutObject(K::STR, 1, 2);
    PutObject(K::KRE, 2, 3);
    PutObject(K::PKT, 3, 4);
    PutObject(K::TXT, 4, 5);
    PutObject(K::PKT, 5, 6);
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    TForm211& f = *Form211;
    const auto buttons = [&f] { return Buttons([&f](Operation3D op) { return f.OperationButton(op); }); };
    // Order: translation, rotation, point reflection, stretching, similarity.
    const struct {
      std::vector<int> rows;
      std::array<bool, 5> on;
    } rules[] = {
        {{0, 1, 3, 5}, {true, true, true, true, true}},
        {{1, 2}, {true, false, false, true, false}},
        {{0, 4, 2}, {true, false, false, false, false}},
    };
    for (const auto& r : rules) {
      for (int i = 0; i < f.ChLb_Objekte->count(); ++i) f.ChLb_Objekte->item(i)->setCheckState(Qt::Unchecked);
      for (int row : r.rows) Check(f.ChLb_Objekte, row);
      EXPECT_EQ(buttons(), r.on);
    }
    ClickThroughWindow(f.BitBtn1);
    EXPECT_EQ(buttons(), (std::array<bool, 5>{true, false, false, false, false}));

    // The current object when the dialog opens, and the colour it hands to the copies.
    const struct {
      std::vector<int> rows;
      int selected;
      QString kind;
      int index, newIndex;
      TColor colour;
    } starts[] = {
        {{2}, 0, "KRE", 0, 0, 3},
        {{0, 1}, 2, "KRE", 0, 0, 3},
        {{4}, 0, "TXT", 1, 2, 5},
    };
    for (const auto& s : starts) {
      for (int i = 0; i < f.ChLb_Objekte->count(); ++i) f.ChLb_Objekte->item(i)->setCheckState(Qt::Unchecked);
      for (int row : s.rows) Check(f.ChLb_Objekte, row);
      f.ChLb_Objekte->setCurrentRow(s.selected);
      modal = [&](QWidget* w) {
        auto* d = qobject_cast<TransformationDialog3D*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(CurrentKind, s.kind);
        EXPECT_EQ(CurrentIndex, s.index);
        EXPECT_EQ(NewIndex, s.newIndex);
        EXPECT_EQ(d->NewObjectColour(), s.colour);
        EXPECT_EQ(SelectedKinds.size(), qsizetype(s.rows.size()));
        ClickThroughWindow(d->Btn_Abbruch);
      };
      ClickThroughWindow(f.Btn_Verschieb);
      EXPECT_TRUE(SelectedKinds.isEmpty());
    }
    // Nothing checked: each operation names itself.
    for (int i = 0; i < f.ChLb_Objekte->count(); ++i) f.ChLb_Objekte->item(i)->setCheckState(Qt::Unchecked);
    MessageRecorder messages;
    for (int op = 0; op < 5; ++op) f.Btn_VerschiebClick(Operation3D(op));
    EXPECT_EQ(messages.Indices(), QList<int>(5, 179));
    const char* names[] = {"translation", "rotation", "point reflection", "stretching", "similarity transformation"};
    for (int op = 0; op < 5; ++op) EXPECT_TRUE(messages.Texts().value(op).contains(names[op])) << names[op];
    ClickThroughWindow(f.Btn_Abbruch);
  });
}

TEST_F(OperationWindows3DTest, RefusedInputChangesNothingAndKeepsTheDialogOpen) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run([&](TForm186& p) {
    PutObject(K::DRE, 1);
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    Check(Form211->ChLb_Objekte, 0);
    const Stores3D stores = ObjectStores3D;
    const QStringList order = ObjectOrder;
    MessageRecorder messages;
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      // All zeros is no translation, in keep mode too.
      ASSERT_TRUE(d->Chb_Objekt_Neu->isChecked());
      // With the dialog's help window open and active, the message stands over the dialog all the same.
      QTest::keyClick(d->windowHandle(), Qt::Key_F1);
      ASSERT_NE(HelpWindow(), nullptr);
      QApplication::setActiveWindow(HelpWindow());
      ClickThroughWindow(d->Btn_Ok);
      EXPECT_EQ(messages.Indices(), QList<int>{176});
      EXPECT_EQ(messages.Parents(), QList<QWidget*>{d});
      delete HelpWindow();
      EXPECT_EQ(messages.Texts().value(0).trimmed(), "With these input values no translation is defined !");
      EXPECT_TRUE(d->isVisible());
      // A field that holds no number.
      testing_support::ActivateWindow(d);
      testing_support::TypeIntoField(d->Edit(1), QStringLiteral("-"), d->Btn_Ok);
      EXPECT_EQ(messages.Requests().size(), 2);
      EXPECT_TRUE(messages.Texts().value(1).contains("is not a valid floating point value"));
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(ObjectOrder, order);
      EXPECT_EQ(ObjectStores3D, stores);
      // (0, 0, 1) moves only z, in place.
      d->Chb_Objekt_Neu->setChecked(false);
      Type(d, "Ed_B", "0");
      Type(d, "Ed_C", "1");
      Click(d, "Btn_Ok");
    };
    ClickThroughWindow(Form211->Btn_Verschieb);
    EXPECT_EQ(ObjectOrder, order);
    for (const char* f : {"X1", "X2", "X3", "Y1", "Y2", "Y3"}) EXPECT_EQ(Value(K::DRE, 0, f), f == std::string("X1") ? 1 : 0);
    for (const char* f : {"Z1", "Z2", "Z3"}) EXPECT_EQ(Value(K::DRE, 0, f), 1);
    ClickThroughWindow(Form211->Btn_Ok);
  });
  SetHelpFolder(oldFolder);
}

TEST_F(OperationWindows3DTest, ABlockMovesInPlaceAndKeepsItsColours) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run([&](TForm186& p) {
    PutObject(K::KUG, 1, 255, "Haus");
    PutObject(K::KRE, 2, 0);
    PutObject(K::STR, 3, 65280, "HAUS");
    p.Aktivieren();
    ClickThroughWindow(p.Btn_BlockOP);
    ASSERT_TRUE(Form218);
    TForm218& f = *Form218;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_EQ(f.windowTitle(), "Operations with blocks");
    ASSERT_EQ(f.ChLb_Objekte->count(), 1);
    EXPECT_EQ(f.ChLb_Objekte->item(0)->text(), "Haus");
    EXPECT_EQ(f.Members(), (QStringList{"KUG-0", "STR-0"}));
    QTest::keyClick(f.windowHandle(), Qt::Key_F1);
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 11160);
    delete HelpWindow();
    const auto buttons = [&f] { return Buttons([&f](Operation3D op) { return f.OperationButton(op); }); };
    EXPECT_EQ(buttons(), (std::array<bool, 5>{true, true, true, true, true}));
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->parentWidget(), &f);
      EXPECT_FALSE(d->GroupBox2->isVisible());
      EXPECT_EQ(d->height(), 198);
      Type(d, "Ed_B", "3");
      Click(d, "Btn_Ok");
    };
    ClickThroughWindow(f.Btn_Verschieb);
    EXPECT_EQ(ObjectOrder, (QStringList{"KUG-0", "KRE-0", "STR-0"}));
    EXPECT_EQ(Value(K::KUG, 0, "Y"), 3);
    EXPECT_EQ(Value(K::STR, 0, "Y1"), 3);
    EXPECT_EQ(Value(K::STR, 0, "Y2"), 3);
    EXPECT_EQ(Value(K::KRE, 0, "Y"), 0);
    EXPECT_EQ(ReadField(SphereObjects().At(0), TSphere3D::Colour), 255);
    EXPECT_EQ(ReadField(LineObjects().At(0), TLine3D::Colour), 65280);
    // No block selected, no operation.
    f.ChLb_Objekte->setCurrentRow(-1);
    EXPECT_EQ(buttons(), (std::array<bool, 5>{}));
    f.ChLb_Objekte->setCurrentRow(0);
    ClickThroughWindow(f.Btn_Ok);
    Settle();
    EXPECT_FALSE(Form218);
    EXPECT_EQ(Value(K::KUG, 0, "Y"), 3);
  });
  SetHelpFolder(oldFolder);
}

TEST_F(OperationWindows3DTest, TheBlockWindowDeletesOrExtractsWholeBlocks) {
  QList<FileDialogRequest> fileDialogs;
  const FileDialogAnswer oldDialog = SetFileDialogHook([&](const FileDialogRequest& r) {
    fileDialogs << r;
    return QString();
  });
  Run([&](TForm186& p) {
    PutObject(K::ELL, 0, 0);
    PutObject(K::ELL, 1, 0, "Haus");
    PutObject(K::ELL, 2, 0);
    PutObject(K::ELL, 3, 0, "haus");
    PutObject(K::KUG, 4, 0, "Bett");
    p.Aktivieren();
    ClickThroughWindow(p.Btn_BlockLoeschen);
    ASSERT_TRUE(Form217);
    EXPECT_EQ(Form217->windowTitle(), "Delete blocks");
    EXPECT_TRUE(Form217->Btn_AlleLoeschen->isVisible());
    EXPECT_FALSE(Form217->Btn_AlleLoesen->isVisible());
    // Nothing is loaded behind the open window.
    p.SpeedButton1Click();
    EXPECT_TRUE(fileDialogs.isEmpty());
    MessageRecorder messages;
    ClickThroughWindow(Form217->Btn_Loeschen);
    EXPECT_EQ(messages.Indices(), QList<int>{201});
    EXPECT_TRUE(messages.Texts().value(0).contains("delete"));
    ASSERT_EQ(Form217->ChLb_Objekte->count(), 2);
    Check(Form217->ChLb_Objekte, 0);
    ClickThroughWindow(Form217->Btn_Loeschen);
    Settle();
    EXPECT_FALSE(Form217);
    EXPECT_EQ(ObjectOrder, (QStringList{"ELL-0", "ELL-1", "KUG-0"}));
    EXPECT_EQ(Value(K::ELL, 1, "X"), 2);
    EXPECT_EQ(EllipseObjects().last, 1);
    EXPECT_TRUE(p.Btn_BlockOP->isEnabled());

    // Extracting the last block turns the block commands off; its objects become free.
    ClickThroughWindow(p.Btn_Blockloesen);
    ASSERT_TRUE(Form217);
    EXPECT_EQ(Form217->windowTitle(), "Extract blocks");
    EXPECT_FALSE(Form217->Btn_AlleLoeschen->isVisible());
    ClickThroughWindow(Form217->Btn_AlleLoesen);
    Settle();
    EXPECT_FALSE(Form217);
    EXPECT_EQ(ObjectOrder, (QStringList{"ELL-0", "ELL-1", "KUG-0"}));
    for (QPushButton* b : {p.Btn_Blockloesen, p.Btn_BlockLoeschen, p.Btn_BlockOP}) EXPECT_FALSE(b->isEnabled());
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    EXPECT_EQ(Form211->Keys(), (QStringList{"ELL-0", "ELL-1", "KUG-0"}));
    ClickThroughWindow(Form211->Btn_Abbruch);
    Settle();

    // "Delete all" asks first; the only block goes with every counter.
    ResetObjectEditor();
    PutObject(K::PKT, 0, 0, "Haus");
    PutObject(K::STR, 0, 0, "Haus");
    BuildObjectScene(Form41->PaintBox1);
    p.Aktivieren();
    for (const int answer : {MrNo, MrYes}) {
      messages.Clear();
      messages.Answer({answer});
      ClickThroughWindow(p.Btn_BlockLoeschen);
      ASSERT_TRUE(Form217);
      ClickThroughWindow(Form217->Btn_AlleLoeschen);
      EXPECT_EQ(messages.Indices(), QList<int>{200});
      EXPECT_TRUE(messages.Texts().value(0).contains("blocks"));
      Settle();
      EXPECT_EQ(bool(Form217), answer == MrNo);
      if (Form217) Form217->close();
      Settle();
    }
    EXPECT_TRUE(ObjectOrder.isEmpty());
    EXPECT_EQ(TextPointObjects().last, -1);
    EXPECT_EQ(LineObjects().last, -1);
    EXPECT_TRUE(SolidSegs.empty());
    for (QPushButton* b : {p.Btn_Analyse, p.Btn_Op, p.Btn_Blockloesen, p.Btn_BlockLoeschen, p.Btn_BlockOP})
      EXPECT_FALSE(b->isEnabled());
  });
  SetFileDialogHook(oldDialog);
}

// Enter runs from the first value edit to the last and back to the first.
void ExpectEnterRound(TransformationDialog3D* d) {
  const int n = int(d->Row().edits.size());
  d->Edit(0)->setFocus();
  for (int i = 1; i <= n; ++i) {
    QTest::keyClick(d->Edit((i - 1) % n), Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->Edit(i % n)) << i;
  }
}

TEST_F(OperationWindows3DTest, TheRotationTurnsCopiesAboutTheOriginFromBothWindows) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run([&](TForm186& p) {
    quint8* line = NewObject3D(K::STR);
    WriteField(line, TLine3D::X1, 1.0);
    WriteField(line, TLine3D::X2, 2.0);
    PutObject(K::KUG, 1, 255);
    PutObject(K::PKT, 3, 0, "Haus");
    WriteField(TextPointObjects().At(0), TTextPoint3D::Y, 2.0);
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    TForm211& f = *Form211;
    Check(f.ChLb_Objekte, 0);
    Check(f.ChLb_Objekte, 1);
    f.ChLb_Objekte->setCurrentRow(1);
    MessageRecorder messages;
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      ++dialogs;
      EXPECT_EQ(d->parentWidget(), &f);
      EXPECT_NE(d->windowModality(), Qt::NonModal);
      EXPECT_EQ(d->windowTitle(), "Rotation");
      EXPECT_EQ(d->GroupBox1->title(), "Rotation around origin");
      EXPECT_TRUE(d->GroupBox2->isVisible());
      EXPECT_FALSE(d->Pan_Col->isVisible());
      ExpectEnterRound(d);
      QTest::keyClick(d->windowHandle(), Qt::Key_F1);
      EXPECT_TRUE(HelpWindow() && HelpWindow()->CurrentContext() == 12002);
      delete HelpWindow();
      // All angles 0, or only one beyond a full turn: nothing turns.
      for (const char* alpha : {"0", "400"}) {
        Type(d, "Ed_Alpha", alpha);
        ClickThroughWindow(d->Btn_Ok);
        EXPECT_TRUE(d->isVisible());
      }
      EXPECT_EQ(messages.Indices(), (QList<int>{176, 176}));
      EXPECT_EQ(messages.Texts().value(0).trimmed(), "With these input values no absolute rotation angle is defined !");
      EXPECT_EQ(ObjectOrder, (QStringList{"STR-0", "KUG-0", "PKT-0"}));
      Type(d, "Ed_Alpha", "90");
      ASSERT_TRUE(d->Chb_Objekt_Neu->isChecked());
      Click(d, "Btn_Ok");
    };
    ClickThroughWindow(f.Btn_Drehung);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(Form213);
    EXPECT_EQ(f.Keys(), (QStringList{"STR-0", "KUG-0", "STR-1", "KUG-1"}));
    // The copies turned a quarter about z; the originals stayed.
    EXPECT_EQ(Value(K::STR, 0, "X1"), 1);
    const struct {
      K kind;
      const char* field;
      double value;
    } expected[] = {{K::STR, "X1", 0}, {K::STR, "Y1", 1}, {K::STR, "Y2", 2}, {K::STR, "X2", 0},
                    {K::KUG, "X", 0},  {K::KUG, "Y", 1},  {K::KUG, "Radius", 1}};
    for (const auto& e : expected) EXPECT_EQ(Value(e.kind, 1, e.field), e.value) << e.field;
    EXPECT_EQ(ReadField(LineObjects().At(1), TLine3D::Colour), 255);
    ClickThroughWindow(f.Btn_Ok);
    Settle();
    EXPECT_EQ(ObjectOrder, (QStringList{"STR-0", "KUG-0", "PKT-0", "STR-1", "KUG-1"}));

    // From the block window the block turns in place, with no options.
    ClickThroughWindow(p.Btn_BlockOP);
    ASSERT_TRUE(Form218);
    TForm218& b = *Form218;
    b.ChLb_Objekte->setCurrentRow(0);
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->parentWidget(), &b);
      EXPECT_EQ(d->windowTitle(), "Rotation");
      EXPECT_FALSE(d->GroupBox2->isVisible());
      EXPECT_EQ(d->height(), 208);
      ExpectEnterRound(d);
      Type(d, "Ed_Beta", "90");
      Click(d, "Btn_Ok");
    };
    ASSERT_TRUE(b.Btn_Drehung->isEnabled());
    ClickThroughWindow(b.Btn_Drehung);
    EXPECT_EQ(TextPointObjects().last, 0);
    EXPECT_EQ(Value(K::PKT, 0, "X"), 3);
    EXPECT_EQ(Value(K::PKT, 0, "Y"), 0);
    EXPECT_EQ(Value(K::PKT, 0, "Z"), 2);
    EXPECT_EQ(Value(K::KUG, 0, "Y"), 0);
    ClickThroughWindow(b.Btn_Ok);
    Settle();
  });
  SetHelpFolder(oldFolder);
}

TEST_F(OperationWindows3DTest, ThePointReflectionShowsTheCopiesColourAndMirrorsFromBothWindows) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run([&](TForm186& p) {
    quint8* line = NewObject3D(K::STR);
    WriteField(line, TLine3D::X1, 1.0);
    WriteField(line, TLine3D::X2, 2.0);
    WriteField(line, TLine3D::Colour, qint32(65280));
    PutObject(K::KUG, 3, 255);
    PutObject(K::PKT, 3, 0, "Haus");
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    TForm211& f = *Form211;
    Check(f.ChLb_Objekte, 0);
    Check(f.ChLb_Objekte, 1);
    f.ChLb_Objekte->setCurrentRow(0);
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      ++dialogs;
      EXPECT_EQ(d->parentWidget(), &f);
      EXPECT_NE(d->windowModality(), Qt::NonModal);
      EXPECT_EQ(d->windowTitle(), "Point reflection");
      EXPECT_TRUE(d->Pan_Col->isVisible());
      EXPECT_EQ(d->Pan_Col->Colour(), 65280);
      ExpectEnterRound(d);
      QTest::keyClick(d->windowHandle(), Qt::Key_F1);
      EXPECT_TRUE(HelpWindow() && HelpWindow()->CurrentContext() == 12004);
      delete HelpWindow();
      // The origin is a reflection point like any other.
      Click(d, "Btn_Ok");
    };
    ClickThroughWindow(f.Btn_PunktSpiegel);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(Form214);
    EXPECT_EQ(f.Keys(), (QStringList{"STR-0", "KUG-0", "STR-1", "KUG-1"}));
    EXPECT_EQ(Value(K::STR, 1, "X1"), -1);
    EXPECT_EQ(Value(K::STR, 1, "X2"), -2);
    EXPECT_EQ(Value(K::KUG, 1, "X"), -3);
    EXPECT_EQ(Value(K::KUG, 1, "Radius"), 1);
    EXPECT_EQ(Value(K::KUG, 0, "X"), 3);
    EXPECT_EQ(ReadField(SphereObjects().At(1), TSphere3D::Colour), 65280);
    ClickThroughWindow(f.Btn_Ok);
    Settle();

    ClickThroughWindow(p.Btn_BlockOP);
    ASSERT_TRUE(Form218);
    TForm218& b = *Form218;
    b.ChLb_Objekte->setCurrentRow(0);
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->parentWidget(), &b);
      EXPECT_FALSE(d->GroupBox2->isVisible());
      EXPECT_EQ(d->height(), 198);
      ExpectEnterRound(d);
      Type(d, "Ed_A", "1");
      Type(d, "Ed_B", "1");
      Type(d, "Ed_C", "1");
      Click(d, "Btn_Ok");
    };
    ClickThroughWindow(b.Btn_PunktSpiegel);
    EXPECT_EQ(TextPointObjects().last, 0);
    for (const auto& [field, value] : {std::pair{"X", -1.0}, {"Y", 2.0}, {"Z", 2.0}}) EXPECT_EQ(Value(K::PKT, 0, field), value) << field;
    ClickThroughWindow(b.Btn_Ok);
    Settle();
  });
  SetHelpFolder(oldFolder);
}

TEST_F(OperationWindows3DTest, TheStretchingNeedsAFactorAndScalesFromBothWindows) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run([&](TForm186& p) {
    quint8* line = NewObject3D(K::STR);
    WriteField(line, TLine3D::X1, 1.0);
    WriteField(line, TLine3D::X2, 2.0);
    PutObject(K::KUG, 1, 255);
    PutObject(K::KEG, 4, 0, "Haus");
    WriteField(ConeObjects().At(0), TCone3D::Radius, 2.0);
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    Check(Form211->ChLb_Objekte, 0);
    Check(Form211->ChLb_Objekte, 1);
    const Stores3D stores = ObjectStores3D;
    MessageRecorder messages;
    // First the factor 1: one copy each, where its source is; then 2 from the origin.
    for (const char* k : {"1", "2"}) {
      modal = [&](QWidget* w) {
        auto* d = qobject_cast<TransformationDialog3D*>(w);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->parentWidget(), Form211.data());
        EXPECT_NE(d->windowModality(), Qt::NonModal);
        EXPECT_EQ(d->windowTitle(), "Stretching");
        EXPECT_EQ(d->Row().edits.size(), 4u);
        ExpectEnterRound(d);
        QTest::keyClick(d->windowHandle(), Qt::Key_F1);
        EXPECT_TRUE(HelpWindow() && HelpWindow()->CurrentContext() == 12005);
        delete HelpWindow();
        // The initial factor 0 is no stretching.
        messages.Clear();
        ClickThroughWindow(d->Btn_Ok);
        EXPECT_EQ(messages.Indices(), QList<int>{176});
        EXPECT_EQ(messages.Texts().value(0).trimmed(), "With these input values no stretching factor is defined !");
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(ObjectStores3D, stores);
        Type(d, "Ed_D", k);
        Click(d, "Btn_Ok");
      };
      ClickThroughWindow(Form211->Btn_Streck);
      EXPECT_FALSE(Form215);
      EXPECT_EQ(Form211->Keys(), (QStringList{"STR-0", "KUG-0", "STR-1", "KUG-1"}));
      const double s = QString::fromLatin1(k).toDouble();
      const struct {
        K kind;
        const char* field;
        double value;
      } expected[] = {{K::STR, "X1", s}, {K::STR, "X2", 2 * s}, {K::KUG, "X", s}, {K::KUG, "Radius", s}};
      for (const auto& e : expected) {
        EXPECT_EQ(Value(e.kind, 1, e.field), e.value) << e.field << " k " << k;
        EXPECT_EQ(Value(e.kind, 0, e.field), e.value / s) << e.field;
      }
      if (s == 1) {
        // Cancel drops the copies.
        ClickThroughWindow(Form211->Btn_Abbruch);
        Settle();
        ClickThroughWindow(p.Btn_Op);
        ASSERT_TRUE(Form211);
        Check(Form211->ChLb_Objekte, 0);
        Check(Form211->ChLb_Objekte, 1);
      }
    }
    ClickThroughWindow(Form211->Btn_Ok);
    Settle();

    // The block's cone from (2, 0, 0) by a half, in place.
    ClickThroughWindow(p.Btn_BlockOP);
    ASSERT_TRUE(Form218);
    TForm218& b = *Form218;
    b.ChLb_Objekte->setCurrentRow(0);
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->parentWidget(), &b);
      EXPECT_FALSE(d->GroupBox2->isVisible());
      EXPECT_EQ(d->height(), 241);
      ExpectEnterRound(d);
      Type(d, "Ed_A", "2");
      Type(d, "Ed_D", "0.5");
      Click(d, "Btn_Ok");
    };
    ClickThroughWindow(b.Btn_Streck);
    EXPECT_EQ(ConeObjects().last, 0);
    EXPECT_EQ(Value(K::KEG, 0, "X"), 3);
    EXPECT_EQ(Value(K::KEG, 0, "Radius"), 1);
    ClickThroughWindow(b.Btn_Ok);
    Settle();
  });
  SetHelpFolder(oldFolder);
}

TEST_F(OperationWindows3DTest, TheSimilarityChecksTheAnglesFirstAndKeepsRadiiPositive) {
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Run([&](TForm186& p) {
    PutObject(K::KUG, 1, 255);
    PutObject(K::STR, 1, 0, "Haus");
    p.Aktivieren();
    ClickThroughWindow(p.Btn_Op);
    ASSERT_TRUE(Form211);
    TForm211& f = *Form211;
    Check(f.ChLb_Objekte, 0);
    MessageRecorder messages;
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      ++dialogs;
      EXPECT_EQ(d->parentWidget(), &f);
      EXPECT_NE(d->windowModality(), Qt::NonModal);
      EXPECT_EQ(d->windowTitle(), "Similarity transformation");
      ExpectEnterRound(d);
      QTest::keyClick(d->windowHandle(), Qt::Key_F1);
      ASSERT_TRUE(HelpWindow() && HelpWindow()->CurrentContext() == 12003);
      EXPECT_EQ(HelpWindow()->windowTitle(), "Kalvenor Help - Similarity transformation");
      delete HelpWindow();
      ClickThroughWindow(d->Btn_Ok);
      Type(d, "Ed_Gamma", "90");
      ClickThroughWindow(d->Btn_Ok);
      EXPECT_EQ(messages.Indices(), (QList<int>{176, 176}));
      EXPECT_EQ(messages.Texts().value(0).trimmed(), "With these input values no rotation angle is defined !");
      EXPECT_EQ(messages.Texts().value(1).trimmed(), "With these input values no real stretching factor is defined !");
      EXPECT_TRUE(d->isVisible());
      EXPECT_EQ(SphereObjects().last, 0);
      Type(d, "Ed_D", "-1");
      Click(d, "Btn_Ok");
    };
    ClickThroughWindow(f.Btn_DrehStreck);
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(Form216);
    // γ 90 sends (1, 0, 0) to (0, 0, 1), the factor -1 on to (0, 0, -1).
    EXPECT_EQ(f.Keys(), (QStringList{"KUG-0", "KUG-1"}));
    for (const auto& [field, value] : {std::pair{"X", 0.0}, {"Y", 0.0}, {"Z", -1.0}, {"Radius", 1.0}})
      EXPECT_EQ(Value(K::KUG, 1, field), value) << field;
    ClickThroughWindow(f.Btn_Ok);
    Settle();

    ClickThroughWindow(p.Btn_BlockOP);
    ASSERT_TRUE(Form218);
    TForm218& b = *Form218;
    b.ChLb_Objekte->setCurrentRow(0);
    modal = [&](QWidget* w) {
      auto* d = qobject_cast<TransformationDialog3D*>(w);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->parentWidget(), &b);
      EXPECT_FALSE(d->GroupBox2->isVisible());
      EXPECT_EQ(d->height(), 249);
      ExpectEnterRound(d);
      Type(d, "Ed_Alpha", "90");
      Type(d, "Ed_D", "2");
      Click(d, "Btn_Ok");
    };
    ASSERT_TRUE(b.Btn_DrehStreck->isEnabled());
    EXPECT_EQ(b.Btn_DrehStreck->text(), "&Similarity transform.");
    ClickThroughWindow(b.Btn_DrehStreck);
    EXPECT_EQ(LineObjects().last, 0);
    EXPECT_EQ(Value(K::STR, 0, "X1"), 0);
    EXPECT_EQ(Value(K::STR, 0, "Y1"), 2);
    ClickThroughWindow(b.Btn_Ok);
    Settle();
  });
  SetHelpFolder(oldFolder);
}

}  // namespace operation_windows3d_test
}  // namespace kv
