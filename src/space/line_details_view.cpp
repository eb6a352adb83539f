#include "space/line_details_view.h"

namespace kv {

QPointer<TForm180> Form180;

TForm180::TForm180(QWidget* parent)
    : LineDetailsWindow(QStringLiteral("TForm180"), QStringLiteral("Form180"), parent) {}

}  // namespace kv
