// The window "Upper and lower sums": the upper and the lower sum of n strips of a function over a
// range, their mean and difference, beside the oriented area by the Simpson rule, and the hatched
// strips in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include "frames/calculus_window_frame.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_state.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSumsPrintMode = 83;
inline constexpr int kSumsHelp = 2810;
inline constexpr int kSumsSection = 13;

// The four result lines of the last calculation (label and value), for the demonstration.
extern QStringList SumsResultLines;
// The strip count when Graph started the demonstration.
inline qint32& SumStepCount = SumsStripCount;

class TForm32 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm32(QWidget* parent = nullptr);
  ~TForm32() override;

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_GraphClick(QObject* Sender);
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Formelholen1Click();
  void AlleFormeln1Click();
  void Drucken1Click();
  void GraphLayout11Click(QObject* Sender) override;
  void M_Beispiel1_GraphClick();
  void M_Beispiel2_GraphClick();
  void M_Beispiel3_GraphClick(QObject* Sender);
  void M_Beispiel_VarClick();

  // Enables the items of windows and demonstrations of later modules once they are registered.
  void RefreshLaterItems();

  QLineEdit* Ed_Oben = nullptr;
  MaskEdit* Ed_Darst_Von = nullptr;
  MaskEdit* Ed_Darst_Bis = nullptr;
  MaskEdit* Ed_Anzahl = nullptr;
  QScrollBar* Scr_Bar_Int = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QListWidget* Lb_Oben = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QRadioButton* Rb_Oben = nullptr;
  QRadioButton* Rb_Unten = nullptr;
  QRadioButton* Rb_Beide = nullptr;
  QRadioButton* Rb_Fix = nullptr;
  QRadioButton* Rb_Var = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;

 protected:
  void Activated() override;
  void Closing() override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void RunExample(const Example& example, QObject* Sender);
  void FixedGraph();
  void SetMasks();
  void LeaveCountField();
};

extern QPointer<TForm32> Form32;

// The graph window's rows of the window (topic, strips, legend block 22), its print mode 83, its
// formula picker row and its layout row.
void RegisterSumsWindow();

}  // namespace kv
