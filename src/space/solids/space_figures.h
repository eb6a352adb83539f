// The measures of a straight line, triangle, pyramid, cube or right parallelepiped in space, given by
// corner points or by edge lengths and a centre: the result lines, the lines the 3D picture lists, and
// whether the input defines the figure.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "core/types.h"

namespace kv {

enum class SpaceFigure : quint8 { StraightLine, Triangle, Pyramid, Cube, Parallelepiped };
inline constexpr int kSpaceFigureCount = 5;

// The twelve fields in row order: A x, y, z; B x, y, z; C …; D …. For the cube A x is the edge a, for
// the parallelepiped A x, y, z are the edges a, b, c; B is then the centre.
inline constexpr int kFigureFields = 12;
using FigureTexts = std::array<QString, kFigureFields>;

struct FigureMeasures {
  enum class Outcome : quint8 {
    Accepted,
    InvalidNumber,  // `badField` holds no number
    Rejected,       // no figure: `argument` for message 121, nothing written
    Failed          // the lines before the failing value are written; `argument` for message 121
  };
  Outcome outcome = Outcome::Accepted;
  int badField = -1;
  QString argument;
  QStringList lines;   // the results, in order
  QStringList legend;  // the selection of them for the 3D picture
};

// Reads the texts (blanks removed) and computes the figure's lines.
FigureMeasures MeasureFigure(SpaceFigure figure, const FigureTexts& texts);

// The angle in degrees whose cosine is x, the argument clamped to [−1, 1] only.
Extended AngleOfCosine(Extended x);

}  // namespace kv
