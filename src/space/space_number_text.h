// Number texts of the space windows' results: a value that is not 0 keeps at least four significant
// digits, and an equation's right side keeps the digits its small coefficients call for.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "core/types.h"

namespace kv {

// True when `text` reads x to at least four significant digits (a text that reads 0 only for x = 0).
bool ReadsFourDigits(const QString& text, Extended x);

// `text` when it reads x to four significant digits, else ShortText(x, 4) (0.3333, 6E-6).
QString WithFourDigits(const QString& text, Extended x);

// The right side d of a·X + b·Y + c·Z = d as `text` shows it, or with more significant digits where
// that text is off by more than 0.0005·`coefficientSize` (the largest |a|, |b|, |c|): a point within
// 0.0005 of the shown plane satisfies the shown equation to its digits (0.02·X = 0.0001, not = 0.000).
QString RightSideText(const QString& text, Extended d, Extended coefficientSize);

// The numbers of one equation written one way: as `number` writes them where each keeps four
// significant digits so (and the last, the right side, holds as RightSideText asks, with `coefficientSize`);
// otherwise all in fixed notation with the decimals the smallest of them needs for its four digits,
// trailing zeros dropped where `number` drops them (0.5 as "0.5"), or all with mantissa and exponent
// (six significant digits) where that takes more than 12 decimals. A non-zero value never reads 0.
QStringList EquationNumberTexts(const QList<Extended>& values, const std::function<QString(Extended)>& number,
                                Extended coefficientSize = 0);

// A space result with its zero shown: FormatResultNumber(true, x) with four significant digits kept.
QString SpaceResultText(Extended x);
// SpaceResultText of an angle in degrees, with the significant digits (up to 18) that keep an angle that
// is not 90° or 180° from reading 90 or 180 (179.9999999427 is not "180").
QString SpaceAngleText(Extended degrees);
// The same rule for an angle as `number` writes it ("90.000" and "180.000" of three decimals).
QString DistinctAngleText(Extended degrees, const std::function<QString(Extended)>& number);

// "2 * X - 1 * Y + 12 * Z = 73": the terms whose coefficient is not 0 (the x term alone when all are
// 0), single blanks, " - " before a negative coefficient after the first; the numbers as `number`
// writes them, all in one way (EquationNumberTexts) with four significant digits kept and the right side
// as RightSideText keeps it.
QString SpacePlaneEquation(Extended a, Extended b, Extended c, Extended d,
                           const std::function<QString(Extended)>& number);

}  // namespace kv
