// The point dialog of the line and plane windows: the user types a point P; the dialog shows its
// distance from the calling window's line or plane and draws both in the 3D viewer, with the
// perpendicular from P on request.
#pragma once

#include <QPointer>
#include <optional>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "space/point_distance.h"

namespace kv {

class TForm45 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm45(QWidget* parent = nullptr);
  ~TForm45() override;

  // Creation: the layout, "Show values" of the calling window, the field masks.
  void FormCreate();
  // Activation: the fields aligned; the result labels emptied at the first activation unless an
  // example runs; an example's flag consumed.
  void FormActivate();
  void Btn_BerechnenClick();
  void Btn_GraphClick();

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  MaskEdit* Ed_1 = nullptr;
  MaskEdit* Ed_2 = nullptr;
  MaskEdit* Ed_3 = nullptr;
  QLabel* Lbl_Ergebnis = nullptr;
  QLabel* Lbl_Wert = nullptr;
  QCheckBox* Chb_Hilfslinien = nullptr;
  QCheckBox* Chb_Werte = nullptr;  // never visible: carries the calling window's "Show values"
  QFrame* Pan_Unten = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

  // While set, the next activation empties the result labels.
  bool ClearResultsOnActivate = false;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool centred_ = false;
  void BuildControls();
  // The calculation: the point read (an invalid field is reported and selected), the calling window's
  // line or plane read and the labels written. Nothing when it fails; the labels then stay.
  std::optional<PointOperandData> Calculate(Vector3& point);
  void Chb_WerteClick();
};

extern QPointer<TForm45> Form45;

// Registers the dialog as the point operand of the six windows and its window variable.
void RegisterPointDialog();

}  // namespace kv
