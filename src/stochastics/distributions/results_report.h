// The report of the binomial results window: a page header with the inputs of the calling window and a
// detail row per line of the five probability lists. Never shown; it lives for one preview.
#pragma once

#include <QObject>
#include <QPointer>

#include "reports/report_engine.h"
#include "reports/report_objects.h"

namespace kv {

class TForm35 : public QObject {
 public:
  explicit TForm35(QObject* parent = nullptr);

  // The mode the object was created in (PrintMode at creation): 0 binomial, 1 Poisson, 2 hypergeometric;
  // any other prints the bands unfilled.
  quint8 Mode = 0;
  int ReportRow = 0;
  Report Rep;  // page header QRBand1, detail QRBand2

 private:
  void QRBand1BeforePrint();
  QString Cell(int column) const;
};

extern QPointer<TForm35> Form35;

}  // namespace kv
