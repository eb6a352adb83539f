// The window "Determinants".
#include "algebra/determinant_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/equation_grid.h"
#include "algebra/matrix_operations.h"
#include "core/number_text.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "platform/string_grid.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"

namespace kv {

QPointer<TForm82> Form82;

namespace {

constexpr int kDeterminantsHelpContext = 7500;

void AddDeterminantTextRow(ListingColumns& columns, const QString& text) {
  for (size_t c = 0; c < columns.size(); ++c) columns[c] << (c == 0 ? text : QString());
}

}  // namespace

TForm82::TForm82(QWidget* parent)
    : AlgebraWindow(kDeterminantWindow.ObjectName(), QStringLiteral("Determinants"), parent) {
  SetFormHelpContext(this, kDeterminantsHelpContext);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  Gb_Links = new QGroupBox(QStringLiteral("Determinant A"), Pan_Oben);
  Gb_Links->setObjectName(QStringLiteral("Gb_Links"));
  auto* gridBox = new QVBoxLayout(Gb_Links);
  StGd_Det = CreateNumberGrid(Gb_Links, QStringLiteral("StGd_Det"), 80);
  StGd_Det->setMinimumSize(400, 360);
  StGd_Det->installEventFilter(this);
  StGd_Det->viewport()->installEventFilter(this);
  gridBox->addWidget(StGd_Det);
  Lbl_EmptyCell = NewEmptyCellHint(Gb_Links);
  gridBox->addWidget(Lbl_EmptyCell);
  top->addWidget(Gb_Links, 1);
  auto* side = new QVBoxLayout;
  GroupBox1 = new QGroupBox(QStringLiteral("Options"), Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* options = new QHBoxLayout(GroupBox1);
  options->addWidget(new QLabel(QStringLiteral("Determinant order:"), GroupBox1));
  Sp_Anz_Unbekannt = new QSpinBox(GroupBox1);
  Sp_Anz_Unbekannt->setObjectName(QStringLiteral("Sp_Anz_Unbekannt"));
  Sp_Anz_Unbekannt->setRange(2, 10);
  Sp_Anz_Unbekannt->setValue(3);
  if (QLineEdit* edit = Sp_Anz_Unbekannt->findChild<QLineEdit*>()) edit->setReadOnly(true);
  connect(Sp_Anz_Unbekannt, &QSpinBox::valueChanged, this, [this](int v) {
    // Return in the box sends the order it holds again: the grid stays as it is.
    if (v == DeterminantOrder) return;
    // A new order empties the grid: typed values are saved or given up first; kept, the order stays.
    if (!MayReplaceCells()) {
      const bool blocked = Sp_Anz_Unbekannt->blockSignals(true);
      Sp_Anz_Unbekannt->setValue(DeterminantOrder);
      Sp_Anz_Unbekannt->blockSignals(blocked);
      return;
    }
    OrderChanged(v);
  });
  options->addWidget(Sp_Anz_Unbekannt);
  side->addWidget(GroupBox1);
  GroupBox2 = new QGroupBox(QStringLiteral("Result"), Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* result = new QGridLayout(GroupBox2);
  Lbl_Det_Text = new QLabel(QStringLiteral("Value of determinant:"), GroupBox2);
  Lbl_Det_Text->setObjectName(QStringLiteral("Lbl_Det_Text"));
  Lbl_Det_Text_2 = new QLabel(QStringLiteral("det A ="), GroupBox2);
  Lbl_Det_Text_2->setObjectName(QStringLiteral("Lbl_Det_Text_2"));
  Lbl_Wert = new QLabel(QStringLiteral("Lbl_Wert"), GroupBox2);
  Lbl_Wert->setObjectName(QStringLiteral("Lbl_Wert"));
  result->addWidget(Lbl_Det_Text, 0, 0, 1, 2);
  result->addWidget(Lbl_Det_Text_2, 1, 0);
  result->addWidget(Lbl_Wert, 1, 1);
  result->setRowMinimumHeight(0, 20);
  result->setRowMinimumHeight(1, 20);
  side->addWidget(GroupBox2);
  side->addStretch(1);
  top->addLayout(side);
  root->addWidget(Pan_Oben, 1);
  auto* buttons = new QHBoxLayout;
  Image2 = AddRowHelpButton(buttons, this, this, QStringLiteral("Image2"), [this] { Hilfe1Click(); });
  Btn_Berechnen = AddRowButton(buttons, this, this, QStringLiteral("Btn_Berechnen"), QStringLiteral("&Calculate"),
                               [this] { Btn_BerechnenClick(); });
  Btn_Fertig = AddRowButton(buttons, this, this, QStringLiteral("Btn_Fertig"), QStringLiteral("Cl&ose"),
                            [this] { close(); });
  root->addLayout(buttons);

  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, root);
  AddItem(nullptr, QStringLiteral("Schlieen1"), QStringLiteral("&Close"), [this] { close(); });
  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples"));
  examples->setObjectName(QStringLiteral("Beispiele1"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1"), [this] {
    if (MayReplaceCells()) RunExample(1);
  });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] {
    if (MayReplaceCells()) RunExample(2);
  });
  QMenu* file = bsSkinMainMenuBar1->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("Datei1"));
  AddItem(file, QStringLiteral("Laden1"), QStringLiteral("&Load"), [this] { Laden1Click(); });
  AddItem(file, QStringLiteral("Speichern1"), QStringLiteral("Save"), [this] { Speichern1Click(); });
  AddAlgebraPrintMenu(this, items_, bsSkinMainMenuBar1, [this] { Drucken1Click(); });
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });
  AdjustFormLayout(this, 0, 20, 0,
                   {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Gb_Links")});
  resize(662, 490);
}

void TForm82::FormCreate() {
  DeterminantFileLines.clear();
  DeterminantOrder = 3;
  const bool blocked = Sp_Anz_Unbekannt->blockSignals(true);
  Sp_Anz_Unbekannt->setValue(3);
  Sp_Anz_Unbekannt->blockSignals(blocked);
  OrderChanged(3);
}

void TForm82::OrderChanged(int value) {
  if (value < 2 || value > MaxMatrixOrder) return;
  DeterminantOrder = value;
  ShapeNumberGrid(
      StGd_Det, value, value, [](int c) { return QStringLiteral(" a %1").arg(c); },
      [](int r) { return IntegerText(r); });
  // The window widens with the order: the row numbers and every column stay in sight.
  StGd_Det->setMinimumWidth(std::max(400, GridWidthForColumns(StGd_Det)));
  ZeroNumberGrids({StGd_Det});
  SetControlsVisible(false, {Lbl_Det_Text, Lbl_Det_Text_2, Lbl_Wert});
  KeepCells();
}

void TForm82::KeepCells() { keptValues_ = GridValuesHeld({StGd_Det}); }

bool TForm82::MayReplaceCells() {
  AlignNumberGrids({StGd_Det});
  if (!TypedValuesDiffer(GridValuesHeld({StGd_Det}), keptValues_)) return true;
  return AskToSaveTypedValues([this] { return Speichern1Click(); });
}

void TForm82::closeEvent(QCloseEvent* event) {
  if (!MayReplaceCells()) {
    event->ignore();
    return;
  }
  AlgebraWindow::closeEvent(event);
}

void TForm82::SetOrderAlways(int value) {
  const bool blocked = Sp_Anz_Unbekannt->blockSignals(true);
  Sp_Anz_Unbekannt->setValue(value);
  Sp_Anz_Unbekannt->blockSignals(blocked);
  OrderChanged(Sp_Anz_Unbekannt->value());
}

void TForm82::Btn_BerechnenClick() {
  AlignNumberGrids({StGd_Det});
  ExtendedMatrix a{};
  for (int r = 1; r <= DeterminantOrder; ++r)
    for (int c = 1; c <= DeterminantOrder; ++c) {
      const std::optional<Extended> v = ReadGridCell(StGd_Det, c, r);
      if (!v) return;
      a[r][c] = *v;
    }
  SetControlsVisible(true, {Lbl_Det_Text, Lbl_Det_Text_2, Lbl_Wert});
  Lbl_Wert->setText(ShortText(MatrixDeterminant(DeterminantOrder, a)));
}

void TForm82::RunExample(int number) {
  static const QList<double> first = {-3, -1, -4, 3, 3, 2, 4, 3, 5};
  static const QList<double> second = {2, -1, 3, -2};
  const int n = number == 2 ? 2 : 3;
  const QList<double>& values = number == 2 ? second : first;
  SetOrderAlways(n);
  for (qsizetype i = 0; i < values.size(); ++i)
    StGd_Det->SetCells(int(i % n) + 1, int(i / n) + 1, ExampleCellText(values[i]));
  KeepCells();
  Btn_BerechnenClick();
}

void TForm82::Laden1Click() {
  // The file replaces the grid: typed values are saved or given up first.
  if (!MayReplaceCells()) return;
  const QString name = ChooseEquationFileToOpen(this, QStringLiteral("*.ldt"));
  if (name.isEmpty()) return;
  QStringList lines;
  const std::optional<EquationFileContents> contents =
      ReadCheckedEquationFile(name, EquationFileKind::Matrix, &lines,
                              {Sp_Anz_Unbekannt->minimum(), Sp_Anz_Unbekannt->maximum()});
  if (!contents) return;
  DeterminantFileLines = lines;
  SetOrderAlways(std::clamp(contents->columns, 2, MaxMatrixOrder));
  FillGridFromLines(StGd_Det, contents->coefficients, contents->columns);
  KeepCells();
}

bool TForm82::Speichern1Click() {
  AlignNumberGrids({StGd_Det});
  // A cell that holds no number would give a line that Open refuses.
  if (!GridCellsReadable({StGd_Det})) return false;
  const QString name = ChooseEquationFileToSave(this, QStringLiteral("*.ldt"), QStringLiteral("*.txt"));
  if (name.isEmpty()) return false;
  DeterminantFileLines = EquationFileLines(EquationFileKind::Matrix, DeterminantOrder, DeterminantOrder,
                                           GridValueCells(StGd_Det), {});
  if (!WriteEquationFile(name, DeterminantFileLines)) return false;
  KeepCells();
  return true;
}

void TForm82::Drucken1Click() {
  const int n = DeterminantOrder;
  CreateFormOnceMode(Form7, kDeterminantPrintMode);
  ListingColumns& columns = DeterminantPrintColumns;
  for (QStringList& column : columns) column.clear();
  AddDeterminantTextRow(columns, QStringLiteral("Order of the determinant: %1").arg(n));
  AddDeterminantTextRow(columns, QStringLiteral("Value of the determinant: det A = ") + Lbl_Wert->text());
  AddDeterminantTextRow(columns, QString());
  AddDeterminantTextRow(columns, QStringLiteral("DETERMINANT"));
  for (int r = 1; r <= n + 1; ++r)
    for (size_t c = 0; c < columns.size(); ++c)
      columns[c] << (r <= n && int(c) + 1 <= n ? StGd_Det->Cells(int(c) + 1, r) : QString());
  if (Form7) PreviewReport(Form7, &Form7->Rep2);
  for (QStringList& column : columns) column.clear();
}

void TForm82::Hilfe1Click() { ShowAlgebraHelp(kDeterminantsHelpContext, this); }

bool TForm82::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease && (watched == StGd_Det || watched == StGd_Det->viewport()))
    AlignNumberGrids({StGd_Det});
  return QWidget::eventFilter(watched, event);
}

bool TForm82::event(QEvent* event) {
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Determinants"));
  return QWidget::event(event);
}

}  // namespace kv
