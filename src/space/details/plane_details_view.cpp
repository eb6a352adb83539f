#include "space/details/plane_details_view.h"

namespace kv {

QPointer<TForm65> Form65;

TForm65::TForm65(QWidget* parent) : PlaneDetailsWindow(parent) {}

}  // namespace kv
