// How the graph window and the listing window open an object dialog: for a new object, or to edit an
// existing one with the whole EditMode / SavedHigh / HighX hand-over.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "core/window_helpers.h"
#include "objects2d/model/object_kinds.h"

namespace kv {

// Creates the kind's dialog into its variable unless it exists, and returns it.
using ObjectDialogOpener = std::function<QWidget*()>;
// The dialog of a kind; each family module registers those of its kinds. The table is enrolled.
void RegisterObjectDialog(Kind kind, ObjectDialogOpener open);
template <class T>
void RegisterObjectDialog(Kind kind, QPointer<T>& variable) {
  RegisterObjectDialog(kind, [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  });
}
bool ObjectDialogRegistered(Kind kind);

// Creates the kind's dialog and shows it modally with the hand-over state as it stands; false when the
// kind has no dialog yet.
bool ShowObjectDialog(Kind kind);

// The new-object protocol of the graph window's creation commands: panels hidden (when `hidePanels`),
// DialogCancelled := 0, the dialog shown; unless cancelled the object commands refreshed for the last
// key and the undo point taken; the panels shown again when one was visible.
void OpenNewObjectDialog(Kind kind, bool hidePanels = true);

enum class EditCaller : quint8 {
  GraphWindow,  // "Properties of last created object", the popup menu's properties command
  Listing,      // "&Properties" of the listing window, inside its own properties mode
};
// The edit protocol for the object of `key`. HighX is put back even when the dialog throws. Returns
// false (and changes nothing) for a key that names no object or a kind without a dialog.
bool OpenObjectDialogForEdit(const QString& key, EditCaller caller = EditCaller::GraphWindow);

// Registers the dialogs of this build.
void InstallObjectDialogs();

}  // namespace kv
