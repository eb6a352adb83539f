// The window "Series of measurements": two series of measured x/y pairs, edited, saved, opened and
// described by ten statistics for their x and for their y values.
#pragma once

#include <QList>
#include <QPointer>
#include <QStringList>
#include <array>

#include "platform/widget_declarations.h"
#include "stochastics/statistics/value_list_frame.h"

namespace kv {

struct ValueStatistics;

inline constexpr int kSeriesWindowHelp = 5400;
inline constexpr int kSeriesWindowSection = 44;
inline constexpr quint8 kSeries1PrintMode = 73;
inline constexpr quint8 kSeries2PrintMode = 74;
inline constexpr quint8 kResults1PrintMode = 75;
inline constexpr quint8 kResults2PrintMode = 76;

class TForm179 : public ValueListFrame {
  Q_OBJECT

 public:
  explicit TForm179(QWidget* parent = nullptr);
  ~TForm179() override;

  void Btn_UebernehmenClick() override;
  void Btn_LoeschenClick() override;
  void Btn_ErsetzenClick() override;
  void Btn_Alles_LoeschClick() override;
  void ffnen1Click();
  void M_SpeichernClick();
  bool Btn_BerechnenClick() override;
  void Btn_GraphClick() override;
  bool LoadSeriesFile(const QString& fileName);
  bool SaveSeriesFile(const QString& fileName);
  void FillExample(int number);
  // "Example &1 graphically" or "&2": the numerical example, then the graph, in the example colours
  // of `item`.
  void RunGraphicalExample(int number, QObject* item);
  void PrintListing(quint8 mode);

  // The selected series: 0 or 1.
  int SelectedSeries() const;
  void SelectSeries(int series);

  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  MaskEdit* Ed_A = nullptr;
  MaskEdit* Ed_B = nullptr;
  MaskEdit* Ed_C = nullptr;
  MaskEdit* Ed_D = nullptr;
  QListWidget* Lb_Koord = nullptr;
  QListWidget* Lb_Koord2 = nullptr;
  QListWidget* Lb_Ergebnisse = nullptr;
  QListWidget* Lb_Ergebnisse2 = nullptr;
  QLabel* Lbl_Anz_Pkt = nullptr;
  QLabel* Lbl_Anz_Pkt2 = nullptr;
  QFrame* Pan_Oben = nullptr;
  std::array<QGroupBox*, 4> ResultBoxes{};
  // The ten labels of each block (x 1, y 1, x 2, y 2), in the order of the statistics.
  std::array<std::array<QLabel*, 10>, 4> ResultLabels{};

 protected:
  void StartState() override;
  // Close asks about pairs typed or changed since the last Open or Save, as the examples do.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  QStringList& XValues(int series);
  QStringList& YValues(int series);
  QListWidget* List(int series) const;
  QLabel* CountLabel(int series) const;
  MaskEdit* XEdit(int series) const;
  MaskEdit* YEdit(int series) const;
  void AlignEdits();
  void UpdateCommands(int series);
  void SetCalculateEnabled(int series);
  void ShowBlock(int block, const ValueStatistics& stats);
  void SetResultsVisible(int series, bool visible);
  static QString DisplayLine(const QString& x, const QString& y);
  // Each series with pairs typed or changed since its last Open or Save is saved or given up first (the
  // question names the series); false when the user went back to them (a save cancelled or failed, or the
  // box left without an answer). The second form asks about one series.
  bool AskBeforeReplacing();
  bool AskBeforeReplacing(int series);

  std::array<bool, 2> changed_{};
};

extern QPointer<TForm179> Form179;

// The listing report's rows of the window: its two series (73, 74) and their results (75, 76).
void RegisterSeriesListingModes();

}  // namespace kv
