// The window "3D - Surfaces in parametric form" and the value table of its components, driven as the
// user drives them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "reports/report_engine.h"
#include "reports/table_reports.h"
#include "support/list_texts.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "surfaces/parametric_surface_window.h"
#include "surfaces/surface_values_view.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClearAndType;
using testing_support::ClickThroughWindow;
using testing_support::ListTexts;
using testing_support::TypeNumber;

// Tests open the window Form201, type terms and ranges, trigger its buttons and menu items, and
// check what comes out: global scene variables, formula files on disk, recorded messages and
// printed reports. Each test starts from empty list files, and Open() has to come first because
// every helper and check works on that window. Opens() and Preview() put a hook around one command
// and report what the command showed. The viewer and the value dialog are modal, so whatever a
// test needs from them is copied into locals inside the hook and checked after the command
// returns.
class ParamSurfaceWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    // Expected texts such as "3.140" depend on the decimal point. One test switches this global to
    // the comma, so it is set again before every test.
    DecimalComma = false;
    RegisterSurfaceWindows({});
    // The list files exist before a window is opened. A test that needs other contents must Put
    // them before Open(), as the list filter test does.
    Put("Files/forxy.fdd", "");
    Put("Formulas/forpar.fpd", "");
  }
  // The pointers become null when their window is destroyed, so each check skips a window that is
  // already gone. The base class is torn down last, after every window that could still use the
  // program folder.
  void TearDown() override {
    if (Form182) delete Form182.data();
    if (Form201) delete Form201.data();
    if (Form42) delete Form42.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  // The window stays owned by the global pointer and is deleted in TearDown, so a test must not
  // delete the result while it still uses it.
  TForm201* Open() {
    CreateFormOnce(Form201);
    Form201->show();
    QApplication::setActiveWindow(Form201);
    return Form201.data();
  }
  // Splitting at CR LF also checks the line ends: a file written with a bare LF would keep that
  // character in the text and fail the comparison. An empty file gives an empty list.
  QStringList Lines(const char* file) { return QString::fromUtf8(Bytes(file)).split("\r\n", Qt::SkipEmptyParts); }
  // Only the x term contains lower case letters, which lets a test see that the field turns typed
  // text into capitals. The radius 3+COS(U) runs from 2 to 4, so all three terms are valid for any
  // u and v.
  void Torus(TForm201* w) {
    ClearAndType(w->Ed_X, "(3+cos(u))*cos(v)");
    ClearAndType(w->Ed_Y, "(3+COS(U))*SIN(V)");
    ClearAndType(w->Ed_z, "2*SIN(U)");
  }
  // Runs the command; true when the viewer opened.
  static bool Opens(const std::function<void()>& command) {
    bool opened = false;
    // The hook compares with Form42 at the moment a window is shown, because the command itself
    // may be what creates the viewer. Another modal window leaves the result false.
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown == Form42) opened = true;
    });
    command();
    return opened;
  }
  // One document is collected for each preview the command asks for, so the size of the result
  // also tells how often it printed.
  static std::vector<ReportDocument> Preview(const std::function<void()>& command) {
    std::vector<ReportDocument> documents;
    testing_support::ScopedPreviewHook preview([&](Report& report) { documents.push_back(report.Run()); });
    command();
    return documents;
  }

  // As a member it is built before SetUp and destroyed after TearDown, so messages raised while
  // windows are created or deleted are recorded too.
  testing_support::MessageRecorder messages_{MrYes};
};

// A range is handed over as one positive extent. The lower u bound -6 gives 6, v gives 4, and the
// two values shared by both directions take the larger one, 6.
TEST_F(ParamSurfaceWindowTest, GraphHandsOverSymmetricExtents) {
  TForm201* w = Open();
  EXPECT_EQ(w->windowTitle(), "3D - Surfaces in parametric form");
  Torus(w);
  EXPECT_EQ(w->Ed_X->text(), "(3+COS(U))*COS(V)");
  TypeNumber(w->Ed_VonA, "-6");
  ClickThroughWindow(w->Rb_2);
  ASSERT_TRUE(Opens([w] { ClickThroughWindow(w->Btn_Graph); }));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(SceneCode, 306);
  // The viewer's terms use X for u and Y for v: (3+COS(U))*COS(V) arrives as (3+COS(X))*COS(Y).
  // This is why an X typed by the user has to be refused instead of passing through unnoticed.
  EXPECT_EQ(ParamSurfaceTermX, "(3+COS(X))*COS(Y)");
  EXPECT_EQ(ParamSurfaceTermZ, "2*SIN(X)");
  EXPECT_DOUBLE_EQ(ParamSurfaceRangeU, 6);
  EXPECT_DOUBLE_EQ(ParamSurfaceRangeV, 4);
  EXPECT_DOUBLE_EQ(ParamSurfaceExtent, 6);
  EXPECT_DOUBLE_EQ(CoordRange, 6);
  // The viewer's scene row reads the resolution of the open window.
  EXPECT_TRUE(TopicChecked("TForm201", "Rb_2"));
}

TEST_F(ParamSurfaceWindowTest, GraphRefusals) {
  // A message of 0 means that the viewer must open. Otherwise it is the index of the one expected
  // message, and argument is a text that must occur in it. The ranges 4 to 4 and 5 to 4 show that
  // the lower bound has to be strictly below the upper one. SIN(PI*U) shows that PI is accepted as
  // a constant.
  struct Case {
    const char* x;
    const char* uFrom;
    const char* uTo;
    int message;
    const char* argument;
  } cases[] = {
      {"", "0", "4", 74, "Function x(u,v)"},       {"X*U", "0", "4", 74, "Function x(u,v)"},
      {"U*", "0", "4", 74, "Function x(u,v)"},     {"U", "4", "4", 85, "u"},
      {"U", "5", "4", 85, "u"},                    {"SIN(PI*U)", "-1", "4", 0, ""},
  };
  TForm201* w = Open();
  Torus(w);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    w->Ed_X->setText(c.x);
    // Both bounds are typed in every round, so a row never inherits the bad range of the row
    // before it.
    TypeNumber(w->Ed_VonA, c.uFrom);
    TypeNumber(w->Ed_BisA, c.uTo);
    messages_.Clear();
    EXPECT_EQ(Opens([w] { ClickThroughWindow(w->Btn_Graph); }), c.message == 0);
    if (c.message) {
      // This must be an ASSERT, since the next line takes the first text and an empty list has
      // none.
      ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
      EXPECT_TRUE(messages_.Texts()[0].contains(QString::fromLatin1(c.argument)));
    }
  }
  // A y component with X in it is named as the y component; a range that is no number stops first.
  w->Ed_X->setText("U");
  // The last row left the valid range -1 to 4 and the x term is valid again, so the y term is the
  // only reason left for a refusal.
  w->Ed_Y->setText("X");
  messages_.Clear();
  EXPECT_FALSE(Opens([w] { ClickThroughWindow(w->Btn_Graph); }));
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains("Function y(u,v)"));
  w->Ed_Y->setText("V");
  // The accepted row in the loop has set the scene code. Clearing it here lets the last check show
  // that a bad range stops the command before any scene is handed over.
  SceneCode = 0;
  messages_.Clear();
  testing_support::ActivateWindow(w);
  // Clicking Graph is also what leaves the field, so the command runs inside TypeIntoField and
  // needs no click of its own.
  EXPECT_FALSE(Opens([w] { testing_support::TypeIntoField(w->Ed_VonB, "-", w->Btn_Graph); }));
  EXPECT_EQ(messages_.Requests().size(), 1);
  EXPECT_EQ(SceneCode, 0);
}

TEST_F(ParamSurfaceWindowTest, SavingInBothForms) {
  TForm201* w = Open();
  ClearAndType(w->Ed_z, "2*SIN(U)");
  // Typing into the z field also selects the third option, and the save commands take the selected
  // component.
  EXPECT_TRUE(w->Rg_Items[2]->isChecked());
  // Saving in explicit form replaces U by X, so the formula fits the other file. The list of this
  // window stays empty because it shows only the parametric file.
  w->Item("inexpliziterForm1")->trigger();
  EXPECT_EQ(Lines("Files/forxy.fdd"), QStringList({"2*SIN(X)"}));
  EXPECT_EQ(w->Lb_Formeln->count(), 0);
  w->Item("inparametrischerForm1")->trigger();
  EXPECT_EQ(Lines("Formulas/forpar.fpd"), QStringList({"2*SIN(U)"}));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"2*SIN(U)"}));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // Both files hold the formula by now. Saving it again is answered with message 75, by whichever
  // menu item.
  for (const char* item : {"inexpliziterForm1", "inparametrischerForm2"}) {
    messages_.Clear();
    w->Item(item)->trigger();
    EXPECT_EQ(messages_.Indices(), QList<int>({75})) << item;
  }
  // X*U is refused by saving, as by Graph and the value table.
  ClearAndType(w->Ed_X, "X*U");
  for (const char* item : {"inparametrischerForm1", "inexpliziterForm1", "M_Werte_X"}) {
    messages_.Clear();
    w->Item(item)->trigger();
    ASSERT_EQ(messages_.Indices(), QList<int>({74})) << item;
    EXPECT_TRUE(messages_.Texts()[0].contains("Function x(u,v)"));
  }
  // The refused commands had no side effect: the file still has its one line, and no value table
  // was created.
  EXPECT_EQ(Lines("Formulas/forpar.fpd"), QStringList({"2*SIN(U)"}));
  EXPECT_FALSE(Form182);
}

// The list keeps only lines in u and v: P*U, W*V, X*U, Y and K*U are dropped, while the P in PI
// does no harm. The example library is filtered differently, since K*U stays there and P*U goes.
TEST_F(ParamSurfaceWindowTest, ListFilterAndLibrary) {
  Put("Formulas/forpar.fpd", "SIN(PI*U)\r\nP*U\r\nW*V\r\nX*U\r\nY\r\nK*U\r\nU+V\r\n");
  Put("Examples/forparam.bsb", "K*U\r\nP*U\r\nCOS(V)\r\n");
  TForm201* w = Open();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(PI*U)", "U+V"}));
  // The selected component decides where the formula goes. Index 1 is y, so row 1 of the filtered
  // list, "U+V", lands in Ed_Y.
  w->Rg_Items[1]->setChecked(true);
  w->Lb_Formeln->setCurrentRow(1);
  w->Item("Formelverwenden1")->trigger();
  EXPECT_EQ(w->Ed_Y->text(), "U+V");
  w->Item("BspBib_Laden")->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"K*U", "COS(V)"}));
}

TEST_F(ParamSurfaceWindowTest, ShippedExamplesAreComponents) {
  // This reads the file in the source tree, not a copy in the test's program folder.
  QFile shipped(QStringLiteral(KV_SOURCE_DIR "/data/Examples/forparam.bsb"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(shipped.readAll()).split(u'\n', Qt::SkipEmptyParts);
  // Without a minimum an empty or cut file would pass, because the loop would check nothing.
  ASSERT_GT(lines.size(), 10);
  for (QString line : lines) {
    // Splitting at LF leaves a CR at the end of each line if the file has Windows line ends.
    line = line.trimmed();
    EXPECT_FALSE(line.contains(u'X') || line.contains(u'Y')) << line.toStdString();
    EXPECT_TRUE(FormulaSyntaxOk({"X", "Y"}, QString(line).replace(u'U', u'X').replace(u'V', u'Y'))) << line.toStdString();
  }
}

TEST_F(ParamSurfaceWindowTest, ExamplesOpenTheViewer) {
  TForm201* w = Open();
  const char* items[] = {"Beispiel1", "Beispiel3", "Beispiel2", "Beispiel4", "Beispiel51", "Beispiel61"};
  for (const char* item : items) {
    SCOPED_TRACE(item);
    // It starts at 0 and is set only while the viewer is shown, so an example that opens nothing
    // fails the check as well.
    quint8 example = 0;
    {
      testing_support::ScopedModalHook hook([&](QWidget* shown) {
        if (shown == Form42) example = Example3DActive;
      });
      w->Item(item)->trigger();
    }
    EXPECT_EQ(example, 1) << "the viewer opened with the example colours";
    EXPECT_TRUE(messages_.Requests().isEmpty());
    EXPECT_EQ(w->ExampleScaleText, 0);
    EXPECT_TRUE(w->Rb_1->isChecked());
  }
  EXPECT_EQ(StripBlanks(w->Ed_BisA->Text()), "3.140");
  // The same example has to write its numbers with the separator in force, 3,140 instead of 3.140.
  DecimalComma = true;
  EXPECT_TRUE(Opens([w] { w->Item("Beispiel61")->trigger(); }));
  EXPECT_EQ(StripBlanks(w->Ed_BisB->Text()), "3,140");
}

TEST_F(ParamSurfaceWindowTest, LayoutFiveRunsExampleFiveAndResets) {
  HighColour = true;
  TForm201* w = Open();
  // The start value 9 is neither the layout expected in the viewer nor the one left afterwards, so
  // a hook that never ran is noticed. The layout must be read inside the hook because the command
  // sets it back to 0 before it returns.
  quint8 layout = 9;
  TColor fill = 0;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form42) return;
      layout = w->PresetLayout;
      fill = FrameFillColour;
    });
    w->Item("GraphLayout5")->trigger();
  }
  EXPECT_EQ(layout, 3);
  EXPECT_EQ(fill, TColor(32768));
  EXPECT_EQ(ShowAxes, 1);
  EXPECT_EQ(ParamSurfaceTermY, "(3+COS(Y))*COS(Y)");
  EXPECT_EQ(w->PresetLayout, 0);
}

TEST_F(ParamSurfaceWindowTest, ValueTableOfAComponent) {
  TForm201* w = Open();
  Torus(w);
  int lines = -1, help = 0;
  QString title, formula, head, first;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form182) return;
      title = Form182->windowTitle();
      help = Form182->Row().helpSource();
      formula = Form182->Ed_Formel->text();
      head = Form182->Lbl_Rechts->text() + "|" + Form182->Lbl_Links->text() + "|" + Form182->Lbl_Oben->text();
      // The dialog is open only while the menu command runs, so the calculation is started and its
      // results are copied here.
      ClickThroughWindow(Form182->Btn_Berechnen);
      lines = Form182->Lb_Werte->count();
      first = Form182->Lb_Werte->item(0)->text();
    });
    w->Item("M_Werte_Y")->trigger();
  }
  EXPECT_EQ(title, "Function values of surfaces in parameter form");
  EXPECT_EQ(help, kParamSurfaceWindowHelp);
  EXPECT_EQ(formula, "(3+COS(U))*SIN(V)");
  EXPECT_EQ(head, "y-value|u-value|y(u,v) =");
  // 441 is 21 times 21, which fits a table with 21 values for each of u and v.
  EXPECT_EQ(lines, 441);
  // u = v = -1: (3 + cos 1)·sin(-1).
  EXPECT_EQ(first, " -1.000000\t-1.000000\t" + FixedText((3 + std::cos(1.0L)) * std::sin(-1.0L), 6, 10));
  // Components count from 1 here, so y is 2, while the option buttons of the window count from 0.
  EXPECT_EQ(SurfaceValueComponent, 2);
}

TEST_F(ParamSurfaceWindowTest, ValueExampleAndReports) {
  Put("Formulas/forpar.fpd", "SIN(U)\r\n");
  TForm201* w = Open();
  int lines = -1;
  std::vector<ReportDocument> table;
  {
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form182) return;
      // No button has been clicked yet, so these lines show that the example fills the table by
      // itself.
      lines = Form182->Lb_Werte->count();
      // In the dialog X stands for u as well.
      Form182->Ed_Formel->setText("X*U");
      messages_.Clear();
      ClickThroughWindow(Form182->Btn_Berechnen);
      table = Preview([] { Form182->Item("Drucken1")->trigger(); });
    });
    w->Item("BeispielFunktionswerte1")->trigger();
  }
  EXPECT_EQ(lines, 441);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // The dialog's formula was changed to X*U, but the window keeps the term of the example: edits
  // in the dialog do not flow back.
  EXPECT_EQ(w->Ed_X->text(), "2*SIN(U)");
  EXPECT_EQ(ParamValuesExampleRequest, 0);
  ASSERT_EQ(table.size(), 1u);
  // The check below compares whole entries, so the leading and trailing blanks in the expected
  // texts count.
  const QStringList texts = table[0].pages.at(0).Texts();
  for (const char* expected : {" Surface in parametric form", " x(u,v) = X*U", "u-value ", "v-value ", "x-value "})
    EXPECT_TRUE(texts.contains(QString::fromLatin1(expected))) << expected;
  testing_support::DeletePendingWindows();
  const std::vector<ReportDocument> list = Preview([w] { w->Item("Drucken1")->trigger(); });
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].pages.at(0).Texts().contains("Saved formulae in parametric form"));
  EXPECT_TRUE(list[0].pages.at(0).Texts().contains(" SIN(U)"));
}

}  // namespace
}  // namespace kv
