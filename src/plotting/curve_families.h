// The computing of the curve-family window: the letter P as the family parameter in explicit,
// parametric and polar formulas, the parameter values of a family and the substitution of one value.
#pragma once

#include <QString>
#include <vector>

#include "core/types.h"

namespace kv {

enum class FamilyForm { Explicit, Parametric, Polar };

// The most members a family may have; a longer one is refused (message 185).
constexpr int kMaxFamilyMembers = 10000;

// The copy of a formula the syntax check sees: every P not directly followed by I becomes X, and in
// the polar form every W becomes X too.
QString FamilyCheckCopy(const QString& formula, FamilyForm form);
// The check of the window's formula language: explicit formulas may use X, parametric ones X and K,
// polar ones W (checked as X); P is the parameter everywhere.
bool FamilyFormulaOk(const QString& formula, FamilyForm form);

// Every "PI" as the bracketed number text of pi.
QString SubstituteFamilyPi(const QString& formula);
// Every P left (after SubstituteFamilyPi) as "(" + the value's result text + ")".
QString SubstituteFamilyParameter(const QString& formula, Extended p);

// The family members from, from + step, ... up to to: from + i * |step| for the whole steps that fit
// into the range (a billionth of a step is allowed for rounding), so the end of the range is reached
// exactly. A member that is only a rounding residue away from 0 is 0. Empty when step is 0, to is below
// from, or the family would have more than kMaxFamilyMembers members.
std::vector<Extended> FamilyParameterValues(Extended from, Extended to, Extended step);
// The number of members FamilyParameterValues gives (0 for the same refusals), without building them.
long long FamilyMemberCount(Extended from, Extended to, Extended step);

}  // namespace kv
