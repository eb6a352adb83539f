// The window "Conic sections": the general equation of second degree A·x² + B·xy + C·y² + D·x + E·y + F = 0,
// its type, principal axes, centre and half-axes, and the turned curve in the graph window.
#pragma once

#include <QPointer>
#include <array>

#include "frames/topic_window_frame.h"
#include "geometry/conics/general_conic.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm105 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm105(QWidget* parent = nullptr);
  ~TForm105() override;

  void Btn_BerechnenClick();
  void Btn_GraphClick();
  // "Beispiel 1" to "Beispiel 3": the ellipse of the start, x² - y² - 1 = 0 and x² - 2y = 0.
  void BeispielClick(int number);
  void FormActivate();

  MaskEdit* Ed_A = nullptr;
  MaskEdit* Ed_B = nullptr;
  MaskEdit* Ed_C = nullptr;
  MaskEdit* Ed_D = nullptr;
  MaskEdit* Ed_E = nullptr;
  MaskEdit* Ed_F = nullptr;
  QLabel* Lbl_Gleichung = nullptr;
  QLabel* Lbl_Art = nullptr;
  QListWidget* Lb_Ergebnis = nullptr;
  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;

  QList<MaskEdit*> Fields() const { return {Ed_A, Ed_B, Ed_C, Ed_D, Ed_E, Ed_F}; }

 protected:
  void changeEvent(QEvent* event) override;
};

extern QPointer<TForm105> Form105;

// The values of the last calculation, kept for the whole program run.
extern quint8 GeneralConicValid;
const GeneralConicAnalysis& GeneralConicValues();

}  // namespace kv
