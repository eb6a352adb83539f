// The calculus windows ask before an example replaces, or Close drops, a typed formula and range.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "calculus/differentiation_window.h"
#include "calculus/equations_window.h"
#include "calculus/taylor_series_window.h"
#include "calculus/zero_calculation_window.h"
#include "calculus_window_fixture.h"
#include "support/typed_inputs_checks.h"

namespace kv::testing_support {
namespace {

class CalculusTypedInputsTest : public CalculusWindowTest {
 protected:
  // The casts give the four window types a common pointer type for the list, and deleting through
  // it works because QObject's destructor is virtual. A window that was not opened is null and is
  // skipped by delete. The windows go before the base class tears down its part.
  void TearDown() override {
    for (QObject* form : {static_cast<QObject*>(Form75.data()), static_cast<QObject*>(Form111.data()),
                          static_cast<QObject*>(Form39.data()), static_cast<QObject*>(Form240.data())})
      delete form;
    CalculusWindowTest::TearDown();
  }
};

struct CalculusCase {
  const char* window;
  // Called inside the loop, so each window is opened when its turn comes and not while the table
  // is built.
  std::function<QWidget*()> open;
  TypedInputsWindow typed;
};

TEST_F(CalculusTypedInputsTest, AnExampleAndCloseAskBeforeTypedValuesGo) {
  // Builds the inputs to type: the formula, under the field name its window uses, and the range
  // -1.5 to 2.5.
  const auto range = [](const char* formula, const char* field = "Ed_Formel") {
    return QList<QPair<QString, QString>>{{QString::fromLatin1(field), QString::fromLatin1(formula)},
                                          {QStringLiteral("Ed_Von"), QStringLiteral("-1.5")},
                                          {QStringLiteral("Ed_Bis"), QStringLiteral("2.5")}};
  };
  // The window pointer in each entry stays null until the loop has opened the window. The Taylor
  // entry types just a formula, without a range, and leaves the remaining members at their
  // defaults.
  const CalculusCase cases[] = {
      {"Integrals", [] { return Open(Form108); },
       {nullptr, range("X^2+7", "Ed_Oben"), QStringLiteral("Ed_Oben"), QStringLiteral("Beispiel11"),
        QStringLiteral("X^2+7"), {}, QStringLiteral("X+(")}},
      {"Equations", [] { return Open(Form75); },
       {nullptr, range("X^2+7", "Ed_Gl_Links"), QStringLiteral("Ed_Gl_Links"), QStringLiteral("Beispiel1numerisch1"),
        QStringLiteral("X^2+7"), {}, QStringLiteral("X+(")}},
      {"Differentiation", [] { return Open(Form111); },
       {nullptr, range("X^2+7"), QStringLiteral("Ed_Formel"), QStringLiteral("Beispiel1numerisch1"),
        QStringLiteral("X^2+7"), {}, QStringLiteral("X+(")}},
      {"Calculation of zeros", [] { return Open(Form39); },
       {nullptr, range("X^2-7"), QStringLiteral("Ed_Formel"), QStringLiteral("Bsp1_Num"), QStringLiteral("X^2-7"), {},
        QStringLiteral("X+(")}},
      {"Upper and lower sums", [] { return Open(Form32); },
       {nullptr, range("X^2+7", "Ed_Oben"), QStringLiteral("Ed_Oben"), QStringLiteral("M_Beispiel3_Num"),
        QStringLiteral("X^2+7"), {}, QStringLiteral("X+(")}},
      {"Taylor series", [] { return Open(Form240); },
       {nullptr, {{QStringLiteral("Ed_Formel"), QStringLiteral("SIN(X)+7")}}, QStringLiteral("Ed_Formel"),
        QStringLiteral("Beispiel1numerisch1")}},
  };
  for (const CalculusCase& c : cases) {
    SCOPED_TRACE(c.window);
    // The table is const, so the layout and the opened window are filled into a copy.
    TypedInputsWindow typed = c.typed;
    typed.layout = QStringLiteral("GraphLayout11");
    typed.window = c.open();
    // A fatal failure inside the helper would only leave the helper; the macro ends the test at
    // the window named by the trace.
    ASSERT_NO_FATAL_FAILURE(ExpectTypedInputsAskedAbout(typed));
  }
}

}  // namespace
}  // namespace kv::testing_support
