// What the binomial, Poisson and hypergeometric windows share: the display check boxes and samples,
// the calculation into the results window, the graph request with its bar diagram, and the examples.
#pragma once

#include <QList>
#include <QStringList>
#include <optional>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"
#include "stochastics/distributions/discrete_distributions.h"
#include "stochastics/distributions/distribution_bars.h"

namespace kv {

struct DistributionWindowSpec {
  const char* windowClass;
  const char* objectName;
  const char* caption;
  const char* statusText;
  int section;
  int helpContext;
  int fillEntry;
  const char* barsCaption;          // "Bars" or "Bar"
  const char* densityCaption;       // the button Btn_Graph_Vert
  const char* distributionCaption;  // the button Btn_Graph_Dichte
  const char* resultsCaption;       // the results window's caption; null keeps its own
  quint8* graphFlag;                // 1 while the window's graph request runs
  double* barStart;                 // the left edge of the first bar
};

// A probability field whose mask puts a fixed "0," in front holds nothing while no digit follows it.
bool ProbabilityFieldBlank(const MaskEdit* field);
// The number of one of the distribution windows' input fields. A field that holds nothing gives message 79
// ("input values are missing") and the focus, one without a number the invalid-number message; then nothing.
std::optional<double> ReadDistributionInput(MaskEdit* field);

class DistributionWindow : public FootRowFrame {
  Q_OBJECT

 public:
  ~DistributionWindow() override;

  // "&Calculate": the lists for the graph and, unless a graph request runs, the results window.
  void Btn_BerechnenClick();
  // "&Density" (Btn_Graph_Vert) or "Distribution" (Btn_Graph_Dichte): the bars in the graph window.
  void Btn_Graph_VertClick(QObject* button);
  // The three example items: the example's inputs, then the calculation or a graph request.
  void Beispiell11Click(QObject* item);
  enum class ExampleRun { Calculation, Density, Distribution };
  // The example run with `item` as the sender of its colours (a layout item sets none of its own).
  void RunExample(ExampleRun run, QObject* item);

  // The diagram the graph window draws from the lists and the check boxes.
  BarDiagram Diagram() const;
  // The input fields in the order the results report prints them (their rows); null past the last.
  MaskEdit* Field(int index) const { return fields_.value(index); }

  QStringList ProbabilityList;  // P(X = k) as texts
  QStringList CumulativeList;   // P(X <= k)
  quint8 CalculationOk = 0;

  QFrame* Pan_Oben = nullptr;
  QCheckBox* Chb_Balken = nullptr;
  QCheckBox* Chb_Linie = nullptr;
  QCheckBox* Chb_Text = nullptr;
  QLabel* Image1 = nullptr;  // the bar colour
  QLabel* Image2 = nullptr;  // the contour's line style
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph_Vert = nullptr;
  QPushButton* Btn_Graph_Dichte = nullptr;

 protected:
  DistributionWindow(const DistributionWindowSpec& spec, QWidget* parent);

  // The grid of the input group "Groupbox1", which the window fills.
  QGridLayout* InputGrid() const { return inputs_; }
  // Adds a caption and a field to the input grid: the window's field `row`.
  MaskEdit* AddInput(int row, const QString& caption, const char* name);

  // Reads the inputs and computes the terms and the number of result rows; false after its message.
  virtual bool ComputeTerms(DistributionTerms& terms, int& lastRow) = 0;
  // A graph request that is refused after the calculation (with its message).
  virtual bool GraphRefused() { return false; }
  virtual void FillExample() = 0;

 private:
  const DistributionWindowSpec spec_;
  QGridLayout* inputs_ = nullptr;
  QList<MaskEdit*> fields_;
};

}  // namespace kv
