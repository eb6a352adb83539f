// Window helpers: the life of the program's windows (created once, shown modally or modeless), the
// uniform look of the topic windows and the bulk switching of controls and menu items.
//
// Window life. A window exists exactly while its global variable, a QPointer, is set; the pointer
// empties itself when the window is destroyed. CreateFormOnce gives every window Qt::WA_DeleteOnClose,
// so closing a window releases it:
// - a window shown modally by ShowForm is deleted as soon as its modal show ends (closed or hidden),
//   before ShowForm returns, so the caller finds its variable empty;
// - a modeless window that is closed is deleted by Qt when control returns to the event loop
//   (deleteLater), so its variable empties at the latest once pending events are processed.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <type_traits>

#include "core/types.h"
#include "platform/widget_declarations.h"

namespace kv {

// The report layout that a report object builds when it is created; written only by CreateFormOnceMode.
extern quint8 PrintMode;

inline bool FormExists(const QObject* form) { return form != nullptr; }

// Makes a newly created window one of the program's: a top-level window released when it is closed.
void AdoptNewForm(QWidget* form);

// A window whose creation step needs its own variable set (or other windows to see it exist) puts
// that step into a member FormCreate(), which runs once the variable holds the window.
template <class T>
void RunCreationStep(T* form) {
  if constexpr (requires(T& t) { t.FormCreate(); }) form->FormCreate();
}

// Creates the window unless its variable holds one already; the variable then holds the new window.
template <class T>
void CreateFormOnce(QPointer<T>& var) {
  static_assert(std::is_base_of_v<QWidget, T>, "windows are widgets");
  if (var) return;
  T* form = new T;
  AdoptNewForm(form);
  var = form;
  RunCreationStep(form);
}

// The same with a parent widget; the window stays a window of its own and dies with its parent.
template <class T>
void CreateFormOnce(QPointer<T>& var, QWidget* parent) {
  static_assert(std::is_base_of_v<QWidget, T>, "windows are widgets");
  if (var) return;
  T* form = new T(parent);
  AdoptNewForm(form);
  var = form;
  RunCreationStep(form);
}

// Sets PrintMode first, also when the window exists already, then as CreateFormOnce. The report
// objects, which are no windows, have their own (reports/report_objects.h).
template <class T>
  requires std::is_base_of_v<QWidget, T>
void CreateFormOnceMode(QPointer<T>& var, quint8 Mode) {
  PrintMode = Mode;
  CreateFormOnce(var);
}

// Nothing when `form` is null. Modal 1 shows the window application-modal and returns when its modal
// show ends (closed, hidden or destroyed); any other value shows it modeless and returns at once.
void ShowForm(QWidget* form, quint8 Modal);

// Panel 1 of the main window's status bar. The main window installs the sink that shows the text;
// without one the text goes nowhere. SetStatusPanelSink returns the sink it replaces.
using StatusPanelSink = std::function<void(const QString&)>;
StatusPanelSink SetStatusPanelSink(StatusPanelSink sink);
void SetStatusPanelText(const QString& text);

// Acts on a window shown modally instead of the user. While a hook is set, a modal ShowForm shows the
// window, calls the hook with it and then closes the window if it is still open; no event loop waits.
// A window that refuses to close stays open and ShowForm returns. A hook may show further windows
// modally; they go through the hook too.
using ModalShowHook = std::function<void(QWidget*)>;

// Installs a hook and returns the one it replaces; an empty hook restores the real modal loop.
ModalShowHook SetModalShowHook(ModalShowHook hook);

// The background colour of labels, panels, group boxes, radio buttons and check boxes.
inline constexpr TColor kFormLayoutColour = 14606302;

// The uniform look of a topic window: labels, panels (frames of our own, not Qt's framed views), group
// boxes, radio buttons and check boxes get kFormLayoutColour as background, unless they were given a
// background colour of their own (coloured tiles, boxes and samples keep theirs); line edits and spin
// boxes lose their frame. Pixel layout applies only where no layout manages the geometry: the window grows
// by ShiftY + ExtraHeight when it has no layout, and a control whose parent has no layout moves down
// by ShiftY when it is named (Mode other than 1) or when it is not named (Mode 1). A control is named
// when its object name, trimmed and in capitals, equals an entry of Names treated the same way; a
// control without a name is never named. Widgets of other windows parented to `form` are not touched.
void AdjustFormLayout(QWidget* form, quint8 Mode, int ShiftY, int ExtraHeight, const QStringList& Names);

// Empties every widget of `form` whose object name equals, case included, that of an entry: a label
// gets an empty text, a line edit (or a class derived from it) is cleared; others stay as they are.
// Null entries and entries without a name match nothing.
void ClearNamedControls(QWidget* form, const QList<QWidget*>& controls);

// Sets the enabled state of the controls, then of the menu items; a list whose first entry is null is
// skipped whole, null entries further on are passed over.
void SetControlsEnabled(const QList<QWidget*>& controls, const QList<QAction*>& items, bool Enabled);
void SetControlsVisible(bool Visible, const QList<QWidget*>& controls);
void SetMenuItemsVisible(bool Visible, const QList<QAction*>& items);

// Gives each list box the horizontal extent of its widest item text (measured in the box's font, in
// bold alone when Bold) plus 70 pixels plus 15, or 15 for an empty box: the box then scrolls sideways
// exactly when the extent exceeds its viewport. The narrow variant adds 60 instead of 70.
void SetListBoxScrollWidth(bool Bold, const QList<QListWidget*>& boxes);
void SetListBoxScrollWidthNarrow(bool Bold, const QList<QListWidget*>& boxes);

// The extent last given to the box by SetListBoxScrollWidth(Narrow), 0 when none was.
int ListBoxScrollExtent(const QListWidget* box);

// The help page of a window: F1 anywhere in the window opens the page of its help context. The key is
// handled once for every window of the program, before the window or its controls see it; a window
// without a help context, or whose source gives 0 at that moment, gets F1 as any other key. A source
// is asked on every F1, for windows whose context follows their mode.
using HelpContextSource = std::function<int()>;
void SetFormHelpContext(QWidget* form, int context);
void SetFormHelpContext(QWidget* form, HelpContextSource context);
// The context F1 would open in the window of `widget` now; 0 when it has none.
int FormHelpContext(const QWidget* widget);

// The Alt letters of a window: each menu-bar title, button, group-box title, tab and label with a buddy
// holds its own. Where two hold the same letter, the first keeps it and the later one takes the next free
// letter of its own text (none when every letter is taken); only the "&" moves, and one set before a blank
// or a sign marks the next letter. A "Calculate" button or command comes first and holds its C; then the
// visible holders (menu bar, then the controls in creation order), then "Close", "Cancel" and "Abort",
// then hidden holders. A holder that moves prefers a letter no other holder was built with and no item's
// short cut; a hidden one never takes an item's short cut (it is given a letter again once it is shown).
// A menu-bar title without a letter takes one. An item's short cut that a title or control
// holds as its letter is taken from the item (and given back once no holder has it), so Alt and that
// letter opens the menu. The items of each menu of the window hold distinct letters by the same rule.
// Runs whenever a window is shown, when its menu bar changes and when one of its menus opens; a holder
// that kept its text keeps its letter. A window that renames a control calls it again.
void ResolveMnemonicClashes(QWidget* form);
// A window whose menu titles are the paths other code finds its commands by keeps its letters as built.
void KeepMnemonicsAsBuilt(QWidget* form);

// A menu with no enabled item is disabled, so that no menu opens onto greyed entries only. The rule
// holds for every menu of every window (submenus and menu bars) and follows its items as they change
// state; a menu that the program disables itself stays disabled. True when `menu` has an enabled item.
bool MenuHasEnabledItem(const QMenu* menu);

}  // namespace kv
