// The window "Quadrilateral": a rectangle, parallelogram, trapezoid or deltoid computed from the values the
// user types, and drawn in the graph window.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>

#include "geometry/figure_window_frame.h"
#include "geometry/quadrilaterals.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kQuadrilateralSection = 19;
inline constexpr int kQuadrilateralHelp = 3020;
inline constexpr int kQuadrilateralPrintMode = 17;
inline constexpr int kQuadrilateralFillEntry = 5;

class TForm74 : public FigureWindowFrame {
  Q_OBJECT

 public:
  explicit TForm74(QWidget* parent = nullptr);
  ~TForm74() override;

  QuadKind Kind() const;
  // Ed_1 … Ed_4, Ed_Diag_E, Ed_Diag_F.
  QList<MaskEdit*> InputFields() const { return {Ed_1, Ed_2, Ed_3, Ed_4, Ed_Diag_E, Ed_Diag_F}; }
  // The six result value labels.
  QList<QLabel*> ResultLabels() const;
  // The caption texts of input row 1 … 6 that show (empty when the row is hidden).
  QStringList RowCaption(int row) const;
  // The caption labels of the result rows that show, top to bottom.
  QStringList ResultCaptions() const;

  void RG_RechteckClick();
  void RG_ParallelClick();
  void RG_TrapezClick();
  void RG_DrachenClick();
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  // The example of a menu item of "&Examples I" by its object name; `Sender` goes to the example colours.
  void RunExample(const QString& item, QObject* Sender);
  void Beispiel2ParallGraphClick(QObject* Sender);

  // The visible number fields that are filled.
  int CountFilledQuadFields() const;

  // The rows of the one-column listing, as the window shows them.
  QString ListingTitle() const;
  QStringList ListingEntries() const;

  QFrame* Pan_Oben = nullptr;
  QRadioButton* RG_Rechteck = nullptr;
  QRadioButton* RG_Parallel = nullptr;
  QRadioButton* RG_Trapez = nullptr;
  QRadioButton* RG_Drachen = nullptr;
  MaskEdit* Ed_1 = nullptr;
  MaskEdit* Ed_2 = nullptr;
  MaskEdit* Ed_3 = nullptr;
  MaskEdit* Ed_4 = nullptr;
  MaskEdit* Ed_Diag_E = nullptr;
  MaskEdit* Ed_Diag_F = nullptr;
  QLabel* Lbl_1 = nullptr;
  QLabel* Lbl_2 = nullptr;
  QLabel* Lbl_3 = nullptr;
  QLabel* Lbl_4 = nullptr;
  QLabel* Lbl_5 = nullptr;
  QLabel* Lbl_6 = nullptr;
  QLabel* Lbl_7 = nullptr;
  QLabel* Lbl_8 = nullptr;
  QLabel* Lbl_9 = nullptr;
  QLabel* Lbl_10 = nullptr;
  QLabel* Lbl_Flaeche = nullptr;
  QLabel* Lbl_Diag_E = nullptr;
  QLabel* Lbl_Diag_F = nullptr;
  QLabel* LbL_Umfang = nullptr;
  QLabel* Lbl_Hb = nullptr;
  QLabel* Lbl_DiagWinkel = nullptr;
  QCheckBox* Chb_Color = nullptr;
  QCheckBox* Chb_Diag = nullptr;
  QCheckBox* Chb_Punkt = nullptr;
  QCheckBox* Chb_Alles = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QLabel* Image1 = nullptr;  // line-style samples of entries 1 to 3
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;
  QLabel* Image4 = nullptr;  // the fill colour
  QToolButton* Image9 = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;

 protected:
  void StartState() override;

 private:
  struct ResultRow {
    QLabel* caption;
    QLabel* value;
  };

  void BuildControls();
  void BuildMenus();
  void SelectKind(QuadKind kind);
  void PlaceResultRows(QuadKind kind);
  void ClearResults();
  void Refuse(int message, const QStringList& args = {});
  void AfterCalculation();
  // A filled field's number into `value`; false (with the message shown) when its text is no number.
  bool ReadField(MaskEdit* field, std::optional<Extended>& value);
  void CalculateRectangle();
  void CalculateParallelogram();
  void CalculateTrapezoid();
  void CalculateDeltoid();
  void ShowParallelogramResults(const QuadValues& v);
  QWidget* NextField(MaskEdit* field) const;

  QGridLayout* resultGrid_ = nullptr;
  std::array<QWidget*, 6> inputCaptions_{};
  std::array<ResultRow, 6> resultRows_{};  // area, e, f, perimeter, hb, angle
};

extern QPointer<TForm74> Form74;

// The window's rows with the graph window and the report: its topic, the painter section and legend block
// of its figure, its listing, layout presets and example colours.
void RegisterQuadrilateralWindow();

}  // namespace kv
