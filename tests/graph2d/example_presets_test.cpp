/*
 * Checks that the text notation of a layout preset is read correctly, and that running a preset or
 * an example colour row from a window's action changes the right global drawing state. The fixture
 * registers one window row for section index 6, and its run callback copies the globals as they
 * stand during the run. Tests compare that copy with the globals after the run, which separates
 * what is lent to the run from what stays. The ini files, the section styles and the registered
 * rows are shared, so each test starts from freshly loaded settings.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

#include "core/display_settings.h"
#include "core/ini_access.h"
#include "core/settings.h"
#include "core/style_sections.h"
#include "graph2d/example_presets.h"
#include "graph2d/graph_state.h"
#include "support/program_folder.h"

namespace kv {
namespace {

TEST(ExamplePresetNotation, ACellGivesEntriesFlagsColoursAndRunFlags) {
  QString error;
  // Parts are divided by " · ", entries by commas. Colours carry blue in the high byte, so Red is
  // 255, Blue is 255 * 65536 = 16711680 and Yellow is 255 + 255 * 256 = 65535.
  const std::optional<LayoutPreset> p =
      ParseLayoutPreset(QString::fromUtf8("1 Red b, 2 Blue, 3–4 Green d · ..LT.F. · ax Blue · F35 Yellow · noval · eq"), &error);
  ASSERT_TRUE(p) << error.toStdString();
  ASSERT_EQ(p->entries.size(), 3);
  EXPECT_EQ(p->entries[0].from, 1);
  EXPECT_EQ(p->entries[0].colour, 255u);
  EXPECT_TRUE(p->entries[0].bold);
  EXPECT_FALSE(p->entries[0].dashed);
  EXPECT_EQ(p->entries[2].from, 3);
  EXPECT_EQ(p->entries[2].to, 4);
  EXPECT_TRUE(p->entries[2].dashed);
  EXPECT_EQ(p->flags, "..LT.F.");
  EXPECT_EQ(p->axisColour, std::optional<TColor>(16711680));
  ASSERT_EQ(p->fills.size(), 1);
  EXPECT_EQ(p->fills[0], qMakePair(35, TColor(65535)));
  EXPECT_EQ(p->showScaleValues, std::optional<bool>(false));
  EXPECT_TRUE(p->equalScaling);

  const std::optional<LayoutPreset> kept = ParseLayoutPreset(QString::fromUtf8("1 Blue · -SLTGFI · ax Black · val"));
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->flags, "-SLTGFI");
  EXPECT_EQ(kept->showScaleValues, std::optional<bool>(true));
  EXPECT_FALSE(kept->equalScaling);
}

TEST(ExamplePresetNotation, AnyOtherWordIsRefused) {
  // Each cell has one bad word, and the error must be exactly that word. "..LT.F" has six flag
  // places instead of seven, and "L.AT.F." has letters in the wrong places. An empty part has no
  // word to quote, so a fixed phrase stands for it.
  const struct {
    const char* cell;
    const char* refused;
  } cases[] = {
      {"1 Rot · ..LT.F. · ax Blue", "Rot"},   {"1 Red x · ..LT.F.", "x"},
      {"1 Red · ..LT.F · ax Blue", "..LT.F"}, {"1 Red · .SLT.F. · ax Pink", "Pink"},
      {"25 Red · ..LT.F.", "25"},             {"1 Red · ..LT.F. · novals", "novals"},
      {"1 Red · L.AT.F.", "L.AT.F."},         {"1 Red ·  · eq", "an empty part"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(ParseLayoutPreset(QString::fromUtf8(c.cell), &error)) << c.cell;
    EXPECT_EQ(error, QString::fromUtf8(c.refused)) << c.cell;
  }
}

class ExamplePresetsTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    InitGlobalSettings();
    LoadDisplaySettings();
    window_ = new QWidget;
    for (int n = 1; n <= 4; ++n) (new QAction(window_))->setObjectName(QStringLiteral("GraphLayout%1").arg(n * 10 + 1));
    (new QAction(window_))->setObjectName(QStringLiteral("Beispiel2"));
    LayoutWindowRow row;
    row.position = 7;
    row.windowClass = QStringLiteral("TForm80");
    // Looked up at call time through the QPointer, so a deleted window gives null and not a
    // dangling pointer.
    row.current = [this] { return window_.data(); };
    row.section = QStringLiteral("U80");
    row.sectionIndex = 6;
    row.items = {QStringLiteral("GraphLayout11"), QStringLiteral("GraphLayout21"), QStringLiteral("GraphLayout31"),
                 QStringLiteral("GraphLayout41")};
    // Records before it throws, so a failing run can still be examined. The sender check comes
    // last and is reached in successful runs only.
    row.run = [this](int layout, QObject* sender) {
      runs_ << layout;
      during_ = SectionStyles[6];
      duringEqual_ = LayoutEqualScaling;
      duringPreview_ = LayoutPreview;
      if (failing_) throw std::runtime_error("example failed");
      EXPECT_EQ(sender, ItemNamed(QStringLiteral("GraphLayout%1").arg(layout * 10 + 1)));
    };
    row.reloadCount = 2;
    // The layout number counts from 1 into this list: GraphLayout31 runs layout 3, which is the
    // third cell.
    row.presets = {QString::fromUtf8("1 Blue, 2 Green · A.LT.F. · ax Black"),
                   QString::fromUtf8("1 Green, 2 Red · ASLT.FI · ax Black"),
                   QString::fromUtf8("1–2 Blue · A.LTGF. · ax Blue · eq · F35 Red"),
                   QString::fromUtf8("1 Blue, 2 Red b · ASLTGF. · ax Green · noval")};
    RegisterLayoutWindow(row);
  }
  void TearDown() override {
    delete window_.data();
    CloseGlobalSettings();
    ProgramFolderTest::TearDown();
  }
  QAction* ItemNamed(const QString& name) const { return window_->findChild<QAction*>(name); }

  QPointer<QWidget> window_;
  QList<int> runs_;
  TSectionStyle during_;
  quint8 duringEqual_ = 0, duringPreview_ = 0;
  bool failing_ = false;
};

TEST_F(ExamplePresetsTest, ALayoutItemRunsItsPresetAndTheSectionIsReadBack) {
  const TSectionStyle stored = SectionStyles[6];
  // Set against the preset's "eq": equal scaling has to reach the run through LayoutEqualScaling
  // and leave these two settings alone.
  ScalingType = 1;
  EqualScaling = 0;
  ShowScaleValues = 0;
  RunExamplePreset(ItemNamed("GraphLayout31"));
  EXPECT_EQ(runs_, QList<int>({3}));
  EXPECT_EQ(duringPreview_, 1);
  EXPECT_EQ(duringEqual_, 1);
  EXPECT_EQ(during_.Colours[1], 16711680u);
  EXPECT_EQ(during_.Colours[2], 16711680u);
  // The third cell's flags are "A.LTGF.": the G switches the grid on, and the dot in the place of
  // S switches KoordSkal off.
  EXPECT_TRUE(during_.RasterZeig);
  EXPECT_FALSE(during_.KoordSkal);
  EXPECT_EQ(SectionStyles[6], stored);
  EXPECT_EQ(FillColours[35], 255u);  // a fill key the row does not read back
  EXPECT_EQ(LayoutPreview, 0);
  EXPECT_EQ(LayoutEqualScaling, 0);
  EXPECT_EQ(ScalingType, 1);
  EXPECT_EQ(EqualScaling, 0);
  // This cell names neither val nor noval, yet the 0 set above becomes 1 and stays so after the
  // run.
  EXPECT_EQ(ShowScaleValues, 1);

  RunExamplePreset(ItemNamed("GraphLayout41"));
  EXPECT_TRUE(during_.Bold[2]);
  EXPECT_EQ(ShowScaleValues, 0);  // kept after the run
}

TEST_F(ExamplePresetsTest, ASenderThatIsNoLayoutItemRunsNothingButReloads) {
  const TSectionStyle stored = SectionStyles[6];
  SectionStyles[6].Colours[2] = 255;
  QAction stranger;
  stranger.setObjectName(QStringLiteral("GraphLayout11"));  // the name alone is not the item
  for (QObject* sender : {static_cast<QObject*>(ItemNamed("Beispiel2")), static_cast<QObject*>(&stranger),
                          static_cast<QObject*>(nullptr)}) {
    // Spoilt again in each round, because the reload of the round before has already restored it.
    SectionStyles[6].Colours[2] = 255;
    RunExamplePreset(sender);
    EXPECT_TRUE(runs_.isEmpty());
    EXPECT_EQ(SectionStyles[6], stored);
    EXPECT_EQ(LayoutPreview, 0);
  }
}

TEST_F(ExamplePresetsTest, AKeyThatIsMissingOrNoNumberKeepsItsValueAndTheRunEnds) {
  IniWriteStr(ColIni, "U80", "Color1", "abc");
  IniWriteStr(ColIni, "U80", "Style2", "2");
  IniWriteStr(ColIni, "U80", "KoordCol", "");
  // Neither number occurs in the preset or the ini file. Green from the preset replaces 123 with
  // 32768, and the reload then finds "abc" and leaves the 32768 standing.
  SectionStyles[6].Colours[1] = 123;
  SectionStyles[6].KoordCol = 456;
  failing_ = true;
  EXPECT_THROW(RunExamplePreset(ItemNamed("GraphLayout21")), std::runtime_error);
  EXPECT_EQ(runs_, QList<int>({2}));
  EXPECT_EQ(SectionStyles[6].Colours[1], 32768u);  // the preset's, kept by the reload
  EXPECT_EQ(SectionStyles[6].KoordCol, 0u);
  EXPECT_EQ(SectionStyles[6].Styles[2], PenDashDot);
  // The exception reaches the caller, but the reload and the clearing of both run flags must have
  // happened by then.
  EXPECT_EQ(LayoutPreview, 0);
  EXPECT_EQ(LayoutEqualScaling, 0);
}

TEST_F(ExamplePresetsTest, ExampleColoursFollowTheSendersWindowAndFillsAlwaysSet) {
  ExampleColourRow row;
  row.windowClass = QStringLiteral("TForm80");
  row.current = [this] { return window_.data(); };
  row.items = {QStringLiteral("Beispiel2")};
  row.sectionIndex = 6;
  row.colours = QStringLiteral("1 Blue, 2 Green");
  row.solidFrom = 1;
  row.solidTo = 2;
  row.flags = QStringLiteral("ASL.G..");
  RegisterExampleColourRow(row);
  SectionStyles[6].Styles[2] = PenDot;
  SectionStyles[6].Bold[1] = true;
  SectionStyles[6].TextZeig = true;
  // Taken after the changes above, so the first call must leave even the dotted style and the bold
  // flag as they are.
  const TSectionStyle before = SectionStyles[6];
  FillColours[0] = 1;
  // This action belongs to the window but not to the row's items: the section stays, while the
  // fill colours are set all the same.
  SetExampleColours(ItemNamed("GraphLayout11"));
  EXPECT_EQ(SectionStyles[6], before);
  EXPECT_EQ(FillColours[0], 65280u);
  EXPECT_EQ(FillColours[35], 32768u);
  SetExampleColours(ItemNamed("Beispiel2"));
  const TSectionStyle& s = SectionStyles[6];
  EXPECT_EQ(s.Colours[1], 16711680u);
  EXPECT_EQ(s.Colours[2], 32768u);
  EXPECT_EQ(s.Styles[2], PenSolid);
  EXPECT_FALSE(s.Bold[1]);
  EXPECT_TRUE(s.KoordZeig && s.KoordSkal && s.KoordBeschr && s.RasterZeig);
  EXPECT_FALSE(s.TextZeig || s.Koordvorn || s.Koordinnen);
  EXPECT_EQ(s.KoordCol, 0u);
  // The row names colours 1 and 2, so entry 3 must survive.
  EXPECT_EQ(s.Colours[3], before.Colours[3]);
}

}  // namespace
}  // namespace kv
