// The window "Sphere - Straight line": a sphere in normal form or by four points and a straight line in
// point-direction or two-point form; their intersection points and the chord, the line's details, the
// picture in the 3D viewer and the print sheet.
#pragma once

#include <QPointer>
#include <array>

#include "space/spheres/sphere_window_frame.h"

namespace kv {

inline constexpr int kSphereLineHelp = 7310;
inline constexpr quint8 kSphereLinePrintMode = 58;

class TForm119 : public SphereWindowFrame {
  Q_OBJECT

 public:
  // Who runs the Graph command and the graphic examples: the button, an example's own menu item, the
  // simulation, or layout n (kLayout1 + n − 1).
  enum Sender : int { kButton = 0, kLayout1 = 1, kLayout8 = 8, kExample1Item = 11, kExample2Item = 12, kSimulation = 13 };

  explicit TForm119(QWidget* parent = nullptr);
  ~TForm119() override;

  // "&Calculate". False when a field held no number (the message was shown, nothing changed).
  bool Btn_Ebene_BerechnenClick();
  void Btn_GraphClick(int sender = kButton);
  void Btn_LoeschenClick();
  void Beispiell11Click();
  void Beispiel21Click();
  void BeispielDetailsGerade1Click();
  void Beispiel1graphisch1Click(int sender = kExample1Item);
  void Beispiel2graphisch1Click(int sender = kExample2Item);
  void GraphAutosimulation1Click();
  // "Graph - Layout &1" … "&8".
  void GraphLayoutClick(int layout);
  void GeradeDetails1Click();

  // The 28 input fields: the centre, the twelve point fields, r², the twelve line fields.
  QList<MaskEdit*> InputFields() const;
  QList<MaskEdit*> LineFields() const;  // Ed_Eb_Norm_1 … 6, then P1 and P2

  quint8 CalculationOk = 0;
  quint8 Example1Graphic = 0;

  QGroupBox* GroupBox1 = nullptr;  // "Sphere"
  QGroupBox* GroupBox2 = nullptr;  // "Straight line"
  QGroupBox* GroupBox3 = nullptr;  // "Results"
  QGroupBox* GroupBox4 = nullptr;  // "Display"
  MaskEdit* Ed_Norm_X = nullptr;
  MaskEdit* Ed_Norm_Y = nullptr;
  MaskEdit* Ed_Norm_Z = nullptr;
  MaskEdit* Ed_Norm_Rad = nullptr;
  std::array<MaskEdit*, 6> Ed_Eb_Norm{};     // Ed_Eb_Norm_1 … 6: P, then a
  std::array<MaskEdit*, 6> TwoPointFields{};  // Ed_P_Ax, Ed_P_AY, Ed_P_AZ, Ed_P_BX, Ed_P_BY, Ed_P_BZ
  QCheckBox* Chb_PR = nullptr;
  QCheckBox* Chb_2P = nullptr;
  QCheckBox* Chb_Punkte = nullptr;
  QLabel* Label13 = nullptr;
  QLabel* Lbl_SP1 = nullptr;
  QLabel* Lbl_SP2 = nullptr;
  QLabel* Lbl_Sehn_Laeng = nullptr;
  QLabel* Lbl_Sehne = nullptr;
  QToolButton* Image1 = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  QGroupBox* BuildSphereBox();
  QGroupBox* BuildLineBox();
  void BuildMenus();
  void SetMasks();
  void ResetInputs();
  void Reject(int message);
  void NoSphere();
  void NoIntersection();
  void NumericExample(bool first);
  void FocusUpperPanel();
};

extern QPointer<TForm119> Form119;

// The window, its scene, its legend block, its sheet (print mode 58) and its line for the details window.
void RegisterSphereLineWindow();

}  // namespace kv
