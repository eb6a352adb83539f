// The window "Discrete distributions - Poisson distribution".
#pragma once

#include <QPointer>

#include "stochastics/distributions/distribution_window.h"

namespace kv {

inline constexpr int kPoissonSection = 35;
// The Poisson lists of the graph always run from 0 to this.
inline constexpr int kPoissonGraphLast = 1000;

class TForm28 : public DistributionWindow {
  Q_OBJECT

 public:
  explicit TForm28(QWidget* parent = nullptr);
  ~TForm28() override;

  MaskEdit* Ed_my = nullptr;
  MaskEdit* Ed_x = nullptr;
  // The inputs of the last calculation.
  int PoissonX = 0;
  double PoissonMu = 0;

 protected:
  bool ComputeTerms(DistributionTerms& terms, int& lastRow) override;
  bool GraphRefused() override;
  void FillExample() override;
  void StartState() override;
};

extern QPointer<TForm28> Form28;

}  // namespace kv
