// The window "Operations with planes in Coordinate-Form: one plane a·x + b·y + c·z = d."
#include "space/plane_coordinate_form_window.h"

namespace kv {

QPointer<TForm64> Form64;

}  // namespace kv
