// The window "Angles and triangles in a circle", driven as the user drives it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "core/window_helpers.h"
#include "geometry/circle_angles_window.h"
#include "geometry/geometry_commands.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_modules.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "support/message_recorder.h"
#include "support/refused_field.h"
#include "support/modal_hook.h"
#include "support/painter_checks.h"
#include "support/program_folder.h"
#include "support/report_preview_hook.h"
#include "support/system_click.h"
#include "support/topic_window_driver.h"

namespace kv {
namespace {

using testing_support::WhileGraphShown;

using testing_support::ClickThroughWindow;

// Runs each test on a real window with settings and command tables of its own. The recorder
// catches the message boxes, so a test can check which message came and that no other did.
class AnglesWindowTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    DecimalComma = false;
    ScalingType = 3;
    GraphSteps() = {};
    // The snapshot comes before the registration, so that RestoreTables in TearDown also takes the
    // geometry commands out again.
    tables_ = SaveTables();
    RegisterGeometryCommands({});
  }
  // The windows go first, including those still waiting for a deferred delete, while the tables,
  // canvases and settings they work with are still there.
  void TearDown() override {
    if (Form2) delete Form2.data();
    if (Form71) delete Form71.data();
    if (HelpWindow()) delete HelpWindow();
    testing_support::DeletePendingWindows();
    RestoreTables(tables_);
    GraphSteps() = {};
    ResetGraphCanvases();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  TForm71* Open() {
    CreateFormOnce(Form71);
    Form71->show();
    // Qt reports a focus widget only for the active window, and the field tests depend on focus
    // moving in and out.
    QApplication::setActiveWindow(Form71);
    return Form71.data();
  }
  // Clicks into the field and types, as the user does.
  static void Type(MaskEdit* field, const char* text) { testing_support::TypeInto(field, text); }
  static void Click(QWidget* widget) { ClickThroughWindow(widget); }
  // The numbers the 14 triangle fields show (-1 for an empty field).
  static std::array<double, 14> Shown() {
    std::array<double, 14> values{};
    for (int n = 1; n <= 14; ++n) values[std::size_t(n - 1)] = NumberFromText(Form71->Ed(n)->Text()).value_or(-1);
    return values;
  }
  static std::array<double, 14> Triangle(double gamma, double alpha, double beta) {
    // The parameters run gamma, alpha, beta, but fields 1 and 2 hold gamma and beta: typing 60 and
    // 70 there is expected as Triangle(60, 50, 70).
    return {gamma, beta, alpha, alpha, beta, gamma, 180 - alpha, alpha, alpha, 180 - alpha, beta, 180 - beta, 180 - beta, beta};
  }
  // Returns the texts as they stand, with padding blanks, where Shown() compares only the numbers.
  static QStringList Texts(const QList<MaskEdit*>& fields) {
    QStringList texts;
    for (const MaskEdit* f : fields) texts << f->Text();
    return texts;
  }

  TableSnapshot tables_;
  testing_support::MessageRecorder messages_;
};

TEST_F(AnglesWindowTest, ItOpensEmptyWithoutAModeAndAFieldChoosesItsFigure) {
  // The second round shows that no mode, text or mask of the first window survives into the next
  // one.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    Open();
    EXPECT_EQ(Form71->windowTitle(), "Angles and triangles in a circle");
    // The rules beside the triangle write their degrees alike, the sign at the number.
    for (const char* name : {"Label1", "Label2"})
      EXPECT_TRUE(Form71->findChild<QLabel*>(QLatin1String(name))->text().endsWith(QStringLiteral("180\u00b0"))) << name;
    for (MaskEdit* f : Form71->TriangleFields() + Form71->CircleFields()) {
      EXPECT_TRUE(f->Text().isEmpty()) << f->objectName().toStdString();
      // A field gets its mask when it is entered, so a window just opened has none.
      EXPECT_FALSE(f->IsMasked()) << f->objectName().toStdString();
    }
    EXPECT_FALSE(Form71->Rb_Dreieck->isChecked());
    EXPECT_FALSE(Form71->Rb_Kreis->isChecked());
    EXPECT_FALSE(Form71->Btn_Dreieck->isEnabled());
    EXPECT_FALSE(Form71->Btn_Graph->isEnabled());
    // The circle button is usable before any figure is chosen, the triangle and graph buttons are
    // not.
    EXPECT_TRUE(Form71->Btn_Kreis->isEnabled());
    EXPECT_FALSE(Form71->TriangleSolved());
    EXPECT_EQ(ActiveSection, kAnglesInCircleSection);

    // Entering a triangle field selects that figure and switches the circle button off; the circle
    // field below does the reverse.
    Type(Form71->Ed(3), "0");
    EXPECT_TRUE(Form71->Rb_Dreieck->isChecked());
    EXPECT_TRUE(Form71->Ed(3)->IsMasked());
    EXPECT_FALSE(Form71->Btn_Kreis->isEnabled());
    Type(Form71->Ed_Kreis(2), "40");
    EXPECT_TRUE(Form71->Rb_Kreis->isChecked());
    EXPECT_TRUE(Form71->Btn_Kreis->isEnabled());
    EXPECT_FALSE(Form71->Btn_Dreieck->isEnabled());
    EXPECT_EQ(Form71->Ed(3)->Text(), "") << "left at zero";
    EXPECT_FALSE(Form71->Ed(3)->IsMasked());
    Click(Form71->Ed_Kreis(1));
    // Leaving a field brings its text into the form of the mask, three places before the separator
    // and three after: "40" becomes " 40.000".
    EXPECT_EQ(Form71->Ed_Kreis(2)->Text(), " 40.000");
    Click(Form71->Ed(5));
    EXPECT_EQ(Form71->Ed_Kreis(1)->Text(), "") << "left without digits";
    // Closing releases the window; the next opening starts afresh.
    Click(Form71->Btn_Fertig);
    // Closing only schedules the deletion, so the pending deletes must run before the pointer can
    // be null.
    testing_support::DeletePendingWindows();
    ASSERT_TRUE(Form71.isNull());
  }
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(AnglesWindowTest, TwoAnglesTypedAtTheTriangleGiveAllFourteen) {
  Open();
  Type(Form71->Ed(1), "60");
  Type(Form71->Ed(2), "70");
  Click(Form71->Btn_Dreieck);
  // Gamma 60 and beta 70 leave 50 for alpha; the exterior angle of alpha in field 7 is 130.
  EXPECT_EQ(Shown(), Triangle(60, 50, 70));
  EXPECT_EQ(Form71->Ed(3)->Text(), " 50.000");
  EXPECT_EQ(Form71->Ed(7)->Text(), "130.000");
  EXPECT_TRUE(Form71->TriangleSolved());
  // With every field filled "&Triangle" refuses; "&Graph" works from the first pair.
  Click(Form71->Btn_Dreieck);
  EXPECT_EQ(messages_.Indices(), QList<int>({96}));
  EXPECT_TRUE(messages_.Texts()[0].contains("maximum of 2 values"));
  // A refused run also withdraws the solved state, although the fields still show the complete
  // triangle.
  EXPECT_FALSE(Form71->TriangleSolved());
}

TEST_F(AnglesWindowTest, RefusedAnglesChangeNoField) {
  const struct {
    int first, second;
    const char *a, *b;
    int message;
  } cases[] = {{1, 2, "90", "90", 97}, {1, 7, "60", "60", 97}, {1, 6, "50", "50", 101}, {2, 7, "50", "50", 101}};
  Open();
  for (const auto& c : cases) {
    messages_.Clear();
    // The fields of the previous case have to go, or the next one would start with more than two
    // filled fields and get message 96.
    Click(Form71->Btn_Loeschen);
    Type(Form71->Ed(c.first), c.a);
    Type(Form71->Ed(c.second), c.b);
    // Moves the focus out of the last field so that its text is already in mask form when it is
    // copied. Otherwise the click on the button would turn "90" into " 90.000" and the comparison
    // would fail.
    Form71->Pan_Oben->setFocus();
    const QStringList before = Texts(Form71->TriangleFields());
    Click(Form71->Btn_Dreieck);
    EXPECT_EQ(messages_.Indices(), QList<int>({c.message})) << c.a << " " << c.b;
    EXPECT_EQ(Texts(Form71->TriangleFields()), before);
    EXPECT_FALSE(Form71->TriangleSolved());
  }
  // The recorder is cleared in each round, so this is the message of the last case, 101.
  EXPECT_TRUE(messages_.Texts().value(0).contains("No result !"));
  messages_.Clear();
  Click(Form71->Btn_Loeschen);
  // 90 and 90 already make 180 and leave nothing for alpha, which counts as too much here.
  Type(Form71->Ed(1), "90");
  Type(Form71->Ed(2), "90");
  Click(Form71->Btn_Dreieck);
  ASSERT_EQ(messages_.Texts().size(), 1);
  EXPECT_EQ(messages_.Texts()[0].trimmed(), QString::fromUtf8("Sum of the angles of a triangle cannot be > 180\u00b0 !"));
}

// The angle fields take no sign and no exponent: a typed angle the mask made another one is refused with
// the field's rule, and nothing is solved.
TEST_F(AnglesWindowTest, AnAngleTheMaskChangedIsRefused) {
  const struct {
    bool circle;
    const char *typed, *message;
  } cases[] = {
      {false, "-60", "'-60' does not fit this field: it takes numbers without a sign."},
      {false, "6E1", "'6E1' does not fit this field: it takes numbers without an exponent."},
      {true, "-30", "'-30' does not fit this field: it takes numbers without a sign."},
      {true, "3E1", "'3E1' does not fit this field: it takes numbers without an exponent."},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MaskEdit* field = c.circle ? Form71->Ed_Kreis(1) : Form71->Ed(1);
    // The figure is chosen first because the delete button empties only the fields of the chosen
    // one.
    Click(c.circle ? Form71->Rb_Kreis : Form71->Rb_Dreieck);
    Click(Form71->Btn_Loeschen);
    Type(field, c.typed);
    // 60 with 70 would solve the triangle, and 30 alone would solve the circle. If the changed
    // number were accepted, the fields checked below would be filled.
    if (!c.circle) Type(Form71->Ed(2), "70");
    // From here on only what the button itself shows is counted.
    messages_.Clear();
    Click(c.circle ? Form71->Btn_Kreis : Form71->Btn_Dreieck);
    ASSERT_EQ(messages_.Texts().size(), 1);
    EXPECT_EQ(messages_.Texts()[0], QString::fromLatin1(c.message));
    EXPECT_FALSE(Form71->TriangleSolved());
    EXPECT_EQ((c.circle ? Form71->Ed_Kreis(2) : Form71->Ed(3))->Text(), "");
    testing_support::ExpectRefusedField(field);
  }
}

TEST_F(AnglesWindowTest, AFieldStillFocusedWithoutDigitsCountsAsEmpty) {
  Open();
  Type(Form71->Ed(1), "60");
  Type(Form71->Ed(4), "50");
  Click(Form71->Ed(2));  // the mask is set, no digit typed
  ASSERT_TRUE(Form71->Ed(2)->IsMasked());
  // Field 2 holds the bare mask and is not counted; if it were, three fields would be filled and
  // the button would answer with message 96.
  EXPECT_EQ(Form71->CountFilledAngleFields(), 2);
  // A click of the button that leaves the focus where it is, as an accelerator key does.
  Form71->Btn_Dreieck->click();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  // Gamma 60 from field 1 and alpha 50 from field 4 leave 70 for beta.
  EXPECT_EQ(Shown(), Triangle(60, 50, 70));
}

TEST_F(AnglesWindowTest, DeleteEmptiesOnlyTheFieldsOfTheMode) {
  Open();
  // Typed first, so that the triangle is the chosen figure when the delete button is clicked and
  // this field must keep its value.
  Type(Form71->Ed_Kreis(1), "30");
  Type(Form71->Ed(1), "60");
  Type(Form71->Ed(2), "70");
  Click(Form71->Btn_Dreieck);
  Click(Form71->Btn_Loeschen);
  for (MaskEdit* f : Form71->TriangleFields()) EXPECT_EQ(f->Text(), "") << f->objectName().toStdString();
  EXPECT_EQ(Form71->Ed_Kreis(1)->Text(), " 30.000");
  Click(Form71->Rb_Kreis);
  Click(Form71->Btn_Loeschen);
  EXPECT_EQ(Form71->Ed_Kreis(1)->Text(), "");
}

TEST_F(AnglesWindowTest, EnterWalksTheTabOrderAndWrapsInsideTheFigure) {
  Open();
  Click(Form71->Ed(1));
  // The order differs from the field numbers: 7 follows 1, and 4 comes before 3. The closing 1 is
  // the step back from the last field to the first.
  const int order[] = {1, 7, 2, 4, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 1};
  for (int i = 1; i < int(std::size(order)); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Form71->Ed(order[i])) << "after Ed_" << order[i - 1];
  }
  Click(Form71->Ed_Kreis(1));
  // The circle fields go 1, 2, 4, 3 and back to 1, without crossing into the triangle. Key_Enter
  // is the key of the number pad, Key_Return above the main one.
  for (int n : {2, 4, 3, 1}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), Form71->Ed_Kreis(n));
  }
}

TEST_F(AnglesWindowTest, TheCircleFillsItsAngles) {
  Open();
  Type(Form71->Ed_Kreis(1), "89.999");
  Click(Form71->Btn_Kreis);
  // Mu is 2 * 89.999 = 179.998 and rho 90 - 89.999 = 0.001, which fits the three decimals of the
  // field exactly.
  EXPECT_EQ(Texts(Form71->CircleFields()), QStringList({" 89.999", "179.998", " 89.999", "  0.001"}));
  Click(Form71->Btn_Loeschen);
  Type(Form71->Ed_Kreis(1), "0.1");
  // 0.1 and 89.9 make up 90, so the two agree and give mu 0.2 and tau 0.1.
  Type(Form71->Ed_Kreis(4), "89.9");
  Click(Form71->Btn_Kreis);
  EXPECT_EQ(Texts(Form71->CircleFields()), QStringList({"  0.100", "  0.200", "  0.100", " 89.900"}));
  EXPECT_TRUE(messages_.Requests().isEmpty());
  Click(Form71->Btn_Loeschen);
  // Phi 90 would leave 0 for rho, so message 101 appears and the other fields stay empty.
  Type(Form71->Ed_Kreis(1), "90");
  Click(Form71->Btn_Kreis);
  EXPECT_EQ(messages_.Indices(), QList<int>({101}));
  EXPECT_EQ(Form71->Ed_Kreis(2)->Text(), "");
}

TEST_F(AnglesWindowTest, TheExamplesGiveTheirResults) {
  Open();
  Form71->Item("Beispiell11")->trigger();
  EXPECT_TRUE(Form71->Rb_Dreieck->isChecked());
  // Gamma 5 and beta 20 leave 155 for alpha, an obtuse angle at A.
  EXPECT_EQ(Shown(), Triangle(5, 155, 20));
  EXPECT_EQ(Form71->Ed(1)->Text(), "  5.000");

  Form71->Item("Beispiel21")->trigger();
  EXPECT_TRUE(Form71->Rb_Kreis->isChecked());
  EXPECT_EQ(Texts(Form71->CircleFields()), QStringList({"  2.500", "  5.000", "  2.500", " 87.500"}));
  // The circle example empties the triangle fields first.
  for (MaskEdit* f : Form71->TriangleFields()) EXPECT_EQ(f->Text(), "") << f->objectName().toStdString();

  // The graphic example draws with a style of its own. It is copied while the graph is shown,
  // because afterwards the section must equal this stored one again.
  const TSectionStyle stored = SectionStyles[std::size_t(kAnglesInCircleSection)];
  TSectionStyle during;
  EXPECT_EQ(WhileGraphShown([] { Form71->Item("BeispielDreieckgraphisch1")->trigger(); },
                            [&] { during = SectionStyles[std::size_t(kAnglesInCircleSection)]; }),
            1);
  EXPECT_TRUE(Form71->Rb_Dreieck->isChecked());
  EXPECT_EQ(Shown(), Triangle(90, 60, 30));
  EXPECT_EQ(during.Colours[1], 16711680u);
  EXPECT_FALSE(during.Bold[1]);
  EXPECT_TRUE(during.KoordZeig && during.KoordSkal && during.KoordBeschr && during.RasterZeig);
  EXPECT_FALSE(during.TextZeig || during.Koordvorn || during.Koordinnen);
  EXPECT_EQ(SectionStyles[std::size_t(kAnglesInCircleSection)], stored);
  // The mark of a running example must be back at 0 once the graph has closed.
  EXPECT_EQ(ExampleRunning, 0);
  EXPECT_TRUE(messages_.Requests().isEmpty());
}

TEST_F(AnglesWindowTest, GraphShowsTheTriangleInItsView) {
  InstallGraphWindowModules();
  constexpr TColor kPen = 0x30A050;
  // A colour chosen by the test, so that the pixel found on the side AC can be told from the rest
  // of the graph.
  SectionStyles[std::size_t(kAnglesInCircleSection)].Colours[1] = kPen;
  Open();
  Type(Form71->Ed(1), "50");
  Type(Form71->Ed(2), "60");
  // A third value makes the triangle button refuse with 96, while the graph button further down
  // goes by the first pair.
  Type(Form71->Ed(11), "10");
  Click(Form71->Btn_Dreieck);
  EXPECT_EQ(messages_.Indices(), QList<int>({96}));
  TopicGraphMode = FunctionPlotMode = 1;  // as the main window's command opened the window
  QString caption;
  ViewEdges view;
  quint8 flag = 0;
  bool figure = false;
  // The view and the flag are read while the graph is open; the flag is back at 0 once it has
  // closed.
  EXPECT_EQ(WhileGraphShown([] { ClickThroughWindow(Form71->Btn_Graph); },
                            [&] {
                              caption = Form2->windowTitle();
                              view = {ViewXL, ViewXR, ViewYU, ViewYO};
                              flag = AnglesInCircleGraph;
                              // A point on the side AC: alpha 70 at A (-1, 0), the apex at height 2.
                              const double x = -1 + 1 / std::tan(70 * M_PI / 180), y = 1;
                              // The surface also holds what surrounds the drawing area, so the
                              // area's origin and the vertical screen offset are added to the
                              // converted point.
                              const QPoint p = PaintBox2Origin() + QPoint(int(std::lround(x / ScaleX + OriginX)),
                                                                          int(std::lround(OriginY - y / ScaleY)) + ScreenOffsetY);
                              figure = testing_support::ColourNear(PaintBoxSurface, p, kPen);
                            }),
            1);
  EXPECT_EQ(caption, "Angles and triangles in a circle");
  // Both directions span 20 units, -10 to 10 and -14 to 6, with more room below the base than
  // above it.
  EXPECT_EQ(view, (ViewEdges{-10, 10, -14, 6}));
  EXPECT_EQ(flag, 1);
  EXPECT_TRUE(figure);
  EXPECT_EQ(AnglesInCircleGraph, 0);
  EXPECT_TRUE(SlotNumbers.isEmpty());
  EXPECT_EQ(Form71->Ed(11)->Text(), " 60.000") << "pair 1 overwrites the third field";
  // Fields 1 and 2 count: gamma 50 and beta 60 give alpha 70.
  EXPECT_EQ(Shown(), Triangle(50, 70, 60));
}

TEST_F(AnglesWindowTest, EachLayoutItemShowsTheGraphAndTheSectionComesBack) {
  const TSectionStyle stored = SectionStyles[std::size_t(kAnglesInCircleSection)];
  Open();
  const struct {
    const char* item;
    TColor colour;
    bool scale, grid;
  } layouts[] = {{"GraphLayout11", 255, false, false},
                 {"GraphLayout21", 32768, true, false},
                 {"GraphLayout31", 16711680, false, true},
                 {"GraphLayout41", 16711680, true, false}};
  // Nothing is typed beforehand: each item brings the angles 90, 60 and 30 itself and shows the
  // graph once.
  for (const auto& l : layouts) {
    TSectionStyle during;
    EXPECT_EQ(WhileGraphShown([&] { Form71->Item(QString::fromLatin1(l.item))->trigger(); },
                              [&] { during = SectionStyles[std::size_t(kAnglesInCircleSection)]; }),
              1)
        << l.item;
    EXPECT_EQ(during.Colours[1], l.colour) << l.item;
    EXPECT_EQ(during.KoordSkal, l.scale) << l.item;
    EXPECT_EQ(during.RasterZeig, l.grid) << l.item;
    // Checked after every layout, so a style left behind by one cannot be hidden by the next.
    EXPECT_EQ(SectionStyles[std::size_t(kAnglesInCircleSection)], stored) << l.item;
    EXPECT_EQ(Shown(), Triangle(90, 60, 30)) << l.item;
  }
  EXPECT_EQ(ShowScaleValues, 1);
}

TEST_F(AnglesWindowTest, HelpOpensItsPageAndEscapeCloses) {
  // The help folder is global, so the old one is kept and set again after the help checks.
  const QString oldFolder = HelpFolder();
  SetHelpFolder(Home("Help/"));
  Open();
  Click(Form71->Image4);
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 3200);
  EXPECT_EQ(HelpWindow()->CurrentTitle(), "Angles and triangles in a circle");
  // Removing the window makes sure that the menu item below has to open the page itself and does
  // not pass on the one left by the picture.
  delete HelpWindow();
  Form71->Item("Hilfe1")->trigger();
  ASSERT_TRUE(HelpWindow());
  EXPECT_EQ(HelpWindow()->CurrentContext(), 3200);
  delete HelpWindow();
  EXPECT_TRUE(messages_.Requests().isEmpty());
  SetHelpFolder(oldFolder);
  // Escape has to close the window even from a field that is being edited, with the mask set and
  // the number unfinished.
  Type(Form71->Ed(6), "4");
  // The key goes to the native window and not to a widget, so Qt passes it on to whatever has the
  // focus, as with a real key press.
  QTest::keyClick(Form71->windowHandle(), Qt::Key_Escape);
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form71.isNull());
}

TEST_F(AnglesWindowTest, TheMenusHoldTheFrameCommands) {
  Open();
  const struct {
    const char* name;
    const char* caption;
  } items[] = {{"Beenden1", "C&lose"},  // "&Circle" holds C
               {"Beispiell11", "Example &Triangle numerically"},
               {"BeispielDreieckgraphisch1", "Example T&riangle graphically"},  // the item above holds T
               {"Beispiel21", "Example &Circle"},
               {"GraphLayout11", "Graph - Layout &1"},
               {"GraphLayout41", "Graph - Layout &4"},
               {"InZwischenablagekopieren1", "Copy to clipboard"},
               {"Fensterausdrucken1", "Print window"},
               {"Hilfe1", "&Help"}};
  for (const auto& i : items) {
    QAction* item = Form71->Item(QString::fromLatin1(i.name));
    // Item() gives null for a name the menus do not have. The test stops here then, as the next
    // lines use the pointer.
    ASSERT_NE(item, nullptr) << i.name;
    EXPECT_EQ(item->text(), QString::fromLatin1(i.caption));
    EXPECT_TRUE(item->isEnabled()) << i.name;
  }
  EXPECT_EQ(Form71->Item("Drucken1"), nullptr) << "no print preview";
  // The button's access key is O and that of the menu item L, so the two ways to close have
  // different keys.
  EXPECT_EQ(Form71->Btn_Fertig->text(), "Cl&ose");
  Form71->Item("Beenden1")->trigger();
  testing_support::DeletePendingWindows();
  EXPECT_TRUE(Form71.isNull());
}

}  // namespace
}  // namespace kv
