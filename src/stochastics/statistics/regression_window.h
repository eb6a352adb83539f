// The window " Regression": up to 1000 measured pairs in two lists, the least-squares fit of one of six
// function types with its correlation coefficient, the pairs under the fitted curve in the graph
// window, ".rgf" files and the four most recent of them.
#pragma once

#include <QPointer>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/widget_declarations.h"
#include "stochastics/statistics/regression.h"
#include "stochastics/statistics/value_list_frame.h"

namespace kv {

inline constexpr int kRegressionHelp = 5800;
inline constexpr int kRegressionSection = 39;
inline constexpr int kRegressionLegendBlock = 43;

inline constexpr int kRegressionPrintMode = 55;

class TForm37 : public ValueListFrame {
  Q_OBJECT

 public:
  explicit TForm37(QWidget* parent = nullptr);
  ~TForm37() override;
  // "Print": the regression report with its type, function and value pairs.
  void Drucken1Click() override;

  void Btn_UebernehmenClick() override;
  void Btn_LoeschenClick() override;
  void Btn_ErsetzenClick() override;
  void Btn_Alles_LoeschClick() override;
  void ChooseSide(int side);  // 0 x, 1 y
  void BringBackValue(int side);
  // The fit of the chosen type; false when a message (or the quiet pass) stopped it.
  bool Btn_BerechnenClick() override;
  void Btn_GraphClick() override;
  void M_NeuClick();
  void ffnen1Click();
  void Speichern1Click();
  void Speichernunter1Click();
  void OpenRecentFile(const QString& fileName);
  bool LoadValuesFile(const QString& fileName);
  // Example `number` (1 to 3: linear, reciprocal, trigonometric); a graphical one opens the graph.
  void RunExample(int number, bool graph, QObject* item);

  int SelectedSide() const;
  int SelectedType() const;
  const RegressionFit& LastFit() const { return fit_; }
  QStringList RecentFileNames() const { return recent_.Names(); }
  const QStringList& XValueTexts() const { return xTexts_; }
  const QStringList& YValueTexts() const { return yTexts_; }

  MaskEdit* Ed_EingabeX = nullptr;
  MaskEdit* Ed_EingabeY = nullptr;
  QListWidget* Lb_XWerte = nullptr;
  QListWidget* Lb_YWerte = nullptr;
  QRadioButton* Rb_X = nullptr;
  QRadioButton* Rb_Y = nullptr;
  QLabel* Lbl_Links = nullptr;
  QLabel* Lbl_Rechts = nullptr;
  QListWidget* Lb_Regress_Art = nullptr;
  QLabel* Lbl_Regress = nullptr;
  QLabel* Lbl_Koeff = nullptr;

 protected:
  void StartState() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void AddRecentFile(const QString& fileName);
  QListWidget* List(int side) const;
  MaskEdit* Input(int side) const;
  QStringList& Texts(int side);
  void AlignInputs();
  void UpdateCounts();
  void UpdateCalcButtons();
  void HideResults();
  void SetFileCaption(const QString& fileName);
  // Before the lists are left for a file or closed: asks to save changed values, or, when they cannot be
  // saved (unequal counts), whether to discard them. False when the values are to stay.
  bool AskBeforeLeaving();
  bool SaveValuesFile(const QString& fileName);
  void FillLists(const QStringList& x, const QStringList& y);
  std::optional<std::vector<double>> ListValues(int side) const;

  QStringList xTexts_, yTexts_;
  QStringList xPoints_, yPoints_;
  RegressionFit fit_;
  QString fileName_;
  bool fileNamed_ = false;
  bool changed_ = false;
  RecentFileItems recent_{QStringLiteral("Regression"), QStringLiteral("Close")};
};

extern QPointer<TForm37> Form37;

// The window's legend block, graph caption and presets.
void RegisterRegressionWindow();

}  // namespace kv
