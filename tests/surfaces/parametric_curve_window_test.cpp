// The window "3D - Parametric curves", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_model.h"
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
#include "surfaces/parametric_curve_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

using testing_support::ClearAndType;
using testing_support::ClickThroughWindow;
using testing_support::ListTexts;
using testing_support::TypeNumber;

// Works on the global form pointers, with Opens to tell whether a command reached the viewer and
// Lines to read the saved formulas back from disk. The curve window keeps its formulas in a file
// of its own, which SetUp empties.
class ParamCurveWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The viewer's commands are not registered here; FamilyExampleOpensTheParameterBar, which reads
  // the parameter bar, does that itself before Open.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    Put("Formulas/fornorm.fxx", "");
  }
  void TearDown() override {
    if (Form118) delete Form118.data();
    if (Form42) delete Form42.data();
    if (Form21) delete Form21.data();
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }

  TForm118* Open() {
    CreateFormOnce(Form118);
    Form118->show();
    QApplication::setActiveWindow(Form118);
    return Form118.data();
  }
  // The file ends its lines with CR LF, so splitting leaves an empty piece after the last one;
  // SkipEmptyParts drops it, and "SIN(X)\r\n" gives one entry.
  QStringList Lines() { return QString::fromUtf8(Bytes("Formulas/fornorm.fxx")).split("\r\n", Qt::SkipEmptyParts); }
  // A valid set of three terms for tests that are about something else: a circle of radius 2 in x
  // and y that climbs by K/3. The small letters are deliberate input, as the fields turn them into
  // capitals.
  static void Helix(TForm118* w) {
    ClearAndType(w->Ed_X, "2*cos(k)");
    ClearAndType(w->Ed_Y, "2*SIN(K)");
    ClearAndType(w->Ed_z, "K/3");
  }
  // Runs the command; true when the viewer opened.
  static bool Opens(const std::function<void()>& command, const std::function<void()>& whileShown = {}) {
    bool opened = false;
    // whileShown runs inside the command with the viewer still open, the place to read values that
    // are reset afterwards. Other windows are passed over, so a refusal yields false.
    testing_support::ScopedModalHook hook([&](QWidget* shown) {
      if (shown != Form42) return;
      opened = true;
      if (whileShown) whileShown();
    });
    command();
    return opened;
  }

  testing_support::MessageRecorder messages_{MrYes};
};

TEST_F(ParamCurveWindowTest, ModeSwitchRelabelsKeepsAndEmpties) {
  // Registered before Open, because without an opener the values entry stays disabled even in the
  // plain mode, as the next test shows.
  RegisterCurveValuesOpener([](QWidget*) {});
  TForm118* w = Open();
  EXPECT_EQ(w->windowTitle(), "3D - Parametric curves");
  EXPECT_TRUE(w->RadioButton1->isChecked());
  EXPECT_EQ(w->Rg_Items[0]->text(), "x = f(k) =");
  EXPECT_EQ(w->Rg_Items[2]->text(), "z = f(k) =");
  EXPECT_TRUE(w->M_Werte->isEnabled());
  Helix(w);
  // Going to the mode with p keeps the terms, since a term in K is valid there too. Going back
  // empties the fields, which may by then hold terms in P.
  ClickThroughWindow(w->RadioButton2);
  EXPECT_EQ(w->Rg_Items[1]->text(), "y = f(p,k) =");
  EXPECT_FALSE(w->M_Werte->isEnabled());
  EXPECT_EQ(w->Ed_X->text(), "2*COS(K)");
  EXPECT_TRUE(w->Rg_Items[0]->isChecked());
  ClickThroughWindow(w->RadioButton1);
  EXPECT_TRUE(w->Ed_X->text().isEmpty());
  EXPECT_TRUE(w->Ed_z->text().isEmpty());
  EXPECT_TRUE(w->M_Werte->isEnabled());
}

TEST_F(ParamCurveWindowTest, ValuesStayDisabledWithoutTheirTable) {
  RegisterCurveValuesOpener({});
  TForm118* w = Open();
  EXPECT_FALSE(w->M_Werte->isEnabled());
  EXPECT_FALSE(w->Item("BeispielFunktionswerte1")->isEnabled());
}

TEST_F(ParamCurveWindowTest, ListFilterByMode) {
  // SIN(K+P) needs the mode with p, PI*K fits both modes because PI is a constant, and X and W
  // belong to neither.
  Put("Formulas/fornorm.fxx", "SIN(K+P)\r\nPI*K\r\nX\r\nW\r\n");
  TForm118* w = Open();
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"PI*K"}));
  ClickThroughWindow(w->RadioButton2);
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(K+P)", "PI*K"}));
  // The checked item decides which field receives the formula: index 2 is z. Row 0 is SIN(K+P), as
  // the list now follows the mode with p.
  w->Rg_Items[2]->setChecked(true);
  w->Lb_Formeln->setCurrentRow(0);
  w->Item("Formelverwenden1")->trigger();
  EXPECT_EQ(w->Ed_z->text(), "SIN(K+P)");
}

TEST_F(ParamCurveWindowTest, GraphHandsOverTheHelix) {
  TForm118* w = Open();
  Helix(w);
  TypeNumber(w->Ed_Faktor, "5");
  TypeNumber(w->Ed_Bis, "12.56639");
  ClickThroughWindow(w->Rb_3, QPoint(8, w->Rb_3->height() / 2));
  ASSERT_TRUE(Opens([w] { ClickThroughWindow(w->Btn_Graph); }));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_EQ(SceneCode, 102);
  EXPECT_EQ(CurveResolution, 3);
  EXPECT_DOUBLE_EQ(ParamCurveRange, 5);
  EXPECT_DOUBLE_EQ(CoordRange, 5);
  // The start was not typed, so it keeps its preset, while the end carries the typed digits. Both
  // limits are handed over as text.
  EXPECT_EQ(ParamCurveFromText, "-3.14159");
  EXPECT_EQ(ParamCurveToText, "12.56639");
}

// Rows differ in one or two inputs and name the message they must raise. In the first, k runs from
// -3.14159 to -3.14159 and is refused because the end must lie above the start. A p step of 20
// does not fit the span from -5 to 5. The last row opens although k ends at -9: with p in use,
// that k limit does not stop the graph.
TEST_F(ParamCurveWindowTest, GraphChecks) {
  struct Case {
    bool parameter;
    const char* z;
    const char* kTo;
    const char* pFrom;
    const char* pTo;
    const char* step;
    int message;  // 0: the viewer opens
    const char* argument;
  } cases[] = {
      {false, "K/3", "-3.14159", "-5", "5", "0.5", 85, "k"},
      {false, "", "3.14159", "-5", "5", "0.5", 162, ""},
      {false, "K/", "3.14159", "-5", "5", "0.5", 74, "Function z = f(k)"},
      {false, "SIN(P+K)", "3.14159", "-5", "5", "0.5", 74, "Function z = f(k)"},
      {true, "SIN(P+K)", "3.14159", "-5", "5", "20", 86, ""},
      {true, "SIN(P+K)", "3.14159", "5", "-5", "1", 85, "p"},
      {true, "SIN(P+K)", "3.14159", "-5", "5", "0", 84, ""},
      {true, "SIN(P+K)", "3.14159", "-5", "5", "-1", 84, ""},
      {true, "SIN(P+W)", "3.14159", "-5", "5", "0.5", 74, "Function f(p,k)"},
      {true, "SIN(P+K)", "-9", "-5", "5", "0.5", 0, ""},
  };
  TForm118* w = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.z);
    (c.parameter ? w->RadioButton2 : w->RadioButton1)->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. It has to come before
    // the terms are set, because a return to the plain mode empties them.
    w->RadioButton1Click();
    w->Ed_X->setText("COS(K)");
    w->Ed_Y->setText("SIN(K)");
    w->Ed_z->setText(c.z);
    TypeNumber(w->Ed_Bis, c.kTo);
    TypeNumber(w->Ed_Von_Par, c.pFrom);
    TypeNumber(w->Ed_Bis_Par, c.pTo);
    TypeNumber(w->Ed_Sw, c.step);
    // Messages raised while the fields were being filled are dropped, so what follows belongs to
    // the graph command.
    messages_.Clear();
    EXPECT_EQ(Opens([w] { ClickThroughWindow(w->Btn_Graph); }), c.message == 0);
    if (c.message) {
      ASSERT_EQ(messages_.Indices(), QList<int>({c.message}));
      EXPECT_TRUE(messages_.Texts()[0].contains(QString::fromLatin1(c.argument)));
    }
  }
}

TEST_F(ParamCurveWindowTest, ATermTooLongForTheEvaluatorIsRefusedWithItsName) {
  // Joining n single letters by "+" makes 2n - 1 tokens: 50 give 99, which fits, and the leading
  // minus in the third case makes 100, which does not.
  const auto joined = [](const char* term, int count) {
    QStringList terms;
    for (int i = 0; i < count; ++i) terms << QString::fromLatin1(term);
    return terms.join(u'+');
  };
  // The registered opener holds its own share of the counter, so the counter lives as long as the
  // registration does, even if the test ends early.
  auto valueTables = std::make_shared<int>(0);
  RegisterCurveValuesOpener([valueTables](QWidget*) { ++*valueTables; });
  // 50 terms joined by "+" fill the 99 tokens between two brackets that the evaluator takes.
  const struct {
    int field;
    QString term;
    const char* name;  // empty: the term fits
  } cases[] = {
      {2, joined("sin(k)*cos(k)", 30), "Function z = f(k)"},
      {0, joined("k", 149), "Function x = f(k)"},
      {1, "-" + joined("k", 50), "Function y = f(k)"},
      {1, joined("k", 50), ""},
  };
  TForm118* w = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term.toStdString());
    // The three fields are refilled in each round, so the long term of the round before is gone
    // and just the named field can be at fault.
    Helix(w);
    ClearAndType(w->Term(c.field), c.term);
    const bool fits = !*c.name;
    messages_.Clear();
    EXPECT_EQ(Opens([w] { ClickThroughWindow(w->Btn_Graph); }), fits);
    *valueTables = 0;
    // The value table must apply the same limit as the graph. The counter was set to 0 just
    // before, so it shows this one call.
    w->M_Werte->trigger();
    EXPECT_EQ(*valueTables, fits ? 1 : 0);
    if (fits) {
      EXPECT_TRUE(messages_.Requests().isEmpty());
      continue;
    }
    // Two refusals, one from the graph and one from the value table, both naming the same field.
    ASSERT_EQ(messages_.Requests().size(), 2);
    for (const QString& text : messages_.Texts()) {
      EXPECT_TRUE(text.startsWith("The formula is too long: " + QString::fromLatin1(c.name))) << text.toStdString();
      EXPECT_TRUE(text.contains("at most 99 ")) << text.toStdString();
    }
  }
  // The registration is global, so it is taken back for the tests that follow.
  RegisterCurveValuesOpener({});
}

TEST_F(ParamCurveWindowTest, RangeZeroBecomesTwo) {
  TForm118* w = Open();
  Helix(w);
  TypeNumber(w->Ed_Faktor, "0");
  ASSERT_TRUE(Opens([w] { ClickThroughWindow(w->Btn_Graph); }));
  // The replaced range is written back into the field as well as handed to the viewer, so the
  // window shows the value in use.
  EXPECT_EQ(StripBlanks(w->Ed_Faktor->Text()), "2.000");
  EXPECT_DOUBLE_EQ(CoordRange, 2);
}

TEST_F(ParamCurveWindowTest, FamilyExampleOpensTheParameterBar) {
  RegisterGraph3dCommands({}, {});
  TForm118* w = Open();
  int maximum = -1, position = -1;
  QString label;
  ASSERT_TRUE(Opens([w] { w->Item("Beispiel_Par2")->trigger(); },
                    [&] {
                      maximum = Form42->ScrollBar2->maximum();
                      position = Form42->ScrollBar2->value();
                    }));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  EXPECT_TRUE(w->RadioButton2->isChecked());
  EXPECT_EQ(w->Ed_Y->text(), "4*SIN(K+P)^3");
  // The bar counts steps of p: (5 - (-5)) / 0.5 = 20. Position 0 stands for p = -5 and position 20
  // for p = 5.
  EXPECT_EQ(maximum, 20);
  EXPECT_EQ(position, 0);
  EXPECT_DOUBLE_EQ(FamilyParamStart, -5);
  EXPECT_DOUBLE_EQ(FamilyParamStep, 0.5);
  EXPECT_EQ(w->ExampleScaleText, 0);
}

TEST_F(ParamCurveWindowTest, LayoutsAndShowcase) {
  TForm118* w = Open();
  quint8 layout = 9;
  // The layout number is read while the viewer is open, as it is back at 0 once the command has
  // ended.
  ASSERT_TRUE(Opens([w] { w->Item("GraphLayout5")->trigger(); }, [&] { layout = w->PresetLayout; }));
  EXPECT_EQ(layout, 3);
  EXPECT_EQ(w->Ed_X->text(), "1");
  EXPECT_EQ(w->Ed_Y->text(), "3*COS(3*K)");
  EXPECT_EQ(w->Ed_z->text(), "3*SIN(K)-SIN(3*K)");
  EXPECT_EQ(w->PresetLayout, 0);
  EXPECT_EQ(ShowScaleText, 1) << "layout 5 leaves the scale text on";
  // Layout 3 in parameter mode keeps the mode and checks the p fields first.
  ClickThroughWindow(w->RadioButton2);
  // A step of 0 raises message 84 in the mode with p. The terms of the layout are in their fields
  // all the same, so they are filled in before the check.
  TypeNumber(w->Ed_Sw, "0");
  messages_.Clear();
  EXPECT_FALSE(Opens([w] { w->Item("GraphLayout3")->trigger(); }));
  EXPECT_EQ(messages_.Indices(), QList<int>({84}));
  EXPECT_TRUE(w->RadioButton2->isChecked());
  EXPECT_EQ(w->Ed_X->text(), "SIN(K*3)*3");
  EXPECT_EQ(ShowScaleText, 0);
  // The simulation goes back to the plain mode.
  EXPECT_TRUE(Opens([w] { w->Item("GraphAutosimulation1")->trigger(); }));
  EXPECT_TRUE(w->RadioButton1->isChecked());
  EXPECT_EQ(SimulationRequest, 0);
  EXPECT_EQ(PresetGraphRequest, 0);
}

TEST_F(ParamCurveWindowTest, SavingInNormalFormTwice) {
  TForm118* w = Open();
  ClearAndType(w->Ed_Y, "sin(k)");
  // Typing into the y field also selects it, and the save commands take the selected term.
  EXPECT_TRUE(w->Rg_Items[1]->isChecked());
  w->Item("inNormalform1")->trigger();
  // The parameter is renamed for the target form: K becomes X in normal form, W in polar form and
  // stays K in parametric form.
  EXPECT_EQ(Lines(), QStringList({"SIN(X)"}));
  // The term is in the file but not in this window's list, whose filter leaves out formulas in X.
  EXPECT_EQ(w->Lb_Formeln->count(), 0);
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // Saving the same formula again raises message 75 and adds no line: the file still has a single
  // SIN(X) further down.
  w->Item("inNormalform1")->trigger();
  EXPECT_EQ(messages_.Indices(), QList<int>({75}));
  messages_.Clear();
  w->Item("inPolarform2")->trigger();
  w->Item("inparametrischerForm1")->trigger();
  EXPECT_EQ(Lines(), QStringList({"SIN(X)", "SIN(W)", "SIN(K)"}));
  EXPECT_EQ(ListTexts(w->Lb_Formeln), QStringList({"SIN(K)"}));
  // In parameter mode a term with P is saved with its P; a faulty y term names its field's text.
  ClickThroughWindow(w->RadioButton2);
  ClearAndType(w->Ed_Y, "SIN(K+P)");
  w->Item("inparametrischerForm1")->trigger();
  EXPECT_EQ(ListTexts(w->Lb_Formeln).last(), "SIN(K+P)");
  // The open bracket makes the term unreadable, so nothing is saved and the refusal is message 74.
  ClearAndType(w->Ed_Y, "SIN(K+");
  messages_.Clear();
  w->Item("inparametrischerForm1")->trigger();
  ASSERT_EQ(messages_.Indices(), QList<int>({74}));
  EXPECT_TRUE(messages_.Texts()[0].contains(". This formula cannot be saved"));
}

TEST_F(ParamCurveWindowTest, PrintPreviewListsTheTerms) {
  Put("Formulas/fornorm.fxx", "SIN(K)\r\n");
  TForm118* w = Open();
  std::vector<ReportDocument> docs;
  {
    // The hook takes the report and runs it to collect its pages. It is limited to the braces so
    // that it ends with the print command.
    testing_support::ScopedPreviewHook preview([&](Report& report) { docs.push_back(report.Run()); });
    w->Item("Drucken1")->trigger();
  }
  // ASSERT, not EXPECT, because docs[0] below needs an entry.
  ASSERT_EQ(docs.size(), 1u);
  const QStringList texts = docs[0].pages.at(0).Texts();
  EXPECT_TRUE(texts.contains("Saved formulae in parametric form"));
  EXPECT_TRUE(texts.contains(" SIN(K)"));
}

}  // namespace
}  // namespace kv
