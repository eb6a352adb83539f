// The window "Results Binomial distribution": the five probability lists of the last calculation of
// the binomial, Poisson or hypergeometric window, with their print preview.
#pragma once

#include <QPointer>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

struct ProbabilityColumnTexts;

inline constexpr int kBinomialHelp = 5500;
inline constexpr int kPoissonHelp = 5600;
inline constexpr int kHypergeometricHelp = 5700;

class TForm27 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm27(QWidget* parent = nullptr);
  ~TForm27() override;

  // Appends the rows of the five lists.
  void ShowColumns(const ProbabilityColumnTexts& columns);
  // "Print preview": the report in mode 1 for the Poisson caption, 2 for the hypergeometric one, else 0.
  void Drucken1Click() override;
  quint8 ReportMode() const;

  QFrame* Pan_Oben = nullptr;
  QListWidget* Lb_Bis = nullptr;         // p1: at most k
  QListWidget* Lb_Genau = nullptr;       // p2: exactly k
  QListWidget* Lb_Mindestens = nullptr;  // p3: at least k
  QListWidget* Lb_Mehr = nullptr;        // p4: more than k
  QListWidget* Lb_Weniger = nullptr;     // p5: less than k

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TForm27> Form27;

}  // namespace kv
