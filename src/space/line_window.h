// The operation window of one straight line in space, in point-direction form (point r1 and direction
// a) or in two-point form (points P1 and P2): its fields, its Graph, Point, second-line and Details
// commands, its examples and presets.
#pragma once

#include <QPointer>

#include "platform/widget_declarations.h"
#include "space/line_forms.h"
#include "space/operand_protocol.h"
#include "space/operation_window.h"

namespace kv {

enum class LineWindowForm { PointDirection, TwoPoint };

class LineWindow : public OperationWindow {
  Q_OBJECT

 public:
  LineWindow(LineWindowForm form, QWidget* parent = nullptr);
  ~LineWindow() override;

  LineWindowForm Form() const { return form_; }
  QString WindowClass() const { return Row().windowClass; }

  void Btn_GraphClick();
  void Btn_Abst_P_GClick();
  void Btn_Abst_G_GClick();
  void Btn_SonstigesClick();
  // The operand examples: "Example &Point" (0), "Example - Second line in P-D-Form" (1) and "… in
  // 2-P-Form" (2).
  void OperandExample(int which);
  void BeispielDetails1Click();
  void ExampleGraph(bool fromPreset) override;

  // Item 0 "P-D-Form" or 1 "2-P-Form" of Rg_Form.
  int SecondLineForm() const;
  void SetSecondLineForm(int item);
  // The commands whose dialog or details window is not there stay disabled.
  void UpdateCommandStates();

  QGroupBox* Rg_Form = nullptr;
  QRadioButton* Rg_Form0 = nullptr;
  QRadioButton* Rg_Form1 = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Vektoren = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Abst_P_G = nullptr;
  QPushButton* Btn_Abst_G_G = nullptr;
  QPushButton* Btn_Sonstiges = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  bool event(QEvent* event) override;

 private:
  struct Line {
    Vector3 a, b;  // r1 and a, or P1 and P2
  };
  void BuildControls();
  void BuildMenus();
  // Aligns and reads the fields and tests the line (message 60); nothing when it fails.
  std::optional<Line> ReadLine();
  const OperandRow* SecondLineRow() const;
  bool RunOperand(const OperandRow* row, DetailsKind details);

  LineWindowForm form_;
};

// The line windows' scene rows, legend checks and re-clip row of the viewer's range bar.
void InstallLineScenes();

}  // namespace kv
