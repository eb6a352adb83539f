// The window "Coordinate systems - Euler's triangle": one point converted between Cartesian, polar and
// cylindrical coordinates, or a spherical triangle solved from three of its parts.
#pragma once

#include <QList>
#include <QPointer>
#include <array>

#include "geometry/figure_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kCoordinatesHelp = 4100;
inline constexpr int kCoordinatesPrintMode = 19;

class TForm88 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm88(QWidget* parent = nullptr);
  ~TForm88() override;

  // Ed_1 … Ed_9 by number; the triangle fields a, b, c, alpha, beta, gamma.
  MaskEdit* Ed(int number) const { return coordinates_[std::size_t(number - 1)]; }
  QList<MaskEdit*> CoordinateFields() const { return {coordinates_.begin(), coordinates_.end()}; }
  QList<MaskEdit*> TriangleFields() const { return {triangle_.begin(), triangle_.end()}; }
  // The selected item of Rg_Koord: 0 Cartesian, 1 polar, 2 cylindrical, -1 none.
  int KoordIndex() const;
  void SetKoordIndex(int index);

  void Btn_BerechnenClick();
  void BitBtn1Click();
  void Beispiell11Click();
  void Beispiel21Click();
  void Rg_KoordClick(int index);
  int CountFilledTriangleFields() const;

  // The rows of the one-column listing, as the window shows them.
  QString ListingTitle() const;
  QStringList ListingEntries() const;

  QFrame* Pan_oben = nullptr;
  QRadioButton* Rb_Koord = nullptr;
  QRadioButton* Rb_Kugel = nullptr;
  QButtonGroup* Rg_Koord = nullptr;
  MaskEdit* Ed_A = nullptr;
  MaskEdit* Ed_B = nullptr;
  MaskEdit* Ed_C = nullptr;
  MaskEdit* Ed_Alpha = nullptr;
  MaskEdit* Ed_Beta = nullptr;
  MaskEdit* Ed_Gamma = nullptr;
  QLabel* Lbl_Exzess = nullptr;
  QLabel* Lbl_EmptyField = nullptr;  // beside the coordinate fields: an empty one counts as 0
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ConvertCoordinates();
  void SolveTriangle();
  void ClearFields(const QList<MaskEdit*>& fields);

  std::array<MaskEdit*, 9> coordinates_{};
  std::array<MaskEdit*, 6> triangle_{};
};

extern QPointer<TForm88> Form88;

// The window's listing (print mode 19).
void RegisterCoordinateWindow();

}  // namespace kv
