// "Functions", the viewer's formula picker, for the integral, curve and surface windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/messages.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/list_texts.h"
#include "support/type_into_field.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/parametric_curve_window.h"
#include "surfaces/parametric_surface_window.h"
#include "surfaces/saved_formulas_dialog.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// A stand-in topic window with the fields and radio buttons the picker reaches by name.
std::unique_ptr<QWidget> FakeWindow(std::initializer_list<const char*> fields,
                                    std::initializer_list<const char*> radios = {}) {
  // Each control is a child of the widget, so findChild reaches it under its object name and it is
  // destroyed together with the widget.
  auto w = std::make_unique<QWidget>();
  for (const char* f : fields) (new QLineEdit(w.get()))->setObjectName(f);
  for (const char* r : radios) (new QRadioButton(w.get()))->setObjectName(r);
  return w;
}

class FormulaPickerTest : public testing_support::ProgramFolderTest {
 protected:
  // The globals are set anew for each test because tests change them: the last test of this
  // fixture, for instance, leaves DecimalComma true.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    SetMotionTimerEnabled(false);
    RegisterGraph3dCommands({}, {});
    RegisterSurfaceWindows({});
  }
  void TearDown() override {
    // The lookups from Register hold a bare pointer to the widget in window_, so they are replaced
    // before window_ is reset. TForm110 gets the real Form110 back instead of an empty lookup.
    for (const char* c : {"TForm90", "TForm118"}) RegisterGraphTopicForm(c, FormLookup());
    RegisterGraphTopicForm(QStringLiteral("TForm110"), Form110);
    // The picker goes before the windows whose fields it writes to.
    if (Form324) delete Form324.data();
    if (Form42) delete Form42.data();
    if (Form110) delete Form110.data();
    window_.reset();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  // The lookup keeps the widget that window_ holds at the time of the call. A test that puts
  // another widget into window_ has to register again.
  void Register(const char* windowClass) {
    QWidget* w = window_.get();
    RegisterGraphTopicForm(windowClass, [w] { return w; });
  }
  // Gives null for a name that was not passed to FakeWindow; the tests use the result without
  // checking it.
  QLineEdit* Edit(const char* name) const { return window_->findChild<QLineEdit*>(name); }
  // The reference is good until Form324 is deleted, either directly or by a deferred delete after
  // the picker has closed.
  TForm324& OpenPicker() {
    ViewerFormulaPicker().Open();
    EXPECT_TRUE(Form324);
    return *Form324;
  }
  static QStringList Listed(const TForm324& p) {
    QStringList out;
    for (int i = 0; i < p.Lb_Formeln->count(); ++i) out << p.Lb_Formeln->item(i)->text();
    return out;
  }
  // The item's rectangle is in viewport coordinates and the list takes its mouse events through
  // the viewport, so the click goes there. The row must exist, and the tests show the picker first
  // so that the list has been laid out.
  static void ClickRow(TForm324& p, int row) {
    QListWidgetItem* item = p.Lb_Formeln->item(row);
    const QRect r = p.Lb_Formeln->visualItemRect(item);
    QTest::mouseClick(p.Lb_Formeln->viewport(), Qt::LeftButton, {}, r.center());
  }

  std::unique_ptr<QWidget> window_;
};

TEST_F(FormulaPickerTest, IntegralParametricTakesTheTermOfKAndCancelShowsTheSavedTermInK) {
  // Two of the five lines fit a function of K: X^2, SIN(W) and K*P contain another variable, while
  // the P in 3*K+PI belongs to the constant.
  Put("Formulas/fornorm.fxx", "2*K\r\nX^2\r\nSIN(W)\r\nK*P\r\n3*K+PI\r\n");
  window_ = FakeWindow({"Ed_Oben", "Ed_Unten"});
  Register("TForm90");
  // Form 2 makes K the variable of the list and of the captions; the next test uses form 1, which
  // works in X.
  IntegralFunctionForm = 2;
  IntegralBothFunctions = 0;
  // The stored terms are written in X even in parametric form; K appears in the fields alone. That
  // is why cancelling turns X^3 into K^3 below.
  IntegralTerm1 = "X^3";
  IntegralTerm2 = "X";
  TForm324& p = OpenPicker();
  EXPECT_EQ(Listed(p), (QStringList{"2*K", "3*K+PI"}));
  EXPECT_TRUE(p.RadioButton1->isVisibleTo(&p));
  EXPECT_EQ(p.RadioButton1->text(), "x = f(k)");
  EXPECT_FALSE(p.RadioButton3->isVisibleTo(&p));
  EXPECT_EQ(p.Lb_Formeln->height(), 185);
  // Both switches start at 1, so the drop to 0 can be seen.
  FillSolids = 1;
  ShowValues = 1;
  p.Chb_Titel->setChecked(false);  // alone it changes nothing
  EXPECT_EQ(ShowValues, 1);
  // The box is ticked first so that the click unticks it. That click takes over both boxes, which
  // is how the title box unticked above now reaches ShowValues too.
  p.Chb_Fuellen->setChecked(true);
  p.Chb_Fuellen->click();
  EXPECT_EQ(FillSolids, 0);
  EXPECT_EQ(ShowValues, 0);
  p.show();
  // The field shows the line as listed, 2*K, while the stored term becomes 2*X. The second term
  // stays as it was.
  ClickRow(p, 0);
  EXPECT_EQ(Edit("Ed_Oben")->text(), "2*K");
  EXPECT_EQ(IntegralTerm1, "2*X");
  EXPECT_EQ(IntegralTerm2, "X");
  // Cancel writes both fields from the saved terms. Nothing was typed into Ed_Unten here, yet it
  // ends up showing K for the second term X.
  QTest::mouseClick(p.Btn_Abbruch, Qt::LeftButton);
  EXPECT_EQ(IntegralTerm1, "X^3");
  EXPECT_EQ(Edit("Ed_Oben")->text(), "K^3");
  EXPECT_EQ(Edit("Ed_Unten")->text(), "K");
}

TEST_F(FormulaPickerTest, IntegralExplicitListsFunctionsOfXAndBothFunctionsGetTheirCaptions) {
  // 2*K drops out for its K and SIN(X)+Y for its Y; the letters of SIN and PI do not count as
  // variables.
  Put("Formulas/fornorm.fxx", "X^2\r\n2*K\r\nSIN(X)+Y\r\nPI*X\r\n");
  window_ = FakeWindow({"Ed_Oben", "Ed_Unten"});
  Register("TForm90");
  IntegralFunctionForm = 1;
  IntegralBothFunctions = 1;
  TForm324& p = OpenPicker();
  EXPECT_EQ(Listed(p), (QStringList{"X^2", "PI*X"}));
  EXPECT_EQ(p.RadioButton1->text(), "f1(x)");
  EXPECT_EQ(p.RadioButton2->text(), "f2(x)");
  EXPECT_FALSE(p.Chb_Fuellen->isVisibleTo(&p));
  // The picker's second radio button directs the choice to the second function, so row 1, PI*X,
  // lands in IntegralTerm2 and Ed_Unten. OK takes the current row without a click in the list.
  p.RadioButton2->setChecked(true);
  p.Lb_Formeln->setCurrentRow(1);
  QTest::mouseClick(p.BtnOK, Qt::LeftButton);
  EXPECT_EQ(IntegralTerm2, "PI*X");
  EXPECT_EQ(Edit("Ed_Unten")->text(), "PI*X");
  // The closed picker is removed by a deferred delete. The test does not return to an event loop,
  // so it has that event delivered here before it checks the pointer.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Form324);
}

TEST_F(FormulaPickerTest, CurveVariantsDecideOnAFreeP) {
  Put("Formulas/fornorm.fxx", "SIN(K)\r\nP*K\r\nK*PI\r\nX+K\r\n");
  // The first pass allows K alone, the second K and P. P*K is the line that tells them apart; K*PI
  // fits both and X+K neither.
  for (const bool kOnly : {true, false}) {
    window_ = FakeWindow({"Ed_X", "Ed_Y", "Ed_z"}, {"RadioButton1", "RadioButton2"});
    // The window's radio button decides what the list admits, so it is set before the picker
    // opens.
    window_->findChild<QRadioButton*>(kOnly ? "RadioButton1" : "RadioButton2")->setChecked(true);
    // The blanks around the term are deliberate: cancelling puts it back trimmed, as COS(K).
    Edit("Ed_Y")->setText(" COS(K) ");
    Register("TForm118");
    TForm324& p = OpenPicker();
    EXPECT_EQ(Listed(p), kOnly ? QStringList({"SIN(K)", "K*PI"}) : QStringList({"SIN(K)", "P*K", "K*PI"}));
    EXPECT_TRUE(p.RadioButton3->isVisibleTo(&p));
    EXPECT_FALSE(p.Chb_Fuellen->isVisibleTo(&p));
    // This is the picker's own RadioButton2, not the window's button of the same name; it makes
    // Ed_Y the target.
    p.RadioButton2->setChecked(true);
    p.Lb_Formeln->setCurrentRow(0);
    p.Lb_FormelnClick();
    EXPECT_EQ(Edit("Ed_Y")->text(), "SIN(K)");
    p.Btn_AbbruchClick();
    EXPECT_EQ(Edit("Ed_Y")->text(), "COS(K)");
    // The picker and the lookup both go before the next pass assigns window_, which destroys the
    // widget they refer to.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterGraphTopicForm("TForm118", FormLookup());
  }
}

TEST_F(FormulaPickerTest, SurfaceListFilter) {
  // A line is listed when its variables are among X and Y; constants such as 5 or 2*PI and an
  // empty line pass too. P counts as a variable unless it is part of PI, so P*X*PI is refused
  // although it also contains PI. Small letters are accepted, as 2*pi shows.
  const struct {
    const char* line;
    bool listed;
  } cases[] = {{"5", true},      {"2*PI", true},  {"X*Y", true},  {"SIN(X)+Y^2", true}, {"PI*X", true},
               {"2*P", false},   {"K*X", false},  {"W", false},   {"2*pi", true},       {"", true},
               {"SIN(PI*X)*Y", true}, {"P*X*PI", false}, {"PI*K", false}};
  for (const auto& c : cases) EXPECT_EQ(SurfaceListLine(c.line), c.listed) << c.line;
}

TEST_F(FormulaPickerTest, AnEmptyLineIsListedAndTakingItEmptiesTheField) {
  // The second line break ends an empty second line; it does not start a third, so the list has
  // two rows.
  Put("Files/forxy.fdd", "X*Y\r\n\r\n");
  window_ = FakeWindow({"Ed_Formel"});
  RegisterGraphTopicForm("TForm110", FormLookup());
  Register("TForm110");
  // The field and the stored term both start with a formula, so that emptying either of them
  // shows.
  Edit("Ed_Formel")->setText("X+Y");
  SurfaceFunctionTerm = "X+Y";
  TForm324& p = OpenPicker();
  ASSERT_EQ(Listed(p), (QStringList{"X*Y", ""}));
  p.Lb_Formeln->setCurrentRow(1);
  p.Lb_FormelnClick();
  EXPECT_EQ(Edit("Ed_Formel")->text(), "");
  EXPECT_EQ(SurfaceFunctionTerm, "");
}

TEST_F(FormulaPickerTest, MissingListFileIsCreatedEmptyAndAnUnreadableOneIsLeftAlone) {
  window_ = FakeWindow({"Ed_Formel"});
  RegisterGraphTopicForm("TForm110", FormLookup());
  Register("TForm110");
  testing_support::MessageRecorder messages;
  // The whole folder goes, not just the file, so the picker has to create both.
  QDir(Home("Files")).removeRecursively();
  OpenPicker();
  EXPECT_TRUE(QFile::exists(Home("Files/forxy.fdd")));
  EXPECT_TRUE(Listed(*Form324).isEmpty());
  // With the old picker gone, the next OpenPicker builds a new one that reads the file again.
  delete Form324.data();
  // A stray zero byte makes the file unreadable; it is reported and stays as it was.
  const QByteArray damaged = QByteArray("X*Y\r\nX+Y") + '\0' + "\r\n";
  Put("Files/forxy.fdd", damaged);
  // Drops whatever the first opening reported, so that the check below sees the second opening
  // alone.
  messages.Clear();
  OpenPicker();
  EXPECT_EQ(messages.Texts(), QStringList({"File " + QDir::toNativeSeparators(Home("Files/forxy.fdd")) + " is missing or defective !"}));
  EXPECT_TRUE(Listed(*Form324).isEmpty());
  // Compared byte for byte: the list came up empty, but that empty list was not written over the
  // file.
  EXPECT_EQ(Bytes("Files/forxy.fdd"), damaged);
}

TEST_F(FormulaPickerTest, ClickingThroughTheSurfaceFormulasRedrawsEachAndCancelBringsTheFirstBack) {
  Put("Files/forxy.fdd", "X*Y\r\nX^2-Y^2\r\nSIN(X)*COS(Y)\r\n");
  CreateFormOnce(Form110);
  Form110->show();
  ASSERT_GT(Form110->Lb_Formeln->count(), 0);
  // This formula is not among the three in the file, so its return on cancel cannot be mistaken
  // for one of the rows.
  Form110->Ed_Formel->setText("X^2+Y^2");
  testing_support::MessageRecorder messages{MrYes};
  bool ran = false;
  // The viewer is modal, so the steps run from the hook while it is shown. The hook may be called
  // for other windows too and passes over those.
  testing_support::ScopedModalHook hook([&](QWidget* shown) {
    if (shown != Form42) return;
    QApplication::processEvents();
    // Set as soon as the viewer is reached. Without the check at the end, a viewer that never
    // opened would skip all the expectations in here and the test would pass.
    ran = true;
    TForm42& viewer = *Form42;
    ASSERT_TRUE(viewer.Btn_Funktion->isVisibleTo(&viewer));
    QTest::mouseClick(viewer.Btn_Funktion, Qt::LeftButton);
    ASSERT_TRUE(Form324);
    TForm324& p = *Form324;
    EXPECT_EQ(p.windowTitle(), "Functions");
    ASSERT_EQ(Listed(p), (QStringList{"X*Y", "X^2-Y^2", "SIN(X)*COS(Y)"}));
    // The pictures are kept as copies, since the viewer redraws its own with each choice.
    const QImage opening = viewer.ViewerPicture.copy();
    QImage last = opening;
    p.show();
    p.Chb_Titel->setChecked(ShowValues != 0);  // the captions as at opening
    for (int row = 0; row < 3; ++row) {
      ClickRow(p, row);
      EXPECT_EQ(SurfaceFunctionTerm, Listed(p)[row]);
      EXPECT_EQ(Form110->Ed_Formel->text(), Listed(p)[row]);
      EXPECT_NE(viewer.ViewerPicture, last) << row;  // rebuilt for the new formula
      last = viewer.ViewerPicture.copy();
    }
    QTest::mouseClick(p.Btn_Abbruch, Qt::LeftButton);
    EXPECT_EQ(Form110->Ed_Formel->text(), "X^2+Y^2");
    EXPECT_EQ(SurfaceFunctionTerm, "X^2+Y^2");
    EXPECT_EQ(viewer.ViewerPicture, opening);
    // Closes the viewer, which ends the modal run that the click on Btn_Graph started.
    viewer.BitBtn14Click();
  });
  ClickThroughWindow(Form110->Btn_Graph);
  EXPECT_TRUE(ran);
}

// What the surface window and the parametric curve window save as the user types it (PI beside the
// variables, a negative, a typed comma) each lists again when opened anew, and the viewer's "Functions"
// lists it as well, in either locale.
TEST_F(FormulaPickerTest, FormulasSavedThroughTheWindowsAreListedAgainByThemAndByThePicker) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
    DecimalComma = comma;
    // The typed comma is stored with the separator of the locale: 0,5 becomes 0.5 in the first
    // pass and stays 0,5 in the second.
    const QString sep(QChar(comma ? u',' : u'.'));
    // Both lists start empty in each pass; otherwise the formulas of the first locale would still
    // be listed in the second.
    Put("Files/forxy.fdd", "");
    Put("Formulas/fornorm.fxx", "");
    testing_support::MessageRecorder messages{MrYes};

    // The window is made active because the formulas are typed into it.
    const auto openSurface = [] {
      CreateFormOnce(Form110);
      Form110->show();
      QApplication::setActiveWindow(Form110);
    };
    openSurface();
    for (const char* typed : {"sin(pi*x)*y", "-x^2+0,5*y", "2*pi"}) {
      testing_support::ClearAndType(Form110->Ed_Formel, typed);
      Form110->Item("Formelspeichern1")->trigger();
    }
    const QStringList surfaces = {"SIN(PI*X)*Y", "-X^2+0" + sep + "5*Y", "2*PI"};
    EXPECT_TRUE(messages.Requests().isEmpty());
    EXPECT_EQ(testing_support::ListTexts(Form110->Lb_Formeln), surfaces);
    // Deleting the window makes openSurface build a new one, whose list can then come from the
    // file alone.
    delete Form110.data();
    openSurface();
    EXPECT_EQ(testing_support::ListTexts(Form110->Lb_Formeln), surfaces);
    EXPECT_EQ(Listed(OpenPicker()), surfaces);
    // The picker goes first, then the window it belongs to, so that the curve window below starts
    // with neither of them open.
    delete Form324.data();
    delete Form110.data();

    const auto openCurves = [] {
      CreateFormOnce(Form118);
      Form118->show();
      QApplication::setActiveWindow(Form118);
    };
    openCurves();
    for (const char* typed : {"2*cos(k)*pi", "-k^2+0,5"}) {
      testing_support::ClearAndType(Form118->Ed_X, typed);
      Form118->Item("inparametrischerForm1")->trigger();
    }
    const QStringList curves = {"2*COS(K)*PI", "-K^2+0" + sep + "5"};
    EXPECT_TRUE(messages.Requests().isEmpty());
    EXPECT_EQ(testing_support::ListTexts(Form118->Lb_Formeln), curves);
    delete Form118.data();
    openCurves();
    EXPECT_EQ(testing_support::ListTexts(Form118->Lb_Formeln), curves);
    EXPECT_EQ(Listed(OpenPicker()), curves);
    delete Form324.data();
    delete Form118.data();

    // A component of the parametric surfaces: in parametric form its own list, in explicit form the
    // surface window's.
    Put("Formulas/forpar.fpd", "");
    // Emptied again because it still holds the three formulas saved above, and the last check
    // expects a single line.
    Put("Files/forxy.fdd", "");
    const auto openParametric = [] {
      CreateFormOnce(Form201);
      Form201->show();
      QApplication::setActiveWindow(Form201);
    };
    openParametric();
    // One typed component is saved twice: as typed in U and V to the list of the parametric
    // surfaces, and rewritten in X and Y to the surface window's list, so that -2,5*sin(pi*u)*v
    // ends there as -2.5*SIN(PI*X)*Y or with a comma.
    testing_support::ClearAndType(Form201->Component(0), "-2,5*sin(pi*u)*v");
    Form201->Item("inparametrischerForm1")->trigger();
    Form201->Item("inexpliziterForm1")->trigger();
    EXPECT_TRUE(messages.Requests().isEmpty());
    const QStringList component = {"-2" + sep + "5*SIN(PI*U)*V"};
    EXPECT_EQ(testing_support::ListTexts(Form201->Lb_Formeln), component);
    delete Form201.data();
    openParametric();
    EXPECT_EQ(testing_support::ListTexts(Form201->Lb_Formeln), component);
    delete Form201.data();
    openSurface();
    EXPECT_EQ(testing_support::ListTexts(Form110->Lb_Formeln), QStringList({"-2" + sep + "5*SIN(PI*X)*Y"}));
    delete Form110.data();
    // Removes windows still waiting for deletion before the next pass changes the separator.
    testing_support::DeletePendingWindows();
  }
}

}  // namespace
}  // namespace kv
