/*
 * Fixes the shared circle part dialog to segments, adding the height field and the angle-or-height
 * choice.
 */
#include "objects2d/dialogs/circle_segment_dialog.h"

namespace kv {

QPointer<TForm155> Form155;

TForm155::TForm155(QWidget* parent)
    : CirclePartDialog(Kind::KRS, CirclePart::Segment,
                       "Quantity of circle segments:", "Circle centre M:", "Segment angle", parent) {}

}  // namespace kv
