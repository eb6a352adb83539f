#include "platform/printer.h"

#include <QFileInfo>
#include <QPrinter>

namespace kv {

QPrinter& SharedPrinter() {
  // Never deleted: destroying a print engine after the application object is gone is not safe.
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

QString PdfOutputFile(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return {};
  const QString name = printer.outputFileName();
  if (QFileInfo(name).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) return name;
  return name + QStringLiteral(".pdf");
}

}  // namespace kv
