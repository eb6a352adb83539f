#include "plotting/function_building_windows.h"

#include "core/window_keys.h"
#include "plotting/formula_picker.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <utility>

#include "core/messages.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "plotting/plotting_windows.h"

namespace kv {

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
  caller.mode = [rows = std::move(rows), leftCaption, rightCaption]() -> std::optional<FormulaPickerMode> {
    for (const FormulaPickerCallerRow& row : rows()) {
      if (!row.applies || !row.applies()) continue;
      FormulaPickerMode mode;
      QLineEdit* first = row.first ? row.first() : nullptr;
      QLineEdit* second = row.second ? row.second() : nullptr;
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
  QStringList lines;
  if (!LoadTextLinesQuiet(fileName, lines)) {
    if (QFileInfo::exists(fileName)) return FormulaSaveResult::WriteFailed;
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    return SaveTextLines(fileName, {line}) ? FormulaSaveResult::Saved : FormulaSaveResult::WriteFailed;
  }
  if (lines.contains(line)) return FormulaSaveResult::Duplicate;
  return AppendTextLines(fileName, {line}) ? FormulaSaveResult::Saved : FormulaSaveResult::WriteFailed;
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
      return false;
    case FormulaSaveResult::Saved:
      return true;
  }
  return false;
}

}  // namespace kv
