#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "core/number_text.h"
#include "space/line_details.h"
#include "space/vector_algebra.h"

namespace kv {
namespace {

LineDetailSource Source(LineDetailCase kind, QStringList texts) { return {kind, std::move(texts)}; }

TEST(LineDetails, TwoPointLine) {
  const LineDetailTexts t =
      LineDetailTextsOf({Source(LineDetailCase::TwoPoint, {"1", "2", "3", "4", "6", "3"})});
  const auto& d = t.display;
  EXPECT_EQ(d["Lbl_X2"], "3.000");
  EXPECT_EQ(d["Lbl_Y2"], "4.000");
  EXPECT_EQ(d["Lbl_Z2"], "0.000");
  EXPECT_EQ(d["LbL_Strecke"], "5.000");
  EXPECT_EQ(d["Lbl_Alpha"], "53.130 °");
  EXPECT_EQ(d["Lbl_Beta"], "36.870 °");
  EXPECT_EQ(d["Lbl_Gamma"], "90.000 °");
  EXPECT_EQ(d["Lbl_Ursprung"], "d = 3.027");
  EXPECT_EQ(d["Lbl_SX"], "(0.000/0.6667/3.000)");
  EXPECT_EQ(d["Lbl_SY"], "(-0.500/0.000/3.000)");
  EXPECT_EQ(d["Lbl_SZ"], "-------");
  EXPECT_EQ(d["Lbl_B_X"], "4");
  EXPECT_EQ(t.handOver["Lbl_SX"], "(0/0.66667/3)");
}

TEST(LineDetails, PointDirectionLine) {
  const LineDetailTexts t =
      LineDetailTextsOf({Source(LineDetailCase::PointDirection, {"1", "1", "1", "0", "0", "2"})});
  const auto& d = t.display;
  EXPECT_EQ(QStringList({d["Lbl_B_X"], d["Lbl_B_Y"], d["Lbl_B_Z"]}), QStringList({"1.000", "1.000", "3.000"}));
  EXPECT_EQ(d["LbL_Strecke"], "2.000");
  EXPECT_EQ(QStringList({d["Lbl_Alpha"], d["Lbl_Beta"], d["Lbl_Gamma"]}),
            QStringList({"90.000 °", "90.000 °", "0.000 °"}));
  EXPECT_EQ(d["Lbl_Ursprung"], "d = 1.414");
  EXPECT_EQ(d["Lbl_SZ"], "(1.000/1.000/0.000)");
  EXPECT_EQ(d["Lbl_SX"], "-------");
  EXPECT_EQ(d["Lbl_SY"], "-------");
}

TEST(LineDetails, TypedTextsAndTheLineInAPlane) {
  // A line in x = 0 keeps "-------" for Sx; a typed text stays as typed in the display set.
  const LineDetailTexts t =
      LineDetailTextsOf({Source(LineDetailCase::PointDirection, {"0", " 1.50", "0", "0", "1", "1"})});
  EXPECT_EQ(t.display["Lbl_SX"], "-------");
  EXPECT_EQ(t.display["Lbl_Y1"], "1.50");
  EXPECT_EQ(t.handOver["Lbl_Y1"], "1.5");
  EXPECT_EQ(t.display["Lbl_A_Y"], "1.50");
  EXPECT_EQ(t.handOver["Lbl_A_Y"], "1.5");
  EXPECT_EQ(t.display["Lbl_Ursprung"].left(4), "d = ");
}

TEST(LineDetails, TheHandOverSetOfTheSecondLineExample) {
  const LineDetailTexts t =
      LineDetailTextsOf({Source(LineDetailCase::PointDirection, {"0", "-1", "3", "-3", "4", "1"})});
  const auto& h = t.handOver;
  EXPECT_EQ(QStringList({h["Lbl_X1"], h["Lbl_Y1"], h["Lbl_Z1"]}), QStringList({"0", "-1", "3"}));
  EXPECT_EQ(QStringList({h["Lbl_A_X"], h["Lbl_A_Y"], h["Lbl_A_Z"]}), QStringList({"0", "-1", "3"}));
  EXPECT_EQ(QStringList({h["Lbl_X2"], h["Lbl_Y2"], h["Lbl_Z2"]}), QStringList({"-3", "4", "1"}));
  EXPECT_EQ(QStringList({h["Lbl_B_X"], h["Lbl_B_Y"], h["Lbl_B_Z"]}), QStringList({"-3", "3", "4"}));
  const auto angle = [&h](const char* name) { return NumberFromText(h[name].chopped(2)).value_or(0); };
  EXPECT_NEAR(angle("Lbl_Alpha"), 126.0399, 5e-5);
  EXPECT_NEAR(angle("Lbl_Beta"), 38.3288, 5e-5);
  EXPECT_NEAR(angle("Lbl_Gamma"), 78.6901, 5e-5);
  EXPECT_EQ(h["Lbl_SX"], "(0/-1/3)");
  EXPECT_EQ(h["Lbl_SY"], "(-0.75/0/3.25)");
  EXPECT_EQ(h["Lbl_SZ"], "(9/-13/0)");
  EXPECT_NEAR(NumberFromText(h["Lbl_Ursprung"].mid(4)).value_or(0), std::sqrt(259.0 / 26), 5e-5);
}

TEST(LineDetails, TheLastSourceWinsAndNoSourceLeavesTheLabelsEmpty) {
  const LineDetailTexts t = LineDetailTextsOf({Source(LineDetailCase::PointDirection, {"1", "1", "1", "0", "0", "2"}),
                                               Source(LineDetailCase::TwoPoint, {"1", "2", "3", "4", "6", "3"})});
  EXPECT_EQ(t.display["Lbl_Alpha"], "53.130 °");
  const LineDetailTexts none = LineDetailTextsOf({});
  for (const QString& name : LineDetailLabelNames()) {
    const bool trace = name == "Lbl_SX" || name == "Lbl_SY" || name == "Lbl_SZ";
    EXPECT_EQ(none.display[name], trace ? NoTracePoint() : QString()) << name.toStdString();
    EXPECT_EQ(none.handOver[name], trace ? NoTracePoint() : QString()) << name.toStdString();
  }
}

TEST(LineDetails, SourcesApplyInTableOrder) {
  LineDetailWindows w;
  QStringList open{"TForm44", "TForm50"};
  w.open = [&open](const QString& cls) { return open.contains(cls); };
  w.checked = [](const QString&, const QString&) { return false; };
  w.text = [](const QString& cls, const QString& field) { return cls + ":" + field; };
  const QList<LineDetailSource> s = ApplicableLineSources(w);
  ASSERT_EQ(s.size(), 2);
  EXPECT_EQ(s[0].texts.first(), "TForm44:Ed_1");
  EXPECT_EQ(s[1].texts.last(), "TForm50:Ed_6");
  open = {"TForm119", "TForm46"};
  w.checked = [](const QString& cls, const QString& box) { return cls == "TForm119" && box == "Chb_2P"; };
  const QList<LineDetailSource> t = ApplicableLineSources(w);
  ASSERT_EQ(t.size(), 2);
  EXPECT_EQ(t[0].texts.first(), "TForm119:Ed_P_Ax");
  EXPECT_EQ(t[1].kind, LineDetailCase::TwoPoint);
}

// Random lines: each trace point has the zero its plane names and lies on the line; the cosines of
// the angles square-sum to 1.
TEST(LineDetails, TracePointsAndAnglesOfRandomLines) {
  std::mt19937 random(180);
  std::uniform_int_distribution<int> value(-40, 40);
  for (int i = 0; i < 1000; ++i) {
    QStringList texts;
    for (int k = 0; k < 6; ++k) texts << QString::number(value(random));
    if (texts.mid(3) == QStringList({"0", "0", "0"})) continue;
    const LineDetailTexts t = LineDetailTextsOf({Source(LineDetailCase::PointDirection, texts)});
    Vector3 A{}, v{};
    for (int k = 0; k < 3; ++k) A[k] = texts[k].toInt(), v[k] = texts[3 + k].toInt();
    const char* names[] = {"Lbl_SX", "Lbl_SY", "Lbl_SZ"};
    for (int k = 0; k < 3; ++k) {
      const QString text = t.handOver[names[k]];
      if (v[k] == 0) {
        EXPECT_EQ(text, NoTracePoint());
        continue;
      }
      const QStringList parts = text.mid(1, text.size() - 2).split(u'/');
      ASSERT_EQ(parts.size(), 3) << text.toStdString();
      Vector3 S{};
      for (int j = 0; j < 3; ++j) S[j] = NumberFromText(parts[j]).value_or(1e300);
      EXPECT_EQ(S[k], 0) << text.toStdString();
      EXPECT_NEAR(double(Length(Cross(Minus(S, A), v)) / Length(v)), 0, 1e-3 * (1 + double(Length(A))));
    }
    Extended sum = 0;
    for (const char* name : {"Lbl_Alpha", "Lbl_Beta", "Lbl_Gamma"}) {
      const Extended deg = NumberFromText(t.handOver[name].chopped(2)).value_or(1e300);
      const Extended c = std::cos(deg * 3.14159265358979323846L / 180);
      sum += c * c;
    }
    EXPECT_NEAR(double(sum), 1, 1e-6);
  }
}

}  // namespace
}  // namespace kv
