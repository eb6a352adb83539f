// The print modes of the affine map windows: the sheet of one map (51) and the two protocol tables of
// the chained maps (70, 71), and the vertex lines the figure sheets share.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "reports/print_modes.h"

namespace kv {

inline constexpr int kAffineSheetPrintMode = 51;
inline constexpr int kAffineTransformationsPrintMode = 70;
inline constexpr int kAffineCoordinatesPrintMode = 71;

// The three vertex lines of a figure sheet: "  P1 (x/y)" for the first `count` of the twelve points
// (x texts of points 1..12, then y texts), four to a line, the texts trimmed.
std::array<QString, 3> SheetVertexLines(const std::array<QString, 24>& points, int count);

// What the sheet of one map reads from its window.
struct AffineSheetFields {
  std::array<QString, 24> points;  // x of A..L, then y of A..L, as typed
  int count = 0;
  QString standardMap;            // the selected entry of the standard maps, empty when none
  std::array<QString, 6> map;     // a11, a12, a21, a22, b1, b2 as typed
  QStringList output;             // the window's list of points and images
};
// Null while the window is closed.
using AffineSheetSource = std::function<std::optional<AffineSheetFields>()>;

// The protocol rows: empty lines dropped, every second rule line ("=") one row of 70 hyphens; for mode
// 70 each other line cut at its tabs into three entries (`columns` 3), for mode 71 kept whole (1).
QList<QStringList> AffineProtocolRows(const QStringList& lines, int columns);

PrintModeRow AffineSheetMode(AffineSheetSource source);
PrintModeRow AffineProtocolMode(int mode, ListBoxSource list);
// Registers the three modes.
void RegisterAffineMapReports(AffineSheetSource sheet, ListBoxSource transformations, ListBoxSource coordinates);

}  // namespace kv
