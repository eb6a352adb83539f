// The window "Right-angled triangle": a right-angled triangle given by two of its legs, hypotenuse,
// altitude, hypotenuse segments, acute angles and area, the other quantities and the derived lengths
// and centres, and its drawing in the graph window with the special lines and circles the user ticks.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

#include "geometry/figure_window_frame.h"
#include "geometry/triangles/right_triangle_solver.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kRightTriangleSection = 16;
inline constexpr int kRightTriangleHelp = 2910;
inline constexpr int kRightTrianglePrintMode = 13;
inline constexpr int kRightTriangleFillEntry = 1;

class TForm68 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm68(QWidget* parent = nullptr);
  ~TForm68() override;

  // The nine input fields by quantity: Ed_a, Ed_b, Ed_c, Ed_h, Ed_p, Ed_q, Ed_alpha, Ed_Beta, Ed_Flaeche.
  QList<MaskEdit*> InputFields() const { return {fields_.begin(), fields_.end()}; }
  // The 17 result labels.
  QList<QLabel*> ResultLabels() const;
  const RightTriangleValues& Values() const { return values_; }
  // The last results shown (none before the first calculation or after a refusal).
  const std::optional<TriangleResults>& Results() const { return results_; }

  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_LeerenClick();
  void Chb_AnkreiseClick();
  void Beispiel1Click();
  void Beispiel2Click();
  void Beispiel3Click(QObject* Sender);
  void Beispiel4Click(QObject* Sender);

  // The filled input fields (all nine count).
  int CountFilledInputFields() const;
  // The 30 rows of print mode 13.
  QStringList ListingEntries() const;
  // The corners as the graph window starts with them: A, B, C.
  std::array<TrianglePoint, 3> GraphVertices() const;

  QFrame* Pan_Oben = nullptr;
  MaskEdit *Ed_a = nullptr, *Ed_b = nullptr, *Ed_c = nullptr, *Ed_h = nullptr, *Ed_p = nullptr, *Ed_q = nullptr;
  MaskEdit *Ed_alpha = nullptr, *Ed_Beta = nullptr, *Ed_Flaeche = nullptr;
  QLabel *Lbl_Umfang = nullptr, *Lbl_Inkreis = nullptr, *Lbl_Umkreis = nullptr, *Lbl_MP_In = nullptr, *Lbl_MP_UM = nullptr;
  QLabel *Lbl_WH_A = nullptr, *Lbl_WH_B = nullptr, *Lbl_WH_C = nullptr;
  QLabel *Lbl_SH_A = nullptr, *Lbl_SH_B = nullptr, *Lbl_SH_C = nullptr;
  QLabel *Lbl_Ankr_A = nullptr, *Lbl_Ankr_B = nullptr, *Lbl_Ankr_C = nullptr;
  QLabel *Lbl_Ankr_AMP = nullptr, *Lbl_Ankr_BMP = nullptr, *Lbl_Ankr_CMP = nullptr;
  QCheckBox *Chb_W = nullptr, *Chb_S = nullptr, *Chb_In = nullptr, *Chb_Um = nullptr, *Chb_H = nullptr,
            *Chb_M = nullptr, *Chb_Ankreise = nullptr;
  QCheckBox *Chb_Text = nullptr, *Chb_Color = nullptr, *Chb_Werte = nullptr, *Chb_HL = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image10 = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void ClearTriangleResults();
  void Refuse(int message);
  void ShowRightTriangleResults();
  void UpdateGraphButton();
  void TypeExample(const char* c, const char* a);

  std::array<MaskEdit*, kRightTriangleQuantities> fields_{};
  RightTriangleValues values_;
  std::optional<TriangleResults> results_;
};

extern QPointer<TForm68> Form68;

// The window's rows with the graph window (its topic, the triangle painter's row, the legend block,
// layout presets and example colours) and its print mode.
void RegisterRightTriangleWindow();

}  // namespace kv
