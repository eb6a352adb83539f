#include "graph2d/graph_settings.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "../support/program_folder.h"
#include "../support/qt_print.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "graph2d/graph_axes.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "platform/ini_file.h"

namespace kv {
namespace {

class GraphSettingsTest : public testing_support::ProgramFolderTest {
 protected:
  // The base fixture comes first and the settings open on top of it. TearDown runs the other way
  // round, so the settings are closed before the base takes down its own part.
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
  }
  void TearDown() override {
    for (const QString& cls : forms_.keys()) RegisterGraphTopicForm(cls, FormLookup());
    forms_.clear();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }

  // A stand-in for a topic window with check boxes of the given names (checked when listed in `on`).
  QWidget* Stand(const QString& cls, const QStringList& on = {}, const QStringList& off = {}) {
    // Shared ownership keeps the returned raw pointer valid while either the map entry or the
    // registered lambda exists. After CloseStands the pointer must no longer be used.
    auto form = std::make_shared<QWidget>();
    for (const QString& name : on + off) {
      auto* box = new QCheckBox(form.get());
      // The object name is how the code under test tells the boxes apart, so names like
      // "Chb_Fuell" have to be spelled exactly as the topic windows spell them.
      box->setObjectName(name);
      box->setChecked(on.contains(name));
    }
    // A second call for the same class replaces the first window in the map and in the registry,
    // so a test can change the boxes of a window by standing it up again.
    forms_.insert(cls, form);
    RegisterGraphTopicForm(cls, [form]() -> QWidget* { return form.get(); });
    return form.get();
  }
  // Needed between the rows of one test, since TearDown runs just once after the last row. Without
  // it "nothing open" would still find the TForm1 of the row before and report U1.
  void CloseStands() {
    for (const QString& cls : forms_.keys()) RegisterGraphTopicForm(cls, FormLookup());
    forms_.clear();
  }

  // Keyed by window class, such as "TForm1". The keys double as the list of registrations that
  // have to be taken back.
  QHash<QString, std::shared_ptr<QWidget>> forms_;
};

// Each colour carries its own slot number, so a stored value tells where it came from: slot 3
// holds 1003. Slots count from 1 to 24. Flags not set here, such as KoordSkal, keep their defaults
// and are expected as "0" in the file.
TSectionStyle SampleStyle() {
  TSectionStyle s;
  for (int i = 1; i <= 24; ++i) s.Colours[std::size_t(i)] = 1000 + i;
  s.Styles[3] = PenDot;
  s.Styles[4] = PenDashDot;
  s.Bold[2] = true;
  s.KoordZeig = s.RasterZeig = s.Koordinnen = true;
  s.KoordCol = 255;
  return s;
}

// ---- Col.ini ---------------------------------------------------------------------------------------

TEST_F(GraphSettingsTest, SectionsWrittenByCaller) {
  // `sections` is the exact list of names returned, in order and with repeats. Demonstration 66
  // with its fill gives BF66 twice, while two open affine windows give U99 just once.
  struct Case {
    const char* what;
    ScalingDialog dialog;
    std::function<void()> set;
    bool save;
    QStringList sections;
  };
  const auto L = ScalingDialog::Linear, N = ScalingDialog::NonLinear;
  // The dialog matters as much as the state: demonstration 73 writes BF67 from the linear dialog
  // and nothing from the non-linear one. Some sections do not wait for `save` either;
  // demonstration 22 returns BF22 although it is false.
  const QList<Case> cases = {
      {"mathematical functions I", N, [&] { Stand("TForm1"); }, true, {"U1"}},
      {"nothing open", N, [] {}, true, {}},
      {"not saved", N, [&] { Stand("TForm1"); }, false, {}},
      {"demonstration 39 and Poisson", L, [] { DemoNumber = 39; }, true, {"BF39", "U28"}},
      {"demonstration 38 has no demonstration section", N, [] { DemoNumber = 38; }, true, {"U26"}},
      {"demonstration 73 writes BF67", L, [] { DemoNumber = 73; }, true, {"BF67"}},
      {"demonstration 75 writes BF68", L, [] { DemoNumber = 75; }, true, {"BF68"}},
      {"demonstration 73 is no section of the non-linear dialog", N, [] { DemoNumber = 73; }, true, {}},
      {"demonstration 22 writes its fill unsaved", N, [] { DemoNumber = 22; }, false, {"BF22"}},
      {"demonstration 24 fills in the linear dialog", L, [] { DemoNumber = 24; }, false, {"BF24"}},
      {"demonstration 24 fills not in the non-linear one", N, [] { DemoNumber = 24; }, false, {}},
      {"demonstration 66 with its fill", L, [] { DemoNumber = 66; }, true, {"BF66", "BF66"}},
      {"both affine windows write U99 once", N,
       [&] {
         Stand("TForm99");
         Stand("TForm100");
       },
       true, {"U99"}},
      {"circle window with its panel", L,
       [&] {
         Stand("TForm97");
         Stand("TForm296");
       },
       true, {"U97", "BF47"}},
      {"construction mode", N, [] { ConstructionMode = 1; }, true, {"OBO"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The order counts: first the variables and windows of the former row go, then c.set puts in
    // its own. A DemoNumber of 66 left standing could otherwise bring BF66 into the circle
    // window's list.
    ResetGraphState();
    CloseStands();
    c.set();
    const TSectionStyle style = SampleStyle();
    // Just the names of the sections are compared here, written to the real Col.ini of the
    // fixture. The keys inside a section are the matter of the next test.
    EXPECT_EQ(WriteStyleSections(ColIni, c.dialog, style, FillColours, c.save).sections, c.sections);
  }
}

TEST_F(GraphSettingsTest, SectionKeysAndStyleCodes) {
  Put("Fresh.ini", "");
  IniFile ini(Home("Fresh.ini"));
  Stand("TForm1");
  Stand("TForm80");
  TSectionStyle style = SampleStyle();
  style.Styles[5] = 9;  // no pen style: no key
  WriteStyleSections(&ini, ScalingDialog::NonLinear, style, FillColours, true);
  struct Key {
    const char* section;
    const char* key;
    const char* value;
  };
  // How many colours a section takes depends on the window: U1 ends at Color8 and U80 at Color2.
  // The style codes are particular to these sections: PenDot is stored as 3 and PenDashDot as 2,
  // whereas the grid's "Penstyle" in the global file stores PenDot as 2.
  for (const Key& k : std::initializer_list<Key>{{"U1", "Color3", "1003"},
                                                 {"U1", "Style1", "0"},
                                                 {"U1", "Style3", "3"},
                                                 {"U1", "Style4", "2"},
                                                 {"U1", "Bold2", "1"},
                                                 {"U1", "Bold3", "0"},
                                                 {"U1", "Color8", "1008"},
                                                 {"U1", "Color9", "<none>"},
                                                 {"U1", "Style5", "<none>"},
                                                 {"U1", "KoordZeig", "1"},
                                                 {"U1", "KoordSkal", "0"},
                                                 {"U1", "KoordCol", "255"},
                                                 {"U80", "Color2", "1002"},
                                                 {"U80", "Color3", "<none>"}}) {
    SCOPED_TRACE(std::string(k.section) + " " + k.key);
    EXPECT_EQ(ini.ReadString(k.section, k.key, "<none>"), k.value);
  }
  // The key list is checked because QStringList::contains compares letter case, which is the point
  // here: U1 has "KoordInnen" and U80 has "Koordinnen". Files already in use hold one spelling, so
  // the two must not be evened out.
  EXPECT_TRUE(ini.Keys("U1").contains("KoordInnen"));
  EXPECT_TRUE(ini.Keys("U80").contains("Koordinnen"));
}

TEST_F(GraphSettingsTest, TheNextStartReadsTheSectionBack) {
  Stand("TForm1");
  TSectionStyle style = SampleStyle();
  style.Colours[3] = clRed;
  WriteStyleSections(ColIni, ScalingDialog::NonLinear, style, FillColours, true);
  // Emptied before loading, so the values checked below can come from nowhere but the file. Entry
  // 0 is the one that takes section U1.
  SectionStyles[0] = {};
  LoadDisplaySettings();
  EXPECT_EQ(SectionStyles[0].Colours[3], clRed);
  EXPECT_EQ(SectionStyles[0].Styles[3], PenDot);
  EXPECT_EQ(SectionStyles[0].Styles[4], PenDashDot);
  EXPECT_TRUE(SectionStyles[0].Bold[2]);
  EXPECT_TRUE(SectionStyles[0].Koordinnen);
}

// The spelling belongs to the dialog as well as to the section: the linear dialog writes
// "KoordInnen" into U80, while the non-linear one writes "Koordinnen" there.
TEST_F(GraphSettingsTest, InsideKeySpellingOfTheLinearTable) {
  struct Case {
    const char* window;
    const char* section;
    const char* key;
  };
  for (const Case& c : std::initializer_list<Case>{{"TForm29", "U29", "KoordInnen"},
                                                   {"TForm80", "U80", "KoordInnen"},
                                                   {"TForm220", "U220", "Koordinnen"},
                                                   {"TForm129", "U129", "Koordinnen"}}) {
    SCOPED_TRACE(c.window);
    CloseStands();
    // Each row starts without the file, so the key list holds what this one write produced and not
    // the sections of earlier rows.
    QFile::remove(Home("Fresh.ini"));
    IniFile ini(Home("Fresh.ini"));
    Stand(c.window);
    WriteStyleSections(&ini, ScalingDialog::Linear, SampleStyle(), FillColours, true);
    EXPECT_TRUE(ini.Keys(c.section).contains(c.key)) << ini.Keys(c.section).join(",").toStdString();
  }
}

TEST_F(GraphSettingsTest, FillKeysComeFromTheFillColours) {
  Put("Fresh.ini", "");
  IniFile ini(Home("Fresh.ini"));
  std::array<TColor, kFillColourCount> fills{};
  // A fill is 500 plus its index, so a stored number names its entry: "539" under BF23 is entry
  // 39, "540" entry 40, and "534" under U220 entry 34. Color1 is still taken from the style, where
  // slot 1 holds 1001.
  for (int i = 0; i < kFillColourCount; ++i) fills[std::size_t(i)] = 500 + i;
  // The demonstration and the window are active together, so that one call writes both BF23 and
  // U220.
  DemoNumber = 23;
  Stand("TForm220");
  WriteStyleSections(&ini, ScalingDialog::NonLinear, SampleStyle(), fills, true);
  EXPECT_EQ(ini.ReadString("BF23", "Fill1", ""), "539");
  EXPECT_EQ(ini.ReadString("BF23", "Fill2", ""), "540");
  EXPECT_EQ(ini.ReadString("BF23", "Color1", ""), "1001");
  EXPECT_EQ(ini.ReadString("U220", "Fill2", ""), "534");
}

TEST_F(GraphSettingsTest, SamplesOfTheOpenCallers) {
  FillColours[0] = clRed;
  QWidget* triangle = Stand("TForm69");
  for (const char* name : {"Image1", "Image8", "Image9"}) {
    auto* image = new QLabel(triangle);
    image->setObjectName(name);
    // The label is never shown, so it gets a definite size here; pixel (3, 3), which is read
    // below, has to lie inside its sample picture.
    image->setFixedSize(50, 16);
  }
  // The images are redrawn in the order 1, 9, 8 and not by number, and the list reports them that
  // way. The red pixel in Image8 shows that its sample is painted from fill entry 0.
  EXPECT_EQ(RedrawCallerSamples(), QStringList({"TForm69.Image1", "TForm69.Image9", "TForm69.Image8"}));
  EXPECT_EQ(triangle->findChild<QLabel*>("Image8")->pixmap().toImage().pixelColor(3, 3), ToQColor(clRed));
  int own = 0;
  // A redraw function registered for the window takes the place of the separate images: the list
  // shrinks from three image names to the bare class name, and the function runs once.
  RegisterSampleRedraw("TForm69", [&own] { ++own; });
  EXPECT_EQ(RedrawCallerSamples(), QStringList{"TForm69"});
  EXPECT_EQ(own, 1);
  // The registered lambda refers to the local `own`, so an empty function has to replace it before
  // the test returns.
  RegisterSampleRedraw("TForm69", {});
}

// ---- Lines list ------------------------------------------------------------------------------------

TEST_F(GraphSettingsTest, LineLabelsByCaller) {
  // `labels` has one text for each line drawn in the row. Two open distributions write theirs one
  // after the other, a slot without a name gives none, and so does having no caller.
  struct Case {
    const char* what;
    ScalingDialog dialog;
    std::function<void()> set;
    int slot, row;
    QStringList labels;
  };
  const auto L = ScalingDialog::Linear, N = ScalingDialog::NonLinear;
  // Texts differ between the dialogs, down to a trailing space: demonstration 22 gives "Circle" in
  // the non-linear dialog and "Circle " in the linear one. They must not be trimmed or shared. For
  // functions the number follows the slot: slot 2 in row 1 is f3.
  const QList<Case> cases = {
      {"function f3", N, [&] { Stand("TForm1"); }, 2, 1, {"Function f3(x)"}},
      {"transformation by row", L, [&] { Stand("TForm100", {}, {"Chb_Fuell", "Chb_Kontur"}); }, 6, 6,
       {"Transformation 5"}},
      {"affine filled", N, [&] { Stand("TForm100", {"Chb_Fuell"}); }, 6, 6, {"Auxiliary line "}},
      {"demonstration 22 non-linear", N, [] { DemoNumber = 22; }, 0, 0, {"Circle"}},
      {"demonstration 22 linear", L, [] { DemoNumber = 22; }, 0, 0, {"Circle "}},
      {"circular segment linear", L, [&] { Stand("TForm76"); }, 2, 2, {"Line segment "}},
      {"circular segment non-linear", N, [&] { Stand("TForm76"); }, 2, 2, {"Line "}},
      {"circular section non-linear", N,
       [&] {
         Stand("TForm76");
         CircularSectionGraph = 1;
       },
       1, 1, {"Section "}},
      {"two distributions draw twice", N,
       [&] {
         Stand("TForm26");
         Stand("TForm28");
       },
       0, 0, {"Contour ", "Contour "}},
      {"a slot without a name", N, [&] { Stand("TForm80"); }, 5, 0, {}},
      {"polygons by map", L, [&] { Stand("TForm96", {"Chb_Linieobjekt"}); }, 2, 2, {"Map 2"}},
      {"no caller", N, [] {}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGraphState();
    CloseStands();
    c.set();
    EXPECT_EQ(LineLabels(c.dialog, c.slot, c.row), c.labels);
  }
}

TEST_F(GraphSettingsTest, LineColourAndTypeRows) {
  TSectionStyle s;
  // The slot argument counts from 0 while the style arrays start at 1, so slot 2 changes entry 3.
  // Row 4 is the bold solid line; choosing row 3 afterwards has to take the bold off again besides
  // setting the dots.
  ApplyLineType(s, 2, 4);
  EXPECT_TRUE(s.Bold[3]);
  EXPECT_EQ(s.Styles[3], PenSolid);
  ApplyLineType(s, 2, 3);
  EXPECT_FALSE(s.Bold[3]);
  EXPECT_EQ(s.Styles[3], PenDot);
  ApplyLineType(s, 2, 2);
  EXPECT_EQ(s.Styles[3], PenDashDot);
  ApplyLineColour(s, 0, 12);
  EXPECT_EQ(s.Colours[1], clRed);
  const TSectionStyle before = s;
  ApplyLineColour(s, 0, 15);  // white is not offered
  // Slot 24 would be entry 25, past the last of the 24 slots, and slot -1 lies before the first.
  // Like the colour row that is not offered, both must leave the style exactly as it was.
  ApplyLineType(s, 24, 0);
  ApplyLineColour(s, -1, 0);
  EXPECT_EQ(s, before);
}

// ---- Layout ----------------------------------------------------------------------------------------

TEST_F(GraphSettingsTest, LayoutByCaller) {
  // A row brings its own check, so it can look at just the fields that set its caller apart and
  // leave the rest of the layout open.
  struct Case {
    const char* what;
    ScalingDialog dialog;
    std::function<void()> set;
    std::function<void(const SettingsLayout&)> check;
  };
  const auto L = ScalingDialog::Linear, N = ScalingDialog::NonLinear;
  const QList<Case> cases = {
      {"plain functions", N, [&] { Stand("TForm1"); },
       [](const SettingsLayout& l) {
         EXPECT_TRUE(l.linesGroup);
         EXPECT_FALSE(l.brushGroup);
       }},
      {"defined pairs with points", N, [&] { Stand("TForm129", {"Rb_1"}); },
       [](const SettingsLayout& l) {
         EXPECT_FALSE(l.linesGroup);
         EXPECT_TRUE(l.brushGroup && l.objectBrush);
         // Points use fill entry 31 and bars entry 32. The caption depends on the dialog too:
         // "Brush color of points" is the non-linear wording and "Brush color points" the linear
         // one.
         EXPECT_EQ(l.objectEntry, 31);
         EXPECT_EQ(l.objectCaption, "Brush color of points");
       }},
      {"defined pairs with bars, linear", L, [&] { Stand("TForm129", {"Rb_6"}); },
       [](const SettingsLayout& l) {
         EXPECT_EQ(l.objectEntry, 32);
         EXPECT_EQ(l.objectCaption, "Brush color points");
       }},
      {"polygons with three maps", L,
       [&] {
         Stand("TForm96", {"Chb_Fuell"});
         PolygonMapCount = 3;
       },
       [](const SettingsLayout& l) {
         EXPECT_TRUE(l.fillChoice && l.brushGroup && !l.objectBrush);
         // The list has the origin first and then one item for each map, so three maps give four
         // items.
         EXPECT_EQ(l.fillItems, QStringList({"Origin", "Map 1", "Map 2", "Map 3"}));
         EXPECT_EQ(l.fillEntry, 19);
         EXPECT_TRUE(l.linesGroup);
       }},
      {"polygons with object lines", N, [&] { Stand("TForm96", {"Chb_Kontur", "Chb_Linieobjekt"}); },
       [](const SettingsLayout& l) {
         EXPECT_FALSE(l.linesGroup);
         EXPECT_TRUE(l.fillChoice);
       }},
      {"binomial without contour", L, [&] { Stand("TForm26", {}, {"Chb_Linie"}); },
       [](const SettingsLayout& l) {
         EXPECT_FALSE(l.linesGroup);
         EXPECT_EQ(l.objectEntry, 27);
       }},
      {"binomial with contour", L, [&] { Stand("TForm26", {"Chb_Linie"}); },
       [](const SettingsLayout& l) {
         EXPECT_TRUE(l.linesGroup && l.objectBrush && l.brushGroup);
         EXPECT_EQ(l.objectEntry, 27);
       }},
      {"circle - circle of demonstration 47", L,
       [&] {
         DemoNumber = 47;
         Stand("TForm97");
         // The choice of circles sits on the panel TForm296 and not on TForm97. All three parts,
         // the demonstration number and both windows, are set up before the layout is asked for.
         Stand("TForm296", {"Chb_Fuellen", "Rb_Kreis_Kreis"});
       },
       [](const SettingsLayout& l) {
         EXPECT_EQ(l.fillItems, QStringList({"1st circle", "2nd circle"}));
         EXPECT_EQ(l.fillEntry, 44);
       }},
      {"integrals on another page", N,
       [&] {
         QWidget* form = Stand("TForm108");
         auto* pages = new QTabWidget(form);
         pages->setObjectName("PageControl1");
         auto* first = new QWidget;
         first->setObjectName("TabSheet1");
         auto* second = new QWidget;
         second->setObjectName("TabSheet2");
         pages->addTab(first, "1");
         pages->addTab(second, "2");
         // A QTabWidget makes the first page added the current one, so the second has to be
         // brought forward here. With it in front the integrals get neither group. The next row
         // adds a single page and relies on its being current without a further call.
         pages->setCurrentIndex(1);
       },
       [](const SettingsLayout& l) { EXPECT_FALSE(l.linesGroup || l.brushGroup); }},
      {"integrals, explicit page", L,
       [&] {
         QWidget* form = Stand("TForm108");
         auto* pages = new QTabWidget(form);
         pages->setObjectName("PageControl1");
         auto* first = new QWidget;
         first->setObjectName("TabSheet1");
         pages->addTab(first, "1");
       },
       [](const SettingsLayout& l) {
         EXPECT_TRUE(l.linesGroup && l.colourList && l.typeList && l.objectTitle);
         EXPECT_EQ(l.objectEntry, 46);
       }},
      {"a demonstration without styles", L, [] { DemoNumber = 52; },
       [](const SettingsLayout& l) { EXPECT_FALSE(l.linesGroup || l.brushGroup); }},
      {"upper and lower sums have no line types", N, [&] { Stand("TForm32"); },
       [](const SettingsLayout& l) { EXPECT_FALSE(l.typeList || l.typeTitle); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetGraphState();
    CloseStands();
    c.set();
    c.check(CallerLayout(c.dialog));
  }
}

TEST_F(GraphSettingsTest, BrushTargets) {
  // The flag is an optional output. It starts as false, so demonstration 72 has to set it, and the
  // later call for TForm129 has to set it back to false instead of leaving the old value.
  bool graphObject = false;
  DemoNumber = 72;
  EXPECT_EQ(ObjectBrushTargets(ScalingDialog::NonLinear, &graphObject), QList<int>{46});
  EXPECT_TRUE(graphObject);
  DemoNumber = 66;
  EXPECT_EQ(ObjectBrushTargets(ScalingDialog::Linear), QList<int>{45});
  EXPECT_TRUE(ObjectBrushTargets(ScalingDialog::NonLinear).isEmpty());
  // Switches the demonstration off before the windows are tried, so that the targets found next
  // come from TForm129 alone.
  DemoNumber = 0;
  Stand("TForm129", {"Rb_10"});
  EXPECT_EQ(ObjectBrushTargets(ScalingDialog::NonLinear, &graphObject), QList<int>{32});
  EXPECT_FALSE(graphObject);
  Stand("TForm100");
  // For TForm100 the entry is the item plus 8: item 10 gives 18 here, and item 1 gives the 9
  // further down. Item 11 has no entry.
  EXPECT_EQ(FillChoiceTargets(ScalingDialog::NonLinear, 10), QList<int>{18});
  EXPECT_TRUE(FillChoiceTargets(ScalingDialog::NonLinear, 11).isEmpty());
  DemoNumber = 47;
  // Demonstration 47 and TForm100 are active together, so one choice paints two entries, with the
  // demonstration's 43 before the window's 9.
  EXPECT_EQ(FillChoiceTargets(ScalingDialog::Linear, 1), QList<int>({43, 9}));
}

// ---- The view --------------------------------------------------------------------------------------

TEST_F(GraphSettingsTest, EqualScalingViewArithmetic) {
  // `re`, `li` and `par` are texts as typed, with blanks and a decimal comma allowed. With types 1
  // and 3 they are left, right and top; with type 2 they are the lower and upper y limit and the
  // left edge.
  struct Case {
    int type;
    const char *re, *li, *par;
    bool secant;
    ViewEdges view;
    double gridX, gridY;  // NaN: not set
  };
  const double none = std::nan("");
  // Type 3 from -10 to 10 is 20 wide, so with the top at 5 the bottom is 5 - 20 = -15. With a
  // secant it takes 0.6 of that height, 5 - 12 = -7, which type 1 does not do. In type 2 the typed
  // range is 0.6 of the height: (12 - 6) / 0.6 = 10, so the bottom is 12 - 10 = 2. The grid step
  // is a tenth of the range.
  for (const Case& c : std::initializer_list<Case>{
           {3, "-10,000", "10,000", "5,000", false, {-10, 10, -15, 5}, 2, none},
           {1, " -10 ", "10", "5", false, {-10, 10, -15, 5}, 2, none},
           {3, "-10", "10", "5", true, {-10, 10, -7, 5}, 2, none},
           {1, "-10", "10", "5", true, {-10, 10, -15, 5}, 2, none},
           {2, "6", "12", "0", false, {0, 10, 2, 12}, none, 1},
       }) {
    SCOPED_TRACE(c.type);
    const ViewOutcome o = EqualScalingView(c.type, c.re, c.li, c.par, c.secant);
    ASSERT_EQ(o.check, ViewOutcome::Ok);
    EXPECT_EQ(o.view, c.view);
    // A step that stays unset is an empty optional, not 0, so its presence in x is compared before
    // its value.
    EXPECT_EQ(o.gridStepX.has_value(), !std::isnan(c.gridX));
    if (o.gridStepX) {
      EXPECT_DOUBLE_EQ(*o.gridStepX, c.gridX);
    }
    if (o.gridStepY) {
      EXPECT_DOUBLE_EQ(*o.gridStepY, c.gridY);
    }
  }
  // Equal limits count as the wrong order too, since they would leave a range of 0. The names
  // returned are those of the pair concerned: XL and XR for type 3, YB and YT for type 2.
  ViewOutcome bad = EqualScalingView(3, "5", "5", "1", false);
  EXPECT_EQ(bad.check, ViewOutcome::WrongOrder);
  EXPECT_EQ(bad.limitNames, QStringList({"XL", "XR"}));
  bad = EqualScalingView(2, "12", "6", "0", false);
  EXPECT_EQ(bad.limitNames, QStringList({"YB", "YT"}));
  bad = EqualScalingView(3, "1", "", "1", false);
  EXPECT_EQ(bad.check, ViewOutcome::InvalidNumber);

  const ViewOutcome ok = EqualScalingView(3, "-10", "10", "5", false);
  // The view and the drawing size are applied together, as the scale needs both: 20 units over 500
  // pixels make 0.04 a pixel, the same in x and y.
  ApplyEqualScalingView(ok, EqualDrawSize(567, false, 1024, 0));
  EXPECT_EQ(DrawWidth, 500);
  EXPECT_EQ(DrawHeight, 500);
  EXPECT_DOUBLE_EQ(ScaleX, 20.0 / 500);
  EXPECT_DOUBLE_EQ(ScaleY, ScaleX);
  EXPECT_EQ(EqualViewYU, -15);
  EXPECT_EQ(ViewYOCopy, 5);
  // With the flag set it is the screen width that decides: 567 stays the same in both calls, yet
  // 1024 gives 960 and 800 gives 760.
  EXPECT_EQ(EqualDrawSize(567, true, 1024, 20), 960);
  EXPECT_EQ(EqualDrawSize(567, true, 800, 20), 760);
}

TEST_F(GraphSettingsTest, EqualScalingFieldsAndIndependentView) {
  // The way back from a view to the three entry fields. For type 2 the height is 10 and the field
  // shows the top less 0.6 of it, 12 - 6 = 6, which undoes the type 2 case of EqualScalingView.
  // Type 3 returns left, right and top.
  const std::array<double, 3> y = EqualScalingFields(2, {0, 10, 2, 12});
  EXPECT_DOUBLE_EQ(y[0], 6);
  EXPECT_EQ(CoordinateNumberText(y[0]), "6,000");
  EXPECT_EQ(EqualScalingFields(3, {-1, 2, -3, 4}), (std::array<double, 3>{-1, 2, 4}));

  ViewOutcome o = IndependentView("1", "1", "0", "1");
  EXPECT_EQ(o.limitNames, QStringList({"XL", "XR"}));
  o = IndependentView("0", "1", "2", "1");
  EXPECT_EQ(o.limitNames, QStringList({"YB", "YT"}));
  o = IndependentView("0", "abc", "2", "1");
  EXPECT_EQ(o.check, ViewOutcome::InvalidNumber);
  EXPECT_EQ(o.badText, "abc");
  o = IndependentView("-2", "2", "-1", "3");
  ASSERT_EQ(o.check, ViewOutcome::Ok);
  // The drawing size has to stand before the view is applied, because the scales are worked out
  // from it: 4 units over 400 pixels give 0.01, and 4 over 200 give 0.02. Here the two directions
  // may differ.
  DrawWidth = 400;
  DrawHeight = 200;
  ApplyIndependentView(o);
  EXPECT_EQ(CurrentView(), (ViewEdges{-2, 2, -1, 3}));
  EXPECT_DOUBLE_EQ(ScaleX, 0.01);
  EXPECT_DOUBLE_EQ(ScaleY, 0.02);
}

// ---- Global settings and reset ---------------------------------------------------------------------

TEST_F(GraphSettingsTest, ResetWritesTheDefaults) {
  // Numbers are stored as text with the decimal sign in force, so the same default reads "-30,000"
  // in one round and "-30.000" in the other.
  for (bool comma : {true, false}) {
    SCOPED_TRACE(comma);
    DecimalComma = comma;
    GlobalIni->WriteString("Graph", "Penstyle", "0");
    // Seeds values that the reset has to replace, and one in U108 that it has to leave alone.
    // Without them a reset that wrote nothing could still agree with some of the defaults.
    ColIni->WriteString("BF22", "Color2", "77");
    ColIni->WriteString("U108", "Fill", "77");
    GraphGridPenStyle = 0;
    EqualScaling = 1;
    ResetGraphSettings();
    const QString sep = comma ? "," : ".";
    EXPECT_EQ(GlobalIni->ReadString("Graph", "XL-Koord", ""), "-30" + sep + "000");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "XLPAR-Gleich", ""), "-26" + sep + "666666");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "YO-Gleich", ""), "20" + sep + "000");
    EXPECT_EQ(GlobalIni->ReadString("Aufloesung", "Typ", ""), "STANDARD");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "SW", ""), "3");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "Penstyle", ""), "2");
    EXPECT_EQ(GlobalIni->ReadString("Anfasser", "Fill", ""), "0");
    EXPECT_EQ(ColIni->ReadString("BF22", "Color1", ""), "0");
    EXPECT_EQ(ColIni->ReadString("BF22", "Color2", ""), "0");
    EXPECT_EQ(ColIni->ReadString("BF23", "Color3", ""), "0");
    EXPECT_EQ(ColIni->ReadString("BF23", "Fill2", ""), "8421504");
    EXPECT_EQ(ColIni->ReadString("BF62", "Color2", ""), "16711680");
    EXPECT_EQ(ColIni->ReadString("UK", "Style3", ""), "1");
    EXPECT_EQ(ColIni->ReadString("UK", "KoordSkal", ""), "0");
    EXPECT_EQ(ColIni->ReadString("U71", "Bold1", ""), "1");
    EXPECT_EQ(ColIni->ReadString("U99", "Fill13", ""), "65280");
    EXPECT_EQ(ColIni->ReadString("U29", "KoordCol", ""), "255");
    EXPECT_EQ(ColIni->ReadString("OBO", "RasterZeig", ""), "1");
    EXPECT_EQ(ColIni->ReadString("U108", "Fill", ""), "77");  // the reset writes no fill there
    // The reset has to reach the running program as well as the files: the grid style 0 and the
    // equal scaling set above must be gone from the variables, too.
    EXPECT_EQ(GraphGridPenStyle, PenDot);
    EXPECT_EQ(ScalingType, 3);
    EXPECT_EQ(ShowAxes2D, 1);
    EXPECT_EQ(EqualScaling, 0);
    EXPECT_EQ(AxisNameX, "X");
  }
}

TEST_F(GraphSettingsTest, GlobalSettingsWriteTheStoredScaling) {
  // `stored` is what lies in the file before the call and `expected` what it holds afterwards.
  // Good values are kept, trimmed of blanks. A bad pair is replaced by its defaults without
  // touching the other one: with x limits 4 and -4 they become -30,000 and 30,000, while YU stays
  // "-3".
  struct Case {
    const char* what;
    QList<QPair<const char*, const char*>> stored;  // "Graph" keys
    const char* type;
    int scalingType;
    bool equal;
    QList<QPair<const char*, const char*>> expected;
  };
  const QList<Case> cases = {
      {"independent", {{"XL-Koord", " -4,000"}, {"XR-Koord", "4,000"}, {"YO-Koord", "3,0"}, {"YU-Koord", "-3,0"}},
       "LIN", 0, false, {{"XL-Koord", "-4,000"}, {"YO-Koord", "3,0"}}},
      {"independent, wrong order", {{"XL-Koord", "4"}, {"XR-Koord", "-4"}, {"YO-Koord", "3"}, {"YU-Koord", "-3"}},
       "LIN", 0, false, {{"XL-Koord", "-30,000"}, {"XR-Koord", "30,000"}, {"YU-Koord", "-3"}}},
      {"equal in x, no number", {{"XL-Gleich", "x"}, {"XR-Gleich", "1"}, {"YOPAR-Gleich", "2"}}, "NOTLIN-X", 1, true,
       {{"XL-Gleich", "-20,000"}, {"XR-Gleich", "20,000"}, {"YOPAR-Gleich", "2"}}},
      {"equal in y, no parameter", {{"YO-Gleich", "9"}, {"YU-Gleich", "1"}, {"XLPAR-Gleich", ""}}, "NOTLIN-Y", 2,
       true, {{"YO-Gleich", "9"}, {"XLPAR-Gleich", "-26,666666"}}},
      {"equal in y", {{"YO-Gleich", "9"}, {"YU-Gleich", "1"}, {"XLPAR-Gleich", "-3"}}, "NOTLIN-Y", 2, true,
       {{"YO-Gleich", "9"}}},
      {"standard", {{"XL-Koord", "1"}}, "STANDARD", 3, false, {{"XL-Koord", "-30,000"}, {"SW", "3"}}},
      {"unknown type", {{"XL-Koord", "1"}}, "ODD", 1, true, {{"XL-Koord", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keys of earlier rows stay in the file, so a row may expect just the keys it has stored
    // itself or those that the call writes.
    for (const auto& [key, value] : c.stored) GlobalIni->WriteString("Graph", key, value);
    GlobalIni->WriteString("Aufloesung", "Typ", c.type);
    // The unknown type "ODD" leaves the scaling type as it is, so the 1 set here is what its row
    // expects; the rows for 0, 2 and 3 have to change it.
    ScalingType = 1;
    GraphGridPenStyle = PenDot;
    GraphGridPenColor = 255;
    WriteGlobalGraphSettings("  a very long name of the x axis ", "Y", true);
    EXPECT_EQ(ScalingType, c.scalingType);
    EXPECT_EQ(EqualScaling != 0, c.equal);
    for (const auto& [key, value] : c.expected) EXPECT_EQ(GlobalIni->ReadString("Graph", key, ""), value) << key;
    EXPECT_EQ(GlobalIni->ReadString("Graph", "Penstyle", ""), "2");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "Pencolor", ""), "255");
    EXPECT_EQ(GlobalIni->ReadString("Graph", "XText", ""), "a very long name of the x axis");
    // The file keeps the whole trimmed name, while the variable is cut to 20 characters, here
    // ending in a blank.
    EXPECT_EQ(AxisNameX, "a very long name of ");
    EXPECT_TRUE(GraphTextBold);
  }
}

TEST_F(GraphSettingsTest, PenStyleItems) {
  // Going from item to pen style and back has to return the same item for all four. A style that
  // is not in the list gives -1, which means no selection.
  for (int item = 0; item < 4; ++item) EXPECT_EQ(PenStyleItem(kPenStyleOfItem[std::size_t(item)]), item);
  EXPECT_EQ(kPenStyleOfItem[1], PenDot);
  EXPECT_EQ(PenStyleItem(7), -1);
}

// ---- Pick range ------------------------------------------------------------------------------------

TEST_F(GraphSettingsTest, PickRangeStoresItsKey) {
  // Either triangle flag is enough to switch the key from "FangSchnitt" to "FangDreieck". Item -1,
  // no selection, keeps the radius of 6 but still stores it.
  struct Case {
    quint8 triangle, trianglePick;
    int item;
    const char* key;
    int radius;
  };
  for (const Case& c : std::initializer_list<Case>{{0, 0, 2, "FangSchnitt", 10},
                                                   {1, 0, 2, "FangDreieck", 10},
                                                   {0, 1, 3, "FangDreieck", 15},
                                                   {0, 0, -1, "FangSchnitt", 6}}) {
    SCOPED_TRACE(c.key);
    TriangleGraph = c.triangle;
    TrianglePickMode = c.trianglePick;
    TrapRadius = 6;
    StorePickRange(c.item);
    EXPECT_EQ(TrapRadius, c.radius);
    EXPECT_EQ(GlobalIni->ReadString("Graph", c.key, ""), QString::number(c.radius));
  }
  TriangleGraph = TrianglePickMode = 0;
  // The second item means a radius of 8 as a rule and of 7 for the triangle, so 7 has no item
  // until TriangleGraph is set.
  EXPECT_EQ(PickRangeItem(7), -1);
  EXPECT_EQ(PickRangeItem(8), 1);
  TriangleGraph = 1;
  EXPECT_EQ(PickRangeItem(7), 1);
}

}  // namespace
}  // namespace kv
