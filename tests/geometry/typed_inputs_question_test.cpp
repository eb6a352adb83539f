// The figure calculators ask before an example replaces values the user typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <functional>

#include "core/window_helpers.h"
#include "geometry/circle_line_point_window.h"
#include "geometry/circle_segment_sector_window.h"
#include "geometry/ellipse_polygon_window.h"
#include "geometry/general_triangle_window.h"
#include "geometry/geometry_commands.h"
#include "geometry/triangles/right_triangle_window.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_window.h"
#include "support/system_click.h"
#include "support/typed_inputs_checks.h"
#include "support/window_test_fixture.h"

namespace kv::testing_support {
namespace {

// Opens the real calculator windows in the application. The base class SetUp runs first, and the
// graph modules and geometry commands are installed before a test opens its first window.
class FigureTypedInputsTest : public GraphTopicWindowTest {
 protected:
  FigureTypedInputsTest() : GraphTopicWindowTest(DecimalPoint::AfterSettings) {}
  void SetUp() override {
    GraphTopicWindowTest::SetUp();
    RestoreTablesAfterTest();
    InstallGraphWindowModules();
    RegisterGeometryCommands({});
    CloseAfterTest(Form69, Form97, Form68, Form76, Form70);
  }
  // The reference lets CreateFormOnce fill the caller's own window variable, so the same variable
  // can be read again later, as the click on Btn_Linie does through Form69. The result is a plain
  // QWidget pointer, which gives windows of different classes one common return type in the table.
  template <class T>
  static QWidget* Open(QPointer<T>& form) {
    CreateFormOnce(form);
    form->show();
    QApplication::setActiveWindow(form);
    return form.data();
  }
};

// The window is opened through a function, so building the table creates none; each one appears
// only when its row is reached.
struct FigureCase {
  const char* window;
  std::function<QWidget*()> open;
  TypedInputsWindow typed;
};

// Pairs the object name of an input field with the text to type, in the order given. Both go
// through fromLatin1, so a character outside Latin-1 would arrive garbled.
QList<QPair<QString, QString>> Values(std::initializer_list<std::pair<const char*, const char*>> values) {
  QList<QPair<QString, QString>> list;
  for (const auto& [field, text] : values) list.append({QString::fromLatin1(field), QString::fromLatin1(text)});
  return list;
}

TEST_F(FigureTypedInputsTest, AnExampleAsksBeforeItReplacesTypedValues) {
  // TypedInputsWindow is filled by position, so a new member in the middle of it shifts the
  // meaning of these rows. The first member, the window, stays null until the loop fills it in.
  // Only the general triangle gives the last member, a click on Btn_Linie; the other rows leave it
  // at its default.
  const FigureCase cases[] = {
      {"General triangle", [] { return Open(Form69); },
       {nullptr, Values({{"Ed_a", "5"}, {"Ed_b", "6"}, {"Ed_c", "7"}}), QStringLiteral("Ed_a"),
        QStringLiteral("Beispiel1"), {}, {}, {}, QStringLiteral("Beenden1"),
        [] { ClickThroughWindow(Form69->findChild<QPushButton*>(QStringLiteral("Btn_Linie"))); }}},
      {"Circle - Straight line - Point", [] { return Open(Form97); },
       {nullptr, Values({{"Ed_Kreis_X", "1.5"}, {"Ed_Kreis_Y", "2.5"}, {"Ed_Kreis_Rad", "4"}}),
        QStringLiteral("Ed_Kreis_X"), QStringLiteral("Beispiel1N"), {}, {}, {}, QStringLiteral("Beenden1")}},
      {"Right-angled triangle", [] { return Open(Form68); },
       {nullptr, Values({{"Ed_a", "3"}, {"Ed_b", "4"}}), QStringLiteral("Ed_a"), QStringLiteral("Beispiel1"), {}, {},
        {}, QStringLiteral("Beenden1")}},
      {"Circular segment and sector", [] { return Open(Form76); },
       {nullptr, Values({{"Ed_Radius_Ausschn", "7"}}), QStringLiteral("Ed_Radius_Ausschn"), QStringLiteral("Beispiel1"),
        {}, {}, {}, QStringLiteral("Beenden1")}},
      {"Ellipse - Polygon", [] { return Open(Form70); },
       {nullptr, Values({{"Ed_Halb_A", "4"}, {"Ed_Halb_B", "2.5"}}), QStringLiteral("Ed_Halb_A"),
        QStringLiteral("Beispiel1"), {}, {}, {}, QStringLiteral("Beenden1")}},
  };
  for (const FigureCase& c : cases) {
    SCOPED_TRACE(c.window);
    // The table is const, so the window pointer goes into a copy of the row.
    TypedInputsWindow typed = c.typed;
    typed.window = c.open();
    // A fatal failure inside the helper only returns from the helper. This macro ends the test as
    // well, so the rows after a failed one are not tried.
    ASSERT_NO_FATAL_FAILURE(ExpectTypedInputsAskedAbout(typed));
  }
}

}  // namespace
}  // namespace kv::testing_support
