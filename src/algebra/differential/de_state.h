// The results the differential equation windows hand to the graph window: the points of the
// solution curves as texts, as the rows of the result lists give them, and as values, which the graph
// draws (the texts' decimals would make a short range a staircase).
#pragma once

#include <QList>
#include <QStringList>
#include <cstdint>

namespace kv {

// First order: x and y of every row (fixed texts with 5 decimals).
extern QStringList SolutionXTexts, SolutionYTexts;
// 1 only while the first-order window shows the graph window.
extern std::uint8_t FirstOrderDEGraph;
// Second order: x, y and y' of every row (general texts).
extern QStringList SecondOrderXTexts, SecondOrderYTexts, SecondOrderDYTexts;
// Set of equations: x and the three components of every row (general texts).
extern QStringList SystemXTexts, SystemY1Texts, SystemY2Texts, SystemY3Texts;
// The same points as values, row for row with the texts above.
extern QList<double> SolutionXValues, SolutionYValues;
extern QList<double> SecondOrderXValues, SecondOrderYValues;
extern QList<double> SystemXValues, SystemY1Values, SystemY2Values, SystemY3Values;
// The number of filled equations of the set, 1 to 3 (0 before the first calculation).
extern std::uint8_t SystemEquationCount;

}  // namespace kv
