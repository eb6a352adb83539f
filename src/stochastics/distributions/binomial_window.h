// The window "Discrete distributions - Binomial distribution".
#pragma once

#include <QPointer>

#include "stochastics/distributions/distribution_window.h"

namespace kv {

inline constexpr int kBinomialSection = 34;

class TForm26 : public DistributionWindow {
  Q_OBJECT

 public:
  explicit TForm26(QWidget* parent = nullptr);
  ~TForm26() override;

  MaskEdit* Ed_n = nullptr;
  MaskEdit* Ed_p = nullptr;
  MaskEdit* Ed_x = nullptr;

  // The p of the last calculation.
  double ReadP() const { return readP_; }

 protected:
  bool ComputeTerms(DistributionTerms& terms, int& lastRow) override;
  void FillExample() override;
  void StartState() override;

 private:
  double readP_ = 0;
};

extern QPointer<TForm26> Form26;

}  // namespace kv
