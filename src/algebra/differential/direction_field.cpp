#include "algebra/differential/direction_field.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/canvas.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/style_sections.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_axes.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

const QString kFieldWindow = kDirectionFieldWindow.ClassName();

double ScreenRow(const DirectionFieldView& view, double y) {
  const double row = (view.originTopY - y) / view.scaleY + view.screenOffsetY;
  if (std::isnan(row)) return 0;
  return std::clamp(row, -kFieldRowLimit, kFieldRowLimit);
}

int Pixel(double v) { return std::isnan(v) ? 0 : int(std::clamp(std::nearbyint(v), -2147483647.0, 2147483647.0)); }

}  // namespace

int DirectionFieldRowCount(const DirectionFieldInput& input) {
  if (!(input.y1 <= input.y2)) return 0;
  if (input.y1 == input.y2) return 1;
  return std::max(input.steps, 1) + 1;
}

double DirectionFieldRowY(const DirectionFieldInput& input, int k) {
  const int s = std::max(input.steps, 1);
  if (k >= s) return input.y2;
  return input.y1 + double(k) * (input.y2 - input.y1) / double(s);
}

int WalkDirectionField(const DirectionFieldInput& input, const DirectionFieldView& view,
                       const std::function<bool()>& stop, const FieldRowSink& row) {
  const LetterFormula f(StripBlanks(input.formula), QStringLiteral("XY"));
  if (!f.Valid() || !(view.scaleX > 0) || !(view.scaleY > 0) || view.drawWidth < 0) return 0;
  const int rows = DirectionFieldRowCount(input);
  const double step = view.plotStep > 0 ? view.plotStep : 3;
  std::vector<FieldSegment> segments;
  segments.reserve(std::size_t(view.drawWidth / step) + 2);
  // The half-width of the last defined segment: an undefined column steps on by its width.
  double dx = 0;
  int walked = 0;
  for (int k = 0; k < rows; ++k) {
    if (stop && stop()) break;
    const double y = DirectionFieldRowY(input, k);
    segments.clear();
    double p = 0;
    while (p <= view.drawWidth) {
      const Extended values[] = {view.viewXL + p * view.scaleX, y};
      Extended m = 0;
      if (f.Evaluate(values, m) == LetterStatus::Ok && std::isfinite(m)) {
        const double theta = std::atan(double(m));
        dx = input.halfLength * std::cos(theta);
        const double dy = input.halfLength * std::sin(theta);
        const double half = dx / view.scaleX;
        segments.push_back({p + half, ScreenRow(view, y + dy), p - half, ScreenRow(view, y - dy)});
      }
      p += 2 * dx / view.scaleX + step;
    }
    ++walked;
    if (row) row(k, y, segments);
  }
  return walked;
}

bool DirectionFieldInputFromWindow(DirectionFieldInput& input) {
  if (!TopicFormExists(kFieldWindow)) return false;
  input.formula = StripBlanks(TopicText(kFieldWindow, QStringLiteral("Ed_Formel")));
  const std::optional<double> y1 = NumberFromText(StripBlanks(TopicText(kFieldWindow, QStringLiteral("Ed_Von_Anz"))));
  const std::optional<double> y2 = NumberFromText(StripBlanks(TopicText(kFieldWindow, QStringLiteral("Ed_Bis_Anz"))));
  const std::optional<double> l = NumberFromText(StripBlanks(TopicText(kFieldWindow, QStringLiteral("Ed_Hypo"))));
  if (!y1 || !y2 || !l) return false;
  input.y1 = *y1;
  input.y2 = *y2;
  input.halfLength = *l;
  const auto* steps = TopicControl<QScrollBar>(kFieldWindow, QStringLiteral("Scr_Schritte"));
  input.steps = steps ? steps->value() : 100;
  return true;
}

DirectionFieldView CurrentDirectionFieldView() {
  DirectionFieldView view;
  view.drawWidth = DrawWidth;
  view.viewXL = ViewXL;
  view.scaleX = ScaleX;
  view.scaleY = ScaleY;
  view.originTopY = OriginTopY;
  view.screenOffsetY = ScreenOffsetY;
  view.plotStep = 3;
  return view;
}

int PaintDirectionField(Canvas& canvas, const DirectionFieldInput& input, const DirectionFieldView& view) {
  const TSectionStyle& style = SectionStyles[std::size_t(kDirectionFieldSection)];
  canvas.Pen.Color = style.Colours[1];
  canvas.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[1], 3));
  canvas.Pen.Width = style.Bold[1] ? 2 : 1;
  canvas.Pen.Mode = PenMode::Copy;
  return WalkDirectionField(input, view, [] { return EscapeKeyState(); },
                            [&canvas](int, double, std::span<const FieldSegment> segments) {
                              for (const FieldSegment& s : segments) {
                                canvas.MoveTo(Pixel(s.x1), Pixel(s.y1));
                                canvas.LineTo(Pixel(s.x2), Pixel(s.y2));
                              }
                            });
}

void RegisterDirectionFieldPainter() {
  PainterSection section;
  section.order = 14;
  section.name = QStringLiteral("direction field");
  section.outcome = SectionOutcome::Ends;
  section.standardEnding = false;
  section.condition = [](const PaintCall&) { return TopicFormExists(kFieldWindow); };
  section.run = [](PaintCall&) {
    PlotStep = 3;
    DirectionFieldInput input;
    if (DirectionFieldInputFromWindow(input)) PaintDirectionField(GraphCanvas(), input, CurrentDirectionFieldView());
    if (AxesInFront) DrawCoordinateAxes();
    PresentingSequence();
  };
  AddPainterSection(std::move(section));
}

}  // namespace kv
