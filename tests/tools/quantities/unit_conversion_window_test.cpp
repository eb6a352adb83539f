/*
 * Drives the quantity conversion window through its own widgets and compares its labels, number
 * field and messages with exact expected texts. The fixture creates the window for each test and
 * takes it down afterwards. A typical test first chooses a kind of quantity, which fills the two
 * unit lists, then selects a row on each side and reads the two ratio labels. Those labels answer
 * at once to a new row or a typed digit, without a separate calculate step. The expected numbers
 * are written with a decimal comma.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "core/number_text.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "tools/quantities/unit_conversion_window.h"
#include "tools/tools_commands.h"

namespace kv {
namespace {

// Gives each test a shown and activated Form79. The helpers are static because they reach the
// window through that shared pointer, so they work only between SetUp and TearDown.
class QuantityWindowTest : public testing_support::ProgramFolderTest {
 protected:
  // The base class sets up its part first, because the window is created on top of it. The
  // assertion ends the setup before a null Form79 is used.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    CreateFormOnce(Form79);
    ASSERT_TRUE(Form79);
    Form79->show();
    // Called directly, so the activation work has run before the test body starts, whether or not
    // the window system has delivered an activation by then.
    Form79->FormActivate();
  }
  // Deleting a null pointer does nothing, so this also holds when a test has already got rid of
  // the window. A help viewer is a separate window and has to go too, or it would still be open in
  // the next test.
  void TearDown() override {
    delete Form79.data();
    if (HelpViewer* help = HelpWindow()) delete help;
    ProgramFolderTest::TearDown();
  }
  // Reads "1 : x", where x is the right unit measured in left units. It does not depend on the
  // typed number.
  static QString Factor() { return Form79->StaticText1->text(); }
  // Reads "y : 1", where y is the typed number times the x of Factor(): 2,5 with a factor of
  // 1,66666666666667E-12 gives 4,16666666666667E-12.
  static QString Relation() { return Form79->StaticText2->text(); }
  // Sets the left side first, so for a moment the new left row stands against the old right one.
  // Read the labels only after both calls.
  static void Pick(int left, int right) {
    Form79->Lb_Links->setCurrentRow(left);
    Form79->Lb_Rechts->setCurrentRow(right);
  }
  // Selecting the whole text makes the first key replace the old number instead of adding to it.
  static void Type(const QString& text) {
    Form79->Ed_Faktor->setFocus();
    Form79->Ed_Faktor->selectAll();
    QTest::keyClicks(Form79->Ed_Faktor, text);
  }
};

TEST_F(QuantityWindowTest, ExamplesShowTheirRatios) {
  const struct {
    const char* item;
    const char* caption;
    int kind;
    const char* factor;
    const char* relation;
  } cases[] = {
      {"BeispielMasse1", "Example &Mass", 1, "1 : 1000", "1000 : 1"},
      {"BeispielLnge1", "Example &Lengths", 2, "1 : 10", "10 : 1"},
      {"BeispielWinkel1", "Example Velocity", 10, "1 : 0,508", "0,508 : 1"},
  };
  for (const auto& c : cases) {
    // text() still holds the ampersand that marks the shortcut letter, so the expected captions
    // carry it too.
    EXPECT_EQ(Form79->Item(QString::fromLatin1(c.item))->text(), c.caption);
    Form79->Item(QString::fromLatin1(c.item))->trigger();
    EXPECT_EQ(Form79->QuantityKind(), c.kind);
    EXPECT_EQ(Factor(), c.factor) << c.item;
    EXPECT_EQ(Relation(), c.relation) << c.item;
    EXPECT_TRUE(Form79->StaticText1->isVisible());
    EXPECT_TRUE(Form79->StaticText2->isVisible());
  }
}

TEST_F(QuantityWindowTest, KindButtonsListsAndTypedNumber) {
  EXPECT_EQ(Form79->KindButton(2)->text(), "Lengths");
  Form79->KindButton(2)->click();
  // The row numbers used below mean nothing in a list of another length, so a wrong count ends the
  // test here.
  ASSERT_EQ(Form79->Lb_Links->count(), 57);
  EXPECT_EQ(Form79->Lb_Rechts->item(1)->text(), "Angstrom");
  // Row 1 is the Angstrom. The unit in row 27 is 1E10 of them long, which is one metre.
  Pick(1, 27);
  EXPECT_EQ(Factor(), "1 : 1E10");
  Pick(27, 27);
  EXPECT_EQ(Factor(), "1 : 1");
  Type(QStringLiteral("3"));
  EXPECT_EQ(Form79->NumericValue(), 3);
  EXPECT_EQ(Relation(), "3 : 1");
  // Zero is a valid number: it gives the ratio 0 and is not treated like an empty field.
  Type(QStringLiteral("0"));
  EXPECT_EQ(Relation(), "0 : 1");

  // A change of kind drops the selection and hides the ratio, since the old rows would now name
  // other units.
  Form79->KindButton(3)->click();
  EXPECT_FALSE(Form79->StaticText1->isVisible());
  EXPECT_EQ(Form79->Lb_Links->currentRow(), -1);
  // With only one side chosen there is nothing to convert. The label then holds a factor of 0 but
  // stays hidden until the right row is set.
  Form79->Lb_Links->setCurrentRow(2);
  EXPECT_FALSE(Form79->StaticText1->isVisible());
  EXPECT_EQ(Factor(), "1 : 0");
  Form79->Lb_Rechts->setCurrentRow(20);
  EXPECT_TRUE(Form79->StaticText1->isVisible());
  EXPECT_EQ(Factor(), "1 : 365");
}

// Small ratios show 15 digits only where both factors carry them (references from mpmath with the
// defined lengths: 1 au = 149597870700 m, 1 ly = 9460730472580800 m, 1 chain = 30.48 m; the out of
// 100.584202 m has eight digits).
TEST_F(QuantityWindowTest, SmallRatiosShowTheDigitsTheirFactorsCarry) {
  Form79->KindButton(2)->click();
  // Finds a unit by its exact name and gives -1 when it is absent. It searches the left list, yet
  // its rows are used for both sides, which works because the two lists hold the units in the same
  // order.
  const auto row = [](const char* name) {
    const QList<QListWidgetItem*> items = Form79->Lb_Links->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    return items.isEmpty() ? -1 : Form79->Lb_Links->row(items.first());
  };
  // The factor is the right length divided by the left one: 1 m / 9460730472580800 m =
  // 1,05700083402462E-16, and 30.48 m over the same light-year gives 3,22173854210703E-15.
  const struct {
    const char *left, *right, *factor;
  } cases[] = {
      {"Astronomical unit", "Angstrom", "1 : 6,68458712226845E-22"},
      {"Light-year", "Meter", "1 : 1,05700083402462E-16"},
      {"Light-year", "Chain (engineer)", "1 : 3,22173854210703E-15"},
      {"Light-year", "Out", "1 : 1,0631758E-14"},
  };
  for (const auto& c : cases) {
    ASSERT_GE(row(c.left), 0) << c.left;
    ASSERT_GE(row(c.right), 0) << c.right;
    Pick(row(c.left), row(c.right));
    EXPECT_EQ(Factor(), c.factor) << c.left << " / " << c.right;
  }
}

// Energy pairs chosen with the mouse and a number typed, against the defined values (fractions): 1 therm
// (EC) = 105506000 J, 1 kWmin = 60000 J, 1 BTU (IT) = 1055.05585262 J, 1 erg = 1E-7 J.
TEST_F(QuantityWindowTest, EnergyFactorsFollowTheDefinedValues) {
  testing_support::MessageRecorder messages;
  testing_support::ActivateWindow(Form79);
  testing_support::ClickThroughWindow(Form79->KindButton(5));
  ASSERT_EQ(Form79->Lb_Links->count(), 44);
  // Selects a unit as a user does. An assertion that fails in here leaves only this lambda, so the
  // test goes on with the next check.
  const auto choose = [](QListWidget* list, const char* name) {
    const QList<QListWidgetItem*> items = list->findItems(QString::fromUtf8(name), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << name;
    // An item scrolled out of sight has its rectangle outside the viewport, where a click would
    // miss it.
    list->scrollToItem(items.first());
    testing_support::ClickThroughWindow(list->viewport(), list->visualItemRect(items.first()).center());
    ASSERT_EQ(list->currentItem(), items.first()) << name;
  };
  // The field emptied on the way refuses itself once, as every change converts.
  testing_support::TypeAndPress(Form79->Ed_Faktor, QStringLiteral("2,5"), Qt::Key_Tab);
  // 2.5 is exact in binary, so comparing for equality needs no tolerance.
  ASSERT_EQ(Form79->NumericValue(), 2.5L) << Form79->Ed_Faktor->Text().toStdString();
  // Drops the refusal caused while the field was being emptied, so the check at the end counts
  // only messages from the unit choices.
  messages.Clear();
  // For therms and joules, 1 / 105506000 = 9,47813394498891E-9, and 2.5 times that is the relation
  // 2,36953348624723E-8.
  const struct {
    const char *left, *right, *factor, *relation;
  } cases[] = {
      {"Therms (EC)", "Joules = Nm = Ws", "1 : 9,47813394498891E-9", "2,36953348624723E-8 : 1"},
      {"Kilowatt minutes", "Ergs", "1 : 1,66666666666667E-12", "4,16666666666667E-12 : 1"},
      {"BTU (int)", "Ergs", "1 : 9,47817120313317E-11", "2,36954280078329E-10 : 1"},
  };
  for (const auto& c : cases) {
    choose(Form79->Lb_Links, c.left);
    choose(Form79->Lb_Rechts, c.right);
    EXPECT_EQ(Factor(), c.factor) << c.left;
    EXPECT_EQ(Relation(), c.relation) << c.left;
  }
  EXPECT_TRUE(messages.Requests().isEmpty());
}

TEST_F(QuantityWindowTest, ArrowKeysMoveThroughAClickedList) {
  QWindow* window = Form79->windowHandle();
  // Sends the event to the native window, so Qt itself finds the widget under the point and moves
  // the focus. The position must therefore be mapped to window coordinates.
  const auto click = [window](QWidget* w, QPoint at) { QTest::mouseClick(window, Qt::LeftButton, {}, w->mapTo(Form79, at)); };
  click(Form79->KindButton(2), Form79->KindButton(2)->rect().center());
  ASSERT_EQ(Form79->Lb_Links->count(), 57);
  for (QListWidget* list : {Form79->Lb_Links, Form79->Lb_Rechts}) {
    QWidget* viewport = list->viewport();
    click(viewport, list->visualItemRect(list->item(1)).center());
    ASSERT_EQ(list->currentRow(), 1);
    // The key also goes to the window, so it reaches the list only if the click gave that list the
    // focus. From row 1, two steps down and one up end on row 2.
    QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 3);
    QTest::keyClick(window, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 2);
  }
  // The same unit on both sides, both chosen with the keys.
  EXPECT_EQ(Form79->Lb_Links->currentItem()->text(), Form79->Lb_Rechts->currentItem()->text());
  EXPECT_EQ(Factor(), "1 : 1");
  EXPECT_TRUE(Form79->StaticText1->isVisible());
}

// An emptied field, or one left with the separator alone, stays so; every unit click refuses it and keeps
// both ratios of the last pair that converted, also after the window is activated again.
TEST_F(QuantityWindowTest, UnconvertibleFieldIsRefusedAndKeepsTheRatios) {
  // The first pass types nothing, the second a lone separator. Both must end with the same empty
  // field and the same message.
  for (const QString& typed : {QString(), QStringLiteral(",")}) {
    SCOPED_TRACE(typed.toStdString());
    testing_support::MessageRecorder messages;
    testing_support::ActivateWindow(Form79);
    // Converts one pair first, so that there are ratios, 1 : 1000 and 1000 : 1, for the later
    // refusals to keep.
    Form79->Item(QStringLiteral("BeispielMasse1"))->trigger();
    testing_support::TypeAndPress(Form79->Ed_Faktor, typed, Qt::Key_Tab);
    ASSERT_FALSE(messages.Requests().isEmpty());
    // A separator typed into the mask only moves past the mask's own: the field is empty.
    EXPECT_EQ(messages.Texts().last(), "Num. value: an empty field is not a valid floating point value");
    EXPECT_EQ(StripBlanks(Form79->Ed_Faktor->Text()), ",");
    // Each click really changes the right row, so each one tries to convert and must give exactly
    // one message.
    for (int row : {2, 5}) {
      messages.Clear();
      QListWidget* list = Form79->Lb_Rechts;
      testing_support::ClickThroughWindow(list->viewport(), list->visualItemRect(list->item(row)).center());
      ASSERT_EQ(list->currentRow(), row);
      EXPECT_EQ(messages.Texts(), QStringList{"Num. value: an empty field is not a valid floating point value"});
      testing_support::ExpectRefusedField(Form79->Ed_Faktor);
      // These still belong to the example's pair, although the list already shows another row as
      // current.
      EXPECT_EQ(Factor(), "1 : 1000");
      EXPECT_EQ(Relation(), "1000 : 1");
      EXPECT_TRUE(Form79->StaticText1->isVisible());
      EXPECT_TRUE(Form79->StaticText2->isVisible());
      // As when the message box closes.
      QWidget other;
      other.show();
      QApplication::setActiveWindow(&other);
      testing_support::ActivateWindow(Form79);
      EXPECT_EQ(StripBlanks(Form79->Ed_Faktor->Text()), ",");
      EXPECT_TRUE(Form79->StaticText2->isVisible());
      EXPECT_TRUE(Form79->Ed_Faktor->hasFocus());
    }
    // A valid number ends the refusal. The relation 2000 : 1 is 2 times the factor 1000, so new
    // clicks convert again.
    testing_support::TypeAndPress(Form79->Ed_Faktor, QStringLiteral("2"), Qt::Key_Tab);
    QListWidget* list = Form79->Lb_Rechts;
    testing_support::ClickThroughWindow(list->viewport(), list->visualItemRect(list->item(11)).center());
    EXPECT_EQ(Relation(), "2000 : 1");
  }
}

TEST_F(QuantityWindowTest, HelpStatusAndRegistration) {
  QString status;
  // The sink captures a local variable by reference, so the old one is put back before the test
  // goes on. Hiding and showing the window makes it announce its text again.
  const StatusPanelSink old = SetStatusPanelSink([&status](const QString& text) { status = text; });
  Form79->hide();
  Form79->show();
  QApplication::processEvents();
  SetStatusPanelSink(old);
  EXPECT_EQ(status, " Conversion of important physical quantities");

  testing_support::MessageRecorder messages;
  // The folder has to be known before the help item is triggered, as the viewer takes its pages
  // from there.
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  Form79->Item(QStringLiteral("Hilfe1"))->trigger();
  ASSERT_NE(HelpWindow(), nullptr);
  EXPECT_EQ(HelpWindow()->CurrentContext(), 7900);
  EXPECT_TRUE(messages.Requests().isEmpty());

  QStringList registered;
  RegisterToolsCommands([&registered](const QString& windowClass, std::function<QWidget*()>) { registered << windowClass; });
  EXPECT_TRUE(registered.contains("TForm79"));

  QTest::keyClick(Form79, Qt::Key_Escape);
  QApplication::processEvents();
  // Accepts both outcomes of Escape: the window is gone and the pointer null, or it still exists
  // but is hidden.
  EXPECT_FALSE(Form79 && Form79->isVisible());
}

}  // namespace
}  // namespace kv
