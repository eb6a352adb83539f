/*
 * Drives the plane dialog Form102 with simulated clicks and keys and reads the outcome from the
 * PlaneFields of the sphere window Form101. The fixture shows both windows before a test starts. A
 * round fills one of three field groups (point-direction, three points, coordinate form) or picks
 * an example, and then confirms or cancels. After DeletePendingWindows a finished dialog has left
 * Form102 null, while a refused one is still there and the plane is unchanged. The pointer d is
 * good only as long as its dialog lives, so Open has to come before the next round.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/window_helpers.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/space_commands.h"
#include "space/spheres/plane_forms_dialog.h"
#include "space/spheres/sphere_plane_window.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::MessageRecorder;
using testing_support::ScopedModalHook;
using testing_support::SelectAllAndType;

class PlaneFormsDialogTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // The expected texts have decimal points, so the global separator is set before any window is
    // created.
    DecimalComma = false;
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
    CreateFormOnce(Form101);
    Form101->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form101.data()));
    Open();
  }
  // The dialog goes first, then the window it writes to. If a test has already closed the dialog,
  // data() is null and the delete does nothing.
  void TearDown() override {
    delete Form102.data();
    delete Form101.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  // Takes d afresh from Form102, since the previous dialog may have been deleted. The ASSERT
  // leaves only this method: if the window is not exposed, d keeps its old value and the test runs
  // on.
  void Open() {
    testing_support::DeletePendingWindows();
    CreateFormOnce(Form102);
    Form102->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form102.data()));
    d = Form102.data();
  }
  // The count comes from texts, so fields must be at least as long.
  void TypeAll(const QList<MaskEdit*>& fields, const QStringList& texts) {
    for (int i = 0; i < texts.size(); ++i) SelectAllAndType(fields[i], texts[i]);
  }
  // Copies the pointers, not the fields; first + count must stay within Fields. Point-direction is
  // 0 to 8, three points 9 to 17.
  QList<MaskEdit*> Group(int first, int count) const {
    return QList<MaskEdit*>(d->Fields.begin() + first, d->Fields.begin() + first + count);
  }
  // Gives six texts, three for the normal and then three for a point of the plane. Callers compare
  // text, so the number of decimals and the sign count too.
  static QStringList PlaneOfWindow() {
    QStringList texts;
    for (MaskEdit* f : Form101->PlaneFields) texts << f->text().trimmed();
    return texts;
  }
  void Add() { ClickThroughWindow(d->BtnOK); }

  TForm102* d = nullptr;
};

TEST_F(PlaneFormsDialogTest, ExamplesHandBackTheirPlanes) {
  struct Case {
    const char* item;
    QStringList plane;
  };
  const Case cases[] = {
      {"Beispiell11", {"-1.000", "4.000", "-1.000", "1.000", "2.000", "2.000"}},
      {"Beispiel21", {"-24.000", "8.000", "-4.000", "1.000", "2.000", "-7.000"}},
      {"Beispiel31", {"1.000", "0.000", "-1.000", "2.000", "0.000", "0.000"}},
  };
  MessageRecorder messages;
  for (const Case& c : cases) {
    Open();
    EXPECT_EQ(d->windowTitle(), "Other plane forms");
    EXPECT_EQ(FormHelpContext(d), 7320);
    EXPECT_TRUE(d->Rb_PR->isChecked()) << "a new dialog starts in point-direction form";
    d->Item(QString::fromLatin1(c.item))->trigger();
    Add();
    testing_support::DeletePendingWindows();
    // Form102 turns null only when the dialog is really deleted, so this also shows that the click
    // was accepted.
    EXPECT_FALSE(Form102) << c.item;
    EXPECT_EQ(PlaneOfWindow(), c.plane) << c.item;
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(PlaneFormsDialogTest, TypedCoordinateForms) {
  struct Case {
    QStringList coefficients, plane;
  };
  // The normal comes back rescaled, so it is not the typed triple: 2y + 4z = 8 gives (0, 0.5, 1),
  // which is (0, 2, 4) / 4, with the point (0, 0, 2) because 4 · 2 = 8. For 2y = 6 the sign turns
  // as well, to (0, -1, 0) through (0, 3, 0). The last case keeps the ratio 3 : 1 : 1 as 10000 :
  // 3333.333 : 3333.333.
  const Case cases[] = {
      {{"0", "2", "4", "8"}, {"0.000", "0.500", "1.000", "0.000", "0.000", "2.000"}},
      {{"0", "2", "0", "6"}, {"0.000", "-1.000", "0.000", "0.000", "3.000", "0.000"}},
      {{"1", "0", "0", "0"}, {"1.000", "0.000", "0.000", "0.000", "0.000", "0.000"}},
      {{"3", "1", "1", "1"}, {"10000.000", "3333.333", "3333.333", "0.000", "0.000", "1.000"}},
  };
  for (const Case& c : cases) {
    Open();
    TypeAll({d->Ed_X, d->Ed_Y, d->Ed_Z, d->Ed_Zahl}, c.coefficients);
    EXPECT_TRUE(d->Rb_Koord->isChecked());
    Add();
    testing_support::DeletePendingWindows();
    EXPECT_FALSE(Form102);
    EXPECT_EQ(PlaneOfWindow(), c.plane) << c.coefficients.join(" ").toStdString();
  }
  // The window then finds the typed plane 3x + y + z = 1; the example replaces the planes handed over.
  MessageRecorder messages(MrYes);
  Form101->Item("Beispiel21")->trigger();
  Open();
  TypeAll({d->Ed_X, d->Ed_Y, d->Ed_Z, d->Ed_Zahl}, {"3", "1", "1", "1"});
  Add();
  ClickThroughWindow(Form101->Btn_Ebene_Berechnen);
  // The foot of the perpendicular must lie on the typed plane: 3 · 0.18182 + 0.72727 - 0.27273 =
  // 1.
  EXPECT_EQ(Form101->Lbl_Lot_Erg->text(), "(0.18182/0.72727/-0.27273)");
  EXPECT_EQ(Form101->Lbl_Schnitt->text(), "Plane intersects the sphere");
}

TEST_F(PlaneFormsDialogTest, NoPlaneKeepsTheDialogOpen) {
  struct Case {
    int group;  // 0 point-direction, 1 three points, 2 coordinate form
    QStringList texts;
    const char* focus;
  };
  // Inputs that span no plane, in order: a zero normal, parallel directions (2, 4, 6) = 2 · (1, 2,
  // 3), a zero direction, a repeated point, and three points on one line. The focus expected is
  // the first field of the group that was read.
  const Case cases[] = {
      {2, {"0", "0", "0", "5"}, "Ed_X"},
      {0, {"1", "1", "1", "1", "2", "3", "2", "4", "6"}, "Ed_1"},
      {0, {"1", "1", "1", "0", "0", "0", "2", "4", "6"}, "Ed_1"},
      {1, {"1", "2", "3", "4", "5", "6", "1", "2", "3"}, "Ed_10"},
      {1, {"0", "0", "0", "1", "1", "1", "2", "2", "2"}, "Ed_10"},
  };
  MessageRecorder messages;
  // Puts a known plane into the window first, so that an unwanted write would show.
  Form101->Item("Beispiell11")->trigger();
  const QStringList before = PlaneOfWindow();
  int count = 0;
  for (const Case& c : cases) {
    Open();
    if (c.group == 2)
      TypeAll({d->Ed_X, d->Ed_Y, d->Ed_Z, d->Ed_Zahl}, c.texts);
    else
      TypeAll(Group(9 * c.group, 9), c.texts);
    Add();
    // The recorder keeps the messages of all rounds, hence the running count. It is an ASSERT
    // because last() below needs a non-empty list.
    ASSERT_EQ(messages.Indices().size(), ++count);
    EXPECT_EQ(messages.Indices().last(), 61);
    EXPECT_EQ(messages.Requests().last().type, MsgError);
    ASSERT_TRUE(Form102) << c.focus;
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus);
    EXPECT_EQ(PlaneOfWindow(), before);
  }
  // A field that is no number: its message, the field selected, nothing written.
  d->Ed_Y->SetEditMask(QString());
  d->Ed_Y->setText("4e");
  // setText involves no click, so the group has to be chosen here; otherwise the handler would
  // read another group and not meet the bad text.
  d->Rb_Koord->setChecked(true);
  EXPECT_FALSE(d->Btn_UebernehmenClick());
  EXPECT_TRUE(messages.Texts().last().contains("4e"));
  EXPECT_EQ(QApplication::focusWidget(), d->Ed_Y);
  EXPECT_TRUE(Form102);
  EXPECT_EQ(PlaneOfWindow(), before);
}

TEST_F(PlaneFormsDialogTest, OnlyAClickChoosesTheGroup) {
  MessageRecorder messages;
  // By keyboard into the three-point fields: the point-direction form stays chosen.
  ClickThroughWindow(d->Fields[8]);
  // Fields[8] is the last point-direction field, so Enter crosses into the three-point group
  // without a click.
  QTest::keyClick(d->Fields[8], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), d->Fields[9]);
  QTest::keyClicks(d->Fields[9], "5");
  EXPECT_TRUE(d->Rb_PR->isChecked());
  Add();
  EXPECT_EQ(messages.Indices(), (QList<int>{61}));
  // Focus on Fields[0] rather than Fields[9] shows that the point-direction group was the one
  // evaluated, despite the 5 typed into the other.
  EXPECT_EQ(QApplication::focusWidget(), d->Fields[0]);
  // Enter from the equation's last field goes back to the first field.
  ClickThroughWindow(d->Ed_Zahl);
  EXPECT_TRUE(d->Rb_Koord->isChecked());
  QTest::keyClick(d->Ed_Zahl, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), d->Fields[0]);
  EXPECT_TRUE(d->Rb_Koord->isChecked());
  ClickThroughWindow(d->Fields[12]);
  EXPECT_TRUE(d->Rb_3P->isChecked());
}

TEST_F(PlaneFormsDialogTest, CancelCloseAndEscapeWriteNothing) {
  // This is the sphere window's own example; the dialog gets a different one below, so a leaked
  // write would change the texts.
  Form101->Item("Beispiel31")->trigger();
  const QStringList before = PlaneOfWindow();
  for (int way = 0; way < 3; ++way) {
    Open();
    d->Item("Beispiell11")->trigger();
    SelectAllAndType(d->Ed_X, "7");
    if (way == 0) ClickThroughWindow(d->Btn_Fertig);
    if (way == 1) d->Item("Beenden1")->trigger();
    if (way == 2) QTest::keyClick(d->Ed_X, Qt::Key_Escape);
    testing_support::DeletePendingWindows();
    EXPECT_FALSE(Form102) << way;
    EXPECT_EQ(PlaneOfWindow(), before) << way;
  }
}

TEST_F(PlaneFormsDialogTest, TheWindowsButtonOpensTheDialog) {
  // Removes the dialog from SetUp so that the button has to create one. From here on d dangles,
  // and the test uses Form102 instead.
  delete Form102.data();
  bool shown = false;
  // Runs while the button's click is still showing the dialog, so the example and the confirmation
  // must happen in here. Other windows are ignored.
  ScopedModalHook hook([&](QWidget* form) {
    if (form != Form102.data()) return;
    shown = true;
    Form102->Beispiel21Click();
    Form102->Btn_UebernehmenClick();
  });
  ClickThroughWindow(Form101->Btn_Andere);
  // Without this check a hook that never met the dialog would go unnoticed at this point.
  EXPECT_TRUE(shown);
  EXPECT_FALSE(Form102);
  EXPECT_EQ(PlaneOfWindow(), (QStringList{"-24.000", "8.000", "-4.000", "1.000", "2.000", "-7.000"}));
}

}  // namespace
}  // namespace kv
