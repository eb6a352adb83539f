// The example table of the diagram data window, put straight into the shared diagram data.
#pragma once

#include <QStringList>

#include "tools/diagrams/diagram_data.h"

namespace kv::testing_support {

inline void FillDiagramExample() {
  const double values[5][5] = {{1, 8, 12, 1, 16}, {7, 2, 9, 4, 5}, {4, 1, 11, 3, 8}, {2, 6, 3, 5, 10}, {9, 13, 2, 6, 14}};
  const QStringList rows = {"China", "Japan", "Great Britain", "France", "Germany"};
  DiagramRowCount = 5;
  DiagramColCount = 5;
  for (int r = 0; r < 5; ++r) {
    DiagramRowLabels[std::size_t(r)] = rows[r];
    DiagramColLabels[std::size_t(r)] = QStringLiteral("%1. year").arg(r + 1);
    for (int c = 0; c < 5; ++c) DiagramValues[std::size_t(r)][std::size_t(c)] = values[r][c];
  }
}

}  // namespace kv::testing_support
