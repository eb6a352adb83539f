// Program start of Kalvenor.
#include <QApplication>
#include <QStyleFactory>

#include "platform/fonts.h"
#include "platform/key_state.h"
#include "shell/program_start.h"

namespace {

// Exceptions never cross the event loop: what a handler lets escape is shown and the program goes on.
class KalvenorApplication : public QApplication {
 public:
  KalvenorApplication(int& argc, char** argv) : QApplication(argc, argv) {}

  bool notify(QObject* receiver, QEvent* event) override {
    return kv::DeliverGuarded([&] { return QApplication::notify(receiver, event); });
  }
};

}  // namespace

int main(int argc, char** argv) {
  KalvenorApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral("4.00"));
  kv::InstallFontSubstitutions();
  kv::WatchKeyState();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  return kv::RunProgram();
}
