// The window "Calculation of zeros": two of the Newton, bisection, regula falsi, secant and Brent
// methods side by side on one function, each listing its iterates, which the graph window marks.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>

#include "calculus/zero_methods.h"
#include "frames/calculus_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

// The texts of every listed iterate per method, in the methods' item order: entry 2m holds the x
// texts and entry 2m + 1 the y texts of method m. A method chosen on both sides is stored twice.
extern std::array<QStringList, 2 * kZeroMethodCount> ZeroIterationTexts;

inline constexpr int kZerosMethod1PrintMode = 68;
inline constexpr int kZerosMethod2PrintMode = 69;
inline constexpr int kZerosHelp = 2820;
inline constexpr int kZerosSection = 14;

class TForm39 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void M_normal2Click(QObject* Sender);
  void Formelholen1Click();
  void AlleFormeln1Click();
  void Speichern1Click();
  void Verfahren11Click();
  void Verfahren21Click();
  void Bsp1_NumClick();
  void Bsp2_NumClick();
  void Bsp3_NumClick();
  void Bsp1_GraphClick(QObject* Sender);
  void Bsp2_GraphClick(QObject* Sender);
  void Bsp3_GraphClick(QObject* Sender);
  void ED_AnzahlExit();

  void RefreshLaterItems();

  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* ED_Anzahl = nullptr;
  QComboBox* Cbb_Links = nullptr;
  QComboBox* Cbb_Rechts = nullptr;
  QListWidget* Lb_Links = nullptr;
  QListWidget* Lb_Rechts = nullptr;
  QCheckBox* Chb_Bereich = nullptr;
  QCheckBox* Chb_Pkt_Zeigen1 = nullptr;
  QCheckBox* Chb_Pkt_Text1 = nullptr;
  QCheckBox* Chb_Pkt_Zeigen2 = nullptr;
  QCheckBox* Chb_Pkt_Text2 = nullptr;
  QLabel* Image1 = nullptr;

 protected:
  void Activated() override { RefreshLaterItems(); }
  void Closing() override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void RunExample(const Example& example);
  void RunGraphExample(QObject* Sender, const Example& example, bool showText);
  int MaxSteps() const;

  std::array<ZeroMethodRun, 2> runs_;  // of the left and the right method, for the table file
};

extern QPointer<TForm39> Form39;

// The graph window's rows of the window (topic, iterate marks, legend block 19, vertical marks), its
// print modes 68 and 69, its formula picker row and its preset rows.
void RegisterZerosWindow();

}  // namespace kv
