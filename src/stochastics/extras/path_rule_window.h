// The window "Path rule": the probability tree of one to four two-outcome steps, with the path
// probability at every node.
#pragma once

#include <QPointer>
#include <array>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kPathRuleHelp = 5920;

class TForm228 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm228(QWidget* parent = nullptr);
  ~TForm228() override;

  void Scr_TiefeChange();
  void Scr_PChange();
  void Chb_WerteClick();
  void ShowPathValues();

  double P() const;
  int Depth() const;
  // The node label `index` (0-based, left to right) of `level` (1 to 4).
  QLabel* Node(int level, int index) const { return nodes_[std::size_t(level - 1)][std::size_t(index)]; }

  QScrollBar* Scr_P = nullptr;
  QScrollBar* Scr_Tiefe = nullptr;
  QLabel* Lbl_P = nullptr;
  QLabel* Lbl_Tiefe = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QListWidget* ListBox1 = nullptr;
  QGroupBox* GroupBox2 = nullptr;

 private:
  void PlaceUpperLevels();
  void PlaceDeepestLevel();

  std::array<std::array<QLabel*, 16>, 4> nodes_{};
};

extern QPointer<TForm228> Form228;

}  // namespace kv
