// "Conic section graphically" and "Pyramid section graphically" from the main menu, as a user meets
// them: the start picture and panel, dragging the markers of the cutting line, the fill box, the legend
// and the help page.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTextBrowser>
#include <cmath>
#include <functional>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/program_dir.h"
#include "core/style_sections.h"
#include "geometry/geometry_commands.h"
#include "geometry/sections/section_graphs.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "shell/main_window.h"
#include "shell/special_commands.h"
#include "support/construction_window.h"
#include "support/painter_checks.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ColourCount;

// Slot colours of both sections that nothing else in the picture uses, and the two fills.
constexpr TColor kSlot[7] = {0, 0x101080, 0x20A020, 0xA02020, 0xA000A0, 0x00A0A0, 0x606000};
constexpr TColor kConeFill = 0x80E0F0, kPyramidFill = 0xF0C080;

class SectionTopicsTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    DecimalComma = false;
    ScalingType = 3;
    RegisterGeometryCommands({});
    RegisterSectionCommands();
    CreateFormOnce(Form106);
    ASSERT_TRUE(Form106);
  }
  void TearDown() override {
    if (Form106) delete Form106.data();
    if (HelpWindow()) delete HelpWindow();
    ConstructionWindowFixture::TearDown();
  }

  // The graph window reads the topic's styles from the settings as it opens; the test's colours replace them.
  static void UseTestColours() {
    for (int section : {kConeSectionStyle, kPyramidSectionStyle}) {
      TSectionStyle& style = SectionStyles[size_t(section)];
      for (int i = 1; i <= 6; ++i) {
        style.Colours[size_t(i)] = kSlot[i];
        style.Styles[size_t(i)] = PenSolid;
        style.Bold[size_t(i)] = false;
      }
      style.KoordZeig = style.RasterZeig = false;
      style.TextZeig = true;
    }
    FillColours[size_t(kConeFillEntry)] = kConeFill;
    FillColours[size_t(kPyramidFillEntry)] = kPyramidFill;
    ShowGraphText = 1;
  }

  // Chooses the menu item and runs `during` while the graph window is shown.
  void Choose(const char* item, const std::function<void(TForm2&)>& during) {
    QAction* action = Form106->MenuItem(
        {QStringLiteral("&Geometry"), QStringLiteral("Sections graphically"), QString::fromLatin1(item)});
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    bool ran = false;
    testing_support::ScopedModalHook hook([&](QWidget* w) {
      if (w != Form2.data() || ran) return;
      ran = true;
      UseTestColours();
      Form2->RepaintGraph();
      during(*Form2);
    });
    action->trigger();
    EXPECT_TRUE(ran);
  }

  static QString Label(TForm2& f, const char* name) {
    return f.Pan_Trigon->findChild<QLabel*>(QString::fromLatin1(name))->text();
  }
  static QCheckBox* Fill(TForm2& f) { return f.Pan_Trigon->findChild<QCheckBox*>(QStringLiteral("Chb_Fuell")); }
  // The pixel of a world point by the sections' rule (the fixed 5).
  static QPoint Pixel(double x, double y) {
    return QPoint(int(std::nearbyint(x / ScaleX + OriginX)), int(std::nearbyint(OriginY - y / ScaleY + 5)));
  }
  // Where the paint box shows a picture pixel, and where the mouse holds a construction point pixel.
  static QPoint OnSurface(QPoint pixel) { return PaintBox2Origin() + pixel; }
  static QPoint MouseAt(QPoint pixel) { return pixel + QPoint(kMouseOffsetX, 0); }

  static void Send(QWidget* box, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), box->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  }
  // Takes construction point k with the mouse and moves it to `to` (paint box pixels); `moved` runs
  // before the button is let go.
  static void DragPoint(TForm2& f, int k, QPoint to, const std::function<void()>& moved = {}) {
    const QPoint from = MouseAt(SectionPointPixels[size_t(k)]);
    Send(f.Pb_PaintBox1, QEvent::MouseButtonPress, from, Qt::LeftButton);
    ASSERT_EQ(GrabbedDemoPoint, k);
    Send(f.Pb_PaintBox1, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
    Send(f.Pb_PaintBox1, QEvent::MouseMove, to, Qt::LeftButton);
    if (moved) moved();
    Send(f.Pb_PaintBox1, QEvent::MouseButtonRelease, to, Qt::NoButton);
  }
  // The fill's pixels in the top view of the solid.
  static int TopViewFill(TColor fill) {
    const QRect area(OnSurface(Pixel(-3, -0.5)), OnSurface(Pixel(-1, -2.5)));
    return ColourCount(PaintBoxSurface, area, fill);
  }
};

TEST_F(SectionTopicsTest, TheConeStartsWithTheLineThroughTwoMarkersAndAnEllipseSegment) {
  Choose("Conic section graphically", [](TForm2& f) {
    EXPECT_EQ(Label(f, "Lbl_Art"), "Ellipse segment");
    EXPECT_EQ(Label(f, "Lbl_Schnitt_Winkel"), QString::fromUtf8("14.04°"));
    EXPECT_EQ(Label(f, "Lbl_Keg_Winkel"), QString::fromUtf8("68.20°"));
    ASSERT_TRUE(Fill(f)->isVisible());
    EXPECT_EQ(Fill(f)->text(), "Fill cone");
    EXPECT_TRUE(Fill(f)->isChecked());
    // The panel's row: each caption and value clear of the next.
    QWidget* previous = nullptr;
    for (const char* name :
         {"Label24", "Lbl_Keg_Winkel", "Label43", "Lbl_Schnitt_Winkel", "Label44", "Lbl_Art", "Chb_Fuell"}) {
      QWidget* control = f.Pan_Trigon->findChild<QWidget*>(QString::fromLatin1(name));
      ASSERT_NE(control, nullptr) << name;
      if (previous) {
        EXPECT_LT(previous->geometry().right(), control->x()) << name;
      }
      previous = control;
    }
    const QLabel* type = f.Pan_Trigon->findChild<QLabel*>(QStringLiteral("Lbl_Art"));
    EXPECT_GE(type->width(), type->fontMetrics().horizontalAdvance(type->text()));
    // The first resize placed the points; the pixels follow the rule with the fixed 5.
    EXPECT_EQ(ConstructionPointCount, 2);
    EXPECT_EQ(ConstructionPointX[1], 0.5);
    EXPECT_EQ(ConstructionPointY[1], 0);
    EXPECT_EQ(ConstructionPointX[2], -3.5);
    EXPECT_EQ(ConstructionPointY[2], 1);
    EXPECT_EQ(SectionPointPixels[1], Pixel(0.5, 0));
    EXPECT_EQ(SectionPointPixels[2], Pixel(-3.5, 1));
    // The overlay: the line and two markers in slot 2's pen, over the picture.
    const SectionOverlay overlay = CurrentSectionOverlay();
    EXPECT_EQ(overlay.colour, kSlot[2]);
    ASSERT_EQ(overlay.markers.size(), 2);
    EXPECT_EQ(overlay.markers[0].center(), SectionPointPixels[1]);
    EXPECT_EQ(overlay.markers[1].width(), 2 * TrapRadius + 1);
    const QImage shown = f.Pb_PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint middle = OnSurface((SectionPointPixels[1] + SectionPointPixels[2]) / 2);
    EXPECT_TRUE(testing_support::ColourNear(shown, middle, kSlot[2]));
    EXPECT_FALSE(testing_support::ColourNear(PaintBoxSurface, middle, kSlot[2])) << "not part of the picture";
    EXPECT_GT(TopViewFill(kConeFill), 100);
  });
}

TEST_F(SectionTopicsTest, DraggingTheUpperMarkerMovesTheLineAndTheReleaseRedrawsThePicture) {
  Choose("Conic section graphically", [](TForm2& f) {
    // The lower point onto the base's right half first, then the upper one up until the line is steep.
    DragPoint(f, 1, MouseAt(Pixel(-1.2, 0)));
    EXPECT_EQ(Label(f, "Lbl_Art"), "Ellipse segment");
    const int repaints = f.RepaintCount();
    const QPoint steep = MouseAt(Pixel(-1.5, 1.5));
    DragPoint(f, 2, steep, [&] {
      EXPECT_EQ(f.RepaintCount(), repaints) << "a move redraws only the line";
      EXPECT_EQ(SectionPointPixels[2], steep - QPoint(kMouseOffsetX, 0));
      const QImage shown = f.Pb_PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QPoint middle = OnSurface((SectionPointPixels[1] + SectionPointPixels[2]) / 2);
      EXPECT_TRUE(testing_support::ColourNear(shown, middle, kSlot[2]));
      EXPECT_EQ(Label(f, "Lbl_Art"), "Ellipse segment");
    });
    EXPECT_GT(f.RepaintCount(), repaints);
    EXPECT_EQ(GrabbedDemoPoint, 0);
    EXPECT_DOUBLE_EQ(ConstructionPointX[2], double(PixelToWorldX(steep.x())));
    EXPECT_DOUBLE_EQ(ConstructionPointY[2], double(PixelToWorldY(steep.y())));
    EXPECT_EQ(Label(f, "Lbl_Art"), "Hyperbola");
    // The hyperbola's pen shows in the top view and in the true shape right of the views.
    EXPECT_GT(ColourCount(PaintBoxSurface, QRect(OnSurface(Pixel(-3, -0.4)), OnSurface(Pixel(-1, -2.6))), kSlot[6]), 10);
    EXPECT_GT(ColourCount(PaintBoxSurface, QRect(OnSurface(Pixel(-0.9, -0.4)), OnSurface(Pixel(6.5, -2.6))), kSlot[6]), 10);

    // Below the base: no section.
    DragPoint(f, 2, MouseAt(Pixel(-3.5, 0.2)));
    EXPECT_EQ(Label(f, "Lbl_Art"), "No section");
    EXPECT_EQ(Label(f, "Lbl_Schnitt_Winkel"), "No section");
  });
}

TEST_F(SectionTopicsTest, ALineThroughTheApexShowsAPointALineOrAPairOfLines) {
  Choose("Conic section graphically", [](TForm2& f) {
    // Flatter than the cone's sides: only the apex is cut.
    DragPoint(f, 2, MouseAt(Pixel(-2, 3)));
    EXPECT_EQ(Label(f, "Lbl_Art"), "Point");
    // Along the right side, then steeper than it.
    const struct {
      double x0;
      const char* type;
    } lower[] = {{-0.8, "Straight line"}, {-1.5, "Pair of straight lines"}, {0, "Point"}};
    for (const auto& c : lower) {
      DragPoint(f, 1, MouseAt(Pixel(c.x0, 0)));
      EXPECT_EQ(Label(f, "Lbl_Art"), c.type) << c.x0;
    }
    DragPoint(f, 1, MouseAt(Pixel(-1.5, 0)));
    EXPECT_GT(ColourCount(PaintBoxSurface, QRect(OnSurface(Pixel(-3, -0.4)), OnSurface(Pixel(-1, -2.6))), kSlot[6]), 10)
        << "the two generators in the top view";
    // Off the apex again: an ordinary section.
    DragPoint(f, 2, MouseAt(Pixel(-2, 2.5)));
    EXPECT_EQ(Label(f, "Lbl_Art"), "Hyperbola");
  });
}

TEST_F(SectionTopicsTest, ASteepLineThroughTheApexCutsThePyramidInATriangle) {
  Choose("Pyramid section graphically", [](TForm2& f) {
    DragPoint(f, 2, MouseAt(Pixel(-2, 3)));
    EXPECT_EQ(Label(f, "Lbl_Art"), "Point");
    // Steeper than the faces, along the right face, and flatter again.
    const struct {
      double x0;
      const char* type;
    } lower[] = {{-1.5, "Triangle"}, {-0.8, "Triangle"}, {0, "Point"}, {-1.7, "Triangle"}};
    for (const auto& c : lower) {
      DragPoint(f, 1, MouseAt(Pixel(c.x0, 0)));
      EXPECT_EQ(Label(f, "Lbl_Art"), c.type) << c.x0;
    }
    // The triangle once, in pen 4, in the top view and in the true shape right of the views.
    const QRect top(OnSurface(Pixel(-3, -0.4)), OnSurface(Pixel(-1, -2.6)));
    const QRect shape(OnSurface(Pixel(-0.9, -0.4)), OnSurface(Pixel(6.5, -2.6)));
    EXPECT_GT(ColourCount(PaintBoxSurface, top, kSlot[4]), 10);
    EXPECT_GT(ColourCount(PaintBoxSurface, shape, kSlot[4]), 10);
    EXPECT_EQ(ColourCount(PaintBoxSurface, top, kSlot[5]) + ColourCount(PaintBoxSurface, shape, kSlot[5]), 0);
    DragPoint(f, 2, MouseAt(Pixel(-2, 2.5)));
    EXPECT_EQ(Label(f, "Lbl_Art"), "Trapezoid");
  });
}

TEST_F(SectionTopicsTest, ALineAboveTheApexCutsNeitherSolid) {
  const struct {
    const char* item;
    const char* again;  // once the line cuts the solid again
  } topics[] = {{"Conic section graphically", "Ellipse"}, {"Pyramid section graphically", "Trapezoid"}};
  for (const auto& t : topics) {
    SCOPED_TRACE(t.item);
    Choose(t.item, [&](TForm2& f) {
      for (const QPoint upper : {Pixel(-2, 3.3), Pixel(-1, 3.5), Pixel(-2.5, 4.5)}) {
        DragPoint(f, 2, MouseAt(upper));
        EXPECT_EQ(Label(f, "Lbl_Art"), "No section") << upper.x() << " " << upper.y();
        EXPECT_EQ(Label(f, "Lbl_Schnitt_Winkel"), "No section");
        EXPECT_EQ(ColourCount(PaintBoxSurface, QRect(OnSurface(Pixel(-0.9, -0.4)), OnSurface(Pixel(6.5, -2.6))),
                              kSlot[6]) +
                      ColourCount(PaintBoxSurface, QRect(OnSurface(Pixel(-3, -0.4)), OnSurface(Pixel(-1, -2.6))),
                                  kSlot[4]),
                  0)
            << "no section drawn";
      }
      DragPoint(f, 2, MouseAt(Pixel(-2, 2.5)));
      EXPECT_EQ(Label(f, "Lbl_Art"), t.again);
    });
    delete Form2.data();
  }
}

TEST_F(SectionTopicsTest, UntickingTheFillRemovesItAndTurnsTheLegendKeyIntoALine) {
  Choose("Conic section graphically", [](TForm2& f) {
    ASSERT_TRUE(LegendLayer);
    // The filled triangle key of row 0.
    EXPECT_EQ(LegendLayer->pixel(80, 21), ToQColor(kConeFill).rgb());
    EXPECT_GT(TopViewFill(kConeFill), 100);
    EXPECT_EQ(Label(f, "Label24"), "Cone angle:");
    testing_support::ClickThroughWindow(Fill(f), QPoint(6, Fill(f)->height() / 2));
    EXPECT_FALSE(Fill(f)->isChecked());
    EXPECT_EQ(TopViewFill(kConeFill), 0);
    EXPECT_NE(LegendLayer->pixel(80, 21), ToQColor(kConeFill).rgb());
    EXPECT_EQ(LegendLayer->pixel(60, LegendKeyY(0)), ToQColor(kSlot[1]).rgb()) << "a line key";
  });
}

TEST_F(SectionTopicsTest, ThePyramidShowsATrapezoidWithTheSameStart) {
  Choose("Pyramid section graphically", [](TForm2& f) {
    EXPECT_EQ(Label(f, "Lbl_Art"), "Trapezoid");
    EXPECT_EQ(Label(f, "Lbl_Schnitt_Winkel"), QString::fromUtf8("14.04°"));
    EXPECT_EQ(Fill(f)->text(), "Fill pyramid");
    EXPECT_EQ(Label(f, "Label24"), "Pyramid angle:");
    EXPECT_EQ(CurrentSectionOverlay().colour, kSlot[2]);
    EXPECT_GT(TopViewFill(kPyramidFill), 100);
    // The section in pen 4 (case A) in the top view.
    EXPECT_GT(ColourCount(PaintBoxSurface, QRect(OnSurface(Pixel(-3, -0.4)), OnSurface(Pixel(-1, -2.6))), kSlot[4]), 10);
    ASSERT_TRUE(LegendLayer);
    EXPECT_EQ(LegendLayer->pixel(80, 20), ToQColor(kPyramidFill).rgb()) << "the filled square key";
  });
}

TEST_F(SectionTopicsTest, TheHelpButtonOpensThePageAndReopeningStartsAfresh) {
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  Choose("Conic section graphically", [](TForm2& f) {
    DragPoint(f, 2, MouseAt(Pixel(-3.5, 0.2)));
    EXPECT_EQ(Label(f, "Lbl_Art"), "No section");
    QAction* help = f.Item(QStringLiteral("Hilfe1"));
    ASSERT_NE(help, nullptr);
    help->trigger();
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), 1056);
    EXPECT_TRUE(HelpWindow()->Browser()->toPlainText().contains("Conic section graphically"));
  });
  EXPECT_EQ(ConeSectionGraph, 0);
  Choose("Conic section graphically", [](TForm2& f) {
    EXPECT_EQ(ConstructionPointY[2], 1);
    EXPECT_EQ(Label(f, "Lbl_Art"), "Ellipse segment");
  });
}

}  // namespace
}  // namespace kv
