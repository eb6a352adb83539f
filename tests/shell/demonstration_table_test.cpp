/*
 * Cross-checks the table of demonstration records against the other tables that refer to the same
 * demonstrations: menu commands, panels, painters, style sections and named constants. The fixture
 * installs the demonstrations before each test, so panels and painters are registered when they
 * are looked up. Several tests check a relation from both sides, so a record added to one table
 * without its partner in another shows up. Records and commands are matched by number or handler,
 * and lookups must return the table's own record, not a copy.
 */
#include "graph2d/demonstration_table.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "core/col_ini_table.h"
#include "demos/demo_modules.h"
#include "demos/demonstration_painter.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "shell/demonstration_commands.h"
#include "shell/topic_commands.h"
#include "support/program_folder.h"

namespace kv {
namespace {

class DemonstrationTableTest : public testing_support::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    // Has to run before the menu test, which expects a registered panel and a painter for each
    // menu demonstration.
    InstallDemonstrations();
  }
};

// The demonstration commands the main menu reaches, by handler.
QList<const DemonstrationCommand*> MenuDemonstrations() {
  QList<const DemonstrationCommand*> commands;
  QSet<QString> seen;
  for (const MenuEntry& entry : MainMenuEntries()) {
    const DemonstrationCommand* command = FindDemonstrationCommand(entry.handler);
    // Entries without a demonstration command, separators among them, give null and are passed
    // over. Handlers are compared in lower case and listed once, at their first place in the menu.
    // The pointers lead into the command table, so the caller must not delete them.
    if (!command || command->mode != GraphMode::Demonstration || seen.contains(entry.handler.toLower())) continue;
    seen << entry.handler.toLower();
    commands << command;
  }
  return commands;
}

TEST_F(DemonstrationTableTest, NumbersAndHandlersAreUniqueAndFoundAgain) {
  QSet<int> numbers;
  QSet<QString> handlers;
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    SCOPED_TRACE(record.number);
    EXPECT_GE(record.number, 1);
    EXPECT_FALSE(numbers.contains(record.number));
    numbers << record.number;
    // An address comparison: the lookup has to give back this record itself, which also rules out
    // an earlier record with the same number.
    EXPECT_EQ(FindDemonstration(record.number), &record);
    // Records may have no handler, so empty ones are left out of the uniqueness check, where two
    // of them would clash.
    if (record.handler.isEmpty()) continue;
    EXPECT_FALSE(handlers.contains(record.handler.toLower()));
    handlers << record.handler.toLower();
    // The upper-case spelling proves that the lookup ignores case.
    EXPECT_EQ(FindDemonstrationByHandler(record.handler.toUpper()), &record);
  }
  EXPECT_EQ(FindDemonstration(kNoDemonstration), nullptr);
  // An empty handler must find nothing, even though records without a handler would equal it.
  EXPECT_EQ(FindDemonstrationByHandler(QString()), nullptr);
  DemoNumber = 0;
  EXPECT_FALSE(DemonstrationRunning());
  EXPECT_EQ(CurrentDemonstration(), nullptr);
  // The member pointer names the flag to read from the current record. With no demonstration
  // running the answer is false, and nothing is read.
  EXPECT_FALSE(CurrentDemonstrationHas(&DemonstrationRecord::fixedDrawingSize));
  DemoNumber = 1;
  EXPECT_TRUE(DemonstrationRunning());
  EXPECT_EQ(CurrentDemonstration(), FindDemonstration(1));
  EXPECT_TRUE(CurrentDemonstrationHas(&DemonstrationRecord::fixedDrawingSize));
}

TEST_F(DemonstrationTableTest, EveryMenuDemonstrationHasOneCompleteRecord) {
  const QList<const DemonstrationCommand*> commands = MenuDemonstrations();
  ASSERT_FALSE(commands.isEmpty());
  QSet<int> numbers;
  for (const DemonstrationCommand* command : commands) {
    SCOPED_TRACE(command->handler.toStdString());
    const DemonstrationRecord* record = FindDemonstrationByHandler(command->handler);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->number, command->demoNumber);
    // Handlers are already unique in the list, so this catches two different handlers that lead to
    // the same number.
    EXPECT_FALSE(numbers.contains(record->number)) << "two menu items run demonstration " << record->number;
    numbers << record->number;
    EXPECT_FALSE(record->caption.isEmpty());
    // A demonstration that works with a topic window takes the help of that window's row.
    if (command->helperWindow.isEmpty()) {
      EXPECT_NE(record->helpContext, 0);
    }
    if (record->helpContext != 0) {
      EXPECT_TRUE(InList(record->helpRow, {57, 60, 62, 64})) << record->helpRow;
    }
    // Asserted because the panel lookups below go by this name, and their result is dereferenced.
    ASSERT_FALSE(record->panelClass.isEmpty());
    EXPECT_FALSE(record->panelCaption.isEmpty());
    const PanelRow* panel = FindPanelRow(record->panelClass);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->demoNumber, record->number);
    EXPECT_TRUE(PanelWindowRegistered(record->panelClass));
    EXPECT_TRUE(DemonstrationAvailable(record->number)) << "no painter drawing demonstration " << record->number;
  }
  // And every record that names a handler is on the menus.
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    // Records without a handler are not meant to be started from a menu. For the others this
    // closes the circle: each menu command has a record, and each record with a handler has a menu
    // command.
    if (record.handler.isEmpty()) continue;
    EXPECT_TRUE(numbers.contains(record.number)) << record.handler.toStdString() << " is on no menu";
  }
}

TEST_F(DemonstrationTableTest, PainterPlacesAreUniqueWithinAPass) {
  QSet<QPair<int, int>> places;
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    // No pass or a negative order means the record takes no place in the painting sequence, so
    // such records may repeat each other.
    if (record.painterPass == DemonstrationPass::None || record.painterOrder < 0) continue;
    // The place is the pair of pass and order. Order 3 may occur once in each of two passes, but
    // twice in one pass fails, as it would not settle which painter comes first.
    const QPair<int, int> place{int(record.painterPass), record.painterOrder};
    EXPECT_FALSE(places.contains(place)) << record.number;
    places << place;
  }
}

// The name of Col.ini's section for style entry `entry`; empty past the sections.
QString ColSectionName(int entry) {
  for (const ColSectionDef& def : ColSectionDefs())
    if (def.entry == entry) return QString::fromLatin1(def.name);
  return QString();
}

TEST_F(DemonstrationTableTest, EveryCommandDrawsWithTheStyleSectionOfItsRecord) {
  for (const DemonstrationRecord& record : DemonstrationTable()) {
    // A record that names a style section must lead to one that Col.ini really has. Records that
    // name none are left out, since their entry may lie past the saved sections.
    if (!record.styleSection.isEmpty()) {
      EXPECT_FALSE(ColSectionName(DemonstrationStyleEntry(record)).isEmpty()) << record.number;
    }
  }
  // The commands that draw with the section of a topic window instead of their own.
  const QHash<int, QString> topicSections = {{38, "U26"}, {39, "U28"}, {40, "U29"},
                                             {45, "UD"},  {46, "UV"},  {69, "U96"}};
  int commands = 0;
  for (const DemonstrationCommand& command : DemonstrationCommands()) {
    if (command.mode != GraphMode::Demonstration) continue;
    ++commands;
    SCOPED_TRACE(int(command.demoNumber));
    const DemonstrationRecord* record = FindDemonstration(command.demoNumber);
    ASSERT_NE(record, nullptr);
    const QString section = ColSectionName(command.section);
    if (topicSections.contains(record->number)) {
      EXPECT_EQ(section, topicSections.value(record->number));
      // These commands deliberately differ from their record's own entry, so the comparison below
      // would fail for them.
      continue;
    }
    EXPECT_EQ(command.section, DemonstrationStyleEntry(*record));
    // Never the section of another demonstration.
    const QString own = record->styleSection.isEmpty() ? QStringLiteral("BF%1").arg(record->number) : record->styleSection;
    // Sections with another prefix, and an empty name, are not judged here; the entry comparison
    // above has already covered them.
    if (section.startsWith(QStringLiteral("BF"))) {
      EXPECT_EQ(section, own);
    }
  }
  // Proves that the loop really met the demonstrations and did not pass by skipping the rows.
  EXPECT_EQ(commands, 47);
  struct Case {
    int number;
    int entry;
  };
  // Samples that pin down the numbering. Entries 1, 36 and 62 lie 52 above their number (1 + 52 =
  // 53, 62 + 52 = 114). Numbers 63 and 64 have no saved entry, so 65 takes 115, the next after
  // 114, and the distance shrinks to 50. By 73 and 75 it is 46.
  for (const Case& c : {Case{1, 53}, Case{36, 88}, Case{62, 114}, Case{63, kUnsavedStyleEntry},
                        Case{64, kUnsavedStyleEntry}, Case{65, 115}, Case{73, 119}, Case{75, 121}})
    EXPECT_EQ(DemonstrationStyleEntry(*FindDemonstration(c.number)), c.entry) << c.number;
}

// The record of the demonstration whose caption, else panel caption, is `text`; null for none.
const DemonstrationRecord* RecordCaptioned(const QString& text) {
  for (const DemonstrationRecord& record : DemonstrationTable())
    if ((record.caption.isEmpty() ? record.panelCaption : record.caption) == text) return &record;
  return nullptr;
}

TEST_F(DemonstrationTableTest, EachNamedNumberIsThatOfTheRecordItNames) {
  struct Named {
    int number;
    const char* caption;
  };
  // Ties each constant to a record by its caption, so renumbering either side alone fails. The
  // texts must match to the character, including the double space in the circle and straight line
  // entry and the space that ends the bell curve one.
  const Named named[] = {
      {kDemoThalesTheorem, "Thales's theorem"},
      {kDemoPythagorasTheorem, "Theorem of Pythagoras"},
      {kDemoArbelosTheorem, "Arbelos' theorem"},
      {kDemoHeightFormula, "Height formula"},
      {kDemoEuclidTheorem, "Euclid's theorem"},
      {kDemoArchimedeanCircles, "Archimedean circles"},
      {kDemoLuneOfHippocrates, "Lune of Hippocrates"},
      {kDemoSoddyCircles, "Soddy circles"},
      {kDemoInteriorAngles, "Interior angles of a triangle"},
      {kDemoIntersectingLines, "Theorem of intersecting lines"},
      {kDemoPolygons, "Polygons"},
      {kDemoAnglesAndParallels, "Angles and parallels"},
      {kDemoEllipse, "Ellipse"},
      {kDemoTrapezoid, "Trapezoid"},
      {kDemoParallelogram, "Parallelogram"},
      {kDemoDeltoid, "Deltoid"},
      {kDemoRectangle, "Rectangle"},
      {kDemoCircleSegment, "Circle segment"},
      {kDemoCircleSector, "Circle sector"},
      {kDemoPerpendicularForm, "Straight line - Perpendicular form"},
      {kDemoVarignonParallelogram, "Varignon parallelogram"},
      {kDemoCycloid, "Cycloids"},
      {kDemoHypocycloid, "Hypocycloid"},
      {kDemoEpicycloid, "Epicycloid"},
      {kDemoCircleInVectorForm, "Circle in vector form"},
      {kDemoVectorialRelation, "Vectorial relation"},
      {kDemoParabolaLine, "Parabola - Straight line"},
      {kDemoSineCosineParameters, "Parameters Sine - Cosine"},
      {kDemoLogarithmicFunction, "Logarithmic function"},
      {kDemoSlopeInterceptForm, "Straight line - Slope intersection form"},
      {kDemoPointSlopeForm, "Straight line - Point slope form"},
      {kDemoTwoPointForm, "Straight line - Two point form"},
      {kDemoRectangleShearing, "Shearing of a rectangle"},
      {kDemoAnglesInCircle, "Angles in a circle"},
      {kDemoConicSections, "Conic sections"},
      {kDemoIrrationalNumbers, "Irrational numbers"},
      {kDemoAdditionSubtraction, "Addition - Subtraction"},
      {kDemoBinomialDistribution, "Binomial distribution"},
      {kDemoPoissonDistribution, "Poisson distribution"},
      {kDemoHypergeometricDistribution, "Hypergeometric distribution"},
      {kDemoMeasuredValues, "Statistical analysis of measured values"},
      {kDemoNormalDistribution, "Normal distribution"},
      {kDemoIntegrationMethods, "Integration methods"},
      {kDemoUpperLowerSums, "Upper and lower sums"},
      {kDemoTriangleGraphically, "Triangle graphically"},
      {kDemoQuadrilateralGraphically, "Quadrilateral graphically"},
      {kDemoCircleLinePoint, "Circle -  Straight line - Point"},
      {kDemoTangentSecant, "Tangent - Secant"},
      {kDemoLineIntersection, "Intersection of two straight lines"},
      {kDemoLinePoint, "Straight line - Point"},
      {kDemoInterest, "Interest calculation graphically"},
      {kDemoSquareRoots, "Square roots"},
      {kDemoDecimalFraction, "Decimal fraction"},
      {kDemoPrimitiveRoot, "Complex numbers - Primitive root"},
      {kDemoComplexDisplayFormats, "Display formats of complex numbers"},
      {kDemoBellCurve, "Bell-shaped curve "},
      {kDemoPolynomialsII, "Polynomials II"},
      {kDemoMidpointConicLine, "Conic sections with midpoint formula - Straight line"},
      {kDemoMidpointConic, "Conic sections with midpoint formula"},
      {kDemoAxisParallelConic, "Conic sections in axis-parallel position"},
      {kDemoCircleCoordinates, "Circle coordinates"},
      {kDemoLogisticI, "Logistic equation I"},
      {kDemoLogisticII, "Logistic equation II"},
      {kDemoStarCurves, "Star curves"},
      {kDemoCircleTangents, "Circles - Tangents"},
      {kDemoFunctionParameters, "Function parameters"},
      {kDemoMotions, "Motions in the plane"},
      {kDemoAffineMaps, "Affine maps"},
      {kDemoPiecewiseFunctions, "Piecewise defined functions"},
      {kDemoIntegration, "Integration"},
      {kDemoVectorAddition, "Vector addition in plane"},
      {kDemoThreePointParabola, "Parabola through three points"},
      {kDemoResultant, "Resultant"},
  };
  QSet<int> numbers;
  for (const Named& n : named) {
    SCOPED_TRACE(n.caption);
    const DemonstrationRecord* record = RecordCaptioned(QString::fromUtf8(n.caption));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->number, n.number);
    numbers << n.number;
  }
  // The two without a caption of either kind.
  const DemonstrationRecord* construction = FindDemonstration(kDemoConstruction);
  ASSERT_NE(construction, nullptr);
  // With neither text there is nothing for RecordCaptioned to find, so these two are reached by
  // number and recognised by other fields.
  EXPECT_TRUE(construction->caption.isEmpty() && construction->panelClass.isEmpty());
  EXPECT_EQ(construction->styleSection, QStringLiteral("BF48"));
  const DemonstrationRecord* functions = FindDemonstration(kDemoFunctions);
  ASSERT_NE(functions, nullptr);
  EXPECT_TRUE(functions->caption.isEmpty() && functions->panelClass.isEmpty() && functions->composesLegend);
  numbers << kDemoConstruction << kDemoFunctions;
  // The 73 captioned constants and these two make 75 numbers. The set drops repeats, so the sizes
  // agree only if no two constants share a number and no record lacks a constant.
  EXPECT_EQ(numbers.size(), DemonstrationTable().size());
}

}  // namespace
}  // namespace kv
