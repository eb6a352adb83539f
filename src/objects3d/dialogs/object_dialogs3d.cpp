/*
 * Opens one object dialog at a time and connects the dialogs to the palette's registry. One shared
 * slot holds the open dialog whatever its kind; it refuses a second one and answers OpenDialog3D.
 * The registry entries open a dialog modeless over the viewer's control window, while direct
 * callers may ask for a modal one over their own window.
 */
#include "objects3d/dialogs/object_dialogs3d.h"

#include "core/window_helpers.h"
#include "graph3d/viewer_control_window.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/palette/editor_windows.h"

namespace kv {

namespace {

QPointer<ObjectDialog3D>& OpenDialogSlot() {
  static QPointer<ObjectDialog3D> dialog;
  return dialog;
}

template <class T>
void OpenDialogOf(QWidget* parent, bool modal) {
  QPointer<ObjectDialog3D>& slot = OpenDialogSlot();
  if (slot) return;  // one dialog at a time
  QPointer<T> form;
  CreateFormOnce(form, parent);
  // The slot is filled before the dialog is shown: a modal show comes back only after closing, and
  // OpenDialog3D must find the dialog meanwhile.
  slot = form.data();
  form->setAttribute(Qt::WA_DeleteOnClose);
  form->released = [] { OpenDialogSlot() = nullptr; };
  ShowForm(form, modal ? 1 : 0);
}

}  // namespace

// ---- Opening -------------------------------------------------------------------------------------

void OpenObjectDialog3D(Kind3D kind, QWidget* parent, bool modal) {
  switch (kind) {
    case Kind3D::ELL: OpenDialogOf<TForm190>(parent, modal); break;
    case Kind3D::STR: OpenDialogOf<TForm189>(parent, modal); break;
    case Kind3D::KUG: OpenDialogOf<TForm192>(parent, modal); break;
    case Kind3D::TXT: OpenDialogOf<TForm200>(parent, modal); break;
    case Kind3D::PKT: OpenDialogOf<TForm193>(parent, modal); break;
    case Kind3D::ZYL:
    case Kind3D::HOH: OpenDialogOf<TForm195>(parent, modal); break;
    case Kind3D::KRE: OpenDialogOf<TForm196>(parent, modal); break;
    case Kind3D::KEG: OpenDialogOf<TForm197>(parent, modal); break;
    case Kind3D::QUA: OpenDialogOf<TForm198>(parent, modal); break;
    case Kind3D::DRE: OpenDialogOf<TForm194>(parent, modal); break;
    case Kind3D::PYR: OpenDialogOf<TForm199>(parent, modal); break;
    case Kind3D::VIE: OpenDialogOf<TForm187>(parent, modal); break;
  }
}

ObjectDialog3D* OpenDialog3D() { return OpenDialogSlot().data(); }

void InstallObjectDialogs3D() {
  for (const Kind3DRow& row : Kind3DRows()) {
    // HOH opens the same window as ZYL, so the ZYL entry serves both.
    if (row.kind == Kind3D::HOH) continue;
    const Kind3D kind = row.kind;
    const QString windowClass = QLatin1String(row.dialog);
    EditorWindowRow editor;
    editor.open = [kind] {
      if (Form42) OpenObjectDialog3D(kind, Form42.data(), false);
    };
    // All kinds share the slot, so the window class decides whether the open dialog is this
    // entry's.
    editor.isOpen = [windowClass] {
      const ObjectDialog3D* open = OpenDialog3D();
      return open && open->isVisible() && QLatin1String(open->Row().windowClass) == windowClass;
    };
    editor.close = [] {
      if (ObjectDialog3D* open = OpenDialog3D()) open->close();
    };
    RegisterEditorWindow(windowClass, std::move(editor));
  }
}

}  // namespace kv
