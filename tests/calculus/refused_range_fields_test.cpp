// A range field left without a number, in the integration windows: the button names it, gives it the
// focus with its text selected, computes and draws nothing, and leaves no result of the input before.
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include "calculus_window_fixture.h"
#include "graph2d/graph_state.h"
#include "support/refused_field.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Makes the fixture's helpers public, because the free functions and captureless lambdas below
// call them from outside the class. They go through the alias W with no fixture object, so these
// helpers have to stay callable without one.
class RefusedRangeFieldsTest : public testing_support::CalculusWindowTest {
 public:
  using CalculusWindowTest::Lines;
  using CalculusWindowTest::Open;
  using CalculusWindowTest::SetNumber;
  using CalculusWindowTest::Type;
};
using W = RefusedRangeFieldsTest;

// One window, one field to spoil and the widgets around it. The table is built during static
// initialisation, before a test runs, so each widget is reached through a callable that reads the
// global form pointer when called. A stored widget pointer would be taken before open() had run.
struct RefusalCase {
  const char* name;
  std::function<void()> open;  // opens the window and fills it with a function and a range that compute
  std::function<MaskEdit*()> field;
  std::function<QPushButton*()> calculate;
  std::function<QPushButton*()> graph;
  // Where a page has two result lists, their lines are concatenated: the sum is empty only if both
  // lists are, while one filled list is enough to show that a calculation took place.
  std::function<QStringList()> results;
};

// The range fields and the drawing range they hand on to when left.
void IntegralsExplicit() {
  W::Open(Form108);
  W::Type(Form108->Ed_Oben, "1/X");
  // Limits and drawing range get the same numbers, 1 to 2, which keeps 1/X clear of its pole at 0.
  for (MaskEdit* e : {Form108->Ed_Von, Form108->Ed_Darst_Von}) W::SetNumber(e, "1");
  for (MaskEdit* e : {Form108->Ed_Bis, Form108->Ed_Darst_Bis}) W::SetNumber(e, "2");
}
void IntegralsPolar() {
  W::Open(Form108);
  QTabBar* tabs = Form108->PageControl1->tabBar();
  ClickThroughWindow(tabs, tabs->tabRect(1).center());
  // Has the value 1 for every finite W while the variable still occurs in the text.
  W::Type(Form108->Ed_Polar, "1+0*W");
  W::SetNumber(Form108->Ed_Von_Polar, "0");
  W::SetNumber(Form108->Ed_Bis_Polar, "3");
}
void Sums() {
  W::Open(Form32);
  W::Type(Form32->Ed_Oben, "X^2");
  for (MaskEdit* e : {Form32->Ed_Von, Form32->Ed_Darst_Von}) W::SetNumber(e, "0");
  for (MaskEdit* e : {Form32->Ed_Bis, Form32->Ed_Darst_Bis}) W::SetNumber(e, "2");
}
void MethodsFirstPage() {
  W::Open(Form223);
  // The cases of both pages press the same two buttons, so the page is chosen here explicitly and
  // does not depend on which one the window opens with.
  Form223->Pagecontrol1->setCurrentWidget(Form223->TabSheet1);
  W::Type(Form223->Ed_Oben, "X^2");
  W::SetNumber(Form223->Ed_Darst_Von, "0");
  W::SetNumber(Form223->Ed_Darst_Bis, "2");
}
void MethodsSecondPage() {
  W::Open(Form223);
  QTabBar* tabs = Form223->Pagecontrol1->tabBar();
  ClickThroughWindow(tabs, tabs->tabRect(1).center());
  W::Type(Form223->Ed_Verfahren, "X^2");
  W::SetNumber(Form223->Ed_Verfahren_Von, "0");
  W::SetNumber(Form223->Ed_Verfahren_Bis, "2");
}

const RefusalCase kCases[] = {
    {"integrals, from x1", &IntegralsExplicit,
     [] { return Form108->Ed_Von; }, [] { return Form108->Btn_Berechnen; }, [] { return Form108->Btn_Graph; },
     [] { return W::Lines(Form108->Lb_Ausgabe); }},
    {"integrals, to x2", &IntegralsExplicit,
     [] { return Form108->Ed_Bis; }, [] { return Form108->Btn_Berechnen; }, [] { return Form108->Btn_Graph; },
     [] { return W::Lines(Form108->Lb_Ausgabe); }},
    {"integrals, polar w2", &IntegralsPolar, [] { return Form108->Ed_Bis_Polar; },
     [] { return Form108->Btn_Berechnen; }, [] { return Form108->Btn_Graph; },
     [] { return W::Lines(Form108->Lb_Polar); }},
    {"sums, range from", &Sums, [] { return Form32->Ed_Darst_Von; }, [] { return Form32->Btn_Berechnen; },
     [] { return Form32->Btn_Graph; }, [] { return W::Lines(Form32->Lb_Oben) + W::Lines(Form32->Lb_Ausgabe); }},
    {"sums, from", &Sums, [] { return Form32->Ed_Von; }, [] { return Form32->Btn_Berechnen; },
     [] { return Form32->Btn_Graph; }, [] { return W::Lines(Form32->Lb_Oben) + W::Lines(Form32->Lb_Ausgabe); }},
    {"sums, to", &Sums, [] { return Form32->Ed_Bis; }, [] { return Form32->Btn_Berechnen; },
     [] { return Form32->Btn_Graph; }, [] { return W::Lines(Form32->Lb_Oben) + W::Lines(Form32->Lb_Ausgabe); }},
    {"methods I, from", &MethodsFirstPage, [] { return Form223->Ed_Darst_Von; },
     [] { return Form223->Btn_Berechnen; }, [] { return Form223->Btn_Graph; },
     [] { return W::Lines(Form223->Lb_Ausgabe); }},
    {"methods I, to", &MethodsFirstPage, [] { return Form223->Ed_Darst_Bis; },
     [] { return Form223->Btn_Berechnen; }, [] { return Form223->Btn_Graph; },
     [] { return W::Lines(Form223->Lb_Ausgabe); }},
    {"methods II, from", &MethodsSecondPage, [] { return Form223->Ed_Verfahren_Von; },
     [] { return Form223->Btn_Berechnen; }, [] { return Form223->Btn_Graph; },
     [] { return W::Lines(Form223->Lb_Links) + W::Lines(Form223->Lb_Rechts); }},
    {"methods II, to", &MethodsSecondPage, [] { return Form223->Ed_Verfahren_Bis; },
     [] { return Form223->Btn_Berechnen; }, [] { return Form223->Btn_Graph; },
     [] { return W::Lines(Form223->Lb_Links) + W::Lines(Form223->Lb_Rechts); }},
};

// Each case first computes with good input, then spoils one field three ways and presses both
// buttons each time. A failed ASSERT leaves the whole test, so the remaining cases do not run
// after it.
TEST_F(RefusedRangeFieldsTest, TheButtonsRefuseAFieldWithoutANumberAndSelectIt) {
  for (const RefusalCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The refusal provoked by the graph button at the end of the previous case would otherwise
    // still be recorded here.
    messages_.Clear();
    c.open();
    ClickThroughWindow(c.calculate());
    ASSERT_TRUE(messages_.Requests().isEmpty()) << messages_.Texts().join('\n').toStdString();
    const QStringList results = c.results();
    // Without lines from a successful calculation, the later comparison with an empty list would
    // hold even if nothing had been cleared.
    ASSERT_FALSE(results.isEmpty());
    // Nothing at all, and two beginnings of a number that contain no digit.
    for (const char* typed : {"", "-", "-."}) {
      SCOPED_TRACE(typed);
      messages_.Clear();
      // No separate click on the calculate button follows, so the message checked next has to
      // arise within this call, which is handed that button.
      testing_support::TypeIntoField(c.field(), typed, c.calculate());
      // Must be an ASSERT, since the next line reads element 0. Exactly one message also means
      // that leaving the field and pressing the button do not both report it.
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_TRUE(messages_.Texts()[0].endsWith("is not a valid floating point value"));
      testing_support::ExpectRefusedField(c.field());
      // No result of the input before stands beside the refused field.
      EXPECT_EQ(c.results(), QStringList());
      // Lets the count below cover the graph button alone.
      messages_.Clear();
      // The click gives the button the focus before the graph command takes it back to the field.
      EXPECT_EQ(WithGraph([&] { ClickThroughWindow(c.graph()); }), 0);
      EXPECT_EQ(messages_.Texts().size(), 1);
      testing_support::ExpectRefusedField(c.field());
    }
    // The window is found through the field, so this works for whichever form the case opened. It
    // has to be gone before the next case, which often opens the same form again.
    c.field()->window()->close();
    testing_support::DeletePendingWindows();
  }
}

}  // namespace
}  // namespace kv
