// The saved formula list, the marks and the field keys of the two windows of mathematical functions.
#include "plotting/mathematical_functions_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <utility>

#include "core/edit_masks.h"
#include "core/ini_access.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "frames/formula_list.h"
#include "frames/window_parts.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "plotting/function_building_windows.h"

namespace kv {

// Links a list of saved formulas, the formula fields and the six marks for windows derived from
// this class, which supply their own fields, formula menu and focus ring through virtual methods.
// Formulas reach the list box from the saved file or the example library, and exampleLibraryMode_
// decides whether the save and delete menus are on offer. For the marks, ReadMarkNumbers has to
// succeed before HandOverMarks copies the values to the graph's shared state. The installed event
// filter ties the fields to selection, popups and the Enter key.
MathematicalFunctionsWindow::MathematicalFunctionsWindow(const WindowKey& window, const QString& caption,
                                                         int helpContext, QWidget* parent)
    : PlotWindowFrame(window, caption, helpContext, parent) {}

MathematicalFunctionsWindow::~MathematicalFunctionsWindow() = default;

// Has to run before BuildListPopup, which connects to Lb_Formeln. The custom context menu policy
// makes Qt emit the request signal that the popup hangs on.
QListWidget* MathematicalFunctionsWindow::NewFormulaListBox(QWidget* parent, std::function<void()> use) {
  Lb_Formeln = new QListWidget(parent);
  Lb_Formeln->setObjectName(QStringLiteral("Lb_Formeln"));
  Lb_Formeln->setToolTip(QStringLiteral("Double-click to use formula"));
  Lb_Formeln->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Lb_Formeln, &QListWidget::itemDoubleClicked, this, [use = std::move(use)] { use(); });
  return Lb_Formeln;
}

QLineEdit* MathematicalFunctionsWindow::NewFormulaField(QWidget* parent, const QString& name) {
  QLineEdit* edit = NewUpperCaseEdit(parent, name);
  // Pop_Speichern is looked up when the menu is requested, so a field may be created before that
  // popup exists. The signal comes only under the custom policy that SaveFormulaPopups sets.
  connect(edit, &QWidget::customContextMenuRequested, this, [this, edit](const QPoint& at) {
    if (Pop_Speichern) Pop_Speichern->exec(edit->mapToGlobal(at));
  });
  edit->installEventFilter(this);
  return edit;
}

void MathematicalFunctionsWindow::FillNumberFields(const QList<MaskEdit*>& fields, const QString& mask,
                                                   const QList<QPair<QString, QString>>& values) {
  SetDecimalEditMasks(fields, mask);
  for (MaskEdit* edit : fields) {
    QString text = QStringLiteral("0");
    // Values are matched by object name, so a field must be named before this call. If a name
    // occurs twice in the list, the last entry wins; a field without an entry gets 0.
    for (const auto& [name, value] : values)
      if (name == edit->objectName()) text = value;
    edit->SetText(text);
  }
  AlignMaskEditTextsOrZero(fields);
}

void MathematicalFunctionsWindow::FlipDisplayGroup(bool& shown, const char* section, bool store) {
  if (!shown) {
    ShowDisplayGroup(true, false);
    shown = true;
    if (store) IniWriteBool(GlobalIni, section, "All", true);
    return;
  }
  ShowDisplayGroup(false, true);
  shown = false;
  if (store) IniWriteBool(GlobalIni, section, "All", false);
  // A hidden mark must not stay checked, because HandOverMarks goes by the boxes and not by
  // whether they can be seen.
  for (QCheckBox* check : markBoxes_) check->setChecked(false);
}

void MathematicalFunctionsWindow::FocusTopPanel() {
  if (Pan_Oben->focusPolicy() != Qt::NoFocus && Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void MathematicalFunctionsWindow::BuildListPopup(const QString& deleteName, std::function<void()> use,
                                                 std::function<void()> remove) {
  Pop_Loeschen = new QMenu(this);
  Pop_Loeschen->setObjectName(QStringLiteral("Pop_Loeschen"));
  popUse_ = AddItem(Pop_Loeschen, QStringLiteral("Formelverwenden1"), QStringLiteral("Use formula"), std::move(use));
  popSeparator_ = Pop_Loeschen->addSeparator();
  popDelete_ = AddItem(Pop_Loeschen, deleteName, QStringLiteral("Delete formula"), std::move(remove));
  connect(Pop_Loeschen, &QMenu::aboutToShow, this, [this] { Pop_LoeschenPopup(); });
  // For a scroll area such as the list, Qt reports the position in viewport coordinates, so the
  // viewport has to do the mapping.
  connect(Lb_Formeln, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { Pop_Loeschen->exec(Lb_Formeln->viewport()->mapToGlobal(at)); });
}

void MathematicalFunctionsWindow::Pop_LoeschenPopup() {
  const bool entries = Lb_Formeln->count() > 0;
  // Deleting works on the saved file, while the list now shows the library, so the delete item is
  // withheld.
  if (exampleLibraryMode_) {
    popSeparator_->setVisible(false);
    popDelete_->setVisible(false);
    return;
  }
  popUse_->setVisible(entries);
  popSeparator_->setVisible(entries);
  popDelete_->setVisible(entries);
}

void MathematicalFunctionsWindow::LoadSavedFormulaList() {
  Lb_Formeln->clear();
  Lb_Formeln->addItems(LoadFormulaListFile(SavedFormulaFile()));
  SaveFormulaPopups();
}

void MathematicalFunctionsWindow::FillSavedFormulaList() {
  Lb_Formeln->clear();
  Lb_Formeln->addItems(LoadFormulaListFile(ExampleFormulaFile()));
  if (Lb_Formeln->count() > 0) Lb_Formeln->setCurrentRow(0);
}

void MathematicalFunctionsWindow::SaveFormulaPopups() {
  // Under the default policy a field shows the standard edit menu of QLineEdit, and the save popup
  // no longer opens.
  for (QLineEdit* edit : FormulaFields())
    edit->setContextMenuPolicy(exampleLibraryMode_ ? Qt::DefaultContextMenu : Qt::CustomContextMenu);
}

void MathematicalFunctionsWindow::BspBib_LadenClick(QObject* Sender) {
  QAction* loadItem = Item(QStringLiteral("BspBib_Laden"));
  if (Sender == loadItem) {
    if (Lb_Formeln->count() > 0 && AskCatalogMessage(160, {}, MsgConfirmation, MbYes | MbNo) != MrYes) return;
    // Set before SaveFormulaPopups, which reads the mode. The disabled formula menu and the
    // missing popup together keep library mode from saving formulas.
    exampleLibraryMode_ = 1;
    FormulaMenu()->menuAction()->setEnabled(false);
    loadItem->setEnabled(false);
    SaveFormulaPopups();
    FillSavedFormulaList();
    return;
  }
  // Replacing the saved file asks whenever it holds a formula, shown in this window or not.
  const bool ask = Lb_Formeln->count() > 0 || FormulaFileHasLines(SavedFormulaFile());
  if (ask && AskCatalogMessage(161, {}, MsgWarning, MbYes | MbNo) != MrYes) return;
  FillSavedFormulaList();
  exampleLibraryMode_ = 0;
  FormulaMenu()->menuAction()->setEnabled(true);
  SaveFormulaPopups();
  if (!CopyExampleFormulaList(ExampleFormulaFile(), SavedFormulaFile()))
    ShowPlainMessage(FormulaFileWriteFailedText(SavedFormulaFile()), MsgError);
}

void MathematicalFunctionsWindow::DeleteSelectedFormula() {
  QListWidgetItem* item = Lb_Formeln->currentItem();
  if (!item) return;
  const QString entry = item->text();
  if (AskCatalogMessage(10, {QStringLiteral("[ ") + entry + QStringLiteral(" ]")}, MsgConfirmation,
                        MbYes | MbNo) != MrYes)
    return;
  const QString file = SavedFormulaFile();
  // The file comes first: if it can't be written, the list keeps the entry and still agrees with
  // the file.
  if (!DeleteFormulaLines(file, {entry})) {
    ShowPlainMessage(FormulaFileWriteFailedText(file), MsgError);
    return;
  }
  // takeItem hands ownership to the caller, so the item has to be deleted here.
  delete Lb_Formeln->takeItem(Lb_Formeln->row(item));
}

bool MathematicalFunctionsWindow::ReadMarkNumbers(const MarkFields& fields,
                                                  QList<std::optional<double>>& numbers) const {
  // The result is indexed by number field, not by mark. Unchecked marks are skipped, so whatever
  // stands in their fields can't stop the handover.
  numbers.resize(numberEdits_.size());
  for (std::size_t mark = 0; mark < fields.size(); ++mark) {
    if (!markBoxes_[mark]->isChecked()) continue;
    for (const int field : fields[mark]) {
      if (field < 0) continue;
      numbers[field] = ReadFieldNumber(numberEdits_[field]);
      if (!numbers[field]) return false;
    }
  }
  return true;
}

// Dereferences the numbers without testing them. It therefore needs a ReadMarkNumbers that
// returned true for the same fields, with the boxes unchanged since.
void MathematicalFunctionsWindow::HandOverMarks(const MarkFields& fields,
                                                const QList<std::optional<double>>& numbers) const {
  struct Mark {
    quint8& flag;
    double* first;
    double* second;
  };
  // The order must match markBoxes_ and the rows of `fields`. A null `second` marks a single line,
  // which has no end value.
  const Mark marks[] = {{MarkLineX1, &MarkLineX1Value, nullptr},       {MarkLineX2, &MarkLineX2Value, nullptr},
                        {MarkRangeX, &MarkRangeXFrom, &MarkRangeXTo}, {MarkLineY1, &MarkLineY1Value, nullptr},
                        {MarkLineY2, &MarkLineY2Value, nullptr},       {MarkRangeY, &MarkRangeYFrom, &MarkRangeYTo}};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const Mark& m = marks[i];
    m.flag = markBoxes_[i]->isChecked() ? 1 : 0;
    // An unchecked mark clears just its flag; its earlier values stay in the shared state.
    if (!m.flag) continue;
    *m.first = *numbers[fields[i][0]];
    if (m.second) *m.second = *numbers[fields[i][1]];
  }
}

void MathematicalFunctionsWindow::MoveFocusOn(QWidget* from) {
  const QList<QWidget*> chain = FocusRing(from);
  const qsizetype at = chain.indexOf(from);
  if (at < 0) return;
  // Walks once round the ring and ends at the start itself. With four fields and `at` 2 the steps
  // try 3, 0, 1 and 2, so hidden or disabled fields are passed over without looping forever.
  for (qsizetype step = 1; step <= chain.size(); ++step) {
    QWidget* next = chain[(at + step) % chain.size()];
    if (next->isVisibleTo(this) && next->isEnabled()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

bool MathematicalFunctionsWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  const QList<QLineEdit*> formulae = FormulaFields();
  const qsizetype formula = formulae.indexOf(qobject_cast<QLineEdit*>(watched));
  const bool isFormula = formula >= 0;
  const bool isNumber = numberEdits_.contains(qobject_cast<MaskEdit*>(watched));
  if (!widget || (!isFormula && !isNumber)) return PlotWindowFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        MoveFocusOn(widget);
        // Returning true consumes Enter, so neither the field nor the window sees the key.
        return true;
      }
      if (isFormula && TypedCommaAsPoint(formulae[formula], event)) return true;
      break;
    }
    case QEvent::FocusIn:
    case QEvent::MouseButtonPress:
      if (isFormula) {
        // Entering or clicking a formula field makes it the chosen one, and its popup policy is
        // brought in line with the current mode.
        SelectFormula(int(formula));
        SaveFormulaPopups();
      }
      break;
    case QEvent::MouseButtonRelease:
    case QEvent::FocusOut:
      if (isNumber) NumberFieldMouseAndFocus(static_cast<MaskEdit*>(watched), event);
      break;
    default:
      break;
  }
  return PlotWindowFrame::eventFilter(watched, event);
}

}  // namespace kv
