// The callers of the formula picker "Formula library": each window with a "Get formula" command
// registers a row, and the picker finds its caller by the first registered window (in the order of the
// caller table) that is open, asks it for its current mode and fills the fields that mode names.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "frames/formula_letters.h"

class QLineEdit;

namespace kv {

// How the picker shows the caller's fields: one field; two fields chosen by the side radios in the
// group "Gb_Auswahl1"; the two sides of an equation in "Gb_Auswahl2".
enum class FormulaPickerLayout { OneField, TwoFields, Equation };
enum class FormulaPickerSide { Left, Right };

// What the picker does for the caller's current mode.
struct FormulaPickerMode {
  QList<QPointer<QLineEdit>> fields;  // the field "&Use" fills (first) and, for two fields, the second
  FormulaLetterTest listTest;         // the lines of the saved list shown
  // The lines of the example library shown; empty: no bare P, without K, W and Y.
  std::function<bool(const QString& line)> exampleTest;
  FormulaPickerLayout layout = FormulaPickerLayout::OneField;
  QString leftCaption, rightCaption;  // the side radios' captions of two-field layouts
  bool sideRadios = false;            // Rb_Links and Rb_Rechts are shown
  // The side the caller's focused field selects at opening; none: "Left".
  std::function<std::optional<FormulaPickerSide>()> focusedSide;
};

struct FormulaPickerCaller {
  QString windowClass;                // TForm67
  std::function<QWidget*()> current;  // the open window, or null
  int place = 0;                      // its row in the caller table: earlier rows are asked first
  // The mode of the open window; none: the picker shows nothing and fills nothing.
  std::function<std::optional<FormulaPickerMode>()> mode;
};

// Adds a row (replacing one of the same class), kept in place order.
void RegisterFormulaPickerCaller(FormulaPickerCaller row);
void UnregisterFormulaPickerCaller(const QString& windowClass);
QList<FormulaPickerCaller> FormulaPickerCallers();
// The first row whose window is open, or nothing.
std::optional<FormulaPickerCaller> CurrentFormulaPickerCaller();

// The example-library test of a mode: its own, or no bare P without K, W and Y.
bool PassesExampleTest(const FormulaPickerMode& mode, const QString& line);

}  // namespace kv
