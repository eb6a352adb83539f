// The operation window of one plane in space, in normal form (n and a point r1), coordinate form
// (a·x + b·y + c·z = d), point-direction form (r1, a, b) or three-point form (P1, P2, P3): its fields,
// its Graph, Point, two Line and Details commands, its examples and presets.
#pragma once

#include <QPointer>

#include "platform/widget_declarations.h"
#include "space/operand_protocol.h"
#include "space/operation_window.h"
#include "space/plane_forms.h"

namespace kv {

class PlaneWindow : public OperationWindow {
  Q_OBJECT

 public:
  PlaneWindow(PlaneForm form, QWidget* parent = nullptr);
  ~PlaneWindow() override;

  PlaneForm Form() const { return form_; }
  QString WindowClass() const { return Row().windowClass; }

  void Btn_GraphClick();
  void Btn_Abst_P_EClick();
  void Btn_Abst_G_EClick();
  void Btn_SPClick();
  void Btn_SonstigesClick();
  // A checked "All vectors" checks "Normal vector".
  void Chb_VektorenClick();
  // The operand examples: "Example &Point" (0), intersection with a line in P-D-Form (1) and in
  // 2-P-Form (2), distance of a line in P-D-Form (3) and in 2-P-Form (4).
  void OperandExample(int which);
  void BeispielDetails1Click();
  void ExampleGraph(bool fromPreset) override;
  // The commands whose dialog or details window is not there stay disabled.
  void UpdateCommandStates();

  QRadioButton* Rg_Form1_0 = nullptr;  // "Type of straight line" of the distance
  QRadioButton* Rg_Form1_1 = nullptr;
  QRadioButton* Rg_Form2_0 = nullptr;  // "Type of straight line" of the intersection
  QRadioButton* Rg_Form2_1 = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Normvektor = nullptr;
  QCheckBox* Chb_Vektoren = nullptr;  // none in the coordinate form
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Abst_P_E = nullptr;
  QPushButton* Btn_Abst_G_E = nullptr;
  QPushButton* Btn_SP = nullptr;
  QPushButton* Btn_Sonstiges = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  // Aligns and reads the fields and tests the plane (message 61); nothing when it fails.
  std::optional<PlaneOfForm> ReadPlane();
  QString DistanceButton() const;
  QString IntersectionButton() const;
  const OperandRow* LineRow(const QString& button, int item) const;
  void RunOperation(const OperandRow* row);
  void UncheckVectors();

  PlaneForm form_;
};

// The plane windows' scene rows and re-clip row.
void InstallPlaneWindowScenes();

}  // namespace kv
