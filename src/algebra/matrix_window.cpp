// The window "Matrices".
#include "algebra/matrix_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/equation_grid.h"
#include "algebra/matrix_result_window.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/significant_text.h"
#include "core/typed_values_question.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "frames/window_parts.h"
#include "platform/mask_edit.h"
#include "platform/string_grid.h"

namespace kv {

QPointer<TForm33> Form33;

namespace {

constexpr int kMatricesHelpContext = 7400;
const char kFactorMask[] = "#999999,999;1; ";
const double kExampleA[3][3] = {{-3, -1, -4}, {3, 3, 2}, {4, 3, 5}};
const double kExampleB[3][3] = {{1, 5, 2}, {0, 3, 2}, {2, 3, 2}};
const char* const kExampleItems[] = {"Beispiel21", "Beispiel31", "Matrizenmultiplizieren1",
                                     "Matrizenaddieren1"};

QString Header(int k) { return IntegerText(k); }

}  // namespace

TForm33::TForm33(QWidget* parent) : AlgebraWindow(kMatrixWindow.ObjectName(), QStringLiteral("Matrices"), parent) {
  SetFormHelpContext(this, kMatricesHelpContext);
  BuildControls();
  BuildMenus();
  AdjustFormLayout(this, 0, 20, 0,
                   {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                    QStringLiteral("StGd_Oben"), QStringLiteral("StGd_Unten"), QStringLiteral("Ed_Faktor1"),
                    QStringLiteral("Ed_Faktor2")});
  resize(766, 500);
}

void TForm33::BuildControls() {
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(8, 4, 8, 8);
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  auto* matrices = new QHBoxLayout;
  auto matrixBox = [this, matrices](const QString& name, const QString& caption, const QString& gridName,
                                    const QString& detCaption, StringGrid*& grid, QPushButton*& transpose,
                                    QPushButton*& invert, QLabel*& det, const QString& suffix) {
    auto* box = new QGroupBox(caption, Pan_Oben);
    box->setObjectName(name);
    auto* layout = new QGridLayout(box);
    grid = CreateNumberGrid(box, gridName, 80);
    grid->setMinimumSize(340, 230);
    layout->addWidget(grid, 0, 0, 1, 4);
    transpose = new QPushButton(QStringLiteral("&Transpose"), box);
    transpose->setObjectName(QStringLiteral("Btn_Trans") + suffix);
    invert = new QPushButton(QStringLiteral("&Inverse Matrix"), box);
    invert->setObjectName(QStringLiteral("Btn_Invers_") + suffix);
    layout->addWidget(transpose, 1, 0);
    layout->addWidget(invert, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Determinant:"), box), 2, 0);
    layout->addWidget(new QLabel(detCaption, box), 2, 1, Qt::AlignRight);
    det = new QLabel(QStringLiteral("0"), box);
    det->setObjectName(QStringLiteral("Lbl_Det_") + suffix);
    layout->addWidget(det, 2, 2, 1, 2);
    grid->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    matrices->addWidget(box);
    return box;
  };
  GroupBox1 = matrixBox(QStringLiteral("GroupBox1"), QStringLiteral("Matrix A"), QStringLiteral("StGd_Oben"),
                        QStringLiteral("det A ="), StGd_Oben, Btn_Trans1, Btn_Invers_1, Lbl_Det_1,
                        QStringLiteral("1"));
  GroupBox2 = matrixBox(QStringLiteral("GroupBox2"), QStringLiteral("Matrix B"), QStringLiteral("StGd_Unten"),
                        QStringLiteral("det B ="), StGd_Unten, Btn_Trans2, Btn_Invers_2, Lbl_Det_2,
                        QStringLiteral("2"));
  top->addLayout(matrices, 1);
  Lbl_EmptyCell = NewEmptyCellHint(Pan_Oben);
  top->addWidget(Lbl_EmptyCell);
  connect(Btn_Trans1, &QPushButton::clicked, this, [this] { Btn_Trans1Click(); });
  connect(Btn_Trans2, &QPushButton::clicked, this, [this] { Btn_Trans2Click(); });
  connect(Btn_Invers_1, &QPushButton::clicked, this, [this] { Btn_Invers_1Click(Btn_Invers_1); });
  connect(Btn_Invers_2, &QPushButton::clicked, this, [this] { Btn_Invers_1Click(Btn_Invers_2); });

  GroupBox3 = new QGroupBox(QStringLiteral("Matrix operation / matrix order"), Pan_Oben);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  auto* operation = new QHBoxLayout(GroupBox3);
  operation->addWidget(new QLabel(QStringLiteral("Operation:"), GroupBox3));
  auto factor = [this](const char* name) {
    auto* edit = new MaskEdit(GroupBox3);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(90);
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::editingFinished, this, [edit] { AlignMaskEditTexts({edit}); });
    return edit;
  };
  Ed_Faktor1 = factor("Ed_Faktor1");
  operation->addWidget(Ed_Faktor1);
  operation->addWidget(new QLabel(QStringLiteral("*"), GroupBox3));
  operation->addWidget(new QLabel(QStringLiteral("A"), GroupBox3));
  Cb_Operation = new QComboBox(GroupBox3);
  Cb_Operation->setObjectName(QStringLiteral("Cb_Operation"));
  Cb_Operation->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*")});
  operation->addWidget(Cb_Operation);
  Ed_Faktor2 = factor("Ed_Faktor2");
  operation->addWidget(Ed_Faktor2);
  Ed_Faktor1->setAccessibleName(QStringLiteral("factor of A"));
  Ed_Faktor2->setAccessibleName(QStringLiteral("factor of B"));
  operation->addWidget(new QLabel(QStringLiteral("*"), GroupBox3));
  operation->addWidget(new QLabel(QStringLiteral("B"), GroupBox3));
  operation->addStretch(1);
  operation->addWidget(new QLabel(QStringLiteral("Matrix order:"), GroupBox3));
  Sp_Anz_Unbekannt = new QSpinBox(GroupBox3);
  Sp_Anz_Unbekannt->setObjectName(QStringLiteral("Sp_Anz_Unbekannt"));
  Sp_Anz_Unbekannt->setRange(1, 10);
  Sp_Anz_Unbekannt->setValue(3);
  if (QLineEdit* edit = Sp_Anz_Unbekannt->findChild<QLineEdit*>()) edit->setReadOnly(true);
  connect(Sp_Anz_Unbekannt, &QSpinBox::valueChanged, this, [this](int v) {
    // Return in the box sends the order it holds again: the matrices stay as they are.
    if (v == MatrixOrder) return;
    // A new order empties both matrices: typed values are saved or given up first.
    if (!MayEmptyMatrix(false, OrderQuestion(false, v)) || !MayEmptyMatrix(true, OrderQuestion(true, v))) {
      const bool blocked = Sp_Anz_Unbekannt->blockSignals(true);
      Sp_Anz_Unbekannt->setValue(MatrixOrder);
      Sp_Anz_Unbekannt->blockSignals(blocked);
      return;
    }
    OrderChanged(v);
  });
  operation->addWidget(Sp_Anz_Unbekannt);
  top->addWidget(GroupBox3);
  root->addWidget(Pan_Oben, 1);

  auto* buttons = new QHBoxLayout;
  Image3 = AddRowHelpButton(buttons, this, this, QStringLiteral("Image3"), [this] { Hilfe1Click(); });
  Btn_Berechnen = AddRowButton(buttons, this, this, QStringLiteral("Btn_Berechnen"), QStringLiteral("&Calculate"),
                               [this] { Btn_BerechnenClick(); });
  Btn_Fertig = AddRowButton(buttons, this, this, QStringLiteral("Btn_Fertig"), QStringLiteral("Cl&ose"),
                            [this] { close(); });
  root->addLayout(buttons);
}

void TForm33::BuildMenus() {
  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, layout());
  AddItem(nullptr, QStringLiteral("Schliee3n1"), QStringLiteral("&Close"), [this] { close(); });
  QMenu* examples = bsSkinMainMenuBar1->addMenu(QStringLiteral("&Examples"));
  examples->setObjectName(QStringLiteral("Beispiele1"));
  connect(examples, &QMenu::aboutToShow, this, [this] { ExamplesMenuOpening(); });
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Get example matrices"),
          [this] { ExampleMatrices(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example Transpose matrix"),
          [this] { Btn_Trans1Click(); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example Invert matrix"),
          [this] { Btn_Invers_1Click(Btn_Invers_1); });
  AddItem(examples, QStringLiteral("Matrizenmultiplizieren1"), QStringLiteral("Example Multiply matrices"),
          [this] {
            Cb_Operation->setCurrentText(QStringLiteral("*"));
            Btn_BerechnenClick();
          });
  AddItem(examples, QStringLiteral("Matrizenaddieren1"), QStringLiteral("Example Add matrices"), [this] {
    Cb_Operation->setCurrentText(QStringLiteral("+"));
    Btn_BerechnenClick();
  });
  for (const char* name : kExampleItems) Item(QString::fromLatin1(name))->setEnabled(false);
  QMenu* file = bsSkinMainMenuBar1->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("Datei1"));
  AddItem(file, QStringLiteral("MatrixAladen1"), QStringLiteral("Load Matrix A"),
          [this] { LoadMatrix(false); });
  AddItem(file, QStringLiteral("MatrixBladen1"), QStringLiteral("Load Matrix B"),
          [this] { LoadMatrix(true); });
  file->addSeparator();
  AddItem(file, QStringLiteral("MatrixAspeichern1"), QStringLiteral("Save Matrix A"),
          [this] { SaveMatrix(false); });
  AddItem(file, QStringLiteral("MatrixBspeichern1"), QStringLiteral("Save Matrix B"),
          [this] { SaveMatrix(true); });
  AddAlgebraPrintMenu(this, items_, bsSkinMainMenuBar1);
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });
}

void TForm33::FormCreate() {
  MatrixFileLines.clear();
  SetDecimalEditMasks({Ed_Faktor1, Ed_Faktor2}, QString::fromLatin1(kFactorMask));
  Ed_Faktor1->PlaceText(QStringLiteral("   1   ,   "));
  Ed_Faktor2->PlaceText(QStringLiteral("    1  ,   "));
  AlignMaskEditTextsOrZero({Ed_Faktor1, Ed_Faktor2});
  Cb_Operation->setCurrentIndex(0);
  MatrixOrder = 3;
  const bool blocked = Sp_Anz_Unbekannt->blockSignals(true);
  Sp_Anz_Unbekannt->setValue(3);
  Sp_Anz_Unbekannt->blockSignals(blocked);
  SetupMatrixGrids();
}

int TForm33::Order() const { return Sp_Anz_Unbekannt->value(); }

void TForm33::SetupMatrixGrids() {
  for (StringGrid* grid : {StGd_Oben, StGd_Unten})
    ShapeNumberGrid(grid, MatrixOrder, MatrixOrder, Header, Header);
}

void TForm33::ZeroGrids(const QList<StringGrid*>& grids) { ZeroNumberGrids(grids); }

void TForm33::AlignBoth() { AlignNumberGrids({StGd_Oben, StGd_Unten}); }

void TForm33::OrderChanged(int value) {
  if (value < 1 || value > MaxMatrixOrder) return;
  MatrixOrder = value;
  SetupMatrixGrids();
  ZeroGrids({StGd_Oben, StGd_Unten});
  SetControlsEnabled({Btn_Trans1, Btn_Trans2}, {}, value != 1);
  Btn_Trans1->setText(QStringLiteral("&Transpose"));
  Btn_Trans2->setText(QStringLiteral("&Transpose"));
  ResolveMnemonicClashes(this);
  Lbl_Det_1->setText(QStringLiteral("0"));
  Lbl_Det_2->setText(QStringLiteral("0"));
  KeepShown(false);
  KeepShown(true);
}

StringGrid* TForm33::MatrixGrid(bool b) const { return b ? StGd_Unten : StGd_Oben; }

QStringList TForm33::ShownValues(bool b) const { return GridValuesHeld({MatrixGrid(b)}); }

void TForm33::KeepShown(bool b) { kept_[b ? 1 : 0] = ShownValues(b); }

bool TForm33::HoldsTypedValues(bool b) const { return TypedValuesDiffer(ShownValues(b), kept_[b ? 1 : 0]); }

QString TForm33::OrderQuestion(bool b, int order) const {
  return QStringLiteral("Matrix %1 is emptied: the order becomes %2.")
      .arg(b ? QStringLiteral("B") : QStringLiteral("A"))
      .arg(order);
}

bool TForm33::MayEmptyMatrix(bool b, const QString& why) {
  AlignBoth();
  if (!HoldsTypedValues(b)) return true;
  const QString name = b ? QStringLiteral("B") : QStringLiteral("A");
  return AskToSaveTypedValues(why + QStringLiteral("\nDo you want to save matrix ") + name + QStringLiteral(" ?"),
                              [this, b] { return SaveMatrix(b); });
}

void TForm33::FollowShown(bool b, const std::function<void()>& change) {
  // A matrix worked on by the window's own commands stays as unsaved as it was before.
  AlignBoth();
  const bool kept = !HoldsTypedValues(b);
  change();
  if (kept) {
    AlignBoth();
    KeepShown(b);
  }
}

void TForm33::closeEvent(QCloseEvent* event) {
  const QString why = QStringLiteral("Matrix %1 holds values that are not saved.");
  if (!MayEmptyMatrix(false, why.arg(QStringLiteral("A"))) ||
      !MayEmptyMatrix(true, why.arg(QStringLiteral("B")))) {
    event->ignore();
    return;
  }
  AlgebraWindow::closeEvent(event);
}

void TForm33::SetOrderAlways(int value) {
  const bool blocked = Sp_Anz_Unbekannt->blockSignals(true);
  Sp_Anz_Unbekannt->setValue(value);
  Sp_Anz_Unbekannt->blockSignals(blocked);
  OrderChanged(Sp_Anz_Unbekannt->value());
}

std::optional<ExtendedMatrix> TForm33::ReadGridMatrix(StringGrid* grid) const {
  ExtendedMatrix m{};
  const int n = std::min(Order(), MaxMatrixOrder);
  for (int r = 1; r <= n; ++r)
    for (int c = 1; c <= n; ++c) {
      const std::optional<Extended> v = ReadGridCell(grid, c, r);
      if (!v) return std::nullopt;
      m[r][c] = *v;
    }
  return m;
}

void TForm33::RefreshDeterminant(StringGrid* grid, QLabel* label, bool quiet) {
  if (!grid || !label) return;
  if (Order() == 1) {
    label->setText(QStringLiteral("0"));
    return;
  }
  const int n = std::min(Order(), MaxMatrixOrder);
  if (quiet)
    for (int r = 1; r <= n; ++r)
      for (int c = 1; c <= n; ++c)
        if (!ShownCellNumber(grid->Cells(c, r))) return;
  const std::optional<ExtendedMatrix> m = ReadGridMatrix(grid);
  if (!m) return;
  const Extended det = MatrixDeterminant(Order(), *m);
  // A small determinant keeps its significant digits ("0" would call the matrix singular); it is the exact
  // determinant of the cells, rounded once.
  label->setText(KeepSignificantDigits(det, ResultNumberText(det), 5, 15));
}

void TForm33::Btn_BerechnenClick() {
  AlignBoth();
  AlignMaskEditTexts({Ed_Faktor1, Ed_Faktor2});
  const std::optional<Extended> f1 = ReadFieldExtended(Ed_Faktor1);
  if (!f1) return;
  const std::optional<ExtendedMatrix> a = ReadGridMatrix(StGd_Oben);
  if (!a) return;
  const std::optional<Extended> f2 = ReadFieldExtended(Ed_Faktor2);
  if (!f2) return;
  const std::optional<ExtendedMatrix> b = ReadGridMatrix(StGd_Unten);
  if (!b) return;
  CreateFormOnce(Form34);
  if (!Form34) return;
  const int n = Order();
  const MatrixOperation op = MatrixOperationOf(Cb_Operation->currentText()).value_or(MatrixOperation::Add);
  const ExtendedMatrix C = CombineMatrices(n, *f1, *a, op, *f2, *b);
  const ExtendedMatrix magnitudes = CombinationMagnitudes(n, *f1, *a, op, *f2, *b);
  Form34->ShapeGrid(n);
  for (int p = 1; p <= n; ++p)
    for (int d = 1; d <= n; ++d)
      Form34->StGd_Ergebnis->SetCells(p, d, ResultCellText(C[d][p], magnitudes[d][p]));
  ResultWindowResult = ResultWindowOutcome::None;
  ShowForm(Form34, 1);
  if (ResultWindowResult == ResultWindowOutcome::Used) {
    ShapeNumberGrid(StGd_Unten, MatrixOrder, MatrixOrder, Header, Header);
    ZeroGrids({StGd_Unten});
    // C, the new A, holds the window's result: Close asks about it as about typed values.
    KeepShown(true);
  }
  if (Form34) delete Form34.data();
  RefreshDeterminant(StGd_Oben, Lbl_Det_1);
  RefreshDeterminant(StGd_Unten, Lbl_Det_2);
}

void TForm33::ToggleTransposeCaption(QPushButton* button) {
  button->setText(QString(button->text()).remove(u'&') == QLatin1String("Restore") ? QStringLiteral("&Transpose")
                                                                                : QStringLiteral("&Restore"));
  ResolveMnemonicClashes(this);
}

void TForm33::Btn_Trans1Click() {
  FollowShown(false, [this] { TransposeGridCells(StGd_Oben); });
  AlignBoth();
  ToggleTransposeCaption(Btn_Trans1);
  RefreshDeterminant(StGd_Oben, Lbl_Det_1);
}

void TForm33::Btn_Trans2Click() {
  FollowShown(true, [this] { TransposeGridCells(StGd_Unten); });
  AlignBoth();
  ToggleTransposeCaption(Btn_Trans2);
  if (Order() == 1) {
    Lbl_Det_2->setText(QStringLiteral("0"));
  } else if (const std::optional<ExtendedMatrix> b = ReadGridMatrix(StGd_Unten)) {
    Lbl_Det_2->setText(ShortText(MatrixDeterminant(Order(), *b)));
  }
}

bool TForm33::Btn_Invers_1Click(QObject* Sender) {
  StringGrid* grid = nullptr;
  QLabel* label = nullptr;
  if (Sender == Btn_Invers_1) {
    grid = StGd_Oben;
    label = Lbl_Det_1;
  } else if (Sender == Btn_Invers_2) {
    grid = StGd_Unten;
    label = Lbl_Det_2;
  } else if (Form34 && Sender == Form34->Btn_Invers_Res) {
    grid = Form34->StGd_Ergebnis;
    label = Form34->Lbl_Det_1;
  }
  if (!grid) return false;
  InverseFailed = false;
  const int n = std::min(Order(), MaxMatrixOrder);
  const std::optional<ExtendedMatrix> m = ReadGridMatrix(grid);
  if (!m) return false;
  InverseInput = {};
  for (int c = 1; c <= n; ++c)
    for (int r = 1; r <= n; ++r) InverseInput[c][r] = double((*m)[r][c]);
  if (!InvertMatrix(n, InverseInput, InverseOutput)) {
    InverseFailed = true;
    ShowCatalogMessage(87, {}, MsgError);
    return false;
  }
  // The cells show the exact inverse of the numbers in them: the exchange steps leave rounding noise
  // where an entry is 0 (3.97E-17) and cost a small entry its last digits.
  const std::optional<ExtendedMatrix> exact = ExactInverse(n, *m);
  if (!exact) {
    InverseFailed = true;
    ShowCatalogMessage(87, {}, MsgError);
    return false;
  }
  const ExtendedMatrix& inverse = *exact;
  // An entry without a cell text writes no cell at all, so the grid never shows half an inverse.
  for (int c = 1; c <= n; ++c)
    for (int r = 1; r <= n; ++r)
      if (!MatrixCellText(inverse[r][c])) {
        ShowCatalogMessage(
            46,
            {QStringLiteral("in cell [%1/%2] ").arg(c).arg(r),
             inverse[r][c] > 0 ? QStringLiteral("too great") : QStringLiteral("too small")},
            MsgError);
        return false;
      }
  for (int c = 1; c <= n; ++c)
    for (int r = 1; r <= n; ++r) InverseOutput[c][r] = double(inverse[r][c]);
  if (grid == StGd_Oben || grid == StGd_Unten) {
    FollowShown(grid == StGd_Unten, [this, grid, n, &inverse] {
      for (int c = 1; c <= n; ++c)
        for (int r = 1; r <= n; ++r) grid->SetCells(c, r, *MatrixCellText(inverse[r][c]));
    });
  } else {
    for (int c = 1; c <= n; ++c)
      for (int r = 1; r <= n; ++r) grid->SetCells(c, r, *MatrixCellText(inverse[r][c]));
  }
  // det A⁻¹ = 1 / det A, from the typed cells: the cells now show the inverse rounded, and the determinant
  // of those roundings (5.88007E-7 for diag(3000; 0.000081; 7000000), true 5.87889E-7) is not the inverse's.
  const Extended det = Order() == 1 ? 0 : 1 / MatrixDeterminant(Order(), *m);
  if (Order() == 1 || !std::isfinite(det))
    RefreshDeterminant(grid, label);
  else
    label->setText(KeepSignificantDigits(det, ResultNumberText(det), 5, 15));
  return true;
}

void TForm33::ExampleMatrices() {
  // The example matrices replace both: typed values are saved or given up first.
  const QString why = QStringLiteral("The example replaces matrix %1.");
  if (!MayEmptyMatrix(false, why.arg(QStringLiteral("A"))) || !MayEmptyMatrix(true, why.arg(QStringLiteral("B"))))
    return;
  SetOrderAlways(3);
  SetDecimalEditMasks({Ed_Faktor1, Ed_Faktor2}, QString::fromLatin1(kFactorMask));
  Ed_Faktor1->SetText(QStringLiteral("1"));
  Ed_Faktor2->SetText(QStringLiteral("1"));
  AlignMaskEditTextsOrZero({Ed_Faktor1, Ed_Faktor2});
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      StGd_Oben->SetCells(c + 1, r + 1, ExampleCellText(kExampleA[r][c]));
      StGd_Unten->SetCells(c + 1, r + 1, ExampleCellText(kExampleB[r][c]));
    }
  for (const char* name : kExampleItems) Item(QString::fromLatin1(name))->setEnabled(true);
  RefreshDeterminant(StGd_Oben, Lbl_Det_1);
  RefreshDeterminant(StGd_Unten, Lbl_Det_2);
  AlignBoth();
  KeepShown(false);
  KeepShown(true);
}

void TForm33::ExamplesMenuOpening() {
  bool same = true;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c)
      same = same && ShownCellNumber(StGd_Oben->Cells(c + 1, r + 1)) == Extended(kExampleA[r][c]) &&
             ShownCellNumber(StGd_Unten->Cells(c + 1, r + 1)) == Extended(kExampleB[r][c]);
  Item(QStringLiteral("Beispiell11"))->setEnabled(!same);
  for (const char* name : kExampleItems) Item(QString::fromLatin1(name))->setEnabled(same);
}

void TForm33::LoadMatrix(bool intoB) {
  // The file replaces the matrix: its typed values are saved or given up first.
  const QString letter = intoB ? QStringLiteral("B") : QStringLiteral("A");
  if (!MayEmptyMatrix(intoB, QStringLiteral("The file replaces matrix %1.").arg(letter))) return;
  const QString name = ChooseEquationFileToOpen(this, QStringLiteral("*.lma"));
  if (name.isEmpty()) return;
  QStringList lines;
  const std::optional<EquationFileContents> contents =
      ReadCheckedEquationFile(name, EquationFileKind::Matrix, &lines,
                              {Sp_Anz_Unbekannt->minimum(), Sp_Anz_Unbekannt->maximum()});
  if (!contents) return;
  // The other matrix keeps what it holds while the order stays; a new order empties it, after the question
  // about its typed values.
  if (contents->columns != Order()) {
    if (!MayEmptyMatrix(!intoB, OrderQuestion(!intoB, contents->columns))) return;
    SetOrderAlways(contents->columns);
  }
  MatrixFileLines = lines;
  StringGrid* grid = intoB ? StGd_Unten : StGd_Oben;
  FillGridFromLines(grid, contents->coefficients, contents->columns);
  RefreshDeterminant(grid, intoB ? Lbl_Det_2 : Lbl_Det_1, true);
  AlignBoth();
  KeepShown(intoB);
}

bool TForm33::SaveMatrix(bool fromB) {
  AlignBoth();
  // A cell that holds no number would give a line that Open refuses.
  if (!GridCellsReadable({fromB ? StGd_Unten : StGd_Oben})) return false;
  const QString name = ChooseEquationFileToSave(this, QStringLiteral("*.lma"), QStringLiteral("*.lma"));
  if (name.isEmpty()) return false;
  MatrixFileLines = EquationFileLines(EquationFileKind::Matrix, MatrixOrder, MatrixOrder,
                                      GridValueCells(fromB ? StGd_Unten : StGd_Oben), {});
  if (!WriteEquationFile(name, MatrixFileLines)) return false;
  KeepShown(fromB);
  return true;
}

void TForm33::Hilfe1Click() { ShowAlgebraHelp(kMatricesHelpContext, this); }

bool TForm33::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    if (watched == StGd_Oben || watched == StGd_Oben->viewport()) {
      AlignBoth();
      RefreshDeterminant(StGd_Oben, Lbl_Det_1, true);
    } else if (watched == StGd_Unten || watched == StGd_Unten->viewport()) {
      AlignBoth();
      RefreshDeterminant(StGd_Unten, Lbl_Det_2, true);
    } else if (watched == Ed_Faktor1 || watched == Ed_Faktor2) {
      SelectAllMaskEdit(watched);
    }
  }
  if (event->type() == QEvent::KeyRelease && (watched == StGd_Oben || watched == StGd_Unten)) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) AlignBoth();
  }
  return QWidget::eventFilter(watched, event);
}

void TForm33::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) AlignBoth();
  QWidget::keyPressEvent(event);
}

void TForm33::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous() && !activated_) {
    activated_ = true;
    ZeroGrids({StGd_Oben, StGd_Unten});
    KeepShown(false);
    KeepShown(true);
    StGd_Oben->setFocus(Qt::OtherFocusReason);
  }
}

bool TForm33::event(QEvent* event) {
  if (event->type() == QEvent::Paint) SetStatusPanelText(QStringLiteral(" Matrices"));
  return QWidget::event(event);
}

}  // namespace kv
