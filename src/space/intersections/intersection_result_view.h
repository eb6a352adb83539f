// The window "Angle of intersection / Line of intersection of two planes": the line in point-direction
// form and the angle of the last two-plane calculation. Shown after "&Calculate"; kept hidden while a
// two-plane picture is shown, so that its legend reads the labels.
#pragma once

#include <QPointer>

#include "frames/topic_window_frame.h"

class QLabel;

namespace kv {

class TForm66 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm66(QWidget* parent = nullptr);

  // The point, the direction and the angle (the angle text with " °" already).
  void ShowResult(const std::array<QString, 3>& point, const std::array<QString, 3>& direction,
                  const QString& angle);

  QLabel* Lbl_X1 = nullptr;
  QLabel* Lbl_Y1 = nullptr;
  QLabel* Lbl_Z1 = nullptr;
  QLabel* Lbl_X2 = nullptr;
  QLabel* Lbl_Y2 = nullptr;
  QLabel* Lbl_Z2 = nullptr;
  QLabel* Lbl_Winkel = nullptr;
};

extern QPointer<TForm66> Form66;

// Keeps a hidden result window for the life of the guard (one left over is used) and releases it.
class HiddenResultWindow {
 public:
  HiddenResultWindow();
  ~HiddenResultWindow();
  HiddenResultWindow(const HiddenResultWindow&) = delete;
  HiddenResultWindow& operator=(const HiddenResultWindow&) = delete;
};

}  // namespace kv
