// The window "Operations with straight lines in 2-P-Form": one straight line through P1 and P2.
#include "space/line_two_point_window.h"

namespace kv {

QPointer<TForm46> Form46;

}  // namespace kv
