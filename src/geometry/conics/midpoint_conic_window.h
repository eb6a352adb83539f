// The window "Conic sections with midpoint formula" in its two modes: with a straight line and its
// intersection points, or at an analysis position with tangents, normals and curvature.
#pragma once

#include <QPointer>
#include <array>
#include <functional>
#include <optional>

#include "geometry/conics/conic_sections.h"
#include "geometry/conics/conic_window.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kConicLinesHelp = 4030;     // with a straight line
inline constexpr int kConicAnalysisHelp = 4010;  // at an analysis position
inline constexpr int kConicPrintMode = 47;

class TForm104 : public ConicWindowBase {
  Q_OBJECT

 public:
  explicit TForm104(QWidget* parent = nullptr);
  ~TForm104() override;

  // The mode chosen when the window was created (ConicSectionIndex 0 or 1).
  int Mode() const override { return mode_; }

  void Btn_BerechnenClick() override;
  void Btn_GraphClick(QObject* Sender) override;

  // What the calculation reads: page, orientation, fields and, while a demonstration runs, its points;
  // nothing after the message of a field that holds no number.
  std::optional<ConicInput> CalculationInput();

  QGroupBox* GroupBox1 = nullptr;  // straight line by slope and intercept
  QGroupBox* GroupBox5 = nullptr;  // intersection points
  QGroupBox* GroupBox6 = nullptr;  // straight line by two points, or the analysis position
  QRadioButton* Rb_Steigung = nullptr;
  QRadioButton* Rb_Zweipkt = nullptr;
  MaskEdit* Ed_Ger_X = nullptr;
  MaskEdit* Ed_Ger_B = nullptr;
  MaskEdit* Ed_P1X = nullptr;
  MaskEdit* Ed_P1Y = nullptr;
  MaskEdit* Ed_P2X = nullptr;
  MaskEdit* Ed_P2Y = nullptr;
  QLabel* Label2 = nullptr;  // "X =" of the analysis position

 protected:
  QStringList ClearedValueLabels() const override;
  QList<int> OrientationButtons(int sheet) const override;
  void LayoutEquation() override;
  void StartState() override;

 private:
  void BuildLineGroups();
  QList<MaskEdit*> LineFields() const { return {Ed_Ger_X, Ed_Ger_B, Ed_P1X, Ed_P1Y, Ed_P2X, Ed_P2Y}; }
  // Reads the fields `in` takes its numbers from; false after a field's refusal.
  bool ReadConicFields(ConicInput& in);
  ConicFieldValues readFields_;  // the numbers of the last run that read its fields
  void ApplyResult(const ConicResult& result);

  int mode_ = 0;
  QList<QWidget*> lineOnly_;  // the straight line's labels that mode 1 hides
};

extern QPointer<TForm104> Form104;

// The values of the last calculation, kept for the whole program run.
const ConicLinesState& ConicLinesValues();
// The hand-over to the graph window's painters, written after every calculation.
void HandOverConicLines();

// The first four demonstration points (x and y), asked while a demonstration runs. Without a source
// they read 0.
using ConicDemoPointSource = std::function<void(std::array<double, 4>& x, std::array<double, 4>& y)>;
void SetConicDemoPointSource(ConicDemoPointSource source);
// Reads the demonstration points through the source (0 without one).
void ConicDemoPoints(std::array<double, 4>& x, std::array<double, 4>& y);

// The window's rows with the graph window.
void RegisterConicLinesWindow();

}  // namespace kv
