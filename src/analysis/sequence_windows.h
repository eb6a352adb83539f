// What the sequences and the series window share: the watch over a long run (any key or a close
// command stops it; pending events are processed every 10 ms), the term points and the ε-band on the
// graph canvas with their painter section and hand-over, the head of their legend blocks, and the print
// mode of their term tables.
#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/canvas.h"
#include "core/poll_clock.h"
#include "core/types.h"
#include "platform/widget_declarations.h"
#include "reports/print_modes.h"

namespace kv {

// A label and a right-aligned number field of the two windows, named.
QLabel* NewTermLabel(QWidget* parent, const QString& name, const QString& caption);
MaskEdit* NewTermField(QWidget* parent, const QString& name);

// Called before the pending events are processed in a run's poll (tests send their key there).
std::function<void()>& TermRunPollHook();

// While it lives, `window` is busy: the hourglass shows, a key pressed in the window sets the stop flag.
// The poll processes pending events at most every 10 ms (the first poll always) and tells whether the
// run is to stop. Destroying the watch ends the run the same way however it ended.
class TermRunWatch : public QObject {
 public:
  TermRunWatch(QWidget* window, bool& busy, bool& stop);
  ~TermRunWatch() override;
  bool Poll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  bool& busy_;
  bool& stop_;
  PollClock poll_{10};
};

// The term points: an ellipse from (X − 3, Y + 3) to (X + 2, Y − 2) around each point in the view;
// filled in `colour` inside a black outline, or outlined in `colour`. `bounded` skips points whose
// index or value is 100000 or more in magnitude. A value that is not certain (kPointNotCertainText) is
// left out; another text that is no number ends the drawing.
void DrawTermPoints(Canvas& canvas, const QStringList& xs, const QStringList& ys, bool filled, TColor colour,
                    bool bounded);
// The two dashed black lines y = upper and y = lower from the y axis to the right edge of the view.
void DrawEpsilonBand(Canvas& canvas, Extended upper, Extended lower);
// The colour of the term points in style section `section`: the entry after the handed-over slot; nothing
// without a slot from 0 to 23.
std::optional<TColor> TermPointColour(int section);
// Hands the term points over to the graph window (slot 0, no terms, radians) and shows it modally.
void ShowTermPointsGraph();
// The painter section of a window's term points: while `open`, `paint` draws them with the first term and
// the picture ends there.
void AddTermPointsSection(int order, const QString& name, std::function<bool()> open, std::function<void()> paint);

// A text of the two legend blocks at (x, y) in the font colour; the probe hears every text (tests).
using SequenceLegendTextProbe = std::function<void(int x, int y, const QString& text, TColor colour)>;
void SetSequenceLegendTextProbe(SequenceLegendTextProbe probe);
void WriteSequenceLegendText(Canvas& canvas, int x, int y, const QString& text);

// The legend's dot key of a row: a disc in x 52..58 filled in the pen's colour, then the brush clear.
void DrawLegendDotKey(Canvas& canvas, int row);
// The first legend row in the style of the handed-over slot: its dot key and "a(k) = " with `term`; the
// font colour black after it.
void WriteTermLegendHead(Canvas& canvas, int section, const QString& term);

// The print mode of a term table (report 1): ReportList1 takes the rows, ReportList2 to ReportList4 their
// three columns, which the report shows; the window adds its page head.
PrintModeRow TermTablePrintMode(int mode, std::function<QStringList()> rows);

}  // namespace kv
