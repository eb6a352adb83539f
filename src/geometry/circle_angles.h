// What "Angles and triangles in a circle" computes: every angle at a triangle between two parallels from
// two given angles, and the circumference, centre, chord-tangent and chord-radius angles of a triangle in
// a circle from one or two of them. The fields hold at most three decimals, so values are compared and
// computed in thousandths of a degree.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <utility>

namespace kv {

// What a field of the triangle picture shows: one of the three interior angles, or the exterior angle
// 180° - alpha at A or 180° - beta at B.
enum class AngleClass : quint8 { Gamma, Alpha, Beta, ExteriorA, ExteriorB };

inline constexpr int kTriangleAngleFields = 14;  // Ed_1 … Ed_14
inline constexpr int kCircleAngleFields = 4;     // Ed_Kreis_1 … Ed_Kreis_4

// The class of each triangle field, Ed_1 first.
const std::array<AngleClass, kTriangleAngleFields>& TriangleFieldClasses();
// The pairs of fields (numbers 1 to 14) a calculation may start from, in the order they are tried.
const std::array<std::pair<int, int>, 36>& TriangleFieldPairs();

// A field text counts as given when it holds a digit (a field left with its mask and no digit is empty).
bool AngleTextGiven(const QString& text);

enum class AngleOutcome : quint8 {
  Solved,
  Refused,     // a catalogue message; no field changes
  Impossible,  // a result angle is not above zero: every field but the two typed ones is emptied
};

struct TriangleAngleResult {
  AngleOutcome outcome = AngleOutcome::Refused;
  int message = 0;          // 96, 97 or 101 when refused
  QStringList messageArgs;  // "2" with 96
  int pair = 0;             // the pair used, 1 to 36
  // The 14 field texts afterwards: each typed field as it was typed, a field of a typed field's class
  // that field's text without blanks, every other field its computed value.
  std::array<QString, kTriangleAngleFields> texts;
};

// The triangle calculation from the texts of Ed_1 … Ed_14. More than two given fields are refused
// (message 96) unless the calculation comes from the graph button; the first pair of given fields is
// used (none: 101); the two angles it fixes must leave at least 0.001° for every angle (else 97).
TriangleAngleResult SolveAngleTriangle(const std::array<QString, kTriangleAngleFields>& texts, bool fromGraphButton);

struct CircleAngleResult {
  bool solved = false;  // false: message 101, no field changes
  int caseNumber = 0;   // 1 to 7, by the given fields
  // phi (circumference angle), mu (centre angle), tau (chord-tangent angle), rho (chord-radius angle).
  std::array<QString, kCircleAngleFields> texts;
};

// The circle calculation from the texts of Ed_Kreis_1 … Ed_Kreis_4 (phi, mu, tau, rho). Only phi, only
// tau, or phi with one other angle, mu with tau, or tau with rho may be given; each given angle must lie
// above 0 and at most 89.999 (mu 179.999), and two given angles must agree (2 phi = mu, phi = tau,
// phi + rho = 90, 2 tau = mu, tau + rho = 90).
CircleAngleResult SolveCircleAngles(const std::array<QString, kCircleAngleFields>& texts);

}  // namespace kv
