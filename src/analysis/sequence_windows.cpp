/*
 * Supplies the parts of a term window that do not depend on how its terms are computed: the watch
 * over a run, the picture and the printed table. A caller keeps a TermRunWatch alive around its
 * computation and calls Poll from inside it; the watch works on the caller's own busy and stop
 * flags. Finished terms arrive as texts, which DrawTermPoints turns back into numbers and places
 * with the shared view values. ShowTermPointsGraph puts one slot into the shared SlotNumbers, and
 * the point colour and the legend head are looked up through that slot while the graph paints.
 */
#include "analysis/sequence_windows.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "analysis/number_sequences.h"
#include "core/display_settings.h"
#include "core/formula/formula.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/graph_handover.h"
#include "graph2d/graph_state.h"
#include "graph2d/legend_painter.h"
#include "graph2d/view_transform.h"
#include "graph2d/world_drawing.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

QLabel* NewTermLabel(QWidget* parent, const QString& name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

MaskEdit* NewTermField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setFixedWidth(100);
  field->setAlignment(Qt::AlignRight);
  return field;
}

std::function<void()>& TermRunPollHook() {
  static std::function<void()> hook;
  // The static initialiser runs once, so the hook is enrolled on the first call and not again.
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

TermRunWatch::TermRunWatch(QWidget* window, bool& busy, bool& stop) : window_(window), busy_(busy), stop_(stop) {
  busy_ = true;
  // Clears a stop left over from before, which would otherwise end the new run at its first poll.
  // Both flags are references and must outlive the watch.
  stop_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Installed on the application because the key may go to any child of the window; eventFilter
  // then narrows it down.
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

// Undoes the constructor's steps but leaves the stop flag as it is, so the caller resets it when
// it matters.
TermRunWatch::~TermRunWatch() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  busy_ = false;
}

bool TermRunWatch::Poll() {
  if (poll_.Due()) {
    if (TermRunPollHook()) TermRunPollHook()();
    // Without this a key press would wait until the run is over. It also lets other handlers of
    // the window run in mid-computation, so they have to test the busy flag.
    QCoreApplication::processEvents();
  }
  return stop_;
}

bool TermRunWatch::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == window_)
    stop_ = true;
  // The key is only noticed, not consumed, and still reaches its widget.
  return false;
}

void DrawTermPoints(Canvas& canvas, const QStringList& xs, const QStringList& ys, bool filled, TColor colour,
                    bool bounded) {
  if (filled) {
    canvas.Pen.Color = 0;
    canvas.Brush.Color = colour;
    canvas.Brush.Style = GdiBrushStyle::Solid;
  } else {
    canvas.Pen.Color = colour;
    canvas.Brush.Style = GdiBrushStyle::Clear;
  }
  canvas.Pen.Style = GdiPenStyle::Solid;
  const qsizetype count = std::min(xs.size(), ys.size());
  for (qsizetype i = 0; i < count; ++i) {
    // Tested before the conversion, since a text that is no number ends the loop below instead of
    // skipping one point.
    if (ys[i] == QLatin1String(kPointNotCertainText)) continue;
    const std::optional<double> k = NumberFromText(xs[i]), a = NumberFromText(ys[i]);
    if (!k || !a) break;
    if (bounded && (std::fabs(*k) >= 100000 || std::fabs(*a) >= 100000)) continue;
    if (*k < ViewXL || *k > ViewXR || *a < ViewYU || *a > ViewYO) continue;
    const int x = WorldToPixelX(*k), y = WorldToPixelY(*a);
    canvas.Ellipse(x - 3, y + 3, x + 2, y - 2);
  }
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void DrawEpsilonBand(Canvas& canvas, Extended upper, Extended lower) {
  canvas.Pen.Style = GdiPenStyle::Dash;
  canvas.Pen.Color = 0;
  const Extended left = std::nearbyint(Extended(0) / ScaleX + OriginX);
  const Extended right = std::nearbyint(Extended(ViewXR) / ScaleX + OriginX);
  for (const Extended b : {upper, lower}) {
    // The scale is world units per pixel and rows grow downwards. With OriginY 200, ScaleY 0.01
    // and b = 0.5 the line lies at 200 - 50 = 150, plus the screen offset.
    const Extended row = std::nearbyint(OriginY - b / ScaleY) + ScreenOffsetY;
    MovetoLn(left, row);
    LinetoLn(right, row);
  }
  canvas.Pen.Style = GdiPenStyle::Solid;
}

std::optional<TColor> TermPointColour(int section) {
  if (SlotNumbers.isEmpty()) return std::nullopt;
  bool ok = false;
  const int slot = SlotNumbers.first().toInt(&ok);
  // Keeps the index below within 1 to 24, as slot 0 takes entry 1 and slot 23 entry 24.
  if (!ok || slot < 0 || slot > 23) return std::nullopt;
  return SectionStyles[std::size_t(section)].Colours[std::size_t(slot + 1)];
}

void ShowTermPointsGraph() {
  if (ScalingType == 0 || ScalingType == 3) EqualScaling = 0;
  // Set before the window opens, because TermPointColour yields nothing without a slot and the
  // points would stay undrawn.
  SlotNumbers = {QStringLiteral("0")};
  FunctionTermsHandedOver = 0;
  RadianMode = 1;
  ShowGraphWindowModally([] { SlotNumbers.clear(); });
}

void AddTermPointsSection(int order, const QString& name, std::function<bool()> open, std::function<void()> paint) {
  PainterSection section;
  section.order = order;
  section.name = name;
  section.outcome = SectionOutcome::Ends;
  section.condition = [open = std::move(open)](const PaintCall& call) { return call.term == 0 && open(); };
  section.run = [paint = std::move(paint)](PaintCall&) { paint(); };
  AddPainterSection(std::move(section));
}

namespace {

SequenceLegendTextProbe& LegendTextProbe() {
  static SequenceLegendTextProbe probe;
  return probe;
}

}  // namespace

void SetSequenceLegendTextProbe(SequenceLegendTextProbe probe) { LegendTextProbe() = std::move(probe); }

void WriteSequenceLegendText(Canvas& canvas, int x, int y, const QString& text) {
  if (LegendTextProbe()) LegendTextProbe()(x, y, text, canvas.FontColor);
  canvas.TextOut(x, y, text);
}

void DrawLegendDotKey(Canvas& canvas, int row) {
  canvas.Brush.Color = canvas.Pen.Color;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  // Rows are 15 pixels apart: row 0 spans y 15 to 21, row 2 spans 45 to 51.
  canvas.Ellipse(52, 15 * row + 15, 58, 15 * row + 21);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void WriteTermLegendHead(Canvas& canvas, int section, const QString& term) {
  // Unlike TermPointColour this falls back instead of giving up: a missing or unreadable slot
  // counts as 0, and 30 becomes 23.
  const int slot = std::clamp(SlotNumbers.value(0).toInt(), 0, 23);
  SetLegendSlotStyle(canvas, section, slot + 1);
  DrawLegendDotKey(canvas, 0);
  WriteSequenceLegendText(canvas, 65, LegendTextY(0), QStringLiteral("a(k) = ") + term);
  canvas.FontColor = clBlack;
}

PrintModeRow TermTablePrintMode(int mode, std::function<QStringList()> rows) {
  PrintModeRow print;
  print.mode = mode;
  print.report = ReportKind::Rep_1;
  // The rows are fetched when the report is filled, so it shows the table of that moment. A line
  // with fewer than three columns adds empty texts, which keeps the four lists equally long.
  print.fill = [rows = std::move(rows)](TForm21&) {
    for (const QString& line : rows()) {
      ReportList1 << line;
      const QStringList parts = TabCut(line, 3);
      ReportList2 << parts.value(0);
      ReportList3 << parts.value(1);
      ReportList4 << parts.value(2);
    }
  };
  print.rowCount = RowsOf(ReportList1);
  print.c1 = ListCell(ReportList2);
  print.c2 = ListCell(ReportList3);
  print.c3 = ListCell(ReportList4);
  return print;
}

}  // namespace kv
