/*
 * Opens the triangle or quadrilateral figure through its menu handler, clicks the points button
 * and works the corner dialog that comes up, with input sent through real widgets. The checks run
 * in callbacks while the windows are open, so a callback that is not reached would check nothing.
 * Results are read from shared globals: DemoPointX and DemoPointY hold the stored corners from
 * index 1, while FigureCornerX holds the drawn corners from index 0 and so tells whether a redraw
 * took place. PointsDialogCancelled gives the way the dialog ended, and DemoTextObserver catches
 * the lines the figure draws.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/decimal_separator.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "demos/demo_drawing.h"
#include "demos/demo_modules.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "demos/dialogs/corner_points_dialog.h"
#include "demos/quadrilateral_panel.h"
#include "demos/triangle_panel.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "platform/mask_edit.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// Shares the opening and closing of figure and dialog among the tests. The dialog and panel
// pointers are valid only while the graph window is open, so the tests copy what they need out of
// the callbacks.
class CornerDialogWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    InstallDemonstrations();
    RegisterDemonstrationCommands();
    // The expected texts and the typed numbers use a decimal point, as in "-9.000".
    DecimalComma = false;
  }
  void TearDown() override {
    UnregisterDemonstrationCommands();
    // An empty maker takes the dialog's registration away, so none is carried into the next test.
    RegisterPointDialog("TForm93", {});
    ConstructionWindowFixture::TearDown();
  }
  // Opens the figure, clicks its "&Points" and runs `dialog` on the corner dialog.
  static void WithDialog(const char* handler, QPushButton* (*points)(), const std::function<void(TForm93&)>& dialog) {
    // Guards against an empty pass: if the dialog never came up, the checks inside `dialog` would
    // not run and nothing else would fail.
    bool seen = false;
    // The first callback gets the graph window, the second the other windows that open meanwhile.
    // The dialog is modal, so ClickThroughWindow returns after the second callback has finished
    // with it, and window.close() then ends the run. An ASSERT here leaves just the lambda, not
    // the test.
    RunConstruction(handler, "", [&](TForm2& window) {
      QPushButton* button = points();
      ASSERT_TRUE(button);
      ASSERT_TRUE(button->isEnabled());
      ClickThroughWindow(button);
      window.close();
    }, [&](QWidget* w) {
      auto* form = dynamic_cast<TForm93*>(w);
      // Windows of another type are passed over, so `seen` stands for the corner dialog alone.
      if (!form) return;
      seen = true;
      dialog(*form);
      // A dialog left open by the test would keep the modal click in the first callback from
      // returning.
      if (form->isVisible()) form->close();
    });
    EXPECT_TRUE(seen);
  }
  // Handed over as a function, not as a button, because Form245 is still null when WithDialog is
  // called and is set once the figure is open.
  static QPushButton* TrianglePoints() { return Form245 ? Form245->bsSkinSpeedButton1 : nullptr; }
  static QPushButton* QuadrilateralPoints() { return Form246 ? Form246->bsSkinSpeedButton1 : nullptr; }
};

// Gives C the coordinates of A, which leaves no triangle. OK has to refuse with one message and
// stay open, and the stored points must be the same before and after.
TEST_F(CornerDialogWindowTest, TriangleRefusesARepeatedCornerAndKeepsItsPoints) {
  testing_support::MessageRecorder messages;
  std::array<double, 4> before{}, after{};
  bool stayed = false;
  WithDialog("M32Click", &TrianglePoints, [&](TForm93& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Point coordinates - Triangle");
    // Three rows need 230 pixels and the quadrilateral's four need 268, so the hidden fourth row
    // accounts for 38.
    EXPECT_EQ(dialog.height(), 230);
    EXPECT_FALSE(dialog.XFields[3]->isVisible());
    EXPECT_EQ(dialog.RowLabels[0]->text(), "A:");
    EXPECT_EQ(FormHelpContext(&dialog), 3700);
    // Dialog rows count from 0 and stored points from 1: XFields[0] belongs to DemoPointX[1] and
    // XFields[2] to DemoPointX[3]. These four values are A and C.
    before = {DemoPointX[1], DemoPointY[1], DemoPointX[3], DemoPointY[3]};
    // The field's text can carry blanks, so they are stripped before the comparison.
    EXPECT_EQ(StripBlanks(dialog.XFields[0]->Text()), "-9.000");
    // C typed over with the text of A.
    dialog.XFields[2]->SetText(dialog.XFields[0]->Text());
    dialog.YFields[2]->SetText(dialog.YFields[0]->Text());
    // 1234 serves as a marker that no corner of this figure has. It survives as long as nothing is
    // redrawn.
    FigureCornerX[2] = 1234;  // the figure writes its corners here on every redraw
    ClickThroughWindow(dialog.BtnOK);
    // Both results are taken before the cancel button is clicked, so they show what the refused OK
    // did by itself.
    stayed = dialog.isVisible();
    after = {DemoPointX[1], DemoPointY[1], DemoPointX[3], DemoPointY[3]};
    ClickThroughWindow(dialog.Btn_Abbruch);
  });
  EXPECT_TRUE(stayed);
  EXPECT_EQ(before, after);
  ASSERT_EQ(messages.Indices(), QList<int>{117});
  // The message names the doubled point with three decimals, here A at (-9, -8).
  EXPECT_TRUE(messages.Texts()[0].contains("[-9.000 / -8.000]")) << messages.Texts()[0].toStdString();
  EXPECT_EQ(PointsDialogCancelled, 1);
  EXPECT_EQ(FigureCornerX[2], 1234) << "a cancelled dialog does not redraw";
}

// A corner beyond the fields' six integer places is written whole, not left empty; OK without a change
// keeps every corner exactly.
TEST_F(CornerDialogWindowTest, ACornerTooWideForItsFieldIsShownWholeAndKept) {
  testing_support::MessageRecorder messages;
  QString shownX, shownY;
  bool masked = true, closed = false;
  std::array<double, 2> after{};
  // WithDialog is not used here because the stored point has to change after the figure has opened
  // and before the dialog reads it.
  RunConstruction("M32Click", "", [&](TForm2& window) {
    // Seven integer digits, one more than the field's mask takes.
    DemoPointX[1] = 1234567.25;
    DemoPointY[1] = -2.005;  // two decimals: -2.00 or -2.01 by the binary value; 3 decimals hold it
    ASSERT_TRUE(TrianglePoints());
    ClickThroughWindow(TrianglePoints());
    window.close();
  }, [&](QWidget* w) {
    auto* dialog = dynamic_cast<TForm93*>(w);
    if (!dialog) return;
    shownX = StripBlanks(dialog->XFields[0]->Text());
    shownY = StripBlanks(dialog->YFields[0]->Text());
    // The mask has to give way for the wide value, while y in the same row still shows its three
    // decimals.
    masked = dialog->XFields[0]->IsMasked();
    ClickThroughWindow(dialog->BtnOK);
    closed = !dialog->isVisible();
    after = {DemoPointX[1], DemoPointY[1]};
    if (dialog->isVisible()) dialog->close();
  });
  EXPECT_EQ(shownX, "1234567.25");
  EXPECT_FALSE(masked);
  EXPECT_EQ(shownY, "-2.000");  // -2.005 is 2.00499999... in binary: FixedLabel rounds it to -2.00
  EXPECT_TRUE(closed);
  // Compared exactly: had OK read the shown -2.000 back, y would now be -2 and not -2.005.
  EXPECT_EQ(after, (std::array<double, 2>{1234567.25, -2.005}));
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

// A needle triangle typed into the corner dialog: the value column shows its small angle, height and
// area (values from 40 digits; they had read 0.000, so the column stayed empty).
TEST_F(CornerDialogWindowTest, AThinTriangleTypedShowsItsAnglesAndArea) {
  QStringList texts;
  DemoTextObserver() = [&](int, int, const QString& text) { texts << text; };
  WithDialog("M32Click", &TrianglePoints, [&](TForm93& dialog) {
    // Checked before anything is typed, so the redraw after OK already draws the values.
    Form245->Chb_Werte->setChecked(true);
    // x and y in turn: A (0, 0), B (100, 0), C (50, 0.01). The angle at A is atan(0.01 / 50) =
    // 0.0002 rad = 0.0114592°, and the area is 100 * 0.01 / 2 = 0.5.
    const char* typed[] = {"0", "0", "100", "0", "50", "0.01"};
    for (int k = 0; k < 6; ++k) {
      // Even k is an x field, odd k a y field, and k / 2 is the row: k = 3 gives YFields[1].
      MaskEdit* field = (k % 2 ? dialog.YFields : dialog.XFields)[k / 2];
      // The field to go to after typing: k = 2 leads to YFields[1], k = 3 to XFields[2]. After the
      // last value it is the OK button, which makes the dialog take the corners.
      QWidget* next = k == 5 ? static_cast<QWidget*>(dialog.BtnOK) : (k % 2 ? dialog.XFields : dialog.YFields)[(k + 1) / 2];
      // Drops the lines drawn so far, so that the checks below cannot be met by the figure as it
      // was before the last value.
      if (k == 5) texts.clear();
      testing_support::TypeIntoField(field, typed[k], next);
    }
    EXPECT_FALSE(dialog.isVisible());
  });
  // The observer is global and its lambda refers to the local `texts`, so it has to go before the
  // test returns.
  DemoTextObserver() = {};
  for (const char* line : {"Angle BAC = 0.0114592 °", "Angle ACB = 179.977 °", "Height ha = 0.020", "Height hc = 0.010",
                           "Area A = 0.500 SU"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line << "\n" << texts.join(u'|').toStdString();
}

// A small triangle far from the origin typed into the corner dialog: its area and inradius keep their digits
// (40-digit values 0.00025000000096 and 0.00049999791861; they read 0.000).
TEST_F(CornerDialogWindowTest, ASmallTriangleFarOutTypedShowsItsSmallArea) {
  QStringList texts;
  DemoTextObserver() = [&](int, int, const QString& text) { texts << text; };
  WithDialog("M32Click", &TrianglePoints, [&](TForm93& dialog) {
    Form245->Chb_Werte->setChecked(true);
    // AB is 0.5 long and C lies 0.001 above it, so the area is 0.5 * 0.001 / 2 = 0.00025. Products
    // of such coordinates are near 1e10, where neighbouring doubles lie about 0.000002 apart, so
    // an area taken from them would lose most of its digits. The angle at A is atan(0.001 / 0.2) =
    // 0.286477°.
    const char* typed[] = {"99999", "99999", "99999.5", "99999", "99999.2", "99999.001"};
    for (int k = 0; k < 6; ++k) {
      MaskEdit* field = (k % 2 ? dialog.YFields : dialog.XFields)[k / 2];
      QWidget* next = k == 5 ? static_cast<QWidget*>(dialog.BtnOK) : (k % 2 ? dialog.XFields : dialog.YFields)[(k + 1) / 2];
      if (k == 5) texts.clear();
      testing_support::TypeIntoField(field, typed[k], next);
    }
    EXPECT_FALSE(dialog.isVisible());
  });
  DemoTextObserver() = {};
  for (const char* line : {"Area A = 0.00025 SU", "Inradius r = 0.000499998", "Height hc = 0.001", "Angle BAC = 0.286477 °"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line << "\n" << texts.join(u'|').toStdString();
}

// A quadrilateral typed into the corner dialog: its four angle rows add up to the sum row (angles from
// 40-digit arc tangents 105.94540°, 63.43495°, 167.90524°, 22.71441°; the nearest thousandths had read
// 359.999 together beside "Sum of interior angles = 360.000 °").
TEST_F(CornerDialogWindowTest, AQuadrilateralTypedShowsAnglesThatAddUpToTheirSum) {
  QStringList texts;
  DemoTextObserver() = [&](int, int, const QString& text) { texts << text; };
  WithDialog("M33Click", &QuadrilateralPoints, [&](TForm93& dialog) {
    Form246->Chb_Werte->setChecked(true);
    // Corners A (0, 0), B (3, 0), C (2, 2) and D (-2, 7), again x before y, so index 7 is the last
    // value.
    const char* typed[] = {"0", "0", "3", "0", "2", "2", "-2", "7"};
    for (int k = 0; k < 8; ++k) {
      MaskEdit* field = (k % 2 ? dialog.YFields : dialog.XFields)[k / 2];
      QWidget* next = k == 7 ? static_cast<QWidget*>(dialog.BtnOK) : (k % 2 ? dialog.XFields : dialog.YFields)[(k + 1) / 2];
      if (k == 7) texts.clear();
      testing_support::TypeIntoField(field, typed[k], next);
    }
    EXPECT_FALSE(dialog.isVisible());
  });
  DemoTextObserver() = {};
  // 105.945 + 63.435 + 167.905 + 22.715 = 360.000. ADC is shown one thousandth above its nearest
  // value 22.714, since its dropped rest of 0.00041 is the largest among the angles rounded down.
  for (const char* line : {"Angle BAD = 105.945 °", "Angle ABC = 63.435 °", "Angle BCD = 167.905 °", "Angle ADC = 22.715 °",
                           "Sum of interior angles = 360.000 °"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(line))) << line << "\n" << texts.join(u'|').toStdString();
}

TEST_F(CornerDialogWindowTest, QuadrilateralStoresTypedCornersAndRedraws) {
  testing_support::MessageRecorder messages;
  bool closed = false;
  WithDialog("M33Click", &QuadrilateralPoints, [&](TForm93& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Point coordinates - Quadrilateral");
    EXPECT_EQ(dialog.height(), 268);
    EXPECT_TRUE(dialog.XFields[3]->isVisible());
    EXPECT_EQ(FormHelpContext(&dialog), 3800);
    // Not a number: the dialog says so and stays.
    testing_support::TypeIntoField(dialog.XFields[3], "-", dialog.BtnOK);
    EXPECT_TRUE(dialog.isVisible());
    testing_support::TypeIntoField(dialog.XFields[3], "1.5", dialog.YFields[3]);
    testing_support::TypeIntoField(dialog.YFields[3], "-7.25", dialog.BtnOK);
    closed = !dialog.isVisible();
  });
  EXPECT_TRUE(closed);
  // The lone "-" gave the one message; the two valid numbers gave none.
  EXPECT_EQ(messages.Requests().size(), 1);
  EXPECT_EQ(DemoPointX[4], 1.5);
  EXPECT_EQ(DemoPointY[4], -7.25);
  // Index 3 here and index 4 in DemoPointX are the same fourth corner.
  EXPECT_EQ(FigureCornerX[3], 1.5) << "the figure was redrawn with the new corner";
  EXPECT_EQ(PointsDialogCancelled, 0);
}

// A corner field emptied or left with a sign: OK names it, selects it for typing over and keeps the corners.
TEST_F(CornerDialogWindowTest, ACornerWithoutANumberIsSelectedAndTheDialogStaysOpen) {
  testing_support::MessageRecorder messages;
  std::array<double, 4> before{};
  WithDialog("M33Click", &QuadrilateralPoints, [&](TForm93& dialog) {
    before = {DemoPointX[1], DemoPointY[1], DemoPointX[4], DemoPointY[4]};
    FigureCornerX[0] = 1234;
    // The first and the last field of the dialog, so both ends of its check are covered.
    for (MaskEdit* field : {dialog.XFields[0], dialog.YFields[3]}) {
      for (const char* typed : {"", "-", "-."}) {
        SCOPED_TRACE(field->objectName().toStdString() + " " + typed);
        // Emptied each round, so the size of 1 below counts this refusal alone.
        messages.Clear();
        testing_support::TypeIntoField(field, typed, dialog.BtnOK);
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].endsWith("is not a valid floating point value"));
        EXPECT_TRUE(dialog.isVisible());
        testing_support::ExpectRefusedField(field);
        // OK must not store the valid corners while one field is still wrong.
        EXPECT_EQ((std::array<double, 4>{DemoPointX[1], DemoPointY[1], DemoPointX[4], DemoPointY[4]}), before);
        EXPECT_EQ(FigureCornerX[0], 1234);
      }
      // Puts a number back into the field; otherwise the next round would be refused for this
      // field and not for the one under test. Focus goes to XFields[1], not to OK, so the dialog
      // stays open.
      testing_support::TypeIntoField(field, "1", dialog.XFields[1]);
    }
    ClickThroughWindow(dialog.Btn_Abbruch);
  });
  EXPECT_EQ(PointsDialogCancelled, 1);
}

// With three rows shown, Enter in the y field of C has to skip the hidden fourth row and return to
// the x field of A.
TEST_F(CornerDialogWindowTest, EnterWrapsFromTheLastShownField) {
  WithDialog("M32Click", &TrianglePoints, [](TForm93& dialog) {
    dialog.YFields[2]->setFocus();
    QTest::keyClick(dialog.YFields[2], Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.XFields[0]);
    dialog.XFields[0]->setFocus();
    QTest::keyClick(dialog.XFields[0], Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.YFields[0]);
    // Escape ends the dialog as the cancel button does, hence the 1 in PointsDialogCancelled
    // below.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
  });
  EXPECT_EQ(PointsDialogCancelled, 1);
}

}  // namespace
}  // namespace kv
