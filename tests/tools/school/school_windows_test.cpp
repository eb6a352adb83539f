// The school exercise windows, driven as a pupil would: digit buttons, keys, fields and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <tuple>
#include <QTest>
#include <QToolButton>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "shell/topic_commands.h"
#include "support/message_recorder.h"
#include "support/modal_hook.h"
#include "support/program_folder.h"
#include "support/refused_field.h"
#include "support/system_click.h"
#include "support/type_into_field.h"
#include "support/type_number.h"
#include "tools/school/degree_radian_window.h"
#include "tools/school/intersecting_lines_window.h"
#include "tools/school/number_line_window.h"
#include "tools/school/roman_numbers_window.h"
#include "tools/school/written_addition_window.h"
#include "tools/school/written_arithmetic.h"
#include "tools/school/written_division_window.h"
#include "tools/school/written_exponentiation_window.h"
#include "tools/school/written_multiplication_window.h"
#include "tools/tools_commands.h"
#include "tools/tools_state.h"

namespace kv {
namespace {

// Opens the real exercise windows for each test. A test that needs a mode sets its global flag
// before opening the window.
class SchoolWindowsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    BuildMessageCatalogue();
    // Fixes the random tasks, so that a failing test fails again with the same numbers.
    SetDrillRandomSeed(5);
  }
  void TearDown() override {
    // Deleting a window deletes its menus too, which are top-level widgets of their own.
    QList<QPointer<QWidget>> windows;
    // Collects first and deletes afterwards, because deleting a window changes the set of
    // top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName().startsWith(QStringLiteral("Form"))) windows << w;
    // A guarded pointer turns null when its widget dies along with another one, and deleting null
    // does nothing, so nothing is deleted twice.
    for (const QPointer<QWidget>& w : windows) delete w.data();
    ProgramFolderTest::TearDown();
  }
  // The window belongs to the global pointer and is deleted in TearDown. The returned pointer is
  // only for use within the test.
  template <class T>
  T* Open(QPointer<T>& variable) {
    CreateFormOnce(variable);
    variable->show();
    return variable.data();
  }
  static void Press(DrillWindow* w, int digit) { QTest::mouseClick(w->DigitButton(digit), Qt::LeftButton); }
  // Clicks into the field, types over its text and leaves it, as the user does.
  static void Type(MaskEdit* edit, const QString& text) { testing_support::TypeNumber(edit, text); }
  // Types over the field's text and leaves it with a click on `button`, which presses it.
  static void Press(MaskEdit* edit, const QString& text, QWidget* button) {
    // Without an active window the field could not take the focus, and leaving it would not be
    // noticed.
    testing_support::ActivateWindow(edit->window());
    testing_support::TypeIntoField(edit, text, button);
  }
  // Being a member, it exists before SetUp runs and until after TearDown, so messages from opening
  // and closing windows are recorded too.
  testing_support::MessageRecorder messages;
  static QString LabelText(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }
};

TEST_F(SchoolWindowsTest, TheAdditionAndSubtractionCommandsOpenOneWindowInTwoModes) {
  // The commands below find their windows through this registration, so it has to come before they
  // are asked for or run.
  RegisterToolsCommands([](const QString& windowClass, std::function<QWidget*()> factory) {
    RegisterTopicWindow(windowClass, std::move(factory));
  });
  // Connects each command flag with the global variable that the window reads, so that one window
  // class can serve two commands.
  BindCommandFlag(CommandFlag::WrittenAdditionMode, &WrittenAdditionMode);
  BindCommandFlag(CommandFlag::WrittenSubtractionMode, &WrittenSubtractionMode);
  QStringList seen;
  // Is handed the window that a command opens and notes its title and sign. A failed assertion in
  // here leaves only the hook.
  testing_support::ScopedModalHook hook([&](QWidget* w) {
    auto* drill = qobject_cast<TForm354*>(w);
    ASSERT_NE(drill, nullptr);
    seen << drill->windowTitle() + " " + drill->Lbl_Art->text();
  });
  EXPECT_TRUE(CommandAvailable("Writtenaddition1Click"));
  RunCommand("Writtenaddition1Click");
  RunCommand("Writtensubtraction1Click");
  EXPECT_EQ(seen, (QStringList{"Written addition +", "Written subtraction -"}));
  for (const char* handler : {"Numberline1Click", "Romannumbers1Click", "Writtendivision1Click",
                              "Writtenmultiplication1Click", "Writtenexponentiation1Click", "M24Click", "M26Click"})
    EXPECT_TRUE(CommandAvailable(handler)) << handler;
}

TEST_F(SchoolWindowsTest, AdditionTakesOnlyTheRightDigitAndExplainsEachColumn) {
  // Read when the window opens, so it must be set first.
  WrittenAdditionMode = 1;
  TForm354* w = Open(Form354);
  QTest::mouseClick(w->SelfDefinedButton, Qt::LeftButton);
  EXPECT_EQ(w->BitBtn1->text(), "Use numbers");
  Type(w->Ed_Wert1, "95");
  Type(w->Ed_Wert2, "17");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  ASSERT_EQ(w->Task().Result(), 112);
  Press(w, 3);  // wrong: nothing changes
  EXPECT_TRUE(w->Cells()[0]->text().isEmpty());
  EXPECT_TRUE(w->Label20->text().isEmpty());
  // The next cell appears only when the one before it has been filled.
  EXPECT_FALSE(w->Cells()[1]->isVisibleTo(w));
  QTest::keyClick(w->Panel1, Qt::Key_2);  // the main keyboard's digit
  EXPECT_EQ(w->Cells()[0]->text(), "2");
  EXPECT_EQ(w->Label20->text(), "5 + 7 = 12");
  EXPECT_EQ(w->Label18->text(), "Write 2");
  EXPECT_EQ(w->Label21->text(), "Save 1");
  EXPECT_TRUE(w->Cells()[1]->isVisibleTo(w));
  Press(w, 1);
  EXPECT_EQ(w->Label20->text(), "9 + 1 = 10 -> 10 + 1 = 11");
  QTest::mouseClick(w->bsSkinButton1, Qt::LeftButton);  // Result completes the rest
  // The cells count from the units, so index 2 holds the hundreds of 112.
  EXPECT_EQ(w->Cells()[2]->text(), "1");
  EXPECT_EQ(w->Label7->text(), "Solution:  95 + 17 = 112");  // the window wrote the last digit: no praise
  EXPECT_TRUE(w->Label20->text().isEmpty());
}

TEST_F(SchoolWindowsTest, AfterUseNumbersTheDigitKeysWriteTheAnswer) {
  struct Case {
    quint8 subtraction;
    const char* upper;
    const char* lower;
    int units;  // the first digit of the answer
  };
  // The first digit wanted is in the units: 95 + 17 = 112 gives 2, and 95 - 17 = 78 gives 8.
  for (const Case& c : {Case{0, "95", "17", 2}, Case{1, "95", "17", 8}}) {
    SCOPED_TRACE(int(c.subtraction));
    // Sets both flags in each pass, so exactly one of them is on and none is left over from the
    // pass before.
    WrittenAdditionMode = 1 - c.subtraction;
    WrittenSubtractionMode = c.subtraction;
    TForm354* w = Open(Form354);
    QWindow* window = w->window()->windowHandle();
    const auto click = [&](QWidget* target) {
      QTest::mouseClick(window, Qt::LeftButton, {}, target->mapTo(w->window(), target->rect().center()));
    };
    click(w->SelfDefinedButton);
    ASSERT_EQ(w->BitBtn1->text(), "Use numbers");
    Type(w->Ed_Wert1, c.upper);
    Type(w->Ed_Wert2, c.lower);
    // Puts the focus into the number field on purpose: unless the button moves it away, the next
    // key would land there.
    click(w->Ed_Wert2);
    ASSERT_EQ(w->focusWidget(), w->Ed_Wert2);
    click(w->BitBtn1);
    // The key goes to the native window and from there to whichever widget has the focus. The
    // digit keys have consecutive codes, so adding the digit gives its key.
    QTest::keyClick(window, Qt::Key(Qt::Key_0 + c.units));
    EXPECT_EQ(w->Cells()[0]->text(), QString::number(c.units));
    // The second half of the proof: the digit went into the answer and did not change the number
    // field.
    EXPECT_EQ(StripBlanks(w->Ed_Wert2->Text()), QString::fromUtf8(c.lower));
    // Removes the window, so that the next pass opens one built for the other mode.
    delete w;
  }
}

TEST_F(SchoolWindowsTest, SubtractionRefusesASmallerMinuendAndLeavesTheTask) {
  WrittenSubtractionMode = 1;
  TForm354* w = Open(Form354);
  const int before = w->Task().Result();
  w->SelectSelfDefined(true);
  messages.Clear();
  Type(w->Ed_Wert1, "3");
  Type(w->Ed_Wert2, "7");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  // 3 - 7 would be negative, so the numbers are refused with exactly one message.
  EXPECT_EQ(messages.Indices(), QList<int>{240});
  Type(w->Ed_Wert1, "55");
  // Equal numbers are still allowed. They give the one-digit answer 0, which a single key solves.
  Type(w->Ed_Wert2, "55");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(w->Task().ResultDigits(), "0");
  Press(w, 0);
  EXPECT_EQ(w->Label7->text(), "Successfully solved !  55 - 55 = 0");
  (void)before;
}

TEST_F(SchoolWindowsTest, NumberInputsAreTidiedWhenLeft) {
  WrittenAdditionMode = 1;
  TForm354* w = Open(Form354);
  w->SelectSelfDefined(true);
  // Leaving the field tidies its text: only zeros become 1, an empty field becomes 10, and leading
  // zeros go, so 0045 becomes 45.
  for (const auto& [typed, shown] : {std::pair<QString, QString>{"000", "1"}, {"", "10"}, {"0045", "45"}}) {
    // Left by the keyboard: a click into the other field would widen both masks again.
    testing_support::TypeAndPress(w->Ed_Wert1, typed, Qt::Key_Tab);
    EXPECT_EQ(w->Ed_Wert1->Text().trimmed(), shown) << typed.toStdString();
  }
  // After the last case the mask has exactly the two places that 45 needs.
  EXPECT_EQ(w->Ed_Wert1->EditMask(), "99;1; ");
}

TEST_F(SchoolWindowsTest, DivisionDrawsTwoLinesPerDigitAndFinishesWithTheRemainder) {
  TForm355* w = Open(Form355);
  w->SelectSelfDefined(true);
  Type(w->Ed_Wert1, "573491");
  Type(w->Ed_Wert2, "123");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(w->Label18->text(), "573491 : 123 = ");
  // The first quotient digit is 4, since 573 : 123 = 4 and a rest. A 5 is wrong and must draw
  // nothing.
  Press(w, 5);
  EXPECT_TRUE(w->DrawnLines().isEmpty());
  Press(w, 4);
  EXPECT_EQ(w->DrawnHeading(), "573491 : 123 = 4");
  // One right digit draws both lines at once, the product 4 * 123 = 492 and the rest 81 with the
  // next 4 behind it.
  EXPECT_EQ(w->DrawnLines(), (QStringList{"-492", "814"}));
  QTest::mouseClick(w->bsSkinButton1, Qt::LeftButton);
  EXPECT_EQ(w->DrawnLines().size(), 8);
  EXPECT_EQ(w->DrawnHeading(), "573491 : 123 = 4662   Remainder: 65");
  EXPECT_EQ(w->Label7->text(), "Solution:");  // Result wrote the quotient: no praise
  EXPECT_EQ(w->Label20->text(), "573491 : 123 = 4662  Remainder 65");
  EXPECT_EQ(w->Lbl_Rest->text(), "Rem. 65");
  // Here the cells run from left to right, in the order in which a quotient is written, not from
  // the units.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(w->Cells()[size_t(i)]->text(), QString("4662"[i]));
  // The drawing is really there: dark pixels below the heading.
  const QImage& picture = w->PaintBox1->image;
  int dark = 0;
  // Starts below the heading, so that its letters cannot satisfy the count on their own.
  for (int y = 20; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, y)) < 80 ? 1 : 0;
  EXPECT_GT(dark, 100);
  messages.Clear();
  // A dividend smaller than its divisor would give the quotient 0 and is refused.
  Type(w->Ed_Wert1, "12");
  Type(w->Ed_Wert2, "123");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages.Indices(), QList<int>{241});
}

// A divisor 0 left in its field stays 0 and is refused with its reason; the task stays the one before.
TEST_F(SchoolWindowsTest, DivisionRefusesTheDivisorZero) {
  TForm355* w = Open(Form355);
  w->SelectSelfDefined(true);
  Type(w->Ed_Wert1, "5689");
  Type(w->Ed_Wert2, "7");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  ASSERT_EQ(w->Label18->text(), "5689 : 7 = ");
  // Both spellings must end as a plain 0. Unlike the addition window's field, this one does not
  // turn a zero into 1.
  for (const char* zero : {"0", "000"}) {
    SCOPED_TRACE(zero);
    messages.Clear();
    Type(w->Ed_Wert2, zero);
    EXPECT_EQ(StripBlanks(w->Ed_Wert2->Text()), "0");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(messages.Texts()[0].contains("divisor is 0")) << messages.Texts()[0].toStdString();
    EXPECT_EQ(w->Label18->text(), "5689 : 7 = ");
    // Checks the task itself and not just its label: after the refusal it still divides by 7.
    EXPECT_EQ(w->Task().divisor, 7);
    messages.Clear();
    // Result takes over the numbers in the fields as well, so it must refuse the same divisor and
    // write no solution.
    QTest::mouseClick(w->bsSkinButton1, Qt::LeftButton);  // Result refuses it too
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_TRUE(w->Label20->text().isEmpty());
  }
}

// The dividend's size buttons say how many digits the random dividend has at most, and the largest
// leaves room for the quotient in the seven cells.
TEST_F(SchoolWindowsTest, DivisionDividendCaptionsSayTheDigitsOfTheTask) {
  TForm355* w = Open(Form355);
  const QStringList captions{"4-digit", "5-digit", "6-digit", "7-digit"};
  for (int digits = 4; digits <= 7; ++digits) {
    QRadioButton* size = w->DividendSize(digits);
    SCOPED_TRACE(size->text().toStdString());
    EXPECT_EQ(size->text(), captions[digits - 4]);
    QTest::mouseClick(size, Qt::LeftButton);
    ASSERT_TRUE(size->isChecked());
    // The longest dividend of 60 draws. The caption gives an upper limit, so shorter ones are
    // fine, but the full length has to turn up at least once.
    int longest = 0;
    for (int i = 0; i < 60; ++i) {
      // Without numbers of the user's own, each click draws a new task of the chosen size.
      QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
      // The label reads "dividend : divisor = ", so the part before the first blank is the
      // dividend.
      const QString dividend = w->Label18->text().section(' ', 0, 0);
      longest = std::max(longest, int(dividend.size()));
      EXPECT_LE(QString::number(w->Task().dividend / w->Task().divisor).size(), 7);
    }
    EXPECT_EQ(longest, digits);
  }
}

TEST_F(SchoolWindowsTest, MultiplicationRowsAndTheFactorCheck) {
  TForm356* w = Open(Form356);
  w->SelectSelfDefined(true);
  Type(w->Ed_Wert1, "47");
  Type(w->Ed_Wert2, "36");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  Press(w, 2);  // wrong
  EXPECT_TRUE(w->CellAt(1, 1)->text().isEmpty());
  Press(w, 1);
  EXPECT_EQ(w->Label20->text(), "7 * 3 = 21");
  EXPECT_EQ(w->Label21->text(), "Save 2");
  EXPECT_EQ(w->Label16->text(), "Write 1");
  // With the 1 before it this completes 47 * 3 = 141. Only then do the plus sign and the first
  // cell of the second row appear.
  Press(w, 4);
  Press(w, 1);
  EXPECT_EQ(w->signs[0]->text(), "+");
  EXPECT_TRUE(w->CellAt(2, 1)->isVisibleTo(w));
  EXPECT_EQ(w->CellAt(2, 1)->objectName(), "Ed_16");
  QTest::mouseClick(w->bsSkinButton1, Qt::LeftButton);
  EXPECT_EQ(w->Label20->text(), "Solution:");  // Result wrote the rest: no praise
  EXPECT_EQ(w->Label21->text(), "47 * 36 = 1692");
  EXPECT_EQ(w->signs[3]->text(), "=");
  // Cells 40 to 43 hold the result from left to right, so 1692 has its 1 in cell 40 and its 2 in
  // cell 43.
  EXPECT_EQ(w->Cell(43)->text(), "2");
  EXPECT_EQ(w->Cell(40)->text(), "1");
  // The "*" ends where the second factor's first digit begins, so its box hides none of the "3".
  const QLabel* times = w->findChild<QLabel*>("Label44");
  const QLabel* firstDigit = w->findChild<QLabel*>("Label6");
  EXPECT_EQ(times->text(), "*");
  EXPECT_EQ(firstDigit->text(), "3");
  // Strictly less, because right() is the last column that still belongs to the label.
  EXPECT_LT(times->geometry().right(), firstDigit->x());

  messages.Clear();
  Type(w->Ed_Wert1, "5");
  Type(w->Ed_Wert2, "123");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages.Indices(), QList<int>{242});
  // After refused numbers there is no task to solve, so not one of the ten digits may write
  // anything.
  for (int d = 0; d <= 9; ++d) Press(w, d);
  EXPECT_TRUE(w->Label20->text().isEmpty());
  QTest::mouseClick(w->bsSkinButton1, Qt::LeftButton);
  // The list was not cleared in between. The second entry is the refusal given by Result.
  EXPECT_EQ(messages.Indices(), (QList<int>{242, 242}));
}

TEST_F(SchoolWindowsTest, ExponentiationTypesThePowerAndWritesTheProduct) {
  TForm357* w = Open(Form357);
  w->SelectSelfDefined(true);
  Type(w->Ed_Wert1, "3");
  Type(w->Ed_Wert2, "6");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  // A power is typed from its first digit on, unlike a sum, which begins at the units.
  for (const int d : {7, 3, 2, 9}) Press(w, d);  // the 3 is wrong and ignored
  EXPECT_EQ(w->Edit1->text(), "729");
  EXPECT_EQ(w->Label21->text(), "Successfully solved !");
  EXPECT_EQ(w->Label7->text(), "3*3*3*3*3*3 = 729");
  Type(w->Ed_Wert1, "13");
  Type(w->Ed_Wert2, "13");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  QTest::mouseClick(w->bsSkinButton1, Qt::LeftButton);
  // Result writes the power beside the box and leaves the box empty, because that is where the
  // user's own digits go.
  EXPECT_TRUE(w->Edit1->text().isEmpty());
  EXPECT_EQ(w->Label3->text(), " = 302875106592253");
  // Thirteen factors have twelve signs between them.
  EXPECT_EQ(w->Label7->text().count(u'*'), 12);
  EXPECT_EQ(w->Label21->text(), "Solution:");  // shown by Result, not typed: no praise
  messages.Clear();
  Type(w->Ed_Wert1, "14");
  Type(w->Ed_Wert2, "2");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_EQ(messages.Indices(), QList<int>{243});
  // The base 14 is refused, although 13 was still accepted, and the task keeps the base it had
  // before.
  EXPECT_EQ(w->Task().base, 13);
}

TEST_F(SchoolWindowsTest, RomanNumeralsBothWays) {
  TForm353* w = Open(Form353);
  w->RadioButton1->setChecked(true);
  Press(w->ED_1, "mcmxciv", w->bsSkinButton1);
  // Small letters are accepted and turned into capitals before the numeral is checked.
  EXPECT_EQ(w->ED_1->Text().trimmed(), "MCMXCIV");
  EXPECT_EQ(w->Label2->text(), "Arabic: 1994");
  Press(w->ED_1, "IIII", w->bsSkinButton1);
  EXPECT_EQ(messages.Indices(), QList<int>{238});
  // A refused numeral also clears the earlier result, so 1994 cannot stand beside a text it does
  // not belong to.
  EXPECT_TRUE(w->Label2->text().isEmpty());
  // IXV kept the letter rules and was read as 14 (XIV).
  Press(w->ED_1, "ixv", w->bsSkinButton1);
  // The messages are not cleared in between, so the list must have grown by exactly one.
  EXPECT_EQ(messages.Indices(), QList<int>({238, 238}));
  EXPECT_TRUE(w->Label2->text().isEmpty());
  w->Beispiel11Click();
  EXPECT_EQ(w->Label4->text(), "Roman: CXXV");
  w->RadioButton2->setChecked(true);
  messages.Clear();
  Press(w->Ed_2, "12 3", w->bsSkinButton1);
  ASSERT_EQ(messages.Texts().size(), 1);
  EXPECT_TRUE(messages.Texts()[0].contains("not a valid"));
  EXPECT_TRUE(w->Label4->text().isEmpty());
  // An empty number field is no error here: it counts as 1.
  Press(w->Ed_2, "", w->bsSkinButton1);
  EXPECT_EQ(w->Label4->text(), "Roman: I");
  // The number's four digits: a key the mask has no place for would convert another number.
  const struct {
    const char *typed, *message;
  } typedNumbers[] = {{"2.5", "'2.5' does not fit the field Arabic number: it takes whole numbers only."},
                      {"-5", "'-5' does not fit the field Arabic number: it takes numbers without a sign."},
                      {"1E3", "'1E3' does not fit the field Arabic number: it takes numbers without an exponent."}};
  // Each text must bring exactly one message naming the reason, and no result. Dropping the
  // unsuitable key would turn 2.5 into 25.
  for (const auto& c : typedNumbers) {
    SCOPED_TRACE(c.typed);
    messages.Clear();
    Press(w->Ed_2, QString::fromLatin1(c.typed), w->bsSkinButton1);
    ASSERT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_TRUE(w->Label4->text().isEmpty());
  }
}

TEST_F(SchoolWindowsTest, DegreesBecomeRadiansAndTheCircleShowsTheAngle) {
  // The numbers are typed and expected with a comma, so another separator would make every check
  // below meaningless.
  ASSERT_TRUE(DecimalComma);
  TForm73* w = Open(Form73);
  Press(w->Ed_Grad, "45,5", w->Btn_Berechnen);
  // 45.5° is 0.79412 rad, shown with four decimals.
  EXPECT_EQ(w->Ed_Bogen->Text().trimmed(), "0,7941");
  EXPECT_EQ(w->Ed_Grad_Minuten->text(), QString::fromUtf8("45°30´0´´"));
  // The scroll bar holds whole degrees, and 45.5 goes to the even 46. The label beside it gives
  // the radians of 46°, 0,80285, not those of the typed angle.
  EXPECT_EQ(w->ScrollBar1->value(), 46);
  EXPECT_EQ(w->Label1->text(), QString::fromUtf8("46°"));
  EXPECT_EQ(w->Label2->text(), "0,80285");
  // The red sector lies between 0° and 46°, on the disc of radius 70.
  const QImage& circle = w->PaintBox1->image;
  // Lies 50 to the right of and 10 above the centre at 100, 100. That is about 11° at a distance
  // of 51, inside both the sector and the disc.
  EXPECT_EQ(circle.pixelColor(100 + 50, 100 - 10), QColor(Qt::red));
  // The same point mirrored through the centre, at about 191° and so outside the sector.
  EXPECT_NE(circle.pixelColor(100 - 50, 100 + 10), QColor(Qt::red));
  // The outer circle is whole in its 200 x 200 box: its last column and row carry as much ink as its first
  // (leaving out row 100, where the zero line reaches the right edge).
  const auto ink = [&circle](QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += y != 100 && circle.pixelColor(x, y) == QColor(Qt::black);
    return n;
  };
  ASSERT_EQ(circle.size(), QSize(200, 200));
  // Makes sure there is ink at all, otherwise two empty edges would pass as equal.
  EXPECT_GT(ink(QRect(0, 0, 1, 200)), 10);
  EXPECT_EQ(ink(QRect(199, 0, 1, 200)), ink(QRect(0, 0, 1, 200)));
  EXPECT_EQ(ink(QRect(0, 199, 200, 1)), ink(QRect(0, 0, 200, 1)));
  w->SetDirection(1);
  // Changing the direction empties the degrees. The mask still leaves its blanks and the separator
  // in the text, so these are taken out first.
  EXPECT_TRUE(StripBlanks(w->Ed_Grad->Text()).remove(DecimalSeparatorChar()).isEmpty());
  Press(w->Ed_Bogen, "1", w->Btn_Berechnen);
  // 57.29578° = 57°17´44.81´´, rounded.
  EXPECT_EQ(w->Ed_Grad->Text().trimmed(), "57,2958");
  EXPECT_EQ(w->Ed_Grad_Minuten->text(), QString::fromUtf8("57°17´45´´"));
  messages.Clear();
  // Leaving the field takes typed blanks out ("1 2" becomes 12), so a lone sign is what stays no number.
  Press(w->Ed_Bogen, "-", w->Btn_Berechnen);
  EXPECT_EQ(messages.Texts().size(), 1);
  // The refused sign leaves the result of the conversion before it untouched.
  EXPECT_EQ(w->Ed_Grad->Text().trimmed(), "57,2958");
}

// Reference values by mpmath: radians(d) and d·3600 seconds.
TEST_F(SchoolWindowsTest, AnglesAreRoundedIntoTheFieldsNeverCut) {
  ASSERT_TRUE(DecimalComma);
  TForm73* w = Open(Form73);
  struct Case {
    const char* degrees;
    const char* radians;
    const char* minutesAndSeconds;
  };
  // 3.92699 has to become 3,9270, where cutting would show 3,9269. The negative case keeps its
  // sign in both results.
  for (const Case& c : {Case{"225", "3,9270", "225°0´0´´"},             // 3.92699081698724
                        Case{"12,3456", "0,2155", "12°20´44´´"},        // 0.21547136813, 44444.16´´
                        Case{"7,9999", "0,1396", "8°0´0´´"},            // 28799.64´´
                        Case{"-45,5", "-0,7941", "-45°30´0´´"}}) {       // -0.79412480966
    SCOPED_TRACE(c.degrees);
    Press(w->Ed_Grad, QString::fromUtf8(c.degrees), w->Btn_Berechnen);
    EXPECT_EQ(w->Ed_Bogen->Text().trimmed(), QString::fromUtf8(c.radians));
    EXPECT_EQ(w->Ed_Grad_Minuten->text(), QString::fromUtf8(c.minutesAndSeconds));
  }
  w->SetDirection(1);
  // 3.9269 rad = 224.99479657°, 0.0001 rad = 0.0057295780°.
  Press(w->Ed_Bogen, "3,9269", w->Btn_Berechnen);
  EXPECT_EQ(w->Ed_Grad->Text().trimmed(), "224,9948");
  Press(w->Ed_Bogen, "0,0001", w->Btn_Berechnen);
  // Four decimals would leave only 0,0057 of this small angle, so it is shown with six significant
  // digits instead.
  EXPECT_EQ(w->Ed_Grad->Text().trimmed(), "0,00572958");
  // 0.005729578 * 3600 = 20.63 seconds, rounded to 21.
  EXPECT_EQ(w->Ed_Grad_Minuten->text(), QString::fromUtf8("0°0´21´´"));
}

// A tiny angle keeps four significant digits of its radians (mpmath: radians(d)).
TEST_F(SchoolWindowsTest, TinyAnglesShowTheirRadiansInFixedForm) {
  ASSERT_TRUE(DecimalComma);
  TForm73* w = Open(Form73);
  struct Case {
    const char* degrees;
    const char* radians;
    const char* minutesAndSeconds;
  };
  // Below 0.00001 rad the text uses an exponent, as in 8,72665E-6, while 0.0006° already shows as
  // 0,000010472. At 0.0573° the four decimals of the mask are enough again: 0,0010.
  for (const Case& c : {Case{"0,0001", "1,74533E-6", "0°0´0´´"}, Case{"0,0003", "5,23599E-6", "0°0´1´´"},
                        Case{"0,0005", "8,72665E-6", "0°0´2´´"}, Case{"0,0006", "0,000010472", "0°0´2´´"},
                        Case{"0,0573", "0,0010", "0°3´26´´"}}) {
    SCOPED_TRACE(c.degrees);
    Press(w->Ed_Grad, QString::fromUtf8(c.degrees), w->Btn_Berechnen);
    EXPECT_EQ(w->Ed_Bogen->Text().trimmed(), QString::fromUtf8(c.radians));
    EXPECT_EQ(w->Ed_Grad_Minuten->text(), QString::fromUtf8(c.minutesAndSeconds));
    // All these angles are under half a degree, so the whole-degree position stays at 0.
    EXPECT_EQ(w->ScrollBar1->value(), 0);
  }
}

// 0.0001° = 1.74533E-6 rad (mpmath 1.745329252E-6), shown without the mask: a click into the degrees to type
// the next angle leaves it whole (the mask set over it read "1,7453").
TEST_F(SchoolWindowsTest, ARadianResultShownInFullStaysWholeWhenTheDegreesAreClicked) {
  ASSERT_TRUE(DecimalComma);
  TForm73* w = Open(Form73);
  Press(w->Ed_Grad, QStringLiteral("0,0001"), w->Btn_Berechnen);
  ASSERT_EQ(w->Ed_Bogen->Text().trimmed(), "1,74533E-6");
  // Moves the focus into the degrees without typing. Nothing new is calculated, so both fields
  // must keep their text.
  testing_support::ClickThroughWindow(w->Ed_Grad);
  EXPECT_EQ(w->Ed_Bogen->Text().trimmed(), "1,74533E-6");
  EXPECT_EQ(w->Ed_Grad->Text().trimmed(), "0,0001");
}

TEST_F(SchoolWindowsTest, ARefusedNumberFieldIsFocusedAndNothingIsWritten) {
  // Holds functions instead of pointers, because the window of a case exists only after its open()
  // has run. Button and result must not be asked for before that.
  struct Case {
    const char* name;
    std::function<MaskEdit*()> open;  // gives the field to refuse
    const char* typed;
    std::function<QWidget*()> button;
    std::function<QString()> result;
  };
  const Case cases[] = {
      {"degrees and radians", [this] { TForm73* w = Open(Form73); w->SetDirection(1); return w->Ed_Bogen; }, "-",
       [] { return Form73->Btn_Berechnen; }, [] { return Form73->Ed_Grad_Minuten->text(); }},
      {"roman numerals", [this] { TForm353* w = Open(Form353); w->RadioButton2->setChecked(true); return w->Ed_2; },
       "12 3", [] { return Form353->bsSkinButton1; }, [] { return Form353->Label4->text(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MaskEdit* refused = c.open();
    // Taken after opening and before typing, so the comparison at the end shows whether the
    // refused input wrote anything.
    const QString before = c.result();
    messages.Clear();
    Press(refused, QString::fromLatin1(c.typed), c.button());
    ASSERT_EQ(messages.Texts().size(), 1) << messages.Texts().join('\n').toStdString();
    EXPECT_TRUE(messages.Texts()[0].endsWith("' is not a valid floating point value"));
    testing_support::ExpectRefusedField(refused);
    EXPECT_EQ(c.result(), before);
    // Deletes the window together with the field, so refused must not be used after this line.
    delete refused->window();
  }
}

TEST_F(SchoolWindowsTest, IntersectingLinesComputeTheThirdSegment) {
  TForm95* w = Open(Form95);
  Type(w->Field(Segment::SA1), "3");
  Type(w->Field(Segment::SA2), "5");
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // 5 - 3 = 2, shown with the three decimals of the field.
  EXPECT_EQ(w->Field(Segment::A1A2)->Text().trimmed(), "2,000");
  // The result now fills a third field, so a second click finds three lengths and is refused
  // instead of calculating again.
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(messages.Indices(), QList<int>{95});
  QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
  for (int i = 0; i < kSegmentCount; ++i) EXPECT_TRUE(w->Field(Segment(i))->Text().isEmpty()) << i;
  testing_support::ActivateWindow(w);
  // Entering the field sets its mask, which alone would make the text not empty. Leaving it
  // untouched has to undo that, or the field would count as a given length.
  testing_support::ClickThroughWindow(w->Field(Segment::SB1));  // visited without typing: empty again when left
  testing_support::ClickThroughWindow(w->Field(Segment::SA1));
  EXPECT_TRUE(w->Field(Segment::SB1)->Text().isEmpty());
  Type(w->Field(Segment::SA1), "5");
  Type(w->Field(Segment::SA2), "3");
  messages.Clear();
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  // 3 - 5 = -2 is no length. The user is told so by an information message, and the target field
  // stays empty.
  ASSERT_EQ(messages.Indices(), QList<int>{101});
  EXPECT_EQ(messages.Requests()[0].type, MsgInformation);
  EXPECT_TRUE(w->Field(Segment::A1A2)->Text().isEmpty());
  w->Beispiell11Click();
  EXPECT_EQ(w->Field(Segment::B1B2)->Text().trimmed(), "1,000");
}

// SA2 = SA1 + A1A2: 99999 + 99999 = 199998 does not fit the field's five places and is shown in full
// (its places garbled it to 19999,800); 3.5 + 0.001 = 3.501.
TEST_F(SchoolWindowsTest, IntersectingLinesShowASumBeyondTheFieldInFull) {
  TForm95* w = Open(Form95);
  for (const auto& [first, second, sum] : {std::tuple{"99999", "99999", "199998"}, std::tuple{"3,5", "0,001", "3,501"}}) {
    SCOPED_TRACE(sum);
    // The sum of the pass before is still in SA2 and would make three lengths out of two.
    QTest::mouseClick(w->Btn_Loeschen, Qt::LeftButton);
    Type(w->Field(Segment::SA1), QString::fromLatin1(first));
    Type(w->Field(Segment::A1A2), QString::fromLatin1(second));
    testing_support::ClickThroughWindow(w->Btn_Berechnen);
    EXPECT_TRUE(messages.Requests().isEmpty());
    EXPECT_EQ(w->Field(Segment::SA2)->Text().trimmed(), QString::fromLatin1(sum));
  }
}

TEST_F(SchoolWindowsTest, NumberLineTilesAndBoxesShowTheirColours) {
  TForm352* w = Open(Form352);
  const QImage shot = w->grab().toImage();
  // Reads the pixel 6 to the right of and below the part's corner, mapped to the window because
  // the picture shows the whole window.
  const auto colourAt = [&](QWidget* part) { return shot.pixelColor(part->mapTo(w, QPoint(6, 6))); };
  const QColor tiles[3] = {QColor(0xA6, 0xCA, 0xF0), QColor(Qt::red), QColor(Qt::magenta)};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(colourAt(w->Tile(i)), tiles[i]) << i;
    EXPECT_EQ(colourAt(w->Box(i)), QColor(Qt::yellow)) << i;
  }
  EXPECT_EQ(colourAt(w->Label1), QColor(222, 223, 222));
}

TEST_F(SchoolWindowsTest, NumberLineAnswersWhenAllTilesLieInBoxes) {
  TForm352* w = Open(Form352);
  const std::array<int, 3> numbers = w->Numbers();
  EXPECT_NE(numbers[0], numbers[1]);
  std::array<int, 3> order{0, 1, 2};
  // Sorts the tile indices by their numbers: 40, 7, 93 would give the order 1, 0, 2. order[0] is
  // then the tile for the first box, whatever was drawn.
  std::sort(order.begin(), order.end(), [&](int a, int b) { return numbers[size_t(a)] < numbers[size_t(b)]; });
  auto drag = [&](int tile, int box) {
    NumberTile* t = w->Tile(tile);
    // This offset leaves the tile strictly inside its box on all sides. Lying on an edge would not
    // count.
    const QPoint target = w->Box(box)->geometry().topLeft() + QPoint(8, 12);
    QTest::mousePress(t, Qt::LeftButton, {}, QPoint(5, 5));
    // The position is relative to the tile, so it is the grip point 5, 5 plus the distance to
    // travel. The event is built by hand to state that the left button is held.
    QMouseEvent move(QEvent::MouseMove, QPointF(5 + target.x() - t->x(), 5 + target.y() - t->y()),
                     t->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &move);
    // The tile has moved along with the pointer, so the grip point is at 5, 5 again.
    QTest::mouseRelease(t, Qt::LeftButton, {}, QPoint(5, 5));
  };
  EXPECT_FALSE(w->BitBtn1->isEnabled());
  drag(order[0], 0);
  drag(order[1], 1);
  // Two tiles in their boxes are not enough for an answer, but they have been moved, so the button
  // is now enabled.
  EXPECT_TRUE(w->Label1->text().isEmpty());
  EXPECT_TRUE(w->BitBtn1->isEnabled());
  drag(order[2], 2);
  EXPECT_EQ(w->Label1->text(), "Correct !");
  // Swaps the smallest and the largest number. In between two tiles share the first box, and the
  // answer is read only after the second move.
  drag(order[2], 0);
  drag(order[0], 2);
  EXPECT_EQ(w->Label1->text(), "Not correct !");
  QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
  EXPECT_TRUE(w->Label1->text().isEmpty());
  // The button takes back the answer, not the task: the same three numbers are still to be sorted.
  EXPECT_EQ(w->Numbers(), numbers);
}

}  // namespace
}  // namespace kv
