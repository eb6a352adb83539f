/*
 * Keeps a table of creation commands and connects each row to the graph window. Installing walks
 * the fixed rows and registers them one by one; registering stores the row and hands the graph
 * window an action and a test of availability. Running the action opens the dialog of the row's
 * kind for a new object. A handler name occurs once in the table, since a second registration
 * replaces the first.
 */
#include "objects2d/operations/object_creation_commands.h"

#include "core/shared_state.h"
#include "graph2d/graph_registries.h"
#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/dialogs/object_dialog_protocol.h"

namespace kv {

namespace {

// The table is created on first use, so it is ready whichever initialiser asks for it first. The
// second static enrols it exactly once.
QList<CreationCommandRow>& CreationTable() {
  static QList<CreationCommandRow> table;
  [[maybe_unused]] static const bool enrolled = EnrolTable(table);
  return table;
}

// The commands of the circles, lines, ranges, arrows, texts and points.
const CreationCommandRow kCreationRows[] = {
    {"M1Click", Kind::GPE, true},
    {"M2Click", Kind::GTE, false},
    {"M3Click", Kind::GHE, true},
    {"M4Click", Kind::GVE, true},
    {"M6Click", Kind::GSE, true},
    {"M7Click", Kind::STR, true},
    {"M15Click", Kind::KRE, true},
    {"M13Click", Kind::KRV, true},
    {"M14Click", Kind::KDP, true},
    {"N561Click", Kind::KKO, false},
    {"M23Click", Kind::PKT, true},
    {"M25Click", Kind::PFE, true},
    {"M26Click", Kind::PFD, true},
    {"Textzeile2Click", Kind::TEE, true},
    {"HorizontalRange1Click", Kind::BHO, false},
    {"Verticalrange1Click", Kind::BVE, false},
    {"Textfeld2Click", Kind::TME, true},
};

}  // namespace

const QList<CreationCommandRow>& CreationCommandTable() { return CreationTable(); }

// Returns null for an unknown handler. The pointer leads into the table, so do not keep it across
// a registration, which may move the rows.
const CreationCommandRow* FindCreationCommand(const QString& handler) {
  for (const CreationCommandRow& row : CreationTable())
    if (row.handler == handler) return &row;
  return nullptr;
}

void RegisterCreationCommand(const CreationCommandRow& row) {
  QList<CreationCommandRow>& table = CreationTable();
  bool replaced = false;
  for (CreationCommandRow& existing : table) {
    if (existing.handler == row.handler) {
      // A replaced row keeps its place: registering "M1Click" again changes that row and leaves
      // the length of the table as it was.
      existing = row;
      replaced = true;
    }
  }
  if (!replaced) table << row;
  // Copies are captured because the command outlives this call, and the caller's row may not.
  const Kind kind = row.kind;
  const bool hide = row.panelsHidden;
  RegisterGraphCommand(
      row.handler, [kind, hide](QObject*) { OpenNewObjectDialog(kind, hide); },
      [kind] { return ObjectDialogRegistered(kind); });
}

void InstallObjectCreationCommands() {
  for (const CreationCommandRow& row : kCreationRows) RegisterCreationCommand(row);
}

}  // namespace kv
