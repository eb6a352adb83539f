// The window "Sphere - Plane": a sphere in normal form or by four points, a plane by its normal vector
// and a point, and a point P; the tangential planes at the four points, the polar plane of P, the foot
// of the perpendicular from the centre and the circle in which the plane cuts the sphere; the plane's
// details, the picture in the 3D viewer, the print sheet.
#pragma once

#include <QPointer>
#include <array>

#include "space/spheres/sphere_window_frame.h"

namespace kv {

inline constexpr int kSpherePlaneHelp = 7320;
inline constexpr quint8 kSpherePlanePrintMode = 48;

class TForm101 : public SphereWindowFrame {
  Q_OBJECT

 public:
  explicit TForm101(QWidget* parent = nullptr);
  ~TForm101() override;

  // "&Calculate". False when a field held no number (the message was shown, nothing changed).
  bool Btn_Ebene_BerechnenClick();
  // `exampleTwo`: the command runs for "Example &2 graphically" itself.
  void Btn_GraphClick(bool exampleTwo = false);
  void Btn_LoeschenClick();
  void Btn_AndereClick();
  void DetailsEbene1Click();
  void Beispiell11Click();
  void Beispiel21Click();
  void Beispiel31Click();
  void BeispielDetailsEbene1Click();
  // The graphic examples; `layout` is the layout item that runs them (0 none).
  void Beispiel1graphisch1Click(int layout = 0);
  void Beispiel2graphisch1Click(int layout = 0);
  void Beispiel3graphisch1Click();
  void GraphAutosimulation1Click();
  // "Graph - Layout &1" … "&8".
  void GraphLayoutClick(int layout);

  // The sphere as the Graph command and the picture take it: the normal-form fields, or the hidden
  // fields of the four-point result.
  std::array<MaskEdit*, 4> SphereFields() const;
  // The 25 fields in the order of the calculation: centre, r², the points, P, n and r1.
  QList<MaskEdit*> InputFields() const;

  bool CalculationValid = false;
  bool DarkBackground = false;
  bool GraphicExample = false;
  // The foot of the perpendicular from the centre, as the last calculation found it.
  std::array<double, 3> Foot{};

  QGroupBox* GroupBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QGroupBox* GroupBox3 = nullptr;
  QGroupBox* GroupBox4 = nullptr;
  QGroupBox* GroupBox5 = nullptr;
  MaskEdit* Ed_Norm_X = nullptr;
  MaskEdit* Ed_Norm_Y = nullptr;
  MaskEdit* Ed_Norm_Z = nullptr;
  MaskEdit* Ed_Norm_Rad = nullptr;
  std::array<MaskEdit*, 6> PlaneFields{};   // Ed_Eb_Norm_1 … Ed_Eb_Norm_6
  MaskEdit* Ed_Pkt_X = nullptr;
  MaskEdit* Ed_Pkt_Y = nullptr;
  MaskEdit* Ed_Pkt_Z = nullptr;
  std::array<QLabel*, 4> Lbl_Ebene{};   // Lbl_Ebene_1 … 4
  std::array<QLabel*, 4> Lbl_Erg_Eb{};  // Lbl_Erg_Eb_1 … 4
  QLabel* Label5 = nullptr;
  QLabel* Lbl_Punkt = nullptr;
  QLabel* Lbl_Schnitt = nullptr;
  QLabel* Lbl_Lotfuss = nullptr;
  QLabel* Lbl_Lot_Erg = nullptr;
  QLabel* Lbl_Schnittkreis = nullptr;
  QLabel* Lbl_Schnitt_Erg = nullptr;
  QLabel* Lbl_Pol_Tang = nullptr;
  QCheckBox* Chb_Punkt_Dist = nullptr;
  QCheckBox* Chb_Punkt = nullptr;
  QCheckBox* Chb_Kugel_Pkt = nullptr;
  QCheckBox* Chb_Normvektor = nullptr;
  QPushButton* Btn_Andere = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void SetMasks();
  void ClearFields();
  QList<QWidget*> ResultLabels() const;
  void NoSphere(bool fourPoints);
  void NumericExample(int example);
  void RunGraphicExample(int example, int layout);
};

extern QPointer<TForm101> Form101;

// The window's sheet (print mode 48), its scene and its registration for the viewer.
void RegisterSpherePlaneWindow();

}  // namespace kv
