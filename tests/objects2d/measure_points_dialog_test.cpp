/*
 * Drives the dialog for measuring between two typed points, from the menu command of a
 * construction window to the shared Measure values it leaves behind. Measure opens the
 * construction, triggers the command and hands the dialog to the test, which types and clicks like
 * a user. MeasureCancelled is 1 while the dialog is open and becomes 0 only when OK accepts the
 * points, so the tests read it afterwards to tell the outcomes apart.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "objects2d/measure_points_dialog.h"
#include "objects2d/mouse/measuring.h"
#include "platform/mask_edit.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

class MeasurePointsWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  // Opens an empty construction (equal units) and runs the command with `dialog` acting on
  // the measure points dialog.
  static bool Measure(const std::function<void(TForm329&)>& dialog) {
    // Tells the caller whether the dialog appeared; without it the checks inside `dialog` could be
    // skipped unnoticed.
    bool seen = false;
    // The scaling is global, so it is put back after the run.
    const auto savedScaling = EqualScaling;
    EqualScaling = 1;
    RunConstruction("Beispiel11Click", "Konstruktion1", [&](TForm2& window) {
      DecimalComma = false;
      EXPECT_TRUE(window.Item("M_MessenmitEingaben")->isVisible());
      Trigger(window, "M_MessenmitEingaben");
      window.close();
    }, [&](QWidget* w) {
      auto* form = dynamic_cast<TForm329*>(w);
      if (!form) return;
      seen = true;
      dialog(*form);
    });
    EqualScaling = savedScaling;
    return seen;
  }
};

TEST_F(MeasurePointsWindowTest, EqualPointsAreRefusedAndTwoPointsAreMeasured) {
  testing_support::MessageRecorder messages;
  bool stayed = false;
  ASSERT_TRUE(Measure([&](TForm329& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Coordinate values - Measure points");
    EXPECT_EQ(MeasureCancelled, 1);
    ClickThroughWindow(dialog.BtnOK);  // both points still zero
    stayed = dialog.isVisible();
    EXPECT_EQ(MeasureCancelled, 1);
    // Only the second point is typed. The first stays at (0, 0), which is enough to make the two
    // differ.
    testing_support::TypeIntoFields(QList<MaskEdit*>{dialog.Ed_P2X, dialog.Ed_P2Y}, {"3", "4"});
    ClickThroughWindow(dialog.BtnOK);
    EXPECT_FALSE(dialog.isVisible());
  }));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(messages.Indices(), QList<int>{228});
  EXPECT_EQ(MeasureCancelled, 0);
  EXPECT_EQ(MeasureP2X, 3);
  EXPECT_EQ(MeasureP2Y, 4);
  EXPECT_EQ(MeasureP1X, 0);
  EXPECT_FALSE(Form329) << "released on close";
}

TEST_F(MeasurePointsWindowTest, ANonNumberIsNamedAndCancelMeasuresNothing) {
  testing_support::MessageRecorder messages;
  ASSERT_TRUE(Measure([](TForm329& dialog) {
    testing_support::ActivateWindow(&dialog);
    // A lone minus sign can be typed into the field but is not a number.
    testing_support::TypeIntoField(dialog.Ed_P1X, QStringLiteral("-"), dialog.BtnOK);
    EXPECT_TRUE(dialog.isVisible());
    dialog.Ed_P2Y->setFocus();
    QTest::keyClick(dialog.Ed_P2Y, Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.Ed_P1X) << "Enter wraps from the last field";
    ClickThroughWindow(dialog.Btn_Abbruch);
  }));
  ASSERT_EQ(messages.Requests().size(), 1);
  // The complaint must be about the field, not the one about equal points, although the other
  // fields are still zero.
  EXPECT_NE(messages.Indices()[0], 228);
  EXPECT_EQ(MeasureCancelled, 1);
  EXPECT_TRUE(MeasurementMarks().isNull());
}

}  // namespace
}  // namespace kv
