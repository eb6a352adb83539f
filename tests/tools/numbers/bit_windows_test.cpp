#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QTest>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "support/qt_print.h"
#include "tools/numbers/bit_byte_window.h"
#include "tools/numbers/logical_connectives_window.h"

namespace kv {
namespace {

void ClickAll(const std::array<BitCell*, 8>& cells) {
  for (BitCell* cell : cells) QTest::mouseClick(cell, Qt::LeftButton);
}

QString Bits(const std::array<BitCell*, 8>& cells) {
  QString bits;
  for (const BitCell* cell : cells) bits += cell->Text();
  return bits;
}

class BitWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetSharedState(); }
  void TearDown() override {
    delete Form332.data();
    delete Form333.data();
    ResetSharedState();
  }
};

TEST_F(BitWindowsTest, ConnectivesOfAllBitsAndOfNoBits) {
  QString status;
  const StatusPanelSink old = SetStatusPanelSink([&](const QString& text) { status = text; });
  CreateFormOnce(Form332);
  SetStatusPanelSink(old);
  ASSERT_TRUE(Form332);
  EXPECT_EQ(status, " Logical connectives");
  EXPECT_EQ(Form332->Lbl_ErgGes->text(), "= 0");
  struct Case {
    int connective;
    const char* none;  // both numbers 0
    const char* all;   // both numbers 255
  };
  const Case cases[] = {{0, "= 0", "= 255"},   {1, "= 0", "= 255"}, {2, "= 0", "= 0"},
                        {3, "= 255", "= 0"},   {4, "= 255", "= 0"}, {5, "= 255", "= 255"}};
  for (const Case& c : cases) {
    QTest::mouseClick(Form332->RadioGroup1->button(c.connective), Qt::LeftButton);
    EXPECT_EQ(Form332->Lbl_ErgGes->text(), c.none) << c.connective;
  }
  ClickAll(Form332->number1_);
  ClickAll(Form332->number2_);
  EXPECT_EQ(Form332->Lbl_ErgOben->text(), "= 255");
  EXPECT_EQ(Form332->Lbl_ErgUnten->text(), "= 255");
  for (const Case& c : cases) {
    Form332->SetConnective(c.connective);
    EXPECT_EQ(Form332->Lbl_ErgGes->text(), c.all) << c.connective;
  }
}

TEST_F(BitWindowsTest, ConnectiveActsBitByBitAndATwiceClickedBitIsRestored) {
  CreateFormOnce(Form332);
  QTest::mouseClick(Form332->number1_[0], Qt::LeftButton);  // 128
  QTest::mouseClick(Form332->number1_[7], Qt::LeftButton);  // 1
  QTest::mouseClick(Form332->number2_[7], Qt::LeftButton);  // 1
  Form332->SetConnective(2);
  EXPECT_EQ(Bits(Form332->result_), "10000000");
  EXPECT_EQ(Form332->Lbl_ErgOben->text(), "= 129");
  EXPECT_EQ(Form332->Lbl_ErgGes->text(), "= 128");
  QTest::mouseClick(Form332->result_[3], Qt::LeftButton);  // the result row does not react
  QTest::mouseClick(Form332->number1_[0], Qt::LeftButton);
  QTest::mouseClick(Form332->number1_[0], Qt::LeftButton);
  EXPECT_EQ(Bits(Form332->result_), "10000000");
  EXPECT_EQ(Form332->Lbl_ErgGes->text(), "= 128");
}

TEST_F(BitWindowsTest, BytesMakeTheirSixteenBitNumber) {
  CreateFormOnce(Form333);
  ASSERT_TRUE(Form333);
  EXPECT_EQ(Form333->windowTitle(), "Bit - Byte - Integer");
  EXPECT_EQ(Form333->Lbl_ErgGes->text(), " = 0");
  QTest::mouseClick(Form333->high_[7], Qt::LeftButton);
  EXPECT_EQ(Form333->Lbl_ErgOben->text(), " 256*1");
  EXPECT_EQ(Form333->Lbl_ErgUnten->text(), "   + 0");
  EXPECT_EQ(Form333->Lbl_ErgGes->text(), " = 256");
  QTest::mouseClick(Form333->high_[7], Qt::LeftButton);
  EXPECT_EQ(Form333->Lbl_ErgGes->text(), " = 0");
  ClickAll(Form333->high_);
  ClickAll(Form333->low_);
  EXPECT_EQ(Form333->Lbl_ErgOben->text(), " 256*255");
  EXPECT_EQ(Form333->Lbl_ErgUnten->text(), "   + 255");
  EXPECT_EQ(Form333->Lbl_ErgGes->text(), " = 65535");
}

}  // namespace
}  // namespace kv
