// The number table reports on Rep_1 of the shared report object: a centred title, the info line
// QRLabel31 to QRLabel33 and the headings, and up to four columns from the row lists, filled from a
// calling window's lines, trimmed and cut at their tabs. A number window registers its mode with the
// rule for its lines, its cut and its header.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

#include "reports/print_modes.h"

namespace kv {

class TForm21;

// What the title band of a number table shows.
struct NumberTableHeader {
  QString title;
  std::vector<std::pair<QString, QString>> captions;  // label, caption: info line and headings
  QStringList shown;  // the labels of the title and detail bands shown besides the title
  std::function<void(TForm21&)> more;  // band heights, fonts: whatever else the mode sets
};

// ReportList1 := every line trimmed; with `parts` of 2 or more, ReportList2 to ReportList(parts + 1)
// get the trimmed lines cut at their tabs into that many parts (TabCut).
void FillNumberTableLists(const QStringList& lines, int parts);

// As FillNumberTableLists with two parts, except that a second part longer than `width` characters is
// cut into pieces of at most `width` characters, each printed in a row of its own: the first piece
// beside its first part, the others below it with an empty first part.
void FillWrappedNumberTableLists(const QStringList& lines, int width);

// How many digits a cell of the detail label `label` prints after its blank without passing the
// band's right edge (at least 1).
int NumberTableCellDigits(TForm21& form, const QString& label);

// The title band step: the title centred on the band, the captions set, every label of the title and
// detail bands switched off except the title and the shown ones.
void ApplyNumberTableHeader(TForm21& form, const NumberTableHeader& header);

// The detail labels of the four columns, left to right.
QStringList NumberTableColumnLabels(int columns);

// A mode on Rep_1. `parts` tells how its lines are cut, read both when the lists are filled and when
// the cells print: below 2 the one column prints ReportList1 and ReportList1 decides the rows; else
// column n prints ReportList(n + 1) and ReportList2 decides the rows. `fill` fills the lists (after the
// window has emptied them); `header` is asked whenever the page header prints.
PrintModeRow NumberTableMode(int mode, std::function<int()> parts, std::function<void()> fill,
                             std::function<NumberTableHeader()> header);

}  // namespace kv
