/*
 * Links the buttons of the operation windows to the operand dialogs that ask for a second object.
 * Dialogs and details windows enter their callbacks in two process-wide tables, and a constant
 * table of rows says which dialog, operation code, caption and example texts belong to a window,
 * button and line form. A window looks up its row with FindOperandRow and passes it to
 * RunOperandButton, which finds the registered dialog and drives it through its callbacks.
 * SubDialogOpCode and ExampleRunning are shared state: the first tells the dialog which operation
 * is meant, the second switches on the example pre-fill.
 */
#include "space/operand_protocol.h"

#include <QHash>

#include "core/decimal_separator.h"
#include "core/edit_masks.h"
#include "core/shared_state.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"
#include "space/space_state.h"

namespace kv {

namespace {

// The table is a function-local static, so it exists whenever the first registration comes, even
// one made during static initialisation. The second static makes EnrolTable run exactly once,
// directly after the table is constructed.
QHash<QString, OperandDialogSlot>& Dialogs() {
  static QHash<QString, OperandDialogSlot> dialogs;
  [[maybe_unused]] static const bool enrolled = EnrolTable(dialogs);
  return dialogs;
}

QHash<int, DetailsWindowSlot>& DetailsWindows() {
  static QHash<int, DetailsWindowSlot> windows;
  [[maybe_unused]] static const bool enrolled = EnrolTable(windows);
  return windows;
}

const QString kExampleMask = QStringLiteral("#999999,999;1; ");

OperandRow Row(const char* window, const char* button, OperandLineForm form, int code, const char* dialog,
               const char* caption, QStringList fields, QStringList prefill) {
  return {QString::fromLatin1(window), QString::fromLatin1(button), form, code, QString::fromLatin1(dialog),
          QString::fromLatin1(caption), std::move(fields), std::move(prefill)};
}

// Builds consecutive field names from a start number and a count: Fields(4, 6) gives Ed_4 to Ed_9,
// Fields(1, 3) gives Ed_1 to Ed_3.
QStringList Fields(int first, int count) {
  QStringList names;
  for (int i = 0; i < count; ++i) names << QStringLiteral("Ed_%1").arg(first + i);
  return names;
}

// The table writes its numbers with a point; with DecimalComma set, "1.5" becomes "1,5" before it
// goes into a field.
QString ExampleText(const QString& text) {
  QString t = text;
  if (DecimalComma) t.replace(u'.', u',');
  return t;
}

}  // namespace

// The class name is stored in upper case, and lookup and removal convert it the same way, so case
// never matters. Registering a class again replaces its earlier slot.
void RegisterOperandDialog(const QString& DialogClass, OperandDialogSlot Slot) {
  Dialogs()[DialogClass.toUpper()] = std::move(Slot);
}

void UnregisterOperandDialog(const QString& DialogClass) { Dialogs().remove(DialogClass.toUpper()); }

// The result points into the hash itself. Registering or removing a dialog can invalidate it, so
// look it up afresh for each run and don't store it.
const OperandDialogSlot* OperandDialog(const QString& DialogClass) {
  const auto found = Dialogs().constFind(DialogClass.toUpper());
  return found == Dialogs().constEnd() ? nullptr : &*found;
}

void RegisterDetailsWindow(DetailsKind Kind, DetailsWindowSlot Slot) { DetailsWindows()[int(Kind)] = std::move(Slot); }

void UnregisterDetailsWindow(DetailsKind Kind) { DetailsWindows().remove(int(Kind)); }

const DetailsWindowSlot* DetailsWindow(DetailsKind Kind) {
  const auto found = DetailsWindows().constFind(int(Kind));
  return found == DetailsWindows().constEnd() ? nullptr : &*found;
}

// Does nothing when the kind is not registered or has no createHidden callback, so an operation
// still runs without its details window. ReleaseDetails is just as tolerant.
void CreateDetailsHidden(DetailsKind Kind) {
  if (const DetailsWindowSlot* slot = DetailsWindow(Kind); slot && slot->createHidden) slot->createHidden();
}

void ReleaseDetails(DetailsKind Kind) {
  if (const DetailsWindowSlot* slot = DetailsWindow(Kind); slot && slot->release) slot->release();
}

// Window, button and line form together select a row: "&2. Line" of the point-direction line
// window gives code 3 for PointDirection and 4 for TwoPoint. In each row fields and prefill run in
// parallel, so the text at index i belongs to the field at index i. The list is built once and
// never changed, which keeps pointers to its rows valid for later use.
const QList<OperandRow>& OperandTable() {
  using F = OperandLineForm;
  static const QList<OperandRow> rows = {
      Row(kLinePointDirectionWindow.windowClass, "&Point", F::None, 2, kPointDistanceDialog.windowClass, "Distance of a point to a straight line", Fields(1, 3),
          {"2", "3", "-1"}),
      Row(kLinePointDirectionWindow.windowClass, "&2. Line", F::PointDirection, 3, kSecondLineDialog.windowClass, "Distance of 2 straight lines in P-D-Form",
          Fields(1, 6), {"-1", "-1", "3", "2", "0", "0"}),
      Row(kLinePointDirectionWindow.windowClass, "&2. Line", F::TwoPoint, 4, kSpaceTwoPointLineDialog.windowClass, "Distance of a line in P-D-Form and a line in 2-P-Form",
          Fields(4, 6), {"1", "2", "1", "1", "0", "2"}),
      Row(kLineTwoPointWindow.windowClass, "&Point", F::None, 5, kPointDistanceDialog.windowClass, "Distance of a point to the straight line", Fields(1, 3),
          {"1.5", "4.5", "2"}),
      Row(kLineTwoPointWindow.windowClass, "&2. Line", F::TwoPoint, 6, kSpaceTwoPointLineDialog.windowClass, "Distance of 2 straight lines in 2-P-Form", Fields(4, 6),
          {"1", "2", "3", "1", "0", "2"}),
      Row(kLineTwoPointWindow.windowClass, "&2. Line", F::PointDirection, 7, kSecondLineDialog.windowClass,
          "Distance of a straight line in P-D-Form and a straight line in 2-P-Form", Fields(1, 6),
          {"-1", "2", "4", "-3", "4", "5"}),
      Row(kPlanePointDirectionWindow.windowClass, "&Point", F::None, 8, kPointDistanceDialog.windowClass, "Distance of a point to the plane", Fields(1, 3),
          {"1", "-2", "2"}),
      Row(kPlanePointDirectionWindow.windowClass, "Li&ne", F::PointDirection, 9, kLinePlaneDialog.windowClass,
          "Distance of straight line in P-D-Form and plane in P-D-Form", Fields(1, 6), {"2", "-2", "1", "3", "1", "1"}),
      Row(kPlanePointDirectionWindow.windowClass, "Li&ne", F::TwoPoint, 10, kSpaceTwoPointLineDialog.windowClass, "Distance of straight line in 2P-Form and plane in P-D-Form",
          Fields(4, 6), {"1", "2", "1", "1", "0", "2"}),
      Row(kPlanePointDirectionWindow.windowClass, "&Line", F::PointDirection, 11, kLinePlaneDialog.windowClass,
          "Intersection point of straight line in P-D-Form and Plane in P-D-Form", Fields(1, 6),
          {"-3", "3", "-5", "1", "-4", "5"}),
      Row(kPlanePointDirectionWindow.windowClass, "&Line", F::TwoPoint, 12, kSpaceTwoPointLineDialog.windowClass,
          "Intersection point of straight line in 2P-Form and Plane in P-D-Form", Fields(4, 6),
          {"1", "2", "1", "1", "0", "2"}),
      Row(kPlaneThreePointWindow.windowClass, "&Point", F::None, 16, kPointDistanceDialog.windowClass, "Distance of a point to the plane", Fields(1, 3),
          {"1", "2", "3"}),
      Row(kPlaneThreePointWindow.windowClass, "&Line (distance)", F::PointDirection, 17, kLinePlaneDialog.windowClass,
          "Distance of straight line in P-D-Form and plane in 3P-Form", Fields(1, 6), {"1", "2", "2", "1", "1", "1"}),
      Row(kPlaneThreePointWindow.windowClass, "&Line (distance)", F::TwoPoint, 18, kSpaceTwoPointLineDialog.windowClass,
          "Distance of straight line in 2P-Form and plane in 3P-Form", Fields(4, 6), {"1", "2", "-2", "4", "-4", "0"}),
      Row(kPlaneThreePointWindow.windowClass, "&Line (intersection)", F::PointDirection, 19, kLinePlaneDialog.windowClass,
          "Intersection point of straight line in P-D-Form and Plane in 3P-Form", Fields(1, 6),
          {"1", "2", "2", "1", "1", "1"}),
      Row(kPlaneThreePointWindow.windowClass, "&Line (intersection)", F::TwoPoint, 20, kSpaceTwoPointLineDialog.windowClass,
          "Intersection point of line in 2P-Form and plane in 3P-Form", Fields(4, 6), {"1", "2", "-2", "-2", "-3", "-2"}),
      Row(kPlaneNormalFormWindow.windowClass, "&Point", F::None, 24, kPointDistanceDialog.windowClass, "Distance from point to plane", Fields(1, 3), {"1", "2", "3"}),
      Row(kPlaneNormalFormWindow.windowClass, "&Line (distance)", F::PointDirection, 25, kLinePlaneDialog.windowClass,
          "Distance of straight line in P-D-Form and Plane in N-Form", Fields(1, 6),
          {"-2", "-14", "11", "6.5", "1", "-1"}),
      Row(kPlaneNormalFormWindow.windowClass, "&Line (distance)", F::TwoPoint, 26, kSpaceTwoPointLineDialog.windowClass,
          "Distance of straight line in 2P-Form and Plane in N-Form", Fields(4, 6), {"-1", "2", "4", "-3", "4", "5"}),
      Row(kPlaneNormalFormWindow.windowClass, "&Line (intersection)", F::PointDirection, 27, kLinePlaneDialog.windowClass,
          "Intersection point of straight line in P-D-Form and Plane in N-Form", Fields(1, 6),
          {"1", "2", "2", "1", "1", "1"}),
      Row(kPlaneNormalFormWindow.windowClass, "&Line (intersection)", F::TwoPoint, 28, kSpaceTwoPointLineDialog.windowClass,
          "Intersection point of straight line in 2P-Form and Plane in N-Form", Fields(4, 6),
          {"-1", "2", "4", "-3", "4", "5"}),
      Row(kPlaneCoordinateFormWindow.windowClass, "&Point", F::None, 36, kPointDistanceDialog.windowClass, "Distance of a point to the plane", Fields(1, 3),
          {"1", "1", "1"}),
      Row(kPlaneCoordinateFormWindow.windowClass, "&Line (distance)", F::PointDirection, 37, kLinePlaneDialog.windowClass,
          "Distance of straight line in P-D-Form and plane in coordinate form", Fields(1, 6),
          {"1", "0", "1", "0", "1", "0"}),
      Row(kPlaneCoordinateFormWindow.windowClass, "&Line (distance)", F::TwoPoint, 38, kSpaceTwoPointLineDialog.windowClass,
          "Distance of straight line in 2P-Form and plane in Coordinate-Form", Fields(4, 6),
          {"1", "1", "1", "1", "1", "2"}),
      Row(kPlaneCoordinateFormWindow.windowClass, "&Line (intersection)", F::PointDirection, 39, kLinePlaneDialog.windowClass,
          "Intersection point of straight line in P-D-Form and plane in Coordinate-Form", Fields(1, 6),
          {"1", "-3", "1", "4", "6", "1"}),
      Row(kPlaneCoordinateFormWindow.windowClass, "&Line (intersection)", F::TwoPoint, 40, kSpaceTwoPointLineDialog.windowClass,
          "Intersection point of straight line in 2P-Form and plane in coordinate form", Fields(4, 6),
          {"2", "2", "1", "1", "0", "2"}),
  };
  return rows;
}

// The window name is compared without regard to case, but the button caption must match exactly,
// including the place of the "&". In the point-direction plane window "Li&ne" leads to the
// distance (codes 9 and 10) and "&Line" to the intersection (11 and 12), so moving an accelerator
// there changes the operation.
const OperandRow* FindOperandRow(const QString& Window, const QString& Button, OperandLineForm Form) {
  for (const OperandRow& row : OperandTable())
    if (row.window.compare(Window, Qt::CaseInsensitive) == 0 && row.button == Button && row.form == Form) return &row;
  return nullptr;
}

bool RunOperandButton(const OperandRun& Run) {
  if (!Run.row) return false;
  const OperandDialogSlot* dialog = OperandDialog(Run.row->dialog);
  // Everything that can be checked beforehand is checked here, before the details window or
  // SubDialogOpCode is touched.
  if (!dialog || !dialog->create) return false;
  CreateDetailsHidden(Run.details);
  // Set before the dialog is created, so that its construction and its commands can already see
  // which operation is running.
  SubDialogOpCode = Run.row->code;
  QWidget* form = dialog->create();
  // A failed creation gives back the details window requested above; SubDialogOpCode keeps the new
  // code.
  if (!form) {
    ReleaseDetails(Run.details);
    return false;
  }
  form->setWindowTitle(Run.row->caption);
  if (ExampleRunning) {
    QList<MaskEdit*> edits;
    // Names the dialog does not have are skipped, so edits may be shorter than the row's field
    // list.
    for (const QString& name : Run.row->fields)
      if (auto* edit = form->findChild<MaskEdit*>(name)) edits << edit;
    SetDecimalEditMasks(edits, kExampleMask);
    // Each text is matched by its field's name and not by its position in edits. If Ed_2 were
    // missing, Ed_3 would still get the third text. The shorter of the two lists ends the loop.
    for (qsizetype i = 0; i < Run.row->fields.size() && i < Run.row->prefill.size(); ++i)
      if (auto* edit = form->findChild<MaskEdit*>(Run.row->fields[i])) edit->SetText(ExampleText(Run.row->prefill[i]));
    AlignMaskEditTexts(edits);
    // An operand example goes straight to the dialog's graph. When ExampleRunning is set without
    // exampleMode, the dialog calculates first and is then shown with its result below.
    if (Run.exampleMode) {
      if (dialog->graph) dialog->graph();
    } else if (dialog->calculate) {
      dialog->calculate();
    }
  }
  // The release follows the show callback, which is modal for dialogs registered through
  // RegisterOperandDialogForm, so the details window lasts as long as the user works in the
  // dialog. In example mode nothing is shown, and with releaseInExampleMode false the details
  // window stays for the caller to release.
  if (!Run.exampleMode) {
    if (dialog->show) dialog->show();
    ReleaseDetails(Run.details);
  } else if (Run.releaseInExampleMode) {
    ReleaseDetails(Run.details);
  }
  return true;
}

}  // namespace kv
