/*
 * Looks up the opener enrolled for an object kind and runs its dialog modally, with scoped guards
 * setting up the shared state and undoing it afterwards. Creating and editing both go through
 * ShowObjectDialog; editing first points High(kind) at the chosen record, so the dialog works on
 * that one. The outcome comes back through the shared DialogCancelled and, for edits from the
 * graph window, ObjectDialogAccepted, so these are cleared before the dialog runs and read after
 * it.
 */
#include "objects2d/dialogs/object_dialog_protocol.h"

#include <QAction>
#include <QToolButton>
#include <array>

#include "core/shared_state.h"
#include "graph2d/graph_registries.h"
#include "graph2d/graph_window.h"
#include "graph2d/painter_helpers.h"
#include "graph2d/panel_visibility.h"
#include "objects2d/dialogs/object_dialog_modules.h"
#include "objects2d/files/object_files.h"
#include "objects2d/model/object_state.h"

namespace kv {

namespace {

std::array<ObjectDialogOpener, kKindCount>& DialogTable() {
  static std::array<ObjectDialogOpener, kKindCount> table;
  [[maybe_unused]] static const bool enrolled = EnrolTable(table);
  return table;
}

// Hides the floating panels for its lifetime and shows them again when one was visible.
class PanelsHidden {
 public:
  // With `hide` false the && skips the call, so shown_ stays false and the destructor leaves the
  // panels as they are.
  explicit PanelsHidden(bool hide) : shown_(hide && ShowDemoPanels(false)) {}
  ~PanelsHidden() {
    if (shown_) ShowDemoPanels(true);
  }
  PanelsHidden(const PanelsHidden&) = delete;
  PanelsHidden& operator=(const PanelsHidden&) = delete;

 private:
  bool shown_;
};

// Puts the kind's real highest index back and clears the edit flags, however the dialog ends.
class EditHandOver {
 public:
  // The real highest index must be saved before the edited one replaces it: with High 7 and index
  // 3 the dialog sees 3, and the destructor puts 7 back.
  EditHandOver(Kind kind, qint32 index, EditCaller caller) : kind_(kind), caller_(caller) {
    EditMode = 1;
    SavedHigh = High(kind);
    High(kind) = index;
  }
  ~EditHandOver() {
    High(kind_) = SavedHigh;
    EditMode = 0;
    if (caller_ == EditCaller::GraphWindow) PropertiesMode = 0;
  }
  EditHandOver(const EditHandOver&) = delete;
  EditHandOver& operator=(const EditHandOver&) = delete;

 private:
  Kind kind_;
  EditCaller caller_;
};

void DisableUndoCommand() {
  if (!Form2) return;
  if (QToolButton* button = Form2->Button("Btn_letzte_OP")) button->setEnabled(false);
  if (QAction* item = Form2->Item("M_Letzte_OP")) item->setEnabled(false);
}

}  // namespace

void RegisterObjectDialog(Kind kind, ObjectDialogOpener open) { DialogTable()[size_t(KindIndex(kind))] = std::move(open); }

bool ObjectDialogRegistered(Kind kind) { return bool(DialogTable()[size_t(KindIndex(kind))]); }

bool ShowObjectDialog(Kind kind) {
  const ObjectDialogOpener& open = DialogTable()[size_t(KindIndex(kind))];
  if (!open) return false;
  ShowForm(open(), 1);
  return true;
}

void OpenNewObjectDialog(Kind kind, bool hidePanels) {
  if (!ObjectDialogRegistered(kind)) return;
  const PanelsHidden panels(hidePanels);
  DialogCancelled = 0;
  EditMode = 0;
  ShowObjectDialog(kind);
  if (DialogCancelled) return;
  if (GraphSteps().UpdateObjectCommands) GraphSteps().UpdateObjectCommands(int(ObjectList.size()) - 1);
  ObjektHolenDeaktivieren();
}

bool OpenObjectDialogForEdit(const QString& key, EditCaller caller) {
  Kind kind{};
  qint32 index = -1;
  // ParseObjectKey must come first, since the later tests use the kind and index it fills in. No
  // shared state has been touched yet, so returning false needs no undoing.
  if (!ParseObjectKey(key, &kind, &index) || !Store(kind).Used(index) || !ObjectDialogRegistered(kind)) return false;
  const PanelsHidden panels(caller == EditCaller::GraphWindow);
  if (caller == EditCaller::GraphWindow) {
    ObjectDialogAccepted = 0;
    PropertiesMode = 1;
    DialogCancelled = 0;
  }
  {
    // The inner block ends the hand-over early, so the grip update and MausOperation below already
    // see the real highest index and EditMode 0.
    const EditHandOver handOver(kind, index, caller);
    ShowObjectDialog(kind);
  }
  if (caller == EditCaller::GraphWindow && !DialogCancelled) {
    if (ObjectDialogAccepted) DisableUndoCommand();
    UpdateGripScreenCoords();
    MausOperation(nullptr);
  }
  return true;
}

void InstallObjectDialogs() {
  InstallCircleDialogs();
  InstallLineDialogs();
  InstallRangeDialogs();
  InstallArrowDialogs();
  InstallTextDialogs();
  InstallPointDialog();
  InstallObjectCreationCommands();
  InstallObjectCommandState();
}

}  // namespace kv
