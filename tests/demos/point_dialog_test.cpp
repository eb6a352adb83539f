/*
 * Drives the point dialog TForm325 as a user would: a test creates the panel of a figure, or a
 * StubPanel registered under its class name, sets the demo points, opens the dialog and types into
 * its fields. The panel must exist before Open, because opening already picks the rows and labels
 * and may correct a point. Results are read from the shared DemoPointX, DemoPointY and
 * DemoPointPixels and from redraws_, which counts the object passes. Refused input has to leave
 * the points and that count as they were.
 */
#include "demos/point_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <tuple>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "demos/angles_parallels_panel.h"
#include "demos/demo_drawing.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/four_points_dialog.h"
#include "demos/interior_angles_panel.h"
#include "demos/soddy_circles_panel.h"
#include "demos/thales_panel.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

// A panel of a later demonstration: only its class and the named radio buttons the dialog reads.
class StubPanel {
 public:
  // With `checked` left empty no radio button is checked, as long as the names given are not empty
  // themselves.
  explicit StubPanel(const QString& windowClass, const QStringList& radios = {}, const QString& checked = {})
      : windowClass_(windowClass), widget_(std::make_unique<QWidget>()) {
    widget_->setObjectName(windowClass);
    for (const QString& name : radios) {
      auto* radio = new QRadioButton(widget_.get());
      radio->setObjectName(name);
      radio->setChecked(name == checked);
    }
    QWidget* form = widget_.get();
    // The registry gets a raw pointer to a widget this object owns, so the registration may not
    // outlive it.
    RegisterGraphTopicForm(windowClass, [form] { return form; });
  }
  // The body runs before widget_ is destroyed, so the class name already yields null when the
  // widget goes.
  ~StubPanel() { RegisterGraphTopicForm(windowClass_, [] { return static_cast<QWidget*>(nullptr); }); }

 private:
  QString windowClass_;
  std::unique_ptr<QWidget> widget_;
};

class PointDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    DecimalComma = false;
    ScaleX = ScaleY = 0.05;
    OriginX = 300;
    OriginY = 200;
    InstallForm254();
    InstallForm261();
    InstallForm262();
    InstallForm263();
    RegisterObjectPass([this] { ++redraws_; });
    InstallDemonstrationPainter();
    PaintBox2Rect = QRect(45, 5, 600, 400);
  }
  void TearDown() override {
    // The dialog goes before the panels it was opened for. A test may have deleted a panel itself;
    // its handle then has to yield null here, where delete does nothing.
    dialog_.reset();
    delete Form254.data();
    delete Form261.data();
    delete Form262.data();
    delete Form263.data();
    // The registered pass captures this fixture and must not stay behind after the test.
    RegisterObjectPass({});
    ResetSharedState();
  }
  // Each call replaces the dialog, so a reference from an earlier call is dead afterwards. The new
  // dialog is built while the old one still exists.
  TForm325& Open() {
    dialog_ = std::make_unique<TForm325>();
    dialog_->show();
    return *dialog_;
  }
  // Types `text` over field `index` (0: P1 x, 1: P1 y, 2: P2 x ...) and presses OK; true when accepted.
  bool Ok(std::initializer_list<std::pair<int, const char*>> typed) {
    for (const auto& [index, text] : typed) {
      // Even indexes are x and odd ones y: index 5 gives YFields[2], the y of P3, and leaves it
      // for XFields[2].
      MaskEdit* field = (index % 2 ? dialog_->YFields : dialog_->XFields)[index / 2];
      // The next click goes to a field of another row: a click on OK would press it.
      MaskEdit* next = (index % 2 ? dialog_->XFields : dialog_->YFields)[index / 2];
      testing_support::TypeIntoField(field, QString::fromLatin1(text).trimmed(), next);
    }
    // Clears the result of an earlier accepted call, which a refusal would otherwise seem to
    // repeat.
    dialog_->setResult(QDialog::Rejected);
    testing_support::ClickThroughWindow(dialog_->BtnOK);
    const bool accepted = dialog_->result() == QDialog::Accepted;
    // Accepting hides the dialog; it is shown again so that the same test can type and click once
    // more.
    if (accepted) dialog_->show();
    return accepted;
  }

  std::unique_ptr<TForm325> dialog_;
  int redraws_ = 0;
};

TEST_F(PointDialogTest, SemicircleFiguresKeepFInsideTheRadius) {
  Form254 = new TForm254();
  // The scroll value 50 stands for a radius of 5, so 5.000 and -5.000 are refused below and 4.999
  // is the largest value three decimals allow.
  Form254->Scr_Radius->setValue(50);
  DemoPointX[1] = 2;
  DemoPointY[1] = 3;
  TForm325& dialog = Open();
  EXPECT_EQ(dialog.VisibleRows(), 1);
  EXPECT_EQ(dialog.RowLabels[0]->text(), "F:");
  EXPECT_FALSE(dialog.YFields[0]->isEnabled());
  EXPECT_EQ(StripBlanks(dialog.YFields[0]->Text()), "0.000");
  // Opening alone has moved the point from y 3 to the diameter, before any OK.
  EXPECT_EQ(DemoPointY[1], 0);
  EXPECT_EQ(dialog.height(), 165);
  EXPECT_FALSE(Ok({{0, " 5.000"}}));
  EXPECT_FALSE(Ok({{0, "-5.000"}}));
  EXPECT_EQ(DemoPointX[1], 2);  // nothing stored by the refusals
  EXPECT_EQ(redraws_, 0);
  EXPECT_TRUE(Ok({{0, " 4.999"}}));
  EXPECT_EQ(DemoPointX[1], 4.999);
  EXPECT_EQ(redraws_, 1);
}

// The fields show the point rounded to their three decimals, as the figure writes it.
TEST_F(PointDialogTest, TheFieldsRoundThePointAsTheFigureDoes) {
  Form254 = new TForm254();
  Form254->Scr_Radius->setValue(80);
  // 2.9996 carries into the units, and -0.0004 rounds to zero and must lose its minus sign.
  const struct {
    double x;
    const char* shown;
  } cases[] = {{-4.5056, "-4.506"}, {4.5054, "4.505"}, {2.9996, "3.000"}, {-0.0004, "0.000"}, {-7.0006, "-7.001"}};
  for (const auto& c : cases) {
    DemoPointX[1] = c.x;
    TForm325& dialog = Open();
    EXPECT_EQ(StripBlanks(dialog.XFields[0]->Text()), c.shown) << c.x;
    EXPECT_EQ(PointCoordinateLabel("F", c.x, 0), QStringLiteral("F (%1 / 0.000)").arg(c.shown)) << c.x;
    // OK without an edit keeps the point's own value.
    EXPECT_TRUE(Ok({}));
    EXPECT_EQ(DemoPointX[1], c.x);
  }
}

TEST_F(PointDialogTest, TheTheoremPanelsOfTheseFigures) {
  Form263 = new TForm263();
  DemoPointY[1] = 3;
  TForm325& dialog = Open();
  EXPECT_EQ(dialog.RowLabels[0]->text(), "C:");
  QTest::mouseClick(dialog.Btn_Abbruch, Qt::LeftButton);
  EXPECT_EQ(DemoPointY[1], 8);  // fixed at opening, kept by the cancel
  EXPECT_EQ(PointsDialogCancelled, 1);
  // The old panel has to go before the next is made, so that the dialog finds a single figure.
  delete Form263.data();

  Form262 = new TForm262();
  DemoPointY[1] = 4;
  Open();
  // Index 1 is the y of the first point: 0.500 is too small for this figure, 1.000 is accepted.
  EXPECT_FALSE(Ok({{1, "  0.500"}}));
  EXPECT_TRUE(Ok({{1, "  1.000"}}));
  delete Form262.data();

  Form261 = new TForm261();
  EXPECT_EQ(Open().VisibleRows(), 3);
  EXPECT_EQ(dialog_->height(), 223);
}

TEST_F(PointDialogTest, LaterPanelsWorkThroughTheirClassesAndButtons) {
  {
    // Each stub lives in its own block, so its class is unregistered before the next one is
    // opened.
    StubPanel logistic("TForm312");
    DemoPointX[1] = 3;
    TForm325& dialog = Open();
    EXPECT_FALSE(dialog.XFields[0]->isEnabled());
    EXPECT_EQ(StripBlanks(dialog.XFields[0]->Text()), "0.500");
    // The y must stay below 4 and may be 0, while the x is held at 0.5 whatever the point had
    // before.
    EXPECT_TRUE(Ok({{1, "3.999"}}));
    EXPECT_FALSE(Ok({{1, "4.000"}}));
    EXPECT_TRUE(Ok({{1, "0.000"}}));
    EXPECT_EQ(DemoPointX[1], 0.5);
  }
  {
    StubPanel integrals("TForm323");
    Open();
    // Indexes 0 and 2 are the x values of the two points; equal ones are refused.
    EXPECT_FALSE(Ok({{0, "  2.000"}, {2, "  2.000"}}));
    EXPECT_TRUE(Ok({{0, "  1.000"}, {2, "  2.000"}}));
  }
  {
    StubPanel twoPoint("TForm275");
    Open();
    // The points may share x = 1 but not coincide: (1, 2) twice is refused, (1, 2) with (1, 3) is
    // accepted.
    EXPECT_FALSE(Ok({{0, "  1.000"}, {1, "  2.000"}, {2, "  1.000"}, {3, "  2.000"}}));
    EXPECT_TRUE(Ok({{0, "  1.000"}, {1, "  2.000"}, {2, "  1.000"}, {3, "  3.000"}}));
  }
  {
    StubPanel lines("TForm253", {"Rb_Geraden", "Rb_ZweiPunkt_Steig", "Rb_Gerade_2P"}, "Rb_Gerade_2P");
    EXPECT_EQ(Open().VisibleRows(), 4);
    // P1 and P2 are both (1, 1), which gives no line.
    EXPECT_FALSE(Ok({{0, "1.000"}, {1, "1.000"}, {2, "1.000"}, {3, "1.000"}, {4, "5.000"}, {6, "6.000"}}));
    // Fields not typed keep their text from the refused try: P2 is now (2, 1), but P3 and P4 are
    // both (6, 0).
    EXPECT_FALSE(Ok({{2, "2.000"}, {4, "6.000"}, {5, "0.000"}, {6, "6.000"}, {7, "0.000"}}));
    EXPECT_TRUE(Ok({{2, "2.000"}, {3, "2.000"}, {6, "2.000"}, {7, "2.000"}}));  // P2 = P4
  }
  {
    StubPanel axisParallel("TForm310", {"Rb_Ellipse", "Rb_Hyperbel", "Rb_Parabel"}, "Rb_Hyperbel");
    Open();
    // P2 has x 4, midway between P1 (1, 3) and P3 (7, 3); with the hyperbola button checked this
    // is refused.
    EXPECT_FALSE(Ok({{0, "1.000"}, {1, "3.000"}, {2, "4.000"}, {4, "7.000"}, {5, "3.000"}}));
  }
  {
    StubPanel resultant("TForm351");
    EXPECT_EQ(Open().VisibleRows(), 2);
    EXPECT_EQ(dialog_->height(), 184);
  }
}

TEST_F(PointDialogTest, OkWithoutEditsMovesNothingAndNoPointCountKeepsThePixels) {
  Form261 = new TForm261();
  DemoPointX[1] = 150.2567;
  DemoPointY[1] = -120.5;
  DemoPointCount = 0;
  DemoPointPixels[1] = QPoint(7, 9);
  Open();
  EXPECT_TRUE(Ok({}));
  EXPECT_EQ(DemoPointX[1], 150.2567);
  EXPECT_EQ(DemoPointY[1], -120.5);
  EXPECT_EQ(DemoPointPixels[1], QPoint(7, 9));
  // An accepted OK redraws even when no coordinate changed.
  EXPECT_EQ(redraws_, 1);
  DemoPointCount = 3;
  EXPECT_TRUE(Ok({{2, "  1.000"}, {3, "  2.000"}}));
  // P2 is (1, 2): x is 300 + 1 / 0.05 = 320, and y is 200 - 2 / 0.05 = 160 plus a vertical offset
  // of 5.
  EXPECT_EQ(DemoPointPixels[2], QPoint(320, 165));
}

TEST_F(PointDialogTest, AFieldThatIsNoNumberChangesNothing) {
  testing_support::MessageRecorder messages;
  Form261 = new TForm261();
  DemoPointX[1] = 1;
  DemoPointX[2] = 2;
  TForm325& dialog = Open();
  EXPECT_FALSE(Ok({{0, "  3.000"}, {2, "-"}}));
  // One message in total, although the bad field was first left and OK was clicked after that.
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("is not a valid floating point value"));
  EXPECT_EQ(DemoPointX[1], 1);  // nothing stored, not even the good field before it
  EXPECT_EQ(redraws_, 0);
  EXPECT_EQ(dialog.focusWidget(), dialog.XFields[1]);
}

// A field left without a digit keeps what was typed, and OK refuses it as the user sees it.
TEST_F(PointDialogTest, AFieldLeftWithoutADigitIsRefusedAsTyped) {
  testing_support::MessageRecorder messages;
  Form261 = new TForm261();
  DemoPointX[1] = 1;
  DemoPointY[1] = 2;
  TForm325& dialog = Open();
  // The message quotes what was typed, without the separator the mask shows.
  for (const auto& [typed, shown, quoted] : {std::tuple{"", ".", ""}, {"-", "-.", "-"}, {"-.", "-.", "-"}}) {
    SCOPED_TRACE(typed);
    messages.Clear();
    // Leaving the field by a click on OK is itself the attempt to accept, so Ok() is not needed
    // here.
    testing_support::TypeIntoField(dialog.XFields[0], typed, dialog.BtnOK);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], testing_support::InvalidNumberMessage(QString(), quoted));
    EXPECT_EQ(StripBlanks(dialog.XFields[0]->Text()), shown);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.XFields[0]);
    testing_support::ExpectRefusedField(dialog.XFields[0]);
    EXPECT_EQ(DemoPointX[1], 1);
    EXPECT_EQ(DemoPointY[1], 2);
    EXPECT_EQ(redraws_, 0);
  }
}

TEST_F(PointDialogTest, EnterMovesOnAndTheButtonsHoldTheFocusAtOpening) {
  Form261 = new TForm261();
  TForm325& dialog = Open();
  dialog.activateWindow();
  // hasFocus needs an active window, while focusWidget names the child that would hold the focus,
  // active or not.
  EXPECT_FALSE(dialog.XFields[0]->hasFocus());
  EXPECT_EQ(dialog.focusWidget(), dialog.ButtonPanel);
  dialog.XFields[0]->setFocus();
  QTest::keyClick(dialog.XFields[0], Qt::Key_Return);
  EXPECT_EQ(dialog.focusWidget(), dialog.YFields[0]);
  dialog.YFields[2]->setFocus();  // the last field shown
  QTest::keyClick(dialog.YFields[2], Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());  // Enter is no OK
  EXPECT_EQ(dialog.focusWidget(), dialog.BtnOK);
}

TEST_F(PointDialogTest, RegisteringEnablesThePointButtons) {
  // SetUp leaves this call out, since the other tests construct the dialog directly and need no
  // registration.
  InstallForm325();
  EXPECT_TRUE(PointDialogRegistered("TForm325"));
}

}  // namespace
}  // namespace kv
