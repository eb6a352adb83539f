// The filled surface view: a maximized window filled by a surface plot of the opener's formula,
// sampled once when the view is shown, with the plot's context menu choosing what dragging does and
// the automatic rotation of its control panel.
#pragma once

#include <QPointer>
#include <QWidget>
#include <optional>

#include "core/window_keys.h"
#include "graph3d/filled_surface_grid.h"
#include "platform/widget_declarations.h"

namespace kv {

class SurfacePlot;

class Tform349 : public QWidget {
  Q_OBJECT

 public:
  explicit Tform349(QWidget* parent = nullptr);
  ~Tform349() override;

  // The window class of the window that opened the view (TForm348 or TForm112).
  QString Opener() const { return opener_; }
  bool Implicit() const { return opener_ == kImplicitFunctionWindow.windowClass; }
  int GridCount() const { return gridCount_; }
  const FilledGrid& Grid() const { return grid_; }
  bool Closing() const { return closing_; }

  // Samples the opener's formula and hands the grid, ranges, box and caption to the plot.
  void Button3Click();
  // One tick of the automatic rotation: the z angle one degree down.
  void Timer1Timer();
  void SetMouseAction(int action);

  SurfacePlot* Plot3D1 = nullptr;
  QMenu* popMenMouse = nullptr;
  QTimer* Timer1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString OpenerText(const char* control) const;
  QString opener_;
  int gridCount_ = 40;
  FilledGrid grid_;
  bool shown_ = false;
  bool closing_ = false;
};

extern QPointer<Tform349> Form349;

// The number in a range field of the opener: blanks removed, nullopt when it is no number.
std::optional<double> FilledRangeValue(const QString& text);

}  // namespace kv
