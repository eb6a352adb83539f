// The result window of the "Matrices" window.
#include "algebra/matrix_result_window.h"

#include <QAction>
#include <QComboBox>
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
#include <QVBoxLayout>
#include <array>
#include <utility>

#include "algebra/algebra_window_parts.h"
#include "algebra/equation_grid.h"
#include "algebra/matrix_window.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "platform/string_grid.h"
#include "reports/listing_reports.h"
#include "reports/listing_sources.h"

namespace kv {

QPointer<TForm34> Form34;
ResultWindowOutcome ResultWindowResult = ResultWindowOutcome::None;

namespace {

[[maybe_unused]] const bool resultWindowResetRegistered =
    RegisterStateReset([] { ResultWindowResult = ResultWindowOutcome::None; });

constexpr int kResultHelpContext = 7400;

void AddTextRow(ListingColumns& columns, const QString& text) {
  for (size_t c = 0; c < columns.size(); ++c) columns[c] << (c == 0 ? text : QString());
}

// n + 1 rows of the data cells of a grid: columns 1 to 10, empty outside the matrix.
void AddMatrixRows(ListingColumns& columns, const StringGrid* grid, int n) {
  for (int r = 1; r <= n + 1; ++r)
    for (size_t c = 0; c < columns.size(); ++c)
      columns[c] << (r <= n && int(c) + 1 <= n ? grid->Cells(int(c) + 1, r) : QString());
}

}  // namespace

TForm34::TForm34(QWidget* parent)
    : AlgebraWindow(kMatrixResultWindow.ObjectName(), QStringLiteral("Matrices"), parent) {
  SetFormHelpContext(this, kResultHelpContext);
  auto* root = new QVBoxLayout(this);
  Pan_Oben = NewTopPanel(this, Qt::StrongFocus);
  auto* top = new QHBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);
  GroupBox1 = new QGroupBox(QStringLiteral("Result Matrix C"), Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* gridBox = new QVBoxLayout(GroupBox1);
  StGd_Ergebnis = CreateNumberGrid(GroupBox1, QStringLiteral("StGd_Ergebnis"), 80);
  StGd_Ergebnis->setEditTriggers(QAbstractItemView::NoEditTriggers);
  StGd_Ergebnis->setMinimumSize(360, 230);
  gridBox->addWidget(StGd_Ergebnis);
  top->addWidget(GroupBox1, 1);
  auto* side = new QVBoxLayout;
  GroupBox2 = new QGroupBox(QStringLiteral("Determinant value"), Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* det = new QGridLayout(GroupBox2);
  det->addWidget(new QLabel(QStringLiteral("Determinant:"), GroupBox2), 0, 0, 1, 2);
  det->addWidget(new QLabel(QStringLiteral("det C ="), GroupBox2), 1, 0);
  Lbl_Det_1 = new QLabel(QStringLiteral("0"), GroupBox2);
  Lbl_Det_1->setObjectName(QStringLiteral("Lbl_Det_1"));
  det->addWidget(Lbl_Det_1, 1, 1);
  side->addWidget(GroupBox2);
  auto button = [this, side](const char* name, const char* caption) {
    auto* b = new QPushButton(QString::fromLatin1(caption), Pan_Oben);
    b->setObjectName(QString::fromLatin1(name));
    side->addWidget(b);
    return b;
  };
  Btn_Trans = button("Btn_Trans", "&Transpose");
  Btn_Invers_Res = button("Btn_Invers_Res", "&Invert");
  side->addStretch(1);
  Btn_Uebernehmen = button("Btn_Uebernehmen", "&Use");
  Btn_Fertig = button("Btn_Fertig", "C&ancel");
  top->addLayout(side);
  root->addWidget(Pan_Oben, 1);
  connect(Btn_Trans, &QPushButton::clicked, this, [this] { Btn_TransClick(); });
  connect(Btn_Invers_Res, &QPushButton::clicked, this, [this] { Btn_Invers_ResClick(); });
  connect(Btn_Uebernehmen, &QPushButton::clicked, this, [this] { Btn_UebernehmenClick(); });
  connect(Btn_Fertig, &QPushButton::clicked, this, [this] {
    ResultWindowResult = ResultWindowOutcome::Cancelled;
    close();
  });

  bsSkinMainMenuBar1 = NewAlgebraMenuBar(this, root);
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  AddAlgebraPrintMenu(this, items_, bsSkinMainMenuBar1, [this] { Drucken1Click(); });
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"),
          [this] { ShowAlgebraHelp(kResultHelpContext, this); });
  AdjustFormLayout(this, 0, 20, 0,
                   {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                    QStringLiteral("Groupbox4")});
  resize(592, 329);
}

void TForm34::ShapeGrid(int n) {
  StGd_Ergebnis->SetRowCount(n + 1);
  StGd_Ergebnis->SetColCount(n + 1);
  StGd_Ergebnis->SetFixedRows(1);
  StGd_Ergebnis->SetFixedCols(1);
  ResultOrder = n + 1;
  for (int k = 1; k <= n; ++k) {
    StGd_Ergebnis->SetCells(k, 0, IntegerText(k));
    StGd_Ergebnis->SetCells(0, k, IntegerText(k));
  }
}

void TForm34::RefreshDeterminant() {
  if (Form33) Form33->RefreshDeterminant(StGd_Ergebnis, Lbl_Det_1);
}

void TForm34::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;
  if (Form33) ShapeGrid(Form33->Order());
  Btn_Trans->setEnabled(StGd_Ergebnis->RowCount() != 2);
  AlignNumberGrids({StGd_Ergebnis});
  RefreshDeterminant();
}

void TForm34::Btn_TransClick() {
  TransposeGridCells(StGd_Ergebnis);
  Btn_Trans->setText(QString(Btn_Trans->text()).remove(u'&') == QLatin1String("Restore") ? QStringLiteral("&Transpose")
                                                                                      : QStringLiteral("&Restore"));
  ResolveMnemonicClashes(this);
  RefreshDeterminant();
  OperationHistory << QStringLiteral("Transpose Matrix C");
}

void TForm34::Btn_Invers_ResClick() {
  if (Form33 && Form33->Btn_Invers_1Click(Btn_Invers_Res))
    OperationHistory << QStringLiteral("Invert Matrix C");
}

void TForm34::Btn_UebernehmenClick() {
  if (!Form33) return;
  const int n = Form33->Order();
  const std::optional<ExtendedMatrix> m = Form33->ReadGridMatrix(StGd_Ergebnis);
  if (!m) return;
  for (int c = 1; c <= n; ++c)
    for (int r = 1; r <= n; ++r) {
      const Extended v = (*m)[r][c];
      if (v > 9999999 || v < -999999) {
        ShowCatalogMessage(46,
                           {QStringLiteral("in cell [%1/%2] ").arg(c).arg(r),
                            v > 0 ? QStringLiteral("too great") : QStringLiteral("too small")},
                           MsgError);
        ResultWindowResult = ResultWindowOutcome::Cancelled;
        close();
        return;
      }
    }
  for (int c = 1; c <= n; ++c)
    for (int r = 1; r <= n; ++r) {
      const std::optional<QString> text = MatrixCellText((*m)[r][c]);
      Form33->StGd_Oben->SetCells(c, r, text.value_or(QString()));
    }
  Form33->Btn_Trans1->setText(QStringLiteral("&Transpose"));
  Form33->Btn_Trans2->setText(QStringLiteral("&Transpose"));
  ResolveMnemonicClashes(Form33);
  ResultWindowResult = ResultWindowOutcome::Used;
  close();
}

void TForm34::Drucken1Click() {
  if (!Form33) return;
  const int n = Form33->Order();
  CreateFormOnceMode(Form7, kMatrixPrintMode);
  ListingColumns& columns = MatrixPrintColumns;
  for (QStringList& column : columns) column.clear();
  AddTextRow(columns, QStringLiteral("MATRIX A"));
  AddMatrixRows(columns, Form33->StGd_Oben, n);
  AddTextRow(columns, QStringLiteral("MATRIX B"));
  AddMatrixRows(columns, Form33->StGd_Unten, n);
  AddTextRow(columns, QString());
  AddTextRow(columns, QStringLiteral("OPERATION: ") + TrimDecimals(Form33->Ed_Faktor1->Text().trimmed()) +
                          QStringLiteral("*A") + TrimDecimals(Form33->Cb_Operation->currentText().trimmed()) +
                          TrimDecimals(Form33->Ed_Faktor2->Text().trimmed()) + QStringLiteral("*B"));
  for (const QString& step : std::as_const(OperationHistory)) AddTextRow(columns, step);
  AddTextRow(columns, QString());
  AddTextRow(columns, QStringLiteral("RESULT MATRIX C "));
  AddTextRow(columns, QStringLiteral("DETERMINANT: det C = ") + Lbl_Det_1->text());
  AddTextRow(columns, QString());
  AddTextRow(columns, QString());
  AddMatrixRows(columns, StGd_Ergebnis, n);
  if (Form7) PreviewReport(Form7, &Form7->Rep2);
  for (QStringList& column : columns) column.clear();
}

}  // namespace kv
