// The window "Correlation between measured values": one or two assumed relations f(X, Y) evaluated on
// measured pairs; the relation whose values spread least is named the probable one.
#pragma once

#include <QPointer>
#include <QStringList>

#include "platform/widget_declarations.h"
#include "stochastics/statistics/value_list_frame.h"

namespace kv {

inline constexpr int kCorrelationHelp = 25800;
inline constexpr int kCorrelationLegendBlock = 4;

class TForm304 : public ValueListFrame {
  Q_OBJECT

 public:
  explicit TForm304(QWidget* parent = nullptr);
  ~TForm304() override;

  void Btn_UebernehmenClick() override;
  void Btn_LoeschenClick() override;
  void Btn_ErsetzenClick() override;
  void Btn_Alles_LoeschClick() override;
  void ffnen1Click();
  void M_SpeichernClick();
  bool LoadPairsFile(const QString& fileName);
  // The values and mean errors of the relations; false when a message stopped it.
  bool Btn_BerechnenClick() override;
  void Btn_GraphClick() override;
  // "Print preview": the calculation first; the report opens only when it succeeded.
  void Drucken1Click() override;
  // Example 1 or 2; a graphical one opens the graph.
  void RunExample(int number, bool graph, QObject* item);

  const QStringList& PairXValues() const { return xTexts_; }
  const QStringList& PairYValues() const { return yTexts_; }
  const QStringList& EvaluationFlags() const { return flags_; }

  MaskEdit* Ed_X = nullptr;
  MaskEdit* Ed_Y = nullptr;
  QLineEdit* Ed_Formel1 = nullptr;
  QLineEdit* Ed_Formel2 = nullptr;
  QCheckBox* Chb_Zus2 = nullptr;
  QCheckBox* Chb_Linien = nullptr;
  QListWidget* Lb_Koord = nullptr;
  QListWidget* ListBox1 = nullptr;
  QListWidget* ListBox2 = nullptr;
  QLabel* Lbl_Gleichung1 = nullptr;
  QLabel* Lbl_Gleichung2 = nullptr;
  QLabel* Lbl_Var = nullptr;
  QLabel* Lbl_Var2 = nullptr;
  QLabel* Lbl_Zushang1 = nullptr;
  QLabel* Lbl_Zushang2 = nullptr;
  QLabel* Lbl_Fehler = nullptr;
  QLabel* Lbl_Zus = nullptr;
  QLabel* Lbl_Var3 = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QFrame* Pan_Oben = nullptr;

 protected:
  void StartState() override;
  // Close asks about pairs typed or changed since the last Open or Save, as Open and the examples do.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void AlignEdits();
  void SetEditing(bool enabled);
  void AddPair(const QString& x, const QString& y, const QString& line);
  void FitPairColumns();
  // 74 with the function's name when `formula` is no relation of X and Y.
  static bool RelationOk(const QString& formula, const char* name);

  // Saved or given up first; false when the user went back to the pairs (a cancelled or failed save).
  bool AskBeforeLeaving();

  QStringList xTexts_, yTexts_, flags_;
  bool calculated_ = false;
  bool changed_ = false;  // pairs typed, changed or deleted since the last Open, Save or example
  QString fileName_;      // the file the pairs were opened from or saved to
};

extern QPointer<TForm304> Form304;

// The window's legend block and presets.
void RegisterCorrelationWindow();

// Print mode 109: the measured pairs with the values of the one or two formulas.
void RegisterCorrelationReport();

}  // namespace kv
