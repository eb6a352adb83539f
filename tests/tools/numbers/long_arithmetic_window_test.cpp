/*
 * Operates Form339 through its fields, digit keys and operation buttons, with operands in Edit5
 * and Edit6, the result in Edit1 and a remainder in Ed_Rest. Factorial, digit keys and memory
 * recall act on the operand that was focused last, so the order in which a test fills the fields
 * matters. The fixture leaves old text in LongMemory before it creates the window, to show that a
 * new window starts with an empty memory.
 */
#include "tools/numbers/long_arithmetic_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "support/message_recorder.h"
#include "support/qt_print.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

class LongWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    LongMemory = QStringLiteral("left over");
    CreateFormOnce(Form339);
    ASSERT_TRUE(Form339);
  }
  void TearDown() override {
    delete Form339.data();
    ResetSharedState();
  }
  // The enum value is the index into the button array, so both have to keep the same order.
  // click() acts at once and also works while the window is not shown.
  void Press(LongButton button) { Form339->operationButtons_[std::size_t(button)]->click(); }
  // Makes the field the focused operand before filling it. setText() passes by any validator, so
  // invalid text such as "1a" reaches the calculation.
  void Type(QLineEdit* edit, const QString& text) {
    Form339->FocusOperand(edit);
    edit->setText(text);
  }
};

TEST_F(LongWindowTest, ExamplesGiveTheExactSumQuotientAndRemainder) {
  EXPECT_TRUE(LongMemory.isEmpty());
  Form339->Item(QStringLiteral("Beispiell11"))->trigger();
  EXPECT_EQ(Form339->Edit1->text(), "53440771212447989136");
  // isHidden() reports the widget's own state; isVisible() would be false for everything here,
  // since the window is never shown.
  EXPECT_TRUE(Form339->Ed_Rest->isHidden());
  Form339->Item(QStringLiteral("Beispiel21"))->trigger();
  EXPECT_EQ(Form339->Edit1->text(), "43286674417");
  EXPECT_EQ(Form339->Ed_Rest->text(), "1069896698");
  EXPECT_FALSE(Form339->Ed_Rest->isHidden());
  EXPECT_FALSE(Form339->Lbl_Rest->isHidden());
}

TEST_F(LongWindowTest, TheKeysStayInPlaceWhenTheRemainderAppearsAndGoes) {
  Form339->show();
  QCoreApplication::processEvents();
  QWindow* window = Form339->windowHandle();
  // The click goes to the window at the button's centre, so it reaches whatever stands there, as a
  // real mouse click would.
  const auto click = [window](QWidget* w) { QTest::mouseClick(window, Qt::LeftButton, {}, w->mapTo(Form339, w->rect().center())); };
  // Collects the place of every button in window coordinates, to be compared before, during and
  // after the remainder is on show.
  const auto keyPlaces = [] {
    QList<QPoint> places;
    for (QWidget* w : Form339->findChildren<QPushButton*>()) places << w->mapTo(Form339, QPoint(0, 0));
    return places;
  };
  const QList<QPoint> before = keyPlaces();
  const QSize size = Form339->size();
  testing_support::ActivateWindow(Form339);
  testing_support::TypeIntoField(Form339->Edit5, QStringLiteral("100"), Form339->Edit6);
  testing_support::TypeIntoField(Form339->Edit6, QStringLiteral("7"), Form339->operationButtons_[std::size_t(LongButton::Divide)]);
  QCoreApplication::processEvents();
  // 100 = 14 * 7 + 2.
  ASSERT_EQ(Form339->Ed_Rest->text(), "2");
  EXPECT_TRUE(Form339->Ed_Rest->isVisible());
  EXPECT_EQ(keyPlaces(), before);
  EXPECT_EQ(Form339->size(), size);
  // The operands are still 100 and 7; an addition has no remainder, so the field must go without
  // the keys moving into its place.
  click(Form339->operationButtons_[std::size_t(LongButton::Add)]);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form339->Edit1->text(), "107");
  EXPECT_TRUE(Form339->Ed_Rest->isHidden());
  EXPECT_EQ(keyPlaces(), before);
  EXPECT_EQ(Form339->size(), size);
}

TEST_F(LongWindowTest, DivisionByZeroIsRefusedAndLeavesTheOperandsAsTyped) {
  testing_support::MessageRecorder messages;
  Type(Form339->Edit5, QStringLiteral("  123 "));
  Type(Form339->Edit6, QStringLiteral("0"));
  Press(LongButton::Divide);
  EXPECT_EQ(messages.Indices(), QList<int>{109});
  // The blanks around the number survive, so a refusal does not rewrite the field with a tidied
  // operand.
  EXPECT_EQ(Form339->Edit5->text(), "  123 ");
  EXPECT_EQ(Form339->Edit6->text(), "0");
  EXPECT_EQ(Form339->Edit1->text(), "");
}

TEST_F(LongWindowTest, InvalidAndEmptyOperands) {
  testing_support::MessageRecorder messages;
  Type(Form339->Edit5, QStringLiteral("12"));
  for (const char* bad : {"1a", "--1", "-"}) {
    Type(Form339->Edit6, QString::fromLatin1(bad));
    // Square is in the list too: it refuses a bad second operand although its result does not
    // depend on it.
    for (LongButton b : {LongButton::Add, LongButton::Subtract, LongButton::Multiply, LongButton::Divide,
                         LongButton::Square, LongButton::Gcd, LongButton::Lcm}) {
      // Emptied before each press, so that exactly one message per press is proved.
      messages.Clear();
      Press(b);
      EXPECT_EQ(messages.Indices(), QList<int>{234}) << bad << int(b);
    }
  }
  messages.Clear();
  Type(Form339->Edit6, QString());
  Press(LongButton::Add);
  // An empty operand counts as not yet typed: no message, and no result either.
  EXPECT_TRUE(messages.Indices().isEmpty());
  EXPECT_EQ(Form339->Edit1->text(), "");
}

TEST_F(LongWindowTest, EqualNumbersSubtractToZero) {
  Type(Form339->Edit5, QStringLiteral("-98765432109876543210"));
  Type(Form339->Edit6, QStringLiteral("-98765432109876543210"));
  Press(LongButton::Subtract);
  // Two equal negative numbers must give a plain 0 without a sign.
  EXPECT_EQ(Form339->Edit1->text(), "0");
}

TEST_F(LongWindowTest, FactorialReplacesTheFocusedOperand) {
  testing_support::MessageRecorder messages;
  Type(Form339->Edit6, QStringLiteral("7"));
  // Edit5 is filled last and so is the focused operand; Edit6 has to keep its 7.
  Type(Form339->Edit5, QStringLiteral("20"));
  Press(LongButton::Factorial);
  EXPECT_EQ(Form339->Edit5->text(), "2432902008176640000");
  EXPECT_EQ(Form339->Edit6->text(), "7");
  Type(Form339->Edit5, QStringLiteral("0"));
  Press(LongButton::Factorial);
  EXPECT_EQ(Form339->Edit5->text(), "1");
  Type(Form339->Edit5, QStringLiteral("1000"));
  Press(LongButton::Factorial);
  EXPECT_EQ(Form339->Edit5->text(), "1000");  // refused, kept for the user to mend
  Type(Form339->Edit5, QStringLiteral("-3"));
  Press(LongButton::Factorial);
  EXPECT_EQ(Form339->Edit5->text(), "-3");
  EXPECT_EQ(messages.Indices(), QList<int>({233, 234}));
}

TEST_F(LongWindowTest, DigitButtonsAndMemory) {
  // Nothing has been focused yet, so this also shows that Edit5 takes the digits in a new window.
  Form339->digitButtons_[0]->click();
  EXPECT_EQ(Form339->Edit5->text(), "");
  Form339->digitButtons_[5]->click();
  Form339->digitButtons_[0]->click();
  EXPECT_EQ(Form339->Edit5->text(), "50");
  Type(Form339->Edit6, QStringLiteral("2"));
  Press(LongButton::Multiply);
  EXPECT_EQ(Form339->Edit1->text(), "100");
  // The operands are 50 and 2, so the 100 recalled below can only come from the result.
  Form339->Btn_Mem_In->click();
  Form339->Btn_Loesch_Eingabe->click();
  Form339->FocusOperand(Form339->Edit5);
  Form339->Btn_Mem_R->click();
  EXPECT_EQ(Form339->Edit5->text(), "100");
  Form339->Btn_Loesch_Alles->click();
  // After Btn_Loesch_Alles the recall brings nothing back: it empties the memory too, whereas
  // Btn_Loesch_Eingabe left it alone.
  Form339->Btn_Mem_R->click();
  EXPECT_EQ(Form339->Edit5->text(), "");
}

}  // namespace
}  // namespace kv
