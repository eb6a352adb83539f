#include "algebra/differential/de_graph_rows.h"

#include <QPoint>
#include <algorithm>
#include <cmath>
#include <vector>

#include "algebra/differential/de_legend.h"
#include "algebra/differential/de_state.h"
#include "algebra/differential/solution_curves.h"
#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/style_sections.h"
#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/legend_painter.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"

namespace kv {

namespace {

struct CurveWindow {
  const char* windowClass;
  int section;
};
constexpr CurveWindow kFirstOrder{kFirstOrderWindow.windowClass, 32};
constexpr CurveWindow kSecondOrder{kSecondOrderWindow.windowClass, 45};
constexpr CurveWindow kSystem{kEquationSystemWindow.windowClass, 46};

QString Class(const CurveWindow& w) { return QString::fromLatin1(w.windowClass); }

void SlotPen(Canvas& c, int section, int entry) {
  const TSectionStyle& style = SectionStyles[std::size_t(section)];
  c.Pen.Color = style.Colours[std::size_t(entry)];
  c.Pen.Style = GdiPenStyle(std::min<int>(style.Styles[std::size_t(entry)], 3));
  c.Pen.Width = style.Bold[std::size_t(entry)] ? 2 : 1;
  c.Pen.Mode = PenMode::Copy;
}

void RangeMarks(Canvas& c, const CurveWindow& w) {
  if (!TopicChecked(Class(w), QStringLiteral("Chb_Bereich"))) return;
  c.Pen = CanvasPen{};
  c.Pen.Color = clBlack;
  c.Pen.Style = GdiPenStyle::Dash;
  c.Pen.Width = 1;
  for (const double x : {MarkLineX1Value, MarkLineX2Value}) {
    const int sx = WorldToPixelX(x);
    c.MoveTo(sx, ScreenOffsetY);
    c.LineTo(sx, DrawHeight);
  }
}

void Curve(Canvas& c, const QList<double>& x, const QList<double>& y, int section, int entry) {
  SlotPen(c, section, entry);
  SolutionView view;
  view.originX = OriginX;
  view.originY = OriginY;
  view.scaleX = ScaleX;
  view.scaleY = ScaleY;
  view.screenOffsetY = ScreenOffsetY;
  for (const QPolygonF& line : SolutionValuePolylines(x, y, view)) {
    std::vector<QPoint> points;
    points.reserve(std::size_t(line.size()));
    for (const QPointF& p : line)
      points.emplace_back(int(std::clamp(std::round(p.x()), -2147483647.0, 2147483647.0)), int(std::round(p.y())));
    if (points.size() == 1) points.push_back(points.front());
    c.Polyline(points);
  }
}

void Finish() {
  PresentingSequence();
  if (Form2) Scr_ZyklBewegungChangeChange(Form2->Pb_PaintBox2);
}

void AddCurveSection(int order, const char* name, std::function<bool()> active) {
  PainterSection section;
  section.order = order;
  section.name = QString::fromLatin1(name);
  section.outcome = SectionOutcome::Ends;
  section.standardEnding = false;
  section.condition = [active = std::move(active)](const PaintCall&) { return active(); };
  section.run = [order](PaintCall&) {
    PaintDECurves(GraphCanvas(), order);
    Finish();
  };
  AddPainterSection(std::move(section));
}

DEProblemTexts Problem(const CurveWindow& w, const QStringList& formulaFields, const QStringList& startFields) {
  DEProblemTexts p;
  for (int i = 0; i < std::min<int>(3, int(formulaFields.size())); ++i)
    p.formulas[std::size_t(i)] = TopicText(Class(w), formulaFields[i]);
  for (int i = 0; i < std::min<int>(3, int(startFields.size())); ++i)
    p.starts[std::size_t(i)] = TopicText(Class(w), startFields[i]);
  p.from = TopicText(Class(w), QStringLiteral("Ed_Von_Anz"));
  p.to = TopicText(Class(w), QStringLiteral("Ed_Bis_Anz"));
  p.steps = TopicText(Class(w), QStringLiteral("Ed_Anz"));
  return p;
}

void WriteRows(Canvas& c, int section, const QList<DELegendRow>& rows) {
  SlotPen(c, section, 1);
  c.FontColor = clBlack;
  for (const DELegendRow& row : rows) c.TextOut(row.x, 12 + 15 * row.row, row.text);
}

}  // namespace

void PaintDECurves(Canvas& c, int order) {
  switch (order) {
    case 33:
      RangeMarks(c, kFirstOrder);
      Curve(c, SolutionXValues, SolutionYValues, kFirstOrder.section, 1);
      break;
    case 34:
      RangeMarks(c, kSecondOrder);
      Curve(c, SecondOrderXValues, SecondOrderYValues, kSecondOrder.section, 1);
      break;
    case 35: {
      RangeMarks(c, kSystem);
      const QList<double>* ys[3] = {&SystemY1Values, &SystemY2Values, &SystemY3Values};
      for (int k = 0; k < std::min<int>(SystemEquationCount, 3); ++k)
        Curve(c, SystemXValues, *ys[k], kSystem.section, k + 1);
      break;
    }
    default: break;
  }
}

void PaintDELegend(Canvas& c, int block) {
  switch (block) {
    case 32:
      WriteRows(c, kFirstOrder.section,
                FirstOrderLegendRows(Problem(kFirstOrder, {QStringLiteral("Ed_Formel")}, {QStringLiteral("Ed_Start")})));
      break;
    case 33:
      WriteRows(c, kSecondOrder.section,
                SecondOrderLegendRows(Problem(kSecondOrder, {QStringLiteral("Ed_Formel1")},
                                              {QStringLiteral("Ed_Start1"), QStringLiteral("Ed_Start2")})));
      break;
    case 34:
      WriteRows(c, kSystem.section,
                SystemLegendRows(Problem(kSystem,
                                         {QStringLiteral("Ed_Formel1"), QStringLiteral("Ed_Formel2"),
                                          QStringLiteral("Ed_Formel3")},
                                         {QStringLiteral("Ed_Start1"), QStringLiteral("Ed_Start2"),
                                          QStringLiteral("Ed_Start3")}),
                                 std::clamp<int>(SystemEquationCount, 1, 3), GraphTextBold));
      break;
    default: break;
  }
}

void RegisterDEGraphRows() {
  AddCurveSection(33, "FirstOrderDECurve", [] { return FirstOrderDEGraph == 1; });
  AddCurveSection(34, "SecondOrderDECurve",
                  [] { return FirstOrderDEGraph == 0 && TopicFormExists(Class(kSecondOrder)); });
  AddCurveSection(35, "DESystemCurves", [] { return TopicFormExists(Class(kSystem)); });
  for (const auto& [block, window] :
       {std::pair{32, kFirstOrder}, std::pair{33, kSecondOrder}, std::pair{34, kSystem}}) {
    const int b = block;
    const QString name = Class(window);
    RegisterLegendBlock({b, [name] { return TopicFormExists(name); }, [b](Canvas& c) { PaintDELegend(c, b); }});
  }
}

}  // namespace kv
