// The window "General triangle": a triangle given by three of its sides and angles or by its three
// vertices, its missing elements and derived quantities, and its drawing in the graph window with the
// special lines and circles the user ticks.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

#include "geometry/figure_window_frame.h"
#include "geometry/triangle_results.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kGeneralTriangleSection = 15;
inline constexpr int kGeneralTriangleHelp = 2900;
inline constexpr int kGeneralTrianglePrintMode = 14;
inline constexpr int kGeneralTriangleFillEntry = 0;

class TForm69 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm69(QWidget* parent = nullptr);
  ~TForm69() override;

  // Ed_a, Ed_b, Ed_c, Ed_alpha, Ed_Beta, Ed_Gamma (Tags 1 to 6).
  QList<MaskEdit*> ElementFields() const { return {elements_.begin(), elements_.end()}; }
  // Ed_A_X, Ed_B_X, Ed_C_X, Ed_A_Y, Ed_B_Y, Ed_C_Y (Tags 7 to 12).
  QList<MaskEdit*> CoordinateFields() const { return {coordinates_.begin(), coordinates_.end()}; }
  // The 21 result labels.
  QList<QLabel*> ResultLabels() const;
  bool TriangleSolved() const { return triangleSolved_; }
  bool PointsMode() const;
  const TriangleElements& Elements() const { return values_; }
  // The last results shown (none before the first calculation or after a refusal).
  const std::optional<TriangleResults>& Results() const { return results_; }

  void Btn_LinieClick();
  void Btn_PunkteClick();
  void Btn_GraphClick(QObject* Sender);
  void Btn_LeerenClick();
  void Rg_Linie_WinkelClick();
  void Chb_AnkreiseClick();
  void Beispiel1Click();
  void Beispiel2Click();
  void Beispiel3Click(QObject* Sender);
  void Beispiel5Click(QObject* Sender);
  void Beispiel4Click(QObject* Sender);
  void Beispiel6Click(QObject* Sender);

  // The filled element fields (Tag below 7).
  int CountFilledElementFields() const;
  // The rows of print mode 14: the given elements or points, then the results.
  QStringList ListingEntries() const;
  // The three corners as the graph window starts with them: A, B, C (in the points mode as last read).
  std::optional<std::array<TrianglePoint, 3>> GraphVertices() const;

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rg_Linie_Winkel = nullptr;
  QRadioButton* Rg_Drei_Punkte = nullptr;
  MaskEdit *Ed_a = nullptr, *Ed_b = nullptr, *Ed_c = nullptr;
  MaskEdit *Ed_alpha = nullptr, *Ed_Beta = nullptr, *Ed_Gamma = nullptr;
  MaskEdit *Ed_A_X = nullptr, *Ed_A_Y = nullptr, *Ed_B_X = nullptr, *Ed_B_Y = nullptr, *Ed_C_X = nullptr,
           *Ed_C_Y = nullptr;
  QLabel *Lbl_WH_A = nullptr, *Lbl_WH_B = nullptr, *Lbl_WH_C = nullptr;
  QLabel *Lbl_SH_A = nullptr, *Lbl_SH_B = nullptr, *Lbl_SH_C = nullptr;
  QLabel *Lbl_Ankr_A = nullptr, *Lbl_Ankr_B = nullptr, *Lbl_Ankr_C = nullptr;
  QLabel *Lbl_Ankr_AMP = nullptr, *Lbl_Ankr_BMP = nullptr, *Lbl_Ankr_CMP = nullptr;
  QLabel *Lbl_Hoehe_A = nullptr, *Lbl_Hoehe_B = nullptr, *Lbl_Hoehe_C = nullptr;
  QLabel *Lbl_Umfang = nullptr, *Lbl_Flaeche = nullptr, *Lbl_Inkreis = nullptr, *Lbl_Umkreis = nullptr;
  QLabel *Lbl_MP_In = nullptr, *Lbl_MP_UM = nullptr;
  QCheckBox *Chb_W = nullptr, *Chb_S = nullptr, *Chb_In = nullptr, *Chb_Um = nullptr, *Chb_H = nullptr,
            *Chb_M = nullptr, *Chb_Ankreise = nullptr;
  QCheckBox *Chb_Text = nullptr, *Chb_Color = nullptr, *Chb_Werte = nullptr, *Chb_HL = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Linie = nullptr;
  QPushButton* Btn_Punkte = nullptr;
  QToolButton* Image10 = nullptr;

 protected:
  void StartState() override;

 private:
  void BuildControls();
  void BuildMenus();
  void ClearTriangleResults();
  void ClearFields(const QList<MaskEdit*>& fields);
  void Refuse(int message, int type);
  // Reads the filled fields of `fields` (empty fields give nothing); false after the error of a text
  // that is no number.
  bool ReadFields(const QList<MaskEdit*>& fields, QList<std::optional<double>>& values) const;
  void ShowResults(const TriangleResults& results);
  void ShowElementResults();
  void ShowPointResults();
  void UpdateGraphButton();
  void TypeCoordinates(const std::array<const char*, 6>& texts);

  std::array<MaskEdit*, 6> elements_{};
  std::array<MaskEdit*, 6> coordinates_{};
  TriangleElements values_;
  std::optional<TriangleResults> results_;
  bool triangleSolved_ = false;
  std::optional<std::array<TrianglePoint, 3>> readPoints_;  // the vertices the points mode read last
};

extern QPointer<TForm69> Form69;

// The window's rows with the graph window (its topic, the triangle painter's row, the legend block,
// layout presets and example colours) and its print mode.
void RegisterGeneralTriangleWindow();

}  // namespace kv
