// Every entry of the main window's "&Vector algebra" menu, opened as the user opens it: F1 in the window
// it shows opens that window's own help page.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <utility>

#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "shell/main_window.h"
#include "shell/program_start.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// Runs each test with the program started and the help folder pointed at the test data. The test
// compares the menu's entries with its own table, then triggers each row's action while a modal
// hook works inside the window that appears: it sends F1, records the help viewer's context and
// title, deletes the viewer and closes the window. The comparisons follow once the trigger has
// returned. The help folder and the main window outlive a test body, so teardown restores the one
// and deletes the other.
class VectorMenuHelpTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    ASSERT_TRUE(StartProgram());
    oldFolder_ = HelpFolder();
    SetHelpFolder(DataPath(QStringLiteral("Help/")));
  }
  void TearDown() override {
    if (HelpWindow()) delete HelpWindow();
    SetHelpFolder(oldFolder_);
    delete Form106.data();
    // Objects released with deleteLater wait for this event; it is delivered by hand, before the
    // base fixture tears down.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProgramFolderTest::TearDown();
  }

 private:
  QString oldFolder_;
};

TEST_F(VectorMenuHelpTest, F1InEachWindowOfTheMenuOpensItsOwnPage) {
  testing_support::MessageRecorder messages;
  // Row order and ampersands matter, because these texts are compared with the menu in sequence
  // and later locate the action.
  const struct {
    const char* item;  // submenu entries as "submenu|entry"
    int context;
    const char* title;
  } rows[] = {
      {"&Vector product", 6200, "Vector product"},
      {"&Scalar product", 6300, "Scalar product"},
      {"Parallelepipedal product", 6400, "Parallelepipedal product"},
      {"Pr&ojection", 6500, "Vector projection"},
      {"&Triple product", 6600, "Triple product"},
      {"N&umerical vector addition", 6000, "Numerical vector addition"},
      {"Straight lines and vectors", 6020, "Straight lines and vectors"},
      {"V&ectorial linear combination", 1068, "Vectorial linear combination"},
      {"Vectorial relation", 30055, "Vectorial relation"},
      {"Vector addition in plane", 30065, "Vector addition in the plane"},
      {"Resultant", 30067, "Resultant"},
      {"Graphical vector addition (3D)", 6100, "Graphical vector addition (3D)"},
      {"Straight lines in P-&D-Form (3D)", 6700, "Straight lines in point-direction form"},
      {"Straight lines in &2-P-Form (3D)", 6800, "Straight lines in two-point form"},
      {"&Plane - Straight line / Point (3D)|Plane in &P-D-Form", 6900, "Planes in point-direction form"},
      {"&Plane - Straight line / Point (3D)|Plane in &3-P-Form", 7000, "Planes through three points"},
      {"&Plane - Straight line / Point (3D)|Plane in &N-Form", 7100, "Planes in normal form"},
      {"&Plane - Straight line / Point (3D)|Plane in &Coordinate-Form", 7200, "Planes in coordinate form"},
      {"Plane - Plane (3D)", 7300, "Two planes: intersection line and angle"},
      {"Sphere - St&raight line (3D)", 7310, "Sphere - Straight line"},
      {"Sphere - Plane (3D)", 7320, "Sphere - Plane"},
      {"Sp&here - Sphere (3D)", 7330, "Sphere - Sphere"},
  };
  // The table covers the whole menu.
  QMenu* menu = Form106->TopMenu(QStringLiteral("&Vector algebra"));
  ASSERT_NE(menu, nullptr);
  QStringList entries;
  for (QAction* a : menu->actions()) {
    if (a->isSeparator()) continue;
    if (!a->menu()) {
      entries << a->text();
      continue;
    }
    // A submenu contributes its entries, not itself: "Plane in &N-Form" is listed as "&Plane -
    // Straight line / Point (3D)|Plane in &N-Form".
    for (QAction* sub : a->menu()->actions())
      if (!sub->isSeparator()) entries << a->text() + "|" + sub->text();
  }
  QStringList listed;
  for (const auto& row : rows) listed << QString::fromUtf8(row.item);
  EXPECT_EQ(entries, listed);

  for (const auto& row : rows) {
    SCOPED_TRACE(row.item);
    // Splitting at the bar gives a path of two parts for a plain entry and three for a submenu
    // entry.
    QAction* action = Form106->MenuItem(QStringList{QStringLiteral("&Vector algebra")} +
                                        QString::fromUtf8(row.item).split(QLatin1Char('|')));
    ASSERT_NE(action, nullptr);
    // If F1 opens no viewer, -1 and the empty title remain and match no row.
    int context = -1;
    QString title;
    bool first = true;  // the window the entry opens; what that window opens in turn is not pressed
    {
      testing_support::ScopedModalHook hook([&](QWidget* window) {
        // The exchange returns the old value and clears the flag, so only the first call goes on.
        if (!std::exchange(first, false)) return;
        QCoreApplication::processEvents();
        QTest::keyClick(window->windowHandle(), Qt::Key_F1);
        if (HelpWindow()) {
          // Both values are copied out before the viewer is deleted.
          context = HelpWindow()->CurrentContext();
          title = HelpWindow()->CurrentTitle();
          delete HelpWindow();
        }
        window->close();
      });
      action->trigger();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The flag is still true only if the hook never ran.
    EXPECT_FALSE(first) << "no window";
    EXPECT_EQ(context, row.context);
    EXPECT_EQ(title, QString::fromUtf8(row.title));
  }
  // Checked after the loop, so a message from any row fails here.
  EXPECT_TRUE(messages.Requests().isEmpty());
}

}  // namespace
}  // namespace kv
