// The menus, saving and field keys the function plotting windows share.
#include "plotting/function_building_windows.h"

#include "core/window_keys.h"
#include "plotting/formula_picker.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <utility>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/formula/formula.h"
#include "core/messages.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "platform/mask_edit.h"
#include "plotting/plotting_windows.h"

namespace kv {

// Supplies the menus, field keys, formula saving and picker registration that the plotting windows
// share. A window makes its menu bar first, and its layout must already exist because the bar is
// attached to it. AddFormulaMenus then fills the bar, and RefreshFormulaItems enables items
// according to which windows are registered. A save item is turned into a form by its object name;
// the formula is checked, put in that form and appended to the saved file. The picker works
// through a callback that reports the fields of the first caller row that applies.
QMenuBar* NewPlotMenuBar(QWidget* window) {
  auto* bar = new QMenuBar(window);
  bar->setObjectName(QStringLiteral("bsSkinMainMenuBar1"));
  window->layout()->setMenuBar(bar);
  return bar;
}

FormulaMenus AddFormulaMenus(QWidget* owner, NamedActions& items, QMenuBar* bar, std::function<void()> get,
                             std::function<void(QObject* item)> save, std::function<void()> all, bool captions) {
  FormulaMenus menus;
  menus.formula = bar->addMenu(QStringLiteral("&Formula"));
  menus.formula->setObjectName(QStringLiteral("Formel1"));
  items.Add(menus.formula, QStringLiteral("Formelholen1"), QStringLiteral("Get formula"), get);
  menus.save = menus.formula->addMenu(QStringLiteral("Save formula"));
  menus.save->setObjectName(QStringLiteral("Formelspeichern1"));
  menus.popup = new QMenu(owner);
  menus.popup->setObjectName(QStringLiteral("PopupMenu1"));
  // `get` serves two items, so the first Add copies it and only this last use may move it.
  items.Add(menus.popup, QStringLiteral("Formelholen2"), QStringLiteral("Get formula"), std::move(get));
  const struct {
    QMenu* menu;
    const char* name;
    const char* caption;
  } saves[] = {{menus.save, "M_normal1", "in current form"},   {menus.save, "M_Param1", "in parametric form"},
               {menus.save, "M_polar1", "in polar form"},       {menus.popup, "M_normal2", "in current form"},
               {menus.popup, "M_Param2", "in parametric form"}, {menus.popup, "M_Polar2", "in polar form"}};
  for (const auto& s : saves) {
    QAction* item = items.Add(s.menu, QString::fromLatin1(s.name),
                              captions ? QString::fromLatin1(s.caption) : QString(), {});
    // The handler passes the item itself, which exists only after Add returns; so it is added with
    // an empty handler and connected here. `owner` as context ends the connection when the owner
    // is destroyed.
    QObject::connect(item, &QAction::triggered, owner, [save, item] { save(item); });
  }
  menus.formula->addSeparator();
  items.Add(menus.formula, QStringLiteral("AlleFormeln1"), QStringLiteral("&All formulae"), std::move(all));
  return menus;
}

void ShowPopupInFields(QWidget* owner, QMenu* popup, const QList<QLineEdit*>& fields) {
  for (QLineEdit* field : fields) {
    field->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the point in the field's own coordinates, while exec needs screen
    // coordinates.
    QObject::connect(field, &QWidget::customContextMenuRequested, owner,
                     [field, popup](const QPoint& at) { popup->exec(field->mapToGlobal(at)); });
  }
}

// The results of Find are used unchecked, so AddFormulaMenus must have filled `items` before.
void RefreshFormulaItems(const NamedActions& items) {
  const bool picker = FormulaPickerAvailable();
  items.Find(QStringLiteral("Formelholen1"))->setEnabled(picker);
  items.Find(QStringLiteral("Formelholen2"))->setEnabled(picker);
  items.Find(QStringLiteral("AlleFormeln1"))->setEnabled(PlottingWindowRegistered(kSavedFormulaeWindow.ClassName()));
}

void ShowAllFormulae() {
  if (QWidget* listing = CreatePlottingWindow(kSavedFormulaeWindow.ClassName())) ShowForm(listing, 1);
}

// The tests are case-sensitive, hence both M_polar (menu) and M_Polar (popup). The `contains`
// tests catch prefixed names: "P_Polarform1" gives Polar. A null item has an empty name and ends
// as Current.
FormulaForm FormulaFormOfItem(const QObject* item) {
  const QString name = item ? item->objectName() : QString();
  if (name.startsWith(QLatin1String("M_Param")) || name.contains(QLatin1String("Parameterform")))
    return FormulaForm::Parametric;
  if (name.startsWith(QLatin1String("M_polar")) || name.startsWith(QLatin1String("M_Polar")) ||
      name.contains(QLatin1String("Polarform")))
    return FormulaForm::Polar;
  return FormulaForm::Current;
}

void SaveFormulaOfItem(const QObject* item, const QString& formula, const QString& function) {
  const FormulaForm form = FormulaFormOfItem(item);
  // X is the only variable allowed, so a formula with another one is refused before the file is
  // touched.
  if (formula.isEmpty() || !FormulaSyntaxOk({QStringLiteral("X")}, formula)) {
    ShowCatalogMessage(74, {function, QStringLiteral(". This formula cannot be saved")}, MsgError);
    return;
  }
  ReportFormulaSave(AppendFormulaLine(SavedFormulaFile(), FormulaInForm(formula, form)), SavedFormulaFile());
}

bool TypedCommaAsPoint(QLineEdit* field, const QEvent* event) {
  if (event->type() != QEvent::KeyPress || DecimalComma) return false;
  if (static_cast<const QKeyEvent*>(event)->text() != QStringLiteral(",")) return false;
  // `insert` works at the cursor and replaces a selection, as typing would; the caller must
  // swallow the key on true, or the comma would follow the point.
  field->insert(QStringLiteral("."));
  return true;
}

void NumberFieldMouseAndFocus(MaskEdit* field, const QEvent* event) {
  // Selecting on release matters: the press that comes before it places the cursor and would drop
  // a selection made earlier.
  if (event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(field);
  if (event->type() == QEvent::FocusOut) AlignMaskEditTexts({field});
}

void FocusOnAlongChain(QWidget* from, QWidget* next, const QWidget* window) {
  // The focus chain is a ring, so the walk ends at `from` at the latest, which then simply gets
  // the focus back.
  while (next && next != from &&
         (!next->isEnabled() || (window && !next->isVisibleTo(window)) || !(next->focusPolicy() & Qt::TabFocus)))
    next = next->nextInFocusChain();
  if (next) next->setFocus(Qt::TabFocusReason);
}

void AddPrintHelpAndClose(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& printName,
                          std::function<void()> preview, std::function<void()> help, std::function<void()> close) {
  AddPrintMenu(owner, items, bar, printName, std::move(preview));
  AddHelpAndClose(items, bar, std::move(help), std::move(close));
}

bool FormulaPickerAvailable() { return PlottingWindowRegistered(kFormulaLibraryDialog.ClassName()); }

void OpenFormulaPicker() {
  if (QWidget* picker = CreatePlottingWindow(kFormulaLibraryDialog.ClassName())) ShowForm(picker, 1);
}

void RegisterPickerRows(const QString& windowClass, std::function<QWidget*()> current, int place,
                        std::function<QList<FormulaPickerCallerRow>()> rows, const QString& leftCaption,
                        const QString& rightCaption) {
  FormulaPickerCaller caller;
  caller.windowClass = windowClass;
  caller.current = std::move(current);
  caller.place = place;
  // The rows are asked for again at each call, so the answer follows the window's present mode.
  // With no applying row the result is empty.
  caller.mode = [rows = std::move(rows), leftCaption, rightCaption]() -> std::optional<FormulaPickerMode> {
    for (const FormulaPickerCallerRow& row : rows()) {
      if (!row.applies || !row.applies()) continue;
      FormulaPickerMode mode;
      QLineEdit* first = row.first ? row.first() : nullptr;
      QLineEdit* second = row.second ? row.second() : nullptr;
      // The first applying row decides: if it has no first field, the later rows are not tried.
      if (!first) return std::nullopt;
      mode.fields = {first};
      mode.listTest = row.stored;
      mode.exampleTest = row.exampleLine;
      if (second) {
        mode.fields << second;
        mode.layout = FormulaPickerLayout::TwoFields;
        mode.leftCaption = leftCaption;
        mode.rightCaption = rightCaption;
        mode.sideRadios = true;
        // The callback is stored in the mode and may run after the window has gone; the guarded
        // pointers then read as null.
        const QPointer<QLineEdit> a(first), b(second);
        mode.focusedSide = [a, b]() -> std::optional<FormulaPickerSide> {
          if (b && b->hasFocus()) return FormulaPickerSide::Right;
          if (a && a->hasFocus()) return FormulaPickerSide::Left;
          return std::nullopt;
        };
      }
      return mode;
    }
    return std::nullopt;
  };
  RegisterFormulaPickerCaller(std::move(caller));
}

bool PlainExampleLine(const QString& line) { return PassesLetterTest({true, QStringLiteral("KWY")}, line); }

FormulaSaveResult AppendFormulaLine(const QString& fileName, const QString& line) {
  // The empty functions carry their types so that the call fits the overload with two functions,
  // not the one taking a form and an output line.
  return SaveFormulaLine(fileName, line, std::function<bool(const QString&)>(),
                         std::function<QString(const QString&)>());
}

bool ReportFormulaSave(FormulaSaveResult result, const QString& fileName) {
  switch (result) {
    case FormulaSaveResult::Duplicate:
      ShowCatalogMessage(75, {}, MsgInformation);
      return false;
    case FormulaSaveResult::WriteFailed:
      ShowPlainMessage(FormulaFileWriteFailedText(fileName), MsgError);
      return false;
    case FormulaSaveResult::Invalid:
      // No message here: a caller that can get Invalid reports it itself, as
      // TForm1::Btn_Form_SpeichernClick does.
      return false;
    case FormulaSaveResult::Saved:
      return true;
  }
  return false;
}

}  // namespace kv
