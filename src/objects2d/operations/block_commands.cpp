/*
 * Runs the block commands of the graph window, which reach it through the registry under their
 * names. Extracting and deleting share one window and differ only in BlockExtractMode;
 * transforming has a window of its own. Each path hides the demonstration panels while its window
 * is used, then brings the grips, the mouse operation and the available commands into line with
 * the objects that are left.
 */
#include "objects2d/operations/block_commands.h"

#include <QAction>
#include <QToolButton>

#include "core/window_helpers.h"
#include "graph2d/graph_icons.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "objects2d/files/block_files.h"
#include "objects2d/files/object_files.h"
#include "objects2d/operations/block_operations_window.h"
#include "objects2d/operations/delete_extract_blocks_window.h"

namespace kv {

namespace block_commands_detail {

// The controls "Delete block" switches off once the construction is empty.
constexpr const char* kEmptyConstructionControls[] = {
    "M_Objektdateispeichernunter", "M_Blockspeichern", "M_Eigenschaft", "M_Loeschen_Holen",
    "M_Hilfslinienzeigen", "M_Operationen", "Btn_Loesch_Best", "Btn_Loesch_Zuletzt", "Btn_Loesch_Alle_Art",
    "Btn_Loesch_Alle", "Btn_Holen_Best", "Btn_Holen_Zuletzt", "Btn_Holen_Alle_Art", "Btn_Holen_Alle",
    "Btn_Eigenschaft_Best", "Btn_Eigenschaft_Zuletzt", "Btn_Grupp_Eigen", "Btn_Gruppe_Loeschen",
    "Btn_Nr_Loeschen", "Btn_Loesch_Endguelt", "Btn_Operationen", "Btn_letzte_OP", "Btn_Beschrift"};

// A name may belong to a menu item or to a tool button, so both are tried, and a name that matches
// neither has no effect.
void DisableControl(const char* name) {
  if (!Form2) return;
  if (QAction* item = Form2->Item(QString::fromLatin1(name))) item->setEnabled(false);
  if (QToolButton* button = Form2->Button(QString::fromLatin1(name))) button->setEnabled(false);
}

// The mode is set before the window is created, so that it is in place whenever the window reads
// it. The panels come back only if ShowDemoPanels reported that they were visible before.
void RunBlocksWindow(quint8 extractMode) {
  BlockExtractMode = extractMode;
  CreateFormOnce(Form54);
  const bool panelsShown = ShowDemoPanels(false);
  ShowForm(Form54, 1);
  if (panelsShown) ShowDemoPanels(true);
  if (GraphSteps().UpdateObjectCommands) {
    // The step takes the index of the last object, so an empty construction passes -1. When no
    // such step is installed, the grips and the mouse operation are refreshed directly.
    GraphSteps().UpdateObjectCommands(ObjectCount() - 1);
  } else {
    UpdateGripScreenCoords();
    MausOperation(nullptr);
  }
  ObjektHolenDeaktivieren();
  if (!AuxLinesVisible && HasNoBlockMembers()) DisableControl("M_Optionen");
}

}  // namespace block_commands_detail

using namespace block_commands_detail;

void M_BlockloesenClick(QObject* /*sender*/) {
  RunBlocksWindow(1);
  // Back to 0, the value for deleting, so that the extract mode does not outlast this command.
  BlockExtractMode = 0;
}

void M_BlockloeschenClick(QObject* /*sender*/) {
  RunBlocksWindow(0);
  // Deleting blocks can remove the last object; the commands that need one are then switched off,
  // and the two save items also get other icons.
  if (ObjectCount() == 0 && Form2) {
    for (const char* name : kEmptyConstructionControls) DisableControl(name);
    for (const auto& [name, image] : {std::pair{"M_Objektdateispeichernunter", 3}, std::pair{"M_Blockspeichern", 5}})
      if (QAction* item = Form2->Item(QString::fromLatin1(name))) item->setIcon(GraphImageListIcon(image));
  }
}

void M_BlockOperationClick(QObject* /*sender*/) {
  CreateFormOnce(Form219);
  const bool panelsShown = ShowDemoPanels(false);
  ShowForm(Form219, 1);
  if (panelsShown) ShowDemoPanels(true);
  UpdateGripScreenCoords();
  MausOperation(nullptr);
  // The transformations move objects, so the graph is painted anew, after the grip positions have
  // been recomputed.
  if (Form2) Form2->RepaintGraph();
}

void InstallBlockCommands() {
  RegisterGraphCommand("M_BlockladenClick", M_BlockladenClick);
  RegisterGraphCommand("M_BlockspeichernClick", M_BlockspeichernClick);
  RegisterGraphCommand("M_BlockloesenClick", M_BlockloesenClick);
  RegisterGraphCommand("M_BlockloeschenClick", M_BlockloeschenClick);
  RegisterGraphCommand("M_BlockOperationClick", M_BlockOperationClick);
}

}  // namespace kv
