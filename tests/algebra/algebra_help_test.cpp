/*
 * Opens seven algebra windows by class name, triggers the help action in each and compares the
 * context number the help viewer then reports. A second test drives the examples menu of the
 * matrix window and checks which entries are enabled. The fixture points the global help folder at
 * the test data before a test and puts the old folder back afterwards.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "algebra/affine_map_window.h"
#include "algebra/complex_system_window.h"
#include "algebra/determinant_window.h"
#include "algebra/gaussian_algorithm_window.h"
#include "algebra/linear_system_window.h"
#include "algebra/matrix_window.h"
#include "algebra/overdetermined_system_window.h"
#include "core/program_dir.h"
#include "platform/help_viewer.h"
#include "support/algebra_window_test.h"

namespace kv {
namespace {

class AlgebraHelpTest : public testing_support::AlgebraWindowTest {
 protected:
  void SetUp() override {
    AlgebraWindowTest::SetUp();
    oldFolder_ = HelpFolder();
    SetHelpFolder(DataPath(QStringLiteral("Help")));
  }
  // The viewer and the windows are deleted before the old folder returns and the base class tears
  // down. Deleting a null pointer does nothing, so the list needs no check per window.
  void TearDown() override {
    if (HelpWindow()) delete HelpWindow();
    for (QWidget* w : std::initializer_list<QWidget*>{Form15, Form202, Form232, Form234, Form33, Form82, Form99})
      delete w;
    SetHelpFolder(oldFolder_);
    AlgebraWindowTest::TearDown();
  }
  QString oldFolder_;
};

TEST_F(AlgebraHelpTest, EveryWindowOpensItsHelpPage) {
  const struct {
    const char* windowClass;
    int context;
  } rows[] = {{"TForm15", 7600},  {"TForm202", 7610}, {"TForm234", 7620},
              {"TForm232", 7630}, {"TForm33", 7400},  {"TForm82", 7500}, {"TForm99", 3400}};
  for (const auto& row : rows) {
    QWidget* w = Open(QString::fromLatin1(row.windowClass));
    ASSERT_NE(w, nullptr) << row.windowClass;
    QAction* help = nullptr;
    for (QAction* action : w->findChildren<QAction*>())
      if (action->objectName() == QLatin1String("Hilfe1")) help = action;
    ASSERT_NE(help, nullptr) << row.windowClass;
    help->trigger();
    ASSERT_NE(HelpWindow(), nullptr) << row.windowClass;
    EXPECT_EQ(HelpWindow()->CurrentContext(), row.context) << row.windowClass;
    EXPECT_FALSE(HelpWindow()->CurrentTitle().startsWith(QStringLiteral("Help page"))) << row.windowClass;
  }
  // Checked once after the loop, so a message request from any of the seven windows fails the
  // test.
  EXPECT_TRUE(messages_->Requests().isEmpty());
}

TEST_F(AlgebraHelpTest, ExamplesMenuOfTheMatricesFollowsTheGrids) {
  auto* w = qobject_cast<TForm33*>(Open(QStringLiteral("TForm33")));
  ASSERT_NE(w, nullptr);
  // The enabled states are recomputed here, so the call is repeated after each change to the grids
  // before the items are read.
  w->ExamplesMenuOpening();
  EXPECT_TRUE(w->Item(QStringLiteral("Beispiell11"))->isEnabled());
  EXPECT_FALSE(w->Item(QStringLiteral("Matrizenmultiplizieren1"))->isEnabled());
  w->Item(QStringLiteral("Beispiell11"))->trigger();
  w->ExamplesMenuOpening();
  EXPECT_FALSE(w->Item(QStringLiteral("Beispiell11"))->isEnabled());
  EXPECT_TRUE(w->Item(QStringLiteral("Matrizenmultiplizieren1"))->isEnabled());
  w->StGd_Unten->SetCells(3, 3, QStringLiteral("      9,000000"));
  w->ExamplesMenuOpening();
  EXPECT_TRUE(w->Item(QStringLiteral("Beispiell11"))->isEnabled());
  EXPECT_FALSE(w->Item(QStringLiteral("Beispiel21"))->isEnabled());
}

}  // namespace
}  // namespace kv
