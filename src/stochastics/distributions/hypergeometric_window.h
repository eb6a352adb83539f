// The window "Discrete distributions - Hypergeometric distribution".
#pragma once

#include <QPointer>

#include "stochastics/distributions/distribution_window.h"

namespace kv {

inline constexpr int kHypergeometricSection = 36;

class TForm29 : public DistributionWindow {
  Q_OBJECT

 public:
  explicit TForm29(QWidget* parent = nullptr);
  ~TForm29() override;

  MaskEdit* Ed_Anz = nullptr;
  MaskEdit* Ed_d = nullptr;
  MaskEdit* Ed_n = nullptr;

 protected:
  bool ComputeTerms(DistributionTerms& terms, int& lastRow) override;
  void FillExample() override;
};

extern QPointer<TForm29> Form29;

}  // namespace kv
