// The topic "Sine - Cosine graphically" in the graph window: the panel's values and the picture.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "core/decimal_separator.h"
#include "core/settings.h"
#include "core/window_helpers.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/sine_cosine_picture.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;

constexpr TColor kGreen = 32768, kBlue = 16711680;

class SineCosinePictureTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    testing_support::PlainPictureSettings();
    ScalingType = 3;
    DecimalComma = false;
    InstallContentPainter();
    InstallSineCosinePicture();
    SineCosineGraph = 1;
  }
  void TearDown() override {
    if (Form2) delete Form2.data();
    testing_support::DeletePendingWindows();
    SineCosineGraph = 0;
    RemovePainterSection(QStringLiteral("SineCosineGraph"));
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  void Open(const std::function<void(TForm2*)>& during) {
    CreateFormOnce(Form2);
    ASSERT_TRUE(Form2);
    Form2->findChild<QScrollBar*>(QStringLiteral("Scroll_1"))->setValue(45);
    Form2->Pan_Trigon->setVisible(true);
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w == Form2.data()) during(Form2.data());
    });
    ShowForm(Form2, 1);
  }
  static QString Shown(TForm2* f, const char* name) {
    return f->Pan_Trigon->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  // The surface pixel of the picture's pixel place (rows with the fixed 5 of the picture).
  static QPoint Surface(double px, double py) { return PaintBox2Origin() + QPoint(int(std::lround(px)), int(std::lround(py))); }
  static double Px(double x) { return x / ScaleX + OriginX; }
  static double Py(double y) { return OriginY - y / ScaleY + 5; }
};

TEST_F(SineCosinePictureTest, ThePanelShowsTheAnglesValues) {
  const struct {
    int degrees;
    const char* radian;
    const char* sine;
    const char* cosine;
    const char* tangent;
    const char* cotangent;
  } cases[] = {
      {45, "0,78540", "0,70711", "0,70711", "1,00000", "1,00000"},
      {90, "1,57080", "1,00000", "0,00000", "Not defined", "0,00000"},
      {270, "4,71239", "-1,00000", "0,00000", "Not defined", "0,00000"},
      {0, "0,00000", "0,00000", "1,00000", "0,00000", "Not defined"},
      {180, "3,14159", "0,00000", "-1,00000", "0,00000", "Not defined"},
      {360, "6,28319", "0,00000", "1,00000", "0,00000", "Not defined"},
  };
  for (bool comma : {true, false}) {
    DecimalComma = comma;
    const auto L = [](const char* text) { return QString::fromLatin1(text).replace(u',', DecimalSeparatorChar()); };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.degrees);
      const TrigonometryTexts t = TrigonometryTextsOf(c.degrees);
      EXPECT_EQ(t.degree, QString::number(c.degrees) + QChar(0x00b0));
      EXPECT_EQ(t.radian, L(c.radian));
      EXPECT_EQ(t.sine, L(c.sine));
      EXPECT_EQ(t.cosine, L(c.cosine));
      EXPECT_EQ(t.tangent, L(c.tangent));
      EXPECT_EQ(t.cotangent, L(c.cotangent));
    }
  }
}

TEST_F(SineCosinePictureTest, TheScrollBarTurnsTheAngleAndLeavesNoOldLines) {
  Open([&](TForm2* f) {
    EXPECT_EQ(Shown(f, "Lbl_Grad"), QString::fromUtf8("45\u00b0"));
    EXPECT_EQ(Shown(f, "Lbl_Sinus"), "0.70711");
    const double cx = std::nearbyint(Px(-3.5)), cy = std::nearbyint(Py(3.5));
    const double c45 = std::cos(std::numbers::pi / 4);
    EXPECT_DOUBLE_EQ(TrigPanelValues.PrevRadiusEnd.x, cx + c45 / ScaleX);
    EXPECT_DOUBLE_EQ(TrigPanelValues.PrevRadiusEnd.y, cy - c45 / ScaleY);
    const QPoint oldSine = Surface(cx + c45 / ScaleX, cy - c45 / (2 * ScaleY));
    EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, oldSine, kGreen));

    auto* scroll = f->findChild<QScrollBar*>(QStringLiteral("Scroll_1"));
    ClickThroughWindow(scroll);  // the bar takes the focus as a drag does
    scroll->setValue(90);
    EXPECT_EQ(Shown(f, "Lbl_Tangens"), "Not defined");
    EXPECT_FALSE(testing_support::ColourNear(PaintBoxSurface, oldSine, kGreen, 0));
    EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, Surface(cx, cy - 0.5 / ScaleY), kGreen));

    scroll->setValue(0);
    EXPECT_EQ(Shown(f, "Lbl_Cotangens"), "Not defined");
    // The axis piece left of the sine curve is green and the radius-1 arc blue.
    EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, Surface(Px(-2.0), std::nearbyint(Py(3.5))), kGreen, 0));
    const double r = 1, a = std::numbers::pi / 4;
    const QPoint onArc = Surface(Px(-1.5 - r * std::cos(a)), Py(3.5 - r * std::sin(a)));
    EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, onArc, kBlue, 2));
  });
}

TEST_F(SineCosinePictureTest, HideKeepsThePictureAndShowBringsThePanelBack) {
  Open([&](TForm2* f) {
    const double cx = std::nearbyint(Px(-3.5)), cy = std::nearbyint(Py(3.5));
    const double c45 = std::cos(std::numbers::pi / 4);
    const QPoint sine = Surface(cx + c45 / ScaleX, cy - c45 / (2 * ScaleY));
    ClickThroughWindow(f->Control(QStringLiteral("Btn_Einblend")));
    EXPECT_TRUE(f->Pan_Trigon->isHidden());
    QToolButton* again = f->Button(QStringLiteral("Btn_Einblenden"));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->isHidden());
    EXPECT_TRUE(testing_support::ColourNear(PaintBoxSurface, sine, kGreen));
    ClickThroughWindow(again);
    EXPECT_FALSE(f->Pan_Trigon->isHidden());
    EXPECT_TRUE(again->isHidden());
  });
}

}  // namespace
}  // namespace kv
