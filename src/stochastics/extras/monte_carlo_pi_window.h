// The window "Calculation of Pi (Monte-Carlo method)": random points in a square, counted inside the
// unit circle, 10000 more with every "Calculate" up to 500000.
#pragma once

#include <QImage>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kMonteCarloHelp = 5940;
inline constexpr int kMonteCarloStepPoints = 10000;
inline constexpr int kMonteCarloMostPoints = 500000;
inline constexpr int kMonteCarloBlock = 50000;

class TForm238 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm238(QWidget* parent = nullptr);
  ~TForm238() override;

  void Btn_BerechnenClick();
  void Btn_NeuClick();
  // The seed of every following sample; without one each sample is seeded from the clock.
  void SetSeed(std::optional<std::uint64_t> seed) { seed_ = seed; }

  int MonteCarloStep() const { return step_; }
  const QImage& Picture() const { return picture_; }

  QLabel* Label3 = nullptr;  // tries
  QLabel* Label4 = nullptr;  // hits
  QLabel* Label9 = nullptr;  // hit rate
  QLabel* Label6 = nullptr;  // estimate
  QLabel* Label8 = nullptr;  // deviation
  QWidget* PaintBox1 = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Neu = nullptr;

 private:
  void DrawMonteCarloSample();
  void ShowCounts(std::int64_t tries, std::int64_t hits);

  int step_ = -1;
  int lastStep_ = -1;
  std::optional<std::uint64_t> seed_;
  QImage picture_;
};

extern QPointer<TForm238> Form238;

// Called after every block of points of a sample, before pending events are let in (tests act there).
using MonteCarloTick = std::function<void(TForm238&)>;
MonteCarloTick SetMonteCarloTickHook(MonteCarloTick hook);

}  // namespace kv
