#include "graph2d/graph_modules.h"

#include "graph2d/content_painter.h"
#include "graph2d/function_marks.h"
#include "graph2d/graph_commands.h"
#include "graph2d/graph_picture_commands.h"
#include "graph2d/legend_painter.h"
#include "graph2d/parametric_painter.h"

namespace kv {

void InstallGraphWindowModules() {
  InstallGraphCommands();
  InstallGraphPictureCommands();
  InstallContentPainter();
  InstallFunctionMarks();
  InstallParametricPainter();
  InstallLegendPainter();
}

}  // namespace kv
