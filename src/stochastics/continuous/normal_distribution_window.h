// The window "Normal distribution": the density and distribution function of N(m, s²) over an
// interval, the shares of an individual value analysis, and both curves in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "frames/foot_row_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

class TabStopDelegate;

inline constexpr int kNormalHelp = 5710;
inline constexpr int kNormalSection = 37;
inline constexpr int kNormalTablePrintMode = 63;
inline constexpr int kNormalValuePrintMode = 64;
inline constexpr int kNormalLegendBlock = 42;

class TForm30;
// Called after every block of table rows, before the window lets pending events run; returns the
// previous hook.
using NormalTableTick = std::function<void(TForm30&)>;
NormalTableTick SetNormalTableTickHook(NormalTableTick hook);

class TForm30 : public FootRowFrame {
  Q_OBJECT

 public:
  explicit TForm30(QWidget* parent = nullptr);

  void Btn_BerechnenClick();
  void Btn_Graph_VertClick();
  void Drucken1Click() override;
  // 1 numerically, 2 graphically, 3 the individual value.
  void RunExample(int number, QObject* sender);
  void SelectTableMode(bool table);
  bool TableMode() const;
  static QStringList Lines(const QListWidget* list);

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rb_Oben = nullptr;
  QRadioButton* Rb_Unten = nullptr;
  MaskEdit* Ed_My_Oben = nullptr;
  MaskEdit* Ed_Sigma_Oben = nullptr;
  MaskEdit* Ed_Von_Oben = nullptr;
  MaskEdit* Ed_Bis_Oben = nullptr;
  MaskEdit* Ed_Schrittweite = nullptr;
  MaskEdit* Ed_Sigma = nullptr;
  MaskEdit* Ed_my = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QListWidget* Lb_Dichte_Gauss = nullptr;
  QListWidget* Lb_Quartile_Gauss = nullptr;
  QGroupBox* GroupBoxResults = nullptr;
  QLabel* Lbl_1 = nullptr;  // above x high
  QLabel* Lbl_2 = nullptr;  // below x low
  QLabel* Lbl_3 = nullptr;  // between
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph_Vert = nullptr;

 protected:
  void StartState() override;
  bool EscapeCloses() const override { return !CalculationRunning(); }

 private:
  void BuildControls();
  void BuildMenus();
  void ApplyMasks();
  QList<MaskEdit*> AllFields() const;
  QStringList FieldTexts() const;
  // True when the fields hold what the window or its last example put there, or the user lets an
  // example replace what was typed.
  bool MayReplaceTypedValues();
  QStringList shownTexts_;  // the field texts as the start or the last example left them
  // The individual value analysis; none after a refusal. `show`: write the three labels.
  bool AnalyseValue(bool show);
  void CalculateTable();

  TabStopDelegate* tabs_ = nullptr;
};

extern QPointer<TForm30> Form30;

// The hand-over of "&Graph".
extern double NormalMean, NormalVariance;

// The curves the graph window draws: term 0 the density in the pen of slot 1, term 1 the distribution
// function in slot 2, as the window's display samples and the legend name them.
std::optional<double> NormalCurveValue(int term, double x);

// The window's curve source, legend block, table reports and example presets.
void RegisterNormalDistributionWindow();

}  // namespace kv
