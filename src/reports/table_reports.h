// The shared report object Form21: never shown, it carries the table reports Rep_1 and Rep_3 and the
// one-page result sheet Rep_2 that the topic windows' print commands preview.
//
// A print command calls CreateFormOnceMode(Form21, mode) and then PreviewReport(Form21, &Form21->Rep_n);
// the object is created for that one command, fills the row lists for its mode, and releases itself
// when the preview closes. What each mode prints comes from its row in the print-mode table.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "reports/print_modes.h"
#include "reports/report_engine.h"
#include "reports/report_objects.h"

namespace kv {

class TForm21;

// The row lists of the table reports: one column each, one entry per table row.
extern QStringList ReportList1;
extern QStringList ReportList2;
extern QStringList ReportList3;
extern QStringList ReportList4;
extern QStringList ReportList5;
extern QStringList ReportList6;
extern QStringList ReportList7;
// The row counter: k while table row k (counting from 1) prints.
extern qint32 ReportRowIndex;

extern QPointer<TForm21> Form21;

// A report of the report object. Its preview releases the object also when the preview fails, so the
// next print command gets a fresh one; a preview asked for while one is open is not shown.
class Form21Report : public Report {
 public:
  Form21Report(TForm21& owner, QString reportName);
  void ShowPreview() override;

 private:
  TForm21& owner_;
};

class TForm21 : public QObject {
  Q_OBJECT

 public:
  explicit TForm21(QObject* parent = nullptr);
  ~TForm21() override;

  Form21Report Rep_1;  // table: page header, four cells, page footer
  Form21Report Rep_2;  // result sheet: one title band, page footer
  Form21Report Rep_3;  // table: deeper page header, nine cells, page footer
  Form21Report& ReportOf(ReportKind kind);

  // The print mode the object was created for; the handlers follow it even when a later print command
  // changes PrintMode while this object's preview is open.
  quint8 Mode() const { return mode_; }

  // Creation step: empties the row lists and fills them for the mode. A failure of the filling is
  // shown in the error box; the preview then shows what was filled before it.
  void FormCreate();

  void Rep_1BeforePrint();                   // start of every run of the three reports
  void Rep_1NeedData(bool& MoreData);        // the row question of the three reports
  void QRBand1BeforePrint(bool& PrintBand);  // page headers QRBand1 and QRBand4
  void QRBand7BeforePrint(bool& PrintBand);  // the result sheet band
  void QRLabel2Print(QString& Value);
  void QRLabel4Print(QString& Value);
  void QRLabel5Print(QString& Value);
  void QRLabel10Print(QString& Value);
  void QRLabel154Print(QString& Value);
  void QRLabel155Print(QString& Value);
  // Release step when a preview closes: empties the lists and Form21 and releases the object.
  void Rep_1AfterPreview();

  // Labels of every band of the three reports, for the modes' steps. Unknown names find nothing and
  // change nothing. A label's onPrint belongs to the object (cell texts, Symbol letters); leave it be.
  ReportItem* Label(const QString& name);
  ReportBand* Band(const QString& name);
  void SetCaption(const QString& name, const QString& caption);
  void MoveLabel(const QString& name, int left, int top);
  void SetLabelsEnabled(const QStringList& names, bool enabled);
  // Family "Symbol" makes the label print its Latin letters as the Greek letters and arrow that font
  // shows; any other family prints the text as it stands.
  void SetLabelFont(const QString& name, const QString& family, int points, bool bold,
                    bool underline = false);
  bool IsSymbolLabel(const QString& name) const { return symbolLabels_.contains(name); }

 private:
  friend class Form21Report;

  void BuildReports();
  void BindLabels(Report& report);
  void CellPrint(CellRule PrintModeRow::*rule, QString& Value);

  quint8 mode_;
  bool previewOpen_ = false;
  bool released_ = false;
  QSet<QString> symbolLabels_;
};

// A print command: creates the report object for `Mode` and previews the report its row names (Rep_1
// for a mode without a row).
void PreviewPrintMode(quint8 Mode);

}  // namespace kv
