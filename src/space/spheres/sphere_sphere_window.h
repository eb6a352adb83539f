// The window "Sphere - Sphere": two spheres in space, the first in normal form or by four points, the
// second in normal form; the plane in which they cut each other and the centre and radius of their
// circle; the plane's details, the two spheres in the 3D viewer, the print sheet.
#pragma once

#include <QPointer>
#include <array>
#include <optional>

#include "space/spheres/sphere_geometry.h"
#include "space/spheres/sphere_window_frame.h"

namespace kv {

inline constexpr int kSphereSphereHelp = 7330;
inline constexpr quint8 kSphereSpherePrintMode = 59;

class TForm120 : public SphereWindowFrame {
  Q_OBJECT

 public:
  explicit TForm120(QWidget* parent = nullptr);
  ~TForm120() override;

  // "&Calculate". False when a field held no number (the message was shown, nothing changed).
  bool Btn_Ebene_BerechnenClick();
  void Btn_GraphClick();
  void Btn_ZeigenClick();
  void Btn_LoeschenClick();
  void Beispiell11Click();
  void Beispiel21Click();
  // The graphic examples; `layout` is the layout item that runs them (0 none).
  void Beispiel1graphisch1Click(int layout = 0);
  void Beispiel2graphisch1Click(int layout = 0);
  void GraphAutosimulation1Click();
  // "Graph - Layout &1" … "&8".
  void GraphLayoutClick(int layout);

  // Sphere 1 as the calculation, the Graph command and the legend take it: the normal-form fields, or
  // the hidden fields of the four-point result. None when a text is no number.
  struct SphereTexts {
    MaskEdit* x;
    MaskEdit* y;
    MaskEdit* z;
    MaskEdit* q;
  };
  SphereTexts FirstSphereFields() const;
  SphereTexts SecondSphereFields() const;

  bool CalculationValid = false;
  bool DarkBackground = false;
  bool GraphicExample = false;

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  MaskEdit* Ed_Norm_X_1 = nullptr;
  MaskEdit* Ed_Norm_Y_1 = nullptr;
  MaskEdit* Ed_Norm_Z_1 = nullptr;
  MaskEdit* Ed_Norm_Rad_1 = nullptr;
  MaskEdit* Ed_Norm_X_2 = nullptr;
  MaskEdit* Ed_Norm_Y_2 = nullptr;
  MaskEdit* Ed_Norm_Z_2 = nullptr;
  MaskEdit* Ed_Norm_Rad_2 = nullptr;
  QLabel* Lbl_Schnitt = nullptr;
  QLabel* Lbl_MP = nullptr;
  QLabel* Lbl_SR_Li = nullptr;
  QLabel* Lbl_Rad = nullptr;
  QLabel* Lbl_SE = nullptr;
  QLabel* Lbl_Gleich = nullptr;
  QLabel* Label5 = nullptr;
  QPushButton* Btn_Zeigen = nullptr;
  QToolButton* Image1 = nullptr;

  // The 18 centre and point fields, then Ed_Norm_Rad_2 and Ed_Norm_Rad_1.
  QList<MaskEdit*> InputFields() const;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  QGroupBox* BuildSphereBox(const QString& name, const QString& caption, int sphere);
  void SetMasks();
  void NoSphere(bool fourPoints);
  void NoCut();
  void NumericExample(const QStringList& texts, bool fourPoints);
  void RunGraphicExample(bool second, int layout);
};

extern QPointer<TForm120> Form120;

// The window's sheet (print mode 59), its plane details, its scene and its registration for the viewer.
void RegisterSphereSphereWindow();

}  // namespace kv
