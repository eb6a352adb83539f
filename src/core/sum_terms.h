// Terms of an equation written as a sum, as the circle equations show them ("X^2 + Y^2 - 4*X + 2*Y - 5.18 = 0").
#pragma once

#include <QString>

namespace kv {

// A number text as the next term of a sum, with one blank either side of its sign: "-5.18" gives " - 5.18",
// "2" and "+2" give " + 2"; blanks around the number and after its sign are dropped.
QString SumTermText(const QString& number);

}  // namespace kv
