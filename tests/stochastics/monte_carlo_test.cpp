// Estimating pi from random points, and the window "Calculation of Pi (Monte-Carlo method)" driven as
// the user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "platform/help_viewer.h"
#include "stochastics/extras/monte_carlo.h"
#include "stochastics/extras/monte_carlo_pi_window.h"
#include "stochastics/extras_window_fixture.h"
#include "support/program_folder.h"

namespace kv {
namespace {

// The count of points inside, thrown straight from the generator.
std::int64_t ReferenceHits(std::uint64_t seed, std::int64_t count) {
  std::mt19937_64 generator(seed);
  std::int64_t hits = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const double x = double(generator() >> 11) / 9007199254740992.0;
    const double y = double(generator() >> 11) / 9007199254740992.0;
    if (x * x + y * y <= 1.0) ++hits;
  }
  return hits;
}

TEST(MonteCarloTest, HitsMatchTheGeneratorAndBlocksGiveTheSameSample) {
  std::mt19937_64 whole(7);
  QImage picture = EmptyMonteCarloPicture();
  const std::int64_t hits = ThrowPoints(whole, 100000, &picture);
  EXPECT_EQ(hits, ReferenceHits(7, 100000));
  EXPECT_NEAR(4.0 * double(hits) / 100000.0, M_PI, 0.05);

  std::mt19937_64 split(7);
  QImage second = EmptyMonteCarloPicture();
  const std::int64_t first = ThrowPoints(split, 30000, &second);
  EXPECT_EQ(first + ThrowPoints(split, 70000, &second, 30000), hits);
  EXPECT_EQ(second, picture);

  // Every second point of a quadrant at its rounded place, on the picture and on one of another format.
  QImage expected = EmptyMonteCarloPicture();
  std::mt19937_64 again(7);
  for (int i = 0; i < 100000; ++i) {
    const double x = double(again() >> 11) / 9007199254740992.0;
    const double y = double(again() >> 11) / 9007199254740992.0;
    if ((i / 4) % 2 == 0) continue;
    const int sx = i % 2 == 0 ? 1 : -1, sy = i % 4 < 2 ? 1 : -1;
    const auto place = [](double v) { return std::clamp(int(std::lround(v)), 0, 199); };
    expected.setPixel(place(100 + 100.0 * sx * x), place(100 + 100.0 * sy * y),
                      x * x + y * y <= 1.0 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
  }
  EXPECT_EQ(picture, expected);
  std::mt19937_64 other(7);
  QImage premultiplied = EmptyMonteCarloPicture().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  ThrowPoints(other, 100000, &premultiplied);
  EXPECT_EQ(premultiplied.convertToFormat(QImage::Format_RGB32), expected);

  // Red inside, blue outside: a corner is outside, the centre inside.
  EXPECT_EQ(picture.pixel(100, 100), qRgb(255, 0, 0));
  EXPECT_EQ(picture.pixel(199, 199), qRgb(0, 0, 255));
}

TEST(MonteCarloTest, ResultTexts) {
  DecimalComma = false;
  EXPECT_EQ(DeviationText(3.1), "-1.341699 %");
  const MonteCarloTexts none = MonteCarloResultTexts(0, 0);
  EXPECT_EQ(QStringList({none.hitRate, none.estimate, none.deviation}), QStringList({"0", "0", "0"}));
  const MonteCarloTexts some = MonteCarloResultTexts(10000, 7854);
  EXPECT_EQ(some.hitRate, "0.785400");
  EXPECT_EQ(some.estimate, "3.141600");
  // 100 − 100·π/3.1416 = 0.000233842952850826 (mpmath): six decimals alone would keep three digits.
  EXPECT_EQ(some.deviation, "0.000233843 %");
  struct Case {
    double estimate;
    const char* text;
  } cases[] = {{3.1412, "-0.012500 %"}, {3.1420, "0.012965 %"}, {3.14159, "-0.0000844665 %"}, {3.2, "1.825230 %"}};
  for (const Case& c : cases) EXPECT_EQ(DeviationText(c.estimate), c.text) << c.estimate;
}

// Hit rates and estimates that end in an exact 5 at the seventh decimal are rounded up, whichever side of
// it their binary value lies (exact fractions: 60001/80000 = 0.7500125, 62831/80000 = 0.7853875,
// 4·125663/160000 = 3.141575).
TEST(MonteCarloTest, ExactTiesAtTheSeventhDecimalRoundUp) {
  DecimalComma = false;
  const struct {
    std::int64_t tries, hits;
    const char *rate, *estimate;
  } cases[] = {{80000, 60001, "0.750013", "3.000050"},  {400000, 300005, "0.750013", "3.000050"},
               {160000, 125663, "0.785394", "3.141575"}, {80000, 62831, "0.785388", "3.141550"},
               {80000, 62833, "0.785413", "3.141650"},  {160000, 125662, "0.785388", "3.141550"}};
  for (const auto& c : cases) {
    const MonteCarloTexts t = MonteCarloResultTexts(c.tries, c.hits);
    EXPECT_EQ(t.hitRate, c.rate) << c.hits << "/" << c.tries;
    EXPECT_EQ(t.estimate, c.estimate) << c.hits << "/" << c.tries;
  }
  // Every count of one sample size against the rounding of the whole numbers.
  for (std::int64_t hits = 60000; hits < 64000; ++hits) {
    const std::int64_t scaled = hits * 1000000;
    const std::int64_t millionths = scaled / 80000 + (2 * (scaled % 80000) >= 80000 ? 1 : 0);
    ASSERT_EQ(MonteCarloResultTexts(80000, hits).hitRate, "0." + QString::number(millionths).rightJustified(6, '0'))
        << hits;
  }
}

class MonteCarloWindowTest : public ExtrasWindowTest<TForm238> {
 protected:
  MonteCarloWindowTest() : ExtrasWindowTest(Form238, nullptr) {}
  void SetUp() override {
    ExtrasWindowTest::SetUp();
    w->SetSeed(11);
  }
  void TearDown() override {
    SetMonteCarloTickHook({});
    ExtrasWindowTest::TearDown();
  }
  QStringList Labels() const {
    return {w->Label3->text(), w->Label4->text(), w->Label9->text(), w->Label6->text(), w->Label8->text()};
  }
};

// Seed 66 puts 7854 of the first 10000 points inside: the estimate 3.1416 lies 0.000233843 % off.
TEST_F(MonteCarloWindowTest, ACloseEstimateKeepsTheDigitsOfItsDeviation) {
  w->SetSeed(66);
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(Labels(), QStringList({"10000", "7854", "0.785400", "3.141600", "0.000233843 %"}));
}

TEST_F(MonteCarloWindowTest, StepsUpToTheLimitResetAndRepaint) {
  EXPECT_EQ(w->windowTitle(), "Calculation of Pi (Monte-Carlo method)");
  EXPECT_EQ(Labels(), QStringList({"0", "0", "0", "0", "0"}));
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Label3->text(), "10000");
  EXPECT_EQ(w->Label4->text(), QString::number(ReferenceHits(11, 10000)));
  const double estimate = w->Label6->text().toDouble();
  EXPECT_EQ(w->Label8->text(), DeviationText(estimate));

  for (int i = 2; i <= 50; ++i) {
    QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
    // The hit rate is the six-decimal rounding of the two counts shown, an exact tie rounded up.
    const std::int64_t tries = w->Label3->text().toLongLong(), hits = w->Label4->text().toLongLong();
    const std::int64_t millionths = hits * 1000000 / tries + (2 * (hits * 1000000 % tries) >= tries ? 1 : 0);
    EXPECT_EQ(w->Label9->text(), "0." + QString::number(millionths).rightJustified(6, '0')) << tries;
  }
  EXPECT_EQ(w->Label3->text(), "500000");
  EXPECT_EQ(w->Label4->text(), QString::number(ReferenceHits(11, 500000)));
  const QStringList full = Labels();
  const QImage picture = w->Picture();
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(Labels(), full);

  // Covering and uncovering the window repaints it: the same picture and numbers.
  w->hide();
  w->show();
  w->repaint();
  EXPECT_EQ(Labels(), full);
  EXPECT_EQ(w->Picture(), picture);

  QTest::mouseClick(w->Btn_Neu, Qt::LeftButton);
  EXPECT_EQ(Labels(), QStringList({"0", "0", "0", "0", "0"}));
  EXPECT_EQ(w->Picture(), EmptyMonteCarloPicture());
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Label3->text(), "10000");
}

TEST_F(MonteCarloWindowTest, AKeyBetweenTwoBlocksStopsTheSample) {
  for (int i = 0; i < 11; ++i) QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  ASSERT_EQ(w->Label3->text(), "110000");
  int ticks = 0;
  SetMonteCarloTickHook([&](TForm238& form) {
    ++ticks;
    QTest::keyClick(&form, Qt::Key_Space);
  });
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(w->CalculationRunning());
  EXPECT_EQ(w->Label3->text(), "50000");
  EXPECT_EQ(w->Label4->text(), QString::number(ReferenceHits(11, 50000)));
  // The step stays: the next sample is 120000 points again, now without a stop.
  SetMonteCarloTickHook({});
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  EXPECT_EQ(w->Label3->text(), "120000");
}

TEST_F(MonteCarloWindowTest, CloseDuringASampleStopsItAndF1OpensTheHelpPage) {
  for (int i = 0; i < 5; ++i) QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  SetMonteCarloTickHook([](TForm238& form) { QTest::mouseClick(form.Btn_Fertig, Qt::LeftButton); });
  QTest::mouseClick(w->Btn_Berechnen, Qt::LeftButton);
  ASSERT_TRUE(Form238);
  EXPECT_EQ(w->Label3->text(), "50000");
  SetMonteCarloTickHook({});

  const QString old = HelpFolder();
  SetHelpFolder(DataPath(QStringLiteral("Help")));
  QTest::keyClick(w->windowHandle(), Qt::Key_F1);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), kMonteCarloHelp);
  SetHelpFolder(old);
}

}  // namespace
}  // namespace kv
