// Program start of Kalvenor.
#include <QApplication>
#include <QLocale>
#include <cstdio>

#include "core/decimal_separator.h"
#include "core/display_settings.h"
#include "core/program_dir.h"
#include "core/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kalvenor"));
  QApplication::setApplicationVersion(QStringLiteral("4.00"));
  kv::DecimalComma = QLocale().decimalPoint() == QStringLiteral(",");
  if (!kv::InitProgramDir()) {
    std::fprintf(stderr, "The program folder %s cannot be created.\n", qPrintable(kv::ProgramDir));
    return 1;
  }
  kv::InitGlobalSettings();
  kv::LoadDisplaySettings();
  // The main window is not built yet; until it is, the program reports what it has prepared.
  std::printf("Kalvenor 4.00: settings and data folders are ready in %s; the main window comes next.\n",
              qPrintable(kv::ProgramDir));
  return 0;
}
