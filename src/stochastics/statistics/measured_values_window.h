// The window "Statistical analysis of measured values": up to 1000 measured values, their thirteen
// statistics, the class histogram in the graph window, ".anf" files and the four most recent of them.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>
#include <optional>

#include "platform/widget_declarations.h"
#include "stochastics/statistics/value_list_frame.h"

namespace kv {

inline constexpr int kStatisticsHelp = 5310;
inline constexpr int kStatisticsSection = 33;
inline constexpr quint8 kValuesPrintMode = 13;
inline constexpr quint8 kStatisticsResultsPrintMode = 14;
inline constexpr int kStatisticsLegendBlock = 41;

class TForm11 : public ValueListFrame {
  Q_OBJECT

 public:
  explicit TForm11(QWidget* parent = nullptr);
  ~TForm11() override;

  void Btn_UebernehmenClick() override;
  void Btn_LoeschenClick() override;
  void Btn_ErsetzenClick() override;
  void Btn_Alles_LoeschClick() override;
  void Lb_WerteDblClick();
  // The statistics of the listed values into the result labels and the results list; false when they
  // could not be computed (a message said why).
  bool Btn_BerechnenClick() override;
  // The classes of the typed width into the graph window; `variableWidth` runs demonstration 41.
  void Btn_GraphClick(bool variableWidth);
  void Btn_GraphClick() override { Btn_GraphClick(false); }
  void M_NeuClick();
  void ffnen1Click();
  void Speichern1Click();
  void Speichernunter1Click();
  void OpenRecentFile(const QString& fileName);
  bool LoadValuesFile(const QString& fileName);
  // Example 1 or 2 numerically; a graphical run sets the check boxes of its row and opens the graph.
  void RunNumericExample(int number);
  void RunGraphicalExample(int number, QObject* item);
  void RunVariableWidthExample(QObject* item);
  void PrintValues();
  void PrintResults();

  const QStringList& ValueTexts() const { return valueTexts_; }
  QStringList RecentFileNames() const { return recent_.Names(); }
  QString ValuesFileName() const { return fileName_; }
  bool ValuesChanged() const { return changed_; }
  // The class width the last graph drew with: the typed one, or a wider one that keeps the classes
  // within their most; none before a graph.
  std::optional<double> DrawnClassWidth() const { return drawnClassWidth_; }

  MaskEdit* Ed_Eingabe = nullptr;
  MaskEdit* Ed_Klasse = nullptr;
  QListWidget* Lb_Werte = nullptr;
  QListWidget* Lb_Ergebnisse = nullptr;
  QLabel* Lbl_Anzahl = nullptr;
  // Lbl_Min, Lbl_Max, Lbl_Mittel, Lbl_Median, Lbl_Varianz, Lbl_Standard, Lbl_FehlerMittel, LbL_Geom,
  // LbL_Harmon, LbL_Quadrat, LbL_Koeff.
  std::array<QLabel*, 11> ResultLabels{};
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_Bedien = nullptr;
  QCheckBox* Chb_Normalverteil = nullptr;

 protected:
  void StartState() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void AddRecentFile(const QString& fileName);
  void UpdateValueButtons();
  void SetCalculateEnabled();
  void HideResults();
  void Changed();
  void SetFileCaption(const QString& fileName);
  // The question before the values are left: 143 for a named file, 144 for unnamed values. True when
  // they may go: "No", or "Yes" and saved; false keeps them (the save cancelled or failed).
  bool AskBeforeLeaving();
  bool SaveValuesFile(const QString& fileName);
  void WriteBackValuesFile(const QString& fileName);
  void FillList(const QStringList& texts);
  std::optional<QList<double>> ListedValues(bool quiet) const;

  QStringList valueTexts_;
  QStringList loadedTexts_;
  QString fileName_;
  bool fileNamed_ = false;
  std::optional<double> drawnClassWidth_;
  bool changed_ = false;
  RecentFileItems recent_{QStringLiteral("Analyse"), QStringLiteral("&Close")};
};

extern QPointer<TForm11> Form11;

// The listing report's rows of the window (13 values, 14 results), its legend block and its presets.
void RegisterStatisticsWindow();

}  // namespace kv
