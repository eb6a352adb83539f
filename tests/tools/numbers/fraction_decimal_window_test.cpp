/*
 * Drives the window Form337 by menu items, typed fields and radio buttons, and compares what it
 * shows with exact values. Results set off by BitBtn2 and Btn_Per_Bruch are read from Image1,
 * those of BitBtn3 from Edit5 and Lbl_Dezi, those of BitBtn4 from Image2. The fixture builds a new
 * window for every test and starts with the decimal comma, a shared flag that a test may switch
 * while it runs. Refused input is checked by the message indices a recorder collects, and by what
 * the fields or pictures hold afterwards. ExpectReadable adds a check of the painted layout for
 * long results.
 */
#include "tools/numbers/fraction_decimal_window.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "core/decimal_separator.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/qt_print.h"
#include "support/type_into_field.h"
#include "support/type_number.h"

namespace kv {
namespace {

class FractionWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    // DecimalComma outlives the window, and one test changes it, so the old value is kept here and
    // put back in TearDown.
    oldComma_ = DecimalComma;
    DecimalComma = true;
    CreateFormOnce(Form337);
    // A fatal failure in SetUp keeps the test body from running, so the bodies may use Form337
    // without checking it.
    ASSERT_TRUE(Form337);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp; deleting a null pointer does nothing, so that case
    // needs no branch.
    delete Form337.data();
    DecimalComma = oldComma_;
    ResetSharedState();
  }
  bool oldComma_ = true;
};

TEST_F(FractionWindowTest, ExamplesShowTheirResults) {
  Form337->Item(QStringLiteral("Beispiell11"))->trigger();
  // The digits 557 repeat after 0,15: 15/100 + 557/99900 = (14985 + 557)/99900 = 15542/99900,
  // halved to 7771/49950.
  EXPECT_EQ(Form337->Image1->Texts(), QStringList({"0,15557", "=", "15542", "99900", "=", "7771", "49950"}));
  Form337->Item(QStringLiteral("Beispiel21"))->trigger();
  // A value above 1 is written as a mixed number: whole part 2, then 2415/10000, and the same
  // again with the fraction divided by 5.
  EXPECT_EQ(Form337->Image1->Texts(), QStringList({"2,2415", "=", "2", "2415", "10000", "=", "2", "483", "2000"}));
  Form337->Item(QStringLiteral("BeispielMultiplikation1"))->trigger();
  // This is 557/177 by Euclid's steps: 3 rest 26, 177/26 = 6 rest 21, 26/21 = 1 rest 5, 21/5 = 4
  // rest 1, 5/1 = 5.
  EXPECT_EQ(Form337->Edit5->text(), "3;6;1;4;5");
  EXPECT_EQ(Form337->Lbl_Dezi->text(), " = 3,1468926554");
  EXPECT_FALSE(Form337->Lbl_Dezi->isHidden());
  Form337->Item(QStringLiteral("BeispielDivision1"))->trigger();
  EXPECT_TRUE(Form337->RadioButton1->isChecked());
  EXPECT_EQ(Form337->Edit5->text(), "2;4;7;9;1;2;2");
  Form337->Item(QStringLiteral("BeispielKettenbruchDezaimalzahl1"))->trigger();
  // 225/157 = 1.43312101..., rounded to eight decimals.
  EXPECT_EQ(Form337->Image2->Texts(), QStringList({"1,43312102", "=", "225", "157"}));
}

// Every arrow of the group titles and buttons stands between blanks ("Number -> Continued fraction").
TEST_F(FractionWindowTest, ArrowsStandBetweenBlanks) {
  QStringList texts;
  for (const QGroupBox* box : Form337->findChildren<QGroupBox*>()) texts << box->title();
  for (const QPushButton* button : Form337->findChildren<QPushButton*>()) texts << button->text();
  int arrows = 0;
  for (const QString& text : texts) {
    if (!text.contains("->")) continue;
    ++arrows;
    // Both counts agree only if each arrow has a blank on both sides; one at the very start or end
    // of a text fails too.
    EXPECT_TRUE(text.count("->") == text.count(" -> ")) << text.toStdString();
  }
  // The number of texts is fixed so that the loop cannot pass by finding no arrow at all. A text
  // with several arrows counts once.
  EXPECT_EQ(arrows, 7);
}

TEST_F(FractionWindowTest, TheDecimalValueOfAFractionMovesNothing) {
  Form337->show();
  // Pending layout work has to be done before the places are taken, or the later comparison would
  // report the first layout as a movement.
  QCoreApplication::processEvents();
  // Takes the rectangle of each visible child in window coordinates. Lbl_Dezi is left out because
  // it is the one widget expected to appear; any other that is shown, hidden, moved or resized
  // changes the list.
  const auto places = [] {
    QList<QRect> rects;
    for (QWidget* w : Form337->findChildren<QWidget*>())
      if (w != Form337->Lbl_Dezi && w->isVisible()) rects << QRect(w->mapTo(Form337, QPoint(0, 0)), w->size());
    return rects;
  };
  const QList<QRect> before = places();
  const QSize size = Form337->size();
  testing_support::ActivateWindow(Form337);
  testing_support::TypeIntoField(Form337->Ed_Zaehler, QStringLiteral("557"), Form337->Ed_Nenner);
  // No separate click on BitBtn3 follows, so this call has to set off the calculation as well as
  // fill the field.
  testing_support::TypeIntoField(Form337->Ed_Nenner, QStringLiteral("177"), Form337->BitBtn3);
  QCoreApplication::processEvents();
  // Without the label on show, the comparison of places below would prove nothing, hence the fatal
  // check.
  ASSERT_TRUE(Form337->Lbl_Dezi->isVisible());
  EXPECT_EQ(Form337->Lbl_Dezi->text(), " = 3,1468926554");
  EXPECT_EQ(Form337->size(), size);
  EXPECT_EQ(places(), before);
}

TEST_F(FractionWindowTest, ASmallValueKeepsItsDigits) {
  // 0;1000000000 is 1/1000000000 = 1E-9 (was written 0,00000000); 0;3;333333333 is 333333333/1000000000.
  Form337->show();
  QCoreApplication::processEvents();
  testing_support::ActivateWindow(Form337);
  testing_support::TypeIntoField(Form337->Edit4, QStringLiteral("0;1000000000"), Form337->BitBtn4);
  EXPECT_EQ(Form337->Image2->Texts(), QStringList({"1E-9", "=", "1", "1000000000"}));
  testing_support::TypeIntoField(Form337->Edit4, QStringLiteral("0;3;333333333"), Form337->BitBtn4);
  // 3 + 1/333333333 = 1000000000/333333333, and the leading 0 turns it over. The value has nine
  // threes, of which eight are shown.
  EXPECT_EQ(Form337->Image2->Texts(), QStringList({"0,33333333", "=", "333333333", "1000000000"}));
}

TEST_F(FractionWindowTest, TypedInputsAndTheirRefusals) {
  // The recorder has to exist before the first refused input, since the whole sequence of messages
  // is compared at the end.
  testing_support::MessageRecorder messages;
  Form337->show();
  testing_support::ActivateWindow(Form337);
  using testing_support::TypeIntoField;
  TypeIntoField(Form337->Ed_DezBruch, QStringLiteral("0,3"), Form337->BitBtn2);
  EXPECT_EQ(Form337->Image1->Texts(), QStringList({"0,3", "=", "3", "10"}));  // already in lowest terms

  // A number without a separator is refused in this field, although Edit4 below accepts a plain 7.
  TypeIntoField(Form337->Ed_DezBruch, QStringLiteral("5"), Form337->BitBtn2);
  EXPECT_EQ(Form337->Image1->Texts().value(0), "0,3");  // a refusal keeps the picture

  Form337->RadioButton1->setChecked(true);
  TypeIntoField(Form337->Ed_Dezi, QStringLiteral("-2,5"), Form337->BitBtn3);
  // The sign goes into every term: -2 + 1/(-2) = -2.5.
  EXPECT_EQ(Form337->Edit5->text(), "-2;-2");
  TypeIntoField(Form337->Ed_Dezi, QStringLiteral("2,2 5"), Form337->BitBtn3);
  // The blank inside the number makes it invalid. Unlike the picture above, Edit5 does not keep
  // its former result.
  EXPECT_EQ(Form337->Edit5->text(), "");

  TypeIntoField(Form337->Edit4, QStringLiteral("7"), Form337->BitBtn4);  // a whole number, as 7 expands
  EXPECT_EQ(Form337->Image2->Texts(), QStringList({"7,00000000", "=", "7", "1"}));
  TypeIntoField(Form337->Edit4, QStringLiteral("7;0"), Form337->BitBtn4);
  TypeIntoField(Form337->Ed_Dezi, QStringLiteral("0"), Form337->BitBtn3);
  EXPECT_EQ(Form337->Edit5->text(), "0");
  TypeIntoField(Form337->Ed_Vorne, QStringLiteral("0,12345"), Form337->Ed_Periode);
  TypeIntoField(Form337->Ed_Periode, QStringLiteral("6789"), Form337->Btn_Per_Bruch);

  Form337->RadioButton2->setChecked(true);
  TypeIntoField(Form337->Ed_Zaehler, QStringLiteral("5"), Form337->Ed_Nenner);
  TypeIntoField(Form337->Ed_Nenner, QStringLiteral("0"), Form337->BitBtn3);
  // A zero denominator clears the numerator field as well; trimmed() allows for blanks left in it.
  EXPECT_EQ(Form337->Ed_Zaehler->text().trimmed(), "");
  // In order: 5 without a separator, the blank in 2,2 5, the zero term in 7;0, the period 6789
  // after 0,12345, and the denominator 0.
  EXPECT_EQ(messages.Indices(), QList<int>({230, 230, 230, 231, 230}));
}

// The plain decimal fields take either separator, as the masked number fields do, in either locale.
TEST_F(FractionWindowTest, TheDecimalFieldsTakeEitherSeparator) {
  testing_support::MessageRecorder messages;
  Form337->show();
  testing_support::ActivateWindow(Form337);
  using testing_support::TypeIntoField;
  const struct {
    bool comma;
    const char *decimal, *p, *q;
  } cases[] = {{false, "0,1", "1", "10"}, {false, "0,375", "3", "8"}, {true, "0.375", "3", "8"},
               {false, "2,25", "1", "4"}};
  for (const auto& c : cases) {
    DecimalComma = c.comma;
    TypeIntoField(Form337->Ed_DezBruch, QString::fromLatin1(c.decimal), Form337->BitBtn2);
    const QStringList texts = Form337->Image1->Texts();
    // The number is shown with the separator as typed, not the one DecimalComma asks for.
    EXPECT_EQ(texts.value(0), QString::fromLatin1(c.decimal));
    // The last two texts are the fraction in lowest terms, whether or not a whole part or an
    // unreduced fraction stands before them: 2,25 ends in 1 and 4.
    EXPECT_EQ(texts.mid(texts.size() - 2), QStringList({c.p, c.q})) << c.decimal;
  }
  DecimalComma = false;
  TypeIntoField(Form337->Ed_Vorne, QStringLiteral("0,1"), Form337->Ed_Periode);
  TypeIntoField(Form337->Ed_Periode, QStringLiteral("6"), Form337->Btn_Per_Bruch);
  const QStringList period = Form337->Image1->Texts();
  // 0,1 with the period 6 is 0.1666... = 15/90 = 1/6.
  EXPECT_EQ(period.mid(period.size() - 2), QStringList({"1", "6"}));
  Form337->RadioButton1->setChecked(true);
  TypeIntoField(Form337->Ed_Dezi, QStringLiteral("0,375"), Form337->BitBtn3);
  // 1/(2 + 1/(1 + 1/2)) = 1/(2 + 2/3) = 3/8.
  EXPECT_EQ(Form337->Edit5->text(), "0;2;1;2");
  DecimalComma = true;
  TypeIntoField(Form337->Ed_Dezi, QStringLiteral("1.5"), Form337->BitBtn3);
  EXPECT_EQ(Form337->Edit5->text(), "1;2");
  // Two separators stay refused.
  TypeIntoField(Form337->Ed_Dezi, QStringLiteral("1.5,2"), Form337->BitBtn3);
  EXPECT_EQ(Form337->Edit5->text(), "");
  EXPECT_EQ(messages.Indices(), QList<int>({230}));
}

// Every text of a picture stands whole, apart from the others, on a picture the user can scroll along.
void ExpectReadable(const FractionPicture* picture) {
  const QList<QRect>& boxes = picture->Boxes();
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    EXPECT_LT(boxes[i].right(), picture->Image().width()) << picture->Texts()[i].toStdString();
    // Comparing with the earlier boxes alone covers each pair once and never a box with itself.
    for (qsizetype j = 0; j < i; ++j)
      EXPECT_FALSE(boxes[i].intersects(boxes[j]))
          << picture->Texts()[j].toStdString() << " and " << picture->Texts()[i].toStdString();
  }
  // Boxes tell where a text should stand, so dark pixels are counted in the last one to show that
  // it was really painted. The picture must hold at least one text, as last() needs a non-empty
  // list.
  int dark = 0;
  const QRect last = boxes.last();
  for (int x = last.left(); x <= last.right() && x < picture->Image().width(); ++x)
    for (int y = last.top(); y <= last.bottom(); ++y) dark += qGray(picture->Image().pixel(x, y)) < 128;
  EXPECT_GT(dark, 0);
  // A QScrollArea puts its widget into a viewport, so the area is the grandparent of the picture.
  const auto* area = qobject_cast<const QScrollArea*>(picture->parentWidget()->parentWidget());
  ASSERT_TRUE(area);
  // The scroll range has to cover what the viewport hides: a picture 900 wide in a viewport of 600
  // needs a maximum of at least 300.
  EXPECT_GE(area->horizontalScrollBar()->maximum(), picture->Image().width() - area->viewport()->width());
}

// A long decimal number and a long continued fraction: the fraction in lowest terms was cut off at the
// picture's edge, and the "=" after a long number stood on its last digit (fractions.Fraction values).
TEST_F(FractionWindowTest, LongResultsStandWholeInTheirPictures) {
  Form337->show();
  testing_support::ActivateWindow(Form337);
  using testing_support::TypeIntoField;
  TypeIntoField(Form337->Ed_DezBruch, QStringLiteral("0,12345678901234567890123456789012"), Form337->BitBtn2);
  EXPECT_EQ(Form337->Image1->Texts(),
            QStringList({"0,12345678901234567890123456789012", "=", "12345678901234567890123456789012",
                         "100000000000000000000000000000000", "=", "3086419725308641972530864197253",
                         "25000000000000000000000000000000"}));
  ExpectReadable(Form337->Image1);
  TypeIntoField(Form337->Edit4, QStringLiteral("0;99999999999;99999999999;99999999999;2"), Form337->BitBtn4);
  // With a = 99999999999 the numerator is 2a² + a + 2 = 2·10^22 - 3·10^11 + 3.
  EXPECT_EQ(Form337->Image2->Texts(), QStringList({"1,00000000001E-11", "=", "19999999999700000000003",
                                                   "1999999999950000000000799999999996"}));
  ExpectReadable(Form337->Image2);
  // A short result again fits the picture's usual width.
  TypeIntoField(Form337->Edit4, QStringLiteral("1;2;3;4;5"), Form337->BitBtn4);
  // The width has to come back after a longer result, not just grow when one needs it.
  EXPECT_EQ(Form337->Image2->Image().width(), FractionPicture::kWidth);
}

// A negative number below 1 carries only its sign before the fraction (it read -0 5/10 = -0 1/2).
TEST_F(FractionWindowTest, ANegativeNumberBelowOneHasNoWholePart) {
  Form337->show();
  testing_support::ActivateWindow(Form337);
  testing_support::TypeIntoField(Form337->Ed_DezBruch, QStringLiteral("-0,5"), Form337->BitBtn2);
  // The sign is a text of its own, standing where a mixed number has its whole part, and is
  // repeated before the reduced fraction.
  EXPECT_EQ(Form337->Image1->Texts(), QStringList({"-0,5", "=", "-", "5", "10", "=", "-", "1", "2"}));
  ExpectReadable(Form337->Image1);
}

TEST_F(FractionWindowTest, EnteringTheFractionFieldsChoosesFraction) {
  Form337->show();
  // Starting from the other choice makes sure that the click on Ed_Nenner is what switches the
  // radio button.
  Form337->RadioButton1->setChecked(true);
  QTest::mouseClick(Form337->Ed_Nenner, Qt::LeftButton);
  EXPECT_TRUE(Form337->RadioButton2->isChecked());
  QTest::mouseClick(Form337->Ed_Dezi, Qt::LeftButton);
  EXPECT_TRUE(Form337->RadioButton1->isChecked());
}

}  // namespace
}  // namespace kv
