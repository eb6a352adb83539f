// The window "Line diagram".
#include "tools/diagrams/line_chart_view.h"
#include "core/window_keys.h"

namespace kv {

QPointer<TForm208> Form208;

TForm208::TForm208(QWidget* parent)
    : ChartWindow(kLineChartView.ObjectName(), QStringLiteral("Line diagram"), SeriesKind::Line, 10000, parent) {}

}  // namespace kv
