// The window "Operations with planes in P-D-Form: one plane r1 + λ·a + μ·b."
#include "space/plane_point_direction_window.h"

namespace kv {

QPointer<TForm47> Form47;

}  // namespace kv
