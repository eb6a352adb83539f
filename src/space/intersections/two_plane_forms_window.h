// The window "Operations with two planes": the forms in which the two planes are given, and "&Next"
// to the window of that pair.
#pragma once

#include <QPointer>
#include <array>
#include <functional>

#include "frames/topic_window_frame.h"

class QRadioButton;

namespace kv {

// The plane forms of the chooser, by the index of their radio button.
enum class ChooserForm { Normal = 0, PointDirection = 1, Coordinate = 2 };

// A window of a pair of forms registers here; the pair is unordered (the window takes its planes in
// its own order). The factory creates the window unless it exists and returns it.
void RegisterTwoPlaneWindow(ChooserForm formP1, ChooserForm formP2, std::function<QWidget*()> factory);
void UnregisterTwoPlaneWindow(ChooserForm formP1, ChooserForm formP2);

class TForm53 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm53(QWidget* parent = nullptr);

  // The index chosen in "Type of first plane" (1) or "Type of second plane" (2).
  int Choice(int plane) const;
  void SetChoice(int plane, int index);
  void Btn_WeiterClick();
  // "&Next" is enabled when the chosen pair has a window.
  void UpdateNext();

  QPushButton* Btn_Weiter = nullptr;
  std::array<QRadioButton*, 3> Rg_Ebene1{}, Rg_Ebene2{};

 protected:
  bool event(QEvent* event) override;
};

extern QPointer<TForm53> Form53;

}  // namespace kv
