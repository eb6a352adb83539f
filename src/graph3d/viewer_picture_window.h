// The 3D drawing window: the maximised surface behind the control window that shows the viewer's picture.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "graph3d/graph3d_state.h"

namespace kv {

class TForm41 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm41(QWidget* parent = nullptr);
  ~TForm41() override;

  void FormCreate();
  // The surface every scene builder is given: the window's client size.
  PaintBox PaintBox1;
  // Sets PaintBox1 to the window's present size.
  void UpdatePaintBox();
  const QImage& BackgroundBitmap() const { return backgroundBitmap_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QImage backgroundBitmap_;
  bool backgroundPending_ = true;
};

extern QPointer<TForm41> Form41;

}  // namespace kv
