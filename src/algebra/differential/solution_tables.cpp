#include "algebra/differential/solution_tables.h"

#include <QLineEdit>
#include <QListWidget>

#include "algebra/differential/equation_system_window.h"
#include "algebra/differential/first_order_window.h"
#include "algebra/differential/second_order_window.h"
#include "algebra/equations/nonlinear_system_window.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

QStringList Lines(const QListWidget* box) {
  QStringList lines;
  if (!box) return lines;
  for (int i = 0; i < box->count(); ++i) lines << box->item(i)->text();
  return lines;
}

// ReportList1 gets every line unchanged; ReportList2 onwards its parts.
void FillLists(const QListWidget* box, int parts) {
  QStringList* lists[] = {&ReportList2, &ReportList3, &ReportList4, &ReportList5};
  for (const QString& line : Lines(box)) {
    ReportList1 << line;
    const QStringList cut = TabCut(line, parts);
    for (int i = 0; i < parts && i < 4; ++i) *lists[i] << cut.value(i);
  }
}

void Place(TForm21& form, const char* name, int left, int top) {
  if (ReportItem* item = form.Label(QString::fromLatin1(name))) {
    if (left >= 0) item->left = left;
    if (top >= 0) item->top = top;
  }
}

void FontSize(TForm21& form, const char* name, int size) {
  if (ReportItem* item = form.Label(QString::fromLatin1(name))) item->font.setPointSize(size);
}

void BandHeight(TForm21& form, int height) {
  if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = height;
}

int FilledSystemEquations() {
  if (!Form233) return 3;
  int n = 0;
  for (const QLineEdit* f : Form233->Ed_Formel) n += f->text().trimmed().isEmpty() ? 0 : 1;
  return n;
}

QString TrimmedFieldText(const QLineEdit* edit) { return edit ? edit->text().trimmed() : QString(); }
QString TrimmedFieldText(const MaskEdit* edit) { return edit ? edit->Text().trimmed() : QString(); }

NumberTableHeader FirstOrderHeader() {
  NumberTableHeader h;
  h.title = QStringLiteral("Differential equation 1. order");
  if (Form116) {
    h.captions = {{QStringLiteral("QRLabel157"), QStringLiteral("dy = ") + TrimmedFieldText(Form116->Ed_Formel)},
                  {QStringLiteral("QRLabel31"), QStringLiteral("Initial value: y(") + TrimmedFieldText(Form116->Ed_Von_Anz) +
                                                    QStringLiteral(") = ") + TrimmedFieldText(Form116->Ed_Start)}};
  }
  h.captions.push_back({QStringLiteral("QRLabel6"), QStringLiteral("Pos. X")});
  h.captions.push_back({QStringLiteral("QRLabel7"), QStringLiteral("Y-Value")});
  h.shown = QStringList{"QRLabel157", "QRLabel31", "QRLabel6", "QRLabel7"} + NumberTableColumnLabels(2);
  h.more = [](TForm21& form) {
    BandHeight(form, 155);
    Place(form, "QRLabel157", 8, 60);
    Place(form, "QRLabel31", -1, 95);
    Place(form, "QRLabel6", -1, 132);
    Place(form, "QRLabel7", -1, 132);
  };
  return h;
}

NumberTableHeader SecondOrderHeader() {
  NumberTableHeader h;
  h.title = QStringLiteral("Differential equation 2. order");
  if (Form132) {
    const QString from = TrimmedFieldText(Form132->Ed_Von_Anz);
    h.captions = {{QStringLiteral("QRLabel157"), QString::fromUtf8("y´´ = ") + TrimmedFieldText(Form132->Ed_Formel1)},
                  {QStringLiteral("QRLabel31"), QStringLiteral("Initial value: y(") + from + QStringLiteral(") = ") +
                                                    TrimmedFieldText(Form132->Ed_Start1) + QStringLiteral("     Initial value: y1(") +
                                                    from + QStringLiteral(") = ") + TrimmedFieldText(Form132->Ed_Start2)}};
  }
  h.captions.push_back({QStringLiteral("QRLabel6"), QStringLiteral("Pos. X")});
  h.captions.push_back({QStringLiteral("QRLabel7"), QStringLiteral("Y")});
  h.captions.push_back({QStringLiteral("QRLabel8"), QStringLiteral("Y1")});
  h.shown = QStringList{"QRLabel157", "QRLabel31", "QRLabel6", "QRLabel7", "QRLabel8"} + NumberTableColumnLabels(3);
  h.more = [](TForm21& form) {
    BandHeight(form, 155);
    Place(form, "QRLabel157", 8, 60);
    Place(form, "QRLabel31", -1, 95);
    Place(form, "QRLabel6", -1, 132);
    Place(form, "QRLabel7", 215, 132);
    Place(form, "QRLabel8", 395, 132);
  };
  return h;
}

// The three equation lines of modes 90 and 101: QRLabel157, QRLabel31 and QRLabel33 one under another.
void EquationLines(TForm21& form) {
  BandHeight(form, 185);
  Place(form, "QRLabel157", 8, 60);
  Place(form, "QRLabel31", -1, 95);
  const ReportItem* second = form.Label(QStringLiteral("QRLabel31"));
  Place(form, "QRLabel33", second ? second->left : 8, 125);
  FontSize(form, "QRLabel31", 12);
  FontSize(form, "QRLabel33", 12);
  Place(form, "QRLabel6", -1, 162);
  Place(form, "QRLabel7", 215, 162);
  Place(form, "QRLabel8", 395, 162);
  Place(form, "QRLabel9", 585, 162);
}

NumberTableHeader SystemHeader() {
  NumberTableHeader h;
  h.title = QStringLiteral("Set of differential equations ");
  const char* equationLabels[] = {"QRLabel157", "QRLabel31", "QRLabel33"};
  const char* startLabels[] = {"QRLabel32", "QRLabel34", "QRLabel35"};
  if (Form133) {
    for (int k = 0; k < 3; ++k) {
      h.captions.push_back({QString::fromLatin1(equationLabels[k]),
                            QStringLiteral("dy = ") + TrimmedFieldText(Form133->Ed_Formel[std::size_t(k)])});
      h.captions.push_back({QString::fromLatin1(startLabels[k]),
                            QStringLiteral("Initial value: y%1(").arg(k + 1) + TrimmedFieldText(Form133->Ed_Von_Anz) +
                                QStringLiteral(") = ") + TrimmedFieldText(Form133->Ed_Start[std::size_t(k)])});
    }
  }
  h.captions.push_back({QStringLiteral("QRLabel6"), QStringLiteral("Pos. X")});
  h.captions.push_back({QStringLiteral("QRLabel7"), QStringLiteral("Y1")});
  h.captions.push_back({QStringLiteral("QRLabel8"), QStringLiteral("Y2")});
  h.captions.push_back({QStringLiteral("QRLabel9"), QStringLiteral("Y3")});
  h.shown = QStringList{"QRLabel157", "QRLabel31", "QRLabel33", "QRLabel32", "QRLabel34", "QRLabel35",
                        "QRLabel6",   "QRLabel7",  "QRLabel8",  "QRLabel9"} +
            NumberTableColumnLabels(4);
  h.more = [](TForm21& form) {
    EquationLines(form);
    Place(form, "QRLabel32", 440, 60);
    Place(form, "QRLabel34", 440, 95);
    Place(form, "QRLabel35", 440, 125);
  };
  return h;
}

NumberTableHeader NonlinearHeader() {
  NumberTableHeader h;
  h.title = QStringLiteral("Non-linear set of equations ");
  const int n = FilledSystemEquations();
  const char* equationLabels[] = {"QRLabel157", "QRLabel31", "QRLabel33"};
  for (int k = 0; k < 3; ++k)
    h.captions.push_back({QString::fromLatin1(equationLabels[k]),
                          (Form233 ? TrimmedFieldText(Form233->Ed_Formel[std::size_t(k)]) : QString()) + QStringLiteral(" = 0")});
  h.captions.push_back({QStringLiteral("QRLabel6"), QStringLiteral("u")});
  h.captions.push_back({QStringLiteral("QRLabel7"), QStringLiteral("v")});
  h.captions.push_back({QStringLiteral("QRLabel8"), QStringLiteral("w")});
  // One or two equations print their own equation lines and the columns of their unknowns.
  if (n == 1)
    h.shown = QStringList{"QRLabel157", "QRLabel6"} + NumberTableColumnLabels(1);
  else if (n == 2)
    h.shown = QStringList{"QRLabel157", "QRLabel31", "QRLabel6", "QRLabel7"} + NumberTableColumnLabels(2);
  else
    h.shown = QStringList{"QRLabel157", "QRLabel31", "QRLabel33", "QRLabel6", "QRLabel7", "QRLabel8"} +
              NumberTableColumnLabels(3);
  h.more = [](TForm21& form) { EquationLines(form); };
  return h;
}

const QListWidget* ResultBox(int mode) {
  switch (mode) {
    case kFirstOrderPrintMode: return Form116 ? Form116->Lb_Ausgabe : nullptr;
    case kSecondOrderPrintMode: return Form132 ? Form132->Lb_Ausgabe : nullptr;
    case kDESystemPrintMode: return Form133 ? Form133->Lb_Ausgabe : nullptr;
    case kNonlinearSystemTablePrintMode: return Form233 ? Form233->Lb_Ausgabe : nullptr;
    default: return nullptr;
  }
}

void Register(int mode, std::function<NumberTableHeader()> header) {
  RegisterPrintMode(NumberTableMode(
      mode, [mode] { return SolutionTableParts(mode); },
      [mode] { FillLists(ResultBox(mode), SolutionTableParts(mode)); }, std::move(header)));
}

}  // namespace

int SolutionTableParts(int mode) {
  switch (mode) {
    case kFirstOrderPrintMode: return 2;
    case kSecondOrderPrintMode: return 3;
    case kDESystemPrintMode: return 4;
    case kNonlinearSystemTablePrintMode: {
      const int n = FilledSystemEquations();
      return n == 1 || n == 2 ? n : 3;
    }
    default: return 1;
  }
}

void RegisterSolutionTables() {
  Register(kFirstOrderPrintMode, FirstOrderHeader);
  Register(kSecondOrderPrintMode, SecondOrderHeader);
  Register(kDESystemPrintMode, SystemHeader);
  Register(kNonlinearSystemTablePrintMode, NonlinearHeader);
}

}  // namespace kv
