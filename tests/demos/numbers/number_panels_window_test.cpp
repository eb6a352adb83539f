/*
 * These tests open the number, distribution and vector panels inside a real graph window, through
 * the menu commands where a panel has one, and work them with clicks and keys. Open runs a command
 * and hands the window to a callback, which makes its checks and closes the window at the end.
 * Painted texts reach the fixture's list through DemoTextObserver, and colours are read from
 * ObjectLayer or, for what is finally shown, from PaintBoxSurface. Changing a control repaints by
 * itself, so the list gathers the output of several repaints and lookups have to favour the
 * latest.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include "core/decimal_separator.h"
#include "core/number_text.h"
#include "core/program_dir.h"
#include "core/window_helpers.h"
#include "demos/blocks/number_demos.h"
#include "demos/demo_drawing.h"
#include "demos/demo_modules.h"
#include "demos/demonstration_painter.h"
#include "demos/four_points_dialog.h"
#include "demos/panels/number_panels.h"
#include "demos/panels/stochastics_panels.h"
#include "demos/panels/vector_panels.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "platform/help_viewer.h"
#include "shell/special_commands.h"
#include "shell/topic_commands.h"
#include "support/construction_window.h"
#include "support/painter_checks.h"
#include "support/system_click.h"

namespace kv {
namespace {

using testing_support::ClickThroughWindow;
using testing_support::ColourCount;

// Adds the demonstrations, their menu commands and a record of painted texts to the construction
// window fixture.
class NumberPanelsWindowTest : public testing_support::ConstructionWindowFixture {
 protected:
  void SetUp() override {
    ConstructionWindowFixture::SetUp();
    InstallDemonstrations();
    RegisterDemonstrationCommands();
    // The observer captures this fixture, so TearDown has to remove it before the object goes
    // away.
    DemoTextObserver() = [this](int x, int y, const QString& text) { texts_ << Text{x, y, text}; };
  }
  void TearDown() override {
    DemoTextObserver() = {};
    UnregisterDemonstrationCommands();
    // An empty entry withdraws the point dialog from its registry, so it does not carry over into
    // the next test.
    RegisterPointDialog("TForm325", {});
    ConstructionWindowFixture::TearDown();
  }
  struct Text {
    int x, y;
    QString text;
  };
  // The last text written at (x, y).
  QString TextAt(int x, int y) const {
    // Searches backwards because a repaint writes to the same places again; the newest entry is
    // what the picture shows.
    for (qsizetype k = texts_.size() - 1; k >= 0; --k)
      if (texts_[k].x == x && texts_[k].y == y) return texts_[k].text;
    return {};
  }
  // The first callback gets the graph window; the optional second one gets other windows that
  // appear meanwhile, such as a dialog.
  static void Open(const char* handler, const std::function<void(TForm2&)>& during,
                   const std::function<void(QWidget*)>& other = {}) {
    RunConstruction(handler, "", during, other);
  }
  // Aims 6 pixels from the left edge at mid-height, where the box or radio mark is, since the
  // widget may be wider than its text.
  static void ClickBox(QAbstractButton* box) { ClickThroughWindow(box, QPoint(6, box->height() / 2)); }
  // Sends the key to the native window, so it takes the usual route through focus and shortcuts
  // instead of going straight to one widget.
  static void PressKey(QWidget* panel, Qt::Key key) { QTest::keyClick(panel->windowHandle(), key); }
  static void ExpectHelpPage(int context, const QString& title) {
    ASSERT_TRUE(HelpWindow());
    EXPECT_EQ(HelpWindow()->CurrentContext(), context);
    EXPECT_TRUE(HelpWindow()->Browser()->toPlainText().contains(title)) << title.toStdString();
    // Closing the page here means that the next check has to see a help window opened anew, not
    // the one left from the last panel.
    delete HelpWindow();
  }

  QList<Text> texts_;
};

// Every panel opened from its menu command: its place, size, help page, "&Hide", Escape and its
// defaults when it comes back.
TEST_F(NumberPanelsWindowTest, PanelsOpenHideCloseAndComeBackWithTheirDefaults) {
  InstallProgramHelp();
  SetHelpFolder(DataPath(QStringLiteral("Help/")));
  // A null page marks a panel whose help is not checked. The bar is looked up by object name, and
  // start is its value in a fresh panel.
  struct Case {
    const char* handler;
    const char* windowClass;
    const char* caption;
    QPoint at;
    QSize client;
    int help;
    const char* page;
    const char* bar;
    int start;
  };
  const Case cases[] = {
      {"IrrationaleZahlen1Click", "TForm277", "Irrational numbers", {258, 247}, {400, 110}, 30050,
       "square root spiral", "Scr_Basis", 0},
      {"AdditionSubtraktion1Click", "TForm276", "Addition - Subtraction", {122, 245}, {576, 117}, 25300,
       "number line", "Scr_Zahl_A", 15},
      {"Zinsrechnunggraphisch1Click", "TForm299", "Interest - Compounded interest", {86, 256}, {608, 101}, 26100,
       "compound interest", "Scr_Zinssatz", 50},
      {"Wurzellupe1Click", "TForm300", "Square roots", {158, 223}, {416, 101}, 25500, "square root", "Scr_Wurzel",
       2},
      {"Dezimalbruch1Click", "TForm301", "Decimal fraction", {39, 281}, {424, 133}, 25600, "fraction",
       "Scr_Nenner", 3},
      {"Einheitskreis1Click", "TForm302", "Complex primitive root", {188, 219}, {449, 109}, 30047,
       "Roots of unity", "Scr_Zahl", 2},
      {"Binomialverteilung2Click", "TForm289", "Binomial distribution", {76, 210}, {700, 101}, 0, nullptr,
       "Scr_Wahr_Binom", 20},
      {"PoissonVerteilung2Click", "TForm290", "Poisson distribution", {80, 294}, {684, 101}, 0, nullptr,
       "Scr_Poisson_My", 20},
      {"HypergeometrischeVerteilung1Click", "TForm291", "Hypergeometric distribution", {69, 366}, {684, 101}, 0,
       nullptr, "Scr_Hyper", 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.windowClass);
    ASSERT_TRUE(CommandAvailable(c.handler));
    ASSERT_TRUE(FindPanelRow(c.windowClass));
    // Read before the window opens, because DemoNumber goes back to 0 once the panel closes; the
    // second opening is compared with this copy.
    const int number = FindPanelRow(c.windowClass)->demoNumber;
    Open(c.handler, [&](TForm2& window) {
      auto* panel = qobject_cast<QWidget*>(PanelForm(c.windowClass));
      ASSERT_TRUE(panel);
      EXPECT_TRUE(panel->isVisible());
      EXPECT_EQ(panel->windowTitle(), c.caption);
      // The graph window's layout places its floating panels; the panel keeps its own place.
      EXPECT_EQ(static_cast<DemoPanel*>(panel)->DesignPosition(), c.at);
      EXPECT_EQ(panel->size(), c.client);
      EXPECT_EQ(panel->parentWidget(), &window);
      if (c.page) {
        EXPECT_EQ(FormHelpContext(panel), c.help);
        PressKey(panel, Qt::Key_F1);
        ExpectHelpPage(c.help, c.page);
      }
      auto* bar = panel->findChild<QScrollBar*>(c.bar);
      ASSERT_TRUE(bar);
      EXPECT_EQ(bar->value(), c.start);
      // One step off the default tells hiding from closing: a hidden panel must come back with
      // this value, a closed one with its start value.
      bar->setValue(c.start + 1);
      auto* hide = panel->findChild<QPushButton*>("bsSkinSpeedButton2");
      ASSERT_TRUE(hide);
      ClickThroughWindow(hide);
      EXPECT_FALSE(panel->isVisible());
      QToolButton* show = window.Button("Btn_Operationsformular");
      ASSERT_TRUE(show->isEnabled());
      ClickThroughWindow(show);
      ASSERT_TRUE(PanelForm(c.windowClass));
      EXPECT_TRUE(PanelForm(c.windowClass)->isVisible());
      EXPECT_EQ(bar->value(), c.start + 1);
      PressKey(PanelForm(c.windowClass), Qt::Key_Escape);
      // The closed panel is deleted through a posted event, so the queue is flushed before the
      // global lookup is expected to give null.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_FALSE(PanelForm(c.windowClass));
      EXPECT_EQ(DemoNumber, 0);
      EXPECT_TRUE(window.isVisible());
      window.close();
    });
    // Opens the command a second time in a new window, where the bar must be at its default
    // although it was moved before.
    Open(c.handler, [&](TForm2& window) {
      QWidget* panel = PanelForm(c.windowClass);
      ASSERT_TRUE(panel);
      EXPECT_EQ(DemoNumber, number);
      EXPECT_EQ(panel->findChild<QScrollBar*>(c.bar)->value(), c.start);
      window.close();
    });
  }
}

TEST_F(NumberPanelsWindowTest, SpiralToTheEndWithCoordinates) {
  Open("IrrationaleZahlen1Click", [this](TForm2& window) {
    ASSERT_TRUE(Form277);
    Form277->Scr_Basis->setValue(Form277->Scr_Basis->maximum());
    EXPECT_EQ(Form277->Label1->text(), "500");
    // The expected text is built with the program's own formatter, so the check holds for either
    // decimal separator.
    EXPECT_EQ(TextAt(20, 20), "Square root of 500 = " + ShortText(std::sqrt(Extended(500))));
    ClickBox(Form277->Chb_Koord);
    const QPointF last = SpiralPoints(498).back();
    EXPECT_EQ(TextAt(DemoSx(last.x()) + 5, DemoSy(last.y()) - 8), TableNumberText(last.x()) + " / " + TableNumberText(last.y()));
    window.close();
  });
}

TEST_F(NumberPanelsWindowTest, NumberLineLosesItsRedArrowsAtZero) {
  Open("AdditionSubtraktion1Click", [this](TForm2& window) {
    ASSERT_TRUE(Form276);
    EXPECT_GT(ColourCount(ObjectLayer, ObjectLayer.rect(), clRed), 0);
    Form276->Scr_Zahl_A->setValue(0);
    EXPECT_EQ(ColourCount(ObjectLayer, ObjectLayer.rect(), clRed), 0);
    Form276->Scr_Zahl_A->setValue(-50);
    // The bar counts tenths, so -50 is -5.0, and with B still at 0.9 the sum reads -4.1. The third
    // argument pads the panel's label to a width.
    EXPECT_EQ(Form276->Label1->text(), FixedLabel(-5, 1, 10));
    EXPECT_EQ(TextAt(20, 110), FixedLabel(-5, 1) + "+(" + FixedLabel(0.9, 1) + ") = " + FixedLabel(-4.1, 1));
    window.close();
  });
}

TEST_F(NumberPanelsWindowTest, InterestRockerHalvesAndDoublesWithinItsLimits) {
  Open("Zinsrechnunggraphisch1Click", [this](TForm2& window) {
    ASSERT_TRUE(Form299);
    Form299->Scr_Zinssatz->setValue(100);
    EXPECT_EQ(Form299->Label1->text(), FixedLabel(10, 1) + " %");
    // Kept as the reference for the doubling that the rocker is about to cause.
    const double xr = ViewXR;
    Form299->Scr_Skal->setValue(1);
    // The bar works as a rocker: a move to 1 or -1 triggers one step and the bar springs back to
    // 0, ready for the next.
    EXPECT_EQ(Form299->Scr_Skal->value(), 0);
    EXPECT_DOUBLE_EQ(ViewXR, 2 * xr);
    // The units per pixel must follow the new edge; with the old scale the picture would no longer
    // match the view.
    EXPECT_DOUBLE_EQ(ScaleX, (ViewXR - ViewXL) / DrawWidth);
    EXPECT_DOUBLE_EQ(ViewYOCopy, ViewYO);
    // The right edge is the number of years, so doubling it also changes the balance that is
    // written.
    const InterestResult v = InterestValues(1, 10, ViewXR);
    EXPECT_EQ(TextAt(20, 160), "Balance with compounded interest A = " + FixedText(double(v.compound), 2, 12));
    // The curve was drawn again at the new scale: it ends at the shown balance.
    const int x = DemoSx(ViewXR / 2);
    const InterestResult half = InterestValues(1, 10, ViewXR / 2);
    EXPECT_TRUE(testing_support::ColourNear(ObjectLayer, QPoint(x, DemoSy(double(half.compound))), clBlue, 2));

    // An edge of 10 is already under the lower limit, so the rocker springs back but the view
    // stays; 160 below does the same at the upper limit.
    SetView({-1, 10, -1, 10});
    Form299->Scr_Skal->setValue(-1);
    EXPECT_EQ(Form299->Scr_Skal->value(), 0);
    EXPECT_EQ(ViewXR, 10) << "not below 12";
    SetView({-16, 160, -16, 160});
    Form299->Scr_Skal->setValue(1);
    EXPECT_EQ(Form299->Scr_Skal->value(), 0);
    EXPECT_EQ(ViewXR, 160) << "not above 140";
    window.close();
  });
}

// Each formula row (its terms, fractions and exponents, and the gaps between them) stands on one cell of
// the shown picture: no piece of the grid shows between its pieces.
TEST_F(NumberPanelsWindowTest, InterestFormulaRowsKeepTheGridOut) {
  Open("Zinsrechnunggraphisch1Click", [this](TForm2& window) {
    ASSERT_TRUE(Form299);
    QFont bold;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    qsizetype first = -1;
    // There is no break, so the index ends on the last "SI =" and the rows are taken from the
    // newest repaint.
    for (qsizetype k = 0; k < texts_.size(); ++k)
      if (texts_[k].text == "SI =") first = k;
    ASSERT_GE(first, 0);
    QList<QRect> rows;
    for (qsizetype k = first; k < texts_.size(); ++k) {
      const Text& t = texts_[k];
      if (t.text == "with") continue;
      // These three texts each begin a formula row. An empty rectangle is added for it, and the
      // pieces that follow are united into it until the next row begins.
      if (k == first || t.text == "A = P*r" || t.text == "r = 1 +") rows << QRect();
      rows.last() |= QRect(t.x, t.y, metrics.horizontalAdvance(t.text), metrics.height());
    }
    ASSERT_EQ(rows.size(), 3);
    // The paint box shows the object layer at the curve box's place.
    const QPoint shift = PaintBox2Origin();
    // The surfaces hold device pixels while the texts were recorded in logical ones, so on a
    // scaled display each point is multiplied by this ratio.
    const qreal ratio = PaintBoxSurface.devicePixelRatio();
    for (const QRect& row : rows) {
      int differing = 0;
      // The outermost pixel on each side is left out, so rounding at the cell's border does not
      // count as a difference.
      const QRect inner = row.adjusted(1, 1, -1, -1);
      for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
          if (PaintBoxSurface.pixel((QPoint(x, y) + shift) * ratio) != ObjectLayer.pixel(QPoint(x, y) * ratio)) ++differing;
      EXPECT_EQ(differing, 0) << "row at " << row.y();
    }
    // The grid shows outside the rows (the check above looks at the right place).
    int grid = 0;
    // A strip 30 to 40 pixels below the last row has no cell behind it, so the grid must make the
    // two surfaces differ there.
    for (int y = rows[2].bottom() + 30; y < rows[2].bottom() + 40; ++y)
      for (int x = 20; x < rows[0].right(); ++x)
        if (PaintBoxSurface.pixel((QPoint(x, y) + shift) * ratio) != ObjectLayer.pixel(QPoint(x, y) * ratio)) ++grid;
    EXPECT_GT(grid, 0);
    window.close();
  });
}

TEST_F(NumberPanelsWindowTest, SquareRootOfTwoFromTheTwelfthDecimal) {
  Open("Wurzellupe1Click", [this](TForm2& window) {
    ASSERT_TRUE(Form300);
    Form300->Scr_Zahl->setValue(12);
    EXPECT_EQ(Form300->Label1->text(), "12");
    // Starting at decimal 12, the lowest row reaches decimal 14, so its label has 14 decimals. The
    // text is assembled around the current separator.
    EXPECT_EQ(TextAt(4, DemoSy(1.2) - 60), "1" + QString(QLatin1Char(DecimalSeparator())) + "41421356237309");
    window.close();
  });
}

// The value line shows sixteen decimals that all belong to the value (references from mpmath), none of
// them a padded 0.
TEST_F(NumberPanelsWindowTest, TheValueLineShowsSixteenTrueDecimals) {
  const QString point = QString(QLatin1Char(DecimalSeparator()));
  const struct {
    int root;
    const char* decimals;
  } roots[] = {{3, "7320508075688773"}, {7, "6457513110645906"}, {99, "9498743710661995"}, {2, "4142135623730950"}};
  Open("Wurzellupe1Click", [&](TForm2& window) {
    ASSERT_TRUE(Form300);
    for (const auto& c : roots) {
      Form300->Scr_Wurzel->setValue(c.root);
      // Whole parts of the roots tested: √99 ≈ 9.95 gives 9, √7 ≈ 2.65 gives 2, and √2 and √3 give
      // 1.
      const QString whole = IntegerText(c.root == 99 ? 9 : c.root == 7 ? 2 : 1);
      EXPECT_EQ(TextAt(230, 23), IntegerText(c.root) + " = " + whole + point + QString::fromLatin1(c.decimals));
    }
    window.close();
  });
  Open("Dezimalbruch1Click", [&](TForm2& window) {
    ASSERT_TRUE(Form301);
    Form301->Scr_Zaehler->setValue(22);
    Form301->Scr_Nenner->setValue(7);
    // The sixteenth decimal is rounded: 22/7 goes on …142857, so the digits …428 followed by 57
    // end in …429.
    EXPECT_EQ(TextAt(230, 23), "22 / 7 = 3" + point + "1428571428571429");
    Form301->Scr_Zaehler->setValue(30);
    Form301->Scr_Nenner->setValue(13);
    EXPECT_EQ(TextAt(230, 23), "30 / 13 = 2" + point + "3076923076923077");
    window.close();
  });
}

TEST_F(NumberPanelsWindowTest, PentagonOfRootsWithItsValueLines) {
  Open("Einheitskreis1Click", [this](TForm2& window) {
    ASSERT_TRUE(Form302);
    ShowGraphText = 1;
    Form302->Scr_Zahl->setValue(5);
    // Drops the texts of earlier repaints, so that the lines gathered below come from the click
    // alone.
    texts_.clear();
    ClickBox(Form302->Chb_Neck);
    EXPECT_TRUE(Form302->Chb_Neck->isChecked());
    QStringList lines;
    // The value lines stand in the column x = 20, which separates them from the labels beside the
    // points.
    for (const Text& t : texts_)
      if (t.x == 20) lines << t.text;
    ASSERT_GE(lines.size(), 5);
    // One click may repaint more than once, so just the last five lines are compared.
    EXPECT_EQ(lines.mid(lines.size() - 5), UnitRootLines(5)) << "the last repaint's lines";
    window.close();
  });
}

TEST_F(NumberPanelsWindowTest, DistributionPanelKeepsOneDisplayAndResetsTheView) {
  Open("Binomialverteilung2Click", [](TForm2& window) {
    ASSERT_TRUE(Form289);
    ClickBox(Form289->BarsBox);
    ClickBox(Form289->LineBox);
    EXPECT_FALSE(Form289->TextBox->isChecked());
    EXPECT_TRUE(Form289->BarsBox->isChecked()) << "the last display element stays on";
    EXPECT_EQ(Form289->RadioButton2->text(), "Distribution function");

    const ViewEdges moved{-3, 3, -3, 3};
    SetView(moved);
    // A value clearly off the default, so that the return to -0.5 shows that the switch really
    // reset it.
    BinomialBarStart = 7;
    ClickBox(Form289->RadioButton2);
    EXPECT_EQ(CumulativeDistribution, 1);
    EXPECT_EQ(BinomialBarStart, -0.5);
    // The default x range again (the distribution's painter fits the y range to its values).
    const double left = ViewXL, right = ViewXR;
    EXPECT_NE(left, moved.XL);
    SetView(moved);
    ClickBox(Form289->RadioButton1);
    EXPECT_EQ(CumulativeDistribution, 0);
    EXPECT_EQ(ViewXL, left);
    EXPECT_EQ(ViewXR, right);
    window.close();
  });
}

TEST_F(NumberPanelsWindowTest, VectorPanelsHandTheirSenderOn) {
  // The vector figures come with a later module: a block standing in for them records the senders.
  QList<QObject*> senders;
  // The handler captures a local list by reference, so it has to be taken out again at the end of
  // the test, before the list is gone.
  RegisterDemonstration(26, [&senders](QObject* sender) {
    senders << sender;
    return BlockResult::Continue;
  });
  int shown = 0;
  QDialog* first = nullptr;
  Open("VektoriellesTeilverhltnis1Click", [&](TForm2& window) {
    ASSERT_TRUE(Form270);
    EXPECT_EQ(Form270->DesignPosition(), QPoint(274, 234));
    // Opening the panel has already painted and recorded senders; clearing leaves those of the
    // click.
    senders.clear();
    ClickBox(Form270->Chb_Koord);
    ASSERT_FALSE(senders.isEmpty());
    EXPECT_EQ(senders.last(), Form270->Chb_Koord);
    ASSERT_TRUE(Form270->bsSkinSpeedButton1->isEnabled());
    ClickThroughWindow(Form270->bsSkinSpeedButton1);
    // The second click comes after the callback below has closed the dialog. It must bring back
    // the same object, which is why two showings are counted but one pointer is expected.
    ClickThroughWindow(Form270->bsSkinSpeedButton1);

    // The vector addition panel redraws with the graph window's curve box as the sender.
    auto* addition = new TForm330();
    // Adopt ties the panel to the open graph window, which becomes its parent and so its owner.
    addition->Adopt();
    addition->show();
    EXPECT_EQ(addition->parentWidget(), &window);
    senders.clear();
    ClickBox(addition->Chb_Hilfslinien);
    ASSERT_FALSE(senders.isEmpty());
    EXPECT_EQ(senders.last(), window.Pb_PaintBox2);
    window.close();
  }, [&](QWidget* w) {
    auto* dialog = dynamic_cast<TForm325*>(w);
    // The callback may be given other windows as well; those are left alone and not counted.
    if (!dialog) return;
    if (!first) first = dialog;
    EXPECT_EQ(dialog, first) << "one dialog";
    ++shown;
    dialog->close();
  });
  EXPECT_EQ(shown, 2);
  RegisterDemonstration(26, {});
}

TEST_F(NumberPanelsWindowTest, HistogramPanelSwitchesTheValues) {
  // Shown on its own, without a graph window: the box has to switch the global flag even then.
  TForm292 panel;
  panel.show();
  EXPECT_EQ(panel.Scr_Klassenbreite->value(), 50);
  ShowGraphText = 0;
  ClickBox(panel.CheckBox1);
  EXPECT_EQ(ShowGraphText, 1);
  ClickBox(panel.CheckBox1);
  EXPECT_EQ(ShowGraphText, 0);
}

}  // namespace
}  // namespace kv

namespace kv {
namespace {

// These panels are built on the stack and never shown, so the test sees the state their
// constructors leave, before a click or a command can change it. The three differ in which boxes
// start checked.
TEST(VectorPanelDefaultsTest, BoxesStartAsDesigned) {
  TForm270 relation;
  EXPECT_TRUE(relation.Chb_Punkte->isChecked());
  EXPECT_FALSE(relation.Chb_Koord->isChecked());
  EXPECT_EQ(relation.size(), QSize(177, 166));
  TForm330 addition;
  EXPECT_FALSE(addition.Chb_Punkte->isChecked());
  EXPECT_TRUE(addition.Chb_Hilfslinien->isChecked());
  EXPECT_EQ(addition.windowTitle(), "2D-Vector addition");
  TForm351 resultant;
  EXPECT_TRUE(resultant.Chb_Punkte->isChecked());
  EXPECT_TRUE(resultant.Chb_Koord->isChecked());
  EXPECT_EQ(resultant.DesignPosition(), QPoint(88, 110));
  EXPECT_EQ(resultant.windowTitle(), "Resultant");
}

}  // namespace
}  // namespace kv
