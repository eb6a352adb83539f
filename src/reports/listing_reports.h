// The listing report object: never shown, it carries the list report, the truth-table report and the
// ten-column landscape report that calling windows preview with their print modes.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include "reports/report_engine.h"
#include "reports/report_objects.h"

namespace kv {

// The row counter of the three reports: 0 at the start of a run, k while row k prints.
extern qint32 ListingRowIndex;

class TForm7 : public QObject {
 public:
  explicit TForm7(QObject* parent = nullptr);

  // The creation step: the calling windows' registered adjustments of the design.
  void FormCreate();

  Report Rep;   // the list: page header QRBand1, detail QRBand2, page footer QRBand3
  Report Rep1;  // the truth table: page header QRBand6, detail QRBand4, page footer QRBand5
  Report Rep2;  // the ten-column table in landscape: title QRBand7, detail QRBand8

  void Rep1BeforePrint();
  void Rep2BeforePrint();
  void RepNeedData(bool& MoreData);
  void Rep2NeedData(bool& MoreData);
  void QRBand1BeforePrint(bool& PrintBand);
  void QRBand6BeforePrint(bool& PrintBand);
  void QRBand7BeforePrint(bool& PrintBand);
  void QRBand8BeforePrint(bool& PrintBand);
  // Releases the object once the preview of any of its reports has closed.
  void RepAfterPreview();

  // The cells of Rep (QRLabel1Print prints QRLabel2), of Rep1 and of Rep2.
  void QRLabel1Print(QString& Value) { PrintCell(QStringLiteral("QRLabel2"), Value); }
  void QRLabel4Print(QString& Value) { PrintCell(QStringLiteral("QRLabel4"), Value); }
  void QRLabel5Print(QString& Value) { PrintCell(QStringLiteral("QRLabel5"), Value); }
  void QRLabel12Print(QString& Value) { PrintCell(QStringLiteral("QRLabel12"), Value); }
  void QRLabel13Print(QString& Value) { PrintCell(QStringLiteral("QRLabel13"), Value); }
  void QRLabel14Print(QString& Value) { PrintCell(QStringLiteral("QRLabel14"), Value); }
  void QRLabel15Print(QString& Value) { PrintCell(QStringLiteral("QRLabel15"), Value); }
  void QRLabel24Print(QString& Value) { PrintCell(QStringLiteral("QRLabel24"), Value); }
  void QRLabel25Print(QString& Value) { PrintCell(QStringLiteral("QRLabel25"), Value); }
  void QRLabel26Print(QString& Value) { PrintCell(QStringLiteral("QRLabel26"), Value); }
  void QRLabel27Print(QString& Value) { PrintCell(QStringLiteral("QRLabel27"), Value); }
  void QRLabel28Print(QString& Value) { PrintCell(QStringLiteral("QRLabel28"), Value); }
  void QRLabel29Print(QString& Value) { PrintCell(QStringLiteral("QRLabel29"), Value); }
  void QRLabel30Print(QString& Value) { PrintCell(QStringLiteral("QRLabel30"), Value); }
  void QRLabel31Print(QString& Value) { PrintCell(QStringLiteral("QRLabel31"), Value); }
  void QRLabel32Print(QString& Value) { PrintCell(QStringLiteral("QRLabel32"), Value); }
  void QRLabel33Print(QString& Value) { PrintCell(QStringLiteral("QRLabel33"), Value); }
  void QRLabel34Print(QString& Value) { PrintCell(QStringLiteral("QRLabel34"), Value); }
  void QRLabel35Print(QString& Value) { PrintCell(QStringLiteral("QRLabel35"), Value); }

 private:
  void BuildRep();
  void BuildRep1();
  void BuildRep2();
  // The registered cell text of the current mode for this row; without one the caption stays.
  void PrintCell(const QString& label, QString& text) const;
};

extern QPointer<TForm7> Form7;

}  // namespace kv
