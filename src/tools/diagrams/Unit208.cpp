// The window "Line diagram".
#include "tools/diagrams/Unit208.h"

namespace kv {

QPointer<TForm208> Form208;

TForm208::TForm208(QWidget* parent)
    : ChartWindow(QStringLiteral("Form208"), QStringLiteral("Line diagram"), SeriesKind::Line, 10000, parent) {}

}  // namespace kv
