// Program start of Kalvenor.
#include <QApplication>
#include <QStyleFactory>

#ifdef KV_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <thread>
#endif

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
#ifdef KV_HAVE_FONTCONFIG
  // Fontconfig reads its whole configuration when a font is first asked for; it is read here on a
  // thread of its own while the application connects to the display.
  std::thread fontSetUp([] { FcInit(); });
#endif
  KalvenorApplication app(argc, argv);
  QApplication::setApplicationVersion(QStringLiteral("4.00"));
  kv::WatchKeyState();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
#ifdef KV_HAVE_FONTCONFIG
  fontSetUp.join();
#endif
  // After the configuration is read: the substitutions add a rule of their own to it.
  kv::InstallFontSubstitutions();
  return kv::RunProgram();
}
