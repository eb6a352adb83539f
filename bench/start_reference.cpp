// The reference of bench/bench_startup.sh: a Qt Widgets program that shows one empty main window and
// quits after its first paint, as the program does with KALVENOR_QUIT_AFTER_PAINT=1.
#include <QApplication>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>

namespace {

class EmptyWindow final : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QMainWindow::paintEvent(event);
    QTimer::singleShot(0, qApp, &QApplication::quit);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  EmptyWindow window;
  window.resize(1280, 960);
  window.show();
  return app.exec();
}
