// The 3D formula windows opened over a saved formula file that cannot be read: the file message, and
// the file stays byte for byte, also when the example library is to be installed over it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMap>

#include "core/messages.h"
#include "core/settings.h"
#include "frames/formula_window_frame.h"
#include "graph3d/viewer_control_window.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "surfaces/curve_family_window.h"
#include "surfaces/explicit_surface_window.h"
#include "surfaces/filled_surface_window.h"
#include "surfaces/implicit_function_window.h"
#include "surfaces/parametric_curve_window.h"
#include "surfaces/parametric_surface_window.h"
#include "surfaces/surface_windows.h"

namespace kv {
namespace {

// Windows are opened through the factories that registration hands out, so the path from class
// name to window is tested along with the reading of the file.
class UnreadableFormulaFileTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    DecimalComma = false;
    // The openers the main menu runs.
    RegisterSurfaceWindows([this](const QString& windowClass, SurfaceWindowFactory open) { openers_[windowClass] = open; });
    RegisterGraph3dCommands({}, {});
  }
  void TearDown() override {
    for (QObject* w : {static_cast<QObject*>(Form110.data()), static_cast<QObject*>(Form348.data()),
                       static_cast<QObject*>(Form112.data()), static_cast<QObject*>(Form201.data()),
                       static_cast<QObject*>(Form118.data()), static_cast<QObject*>(Form221.data())})
      delete w;
    testing_support::DeletePendingWindows();
    ProgramFolderTest::TearDown();
  }
  // A factory result that is null or no formula window comes back as nullptr, because the
  // expectation above the call does not stop the function. Callers must check the pointer before
  // they use it.
  FormulaWindowFrame* Open(const char* windowClass) {
    EXPECT_TRUE(openers_.contains(windowClass)) << windowClass;
    auto* w = qobject_cast<FormulaWindowFrame*>(openers_.value(windowClass)());
    if (w) {
      w->show();
      QApplication::setActiveWindow(w);
    }
    return w;
  }

  // Openers by window class name, filled through the registration callback in SetUp.
  QMap<QString, SurfaceWindowFactory> openers_;
};

TEST_F(UnreadableFormulaFileTest, OpeningAndInstallingTheExamplesLeaveTheFileAsItWas) {
  // Three usable lines are followed by a zero byte. It is appended as a single character because a
  // C string literal would end there and the damage would be lost.
  const QByteArray damaged = QByteArray("X^2+Y^2\r\nSIN(X)*Y\r\nX*Y/4") + '\0' + "\r\n";
  const struct {
    const char* windowClass;
    const char* file;
  } cases[] = {{"TForm110", "Files/forxy.fdd"},     {"TForm348", "Files/forxy.fdd"},
               {"TForm112", "Files/forxy.fdd"},     {"TForm201", "Formulas/forpar.fpd"},
               {"TForm118", "Formulas/fornorm.fxx"}, {"TForm221", "Formulas/fornorm.fxx"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.windowClass);
    // Several windows share one file, so each case writes the damaged bytes anew and doesn't
    // depend on what the case before it left.
    Put(c.file, damaged);
    // The recorder must exist before the window opens, since the first message comes while it is
    // opening.
    testing_support::MessageRecorder messages{MrYes};
    FormulaWindowFrame* w = Open(c.windowClass);
    ASSERT_NE(w, nullptr);
    // Fatal, because the next check reads element 0 of the list.
    ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('\n').toStdString();
    EXPECT_EQ(messages.Texts()[0], "File " + QDir::toNativeSeparators(Home(c.file)) + " is missing or defective !");
    // Nothing is taken from the readable lines ahead of the zero byte: the file counts as a whole
    // or not at all.
    EXPECT_EQ(w->Lb_Formeln->count(), 0);
    EXPECT_EQ(Bytes(c.file), damaged);

    messages.Clear();
    w->Item("BspBib_Speichern")->trigger();
    // The list is compared as a whole, so a second message, such as a question before the refusal,
    // would fail here too.
    EXPECT_EQ(messages.Texts(), QStringList({"File " + QDir::toNativeSeparators(Home(c.file)) + " could not be written !"}));
    EXPECT_EQ(Bytes(c.file), damaged);
    // The window goes before the next case opens another. If an assertion leaves the loop earlier,
    // TearDown deletes it instead.
    delete w;
  }
}

}  // namespace
}  // namespace kv
