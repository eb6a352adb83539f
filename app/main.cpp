// Program start of Kalvenor.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Kalvenor"));
  QCoreApplication::setApplicationVersion(QStringLiteral("4.00"));
  // The main window is not built yet; until it is, the program only reports what it holds.
  std::printf("Kalvenor 4.00: core services (formula engine, number texts, list files) are built; "
              "the main window comes next.\n");
  return 0;
}
