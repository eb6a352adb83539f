/*
 * Connects the algebra windows to the main window's topic commands, the graph window and the
 * report's print and listing modes. What it hands over are mostly small callbacks over the
 * windows' global QPointer variables. Nothing is opened or read during registration by the
 * callbacks built here; each looks at its variable when it is called, so a window may be opened,
 * closed and opened again without registering anew. The factories create a window that is missing,
 * while the report sources only read one that is open and otherwise answer with no value, a null
 * list or an empty caption.
 */
#include "algebra/algebra_commands.h"

#include <QListWidget>
#include <QPointer>
#include <QSpinBox>

#include "algebra/affine_map_graph.h"
#include "algebra/affine_map_operations_window.h"
#include "algebra/affine_map_window.h"
#include "algebra/complex_system_window.h"
#include "algebra/determinant_window.h"
#include "algebra/differential/de_graph_rows.h"
#include "algebra/differential/direction_field_window.h"
#include "algebra/differential/equation_system_window.h"
#include "algebra/differential/first_order_window.h"
#include "algebra/differential/formulae_window.h"
#include "algebra/differential/second_order_window.h"
#include "algebra/differential/solution_tables.h"
#include "algebra/equation_grid.h"
#include "algebra/equations/equation_windows.h"
#include "algebra/equations/nonlinear_formulae_window.h"
#include "algebra/equations/nonlinear_system_window.h"
#include "algebra/gaussian_algorithm_window.h"
#include "algebra/linear_system_results_view.h"
#include "algebra/linear_system_window.h"
#include "algebra/matrix_window.h"
#include "algebra/numbers/number_windows.h"
#include "algebra/overdetermined_system_window.h"
#include "algebra/vectors/parallelepipedal_product_window.h"
#include "algebra/vectors/scalar_product_window.h"
#include "algebra/vectors/triple_product_window.h"
#include "algebra/vectors/vector_addition_window.h"
#include "algebra/vectors/vector_product_window.h"
#include "algebra/vectors/vector_projection_window.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_registries.h"
#include "platform/mask_edit.h"
#include "reports/affine_map_reports.h"
#include "reports/listing_modes.h"
#include "reports/vector_sheets.h"

namespace kv {

namespace {

// Turns a window variable into a factory. The lambda keeps a reference to the variable itself, not
// a copy of its pointer, so it sees later changes; the variable must therefore outlive the
// registration, as the global form variables do.
template <class T>
AlgebraWindowFactory Factory(QPointer<T>& variable) {
  // CreateFormOnce fills the variable, so the pointer is read only after it. The explicit return
  // type turns the T* into the QWidget* that the factory type promises.
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

// The sheet source of a vector window: its fields while it is open.
template <class T>
VectorSheetSource SheetSource(QPointer<T>& variable) {
  // A closed window gives nullopt instead of empty fields, so the caller can tell "not open" from
  // "open with nothing typed". The fields are read anew on each call and thus show the current
  // input.
  return [&variable]() -> std::optional<VectorSheetFields> {
    if (!variable) return std::nullopt;
    return variable->SheetFields();
  };
}

}  // namespace

// An empty `registerWindow` skips just the block of topic windows below; it is still passed on to
// the equation and number windows, and the print modes, graph rows and listing modes are
// registered regardless.
void RegisterAlgebraCommands(const AlgebraWindowRegistration& registerWindow) {
  if (registerWindow) {
    registerWindow(kMatrixWindow.ClassName(), Factory(Form33));
    registerWindow(kDeterminantWindow.ClassName(), Factory(Form82));
    registerWindow(kLinearSystemWindow.ClassName(), Factory(Form15));
    registerWindow(kGaussianAlgorithmWindow.ClassName(), Factory(Form234));
    registerWindow(kComplexSystemWindow.ClassName(), Factory(Form202));
    registerWindow(kOverdeterminedSystemWindow.ClassName(), Factory(Form232));
    registerWindow(kAffineMapWindow.ClassName(), Factory(Form99));
    registerWindow(kVectorProductWindow.ClassName(), Factory(Form38));
    registerWindow(kScalarProductWindow.ClassName(), Factory(Form18));
    registerWindow(kParallelepipedalProductWindow.ClassName(), Factory(Form19));
    registerWindow(kVectorProjectionWindow.ClassName(), Factory(Form43));
    registerWindow(kTripleProductWindow.ClassName(), Factory(Form83));
    registerWindow(kAlgebraVectorAdditionWindow.ClassName(), Factory(Form17));
    registerWindow(kFirstOrderWindow.ClassName(), Factory(Form116));
    registerWindow(kSecondOrderWindow.ClassName(), Factory(Form132));
    registerWindow(kEquationSystemWindow.ClassName(), Factory(Form133));
    registerWindow(kDirectionFieldWindow.ClassName(), Factory(Form224));
    registerWindow(kNonlinearSystemWindow.ClassName(), Factory(Form233));
    registerWindow(kFormulaeWindow.ClassName(), Factory(Form23));
    registerWindow(kNonlinearFormulaeWindow.ClassName(), Factory(Form236));
  }
  RegisterEquationWindows(registerWindow);
  RegisterNumberWindows(registerWindow);
  // Five product and projection windows share one kind of sheet and differ by print mode and
  // source. Vector addition, the last of the six, has a sheet mode of its own.
  RegisterPrintMode(VectorSheetMode(kVectorProductPrintMode, SheetSource(Form38)));
  RegisterPrintMode(VectorSheetMode(kScalarProductPrintMode, SheetSource(Form18)));
  RegisterPrintMode(VectorSheetMode(kBoxProductPrintMode, SheetSource(Form19)));
  RegisterPrintMode(VectorSheetMode(kProjectionPrintMode, SheetSource(Form43)));
  RegisterPrintMode(VectorSheetMode(kTripleProductPrintMode, SheetSource(Form83)));
  RegisterPrintMode(VectorAdditionSheetMode(SheetSource(Form17)));
  // Here the QPointer variables are passed themselves, with no factory around them.
  RegisterGraphTopicForm(kAffineMapWindow.ClassName(), Form99);
  RegisterGraphTopicForm(kAffineMapOperationsWindow.ClassName(), Form100);
  RegisterAffineMapGraphRows();
  RegisterFirstOrderDEWindow();
  RegisterSecondOrderDEWindow();
  RegisterDESystemWindow();
  RegisterDEGraphRows();
  RegisterDirectionFieldWindow();
  RegisterSavedEquationLists();
  RegisterSolutionTables();
  // Three sources for the reports: the fields of the affine map window as one snapshot, then the
  // two lists of the operations window. The lists come as live pointers, null while that window is
  // closed, so they are good only as long as it stays open.
  RegisterAffineMapReports(
      []() -> std::optional<AffineSheetFields> {
        // A QPointer turns null when its window is destroyed, so this one check covers a window
        // never opened and one already deleted. All accesses to Form99 below rely on it.
        if (!Form99) return std::nullopt;
        AffineSheetFields fields;
        const QList<MaskEdit*> points = Form99->PointEdits();
        // All 24 point fields are copied as text, whatever the number of points in use; `count`
        // carries that number separately. The loop relies on PointEdits() returning at least 24
        // fields.
        for (int k = 0; k < 24; ++k) fields.points[std::size_t(k)] = points[k]->Text();
        fields.count = Form99->Sp_Punktezahl->value();
        const QList<MaskEdit*> map = Form99->MapEdits();
        // The six map texts must be in place before the check below, which compares them with the
        // chosen preset.
        for (int k = 0; k < 6; ++k) fields.map[std::size_t(k)] = map[k]->Text();
        // A matrix typed over a chosen standard transformation is no longer that transformation.
        if (const QListWidgetItem* item = Form99->Lb_Trans_art->currentItem();
            item && item->isSelected() && AffineFieldsHoldPreset(fields.map, Form99->Lb_Trans_art->row(item)))
          fields.standardMap = item->text();
        // The output lines are copied as text in list order, so the snapshot stays valid after the
        // list changes.
        for (int i = 0; i < Form99->Lb_Ausgabe->count(); ++i) fields.output << Form99->Lb_Ausgabe->item(i)->text();
        return fields;
      },
      []() -> const QListWidget* { return Form100 ? Form100->Lb_Verknuepf : nullptr; },
      []() -> const QListWidget* { return Form100 ? Form100->Lb_Koord : nullptr; });
  // The caption is looked up when the mode asks for it, since which equation window is open
  // changes; with none open it is an empty string.
  RegisterListingMode(EquationListingMode([] {
    const EquationGridWindow* opener = OpenEquationWindow();
    return opener ? opener->Settings().caption : QString();
  }));
  RegisterListingMode(GaussListingMode());
  RegisterListingMode(MatrixListingMode());
  RegisterListingMode(DeterminantListingMode());
}

}  // namespace kv
