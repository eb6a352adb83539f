#include "stochastics/statistics/statistics_legends.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

#include "core/canvas.h"
#include "core/decimal_separator.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "graph2d/legend_painter.h"
#include "platform/fonts.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/hypothesis_test_window.h"
#include "stochastics/statistics/defined_pairs_window.h"
#include "stochastics/stochastics_state.h"
#include "support/message_recorder.h"
#include "support/program_folder.h"
#include "support/shown_text.h"

namespace kv {
namespace {

class StatisticsLegendsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    BuildMessageCatalogue();
    DecimalComma = false;
    RegisterStatisticsLegends();
    image_ = QImage(600, 300, QImage::Format_RGB32);
    image_.fill(Qt::white);
  }
  void TearDown() override {
    if (Form129) delete Form129.data();
    if (Form220) delete Form220.data();
    ResetDefinedPairsHandOver();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  void Paint() {
    Canvas canvas(&image_);
    canvas.Font = font_;
    PaintLegend(canvas);
    boldAfter_ = canvas.Font.bold();
  }
  bool Shows(int x, int y, const QString& text, TColor colour, bool bold) const {
    QFont font = font_;
    font.setBold(bold);
    return testing_support::ShowsText(image_, QRect(x - 1, y - 1, 3, 3), text, font, colour, clWhite);
  }
  QImage image_;
  QFont font_ = ProgramFont(QStringLiteral("MS Sans Serif"), 11);
  bool boldAfter_ = true;
};

TEST_F(StatisticsLegendsTest, DefinedPairsBarsWithTheirValues) {
  CreateFormOnce(Form129);
  Form129->Rb[5]->setChecked(true);  // "Bars"
  Form129->Chb_Werte->setChecked(true);
  FillColours[32] = 255;
  DefinedPairXTexts = {"1.500", "2.000"};
  DefinedPairYTexts = {"-2.000", "4.000"};
  DefinedPairNumbers = {"2", "7"};  // the pairs of the fields X2/Y2 and X7/Y7
  Paint();
  EXPECT_TRUE(Shows(55, LegendTextY(0), "Bars", 255, true));
  EXPECT_TRUE(Shows(55, LegendTextY(2), "X2 = 1.500  Y2 = -2.000", 0, true));
  EXPECT_TRUE(Shows(55, LegendTextY(3), "X7 = 2.000  Y7 = 4.000", 0, true));
  EXPECT_FALSE(boldAfter_);
}

TEST_F(StatisticsLegendsTest, HypothesisSecondPageStandsBelowTheRowGrid) {
  testing_support::MessageRecorder messages;
  CreateFormOnce(Form220);
  Form220->RunExample(TestKind::Left, true, false, nullptr);
  ASSERT_EQ(Form220->PageControl1->currentWidget(), Form220->TabSheet2);
  const QString n = Form220->Ed_n->Text().remove(u' ');
  const QString risk = Form220->Lbl_Risiko->text();
  Paint();
  EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join("|").toStdString();
  EXPECT_TRUE(Shows(55, 32, "Kind: left-sided test", 0, false));
  EXPECT_TRUE(Shows(55, 47, "Extend of the sample: " + n, 0, false));
  EXPECT_TRUE(Shows(55, 107, "Error second kind: " + risk, 0, false));

  image_.fill(Qt::white);
  Form220->PageControl1->setCurrentWidget(Form220->TabSheet1);
  Paint();
  EXPECT_TRUE(Shows(kLegendTextX, LegendTextY(0), "Accept range", 0, false));
  EXPECT_TRUE(Shows(kLegendTextX, LegendTextY(3), "Kind: left-sided test", 0, false));
}

}  // namespace
}  // namespace kv
