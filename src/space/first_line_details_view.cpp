#include "space/first_line_details_view.h"

namespace kv {

QPointer<TForm243> Form243;

TForm243::TForm243(QWidget* parent)
    : LineDetailsWindow(QStringLiteral("TForm243"), QStringLiteral("Form243"), parent) {}

}  // namespace kv
