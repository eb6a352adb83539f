#include "algebra/numbers/number_windows.h"

#include <QLabel>
#include <QListWidget>

#include "algebra/numbers/fractions_window.h"
#include "algebra/numbers/number_analysis_window.h"
#include "algebra/numbers/number_experiments_window.h"
#include "algebra/numbers/value_systems_window.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "reports/number_table_report.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

template <class T>
std::function<QWidget*()> NumberWindowFactory(QPointer<T>& variable) {
  return [&variable]() -> QWidget* {
    CreateFormOnce(variable);
    return variable.data();
  };
}

QString TrimmedField(const MaskEdit* field) { return field->Text().trimmed(); }

QStringList ListLines(const QListWidget* list) {
  QStringList lines;
  for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
  return lines;
}

// The divisors side by side, then sum, product, quotient, G.C.D and L.C.M.
PrintModeRow NumberAnalysisReport() {
  return NumberTableMode(
      kNumberAnalysisPrintMode, [] { return 2; },
      [] {
        if (!Form81) return;
        ReportList2 = ListLines(Form81->Lb_Zahl_1);
        ReportList3 = ListLines(Form81->Lb_Zahl_2);
        while (ReportList2.size() < ReportList3.size()) ReportList2 << QString();
        while (ReportList3.size() < ReportList2.size()) ReportList3 << QString();
        ReportList2 << QString() << QStringLiteral("Sum; ") + Form81->Lbl_Summe->text()
                    << QStringLiteral("Product: ") + Form81->Lbl_Produkt->text()
                    << QStringLiteral("Quotient: ") + Form81->Lbl_Quotient->text()
                    << QStringLiteral("G.C.D: ") + Form81->Lbl_ggT->text()
                    << QStringLiteral("L.C.M: ") + Form81->Lbl_kGV->text();
        for (int i = 0; i < 6; ++i) ReportList3 << QString();
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Number analysis");
        header.captions = {{QStringLiteral("QRLabel6"), QStringLiteral("Divisors of 1. number")},
                           {QStringLiteral("QRLabel7"), QStringLiteral("Divisors of 2. number")}};
        if (Form81) {
          header.captions.emplace_back(QStringLiteral("QRLabel31"), QStringLiteral("Number 1:  ") + TrimmedField(Form81->Ed_Von));
          header.captions.emplace_back(QStringLiteral("QRLabel32"), QStringLiteral("Number 2:  ") + TrimmedField(Form81->Ed_Bis));
        }
        header.shown = {"QRLabel31", "QRLabel32", "QRLabel6", "QRLabel7", "QRLabel2", "QRLabel4"};
        header.more = [](TForm21& form) {
          for (const char* name : {"QRLabel31", "QRLabel32"})
            if (ReportItem* label = form.Label(QString::fromLatin1(name))) label->font.setPointSize(12);
        };
        return header;
      });
}

NumberKind LaboratoryKind() { return Form237 ? Form237->Kind() : NumberKind::Heron; }

int LaboratoryParts(NumberKind kind) {
  switch (kind) {
    case NumberKind::Pythagorean:
    case NumberKind::Leibniz: return 3;
    case NumberKind::PiDigits:
    case NumberKind::Buffon: return 1;
    default: return 2;
  }
}

// The result list of the chosen kind in one to three columns.
PrintModeRow NumbersReport() {
  return NumberTableMode(
      kNumbersPrintMode, [] { return LaboratoryParts(LaboratoryKind()); },
      [] {
        if (Form237) FillNumberTableLists(Form237->ResultLines(), LaboratoryParts(LaboratoryKind()));
      },
      [] {
        NumberTableHeader header;
        const NumberKind kind = LaboratoryKind();
        const QString e1 = Form237 ? TrimmedField(Form237->Ed_1) : QString();
        const QString e2 = Form237 ? TrimmedField(Form237->Ed_2) : QString();
        const auto info = [&header](const QString& first, const QString& second) {
          header.captions = {{QStringLiteral("QRLabel31"), first}, {QStringLiteral("QRLabel32"), second}};
          header.shown = {"QRLabel31", "QRLabel32"};
        };
        switch (kind) {
          case NumberKind::Heron:
            header.title = QStringLiteral("Herons formula");
            info(QStringLiteral("Number: ") + e1, QStringLiteral("Radical: ") + e2);
            break;
          case NumberKind::Pythagorean:
            header.title = QStringLiteral("Pythagorean Triple");
            info(QStringLiteral("from: ") + e1, QStringLiteral("to: ") + e2);
            break;
          case NumberKind::PiDigits:
            header.title = QStringLiteral("Circle number PI");
            header.captions = {{QStringLiteral("QRLabel31"), QStringLiteral("Count of digits ") + e1}};
            header.shown = {"QRLabel31"};
            break;
          case NumberKind::Leibniz: header.title = QStringLiteral("Leibniz Formula"); break;
          case NumberKind::Random1:
            header.title = QStringLiteral("Random numbers");
            info(QStringLiteral("from: 0"), QStringLiteral("to: 1"));
            break;
          case NumberKind::Random2:
            header.title = QStringLiteral("Random numbers");
            info(QStringLiteral("from: 0"), QStringLiteral("to: ") + e2);
            break;
          case NumberKind::Collatz:
            header.title = QStringLiteral("Sequence 3a+1");
            header.captions = {{QStringLiteral("QRLabel31"), QStringLiteral("Start value: ") + e1}};
            header.shown = {"QRLabel31"};
            break;
          case NumberKind::Buffon: break;
        }
        header.shown += NumberTableColumnLabels(LaboratoryParts(kind));
        return header;
      });
}

// The protocol of the value calculator.
PrintModeRow ValueSystemsReport() {
  PrintModeRow row = NumberTableMode(
      kValueSystemsPrintMode, [] { return 1; },
      [] {
        if (Form242) ReportList1 = Form242->ProtocolLines();
      },
      [] {
        NumberTableHeader header;
        header.title = QStringLiteral("Value systems");
        header.captions = {{QStringLiteral("QRLabel6"), QString()}};
        header.shown = {"QRLabel6", "QRLabel2"};
        return header;
      });
  // The lines go in unchanged: the protocol keeps its spacing.
  row.fill = [](TForm21& form) {
    if (ReportBand* band = form.Band(QStringLiteral("QRBand1"))) band->height = 60;
    if (Form242) ReportList1 = Form242->ProtocolLines();
  };
  return row;
}

// The calculation as written by hand: the two fractions with the operator, "=" and the result.
PrintModeRow FractionSheet() {
  PrintModeRow row;
  row.mode = kFractionsPrintMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [](TForm21& form) {
    BeginSheet(form, QStringLiteral("Calculation with fractions"));
    if (!Form78) return;
    const TForm78& w = *Form78;
    const QString zl = TrimmedField(w.Ed_Zaehl_Li), nl = TrimmedField(w.Ed_Nenn_Li);
    const QString zr = TrimmedField(w.Ed_Zaehl_Re), nr = TrimmedField(w.Ed_Nenn_Re);
    if (zl.isEmpty() || nl.isEmpty() || zr.isEmpty() || nr.isEmpty()) return;
    const QString bar = QStringLiteral("-------");
    struct Place {
      const char* name;
      int left, top;
      QString caption;
    };
    QList<Place> places = {{"QRLabel74", 24, 128, zl},  {"QRLabel75", 24, 160, bar},  {"QRLabel17", 24, 192, nl},
                           {"QRLabel102", 192, 128, zr}, {"QRLabel103", 184, 160, bar}, {"QRLabel104", 184, 192, nr}};
    const FractionOp op = w.LastOperation();
    if (op != FractionOp::None) {
      places << Place{"QRLabel108", 24, 96, QStringLiteral("Fractions:")}
             << Place{"QRLabel87", 112, 160, QString::fromLatin1(FractionOperatorSign(op))};
      // The result prints only while the window shows one.
      if (w.ResultShown())
        places << Place{"QRLabel88", 256, 160, QStringLiteral("=")}
               << Place{"QRLabel105", 336, 128, w.Lbl_Erg_Zaehler->text()} << Place{"QRLabel106", 336, 160, bar}
               << Place{"QRLabel107", 336, 192, w.Lbl_Erg_Nenner->text()}
               << Place{"QRLabel19", 24, 256, QStringLiteral("Numerical result: ") + w.Lbl_Erg_Num->text()};
    }
    QStringList enabled;
    for (const Place& p : places) {
      const QString name = QString::fromLatin1(p.name);
      form.SetCaption(name, p.caption);
      form.MoveLabel(name, p.left, p.top);
      enabled << name;
    }
    form.SetLabelsEnabled(enabled, true);
  };
  return row;
}

}  // namespace

void RegisterNumberWindows(const std::function<void(const QString&, std::function<QWidget*()>)>& registerWindow) {
  if (registerWindow) {
    registerWindow(kNumberAnalysisWindow.ClassName(), NumberWindowFactory(Form81));
    registerWindow(kFractionsWindow.ClassName(), NumberWindowFactory(Form78));
    registerWindow(kValueSystemsWindow.ClassName(), NumberWindowFactory(Form242));
    registerWindow(kNumberExperimentsWindow.ClassName(), NumberWindowFactory(Form237));
  }
  RegisterPrintMode(NumberAnalysisReport());
  RegisterPrintMode(FractionSheet());
  RegisterPrintMode(ValueSystemsReport());
  RegisterPrintMode(NumbersReport());
}

}  // namespace kv
