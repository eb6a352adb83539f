#include <QCheckBox>
#include <cmath>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "demos/blocks/block_fixture.h"
#include "demos/functions/tangent_secant_demo.h"
#include "demos/functions/tangent_secant_panel.h"
#include "graph2d/graph_registries.h"
#include "plotting/tangent_normal_window.h"

namespace kv {
namespace {

// Demonstration 49 on the offscreen layer with the tangent window's formula and the real panel.
class TangentSecantDemoTest : public testing_support::BlockTest {
 protected:
  void SetUp() override {
    BlockTest::SetUp();
    RegisterTangentSecantDemonstration();
    DemoActive = 1;
    DemoNumber = 49;
    Form55 = new TForm55();
    Form252 = new TForm252();
  }
  void TearDown() override {
    delete Form252.data();
    delete Form55.data();
    RegisterDemonstration(49, {});
    RegisterGraphCommand("Scr_ZyklBewegungChangeChange", {});
    BlockTest::TearDown();
  }
  // f with P and Q at xP and xQ (the bars count thousandths).
  void Points(const QString& f, double xP, double xQ, bool tangent = true) {
    Form55->Ed_Formel->setText(f);
    Form252->Chb_Tang->setChecked(tangent);
    Form252->Scr_Punkte->setValue(int(xP * 1000));
    Form252->Scr_Sekante->setValue(int(xQ * 1000));
    Draw();
  }
  QString At(int y) const {
    for (const Written& w : written_)
      if (w.x == 20 && w.y == y) return w.text;
    return {};
  }
  bool Near(double x, double y, TColor colour) const { return Ink(QPoint(DemoSx(x), DemoSy(y)), colour, 1); }
};

TEST_F(TangentSecantDemoTest, TheSecantThroughPAndQBesideTheTangentAtP) {
  Points("X^2", 1, 2);
  EXPECT_EQ(At(20), "f(x) = X^2");
  EXPECT_EQ(At(50), "Point P (1.000 / 1.000)");
  EXPECT_EQ(At(70), "Point Q (2.000 / 4.000)");
  EXPECT_EQ(At(90), "Slope of secant ms = 3");
  EXPECT_EQ(At(110), "Angle of secant = 71.565 °");
  EXPECT_EQ(At(130), "Secant: Y = 3*X-2");
  EXPECT_EQ(At(150), "Slope of tangent mt = 2");
  EXPECT_EQ(At(170), "Angle of tangent = 63.435 °");
  EXPECT_EQ(At(190), "Tangent: Y = 2*X-1");
  EXPECT_TRUE(Near(1.5, 2.5, clGreen));
  EXPECT_TRUE(Near(-1, -3, clBlue));
  EXPECT_NEAR(double(TangentSlope), 2, 1e-5);
  EXPECT_NEAR(double(TangentIntercept), -1, 1e-5);

  // Without "Tangent" the secant stays alone.
  Points("X^2", 1, 2, false);
  EXPECT_FALSE(Near(-1, -3, clBlue));
  EXPECT_EQ(At(150), "");
}

TEST_F(TangentSecantDemoTest, QOntoPHorizontalSecantsAndUndefinedPoints) {
  struct Case {
    const char* f;
    double xP, xQ;
    const char *slope, *angle, *secant;
    bool lines;
  };
  const Case cases[] = {
      {"X^2", 1, 1, "Slope of secant ms = 2", "Angle of secant = 63.435 °", "Secant: Y = 2*X-1", true},
      {"X^2", -1, 1, "", "", "Secant: Y = 1", true},  // horizontal: no slope rows
      {"LN(X)", -1, 2, "x = -1  y = not defined", "", "", false},
      {"LN(X)", 1, -2, "", "x = -2  y = not defined", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f + QString(" %1 %2").arg(c.xP).arg(c.xQ).toStdString());
    Points(c.f, c.xP, c.xQ);
    EXPECT_EQ(At(90), c.slope);
    EXPECT_EQ(At(110), c.angle);
    EXPECT_EQ(At(130), c.secant);
    // The secant line, away from the two discs: it reaches the right edge unless Q sits on P.
    EXPECT_EQ(Colour(clGreen, QRect(450, 0, 150, 420)) > 0, c.lines && c.xP != c.xQ);
    EXPECT_EQ(Colour(clBlue) > 0, c.lines);
  }
}

TEST_F(TangentSecantDemoTest, AtATurningPointTheTangentIsLevel) {
  // The forward difference alone would give 1E-7 for X^2 at 0 and 3E-7 for X^3-3*X at 1.
  struct Case {
    const char* f;
    double xP;
    const char* tangent;
  };
  for (const Case& c : {Case{"X^2", 0, "Tangent: Y = 0"}, Case{"X^3-3*X", 1, "Tangent: Y = -2"}}) {
    SCOPED_TRACE(c.f);
    Points(c.f, c.xP, 2);
    EXPECT_EQ(At(150), "Slope of tangent mt = 0");
    EXPECT_EQ(At(170), "Angle of tangent = 0.000 °");
    EXPECT_EQ(At(190), c.tangent);
    EXPECT_EQ(TangentSlope, 0);
  }
}

// Through cancellation the slope keeps only the decimals its error leaves certain, and those are right
// (mpmath: (e^x-1-x)/x^2 has the slope 0.16675002500555655 at 0.001 and 0.16658335832777877 at -0.001;
// (1-cos x)/x^2 has -0.00033333297777793016 at 0.004); the tangent window takes the same slope.
TEST_F(TangentSecantDemoTest, ASlopeThroughCancellationShowsOnlyRightDecimals) {
  struct Case {
    const char* f;
    double xP;
    double slope;
  };
  for (const Case& c : {Case{"(E^X-1-X)/X^2", 0.001, 0.16675002500555655}, Case{"(E^X-1-X)/X^2", -0.001, 0.16658335832777877},
                        Case{"(1-COS(X))/X^2", 0.004, -0.00033333297777793016}}) {
    SCOPED_TRACE(c.f + QString(" at %1").arg(c.xP).toStdString());
    Points(c.f, c.xP, 2);
    const QString prefix = "Slope of tangent mt = ";
    ASSERT_TRUE(At(150).startsWith(prefix)) << At(150).toStdString();
    const QString shown = At(150).mid(prefix.size());
    const qsizetype point = shown.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(shown.size() - point - 1);
    EXPECT_GE(decimals, 3) << shown.toStdString();
    EXPECT_LE(std::fabs(shown.toDouble() - c.slope), 0.5 * std::pow(10.0, -decimals) * 1.0001) << shown.toStdString();
    EXPECT_EQ(double(TangentSlope), shown.toDouble());
  }
}

// One-sided slopes from sympy: ABS(X)+X has 0 and 2 at 0, where the old forward step read 2; SQRT(X) and
// X^(1/3) have +oo at 0. Beside a kink the slope is that of its side.
TEST_F(TangentSecantDemoTest, AtAKinkThereIsNoTangentAndAtAnInfiniteSlopeItIsVertical) {
  struct Case {
    const char* f;
    double xP;
    const char *slope, *angle, *tangent;
  };
  const Case cases[] = {
      {"ABS(X)+X", 0, "Slope of tangent mt = not defined", "Angle of tangent = not defined", "Tangent: none (kink)"},
      {"ABS(X-0.3)", 0.3, "Slope of tangent mt = not defined", "Angle of tangent = not defined", "Tangent: none (kink)"},
      {"ABS(X^2-1)", -1, "Slope of tangent mt = not defined", "Angle of tangent = not defined", "Tangent: none (kink)"},
      {"ABS(X)", 0.001, "Slope of tangent mt = 1", "Angle of tangent = 45.000 °", "Tangent: Y = 1*X"},
      {"SQRT(X)", 0, "Slope of tangent mt = infinite", "Angle of tangent = 90.000 °", "Tangent: X = 0"},
      {"X^(1/3)", 0, "Slope of tangent mt = infinite", "Angle of tangent = 90.000 °", "Tangent: X = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.f);
    Points(c.f, c.xP, 2);
    EXPECT_EQ(At(150), c.slope);
    EXPECT_EQ(At(170), c.angle);
    EXPECT_EQ(At(190), c.tangent);
    const bool vertical = QString(c.tangent).startsWith("Tangent: X");
    if (QString(c.tangent).endsWith("(kink)")) {
      EXPECT_EQ(Colour(clBlue, QRect(250, 0, 350, 420)), 0);  // no line beside the texts
    }
    if (vertical) {
      EXPECT_TRUE(Near(0, 3, clBlue));
      EXPECT_TRUE(Near(0, -3, clBlue));
    }
  }
  // Q on P at the kink: the secant is no tangent either.
  Points("ABS(X)", 0, 0);
  EXPECT_EQ(At(90), "Slope of secant ms = not defined");
  EXPECT_EQ(At(130), "Secant: none (kink)");
}

TEST_F(TangentSecantDemoTest, TheTrianglesAndAuxiliaryLinesFollowThePanel) {
  Form252->Chb_Dreieck_Sekante->setChecked(true);
  Form252->Chb_Hilfslinien->setChecked(true);
  Points("X^2", 1, 2);
  // Inside the slope triangle P, Q, (2, 1); the auxiliary line from Q down to the axis.
  EXPECT_TRUE(Near(1.8, 1.5, clGreen));
  EXPECT_TRUE(Near(2, 0.5, clGray));
  EXPECT_TRUE(Near(0.5, 4, clGray));
}

TEST_F(TangentSecantDemoTest, ThePanelsRedrawCommandReachesTheObjectLayer) {
  int redraws = 0;
  GraphSteps().RedrawObjects = [&redraws] { ++redraws; };
  RunGraphCommand("Scr_ZyklBewegungChangeChange", nullptr);
  GraphSteps() = {};
  EXPECT_GT(redraws, 0);
}

TEST_F(TangentSecantDemoTest, TheTangentWindowOffersTheDemonstration) {
  EXPECT_TRUE(DemonstrationAvailable(49));
  Form55->RefreshLaterItems();
  EXPECT_TRUE(Form55->Rb_Analyse->isEnabled());
  EXPECT_EQ(LineEquation(0, 0), "0");
  EXPECT_EQ(LineEquation(2, 0), "2*X");
  EXPECT_EQ(LineEquation(0.5, 1.25), "0.5*X+1.25");
}

}  // namespace
}  // namespace kv
