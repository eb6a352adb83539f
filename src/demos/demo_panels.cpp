#include "demos/demo_panels.h"

#include <QWidget>

#include "graph2d/graph_registries.h"

namespace kv {

bool ShowDemoPanels(bool show) {
  bool wasVisible = false;
  for (QWidget* panel : OpenPanels()) {
    if (show) {
      panel->show();
    } else {
      wasVisible = wasVisible || panel->isVisible();
      panel->hide();
    }
  }
  return wasVisible;
}

}  // namespace kv
