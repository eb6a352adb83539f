/*
 * Opens the three sphere windows one after another and, from a hook that runs while each is shown
 * modally, clicks every visible MaskEdit and types 0.01 into it. The hook counts the fields it
 * gets through, and the count is checked once ShowForm returns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <functional>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/space_commands.h"
#include "space/spheres/sphere_line_window.h"
#include "space/spheres/sphere_plane_window.h"
#include "space/spheres/sphere_sphere_window.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::ScopedModalHook;

class SphereFieldClicksTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    DecimalComma = false;
    RegisterGraph3dCommands({}, {});
    RegisterSpaceCommands({});
  }
  void TearDown() override {
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
};

// Returns the plain QWidget pointer so that three unrelated form types fit one table of functions.
template <class T>
QWidget* Open(QPointer<T>& variable) {
  CreateFormOnce(variable);
  return variable.data();
}

// Every number field of the three sphere windows, shown modally as the program shows them, takes a
// click at its centre and then the keys typed.
TEST_F(SphereFieldClicksTest, EveryFieldTakesAClickAndTheTypedNumber) {
  const struct {
    const char* caption;
    std::function<QWidget*()> open;
  } windows[] = {{"Sphere - Sphere", [] { return Open(Form120); }},
                 {"Sphere - Plane", [] { return Open(Form101); }},
                 {"Sphere - Straight line", [] { return Open(Form119); }}};
  for (const auto& w : windows) {
    const QPointer<QWidget> form = w.open();
    ASSERT_TRUE(form) << w.caption;
    EXPECT_EQ(form->windowTitle(), QString::fromLatin1(w.caption));
    int checked = 0;
    ScopedModalHook hook([&](QWidget* shown) {
      if (shown != form) return;
      // An ASSERT in here leaves only the hook, not the test; the count after ShowForm catches a
      // hook that stopped early.
      ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
      for (MaskEdit* field : form->findChildren<MaskEdit*>()) {
        if (!field->isVisible()) continue;
        const std::string name = field->objectName().toStdString();
        ClickThroughWindow(field);
        ASSERT_EQ(QApplication::focusWidget(), field) << w.caption << " " << name;
        // The keys go to the window, not to the field, so they arrive wherever the focus is. That
        // is why the focus is asserted first.
        QTest::keyClick(form->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->windowHandle(), Qt::Key_Delete);
        for (char c : {'0', '.', '0', '1'}) QTest::keyClick(form->windowHandle(), c);
        // Blanks are stripped before the text is read as a number.
        EXPECT_EQ(NumberFromText(StripBlanks(field->text())), 0.01) << w.caption << " " << name;
        ++checked;
      }
    });
    ShowForm(form, 1);
    // Guards against a loop that passes because it found few or no fields.
    EXPECT_GE(checked, 8) << w.caption;
    delete form.data();
  }
}

}  // namespace
}  // namespace kv
