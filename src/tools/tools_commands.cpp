/*
 * Hooks the tool windows into the program: a registrar receives a window class name and a factory
 * for each window, and two listing modes let the formula library's lists be printed. The listing
 * modes hold lambdas, not data, so titles, row counts and cells are worked out when the listing
 * asks for them. LibraryItems reads the lists of the open library window through Form125 at that
 * moment; with the window closed a listing has no rows.
 */
#include "tools/tools_commands.h"

#include <QListWidget>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "reports/listing_modes.h"
#include "tools/calculators/complex_calculator_window.h"
#include "tools/calculators/formula_library_window.h"
#include "tools/calculators/pocket_calculator_window.h"
#include "tools/diagrams/diagram_table_window.h"
#include "tools/games/game_commands.h"
#include "tools/numbers/number_logic_commands.h"
#include "tools/quantities/mandelbrot_julia_window.h"
#include "tools/quantities/unit_conversion_window.h"
#include "tools/school/degree_radian_window.h"
#include "tools/school/intersecting_lines_window.h"
#include "tools/school/number_line_window.h"
#include "tools/school/roman_numbers_window.h"
#include "tools/school/written_addition_window.h"
#include "tools/school/written_division_window.h"
#include "tools/school/written_exponentiation_window.h"
#include "tools/school/written_multiplication_window.h"

namespace kv {

namespace {

// The lambda keeps a reference to the QPointer, so the variable must outlive the returned
// function. It reads the pointer after CreateFormOnce has run, not when the factory is made.
template <class T>
std::function<QWidget*()> Factory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

// The items of one of the library window's lists, empty while the window is closed.
QStringList LibraryItems(QListWidget* TForm125::*box) {
  QStringList items;
  if (!Form125) return items;
  const QListWidget* list = Form125.data()->*box;
  // A null list pointer ends the loop at once and gives the same empty result as a closed window.
  for (int i = 0; list && i < list->count(); ++i) items << list->item(i)->text();
  return items;
}

void SwitchOnHeadings(ListingMode& m) {
  for (const char* label : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8"})
    m.headerSwitches.push_back({label, true});
}

ListingMode FormulaListingMode() {
  ListingMode m;
  m.mode = kFormulaListingMode;
  m.rowCount = [] { return int(LibraryItems(&TForm125::Lb_Formel).size()); };
  m.title = [] { return QStringLiteral("Formula library - Saved formulae"); };
  // Switches on QRLabel4 to QRLabel8; the loop below then appends false for 5, 7 and 8 again.
  // Those labels have two entries, so the order of these two steps matters: applied in sequence,
  // only QRLabel4 and QRLabel6 stay on.
  SwitchOnHeadings(m);
  for (const char* label : {"QRLabel7", "QRLabel5", "QRLabel8", "QRLabel9", "QRLabel10"})
    m.headerSwitches.push_back({label, false});
  m.headerCaptions.push_back({QStringLiteral("QRLabel6"), [] { return QStringLiteral("Formula"); }});
  // The name part before the entry's tab, the formula after it; an entry without a tab is all formula.
  const auto part = [](int row, bool name) {
    const QStringList items = LibraryItems(&TForm125::Lb_Formel);
    // Rows count from 1. Row 0 or a row past the end gives an empty entry, and both parts are then
    // a single blank.
    const QString entry = row >= 1 && row <= items.size() ? items[row - 1] : QString();
    const qsizetype tab = entry.indexOf(u'\t');
    if (tab < 0) return QLatin1Char(' ') + (name ? QString() : entry);
    // Only the first tab splits: "Area<tab>a*b" gives " Area" and " a*b", and a later tab stays in
    // the formula.
    return QLatin1Char(' ') + (name ? entry.left(tab) : entry.mid(tab + 1));
  };
  // The lambda takes part by value because the cell functions outlive this call.
  m.cells["QRLabel2"] = [part](int row, QString& text) { text = part(row, true); };
  m.cells["QRLabel4"] = [part](int row, QString& text) { text = part(row, false); };
  return m;
}

ListingMode ConstantListingMode() {
  ListingMode m;
  m.mode = kConstantListingMode;
  // Lb_Variable alone sets the number of rows; name, value and text of a constant are joined by
  // using the same row in three parallel lists.
  m.rowCount = [] { return int(LibraryItems(&TForm125::Lb_Variable).size()); };
  m.title = [] { return QStringLiteral("Formula library - Defined variables"); };
  SwitchOnHeadings(m);
  for (const char* label : {"QRLabel9", "QRLabel10"}) m.headerSwitches.push_back({label, false});
  m.headerCaptions.push_back({QStringLiteral("QRLabel6"), [] { return QStringLiteral("Variable"); }});
  m.headerCaptions.push_back({QStringLiteral("QRLabel7"), [] { return QStringLiteral("Value"); }});
  m.headerCaptions.push_back({QStringLiteral("QRLabel8"), [] { return QStringLiteral("Text"); }});
  m.cells["QRLabel2"] = [](int row, QString& text) { text = ListingCell(LibraryItems(&TForm125::Lb_Variable), row); };
  m.cells["QRLabel4"] = [](int row, QString& text) { text = ListingCell(LibraryItems(&TForm125::Lb_Wert), row); };
  m.cells["QRLabel5"] = [](int row, QString& text) {
    text = ListingCell(LibraryItems(&TForm125::Lb_Variable_Text), row);
  };
  return m;
}

}  // namespace

void RegisterToolsCommands(const ToolWindowRegistrar& registerWindow) {
  // An empty registrar skips the window factories and the game commands, while the listing modes
  // and number logic commands are registered all the same.
  if (registerWindow) {
    registerWindow(kFormulaLibraryWindow.ClassName(), Factory(Form125));
    registerWindow(kPocketCalculatorWindow.ClassName(), Factory(Form12));
    registerWindow(kComplexCalculatorWindow.ClassName(), Factory(Form85));
    registerWindow(kUnitConversionWindow.ClassName(), Factory(Form79));
    registerWindow(kMandelbrotJuliaWindow.ClassName(), Factory(Form130));
    registerWindow(kDiagramTableWindow.ClassName(), Factory(Form134));
    for (const NumberLogicWindow& window : NumberLogicWindows()) registerWindow(window.windowClass, window.factory);
    RegisterGameCommands(registerWindow);
    registerWindow(kNumberLineWindow.ClassName(), Factory(Form352));
    registerWindow(kRomanNumbersWindow.ClassName(), Factory(Form353));
    registerWindow(kWrittenAdditionWindow.ClassName(), Factory(Form354));
    registerWindow(kWrittenDivisionWindow.ClassName(), Factory(Form355));
    registerWindow(kWrittenMultiplicationWindow.ClassName(), Factory(Form356));
    registerWindow(kWrittenExponentiationWindow.ClassName(), Factory(Form357));
    registerWindow(kDegreeRadianWindow.ClassName(), Factory(Form73));
    registerWindow(kIntersectingLinesWindow.ClassName(), Factory(Form95));
  }
  RegisterListingMode(FormulaListingMode());
  RegisterListingMode(ConstantListingMode());
  RegisterNumberLogicCommands();
}

}  // namespace kv
