#include "graph2d/legend_painter.h"

#include <QAction>
#include <QList>
#include <algorithm>
#include <array>
#include <memory>

#include "core/display_settings.h"
#include "core/shared_state.h"
#include "core/style_sections.h"
#include "graph2d/content_painter.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_layers.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "platform/fonts.h"

namespace kv {

namespace {

// The legend font: the canvas's default size, a text cell below the 15 pixels between rows.
constexpr int kLegendFontPixels = 11;

QList<LegendBlock>& LegendBlocks() {
  static QList<LegendBlock> blocks;
  [[maybe_unused]] static const bool enrolled = EnrolTable(blocks);
  return blocks;
}

// The canvas of LegendLayer; it keeps its font, pen and brush from one repaint to the next.
Canvas& LegendCanvas() {
  static std::unique_ptr<Canvas> canvas;
  static QImage* image = nullptr;
  if (!canvas || image != LegendLayer.get()) {
    image = LegendLayer.get();
    canvas = std::make_unique<Canvas>(image);
    canvas->Font = ProgramFont(QStringLiteral("MS Sans Serif"), kLegendFontPixels);
  }
  return *canvas;
}

void PaintLegendLayer() {
  if (!LegendLayer) return;
  Canvas& canvas = LegendCanvas();
  PaintLegend(canvas);
  // The grid beneath stops a few pixels short of each text rather than at its letters.
  constexpr int kSideMargin = 3, kCellMargin = 3;  // the layer keeps kCellMargin above and below each cell
  if (const QList<QRect>* cells = TextCellsOf(*LegendLayer)) {
    const QList<QRect> texts = *cells;
    for (const QRect& cell : texts)
      canvas.NoteWrittenText(cell.adjusted(-kSideMargin, kCellMargin, kSideMargin, -kCellMargin));
  }
  canvas.End();  // the layer is combined into the picture next
}

}  // namespace

void DrawLegendLineKey(Canvas& canvas, int row, int shiftX) {
  canvas.MoveTo(55 + shiftX, LegendKeyY(row));
  canvas.LineTo(95 + shiftX, LegendKeyY(row));
}

void DrawLegendCircleKey(Canvas& canvas, int row) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Ellipse(72, 15 * row + 12, 81, 15 * row + 21);
}

void DrawLegendOvalKey(Canvas& canvas) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Ellipse(67, 15, 83, 23);
}

void DrawLegendMethodKey(Canvas& canvas, int row) {
  canvas.Brush.Style = GdiBrushStyle::Clear;
  canvas.Ellipse(72, 15 * row + 15, 78, 15 * row + 21);
}

void DrawLegendTriangleKey(Canvas& canvas, int shiftX) {
  const std::array<QPoint, 3> corners = {QPoint(75 + shiftX, 24), QPoint(85 + shiftX, 24), QPoint(80 + shiftX, 14)};
  canvas.Polygon(corners);
}

void DrawLegendSquareKey(Canvas& canvas, bool filled, TColor fill) {
  if (filled) {
    canvas.Brush.Color = fill;
    canvas.Brush.Style = GdiBrushStyle::Solid;
  }
  canvas.Rectangle(75, 14, 85, 25);
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void DrawLegendSmallSquareKey(Canvas& canvas, int row, TColor fill) {
  canvas.Brush.Color = fill;
  canvas.Brush.Style = GdiBrushStyle::Solid;
  canvas.FillRect(QRect(70, 15 * row + 14, 10, 10));
  canvas.Brush.Style = GdiBrushStyle::Clear;
}

void SetLegendSlotStyle(Canvas& canvas, int section, int entry, bool solid) {
  if (section < 0 || section >= kSectionStyleCount) return;
  const TSectionStyle& style = SectionStyles[size_t(section)];
  const size_t i = size_t(std::clamp(entry, 1, 24));
  canvas.Pen.Color = style.Colours[i];
  canvas.Pen.Style = solid ? GdiPenStyle::Solid : static_cast<GdiPenStyle>(std::min<int>(style.Styles[i], 3));
  canvas.Pen.Width = style.Bold[i] ? 2 : 1;
  canvas.Pen.Mode = PenMode::Copy;
  canvas.FontColor = style.Colours[i];
}

void WriteLegendText(Canvas& canvas, int row, const QString& text, int shiftX) {
  canvas.TextOut(kLegendTextX + shiftX, LegendTextY(row), text);
}

int LegendPartX(Canvas& canvas, int x, int beforeX, const QString& before) {
  return std::max(x, beforeX + canvas.TextWidth(before));
}

void WriteLegendCurveRow(Canvas& canvas, int row, int section, int entry, const QString& text) {
  SetLegendSlotStyle(canvas, section, entry);
  DrawLegendLineKey(canvas, row);
  if (!text.isEmpty()) WriteLegendText(canvas, row, text);
}

void RegisterLegendBlock(LegendBlock block) {
  QList<LegendBlock>& blocks = LegendBlocks();
  blocks.removeIf([&block](const LegendBlock& b) { return b.number == block.number; });
  const auto at = std::upper_bound(blocks.begin(), blocks.end(), block.number,
                                   [](int number, const LegendBlock& b) { return number < b.number; });
  blocks.insert(at, std::move(block));
}

void RemoveLegendBlock(int number) {
  LegendBlocks().removeIf([number](const LegendBlock& b) { return b.number == number; });
}

void PaintLegend(Canvas& canvas) {
  if (GraphTextBold) canvas.Font.setBold(true);  // never taken back here
  const QList<LegendBlock> blocks = LegendBlocks();
  for (const LegendBlock& block : blocks) {
    if (block.condition && !block.condition()) continue;
    if (block.rows) block.rows(canvas);
  }
}

void Btn_TextClick(QObject* sender) {
  ShowGraphText = ShowGraphText ? 0 : 1;
  ActiveStyle().TextZeig = !ActiveStyle().TextZeig;
  if (QAction* item = Form2 ? Form2->Item(QStringLiteral("M_Text")) : nullptr)
    item->setText(ShowGraphText ? QStringLiteral("Hide text") : QStringLiteral("Show text"));
  if (LinearCombinationMode || StraightLinesVectorsMode) {
    PaintContent();
  } else if (!DemonstrationRunning() || DemoMouseDriven) {
    MausOperation(sender);
  } else {
    Scr_ZyklBewegungChangeChange(sender);
  }
}

void InstallLegendPainter() {
  GraphSteps().PaintLegend = PaintLegendLayer;
  RegisterGraphCommand(QStringLiteral("Btn_TextClick"), Btn_TextClick);
}

}  // namespace kv
