// The window "Integrals": areas, volumes of rotation, lengths, surface area, moments and centre of mass
// of one function of x, of the region between two functions or of a polar curve, with the integral
// shaded in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "frames/calculus_window_frame.h"
#include "graph2d/demonstration_table.h"
#include "platform/widget_declarations.h"

namespace kv {

// 1 while "Example Primitive" runs.
extern quint8 PrimitiveExampleRunning;

inline constexpr int kIntegralsPrintMode = 3;
inline constexpr int kIntegralsHelp = 2400;
inline constexpr int kIntegralsSection = 41;

class TForm108 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm108(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Formelspeichern3Click();
  void Formelholen1Click();
  void AlleFormeln1Click();
  void Stammfunktion1Click();
  void BeispielStammfunktion1Click();
  void Beispiel11Click();
  void Beispiel21Click(QObject* Sender);
  void Beispiel31Click(QObject* Sender);
  void Beispiel1mitGraph1Click(QObject* Sender);
  void Beispiel3mitGraph1Click(QObject* Sender);
  void Beispiel4graphisch1Click();
  void Beispiel5graphisch1Click();
  void BeispielPolar1Click(QObject* Sender);
  void BeispielPolar2Click(QObject* Sender);
  void RunIntegralLayoutExample();
  void Drucken1Click();
  void PageControl1Change();
  void RadioButton2Click();
  void NPi2Click(QObject* Sender);

  // Enables the items of windows and demonstrations of later modules once they are registered.
  void RefreshLaterItems();

  bool ExplicitPage() const;

  QTabWidget* PageControl1 = nullptr;
  QWidget* TabSheet1 = nullptr;
  QWidget* TabSheet2 = nullptr;
  QLineEdit* Ed_Oben = nullptr;
  QLineEdit* Ed_Unten = nullptr;
  QRadioButton* Rb_Oben = nullptr;
  QRadioButton* Rb_Unten = nullptr;
  MaskEdit* Ed_Darst_Von = nullptr;
  MaskEdit* Ed_Darst_Bis = nullptr;
  QScrollBar* Scr_Bar_Int = nullptr;
  QLabel* Lbl_Anz = nullptr;
  QCheckBox* Chb_0 = nullptr;
  QCheckBox* Chb_NurBereich = nullptr;
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QLineEdit* Ed_Polar = nullptr;
  MaskEdit* Ed_Von_Polar = nullptr;
  MaskEdit* Ed_Bis_Polar = nullptr;
  MaskEdit* Ed_Darst_Von_Polar = nullptr;
  MaskEdit* Ed_Darst_Bis_Polar = nullptr;
  QScrollBar* Scr_bar_Polar = nullptr;
  QLabel* Lbl_Polar_Anz = nullptr;
  QCheckBox* Chb_Linien = nullptr;
  QListWidget* Lb_Polar = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QMenu* PopupPi = nullptr;

 protected:
  void Activated() override;
  void Closing() override;

 private:
  struct Example;
  void BuildControls();
  QWidget* BuildExplicitPage();
  QWidget* BuildPolarPage();
  void BuildMenus();
  void RunExplicitExample(const Example& example, QObject* Sender);
  void RunPolarExample(int number, bool graph);
  void CalculateExplicit();
  void CalculatePolar();
  void GraphExplicit();
  void GraphPolar();
  void SetMasks();
};

extern QPointer<TForm108> Form108;

// The graph window's rows of the window (topic, integral shading, vertical marks, legend block 25), its
// print mode 3, its formula picker row and its preset rows.
void RegisterIntegralsWindow();

}  // namespace kv
