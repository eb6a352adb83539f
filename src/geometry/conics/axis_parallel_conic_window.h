// The window "Conic sections in axis-parallel position": a hyperbola, ellipse or parabola about a typed
// centre or vertex (C, D), its characteristic values and its tangents, normals and curvature at an
// analysis position x.
#pragma once

#include <QPointer>
#include <optional>

#include "geometry/conics/conic_sections.h"
#include "geometry/conics/conic_window.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kAxisParallelConicHelp = 4020;

class TForm185 : public ConicWindowBase {
  Q_OBJECT

 public:
  explicit TForm185(QWidget* parent = nullptr);
  ~TForm185() override;

  int Mode() const override { return 1; }

  void Btn_BerechnenClick() override;
  void Btn_GraphClick(QObject* Sender) override;

  // What the calculation reads: page, orientation, fields and, while a demonstration runs, its points;
  // nothing after the message of a field that holds no number.
  std::optional<ConicInput> CalculationInput();

  QGroupBox* GroupBox1 = nullptr;  // the analysis position
  MaskEdit* Ed_C = nullptr;
  MaskEdit* Ed_D = nullptr;
  MaskEdit* Ed_P1X = nullptr;
  QLabel* Lbl_Klamm1 = nullptr;
  QLabel* Lbl_Klamm2 = nullptr;
  QLabel* Lbl_Klamm3 = nullptr;
  QLabel* Lbl_Klamm4 = nullptr;
  QLabel* Lbl_Minus1 = nullptr;
  QLabel* Lbl_Minus2 = nullptr;

 protected:
  QString ConicMask(int sheet, bool zahl) const override;
  QList<int> OrientationButtons(int sheet) const override;
  void LayoutEquation() override;
  void ResetPageFields(int sheet) override;
  void StartState() override;

 private:
  void BuildOwnControls();
  void BuildMenus();
  void ApplyResult(const ConicResult& result);
  QList<MaskEdit*> CentreFields() const { return {Ed_C, Ed_D}; }
  // Reads the fields `in` takes its numbers from; false after a field's refusal.
  bool ReadConicFields(ConicInput& in);
  ConicFieldValues readFields_;  // the numbers of the last run that read its fields
};

extern QPointer<TForm185> Form185;

// The values of the last calculation, kept for the whole program run.
const ConicLinesState& AxisParallelValues();
// Whether the graph shows the hyperbola's asymptotes (set by the Graph step).
extern quint8 AxisParallelShowAsymptotes;
// The hand-over to the graph window's painters, written after every calculation.
void HandOverAxisParallel();

// The window's rows with the graph window.
void RegisterAxisParallelConicWindow();

}  // namespace kv
