#include "plotting/function_building_windows.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <utility>

#include "core/messages.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "graph2d/Unit2.h"
#include "plotting/plotting_windows.h"

namespace kv {

QLineEdit* NewUpperCaseEdit(QWidget* parent, const QString& name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(cursor);
  });
  return edit;
}

QAction* AddNamedItem(QWidget* owner, QHash<QString, QAction*>& items, QMenu* menu, const QString& name,
                      const QString& caption, std::function<void()> run) {
  auto* item = new QAction(caption, owner);
  item->setObjectName(name);
  if (run) QObject::connect(item, &QAction::triggered, owner, [run = std::move(run)] { run(); });
  if (menu) menu->addAction(item);
  items.insert(name, item);
  return item;
}

void ShowGraphWindowModally(const std::function<void()>& cleanUp) {
  try {
    CreateFormOnce(Form2);
    ShowForm(Form2, 1);
  } catch (...) {
    if (cleanUp) cleanUp();
    throw;
  }
  if (cleanUp) cleanUp();
}

bool FormulaPickerAvailable() { return PlottingWindowRegistered(QStringLiteral("TForm113")); }

void OpenFormulaPicker() {
  if (QWidget* picker = CreatePlottingWindow(QStringLiteral("TForm113"))) ShowForm(picker, 1);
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
