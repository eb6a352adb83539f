#include "algebra/equations/equation_reports.h"

#include <QLabel>
#include <QListWidget>

#include "algebra/equations/cramer_rule_window.h"
#include "algebra/equations/polynomial_equation_window.h"
#include "algebra/equations/polynomial_roots.h"
#include "algebra/equations/special_equations_window.h"
#include "core/number_text.h"
#include "platform/mask_edit.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

// Every label of the title and detail bands off but `shown`.
void ShowOnlyLabels(TForm21& form, const QStringList& shown) {
  form.SetLabelsEnabled({"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8", "QRLabel9", "QRLabel10",
                         "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"},
                        false);
  form.SetLabelsEnabled(shown, true);
}

void SetTitle(TForm21& form, const QString& title, int bandHeight) {
  if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = bandHeight;
  if (ReportItem* label = form.Label(QStringLiteral("QRLabel1"))) {
    label->alignToBand = true;
    label->alignment = ReportAlignment::Center;
    label->caption = title;
  }
}

void SetCaption(TForm21& form, const char* name, const QString& text) {
  if (ReportItem* label = form.Label(QString::fromLatin1(name))) label->caption = text;
}

QString Trimmed(const QLabel* label) { return label->text().trimmed(); }

// A field's text without the blanks around it and without the zeros its alignment added.
QString FieldText(const MaskEdit* field) { return TrimDecimals(field->Text().trimmed()); }

// "Equation n : " + A + "*X" + signed B + "*Y" + " = " + C.
QString EquationLine(int number, const MaskEdit* a, const MaskEdit* b, const MaskEdit* c) {
  const QString bText = FieldText(b);
  const QString signedB = b->Text().contains(QLatin1Char('-')) ? bText : QStringLiteral("+") + bText;
  return QStringLiteral("Equation %1: ").arg(number) + FieldText(a) + QStringLiteral("*X") + signedB +
         QStringLiteral("*Y") + QStringLiteral(" = ") + FieldText(c);
}

QString MatrixLine(const QLabel* left, const QLabel* right) {
  return QStringLiteral("| ") + Trimmed(left) + QStringLiteral("  ") + Trimmed(right) + QStringLiteral(" |");
}

PrintModeRow CramerReport() {
  PrintModeRow print;
  print.mode = kCramerPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21& form) {
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 60;
    if (!Form94) return;
    const TForm94& w = *Form94;
    ReportList1 = QStringList{EquationLine(1, w.Ed_A_1, w.Ed_B_1, w.Ed_C_1),
                              EquationLine(2, w.Ed_A_2, w.Ed_B_2, w.Ed_C_2),
                              QString(),
                              QString(),
                              QStringLiteral("Det. for the matrix of coefficients D:"),
                              QString(),
                              MatrixLine(w.Lbl_a11, w.Lbl_a12),
                              MatrixLine(w.Lbl_a21, w.Lbl_a22),
                              QStringLiteral("D ") + Trimmed(w.Lbl_Erg1),
                              QString(),
                              QStringLiteral("Determinant D(x):"),
                              QString(),
                              MatrixLine(w.Lbl_b1, w.Lbl_a12_re),
                              MatrixLine(w.Lbl_b2, w.Lbl_a22_re),
                              QStringLiteral("D(x) ") + Trimmed(w.Lbl_Erg2),
                              QString(),
                              QStringLiteral("Determinant D(y):"),
                              QString(),
                              MatrixLine(w.Lbl_a11_re, w.Lbl_b1_re),
                              MatrixLine(w.Lbl_a21_re, w.Lbl_b2_re),
                              QStringLiteral("D(y) ") + Trimmed(w.Lbl_Erg3),
                              QString(),
                              QStringLiteral("Result: ") + Trimmed(w.Lbl_Loesung),
                              QString(),
                              QStringLiteral("Line equation 1: ") + Trimmed(w.Lbl_Gleichung1),
                              QString(),
                              QStringLiteral("Line equation 2: ") + Trimmed(w.Lbl_Gleichung2)};
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    SetTitle(form, QStringLiteral("Cramer's rule"), 60);
    SetCaption(form, "QRLabel6", QString());
    ShowOnlyLabels(form, {"QRLabel2", "QRLabel6"});
  };
  print.c1 = ListCell(ReportList1);
  return print;
}

PrintModeRow HigherEquationReport() {
  PrintModeRow print;
  print.mode = kHigherEquationPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form107) return;
    for (int i = 0; i < Form107->Lb_Gleichung->count(); ++i) ReportList1 << Form107->Lb_Gleichung->item(i)->text();
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    SetTitle(form, QStringLiteral("Equations of 2nd to 4th degree"), 80);
    const QString equation = Form107 ? Form107->PolynomialOfFields() : QString();
    SetCaption(form, "QRLabel31",
               QStringLiteral("Results of the equation ") + equation + QStringLiteral(" = 0:"));
    ShowOnlyLabels(form, {"QRLabel2", "QRLabel31"});
  };
  print.c1 = ListCell(ReportList1);
  return print;
}

PrintModeRow BinomialReport() {
  PrintModeRow print;
  print.mode = kSpecialEquationsPrintMode;
  print.report = ReportKind::Rep_1;
  print.fill = [](TForm21&) {
    if (!Form114) return;
    for (int i = 0; i < Form114->Lb_Ausgabe->count(); ++i)
      ReportList1 << Form114->Lb_Ausgabe->item(i)->text().trimmed();
  };
  print.rowCount = RowsOf(ReportList1);
  print.pageHeader = [](TForm21& form) {
    SetTitle(form, QStringLiteral("Binomial equations"), 80);
    SetCaption(form, "QRLabel6", QString());
    const QString info = Form114 ? Trimmed(Form114->Lbl_Gleich) + QStringLiteral(" ") + Trimmed(Form114->Lbl_Lsg) +
                                       QStringLiteral(":")
                                 : QString();
    SetCaption(form, "QRLabel31", info);
    ShowOnlyLabels(form, {"QRLabel2", "QRLabel31"});
  };
  print.c1 = ListCell(ReportList1);
  return print;
}

}  // namespace

void RegisterEquationReports() {
  RegisterPrintMode(CramerReport());
  RegisterPrintMode(HigherEquationReport());
  RegisterPrintMode(BinomialReport());
}

}  // namespace kv
