// The function plotting windows ask before an example replaces, or Close drops, a typed formula and range.
#include <gtest/gtest.h>

#include <QPointer>
#include <functional>

#include "core/window_helpers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "plotting/fourier_series_window.h"
#include "plotting/plotting_commands.h"
#include "plotting/tangent_normal_window.h"
#include "plotting/value_tables_window.h"
#include "support/typed_inputs_checks.h"
#include "support/window_test_fixture.h"

namespace kv::testing_support {
namespace {

class PlottingTypedInputsTest : public GraphTopicWindowTest {
 protected:
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RegisterPlottingCommands();
    CloseAfterTest(Form55, Form67, Form115);
  }
  template <class T>
  static QWidget* Open(QPointer<T>& form) {
    CreateFormOnce(form);
    form->show();
    QCoreApplication::processEvents();
    return form.data();
  }
};

struct PlotCase {
  const char* window;
  std::function<QWidget*()> open;
  TypedInputsWindow typed;
};

TEST_F(PlottingTypedInputsTest, AnExampleAndCloseAskBeforeTypedValuesGo) {
  const QString close = QStringLiteral("Beenden1");
  const PlotCase cases[] = {
      {"Tangent - Normal - Secant", [] { return Open(Form55); },
       {nullptr,
        {{QStringLiteral("Ed_Formel"), QStringLiteral("X^2+7")}, {QStringLiteral("Ed_X"), QStringLiteral("1.5")}},
        QStringLiteral("Ed_Formel"), QStringLiteral("Beispiel1"), QStringLiteral("X^2+7"), {}, QStringLiteral("X+("),
        close}},
      {"Value tables", [] { return Open(Form67); },
       {nullptr,
        {{QStringLiteral("Ed_Formel"), QStringLiteral("X^2+7")}, {QStringLiteral("Ed_Von"), QStringLiteral("-1.5")},
         {QStringLiteral("Ed_Bis"), QStringLiteral("2.5")}},
        QStringLiteral("Ed_Formel"), QStringLiteral("Beispiell11"), QStringLiteral("X^2+7"), {}, QStringLiteral("X+("),
        close}},
      {"Fourier series", [] { return Open(Form115); },
       {nullptr, {{QStringLiteral("Ed_Analyse"), QStringLiteral("X^2+7")}}, QStringLiteral("Ed_Analyse"),
        QStringLiteral("Beispiell11"), QStringLiteral("X^2+7"), {}, QStringLiteral("X+("), close}},
  };
  for (const PlotCase& c : cases) {
    SCOPED_TRACE(c.window);
    TypedInputsWindow typed = c.typed;
    if (typed.typed.first().first != QLatin1String("Ed_Formel") || typed.example == QLatin1String("Beispiel1"))
      typed.layout = QStringLiteral("GraphLayout11");  // Tangent and Fourier series run an example for a layout
    typed.window = c.open();
    ASSERT_NO_FATAL_FAILURE(ExpectTypedInputsAskedAbout(typed));
  }
}

}  // namespace
}  // namespace kv::testing_support
