// Windows that check a typed formula before they evaluate it, given one with more between two brackets
// than the evaluator takes: each says the formula is too long rather than that it is defined incorrectly.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QStringList>
#include <functional>

#include "calculus/differentiation_window.h"
#include "calculus/equations_window.h"
#include "calculus/integrals_window.h"
#include "calculus/integration_methods_window.h"
#include "calculus/upper_lower_sums_window.h"
#include "calculus/zero_calculation_window.h"
#include "calculus_window_fixture.h"
#include "plotting/tangent_normal_window.h"
#include "surfaces/explicit_surface_window.h"

namespace kv {
namespace {

QString Joined(const QString& term, int count) {
  QStringList terms;
  for (int i = 0; i < count; ++i) terms << term;
  return terms.join(u'+');
}

struct FormulaWindow {
  const char* name;
  std::function<std::pair<QLineEdit*, QPushButton*>()> open;
};

class FormulaTooLongWindowsTest : public testing_support::CalculusWindowTest {
 protected:
  void TearDown() override {
    for (QWidget* form : {static_cast<QWidget*>(Form111.data()), static_cast<QWidget*>(Form39.data()),
                          static_cast<QWidget*>(Form110.data()), static_cast<QWidget*>(Form75.data()),
                          static_cast<QWidget*>(Form55.data())})
      delete form;
    CalculusWindowTest::TearDown();
  }
};

TEST_F(FormulaTooLongWindowsTest, ATooLongFormulaIsCalledTooLongInEveryWindow) {
  const FormulaWindow windows[] = {
      {"Integrals", [] { return std::pair{Open(Form108)->Ed_Oben, Form108->Btn_Berechnen}; }},
      {"Upper and lower sums", [] { return std::pair{Open(Form32)->Ed_Oben, Form32->Btn_Berechnen}; }},
      {"Integration methods", [] { return std::pair{Open(Form223)->Ed_Oben, Form223->Btn_Berechnen}; }},
      {"Differentiation", [] { return std::pair{Open(Form111)->Ed_Formel, Form111->Btn_Berechnen}; }},
      {"Calculation of zeros", [] { return std::pair{Open(Form39)->Ed_Formel, Form39->Btn_Berechnen}; }},
      {"3D - Surfaces in explicit form", [] { return std::pair{Open(Form110)->Ed_Formel, Form110->Btn_Graph}; }},
  };
  const QString formulas[] = {Joined(QStringLiteral("X"), 150), Joined(QStringLiteral("SIN(X)*COS(X)"), 30)};
  for (const FormulaWindow& w : windows) {
    for (const QString& formula : formulas) {
      SCOPED_TRACE(std::string(w.name) + ": " + formula.left(20).toStdString());
      const auto [field, button] = w.open();
      Type(field, formula);
      messages_.Clear();
      int shown = 0;
      testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
      Click(button);
      EXPECT_EQ(shown, 0) << "nothing opens";
      ASSERT_EQ(messages_.Texts().size(), 1);
      EXPECT_EQ(messages_.Indices(), QList<int>({-1}));
      EXPECT_TRUE(messages_.Texts()[0].startsWith(QStringLiteral("The formula is too long: ")))
          << messages_.Texts()[0].toStdString();
      EXPECT_TRUE(messages_.Texts()[0].endsWith(
          QStringLiteral(" may hold at most 99 numbers, names and operators between two brackets !")));
      // The same field with a formula of the right length but wrong still says so.
      Type(field, QStringLiteral("X+*X"));
      messages_.Clear();
      Click(button);
      EXPECT_EQ(messages_.Indices(), QList<int>({74}));
    }
  }
}

// The formula language has no exponent form: "1E6" is no number there, and every formula field refuses the
// text with its message when the calculation is asked for.
TEST_F(FormulaTooLongWindowsTest, AnExponentFormIsRefusedWithTheMessageOfAMalformedFormula) {
  const FormulaWindow windows[] = {
      {"Integrals", [] { return std::pair{Open(Form108)->Ed_Oben, Form108->Btn_Berechnen}; }},
      {"Differentiation", [] { return std::pair{Open(Form111)->Ed_Formel, Form111->Btn_Berechnen}; }},
      {"Calculation of zeros", [] { return std::pair{Open(Form39)->Ed_Formel, Form39->Btn_Berechnen}; }},
      {"Equations", [] { return std::pair{Open(Form75)->Ed_Gl_Links, Form75->Btn_Berechnen}; }},
      {"Tangent - Normal - Secant", [] { return std::pair{Open(Form55)->Ed_Formel, Form55->Btn_Berechnen}; }},
  };
  for (const FormulaWindow& w : windows) {
    SCOPED_TRACE(w.name);
    const auto [field, button] = w.open();
    Type(field, QStringLiteral("1E6*(1-COS(X))/X^2"));
    messages_.Clear();
    int shown = 0;
    testing_support::ScopedModalHook hook([&](QWidget*) { ++shown; });
    Click(button);
    EXPECT_EQ(shown, 0) << "nothing opens";
    EXPECT_EQ(messages_.Indices(), QList<int>({74})) << messages_.Texts().join('|').toStdString();
  }
}

}  // namespace
}  // namespace kv
