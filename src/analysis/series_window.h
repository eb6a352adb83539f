// The window "Arithmetic and geometric series": three of a(1), a(n), n, d or q and s(n) give the two
// others, the term formula a(k) = …, the table of terms with running sums, a partial sum and the graph.
#pragma once

#include <QPointer>
#include <QStringList>
#include <array>

#include "analysis/series_cases.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSeriesSection = 48;
inline constexpr int kSeriesHelp = 2805;
inline constexpr int kSeriesPrintMode = 97;

class TForm222 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm222(QWidget* parent = nullptr);
  ~TForm222() override;

  SeriesKind Kind() const;
  // The five fields of a kind in the order a(1), a(n), n, d or q, s(n).
  std::array<MaskEdit*, kSeriesQuantities> Fields(SeriesKind kind) const;
  QList<MaskEdit*> DecimalFields(SeriesKind kind) const;
  QList<MaskEdit*> AllDecimalFields() const;
  QStringList Rows() const;

  void Btn_Ebene_BerechnenClick();
  void Btn_GraphClick();
  void Btn_LoeschenClick();
  void Btn_FertigClick();
  void Drucken1Click() override;
  void Hilfe1Click() override;
  void GraphLayout11Click(QObject* Sender) override;
  void M_Bsp1_NumClick();
  void M_Bsp2_NumClick();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);

  QFrame* Pan_Oben = nullptr;
  QRadioButton* Rb_1 = nullptr;
  QRadioButton* Rb_2 = nullptr;
  MaskEdit* Ed_A1 = nullptr;
  MaskEdit* Ed_An = nullptr;
  MaskEdit* Ed_n = nullptr;
  MaskEdit* Ed_d = nullptr;
  MaskEdit* Ed_Sn = nullptr;
  MaskEdit* Ed_A1_Geom = nullptr;
  MaskEdit* Ed_An_Geom = nullptr;
  MaskEdit* Ed_N_Geom = nullptr;
  MaskEdit* Ed_Q = nullptr;
  MaskEdit* Ed_Sn_Geom = nullptr;
  QLabel* Lbl_Folge = nullptr;
  QLabel* Lbl_Gleichung = nullptr;
  QLabel* Lbl_ZweitLsg = nullptr;
  QLabel* Lbl_ZweitLsg_Ausg = nullptr;
  QListWidget* Lb_Folgen = nullptr;
  QCheckBox* Chb_Tabelle = nullptr;
  MaskEdit* Ed_Ausg_Max = nullptr;
  QCheckBox* Chb_Part = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QLabel* Lbl_Part = nullptr;
  QLabel* Image1 = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QPushButton* Btn_Loeschen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Ebene_Berechnen = nullptr;
  QToolButton* Image3 = nullptr;

  bool CalculationBusy = false;
  bool CalculationAbort = false;
  QStringList LastRoots;  // the root list of the last root-search case

 protected:
  void StartState() override;
  bool EscapeCloses() const override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void Calculate(bool fromGraph);
  void Refuse(const SeriesSolution& solution, bool exact);
  bool FormulaShown() const;
  void LeaveDecimalField(MaskEdit* field);
  void ChooseKind(MaskEdit* field);
  void RunNumericExample(bool geometric);
  void RunGraphicExample(QObject* sender, bool geometric);

  bool closeAfterRun_ = false;
};

extern QPointer<TForm222> Form222;
// The graph points of the last table build, and whether the report was given an empty table.
extern QStringList SeriesPointXs, SeriesPointYs;
extern quint8 SeriesTableWasEmpty;

// The window's rows with the graph window and the report window.
void RegisterSeriesWindow();

}  // namespace kv
