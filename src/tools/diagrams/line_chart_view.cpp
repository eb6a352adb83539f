// The window "Line diagram".
#include "tools/diagrams/line_chart_view.h"

namespace kv {

QPointer<TForm208> Form208;

TForm208::TForm208(QWidget* parent)
    : ChartWindow(QStringLiteral("Form208"), QStringLiteral("Line diagram"), SeriesKind::Line, 10000, parent) {}

}  // namespace kv
