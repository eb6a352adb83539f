#include "demos/vectors/vector_topics.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "demos/demo_modules.h"
#include "demos/vectors/vector_diagrams.h"
#include "demos/vectors/vector_panels.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/scale_frame.h"
#include "platform/mask_edit.h"
#include "platform/screen_info.h"
#include "shell/demonstration_commands.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/message_recorder.h"

namespace kv {
namespace {

// "1.5" with the separator the program uses.
QString N(const char* text) {
  QString s = QString::fromUtf8(text);
  s.replace(QLatin1Char('.'), DecimalSeparatorChar());
  return s;
}

TEST(VectorTopicRules, ScaleRowsFollowTheScreen) {
  const struct {
    QSize screen;
    int rows;
  } cases[] = {{{1280, 1024}, 14}, {{1600, 900}, 9}, {{1024, 600}, 13}, {{1920, 1080}, 12}, {{1280, 768}, 10}};
  for (const auto& c : cases)
    EXPECT_EQ(ScaleRowCount(c.screen), c.rows) << c.screen.width() << "x" << c.screen.height();
}

TEST(VectorTopicRules, ScaleTextsKeepTenCharacters) {
  const struct {
    double v;
    const char* text;
  } cases[] = {{100, "   100.000"},      {100.5, "    100.50"},  {-10000, " -10000.00"},
               {99999.94, "   99999.9"}, {250000, "    250000"}, {0, "     0.000"}};
  for (const auto& c : cases) EXPECT_EQ(ScaleText(c.v), N(c.text)) << c.v;
}

TEST(VectorTopicRules, EquationsOfTheLine) {
  const struct {
    double m, b;
    const char* text;
  } cases[] = {{1, 1, "Y = 1.0*X+1.0"}, {0, 2.5, "Y = 2.5"}, {-2, 0, "Y = -2.0*X"}, {0.5, -3, "Y = 0.5*X-3.0"}};
  for (const auto& c : cases) EXPECT_EQ(SlopeLineEquationText(c.m, c.b), N(c.text));
}

TEST(VectorTopicRules, TheVectorChainDependsOnItsCause) {
  EXPECT_EQ(LineVectorCauseOf("Scr_Richtung"), LineVectorCause::Direction);
  EXPECT_EQ(LineVectorCauseOf("Scr_Stuetz"), LineVectorCause::Support);
  EXPECT_EQ(LineVectorCauseOf("Form2"), LineVectorCause::Line);
  const struct {
    double xa;
    LineVectorCause cause;
    double ya, ex, ey, bx, by;
  } cases[] = {{3, LineVectorCause::Line, 4.5, 8, 7, 5, 2.5},
               {5, LineVectorCause::Support, 5.5, 13, 9.5, 8, 4},
               {3, LineVectorCause::Direction, 4.5, 8, 7, 5, 2.5}};
  for (const auto& c : cases) {
    const LineVectorValues v = LineVectorParts(0.5, 3, c.xa, 8, 8, c.cause);
    EXPECT_DOUBLE_EQ(v.ya, c.ya);
    EXPECT_DOUBLE_EQ(v.ex, c.ex);
    EXPECT_DOUBLE_EQ(v.ey, c.ey);
    EXPECT_DOUBLE_EQ(v.bx, c.bx);
    EXPECT_DOUBLE_EQ(v.by, c.by);
  }
}

TEST(VectorTopicRules, TheStartCombinationSolvesItsFactors) {
  const CombinationStartValues start = CombinationStart();
  EXPECT_EQ(start.s, QPointF(-3, -2));
  EXPECT_DOUBLE_EQ(start.lambda, -0.5);
  EXPECT_DOUBLE_EQ(start.mu, -0.5);
  EXPECT_EQ(CombinationSum({3, 1}, {1, 2}, 1, 1), QPointF(4, 3));
}

class VectorTopicWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    InstallDemonstrations();
    RegisterVectorModeCommands();
    ShowScaleValues = 1;
  }
  void TearDown() override {
    ShowGraphText = 0;
    ConstructionWindowFixture::TearDown();
  }

  static void Open(const char* handler, const std::function<void(TForm2&)>& during) {
    RunConstruction(handler, "", during);
  }

  static QStringList Texts() {
    QStringList texts;
    for (const PanelText& t : LastPanelTexts()) texts << t.text;
    return texts;
  }
  static bool HasText(const QString& text, QPoint at) {
    for (const PanelText& t : LastPanelTexts())
      if (t.text == text && t.at == at) return true;
    return false;
  }
  // The shown picture's pixel at a figure point.
  static QRgb FigurePixel(TForm2& window, double x, double y) {
    const QPoint at(Px(x) + 45, Px(y) + window.Pb_PaintBox1->y() - 24);
    return PaintBoxSurface.pixel(at * PaintBoxSurface.devicePixelRatio());
  }
  static QString Label(QWidget* panel, const char* name) { return PanelLabel(panel, name)->text(); }
  static void PressEscape(QWidget* panel) { QTest::keyClick(panel->windowHandle(), Qt::Key_Escape); }
};

TEST_F(VectorTopicWindowTest, ModeItemsWaitForTheirPanels) {
  for (const char* handler : {"TangensCotangensgraphisch1Click", "M118Click", "M70Click", "SteigungeinerGeraden1Click"})
    EXPECT_TRUE(CommandAvailable(QString::fromLatin1(handler))) << handler;
  UnregisterPanelWindow(QStringLiteral("TForm247"));
  EXPECT_FALSE(CommandAvailable(QStringLiteral("SteigungeinerGeraden1Click")));
}

TEST_F(VectorTopicWindowTest, EscapeInEachPanelClosesTheGraphWindow) {
  const struct {
    const char* handler;
    const char* panel;
    int help;
  } cases[] = {{"TangensCotangensgraphisch1Click", "TForm244", 24200},
               {"SteigungeinerGeraden1Click", "TForm247", 30037},
               {"M118Click", "TForm248", 6020},
               {"M70Click", "TForm251", 1068}};
  for (const auto& c : cases) {
    Open(c.handler, [&](TForm2& window) {
      QWidget* panel = PanelForm(QString::fromLatin1(c.panel));
      ASSERT_TRUE(panel) << c.panel;
      EXPECT_EQ(FormHelpContext(panel), c.help);
      PressEscape(panel);
      EXPECT_FALSE(window.isVisible()) << c.panel;
    });
    EXPECT_FALSE(PanelForm(QString::fromLatin1(c.panel)));
  }
}

TEST_F(VectorTopicWindowTest, TangentAnglesAndTheirTexts) {
  Open("TangensCotangensgraphisch1Click", [](TForm2& window) {
    ASSERT_TRUE(Form244);
    Form244->Scr_Tangens->setValue(90);
    EXPECT_EQ(Form244->Lbl_Winkel_Tagnes->text(), QStringLiteral("90 °"));
    EXPECT_TRUE(Texts().contains(QStringLiteral("TAN(90 °) not defined")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("COT(90 °) = 0")));
    const double cx = FigX(-5), cy = FigY(0);
    EXPECT_EQ(qRgb(0, 0, 255), FigurePixel(window, cx, cy - 2.5 / ScaleY)) << "the vertical radius";
    EXPECT_NE(qRgb(0, 0, 255), FigurePixel(window, FigX(-3.5) + 0.02 * 90 / ScaleX, cy - 30)) << "no ordinate";

    Form244->Scr_Tangens->setValue(180);
    EXPECT_TRUE(Texts().contains(QStringLiteral("TAN(180 °) = 0")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("COT(180 °) not defined")));

    Form244->Chb_Cotan->click();
    EXPECT_FALSE(Texts().contains(QStringLiteral("COT(180 °) not defined")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("tan")));
    EXPECT_FALSE(Texts().contains(QStringLiteral("cot")));

    Form244->Chb_Cotan->click();
    const struct {
      int angle;
      bool radian;
      const char *tangent, *cotangent;
    } cases[] = {{135, false, "TAN(135 °) = -1", "COT(135 °) = -1"},
                 {0, false, "TAN(0 °) = 0", "COT(0 °) not defined"},
                 {270, false, "TAN(270 °) not defined", "COT(270 °) = 0"},
                 {135, true, "TAN(2.35619) = -1", "COT(2.35619) = -1"},
                 {45, true, "TAN(0.7854) = 1", "COT(0.7854) = 1"}};
    for (const auto& c : cases) {
      (c.radian ? Form244->Rb_Bogen : Form244->Rb_Grad)->click();
      Form244->Scr_Tangens->setValue(c.angle);
      EXPECT_TRUE(Texts().contains(N(c.tangent))) << c.tangent;
      EXPECT_TRUE(Texts().contains(N(c.cotangent))) << c.cotangent;
    }
    for (const char* mark : {"π/2", "π", "3π/2", "2π"}) EXPECT_TRUE(Texts().contains(QString::fromUtf8(mark)));
    window.close();
  });
}

TEST_F(VectorTopicWindowTest, TheTangentCurveGrowsWithTheAngle) {
  Open("TangensCotangensgraphisch1Click", [](TForm2& window) {
    ASSERT_TRUE(Form244);
    Form244->Scr_Tangens->setValue(150);
    const double xT = FigX(-3.5), cy = FigY(0);
    // Whether the colour lies within 2 pixels of the curve point of that degree.
    const auto curveAt = [&](int degree, QRgb colour, bool cotangent = false) {
      const double value = cotangent ? 1 / std::tan(degree * M_PI / 180) : std::tan(degree * M_PI / 180);
      const double x = xT + 0.02 * degree / ScaleX, y = cy - 1.5 * value / ScaleY;
      for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
          if (FigurePixel(window, x + dx, y + dy) == colour) return true;
      return false;
    };
    const QRgb green = qRgb(0, 128, 0), red = qRgb(255, 0, 0), black = qRgb(0, 0, 0);
    EXPECT_TRUE(curveAt(60, green)) << "the thick green curve up to the angle";
    EXPECT_TRUE(curveAt(140, green)) << "and past the pole";
    // Beyond the angle the whole period stays thin, in the colour of its name in the heading.
    EXPECT_TRUE(curveAt(160, green));
    EXPECT_FALSE(curveAt(160, black));
    Form244->Chb_Cotan->setChecked(true);
    EXPECT_TRUE(curveAt(120, red, true)) << "the cotangent up to the angle";
    EXPECT_TRUE(curveAt(156, red, true)) << "and beyond it";
    EXPECT_FALSE(curveAt(156, black, true));
    window.close();
  });
}

TEST_F(VectorTopicWindowTest, SlopeTriangleAndPoint) {
  Open("SteigungeinerGeraden1Click", [](TForm2& window) {
    ASSERT_TRUE(Form247);
    EXPECT_EQ(Form247->Lbl_Gleichung->text(), N("Y = 1.0*X+1.0"));
    EXPECT_EQ(GraphAxisColor, 0);
    Form247->Scr_Steig->setValue(0);
    EXPECT_EQ(Form247->Lbl_Gleichung->text(), N("Y = 1.0"));
    EXPECT_TRUE(HasText(N("0.0"), QPoint(Px(FigX(1)) + 6, Px(FigY(1)) - 10))) << "height label of the flat triangle";

    Form247->Scr_Steig->setValue(20);
    Form247->Scr_Dreieck->setValue(25);
    for (const char* text : {"Point P1 ( 2.5 / 6.0 )", "Point P2 ( 3.5 / 8.0 )", "8.0", "- (6.0)", "3.5", "- (2.5)"})
      EXPECT_TRUE(Texts().contains(N(text))) << text;
    EXPECT_TRUE(HasText(N("2.0"), QPoint(270, 50)));

    window.RepaintGraph();  // the content painter hands the picture back to the panel painter
    EXPECT_TRUE(Texts().contains(N("Equation of straight line: Y = 2.0*X+1.0")));
    Form247->SpeedButton2Click();  // "&Origin state"
    EXPECT_EQ(Form247->Scr_Dreieck->value(), 0) << "a paint not caused by the triangle brings it back";
    EXPECT_EQ(Form247->Scr_Steig->value(), 10);

    Form247->Scr_Abschn->setValue(0);
    Form247->Chb_Pkt->click();
    EXPECT_EQ(Form247->Lbl_Pkt->text(), N("Point P (0.00/0.00)"));
    EXPECT_FALSE(Texts().contains(QStringLiteral("P")));
    EXPECT_TRUE(Form247->Scr_Schieb->isVisible());
    Form247->Chb_Pkt->click();
    EXPECT_EQ(Form247->Lbl_Pkt->text(), QString());
    EXPECT_FALSE(Form247->Scr_Schieb->isVisible());
    window.close();
  });
}

TEST_F(VectorTopicWindowTest, StraightLineVectorsAndTheirLabels) {
  Open("M118Click", [](TForm2& window) {
    ASSERT_TRUE(Form248);
    const auto components = [] {
      QStringList list;
      for (const char* name : {"Lbl_Ax", "Lbl_Ay", "Lbl_Bx", "Lbl_By", "Lbl_Cx", "Lbl_Cy"})
        list << Label(Form248, name);
      return list;
    };
    EXPECT_EQ(components(), (QStringList{"3", N("4.5"), "5", N("2.5"), "8", "7"}));
    Form248->Scr_Stuetz->setValue(5);
    EXPECT_EQ(components(), (QStringList{"5", N("5.5"), "8", "4", "13", N("9.5")}));
    const QStringList before = components();
    Scr_Faktor_SChange(&window);  // a paint of the graph window's own writes no labels
    EXPECT_EQ(components(), before);
    // A resize also repaints the content layer, whose section paints the chain of the line (c at xc):
    // the labels follow the picture.
    Btn_Vekt_DarstClick(&window);
    EXPECT_EQ(components(), (QStringList{"5", N("5.5"), "3", N("1.5"), "8", "7"}));
    ShowGraphText = 1;
    Form248->Scr_Ort->setValue(9);
    EXPECT_TRUE(HasText(N("Y = 0.5*X+3.0"), QPoint(20, 140)));
    window.close();
  });
}

TEST_F(VectorTopicWindowTest, FrameScaleAndTicks) {
  Open("SteigungeinerGeraden1Click", [](TForm2& window) {
    ASSERT_TRUE(Form247);
    const auto leftBandInk = [] {
      for (int y = 0; y < PaintBoxSurface.height(); ++y)
        for (int x = 0; x < 40; ++x)
          if (PaintBoxSurface.pixel(x, y) != qRgb(255, 255, 255)) return true;
      return false;
    };
    EXPECT_TRUE(leftBandInk()) << "the row values";
    // Each x tick stands in the column of its number, below the x axis.
    for (int k = 1; k < 20; ++k) {
      const double column = k * ViewWidth / ScaleX / 20;
      if (std::abs(column - OriginX) < 3) continue;
      EXPECT_EQ(FigurePixel(window, column, OriginY + 11), qRgb(0, 0, 0)) << "tick " << k;
    }
    ShowScaleValues = 0;
    Form247->Scr_Steig->setValue(12);
    EXPECT_FALSE(leftBandInk()) << "no numbers";
    EXPECT_EQ(FigurePixel(window, ViewWidth / ScaleX / 20, OriginY + 11), qRgb(0, 0, 0)) << "the ticks stay";

    const int paints = PanelPaintCount();
    const QImage shown = PaintBoxSurface.copy();
    VectorButtonRunning = 1;
    Form247->Scr_Steig->setValue(30);
    VectorButtonRunning = 0;
    EXPECT_EQ(PanelPaintCount(), paints);
    EXPECT_EQ(PaintBoxSurface, shown);

    QToolButton* text = window.Button(QStringLiteral("Btn_Text"));
    ShowGraphText = 1;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(text, &enter);
    EXPECT_EQ(text->toolTip(), QStringLiteral("Hide text"));
    ShowGraphText = 0;
    QCoreApplication::sendEvent(text, &enter);
    EXPECT_EQ(text->toolTip(), QStringLiteral("Show text"));
    window.close();
  });
}

// The pictures' own scale values stand wholly in sight: none under the white corner left of the paint box
// at the top, none under the horizontal scroll bar at the bottom.
TEST_F(VectorTopicWindowTest, ScaleValuesStandInsideTheVisibleCanvas) {
  for (const QSize screen : {QSize(), QSize(1280, 1024), QSize(1920, 1080)})
  for (const char* handler : {"M118Click", "M70Click", "SteigungeinerGeraden1Click"}) {
    SCOPED_TRACE(handler);
    SCOPED_TRACE(screen.width());
    const ScreenInfoSource old = screen.isEmpty() ? ScreenInfoSource() : SetScreenInfoSource([screen] {
      ScreenInfo info;
      info.width = screen.width();
      info.height = screen.height();
      return info;
    });
    Open(handler, [](TForm2& window) {
      const QRect box = window.Pb_PaintBox1->geometry();
      const qreal ratio = PaintBoxSurface.devicePixelRatio();
      const auto ink = [&](int x, int y) {
        const QPoint at = QPoint(x, y) * ratio;
        return PaintBoxSurface.rect().contains(at) && qGray(PaintBoxSurface.pixel(at)) < 100;
      };
      int topInk = 0;
      for (int y = 0; y < CompositeOffsetY + 30; ++y)
        for (int x = 0; x < kFrameLeft; ++x)
          if (ink(x, y)) {
            ++topInk;
            EXPECT_NE(window.childAt(box.topLeft() + QPoint(x, y)), window.Shape1) << x << ", " << y;
          }
      EXPECT_GT(topInk, 0) << "the top y value";
      const QRect bar = window.Scb_ScrollBar_Hor->geometry().translated(-box.topLeft());
      int aboveBar = 0, underBar = 0;
      for (int x = bar.left(); x <= bar.right(); ++x) {
        for (int y = bar.top() - 16; y < bar.top(); ++y) aboveBar += ink(x, y);
        for (int y = bar.top(); y <= bar.bottom(); ++y) underBar += ink(x, y);
      }
      EXPECT_GT(aboveBar, 0) << "the x values above the bar";
      EXPECT_EQ(underBar, 0) << "no x value under the bar";
      window.close();
    });
    if (!screen.isEmpty()) SetScreenInfoSource(old);
  }
}

TEST_F(VectorTopicWindowTest, LinearCombinationFollowsItsBars) {
  Open("M70Click", [](TForm2& window) {
    ASSERT_TRUE(Form251);
    EXPECT_EQ(Label(Form251, "Lbl_Vekt_CX"), N("-3.000"));
    EXPECT_EQ(Label(Form251, "Lbl_Vekt_CY"), N("-2.000"));
    EXPECT_EQ(Label(Form251, "Lbl_Fakt_a"), N("-0.5"));
    EXPECT_EQ(Label(Form251, "Lbl_Plus"), QString());
    EXPECT_FALSE(Form251->Ed_CX->isVisible());
    EXPECT_EQ(StripBlanks(Form251->Ed_CX->Text()), N("-4.800"));
    Form251->Scr_Faktor_R->setValue(0);
    EXPECT_EQ(Label(Form251, "Lbl_Fakt_a"), N("-20.0"));
    Form251->Scr_Faktor_S->setValue(400);
    EXPECT_EQ(Label(Form251, "Lbl_Fakt_b"), N("20.0"));
    EXPECT_EQ(Label(Form251, "Lbl_Plus"), QStringLiteral("+"));
    ShowGraphText = 1;
    Form251->Scr_Faktor_S->setValue(210);
    EXPECT_TRUE(HasText(N("+ 1.0"), QPoint(35, 130)));
    Form251->Ed_AX->SetText(QStringLiteral("0"));
    Form251->Ed_AY->SetText(QStringLiteral("0"));
    Form251->Scr_Faktor_R->setValue(210);
    EXPECT_FALSE(Texts().contains(QStringLiteral("a")));
    EXPECT_TRUE(Texts().contains(QStringLiteral("b")));
    window.close();
  });
}

TEST_F(VectorTopicWindowTest, AFieldWithoutANumberSaysSoOnceAndKeepsThePicture) {
  testing_support::MessageRecorder messages;
  Open("M70Click", [&](TForm2& window) {
    ASSERT_TRUE(Form251);
    const int paints = PanelPaintCount();
    const QImage shown = PaintBoxSurface.copy();
    Form251->Ed_BX->SetText(QString());
    QTest::keyClicks(Form251->Ed_BX, QStringLiteral("-"));
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(Form251->Ed_BX, &leave);
    EXPECT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(PanelPaintCount(), paints) << "after leaving";
    Form251->Scr_Faktor_R->setValue(300);
    EXPECT_EQ(PanelPaintCount(), paints) << "after the bar";
    EXPECT_EQ(PaintBoxSurface, shown);  // repaints draw nothing new, silently
    window.RepaintGraph();
    EXPECT_EQ(messages.Requests().size(), 1);
    EXPECT_EQ(PanelPaintCount(), paints);
    window.close();
  });
}

// A vector typed with a key its mask has no place for would be drawn as another vector: leaving the
// field names what was typed and the picture stays.
TEST_F(VectorTopicWindowTest, AVectorTheMaskChangedIsRefusedAndKeepsThePicture) {
  const struct {
    const char *typed, *message;
  } cases[] = {{"1E3", "'1E3' does not fit this field: it takes numbers without an exponent."},
               {"5-3", "'5-3' does not fit this field: it takes a sign only in front of the number."}};
  testing_support::MessageRecorder messages;
  Open("M70Click", [&](TForm2& window) {
    ASSERT_TRUE(Form251);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      messages.Clear();
      const int paints = PanelPaintCount();
      Form251->Ed_BX->setFocus();
      Form251->Ed_BX->selectAll();
      QTest::keyClicks(Form251->Ed_BX, QString::fromLatin1(c.typed));
      QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(Form251->Ed_BX, &leave);
      ASSERT_EQ(messages.Texts().size(), 1);
      EXPECT_EQ(messages.Texts()[0], QString::fromLatin1(c.message));
      EXPECT_EQ(PanelPaintCount(), paints);
      Form251->Scr_Faktor_R->setValue(Form251->Scr_Faktor_R->value() == 300 ? 310 : 300);
      EXPECT_EQ(PanelPaintCount(), paints) << "after the bar";
    }
    window.close();
  });
}

TEST_F(VectorTopicWindowTest, TheContentSectionDrawsTheCombination) {
  Open("M70Click", [](TForm2& window) {
    ASSERT_TRUE(Form251);
    ShowGraphText = 1;
    const struct {
      const char *ax, *ay, *bx, *by;
      double lambda, mu;
      const char *sx, *sy;
      bool sNamed;
    } cases[] = {{"3", "1", "1", "2", 1, 1, "4.000", "3.000", true},
                 {"0.005", "0", "0", "0", 1, 1, "0.005", "0.000", true},
                 // s = 0.5·(0.001; 0.003) = (0.0005; 0.0015), not 0.001 and 0.002.
                 {"0.001", "0.003", "0.002", "-0.001", 0.5, 0, "0.0005", "0.0015", true},
                 // -3·(0.3; 0.2) + 1·(0.9; 0.6) is 0; its rounding 1.1E-16 reads 0.
                 {"0.3", "0.2", "0.9", "0.6", -3, 1, "0.000", "0.000", true},
                 {"0", "0", "0", "0", 1, 1, "0.000", "0.000", false}};
    for (const auto& c : cases) {
      Form251->Ed_AX->SetText(N(c.ax));
      Form251->Ed_AY->SetText(N(c.ay));
      Form251->Ed_BX->SetText(N(c.bx));
      Form251->Ed_BY->SetText(N(c.by));
      LinearCombinationFactors = {c.lambda, c.mu};
      window.RepaintGraph();
      EXPECT_EQ(Label(Form251, "Lbl_Vekt_CX"), N(c.sx));
      EXPECT_EQ(Label(Form251, "Lbl_Vekt_CY"), N(c.sy));
      EXPECT_EQ(Texts().contains(QStringLiteral("S")), c.sNamed) << c.ax;
    }
    PanelLabel(Form251, "Lbl_Fakt_b")->setText(N("-1.5"));
    window.RepaintGraph();
    EXPECT_TRUE(HasText(N("-1.5"), QPoint(35, 130)));
    window.close();
  });
}

}  // namespace
}  // namespace kv
