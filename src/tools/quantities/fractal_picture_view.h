// The drawing window of the Mandelbrot and Julia pictures: the picture grows column by column, can be
// stopped, zoomed, saved, loaded and printed.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"
#include "tools/quantities/fractals.h"

namespace kv {

// Called after each column of a drawing run with the number of columns done, before pending events
// are processed; tests stop a run through it.
using FractalColumnHook = std::function<void(int columnsDone)>;
FractalColumnHook SetFractalColumnHook(FractalColumnHook hook);

class FractalPaintBox : public QWidget {
 public:
  // The size the print takes pixel for pixel: W - 5 by H - 15 pixels from row 5 fill its 1075 by 600.
  static constexpr int kPictureWidth = 1080;
  static constexpr int kPictureHeight = 615;

  explicit FractalPaintBox(QWidget* parent);
  QSize sizeHint() const override;
  QImage& Picture() { return picture_; }
  // The picture grown or cut to the box's size; new parts are white.
  void FitPicture();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QImage picture_;
};

class TForm131 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm131(QWidget* parent = nullptr);

  void FormCreate();
  // The first activation keeps the paint box's content as the background and draws the picture.
  void FormActivate();
  void DrawPicture();
  void Sp_Btn_Zoom_GroesserClick();
  void Sp_Btn_Zoom_KleinerClick();
  void Sp_Btn_Zoom_UrsprungClick();
  void Speichern2Click();
  void Laden1Click();
  void M_DruckenClick();
  void M_HilfeClick();

  double ViewEdge() const { return viewEdge_; }
  bool Running() const { return running_; }
  QImage& Picture() { return PaintBox1->Picture(); }
  QAction* Item(const QString& name) const;
  QToolButton* Button(const QString& name) const;

  FractalPaintBox* PaintBox1 = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void SetRunControlsEnabled(bool enabled);
  void Redraw();
  void UpdateResetButton();
  double DefaultEdge() const;

  double viewEdge_ = -2;
  bool stopRequested_ = false;
  bool running_ = false;
  bool closePending_ = false;
  bool activated_ = false;
  QImage pictureCopy_;
  QImage backgroundPicture_;
  QList<QAction*> items_;
  QList<QToolButton*> buttons_;
};

extern QPointer<TForm131> Form131;

}  // namespace kv
