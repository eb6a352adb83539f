#include "space/intersections/plane_intersection_sheets.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "space/space_state.h"

namespace kv {

namespace {

enum class Source { Text, Arrow, Field, Point, Direction, Equation, Angle };

struct Cell {
  const char* label;
  int left, top;
  Source source;
  int arg = 0;                 // field number, component, or first field of an equation
  const char* text = nullptr;  // caption, or the prefix of an equation
};

struct SheetRow {
  int mode;
  const char* windowClass;
  const char* title;
  std::vector<Cell> cells;
};

using Src = Source;

// The upper plane as columns: heads at 104/128, components at 162, 194, 226.
std::vector<Cell> UpperColumns(bool threeColumns) {
  std::vector<Cell> c{{"QRLabel52", 120, 104, Src::Arrow}, {"QRLabel53", 256, 104, Src::Arrow},
                      {"QRLabel18", 24, 194, Src::Text, 0, "Plane P1: "}};
  if (threeColumns) {
    c.insert(c.end(), {{"QRLabel11", 120, 128, Src::Text, 0, "r"}, {"QRLabel13", 264, 128, Src::Text, 0, "a"},
                       {"QRLabel54", 410, 104, Src::Arrow}, {"QRLabel14", 410, 128, Src::Text, 0, "b"},
                       {"QRLabel26", 112, 162, Src::Field, 1}, {"QRLabel27", 112, 194, Src::Field, 2},
                       {"QRLabel28", 112, 226, Src::Field, 3}, {"QRLabel29", 256, 162, Src::Field, 4},
                       {"QRLabel36", 256, 194, Src::Field, 5}, {"QRLabel37", 256, 226, Src::Field, 6},
                       {"QRLabel38", 408, 162, Src::Field, 7}, {"QRLabel39", 408, 194, Src::Field, 8},
                       {"QRLabel40", 408, 226, Src::Field, 9}});
  } else {
    c.insert(c.end(), {{"QRLabel11", 120, 128, Src::Text, 0, "n1"}, {"QRLabel13", 264, 128, Src::Text, 0, "r"},
                       {"QRLabel26", 112, 162, Src::Field, 4}, {"QRLabel27", 112, 194, Src::Field, 5},
                       {"QRLabel28", 112, 226, Src::Field, 6}, {"QRLabel29", 256, 162, Src::Field, 1},
                       {"QRLabel36", 256, 194, Src::Field, 2}, {"QRLabel37", 256, 226, Src::Field, 3}});
  }
  return c;
}

// The lower plane as columns from field `first` on: heads at 266/290, components at 314, 346, 378.
std::vector<Cell> LowerColumns(bool threeColumns, int first) {
  std::vector<Cell> c{{"QRLabel55", 117, 266, Src::Arrow}, {"QRLabel60", 253, 266, Src::Arrow},
                      {"QRLabel22", 24, 346, Src::Text, 0, "Plane P2: "}};
  if (threeColumns) {
    c.insert(c.end(), {{"QRLabel12", 120, 290, Src::Text, 0, "r"}, {"QRLabel15", 264, 290, Src::Text, 0, "a"},
                       {"QRLabel63", 408, 266, Src::Arrow}, {"QRLabel16", 416, 290, Src::Text, 0, "b"},
                       {"QRLabel41", 112, 314, Src::Field, first}, {"QRLabel42", 112, 346, Src::Field, first + 1},
                       {"QRLabel43", 112, 378, Src::Field, first + 2}, {"QRLabel44", 256, 314, Src::Field, first + 3},
                       {"QRLabel45", 256, 346, Src::Field, first + 4}, {"QRLabel46", 256, 378, Src::Field, first + 5},
                       {"QRLabel47", 408, 314, Src::Field, first + 6}, {"QRLabel48", 408, 346, Src::Field, first + 7},
                       {"QRLabel49", 408, 378, Src::Field, first + 8}});
  } else {
    // The normal vector (fields 10 to 12) first, then the point (7 to 9).
    c.insert(c.end(), {{"QRLabel12", 120, 290, Src::Text, 0, "n2"}, {"QRLabel15", 264, 290, Src::Text, 0, "r"},
                       {"QRLabel41", 112, 314, Src::Field, 10}, {"QRLabel42", 112, 346, Src::Field, 11},
                       {"QRLabel43", 112, 378, Src::Field, 12}, {"QRLabel44", 256, 314, Src::Field, 7},
                       {"QRLabel45", 256, 346, Src::Field, 8}, {"QRLabel46", 256, 378, Src::Field, 9}});
  }
  return c;
}

// The line of intersection and the angle below two planes in columns.
std::vector<Cell> ColumnResult() {
  return {{"QRLabel85", 122, 450, Src::Arrow},        {"QRLabel86", 290, 450, Src::Arrow},
          {"QRLabel77", 129, 474, Src::Text, 0, "r"}, {"QRLabel84", 297, 477, Src::Text, 0, "a"},
          {"QRLabel70", 24, 538, Src::Text, 0, "Int. line: "},
          {"QRLabel78", 112, 506, Src::Point, 0},     {"QRLabel79", 112, 538, Src::Point, 1},
          {"QRLabel83", 112, 570, Src::Point, 2},     {"QRLabel80", 280, 506, Src::Direction, 0},
          {"QRLabel81", 280, 538, Src::Direction, 1}, {"QRLabel82", 280, 570, Src::Direction, 2},
          {"QRLabel73", 24, 634, Src::Angle}};
}

// A plane in columns over a plane as an equation (fields from `equation` on), modes 43 and 44.
std::vector<Cell> ColumnsOverEquation(bool threeColumns, int equation) {
  std::vector<Cell> c{{"QRLabel17", 24, 192, Src::Text, 0, "Plane P1: "}};
  if (threeColumns) {
    c.insert(c.end(), {{"QRLabel52", 120, 104, Src::Arrow}, {"QRLabel53", 256, 104, Src::Arrow},
                       {"QRLabel54", 410, 104, Src::Arrow}, {"QRLabel11", 120, 128, Src::Text, 0, "r"},
                       {"QRLabel13", 264, 128, Src::Text, 0, "a"}, {"QRLabel14", 413, 128, Src::Text, 0, "b"},
                       {"QRLabel87", 112, 160, Src::Field, 1}, {"QRLabel26", 112, 192, Src::Field, 2},
                       {"QRLabel27", 112, 224, Src::Field, 3}, {"QRLabel88", 256, 160, Src::Field, 4},
                       {"QRLabel29", 256, 192, Src::Field, 5}, {"QRLabel36", 256, 224, Src::Field, 6},
                       {"QRLabel89", 408, 160, Src::Field, 7}, {"QRLabel38", 408, 192, Src::Field, 8},
                       {"QRLabel39", 408, 224, Src::Field, 9}});
  } else {
    c.insert(c.end(), {{"QRLabel52", 120, 104, Src::Arrow}, {"QRLabel53", 266, 104, Src::Arrow},
                       {"QRLabel11", 120, 128, Src::Text, 0, "n1"}, {"QRLabel13", 274, 128, Src::Text, 0, "r"},
                       {"QRLabel87", 112, 160, Src::Field, 4}, {"QRLabel26", 112, 192, Src::Field, 5},
                       {"QRLabel27", 112, 224, Src::Field, 6}, {"QRLabel88", 256, 160, Src::Field, 1},
                       {"QRLabel29", 256, 192, Src::Field, 2}, {"QRLabel36", 256, 224, Src::Field, 3}});
  }
  c.insert(c.end(), {{"QRLabel90", 24, 288, Src::Equation, equation, "Plane P2:  "},
                     {"QRLabel55", 112, 336, Src::Arrow}, {"QRLabel60", 258, 336, Src::Arrow},
                     {"QRLabel12", 120, 360, Src::Text, 0, "r"}, {"QRLabel15", 264, 360, Src::Text, 0, "a"},
                     {"QRLabel20", 24, 424, Src::Text, 0, "Int. line: "},
                     {"QRLabel98", 112, 392, Src::Point, 0}, {"QRLabel41", 112, 424, Src::Point, 1},
                     {"QRLabel42", 112, 456, Src::Point, 2}, {"QRLabel99", 256, 392, Src::Direction, 0},
                     {"QRLabel44", 256, 424, Src::Direction, 1}, {"QRLabel45", 256, 456, Src::Direction, 2},
                     {"QRLabel101", 24, 520, Src::Angle}});
  return c;
}

// Two planes as equations, the line below them (mode 41). The arrows are text labels given the arrow.
std::vector<Cell> TwoEquations() {
  return {{"QRLabel74", 24, 128, Src::Equation, 1, "Plane P1: "}, {"QRLabel75", 24, 160, Src::Equation, 5, "Plane P2: "},
          {"QRLabel26", 112, 192, Src::Text, 0, "\u2192"},        {"QRLabel29", 256, 192, Src::Text, 0, "\u2192"},
          {"QRLabel27", 112, 224, Src::Text, 0, "r"},            {"QRLabel36", 256, 224, Src::Text, 0, "a"},
          {"QRLabel90", 24, 288, Src::Text, 0, "Int. line: "},
          {"QRLabel28", 112, 256, Src::Point, 0},                {"QRLabel91", 112, 288, Src::Point, 1},
          {"QRLabel95", 112, 320, Src::Point, 2},                {"QRLabel37", 256, 256, Src::Direction, 0},
          {"QRLabel92", 256, 288, Src::Direction, 1},            {"QRLabel96", 256, 320, Src::Direction, 2},
          {"QRLabel58", 24, 360, Src::Angle}};
}

std::vector<Cell> Join(std::vector<Cell> a, const std::vector<Cell>& b, const std::vector<Cell>& c = {}) {
  a.insert(a.end(), b.begin(), b.end());
  a.insert(a.end(), c.begin(), c.end());
  return a;
}

const std::vector<SheetRow>& SheetRows() {
  static const std::vector<SheetRow> rows{
      {39, kNormalPairWindow.windowClass, "Intersection line of 2 planes in N-form", Join(UpperColumns(false), LowerColumns(false, 7), ColumnResult())},
      {40, kPointDirectionPairWindow.windowClass, "Intersection line of 2 planes in PD-form", Join(UpperColumns(true), LowerColumns(true, 10), ColumnResult())},
      {41, kCoordinatePairWindow.windowClass, "Intersection line of 2 planes in coordinate-form", TwoEquations()},
      {42, kNormalPointDirectionWindow.windowClass, "Intersection line of a plane in N-form and a plane in PD-form",
       Join(UpperColumns(false), LowerColumns(true, 7), ColumnResult())},
      {43, kNormalCoordinateWindow.windowClass, "Intersection line of a plane in N-form and a plane in coord.-form", ColumnsOverEquation(false, 7)},
      {44, kPointDirectionCoordinateWindow.windowClass, "Intersection line of a plane in PD-form and a plane in coord.-form", ColumnsOverEquation(true, 10)},
  };
  return rows;
}

QString CellText(const char* windowClass, const Cell& cell) {
  const auto raw = [windowClass](int edit) {
    return TopicText(QString::fromLatin1(windowClass), QStringLiteral("Ed_%1").arg(edit));
  };
  const QString* point[] = {&CutPointTextX, &CutPointTextY, &CutPointTextZ};
  const QString* direction[] = {&CutDirectionTextX, &CutDirectionTextY, &CutDirectionTextZ};
  switch (cell.source) {
    case Src::Text: return QString::fromUtf8(cell.text);
    case Src::Arrow: return {};
    case Src::Field: return raw(cell.arg).trimmed();
    case Src::Point: return *point[cell.arg];
    case Src::Direction: return *direction[cell.arg];
    case Src::Equation:
      return QString::fromLatin1(cell.text) +
             CoordinateEquationText(raw(cell.arg), raw(cell.arg + 1), raw(cell.arg + 2), raw(cell.arg + 3));
    case Src::Angle: return "Intersection angle of the planes: " + CutAngleText;
  }
  return {};
}

}  // namespace

SpaceSheet PlaneIntersectionSheet(int mode) {
  SpaceSheet sheet;
  for (const SheetRow& row : SheetRows()) {
    if (row.mode != mode) continue;
    sheet.title = QString::fromLatin1(row.title);
    for (const Cell& cell : row.cells) {
      SheetLabelRow label{QString::fromLatin1(cell.label), cell.left, cell.top, std::nullopt};
      if (cell.source != Src::Arrow) label.caption = CellText(row.windowClass, cell);
      sheet.labels << label;
    }
  }
  return sheet;
}

void RegisterPlaneIntersectionSheets() {
  for (int mode = 39; mode <= 44; ++mode)
    RegisterPrintMode(SpaceSheetPrintMode(mode, [mode] { return PlaneIntersectionSheet(mode); }));
}

}  // namespace kv
