// The window "Continuous distributions": density and quantile tables of seven continuous
// distributions, one page each, and the density curve in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"
#include "stochastics/continuous/continuous_distributions.h"

namespace kv {

class TabStopDelegate;

inline constexpr int kContinuousHelp = 5720;
inline constexpr int kContinuousSection = 38;
inline constexpr int kContinuousPrintMode = 27;
inline constexpr int kContinuousLegendBlock = 36;

class TForm91;
// Called after every block of table rows, before the window lets pending events run (tests press keys
// there); returns the previous hook.
using TableRunTick = std::function<void(TForm91&)>;
TableRunTick SetTableRunTickHook(TableRunTick hook);

class TForm91 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm91(QWidget* parent = nullptr);

  // One page of the page control.
  struct Page {
    ContinuousKind kind;
    QWidget* sheet = nullptr;
    MaskEdit* paramA = nullptr;
    MaskEdit* paramB = nullptr;
    MaskEdit* from = nullptr;
    MaskEdit* to = nullptr;
    MaskEdit* step = nullptr;
    QListWidget* density = nullptr;
    QListWidget* quantile = nullptr;  // null on the pages without quantiles
    QRadioButton* rbDensity = nullptr;
    QRadioButton* rbQuantile = nullptr;
    QLabel* formula = nullptr;  // null on the F page
  };

  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  // The four worked examples: 1 exponential, 2 Gaussian; graphically with "&Graph" after.
  void RunExample(int number, bool graph, QObject* sender);

  const Page& PageAt(ContinuousKind kind) const { return pages_[static_cast<std::size_t>(kind)]; }
  const Page& ActivePage() const;
  void ShowPage(ContinuousKind kind);
  static QStringList Lines(const QListWidget* list);

  QTabWidget* Pg_Cont_1 = nullptr;
  QFrame* Pan_Unten = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  MaskEdit* Ed_Param_A = nullptr;
  MaskEdit* Ed_Param_Exp = nullptr;
  MaskEdit* Ed_Param_A_Weib = nullptr;
  MaskEdit* Ed_Param_B_Weib = nullptr;
  MaskEdit* Ed_Varianz = nullptr;
  MaskEdit* Ed_Freiheit_Chr = nullptr;
  MaskEdit* Ed_Freiheit_Stu = nullptr;
  MaskEdit* Ed_Param_a_F = nullptr;
  MaskEdit* Ed_Param_b_F = nullptr;

 protected:
  void StartState() override;
  bool EscapeCloses() const override { return !CalculationRunning(); }
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void BuildPage(ContinuousKind kind, const QString& caption);
  void BuildMenus();
  void ApplyMasks();
  void PageChanged(int index);
  void FillTable(const Page& page, QListWidget* list, const std::function<QString(long long)>& row,
                 long long count);
  // The parameters as typed: an empty degree of freedom stays unset; false after a field's refusal.
  struct PageParameters {
    std::optional<double> a, b;
  };
  bool ReadParameters(const Page& page, PageParameters& read);
  // The parameters after the corrections of a table, which are written into their fields.
  void ParametersFor(const Page& page, bool quantiles, PageParameters read, ContinuousParameters& values);

  std::array<Page, 7> pages_{};
  QList<MaskEdit*> stepFields_;
  TabStopDelegate* densityTabs_ = nullptr;
  TabStopDelegate* quantileTabs_ = nullptr;
  int shownPage_ = 0;
};

extern QPointer<TForm91> Form91;

// The hand-over to the graph window of the last "&Graph": the page's parameters and formula text.
extern ContinuousKind ContinuousGraphKind;
extern double DistributionParam1, DistributionParam2, DistributionParam3;
extern QString DistributionFormulaText;

// The density the graph window draws from the hand-over; none at a pole.
std::optional<double> ContinuousCurveValue(double x);

// The curve source, legend block and example presets of the window.
void RegisterContinuousDistributionsWindow();

}  // namespace kv
