#include "tools/numbers/eratosthenes_sieve_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "support/qt_print.h"

namespace kv {
namespace {

class SieveWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSharedState();
    CreateFormOnce(Form231);
    ASSERT_TRUE(Form231);
  }
  void TearDown() override {
    delete Form231.data();
    ResetSharedState();
  }
};

TEST_F(SieveWindowTest, FirstSectionWithItsPrimesAndCrossingDivisors) {
  EXPECT_EQ(Form231->Lbl_Scroll->text(), "1 - 100");
  EXPECT_EQ(Form231->Lbl_Anz->text(), "25");
  EXPECT_EQ(Form231->CellTexts().value(3), "4");
  QTest::mouseClick(Form231->Chb_Teiler, Qt::LeftButton);
  const QStringList texts = Form231->CellTexts();
  EXPECT_EQ(texts.value(0), "");  // 1: only the cross
  EXPECT_EQ(texts.value(1), "2");
  EXPECT_EQ(texts.value(3), "2");
  EXPECT_EQ(texts.value(8), "3");
  EXPECT_EQ(texts.value(90), "7");
  EXPECT_EQ(texts.value(96), "97");
  // A prime cell is white, a crossed one keeps the form colour.
  const QImage& picture = Form231->SectionBitmap();
  EXPECT_EQ(picture.pixel(60 * 1 + 50, 25), qRgb(255, 255, 255));
  EXPECT_EQ(picture.pixel(60 * 3 + 50, 8), ToQColor(kFormLayoutColour).rgb());
}

TEST_F(SieveWindowTest, ScrollBarWalksTheSectionsToTheMillion) {
  Form231->ScrollBar1->setValue(9999);
  EXPECT_EQ(Form231->Lbl_Scroll->text(), "999901 - 1000000");
  EXPECT_EQ(Form231->CellTexts().value(99), "1000000");
  // Its last digit is whole: the number ends clear of the cell's right edge (x 598) instead of being cut
  // there; the rows between the crossing lines hold only text.
  const QImage& picture = Form231->SectionBitmap();
  const auto dark = [&picture](QRect area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x) n += qGray(picture.pixel(x, y)) < 128;
    return n;
  };
  EXPECT_GT(dark(QRect(540 + 4, 270 + 10, 10, 14)), 0) << "the text begins";
  EXPECT_EQ(dark(QRect(540 + 56, 270 + 10, 3, 14)), 0);
  Form231->ScrollBar1->setValue(1);
  EXPECT_EQ(Form231->Lbl_Scroll->text(), "101 - 200");
  EXPECT_EQ(Form231->Lbl_Anz->text(), "21");
}

}  // namespace
}  // namespace kv
