// The window "Angles and triangles in a circle": the angles at a triangle between two parallels and the
// angles of a triangle in a circle, each typed into the field at its angle of the picture, and the
// triangle drawn in the graph window.
#pragma once

#include <QList>
#include <QPointer>
#include <array>

#include "geometry/figure_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kAnglesInCircleSection = 20;
inline constexpr int kAnglesInCircleHelp = 3200;

class TForm71 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm71(QWidget* parent = nullptr);
  ~TForm71() override;

  // Ed_1 … Ed_14 (the triangle) and Ed_Kreis_1 … Ed_Kreis_4 (the circle), by number.
  MaskEdit* Ed(int number) const { return triangle_[std::size_t(number - 1)]; }
  MaskEdit* Ed_Kreis(int number) const { return circle_[std::size_t(number - 1)]; }
  QList<MaskEdit*> TriangleFields() const { return {triangle_.begin(), triangle_.end()}; }
  QList<MaskEdit*> CircleFields() const { return {circle_.begin(), circle_.end()}; }
  bool TriangleSolved() const { return triangleSolved_; }

  void Rb_DreieckClick();
  void Rb_KreisClick();
  void Btn_LoeschenClick();
  void Btn_DreieckClick();
  void Btn_KreisClick();
  // From the button the count limit of the calculation is not applied; from an example it is.
  void Btn_GraphClick(QObject* Sender);
  void Beispiell11Click();
  void BeispielDreieckgraphisch1Click(QObject* Sender);
  void Beispiel21Click();

  // The filled triangle fields (Tag below 15).
  int CountFilledAngleFields() const;

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rb_Dreieck = nullptr;
  QRadioButton* Rb_Kreis = nullptr;
  QWidget* Image3 = nullptr;  // the triangle picture
  QWidget* Image2 = nullptr;  // the circle picture
  QLabel* Image1 = nullptr;   // line-style sample of the graph's pen
  QToolButton* Image4 = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Dreieck = nullptr;
  QPushButton* Btn_Kreis = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void RunTriangleCalculation(bool fromGraphButton);
  void LeaveAngleField(MaskEdit* field);
  QWidget* NextAngleField(MaskEdit* field) const;

  std::array<MaskEdit*, 14> triangle_{};
  std::array<MaskEdit*, 4> circle_{};
  bool triangleSolved_ = false;
};

extern QPointer<TForm71> Form71;

// The window's rows with the graph window: its topic, the painter section of its triangle, its layout
// presets and example colours.
void RegisterAnglesInCircleWindow();

}  // namespace kv
