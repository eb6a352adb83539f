#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "demos/demo_panel.h"
#include "demos/demo_points.h"
#include "demos/demonstration_painter.h"
#include "demos/dialogs/six_points_dialog.h"
#include "demos/dialogs/twelve_points_dialog.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/view_transform.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

// A panel of a later demonstration: its class, the radio button that is checked and a spin box.
class PanelStandIn {
 public:
  // The object names matter, because they are what identifies the button and the box among the
  // children. An empty name or a null spinName leaves that control out.
  PanelStandIn(const QString& windowClass, const QString& checked, const char* spinName = nullptr, int spin = 0)
      : windowClass_(windowClass), widget_(std::make_unique<QWidget>()) {
    if (!checked.isEmpty()) {
      auto* radio = new QRadioButton(widget_.get());
      radio->setObjectName(checked);
      radio->setChecked(true);
    }
    if (spinName) {
      auto* box = new QSpinBox(widget_.get());
      box->setObjectName(QString::fromLatin1(spinName));
      // The range is set before the value; a number above 20 would be cut to 20.
      box->setRange(0, 20);
      box->setValue(spin);
    }
    // The registered function holds a plain pointer to the widget, which is valid only while this
    // object lives.
    QWidget* form = widget_.get();
    RegisterGraphTopicForm(windowClass, [form] { return form; });
  }
  // Replaces the registered function by one that returns null. This happens before the members are
  // destroyed, so no lookup can reach the deleted widget.
  ~PanelStandIn() { RegisterGraphTopicForm(windowClass_, [] { return static_cast<QWidget*>(nullptr); }); }

 private:
  QString windowClass_;
  std::unique_ptr<QWidget> widget_;
};

// Holds both dialogs and a redraw counter. A fixed scale, origin and drawing area give every test
// the same view.
class MorePointDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    DecimalComma = false;
    ScaleX = ScaleY = 0.05;
    OriginX = 300;
    OriginY = 200;
    // Counts the drawing passes instead of drawing. The function refers to the fixture, so
    // TearDown has to remove it.
    RegisterObjectPass([this] { ++redraws_; });
    InstallDemonstrationPainter();
    PaintBox2Rect = QRect(45, 5, 600, 400);
  }
  void TearDown() override {
    // The dialogs go first, while the shared state they work on is still as the test left it.
    six_.reset();
    twelve_.reset();
    RegisterObjectPass({});
    ResetSharedState();
  }
  // Opening again replaces the dialog and destroys the earlier one, so a reference from a previous
  // call must not be used any more.
  PointCoordinateDialog& OpenSix() {
    six_ = std::make_unique<TForm326>();
    six_->show();
    return *six_;
  }
  PointCoordinateDialog& OpenTwelve() {
    twelve_ = std::make_unique<TForm327>();
    twelve_->show();
    return *twelve_;
  }
  static QStringList ShownLabels(const PointCoordinateDialog& dialog) {
    QStringList labels;
    // Stops at the visible rows; the dialog has more label objects than it shows.
    for (int k = 0; k < dialog.VisibleRows(); ++k) labels << dialog.RowLabels[k]->text();
    return labels;
  }
  // Types the texts into the fields (0: row 1 left, 1: row 1 right, 2: row 2 left ...) and clicks OK;
  // true when the dialog closed.
  static bool TypeAndOk(PointCoordinateDialog& dialog, std::initializer_list<std::pair<int, const char*>> typed) {
    for (const auto& [index, text] : typed) {
      // Even indexes are left fields and odd ones right fields: index 5 gives YFields[2], and the
      // widget clicked next is its neighbour XFields[2].
      MaskEdit* field = (index % 2 ? dialog.YFields : dialog.XFields)[index / 2];
      // The next click goes to a field of another row: a click on OK would press it.
      MaskEdit* next = (index % 2 ? dialog.XFields : dialog.YFields)[index / 2];
      testing_support::TypeIntoField(field, QString::fromLatin1(text).trimmed(), next);
    }
    ClickThroughWindow(dialog.BtnOK);
    const bool closed = !dialog.isVisible();
    // Shown again after a successful OK, so that a test can go on typing into the same dialog; the
    // result was taken before.
    if (closed) dialog.show();
    return closed;
  }

  std::unique_ptr<TForm326> six_;
  std::unique_ptr<TForm327> twelve_;
  int redraws_ = 0;
};

TEST_F(MorePointDialogsTest, PiecewiseRangesAreCheckedRowByRow) {
  PanelStandIn pieces("TForm322", {});
  // Three terms give three ranges, and each range takes the x values of two points: 1 and 2, 3 and
  // 4, 5 and 6.
  FunctionTerms = {"X", "X^2", "2"};
  for (size_t p = 1; p <= 6; ++p) {
    DemoPointX[p] = double(p);
    DemoPointY[p] = 7;
  }
  PointCoordinateDialog& dialog = OpenSix();
  EXPECT_EQ(ShownLabels(dialog), (QStringList{"Range 1:", "Range 2:", "Range 3:"}));
  EXPECT_EQ(dialog.Separators[0]->text(), "<= x <= ");
  EXPECT_EQ(dialog.width(), 355);
  EXPECT_EQ(dialog.height(), 223);
  EXPECT_EQ(StripBlanks(dialog.XFields[1]->Text()), "3.000");  // lower end of range 2: point 3
  EXPECT_EQ(StripBlanks(dialog.YFields[1]->Text()), "4.000");  // its upper end: point 4
  // Only the x values carry the range ends, so opening the dialog sets the y values, 7 before, to
  // 0.
  for (size_t p = 1; p <= 10; ++p) EXPECT_EQ(DemoPointY[p], 0) << p;

  EXPECT_FALSE(TypeAndOk(dialog, {{4, "  2.000"}, {5, "  2.000"}})) << "2 <= x <= 2 is no range";
  // Repairs the third row and breaks the first, which shows that every row is checked and not only
  // the last one edited.
  EXPECT_FALSE(TypeAndOk(dialog, {{4, "  5.000"}, {5, "  6.000"}, {0, "  2.000"}, {1, "  1.000"}}))
      << "nor is 2 <= x <= 1 in the first row";
  EXPECT_EQ(DemoPointX[1], 1);
  EXPECT_EQ(redraws_, 0);
  // The right field still holds the 1.000 of the refused attempt, so the first range becomes -2 to
  // 1. The 5 and 6 typed earlier are stored by this OK too.
  EXPECT_TRUE(TypeAndOk(dialog, {{0, " -2.000"}}));
  EXPECT_EQ(DemoPointX[1], -2);
  EXPECT_EQ(DemoPointX[2], 1);
  EXPECT_EQ(DemoPointX[5], 5);
  EXPECT_EQ(DemoPointX[6], 6);
  EXPECT_EQ(redraws_, 1);
}

TEST_F(MorePointDialogsTest, PolynomialRowsFollowTheDegree) {
  // A polynomial of degree n is fixed by n + 1 points, so degree 5 needs 6 rows. Each further row
  // adds 33 pixels: 197 + 4 · 33 = 329.
  for (const auto& [degree, rows, height] : {std::tuple{1, 2, 197}, std::tuple{5, 6, 329}}) {
    PanelStandIn polynomials("TForm307", {}, "Spin_Grad", degree);
    PointCoordinateDialog& dialog = OpenSix();
    EXPECT_EQ(dialog.VisibleRows(), rows) << degree;
    EXPECT_EQ(dialog.height(), height) << degree;
    EXPECT_EQ(dialog.width(), 285) << degree;
    EXPECT_EQ(dialog.RowLabels[rows - 1]->text(), QStringLiteral("P%1:").arg(rows));
  }
}

TEST_F(MorePointDialogsTest, CircleLinePointShowAllRefusesEqualLinePoints) {
  PanelStandIn figure("TForm296", "Rb_Alles");
  PointCoordinateDialog& dialog = OpenSix();
  EXPECT_EQ(ShownLabels(dialog), (QStringList{"MP1:", "P:", "MP2:", "P1:", "P2:"}));
  // Fields 6 to 9 are the rows P1 and P2. Both get (1 / 2), and two equal points fix no line.
  EXPECT_FALSE(TypeAndOk(dialog, {{6, "  1.000"}, {7, "  2.000"}, {8, "  1.000"}, {9, "  2.000"}}));
  // A different y is enough; equal x values are accepted.
  EXPECT_TRUE(TypeAndOk(dialog, {{9, "  3.000"}}));
  EXPECT_EQ(DemoPointY[5], 3);
  EXPECT_EQ(DemoPointX[4], 1);
}

TEST_F(MorePointDialogsTest, ANonNumberIsNamedAndNothingIsStored) {
  testing_support::MessageRecorder messages;
  PanelStandIn figure("TForm296", "Rb_Kreis_Kreis");
  DemoPointX[2] = 4;
  PointCoordinateDialog& dialog = OpenSix();
  EXPECT_EQ(ShownLabels(dialog), (QStringList{"MP1:", "MP2:"}));
  // The first field gets a valid 1.000, the third only a sign and a decimal point.
  EXPECT_FALSE(TypeAndOk(dialog, {{0, "  1.000"}, {2, "  -.   "}}));
  EXPECT_EQ(messages.Requests().size(), 1);
  // The valid number is not stored either: one bad field holds back the whole entry.
  EXPECT_EQ(DemoPointX[1], 0);
  EXPECT_EQ(DemoPointX[2], 4);
}

// A field emptied or left with a sign: OK names it, selects it for typing over, stores nothing and keeps
// the dialog open.
TEST_F(MorePointDialogsTest, AFieldWithoutANumberIsSelectedAndTheDialogStaysOpen) {
  testing_support::MessageRecorder messages;
  for (bool twelve : {false, true}) {
    SCOPED_TRACE(twelve ? "TForm327" : "TForm326");
    DemoPointX[1] = 1;
    DemoPointY[1] = 2;
    DemoPointX[2] = 3;
    DemoPointY[2] = 4;
    PointCoordinateDialog& dialog = twelve ? OpenTwelve() : OpenSix();
    // The counter runs on from the first dialog to the second, so it is compared with its value at
    // opening and not with 0.
    const int redrawsAtOpening = redraws_;
    for (MaskEdit* field : {dialog.XFields[0], dialog.YFields[1]}) {
      for (const char* typed : {"", "-", "-."}) {
        SCOPED_TRACE(field->objectName().toStdString() + " " + typed);
        messages.Clear();
        // Leaving the field by a click on OK submits the dialog at once.
        testing_support::TypeIntoField(field, typed, dialog.BtnOK);
        // The first text is read in the next line, so an empty list has to stop the test here.
        ASSERT_EQ(messages.Texts().size(), 1);
        EXPECT_TRUE(messages.Texts()[0].endsWith("is not a valid floating point value"));
        EXPECT_TRUE(dialog.isVisible());
        testing_support::ExpectRefusedField(field);
        EXPECT_EQ(DemoPointX[1], 1);
        EXPECT_EQ(DemoPointY[1], 2);
        EXPECT_EQ(DemoPointX[2], 3);
        EXPECT_EQ(DemoPointY[2], 4);
        EXPECT_EQ(redraws_, redrawsAtOpening);
      }
      // Puts a valid number back before the next field is tried, and leaves by a click on a field
      // so that nothing is submitted yet.
      testing_support::TypeIntoField(field, "5", dialog.XFields[1]);
    }
    ClickThroughWindow(dialog.BtnOK);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(DemoPointX[1], 5);
    EXPECT_EQ(DemoPointY[2], 5);
  }
}

TEST_F(MorePointDialogsTest, MotionRowsFollowTheMotionAndItsCorners) {
  {
    PanelStandIn reflection("TForm320", "Rb_Geradenspiegelung", "Spin_Anzahl", 10);
    PointCoordinateDialog& dialog = OpenTwelve();
    EXPECT_EQ(dialog.VisibleRows(), 12);
    EXPECT_EQ(dialog.RowLabels[0]->text(), "IP1:");
    EXPECT_EQ(dialog.RowLabels[2]->text(), "P1:");
    EXPECT_EQ(dialog.RowLabels[11]->text(), "P10:");
    // Enter in the last y field goes back to the first field.
    dialog.YFields[11]->setFocus();
    QTest::keyClick(dialog.YFields[11], Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), dialog.XFields[0]);
  }
  {
    // This motion has four leading rows, so three corners give 4 + 3 = 7 rows and a height of 127
    // + 32 · 7 = 351.
    PanelStandIn stretching("TForm320", "Rb_Parallelstreckung", "Spin_Anzahl", 3);
    DemoPointX[1] = 2;
    PointCoordinateDialog& dialog = OpenTwelve();
    EXPECT_EQ(dialog.VisibleRows(), 7);
    EXPECT_EQ(dialog.height(), 127 + 32 * 7);
    EXPECT_EQ(ShownLabels(dialog), (QStringList{"IP1:", "IP2:", "IP3:", "IP4:", "P1:", "P2:", "P3:"}));
    EXPECT_FALSE(dialog.XFields[0]->isEnabled());
    EXPECT_FALSE(dialog.YFields[0]->isEnabled());
    EXPECT_TRUE(dialog.XFields[1]->isEnabled());
    // Index 13 is the right field of the seventh row, P3, which is stored as point 7 because the
    // leading rows count too.
    EXPECT_TRUE(TypeAndOk(dialog, {{13, "  5.500"}}));
    EXPECT_EQ(DemoPointY[7], 5.5);
    EXPECT_EQ(DemoPointX[1], 2) << "the locked row keeps its point";
  }
  {
    // A translation has no leading rows, so the corners start in the first row.
    PanelStandIn translation("TForm320", "Rb_Verschiebung", "Spin_Anzahl", 4);
    PointCoordinateDialog& dialog = OpenTwelve();
    EXPECT_EQ(ShownLabels(dialog), (QStringList{"P1:", "P2:", "P3:", "P4:"}));
  }
}

TEST_F(MorePointDialogsTest, VectorRowsFollowThePointCount) {
  PanelStandIn vectors("TForm330", {});
  // The rows equal the point count up to 9, but a count of 10 opens all 12. Heights for 9 and 12
  // rows follow 127 + 32 · rows (415 and 511); one and two rows have heights of their own.
  for (const auto& [count, rows, height] : {std::tuple{1, 1, 153}, std::tuple{2, 2, 188}, std::tuple{9, 9, 415},
                                            std::tuple{10, 12, 511}}) {
    DemoPointCount = quint8(count);
    PointCoordinateDialog& dialog = OpenTwelve();
    EXPECT_EQ(dialog.VisibleRows(), rows) << count;
    EXPECT_EQ(dialog.height(), height) << count;
  }
}

// The points written into the fields at opening: rounded to the three decimals, and a coordinate the
// two integer places of the mask cannot hold written whole instead of cut into another number. OK without
// a change keeps every point exactly, and a field typed over reads what was typed.
TEST_F(MorePointDialogsTest, PointsAreShownRoundedOrWholeAndOkKeepsThem) {
  testing_support::MessageRecorder messages;
  PanelStandIn vectors("TForm330", {});
  DemoPointCount = 4;
  // 1.23456 fits the mask and is rounded, and -0.0004 shows as 0.000 without a minus sign.
  // Rounding -99.9996 would give -100.000 with three integer places, so it is written whole, like
  // 999.9996.
  const double x[] = {1.23456, -123.4, 999.9996, -99.9996};
  const double y[] = {0.0004, 1234.5678, -0.0004, 12.3465};
  // Rounded half to even at three decimals (Python's decimal module), or the value whole.
  const char* const shownX[] = {"1.235", "-123.4", "999.9996", "-99.9996"};
  const char* const shownY[] = {"0.000", "1234.5678", "0.000", "12.347"};
  for (int k = 0; k < 4; ++k) {
    DemoPointX[k + 1] = x[k];
    DemoPointY[k + 1] = y[k];
  }
  PointCoordinateDialog& dialog = OpenTwelve();
  ASSERT_EQ(dialog.VisibleRows(), 4);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(dialog.XFields[k]->Text().trimmed(), QString::fromLatin1(shownX[k]));
    EXPECT_EQ(dialog.YFields[k]->Text().trimmed(), QString::fromLatin1(shownY[k]));
  }
  // Nothing is typed, so OK has to accept even the values that are too long for the mask.
  EXPECT_TRUE(TypeAndOk(dialog, {}));
  for (int k = 0; k < 4; ++k) {
    // Compared exactly: the field shows 1.235, but the point is still 1.23456, so an untouched
    // field must not be read back from its text.
    EXPECT_EQ(DemoPointX[k + 1], x[k]) << k;
    EXPECT_EQ(DemoPointY[k + 1], y[k]) << k;
  }
  // Index 3 is the y field of the second row. Only that coordinate changes; its neighbour and the
  // rounded 0.0004 above keep their exact values.
  EXPECT_TRUE(TypeAndOk(dialog, {{3, "2500.5"}}));
  EXPECT_EQ(DemoPointY[2], 2500.5);
  EXPECT_EQ(DemoPointX[2], -123.4);
  EXPECT_EQ(DemoPointY[1], 0.0004);
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'|').toStdString();
}

}  // namespace
}  // namespace kv
