// The window "Operations with planes in 3-P-Form: one plane through three points."
#include "space/plane_three_point_window.h"

namespace kv {

QPointer<TForm48> Form48;

}  // namespace kv
