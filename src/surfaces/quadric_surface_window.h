// The window "3D - Second order surfaces": a quadric typed in one of its two normal forms
// X^2/a + Y^2/b + Z^2/c = d and X^2/a + Y^2/b + Z/c = d, named by "&Calculate" and shown in the 3D
// viewer by "&Graph", with examples and graph presets.
#pragma once

#include <QPointer>
#include <array>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "surfaces/quadric_classification.h"

namespace kv {

inline constexpr int kQuadricWindowHelp = 5200;

class TForm36 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm36(QWidget* parent = nullptr);

  // The classification: the label, QuadricKind and SurfaceDrawable; false when a field is no number.
  bool Btn_BerechnenClick();
  void Btn_GraphClick();
  // "Example &1" … "Example &4" by their number (0 to 3).
  void RunExample(int index);
  // 0 to 7 "Graph - Layout &1" … "&8", 8 "Graph - &Simulation".
  void RunPreset(int index);

  bool FirstForm() const;
  // The eight coefficient fields in the order Ed_X_1, Ed_Y_1, Ed_Z_1, Ed_Num_1, Ed_X_2 … Ed_Num_2.
  QList<MaskEdit*> CoefficientFields() const;

  QRadioButton* Rb_Oben = nullptr;
  QRadioButton* Rb_Unten = nullptr;
  MaskEdit* Ed_X_1 = nullptr;
  MaskEdit* Ed_Y_1 = nullptr;
  MaskEdit* Ed_Z_1 = nullptr;
  MaskEdit* Ed_Num_1 = nullptr;
  MaskEdit* Ed_X_2 = nullptr;
  MaskEdit* Ed_Y_2 = nullptr;
  MaskEdit* Ed_Z_2 = nullptr;
  MaskEdit* Ed_Num_2 = nullptr;
  QLabel* Lbl_Typ = nullptr;
  QLabel* Lbl_EmptyField = nullptr;  // the rule for an empty field, beside the fields
  MaskEdit* Ed_Auslenk = nullptr;
  QCheckBox* Chb_Aufloes = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

  quint8 SurfaceDrawable = 0;
  quint8 PresetLayout = 0;
  quint8 ExampleScaleText = 0;
  quint8 BlackBackground = 0;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();

  // The eight coefficients of the last classification, in the order of CoefficientFields.
  std::array<double, 8> coefficients_{};
};

extern QPointer<TForm36> Form36;

// Registers the window with the topic lookup.
void RegisterQuadricWindow();

}  // namespace kv
