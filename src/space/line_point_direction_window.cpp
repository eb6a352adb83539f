// The window "Operations with straight lines in P-D-Form": one straight line r1 + λ·a.
#include "space/line_point_direction_window.h"

namespace kv {

QPointer<TForm44> Form44;

}  // namespace kv
