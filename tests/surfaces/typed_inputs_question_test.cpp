// The 3D surface windows ask before an example replaces, or Close drops, a typed formula and range.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <functional>

#include "core/messages.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "graph3d/viewer_control_window.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"  // DeletePendingWindows
#include "support/typed_inputs_checks.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/quadric_surface_window.h"
#include "surfaces/surface_windows.h"

namespace kv::testing_support {
namespace {

// Each test runs in a fresh program folder with the decimal point as separator. The formula file
// forxy.fdd exists but is empty before a window opens, because the first case hands its path to
// the shared check.
class SurfaceTypedInputsTest : public ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterSurfaceWindows({});
    Put("Files/forxy.fdd", "");
  }
  void TearDown() override {
    // A QPointer is null when its form was not opened or is already gone, and deleting null does
    // nothing, so the loop needs no test of which case ran. The forms go before the base class
    // ends the program folder.
    for (QObject* form : {static_cast<QObject*>(Form110.data()), static_cast<QObject*>(Form36.data()),
                          static_cast<QObject*>(Form42.data())})
      delete form;
    DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  template <class T>
  static QWidget* Open(QPointer<T>& form) {
    // The form is created only here and returned as a plain QWidget*, so openers of different
    // window classes fit one function type in the case table.
    CreateFormOnce(form);
    form->show();
    QApplication::setActiveWindow(form);
    return form.data();
  }
};

struct SurfaceCase {
  const char* window;
  std::function<QWidget*()> open;
  TypedInputsWindow typed;
};

TEST_F(SurfaceTypedInputsTest, AnExampleAndCloseAskBeforeTypedValuesGo) {
  const QString close = QStringLiteral("Beenden1");
  const SurfaceCase cases[] = {
      {"3D surfaces z = f(x,y)", [] { return Open(Form110); },
       {nullptr,
        {{QStringLiteral("Ed_Formel"), QStringLiteral("X^2+Y^2")},
         {QStringLiteral("Ed_X_Von"), QStringLiteral("-1.5")}},
        QStringLiteral("Ed_Formel"), QStringLiteral("Beispiel1"), QStringLiteral("X^2+Y^2"),
        QDir(ProgramDir).filePath(QStringLiteral("Files/forxy.fdd")), QStringLiteral("X+("), close}},
      {"Quadric surfaces", [] { return Open(Form36); },
       {nullptr, {{QStringLiteral("Ed_X_1"), QStringLiteral("1.5")}}, QStringLiteral("Ed_Y_1"),
        QStringLiteral("M_Beispiel1"),
        {}, {}, {}, close}},
  };
  for (const SurfaceCase& c : cases) {
    SCOPED_TRACE(c.window);
    // The case table is const, so a copy takes the two values that are set later: the window,
    // which is nullptr until it is opened, and the layout.
    TypedInputsWindow typed = c.typed;
    // A layout of z = f(x,y) runs an example.
    if (!typed.saved.isEmpty()) typed.layout = QStringLiteral("GraphLayout11");
    typed.window = c.open();
    // A fatal failure inside the helper returns from the helper alone. This macro turns it into an
    // end of the test, so the next window is not tried after a broken one.
    ASSERT_NO_FATAL_FAILURE(ExpectTypedInputsAskedAbout(typed));
  }
}

}  // namespace
}  // namespace kv::testing_support
