#include "graph2d/graph_caption.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "../support/message_recorder.h"
#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "core/display_settings.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/screen_info.h"

namespace kv {
namespace {

// A stand-in for a topic window that is not built yet: a plain window with the named controls.
class FakeForm : public QWidget {
 public:
  FakeForm& Edit(const QString& name, const QString& text) {
    (new QLineEdit(text, this))->setObjectName(name);
    return *this;
  }
  FakeForm& Label(const QString& name, const QString& text) {
    (new QLabel(text, this))->setObjectName(name);
    return *this;
  }
  FakeForm& Check(const QString& name, bool on = true) {
    auto* box = new QCheckBox(this);
    box->setObjectName(name);
    box->setChecked(on);
    return *this;
  }
  // A radio button of a group of its own.
  FakeForm& Option(const QString& name, const QString& text = QString(), bool on = true) {
    auto* button = new QRadioButton(text, new QWidget(this));
    button->setObjectName(name);
    button->setChecked(on);
    return *this;
  }
  FakeForm& Pages(const QString& name, const QStringList& sheets, const QString& current) {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(name);
    for (const QString& sheet : sheets) {
      auto* page = new QWidget;
      page->setObjectName(sheet);
      tabs->addTab(page, sheet);
      if (sheet == current) tabs->setCurrentWidget(page);
    }
    return *this;
  }
};

class GraphCaptionTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    GraphSteps() = {};
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    for (const QString& cls : forms_.keys()) RegisterGraphTopicForm(cls, FormLookup());
    forms_.clear();
    GraphSteps() = {};
    ProgramFolderTest::TearDown();
  }

  // Opens a fake topic window of that class (replacing one open before).
  FakeForm& OpenForm(const QString& cls) {
    auto form = std::make_shared<FakeForm>();
    forms_.insert(cls, form);
    RegisterGraphTopicForm(cls, [form]() -> QWidget* { return form.get(); });
    return *form;
  }
  void CloseForms() {
    for (const QString& cls : forms_.keys()) RegisterGraphTopicForm(cls, FormLookup());
    forms_.clear();
  }

  QHash<QString, std::shared_ptr<FakeForm>> forms_;
};

// ---- The table -----------------------------------------------------------------------------------------

TEST_F(GraphCaptionTest, RulesAreOrderedAndNamedOnce) {
  const QList<GraphCaptionRule>& rules = GraphCaptionRules();
  QSet<QString> names;
  int previous = 0;
  int unordered = 0;
  for (const GraphCaptionRule& rule : rules) {
    if (rule.order < previous) ++unordered;
    previous = rule.order;
    names.insert(rule.name.toLower());
    EXPECT_TRUE(rule.applies && rule.caption) << rule.name.toStdString();
  }
  EXPECT_EQ(unordered, 0);
  EXPECT_EQ(names.size(), rules.size());
  EXPECT_GE(rules.size(), 63);
  EXPECT_EQ(rules.first().name, "TForm129");
}

TEST_F(GraphCaptionTest, LaterRulesWinAndAddedRulesTakeTheirPlace) {
  // Rule 57 ("Statistical analysis") comes after the demonstrations of rule 2.
  OpenForm("TForm11");
  DemoNumber = 13;
  EXPECT_EQ(GraphCaption("Graph"), "Statistical analysis of measured values");

  static bool testRuleOn = false;
  testRuleOn = true;
  AddGraphCaptionRule(
      {13, "test rule", [] { return testRuleOn; }, [] { return std::optional<QString>("early"); }});
  EXPECT_EQ(GraphCaption("Graph"), "Statistical analysis of measured values");  // before rule 57: overridden
  CloseForms();
  EXPECT_EQ(GraphCaption("Graph"), "early");  // after rule 2
  int at = -1;
  for (int i = 0; i < GraphCaptionRules().size(); ++i) {
    if (GraphCaptionRules()[i].name == "test rule") at = i;
  }
  ASSERT_GT(at, 0);
  EXPECT_EQ(GraphCaptionRules()[at - 1].order, 13);  // after the rule of the same order
  EXPECT_EQ(GraphCaptionRules()[at + 1].order, 14);

  // The same name replaces the rule: now last in the table.
  const qsizetype count = GraphCaptionRules().size();
  AddGraphCaptionRule(
      {99, "Test Rule", [] { return testRuleOn; }, [] { return std::optional<QString>("late"); }});
  EXPECT_EQ(GraphCaptionRules().size(), count);
  EXPECT_EQ(GraphCaptionRules().last().name, "Test Rule");
  OpenForm("TForm11");
  EXPECT_EQ(GraphCaption("Graph"), "late");
  // A rule that gives no caption leaves what the rules before set.
  AddGraphCaptionRule({99, "Test Rule", [] { return testRuleOn; }, [] { return std::optional<QString>(); }});
  EXPECT_EQ(GraphCaption("Graph"), "Statistical analysis of measured values");
  testRuleOn = false;
}

// ---- Captions --------------------------------------------------------------------------------------------

TEST_F(GraphCaptionTest, CaptionsFromTheHandOverState) {
  struct Case {
    const char* what;
    std::function<void()> set;
    QString caption;
  };
  const QList<Case> cases = {
      {"nothing", [] {}, "Graph"},
      {"demonstration 13", [] { DemoNumber = 13; }, "Ellipse"},
      {"demonstration 1", [] { DemoNumber = 1; }, "Thales's theorem"},
      {"demonstration 47", [] { DemoNumber = 47; }, "Circle -  Straight line - Point"},
      {"demonstration 66", [] { DemoNumber = 66; }, "Circles - Tangents"},
      {"demonstration 41 has no entry", [] { DemoNumber = 41; }, "Graph"},
      {"construction", [] { ConstructionMode = 1; }, "Construction with objects"},
      {"construction with a file",
       [] {
         ConstructionMode = 1;
         LoadedObjectFile = "C:\\Kalvenor\\Examples\\Triangle.obm";
       },
       "Construction with objects [Triangle.obm]"},
      {"auxiliary lines before construction",
       [] {
         ConstructionWithAuxLines = 1;
         LoadedObjectFile = "Examples/Lines.obm";
       },
       "Construction with objects and auxiliary lines [Lines.obm]"},
      {"vectors after law of great numbers",
       [] {
         LawOfGreatNumbersMode = 1;
         StraightLinesVectorsMode = 1;
       },
       "Straight lines and vectors"},
      {"section after the demonstration",
       [] {
         DemoNumber = 35;
         PyramidSectionGraph = 1;
       },
       "Representation of section Plane - Pyramid"},
      {"quadrilateral graphically",
       [] {
         TopicGraphMode = 1;
         DemoNumber = 46;
       },
       "General quadrilateral"},
      {"demonstration 45 without topic mode", [] { DemoNumber = 45; }, "Triangle graphically"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGraphState();
    c.set();
    EXPECT_EQ(GraphCaption("Graph"), c.caption);
  }
}

TEST_F(GraphCaptionTest, CaptionsFromTheTopicWindows) {
  struct Case {
    const char* what;
    std::function<void()> set;
    QString caption;
  };
  const QList<Case> cases = {
      {"recursive sequence",
       [&] {
         OpenForm("TForm124").Edit("Ed_Formel", " A(K-1)/2 ");
         RecursiveSequence = 1;
       },
       "Recursive sequences of numbers   a(K) = A(K-1)/2"},
      {"midpoint conics with a line",
       [&] {
         OpenForm("TForm104").Pages("PageControl1", {"TabSheet1", "TabSheet2"}, "TabSheet2");
         ConicSectionIndex = 0;
       },
       "Conic sections - Ellipse with midpoint formula (explicit form) - Straight line"},
      {"midpoint conics alone",
       [&] {
         OpenForm("TForm104").Pages("PageControl1", {"TabSheet5", "TabSheet6"}, "TabSheet6");
         ConicSectionIndex = 1;
       },
       "Conic sections - Parabola with midpoint formula (parametric form)"},
      {"functions I, two terms",
       [&] {
         OpenForm("TForm1");
         FunctionTerms = {"SIN(X)", "X^2"};
       },
       "Representation of different functions"},
      {"functions I, one term",
       [&] {
         OpenForm("TForm1");
         FunctionTerms = {"SIN(X)"};
       },
       "Representation of functions f(x) = SIN(X)"},
      {"functions II, three terms",
       [&] {
         OpenForm("TForm10");
         FunctionTerms = {"A", "B", "C"};
       },
       "Representation of 3 mathematical functions "},
      {"functions II, f derivative",
       [&] {
         OpenForm("TForm10").Check("Chb_2");
         FunctionTerms = {"X^3"};
         CurveOperations = {"1"};
       },
       "Representation of 1st derivative of function f(x) = X^3"},
      {"functions II, g derivative",
       [&] {
         OpenForm("TForm10").Check("Chb_2", false);
         FunctionTerms = {"X^3"};
         CurveOperations = {"1"};
       },
       "Representation of 1st derivative of function g(x) = X^3"},
      {"functions II, primitive G",
       [&] {
         OpenForm("TForm10");
         FunctionTerms = {"X"};
         CurveOperations = {"91"};
       },
       "Representation of primitive G(x) of function g(x) = X"},
      {"parametric derivative",
       [&] {
         OpenForm("TForm20")
             .Option("Rb_Param")
             .Check("Chb_Ableit")
             .Edit("Ed_X", " COS(K) ")
             .Edit("Ed_Y", "SIN(K)");
       },
       "Representation of 1st derivative of parametric functions X(k) = COS(K) ; Y(k) = SIN(K)"},
      {"polar", [&] { OpenForm("TForm20").Option("Rb_Polar").Edit("Ed_Polar", "2*W"); },
       "Representation of polar function r = f(w) = 2*W"},
      {"differentiation, first and third",
       [&] { OpenForm("TForm111").Check("Chb_2").Check("Chb_4").Edit("Ed_Formel", "X^4 "); },
       "Representation of function and 1st and 3rd derivative: f(x) = X^4"},
      {"integral, lower field wins",
       [&] {
         OpenForm("TForm108")
             .Pages("PageControl1", {"TabSheet1", "TabSheet2"}, "TabSheet1")
             .Edit("Ed_Oben", "X ^ 2")
             .Edit("Ed_Unten", "2 * X");
       },
       "Representation of the integral of function f(x) = 2*X"},
      {"integral, polar page",
       [&] {
         OpenForm("TForm108")
             .Pages("PageControl1", {"TabSheet1", "TabSheet2"}, "TabSheet2")
             .Edit("Ed_Polar", "1 + W");
       },
       "Representation of the integral of function r = f(w) = 1+W"},
      {"tangent - secant",
       [&] {
         OpenForm("TForm55");
         TangentSecantMode = 1;
         CurrentFunctionTerm = "X^2";
       },
       "Tangent - Secant  f(x) = X^2"},
      {"tangent without terms takes the current term",
       [&] {
         OpenForm("TForm55");
         CurrentFunctionTerm = "LN(X)";
       },
       "Tangent and normal of the function f(x) = LN(X)"},
      {"arithmetic series", [&] { OpenForm("TForm222").Option("Rb_1").Label("Lbl_Gleichung", " 3+2*K "); },
       "Arithmetic series    a(K) = 3+2*K"},
      {"series without an option",
       [&] {
         DemoNumber = 13;
         OpenForm("TForm222").Label("Lbl_Gleichung", "K");
       },
       "Ellipse"},
      {"defined pairs", [&] { OpenForm("TForm129").Option("Rb_1", "Points", false).Option("Rb_6", "&Bars"); },
       "Defined pairs - Bars"},
      {"defined pairs, none selected", [&] { OpenForm("TForm129"); }, "Defined pairs - "},
      {"triangle graph with both windows",
       [&] {
         OpenForm("TForm68");
         OpenForm("TForm69");
         TriangleGraph = 1;
       },
       "General triangle"},
      {"axis-parallel conics",
       [&] {
         OpenForm("TForm185").Pages("PageControl1", {"TabSheet1", "TabSheet2", "TabSheet3"}, "TabSheet3");
       },
       "Conic sections - Hyperbola in axis-parallel position (parametric form)"},
      {"axis-parallel conics only without demonstration",
       [&] {
         DemoNumber = 61;
         OpenForm("TForm185").Pages("PageControl1", {"TabSheet1"}, "TabSheet1");
       },
       "Conic sections in axis-parallel position"},
      {"upper and lower sums", [&] { OpenForm("TForm32").Option("Rb_Beide").Edit("Ed_Oben", " X^2 "); },
       "Upper and lower sums f(x) = X^2"},
      {"integration methods, check",
       [&] {
         OpenForm("TForm223")
             .Pages("PageControl1", {"TabSheet1", "TabSheet2"}, "TabSheet1")
             .Check("Chb_Kontrolle")
             .Option("Rb_Simpson")
             .Edit("Ed_Oben", "X");
       },
       "Integration methods f(x) = X"},
      {"integration methods, simpson",
       [&] {
         OpenForm("TForm223")
             .Pages("PageControl1", {"TabSheet1"}, "TabSheet1")
             .Option("Rb_Simpson")
             .Edit("Ed_Oben", "X");
       },
       "Integration methods - Simpson method f(x) = X"},
      {"binomial distribution",
       [&] {
         OpenForm("TForm26");
         CumulativeDistribution = 1;
       },
       "Binomial distribution - Distribution "},
      {"poisson density", [&] { OpenForm("TForm28"); }, "Poisson distribution - Density"},
      {"distribution function page 2, untrimmed",
       [&] {
         OpenForm("TForm91")
             .Pages("Pg_Cont_1", {"TabSheet1", "TabSheet2", "TabSheet7"}, "TabSheet2")
             .Label("Lbl_Formel2", " 1-EXP(-X)");
       },
       "Representation of the distribution function  f(x) =  1-EXP(-X)"},
      {"distribution function page 7 leaves the caption",
       [&] {
         DemoNumber = 13;
         OpenForm("TForm91").Pages("Pg_Cont_1", {"TabSheet1", "TabSheet7"}, "TabSheet7");
       },
       "Ellipse"},
      {"curve family", [&] { OpenForm("TForm25").Option("Rb_Polar").Edit("Ed_Polar", "P*W"); },
       "Representation of the curve family r = f(w,p) = P*W"},
      {"curve family in demonstration 67",
       [&] {
         DemoNumber = 67;
         OpenForm("TForm25").Option("Rb_Param").Edit("Ed_X", "P*K").Edit("Ed_Y", "K");
       },
       "Representation of the functions x = f(k,p) = P*K  and  y = f(k,p) = K"},
      {"statistics over demonstration 41",
       [&] {
         DemoNumber = 41;
         OpenForm("TForm11");
       },
       "Statistical analysis of measured values"},
      {"piecewise after distributions",
       [&] {
         OpenForm("TForm30");
         OpenForm("TForm117");
       },
       "Piecewise defined functions"},
      {"second order differential equation", [&] { OpenForm("TForm132").Edit("Ed_Formel1", "-Y"); },
       "Representation of the results of differential equation y´´ = -Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGraphState();
    CloseForms();
    c.set();
    EXPECT_EQ(GraphCaption("Graph"), c.caption);
  }
}

TEST_F(GraphCaptionTest, MissingTermsReadAsEmpty) {
  OpenForm("TForm75").Check("Chb_Li").Check("Chb_Re").Check("Chb_Beide", false);
  FunctionTerms = {"X+1"};
  EXPECT_EQ(GraphCaption("Graph"), "Representation of the functions f1(x) = X+1  and  f2(x) = ");
  FunctionTerms.clear();
  EXPECT_EQ(GraphCaption("Graph"), "Representation of the functions f1(x) =   and  f2(x) = ");
  CloseForms();
  OpenForm("TForm108").Pages("PageControl1", {"TabSheet1"}, "TabSheet1");
  FunctionTermsHandedOver = 1;
  FunctionTerms = {"X"};
  EXPECT_EQ(GraphCaption("Graph"), "Representation of the integral of functions f1(x) = X  and  f2(x) = ");
  CloseForms();
  OpenForm("TForm67");
  FunctionTerms.clear();
  EXPECT_EQ(GraphCaption("Graph"), "Representation of function f(x) = ");
  EXPECT_EQ(CaptionTerm(-1), "");
}

TEST_F(GraphCaptionTest, PolynomialCaptions) {
  // Comma locale (the fixture's): the fields keep their separator.
  FakeForm& rational = OpenForm("TForm22");
  const char* numerator[] = {"2", "", " ", "-1", "", "4"};
  const char* denominator[] = {"", "", "", "", "", "3"};
  for (int i = 0; i < 6; ++i) {
    rational.Edit(QString("Ed_A_%1").arg(i + 1), numerator[i]);
    rational.Edit(QString("Ed_B_%1").arg(i + 1), denominator[i]);
  }
  rational.Check("Chb_Funktion").Check("Chb_Oben", false).Check("Chb_Unten", false);
  EXPECT_EQ(GraphCaption("Graph"), "Representation of function f(x) = (2*X^5-1*X^2+4)/(3)");
  rational.findChild<QCheckBox*>("Chb_Funktion")->setChecked(false);
  EXPECT_EQ(GraphCaption("Graph"), "Rational functions");
  rational.findChild<QCheckBox*>("Chb_Oben")->setChecked(true);
  rational.findChild<QCheckBox*>("Chb_Unten")->setChecked(true);
  EXPECT_EQ(GraphCaption("Graph"), "Representation of functions f1(x) = 2*X^5-1*X^2+4 and f2(x) = 3");
  rational.findChild<QCheckBox*>("Chb_Funktion")->setChecked(true);  // three on: no row
  EXPECT_EQ(GraphCaption("Graph"), "Rational functions");
  CloseForms();

  OpenForm("TForm107")
      .Edit("Ed_4", "0")
      .Edit("Ed_3", "0")
      .Edit("Ed_2", "0,00")
      .Edit("Ed_1", " 2,50")
      .Edit("Ed_0", "-1");
  EXPECT_EQ(GraphCaption("Graph"), "Representation of function f(x) = 2,5*X-1");

  struct Case {
    QStringList fields;
    bool typed;
    QString text;
  };
  for (const Case& c : {Case{{"1", "3", "0"}, false, "1*X^2+3*X"}, Case{{"", "", "-2,0"}, true, "-2"},
                        Case{{"", "5", ""}, true, "5*X"}, Case{{"0", "0"}, false, ""}}) {
    SCOPED_TRACE(c.fields.join('|').toStdString());
    EXPECT_EQ(PolynomialText(c.fields, c.typed).value_or("<none>"), c.text);
  }
}

TEST_F(GraphCaptionTest, AFieldThatIsNoNumberKeepsTheCaptionAndSaysSo) {
  testing_support::MessageRecorder messages;
  DemoNumber = 13;
  OpenForm("TForm107")
      .Edit("Ed_4", "1")
      .Edit("Ed_3", "x")
      .Edit("Ed_2", "0")
      .Edit("Ed_1", "0")
      .Edit("Ed_0", "0");
  EXPECT_EQ(GraphCaption("Graph"), "Ellipse");
  ASSERT_EQ(messages.Requests().size(), 1);
  EXPECT_EQ(messages.Requests()[0].type, MsgError);
  EXPECT_TRUE(messages.Texts()[0].contains("'x'"));
  CloseForms();
  OpenForm("TForm22").Edit("Ed_A_1", "1/2").Check("Chb_Funktion");
  EXPECT_EQ(GraphCaption("Graph"), "Ellipse");
  EXPECT_EQ(messages.Requests().size(), 2);
}

// ---- The window --------------------------------------------------------------------------------------

TEST_F(GraphCaptionTest, TheWindowTakesItsCaptionWhenCreated) {
  InitGlobalSettings();
  auto oldScreen = SetScreenInfoSource([] {
    ScreenInfo info;
    info.width = 1024;
    info.height = 768;
    return info;
  });
  InstallGraphCommands();
  ScalingType = 3;
  auto open = [](const std::function<void(TForm2*)>& during) {
    CreateFormOnce(Form2);
    auto old = SetModalShowHook([&](QWidget* w) {
      if (w == Form2.data()) during(Form2.data());
    });
    ShowForm(Form2, 1);
    SetModalShowHook(old);
  };
  QString shown;
  open([&](TForm2* f) { shown = f->windowTitle(); });
  EXPECT_EQ(shown, "Graph");
  DemoNumber = 13;
  open([&](TForm2* f) { shown = f->windowTitle(); });
  EXPECT_EQ(shown, "Ellipse");
  OpenForm("TForm1");
  FunctionTerms = {"SIN(X)", "X^2"};
  open([&](TForm2* f) {
    shown = f->windowTitle();
    FunctionTerms = {"COS(X)"};  // "Get function" hands over another term and asks again
    GraphSteps().UpdateGraphCaption();
    EXPECT_EQ(f->windowTitle(), "Representation of functions f(x) = COS(X)");
  });
  EXPECT_EQ(shown, "Representation of different functions");
  SetScreenInfoSource(oldScreen);
  CloseGlobalSettings();
}

}  // namespace
}  // namespace kv
