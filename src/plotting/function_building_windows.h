// What the windows on how functions are built (curve families, piecewise functions, Fourier series,
// harmonic synthesis) share with the other plotting windows: the formula menus and field keys, the
// formula picker slot and the saving of a formula line.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "core/named_actions.h"
#include "frames/formula_letters.h"
#include "frames/formula_list.h"
#include "frames/topic_window_frame.h"  // AddLayoutMenu, AddPrintMenu, AddHelpAndClose, ShowGraphWindowModally
#include "platform/widget_declarations.h"

namespace kv {

// The menu bar "bsSkinMainMenuBar1" of `window`, set as its layout's menu bar.
QMenuBar* NewPlotMenuBar(QWidget* window);

// "&Formula" ("Get formula", "Save formula" with the three forms, a separator, "&All formulae") and the
// popup "PopupMenu1" of the formula fields ("Get formula" and the three forms); a form item runs `save`
// with itself. Without `captions` the form items are left for the window to caption.
struct FormulaMenus {
  QMenu* formula = nullptr;
  QMenu* save = nullptr;
  QMenu* popup = nullptr;
};
FormulaMenus AddFormulaMenus(QWidget* owner, NamedActions& items, QMenuBar* bar, std::function<void()> get,
                             std::function<void(QObject* item)> save, std::function<void()> all, bool captions = true);
// `popup` opens on a right click in each field.
void ShowPopupInFields(QWidget* owner, QMenu* popup, const QList<QLineEdit*>& fields);
// "Get formula" (Formelholen1, Formelholen2) waits for the formula picker, "&All formulae" for the listing.
void RefreshFormulaItems(const NamedActions& items);
// "&All formulae": the listing of the saved formulae.
void ShowAllFormulae();

// The form a save item stands for: M_Param… and …Parameterform… parametric, M_polar…, M_Polar… and
// …Polarform… polar, any other current.
FormulaForm FormulaFormOfItem(const QObject* item);
// "Save formula" of a formula of x: message 74 naming `function` when it is empty or no formula of x,
// else the formula in the item's form appended to the saved file.
void SaveFormulaOfItem(const QObject* item, const QString& formula, const QString& function);

// A "," typed in the formula field becomes "." without decimal comma; true when the key was used up.
bool TypedCommaAsPoint(QLineEdit* field, const QEvent* event);
// A click in the number field selects its text; leaving it aligns it.
void NumberFieldMouseAndFocus(MaskEdit* field, const QEvent* event);
// Enter: the focus goes on from `from` to `next` or, when that is disabled or takes no Tab (or, with
// `window`, is hidden in it), along the focus chain.
void FocusOnAlongChain(QWidget* from, QWidget* next, const QWidget* window = nullptr);


// The print menu, then help and close.
void AddPrintHelpAndClose(QWidget* owner, NamedActions& items, QMenuBar* bar, const QString& printName,
                          std::function<void()> preview, std::function<void()> help, std::function<void()> close);

// The formula picker of its own module: "Get formula" waits until it registers.
bool FormulaPickerAvailable();
void OpenFormulaPicker();

// What the formula picker needs of one caller mode: when it applies, the fields it remembers (and
// "&Use" writes: the first, or the second for "Right"), and the letter test of the stored lines.
struct FormulaPickerCallerRow {
  QString windowClass;               // TForm25
  QString mode;                      // for tests and reports: "Rb_Param"
  std::function<bool()> applies;     // the caller is open in this mode
  std::function<QLineEdit*()> first;   // the field "&Use" fills (for "Left")
  std::function<QLineEdit*()> second;  // the "Right" field of a two-formula caller, else empty
  FormulaLetterTest stored;          // the lines of fornorm.fxx it lists
  std::function<bool(const QString& line)> exampleLine;  // the lines of the example library it lists
};

// Registers a window's rows with the formula picker at its place in the caller table: the picker
// takes the first row that applies; a row with a second field shows the side radios with the two
// captions, and the focused field chooses the side at opening.
void RegisterPickerRows(const QString& windowClass, std::function<QWidget*()> current, int place,
                        std::function<QList<FormulaPickerCallerRow>()> rows, const QString& leftCaption = {},
                        const QString& rightCaption = {});

// The example-library test of the callers without one of their own: no bare P, none of K, W and Y.
bool PlainExampleLine(const QString& line);

// Appends `line` to the saved formula file unless an equal line is there (a missing file is created), as
// SaveFormulaLine stores a formula.
FormulaSaveResult AppendFormulaLine(const QString& fileName, const QString& line);
// Shows the message of a save result (75 for a duplicate, the write failure); true when saved.
bool ReportFormulaSave(FormulaSaveResult result, const QString& fileName);

}  // namespace kv
