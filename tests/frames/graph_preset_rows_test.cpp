// The layout-run and example-colour rows made from a window key, and those the topic windows register.
#include <gtest/gtest.h>

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <vector>

#include "core/window_keys.h"
#include "frames/graph_preset_rows.h"
#include "graph2d/example_presets.h"
#include "shell/program_start.h"

namespace kv {
namespace {

// Expected values of one window's layout row. The window is held by pointer, and its class name is
// the key by which the registered row is found.
struct LayoutCase {
  const WindowKey* window;
  // Place in the layout run. The values rise through the table but leave gaps, such as 15 followed
  // by 17, so a position is not an index into the list.
  int position;
  // Text name of the window's section, compared exactly. It cannot be worked out from
  // sectionIndex: U108 goes with 41 and UKD with 5.
  const char* section;
  int sectionIndex;
  // Ranges from 0 for the measurement series window to 7 for the rational functions and the two
  // triangle windows; zero is a valid expected value.
  int reloadCount;
  // Pairs of key name and number, in order. Where a preset text has F parts, their numbers are
  // those listed here: {"Fill", 35} goes with F35 Yellow. The reverse does not hold, as the
  // integrals window lists 46 without any F46 in its presets.
  QList<QPair<QString, int>> fillKeys;
  // Tells only whether the row carries an extra reload function, not what that function does; it
  // is true for the integrals window alone.
  bool extraReload;
  // One text for each of the four layout items, in the same order. They are compared whole, so
  // blanks, middle dots and en dashes are part of the expected value.
  std::array<const char*, 4> presets;
};

// Expected values of one window's example-colour row. A window's sectionIndex here equals the one
// in its layout case, for instance 30 for the equations window in both tables, so a change to one
// table needs the same change in the other.
struct ColourCase {
  const WindowKey* window;
  // Item names compared as an ordered list. Spelling and order both count: Beispiell11 has its
  // double l, and the general triangle window lists Beispiel4 after Beispiel6.
  QStringList items;
  int sectionIndex;
  // Colour list as text; it may be empty, as for the measurement series window.
  const char* colours;
  // First and last number of a range that is independent of the colour list. The differentiation
  // window names five colours but ends at 4, and the first-order window names one colour but ends
  // at 2.
  int solidFrom;
  int solidTo;
  // The same text for every window except the circle, line and point window, which has a dot in
  // place of the G.
  const char* flags;
  // Whether the row carries an extra function; expected for the integrals and differentiation
  // windows only.
  bool extra;
};

// In the order of the layout run.
const QList<LayoutCase>& LayoutCases() {
  // Built once on the first call and then shared by reference. The order of the entries is itself
  // an expected value, since the layout test compares the sequence of class names with it, so a
  // new window has to go in at its position and not at the end.
  static const QList<LayoutCase> cases{
      {&kParametricPolarWindow, 3, "U20", 2, 2, {}, false,
       {"1 Red · ..LT.F. · ax Blue", "1 Green · ASLT.F. · ax Blue · noval",
        "1–2 Blue · ASLTGFI · ax Black", "1 Blue · ASLTGF. · ax Black"}},
      {&kIntegralsWindow, 6, "U108", 41, 2, {{"Fill", 46}}, true,
       {"1 Red · ..LT.F. · ax Blue", "1 Green · ASLT.FI · ax Black",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Blue · ...T... · ax Black"}},
      {&kDifferentiationWindow, 7, "UKD", 5, 5, {}, false,
       {"1 Blue, 2 Green · A.LT.F. · ax Blue", "1 Green, 2 Red · ASLT.F. · ax Blue · noval",
        "1–3 Blue · A.LTGF. · ax Blue · eq", "1 Blue, 2 Black d · -SLTGFI · ax Black"}},
      {&kPolynomialConditionsWindow, 8, "U297", 117, 3, {}, false,
       {"1 Blue, 2 Green · A.LT.F. · ax Blue", "1 Green, 2 Red · ASLT.F. · ax Red · noval",
        "1–3 Blue · A.LTGF. · ax Blue · eq", "1 Blue, 2 Black d · -SLTGFI · ax Black"}},
      {&kCorrelationWindow, 9, "U304", 118, 1, {}, false,
       {"1 Blue · A.LT.F. · ax Blue", "1 Green · ASLT.F. · ax Red · noval",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Blue · -SLTGFI · ax Black"}},
      {&kParabolaLineWindow, 10, "U80", 6, 2, {}, false,
       {"1 Blue, 2 Green · A.LT.F. · ax Black", "1 Green, 2 Red · ASLT.FI · ax Black",
        "1–2 Blue · A.LTGF. · ax Blue · eq", "1 Blue, 2 Red · ASLTGF. · ax Green"}},
      {&kRationalFunctionsWindow, 11, "U22", 7, 7, {}, false,
       {"1 Blue, 4 Green, 5 Lime · A.LT.F. · ax Black", "1 Green, 4 Red, 5 Yellow · ASLT.F. · ax Blue · noval",
        "1–5 Blue · A.LTGF. · ax Blue", "1 Red, 4 Black b, 5 Green · ASLTGFI · ax Black"}},
      {&kPolynomialFunctionsWindow, 12, "U87", 8, 6, {}, false,
       {"1 Blue, 2 Green, 3 Red · A.LT.F. · ax Black", "1 Green, 2 Black, 3 Red · ASLT.F. · ax Blue · noval",
        "1–5 Blue · A.LTGF. · ax Blue · eq", "1 Red, 2 Black, 3 Green b · ASLTGFI · ax Black"}},
      {&kNewtonInterpolationWindow, 13, "U86", 9, 1, {}, false,
       {"1 Blue · A.LT.F. · ax Black", "1 Green · ASLT.F. · ax Blue · noval",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Red · ASLTGFI · ax Black"}},
      {&kSequencesWindow, 14, "U124", 12, 1, {}, false,
       {"1 Blue · A.LT.F. · ax Black", "1 Green · ASLT.F. · ax Blue · noval",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Red · ASLT.FI · ax Black"}},
      {&kSeriesWindow, 15, "U222", 48, 1, {}, false,
       {"1 Blue · A.LT.F. · ax Black", "1 Green · ASLT.F. · ax Blue · noval",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Red · ASLT.FI · ax Black"}},
      {&kIntegrationMethodsWindow, 17, "U223", 49, 1, {{"Fill", 35}}, false,
       {"1 Red · ASLT... · ax Blue · F35 Yellow", "1 Black · A.LT... · ax Blue · F35 Red · noval",
        "1 Blue · A.LTG.. · ax Blue · eq", "1 Blue · ASLT..I · ax Black · F35 Blue"}},
      {&kUpperLowerSumsWindow, 18, "U32", 13, 3, {}, false,
       {"1 Red, 2 Green, 3 Red · ASLT.F. · ax Blue", "1 Black b, 2 Yellow, 3 Blue · A.LT.F. · ax Blue · noval",
        "1–3 Blue · A.LTGF. · ax Blue · eq", "1 Black, 2 Yellow, 3 Purple · ASLT.FI · ax Black"}},
      {&kZeroCalculationWindow, 19, "U39", 14, 1, {}, false,
       {"1 Red · ASLT.F. · ax Blue", "1 Black · A.LT.F. · ax Blue · noval",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Blue · ASLT.FI · ax Black"}},
      {&kTaylorSeriesWindow, 21, "U240", 51, 1, {}, false,
       {"1 Red · ..LT.F. · ax Blue", "1 Green · ASLT.F. · ax Blue · noval",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Blue · ASLTGF. · ax Black"}},
      {&kGeneralTriangleWindow, 23, "U69", 15, 7, {{"Fill", 0}}, false,
       {"1 Red, 2 Black, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow · ..LT... · ax Blue",
        "1 Green b, 2 Black, 3 Fuchsia, 4 Purple, 5–6 Yellow · ASLT... · ax Blue · noval",
        "1–7 Blue · A.LTG.. · ax Blue",
        "1 Blue, 2 Black d, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow · ASLT..I · ax Black"}},
      {&kRightTriangleWindow, 24, "U68", 16, 7, {{"Fill", 1}}, false,
       {"1 Red, 2 Black, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow · ..LT... · ax Blue",
        "1 Green b, 2 Black, 3 Fuchsia, 4 Purple, 5–6 Yellow · ASLT... · ax Blue · noval",
        "1–7 Blue · A.LTG.. · ax Blue",
        "1 Blue, 2 Black d, 3 Fuchsia d, 4 Purple, 5 Green b, 6 Yellow · ASLT..I · ax Black"}},
      {&kEllipsePolygonWindow, 25, "U70", 17, 3, {{"Fill1", 2}, {"Fill2", 3}}, false,
       {"2 Black, 3 Blue · ..LT.F. · ax Blue", "2 Black, 3 Blue · ASLT.F. · ax Blue · noval",
        "1–3 Blue · A.LTGF. · ax Blue · eq", "2 Green, 3 Blue · ASLT.FI · ax Black"}},
      {&kQuadrilateralWindow, 26, "U74", 19, 3, {}, false,
       {"1 Purple, 2 Black, 3 Blue · A.LT... · ax Blue", "1 Red b, 2–3 Red · ASLT... · ax Green · noval",
        "1–3 Blue · A.LTG.. · ax Blue · eq", "2 Green, 3 Blue · ASLT..I · ax Black"}},
      {&kCircleSegmentSectorWindow, 27, "U76", 18, 3, {{"Fill", 4}}, false,
       {"1 Black, 3 Blue · A.LT... · ax Blue", "1 Red, 3 Red · ASLT... · ax Green · noval",
        "1–3 Blue · A.LTG.. · ax Blue · eq", "2 Green, 3 Blue · ASLT..I · ax Black"}},
      {&kCircleAnglesWindow, 28, "U71", 20, 1, {}, false,
       {"1 Red · ..LT... · ax Blue", "1 Green · ASLT... · ax Blue · noval",
        "1 Blue · A.LTG.. · ax Blue · eq", "1 Blue · ASLT..I · ax Black"}},
      {&kPolygonsWindow, 30, "U96", 22, 6,
       {{"Fill1", 19}, {"Fill2", 20}, {"Fill3", 21}, {"Fill4", 22}, {"Fill5", 23}}, false,
       {"1 Red, 2 Black, 3 Fuchsia, 4 Purple, 5 Green, 6 Yellow · ..LT... · ax Blue",
        "1 Green b, 2 Black, 3 Fuchsia, 4 Purple, 5–6 Yellow · ASLT... · ax Blue · "
        "F19 Blue · F20 Green · F21 Yellow · F22 Purple · F23 Gray · noval",
        "1–7 Blue · A.LTG.. · ax Blue · F19 Blue · F20 Blue · F21 Blue · F22 Blue · F23 Blue",
        "1 Blue, 2 Gray, 3 Fuchsia d, 4 Purple, 5 Green, 6 Yellow · ASLT..I · ax Black · "
        "F19 Yellow · F20 Green · F21 Green · F22 Green · F23 Green"}},
      {&kCircleLinePointWindow, 31, "U97", 27, 5, {}, false,
       {"1 Green, 2 Lime, 3 Black, 4 Red, 5 Gray · ASLT..I · ax Black",
        "1 Green b, 2 Black b, 3 Fuchsia, 4 Purple, 5 Yellow · ASLT... · ax Blue · noval",
        "1–5 Blue · A.LTG.. · ax Blue", "1 Blue, 2 Black d, 3 Fuchsia d, 4 Purple, 5 Green b · A.LTG.. · ax Red"}},
      {&kEquationsWindow, 34, "U75", 30, 3, {}, false,
       {"1 Blue, 2 Fuchsia · ..LT.F. · ax Blue", "1 Green, 2 Red · ASLT.F. · ax Blue · noval",
        "1–3 Blue · A.LTGF. · ax Blue · eq", "1 Blue, 2 Black · -SLT.FI · ax Black"}},
      {&kFirstOrderWindow, 37, "U116", 32, 1, {}, false,
       {"1 Red · ..LT... · ax Blue", "1 Green · ASLT..I · ax Black",
        "1 Blue · A.LTG.. · ax Blue · eq", "1 Blue b · ASLTG.. · ax Black"}},
      {&kSecondOrderWindow, 38, "U132", 45, 2, {}, false,
       {"1 Red, 2 Green b · ..LT... · ax Blue", "1 Green, 2 Green b · ASLT... · ax Blue · noval",
        "1–2 Blue · A.LTG.. · ax Blue · eq", "1 Blue b, 2 Green b · ASLTG.. · ax Black"}},
      {&kEquationSystemWindow, 39, "U133", 46, 3, {}, false,
       {"1 Red, 2 Green, 3 Purple · ..LT... · ax Blue", "1 Blue, 2 Black, 3 Purple · ASLT... · ax Blue · noval",
        "1–3 Blue · A.LTG.. · ax Blue · eq", "1 Black b, 2 Red b, 3 Blue b · ASLT..I · ax Black"}},
      {&kDirectionFieldWindow, 40, "U224", 50, 1, {}, false,
       {"1 Red · ..LT... · ax Blue", "1 Green · ASLT... · ax Blue · noval",
        "1 Blue · A.LTG.. · ax Blue · eq", "1 Blue b · ASLTGF. · ax Black"}},
      {&kMeasuredValuesWindow, 41, "U11", 33, 1, {{"Fill", 26}}, false,
       {"1 Blue · A.LT... · ax Blue · F26 Red", "1 Green · ASLT... · ax Blue · F26 Green · noval",
        "1 Blue · A.LTG.. · ax Blue · F26 Green · eq", "1 Green b · ASLTG.. · ax Black · F26 Blue"}},
      {&kMeasurementSeriesWindow, 42, "U179", 44, 0, {}, false,
       {"1 Blue · A.LT... · ax Blue", "1 Yellow · ASLT..I · ax Black",
        "1 Blue · A.LTG.. · ax Blue · eq", "1 Green b · ASLTG.. · ax Black"}},
      {&kBinomialWindow, 43, "U26", 34, 1, {{"Fill", 27}}, false,
       {"1 Blue · ..LT... · ax Blue · F27 Red", "1 Black · ASLT... · ax Blue · F27 Green · noval",
        "1 Blue · A.LTG.. · ax Blue · F27 Green · eq", "1 Green b · ASLTG.. · ax Black · F27 Blue"}},
      {&kPoissonWindow, 44, "U28", 35, 1, {{"Fill", 28}}, false,
       {"1 Blue · A.LT... · ax Blue · F28 Red", "1 Black · ASLT... · ax Blue · F28 Green · noval",
        "1 Black · A.LTG.. · ax Blue · F28 Blue · eq", "1 Green b · ASLTG.. · ax Black · F28 Yellow"}},
      {&kHypergeometricWindow, 45, "U29", 36, 1, {{"Fill", 29}}, false,
       {"1 Blue · ..LT... · ax Blue · F29 Red", "1 Black · ASLT... · ax Blue · F29 Green · noval",
        "1 Blue · A.LTG.. · ax Blue · F29 Green · eq", "1 Green b · ASLTG.. · ax Black · F29 Blue"}},
      {&kNormalDistributionWindow, 46, "U30", 37, 2, {}, false,
       {"1 Black, 2 Green · A.LT... · ax Blue", "1 Red, 2 Purple · ASLT..I · ax Black",
        "1–2 Blue · A.LTG.. · ax Blue · eq", "1 Blue b, 2 Green b · ASLTG.. · ax Black"}},
      {&kDistributionsWindow, 47, "U91", 38, 1, {}, false,
       {"1 Red · ASLT.F. · ax Blue", "1 Black · A.LT.F. · ax Blue · noval",
        "1 Blue · A.LTGF. · ax Blue · eq", "1 Black · ASLTGF. · ax Black"}},
      {&kRegressionWindow, 48, "U37", 39, 1, {{"Fill", 30}}, false,
       {"1 Red · ASLT.F. · ax Blue · F30 Blue", "1 Black · ASLT.FI · ax Black · F30 Green",
        "1 Blue · A.LTGF. · ax Blue · F30 Blue · eq", "1 Black · ASLTGF. · ax Black · F30 Yellow"}},
      {&kHypothesisTestWindow, 49, "U220", 47, 1, {{"Fill1", 33}, {"Fill2", 34}}, false,
       {"1 Blue · ..LT... · ax Blue · F33 Red · F34 Yellow",
        "1 Yellow · ASLT... · ax Blue · F33 Green · F34 Aqua · noval",
        "1 Blue · A.LTG.. · ax Blue · F33 Green · F34 Yellow · eq",
        "1 Green b · ASLTG.. · ax Black · F33 Blue · F34 Red"}},
      {&kDefinedPairsWindow, 50, "U129", 40, 2, {{"Fill1", 31}, {"Fill2", 32}}, false,
       {"1 Red · ..LT... · ax Blue · F31 Red · F32 Yellow",
        "1 Yellow · ASLT... · ax Blue · F31 Green · F32 Aqua · noval",
        "1 Blue · A.LTG.. · ax Blue · F31 Green · F32 Yellow · eq",
        "1 Green b · ASLTG.. · ax Black · F31 Blue · F32 Red"}},
  };
  return cases;
}

// In the order of registration.
const QList<ColourCase>& ColourCases() {
  // This order differs from the layout run: the equations window comes first here but has position
  // 34 there. The windows are those of the layout table except the upper and lower sums window,
  // which has no colour case.
  static const QList<ColourCase> cases{
      {&kEquationsWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1", "Beispiel3graphisch1"},
       30, "1 Purple, 2 Blue, 3 Green", 1, 3, "ASL.G..", false},
      {&kZeroCalculationWindow, {"Bsp1_Graph", "Bsp2_Graph", "Bsp3_Graph"}, 14, "1 Blue", 1, 1, "ASL.G..", false},
      {&kTaylorSeriesWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1"}, 51, "1 Blue", 1, 1, "ASL.G..", false},
      {&kIntegralsWindow, {"Beispiel1mitGraph1", "Beispiel2mitGraph1", "Beispiel3mitGraph1", "Beispiel4graphisch1",
       "Beispiel1mitGraph1_polar", "Beispiel2mitGraph2_polar"},
       41, "1 Black, 2 Blue", 1, 2, "ASL.G..", true},
      {&kIntegrationMethodsWindow, {"M_Beispiel1_Graph", "M_Beispiel2_Graph", "M_Beispiel3_Graph"},
       49, "1 Blue", 1, 1, "ASL.G..", false},
      {&kDifferentiationWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1", "Beispiel3graphisch1"},
       5, "1 Blue, 2 Red, 3 Green, 4 Purple, 5 Fuchsia", 1, 4, "ASL.G..", true},
      {&kRationalFunctionsWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1", "Beispiel3graphisch1"},
       7, "1 Blue, 2 Red, 3 Green, 4 Purple, 5 Fuchsia, 6 Maroon, 7 Yellow", 1, 7, "ASL.G..", false},
      {&kFirstOrderWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1"}, 32, "1 Blue", 1, 2, "ASL.G..", false},
      {&kSecondOrderWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1"},
       45, "1 Blue, 2 Green", 1, 2, "ASL.G..", false},
      {&kEquationSystemWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1"},
       46, "1 Blue, 2 Red, 3 Green", 1, 3, "ASL.G..", false},
      {&kDirectionFieldWindow, {"M_Beispiel1", "M_Beispiel2"}, 50, "1 Black", 1, 1, "ASL.G..", false},
      {&kMeasurementSeriesWindow, {"Beispiel1numerisch2", "Beispiel1numerisch3"}, 44, "", 1, 1, "ASL.G..", false},
      {&kDefinedPairsWindow, {"Beispiele11", "Beispiele21", "Beispiele31"},
       40, "1 Black, 2 Blue", 1, 2, "ASL.G..", false},
      {&kMeasuredValuesWindow, {"Beispiel31", "Beispiel41"}, 33, "1 Blue", 1, 1, "ASL.G..", false},
      {&kRegressionWindow, {"Beispiel1graphisch1", "Beispiel4graphisch1", "Beispiel6graphisch1"},
       39, "1 Blue", 1, 1, "ASL.G..", false},
      {&kCorrelationWindow, {"Beispiel2", "Beispiel4"}, 118, "1 Black", 1, 1, "ASL.G..", false},
      {&kHypothesisTestWindow, {"Beispiel1", "Beispiel3"}, 47, "1 Black", 1, 1, "ASL.G..", false},
      {&kBinomialWindow, {"Beispiell11", "Beispiel21"}, 34, "1 Black", 1, 1, "ASL.G..", false},
      {&kPoissonWindow, {"Beispiell11", "Beispiel21"}, 35, "1 Black", 1, 1, "ASL.G..", false},
      {&kHypergeometricWindow, {"Beispiell11", "Beispiel21"}, 36, "1 Black", 1, 1, "ASL.G..", false},
      {&kDistributionsWindow, {"Beispiel1grafisch1", "Beispiel2grafisch1"}, 38, "1 Blue", 1, 1, "ASL.G..", false},
      {&kNormalDistributionWindow, {"Beispiel21"}, 37, "1 Blue, 2 Green", 1, 2, "ASL.G..", false},
      {&kGeneralTriangleWindow, {"Beispiel3", "Beispiel5", "Beispiel6", "Beispiel4"},
       15, "1 Blue, 2 Red, 3 Purple, 4 Fuchsia, 5 Gray, 6 Green, 7 Maroon, 8 Olive", 1, 7, "ASL.G..", false},
      {&kRightTriangleWindow, {"Beispiel3", "Beispiel4"},
       16, "1 Blue, 2 Red, 3 Purple, 4 Fuchsia, 5 Gray, 6 Green, 7 Maroon, 8 Olive", 1, 7, "ASL.G..", false},
      {&kCircleAnglesWindow, {"BeispielDreieckgraphisch1"}, 20, "1 Blue", 1, 1, "ASL.G..", false},
      {&kQuadrilateralWindow, {"Beispiel3", "Beispiel2Rechteckgraphisch1", "Beispiel4", "Beispiel2ParallGraph",
       "BeispielTrapezgraphisch1", "Beispiel2Trapezgraphisch1", "BeispielDrachenviereckgraphisch1",
       "Beispiel2Drachenviereckgraphisch1"},
       19, "1 Blue, 2 Green, 3 Purple", 1, 3, "ASL.G..", false},
      {&kEllipsePolygonWindow, {"Beispiel3", "Beispiel4", "Beispiel2Ellipsegraphisch1", "Beispiel2Vieleckgraphisch1"},
       17, "1 Blue, 2 Red, 3 Green", 1, 3, "ASL.G..", false},
      {&kCircleSegmentSectorWindow, {"Beispiel3", "Beispiel4", "BeispielKreissegmentgraphisch1",
       "BeispielKreissegmentgraphisch2"},
       18, "1 Blue, 2 Red, 3 Green", 1, 3, "ASL.G..", false},
      {&kCircleLinePointWindow, {"Beispiel1G", "Beispiel2G", "Beispiel3G"},
       27, "1 Black, 2 Purple, 3 Green, 4 Blue, 5 Fuchsia", 1, 5, "ASL....", false},
      {&kPolygonsWindow, {"Beispiell11", "Beispiel21", "Beispiel31", "Beispiel41", "Beispiel51"},
       22, "1 Blue, 2 Black, 3 Fuchsia, 4 Green, 5 Gray, 6 Purple", 1, 6, "ASL.G..", false},
      {&kParabolaLineWindow, {"Beispiel2", "Beispiel4", "Beispiel3graphisch1", "Beispiel4graphisch1"},
       6, "1 Blue, 2 Green", 1, 2, "ASL.G..", false},
      {&kSequencesWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1"}, 12, "1 Blue", 1, 1, "ASL.G..", false},
      {&kSeriesWindow, {"Beispiel1graphisch1", "Beispiel2graphisch1"}, 48, "1 Blue", 1, 1, "ASL.G..", false},
      {&kPolynomialConditionsWindow, {"Beispiel2", "Beispiel4"},
       117, "1 Black, 2 Green, 3 Red", 1, 3, "ASL.G..", false},
      {&kNewtonInterpolationWindow, {"Beispiel2", "Beispiel4"}, 9, "1 Blue", 1, 1, "ASL.G..", false},
      {&kPolynomialFunctionsWindow, {"Beispiel2", "Beispiel4"},
       8, "1 Blue, 2 Red, 3 Purple, 4 Fuchsia, 5 Gray, 6 Green", 1, 6, "ASL.G..", false},
      {&kParametricPolarWindow, {"Beispiell11", "Beispiel21", "Beispiel3Parameterform1", "Beispiel31",
       "Beispiel2Polarform1", "Beispiel2Polarform2", "BeispielFunktionsverlauf1"},
       2, "1 Blue, 2 Green", 1, 2, "ASL.G..", false},
  };
  return cases;
}

// Picks out the class names of the rows that belong to the given cases, keeping the order of the
// rows. Rows of other windows are passed over, so with cases A and B the rows A, X, B give A, B. A
// window with two rows appears twice and one without a row is absent, so comparing the result with
// the order of the cases catches duplicates and gaps as well as a wrong sequence.
template <class Row, class Case>
QStringList ClassesInOrder(const QList<Row>& rows, const QList<Case>& cases) {
  QStringList wanted;
  for (const Case& c : cases) wanted << c.window->ClassName();
  QStringList found;
  for (const Row& r : rows)
    if (wanted.contains(r.windowClass)) found << r.windowClass;
  return found;
}

// Finds the first row of the window by class name, or null if there is none. The pointer leads
// into the caller's list, so the callers keep that list in a named variable for as long as they
// use the row; passing a temporary list would leave the pointer dangling.
template <class Row>
const Row* RowOf(const QList<Row>& rows, const WindowKey& window) {
  const auto row =
      std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.windowClass == window.ClassName(); });
  return row == rows.end() ? nullptr : &*row;
}

class LayoutExampleForm : public QWidget {
 public:
  void Example(QObject* sender) { senders.push_back(sender); }
  std::vector<QObject*> senders;
};

// Plays the part of the variable that holds an open window. It starts out null, meaning the window
// is not open, and a QPointer also returns to null when its widget is destroyed.
QPointer<LayoutExampleForm> LayoutExampleVariable;
// The 7 at the end of the second text is what the last test expects to find again in the section
// name U7.
constexpr WindowKey kLayoutExampleKey{"LayoutExampleForm", "Case7"};

TEST(GraphPresetRowsTest, LayoutRowsHoldTheirValuesInTheirOrder) {
  // The colour test makes the same call, so in one process it can run twice. The sequence check at
  // the end then passes only if each window still has a single row.
  RegisterProgramModules();
  const QList<LayoutWindowRow> rows = LayoutWindowRows();
  QStringList order;
  for (const LayoutCase& c : LayoutCases()) {
    // Collected before the checks, so after the loop it holds the class names in table order for
    // the comparison at the end.
    order << c.window->ClassName();
    SCOPED_TRACE(c.window->windowClass);
    const LayoutWindowRow* row = RowOf(rows, *c.window);
    // Stops the test when a row is missing, because every check below reads through the pointer.
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->position, c.position);
    EXPECT_EQ(row->section, QString::fromLatin1(c.section));
    EXPECT_EQ(row->sectionIndex, c.sectionIndex);
    // The four layout items have the same names in every window, so they are written here and not
    // in the table.
    EXPECT_EQ(row->items, (std::array<QString, 4>{"GraphLayout11", "GraphLayout21", "GraphLayout31", "GraphLayout41"}));
    EXPECT_TRUE(row->run);
    EXPECT_EQ(row->reloadCount, c.reloadCount);
    EXPECT_EQ(row->fillKeys, c.fillKeys);
    EXPECT_EQ(bool(row->extraReload), c.extraReload);
    // The presets contain en dashes, which Latin-1 does not have, so they are decoded as UTF-8,
    // whereas the plain section names go through Latin-1. The index is printed on failure to show
    // which of the four differs.
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(row->presets[k], QString::fromUtf8(c.presets[k])) << k;
    // The function must be there before it is called. No topic window has been opened, so it has
    // to report null.
    ASSERT_TRUE(row->current);
    EXPECT_EQ(row->current(), nullptr);
  }
  // Checks the sequence that the lookups by name above cannot see, since they would find a row
  // wherever it stands.
  EXPECT_EQ(ClassesInOrder(rows, LayoutCases()), order);
}

TEST(GraphPresetRowsTest, ColourRowsHoldTheirValuesInTheirOrder) {
  RegisterProgramModules();
  // Kept in a named list because RowOf returns a pointer into it.
  const QList<ExampleColourRow> rows = ExampleColourRows();
  QStringList order;
  for (const ColourCase& c : ColourCases()) {
    order << c.window->ClassName();
    SCOPED_TRACE(c.window->windowClass);
    const ExampleColourRow* row = RowOf(rows, *c.window);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->items, c.items);
    EXPECT_EQ(row->sectionIndex, c.sectionIndex);
    EXPECT_EQ(row->colours, QString::fromLatin1(c.colours));
    EXPECT_EQ(row->solidFrom, c.solidFrom);
    EXPECT_EQ(row->solidTo, c.solidTo);
    EXPECT_EQ(row->flags, QString::fromLatin1(c.flags));
    // Compared as present or absent only; the function itself is not called here.
    EXPECT_EQ(bool(row->extra), c.extra);
    ASSERT_TRUE(row->current);
    EXPECT_EQ(row->current(), nullptr);
  }
  // Same sequence check as for the layouts, but against the order of registration.
  EXPECT_EQ(ClassesInOrder(rows, ColourCases()), order);
}

// One registration has to yield both a layout row and a colour row. Names shift on the way:
// iniSection becomes the row's section, and section becomes the sectionIndex of both rows, here
// 11. The form is registered while its variable is still null. Nothing in the test takes the rows
// back, which the table tests tolerate because they only look at the windows they list.
TEST(GraphPresetRowsTest, LayoutAndColourRowsShareTheWindowAndItsSection) {
  RegisterGraphPresetRows(kLayoutExampleKey, OpenForm(LayoutExampleVariable),
                          {.position = 7,
                           .iniSection = QStringLiteral("U7"),
                           .section = 11,
                           .run = SenderExample(LayoutExampleVariable, &LayoutExampleForm::Example),
                           .reloadCount = 2,
                           .presets = {QStringLiteral("p1"), QStringLiteral("p2"), QStringLiteral("p3"),
                                       QStringLiteral("p4")},
                           .exampleItems = {QStringLiteral("Beispiel1")},
                           .colours = QStringLiteral("1 Blue, 2 Red"),
                           .solidTo = 2});
  const QList<LayoutWindowRow> layouts = LayoutWindowRows();
  const LayoutWindowRow* layout = RowOf(layouts, kLayoutExampleKey);
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->position, 7);
  EXPECT_EQ(layout->section, "U7");
  EXPECT_EQ(layout->sectionIndex, 11);
  EXPECT_EQ(layout->reloadCount, 2);
  // The registration names no layout items, so these are the defaults; the first and the last are
  // checked.
  EXPECT_EQ(layout->items[0], "GraphLayout11");
  EXPECT_EQ(layout->items[3], "GraphLayout41");
  EXPECT_EQ(layout->presets[3], "p4");

  const QList<ExampleColourRow> colourRows = ExampleColourRows();
  const ExampleColourRow* colours = RowOf(colourRows, kLayoutExampleKey);
  ASSERT_NE(colours, nullptr);
  EXPECT_EQ(colours->items, QStringList({"Beispiel1"}));
  EXPECT_EQ(colours->sectionIndex, 11);
  EXPECT_EQ(colours->colours, "1 Blue, 2 Red");
  // Neither solidFrom nor flags was given above, so 1 and ASL.G.. are the default values, while
  // solidTo is the 2 passed in.
  EXPECT_EQ(colours->solidFrom, 1);
  EXPECT_EQ(colours->solidTo, 2);
  EXPECT_EQ(colours->flags, "ASL.G..");

  // Without the window the rows find nothing and run nothing; with it, each layout runs its example.
  QObject sender;
  EXPECT_EQ(layout->current(), nullptr);
  // With the variable null this call has to return without reaching a form; none exists yet that
  // could record it.
  layout->run(1, &sender);
  LayoutExampleForm form;
  // Set only after the registration, so the checks below pass only if the rows look at the
  // variable on each call and do not keep the value it had when they were registered.
  LayoutExampleVariable = &form;
  EXPECT_EQ(layout->current(), &form);
  EXPECT_EQ(colours->current(), &form);
  layout->run(3, &sender);
  // Exactly one entry: the example ran once, with the sender passed through. The layout number 3
  // does not reach it, as Example takes only the sender.
  EXPECT_EQ(form.senders, std::vector<QObject*>({&sender}));
  // Sets the shared variable back to null, so the rows, which stay registered, report no open
  // window to whatever runs next.
  LayoutExampleVariable = nullptr;
}

// Builds the rows' section name without registering anything. With iniSection empty the name is U
// plus the number in the key, so Case7 gives U7; a given text such as UKD, which has no number, is
// taken as it is.
TEST(GraphPresetRowsTest, AnEmptySectionIsTheWindowsNumberAfterU) {
  GraphPresetRows rows;
  EXPECT_EQ(GraphLayoutRow(kLayoutExampleKey, {}, rows).section, QStringLiteral("U7"));
  rows.iniSection = QStringLiteral("UKD");
  EXPECT_EQ(GraphLayoutRow(kLayoutExampleKey, {}, rows).section, QStringLiteral("UKD"));
}

}  // namespace
}  // namespace kv
