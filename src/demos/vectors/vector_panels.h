// The floating panels of the four vector and slope topics. Each hands the change of its controls to the
// graph window's painter Scr_Faktor_SChange, which reads the panel and writes its value labels; Escape
// closes the graph window.
#pragma once

#include <QPointer>
#include <functional>

#include "demos/demo_panel.h"
#include "platform/widget_declarations.h"

namespace kv {

class VectorPanel : public DemoPanel {
 public:
  using DemoPanel::DemoPanel;
  // Runs once the panel's variable holds it (the creation steps that paint).
  virtual void CreationStep() {}

 protected:
  // Scr_Faktor_SChange of the graph window with `sender`.
  static void Paint(QObject* sender);
  // Controls made in `parent` (the caller lays them out); `changed` runs with the control.
  QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text);
  QScrollBar* MakeBar(QWidget* parent, const char* name, int minimum, int maximum, int position,
                      std::function<void(QObject*)> changed);
  QCheckBox* MakeCheck(QWidget* parent, const char* name, const char* caption, bool checked,
                       std::function<void(QObject*)> changed);
  QRadioButton* MakeRadio(QWidget* parent, const char* name, const char* caption, bool checked,
                          std::function<void(QObject*)> changed);
};

// "Tangent - Cotangent".
class TForm244 : public VectorPanel {
 public:
  TForm244();
  QGroupBox* GroupBox1 = nullptr;
  QLabel *Label103 = nullptr, *Lbl_Winkel_Tagnes = nullptr;
  QRadioButton *Rb_Grad = nullptr, *Rb_Bogen = nullptr;
  QCheckBox* Chb_Cotan = nullptr;
  QScrollBar* Scr_Tangens = nullptr;
};

// "Slope of a straight line".
class TForm247 : public VectorPanel {
 public:
  TForm247();
  // "&Origin state": slope and intercept 1.0, the point at 0; the triangle stays.
  void SpeedButton2Click();
  QLabel *Label87 = nullptr, *Lbl_Gleichung = nullptr, *Lbl_Pkt = nullptr, *Lbl_Steig = nullptr, *Lbl_Abschn = nullptr,
         *Label90 = nullptr, *Label92 = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QScrollBar *Scr_Schieb = nullptr, *Scr_Abschn = nullptr, *Scr_Dreieck = nullptr, *Scr_Steig = nullptr;
  QPushButton* OriginState = nullptr;  // "bsSkinSpeedButton1"
};

// "Straight line and vectors".
class TForm248 : public VectorPanel {
 public:
  TForm248();
  void CreationStep() override;
  QGroupBox *GroupBox6 = nullptr, *GroupBox1 = nullptr;
  QLabel *Lbl_Y = nullptr, *Lbl_M = nullptr, *Lbl_Ax = nullptr, *Lbl_Ay = nullptr, *Lbl_Bx = nullptr, *Lbl_By = nullptr,
         *Lbl_Cx = nullptr, *Lbl_Cy = nullptr;
  QScrollBar *Scr_gerade1 = nullptr, *Scr_gerade2 = nullptr, *Scr_Stuetz = nullptr, *Scr_Richtung = nullptr,
             *Scr_Ort = nullptr;
};

// "Vectorial linear combination".
class TForm251 : public VectorPanel {
 public:
  TForm251();
  MaskEdit *Ed_AX = nullptr, *Ed_AY = nullptr, *Ed_BX = nullptr, *Ed_BY = nullptr, *Ed_CX = nullptr, *Ed_CY = nullptr;
  QScrollBar *Scr_Faktor_R = nullptr, *Scr_Faktor_S = nullptr;
  QLabel *Lbl_Fakt_a = nullptr, *Lbl_Fakt_b = nullptr, *Lbl_Plus = nullptr, *Lbl_S = nullptr, *Lbl_Pfeil = nullptr,
         *Lbl_Vekt_CX = nullptr, *Lbl_Vekt_CY = nullptr;
  QLabel *Lbl_Scr_R_1 = nullptr, *Lbl_Scr_R_2 = nullptr, *Lbl_Scr_R_3 = nullptr, *Lbl_Scr_S_1 = nullptr,
         *Lbl_Scr_S_2 = nullptr, *Lbl_Scr_S_3 = nullptr;
  QCheckBox* Chb_Lin_Auswahl = nullptr;
  QPushButton* Btn_Vekt_Darst = nullptr;
  QList<MaskEdit*> Fields() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BarChanged(QScrollBar* bar, const char* handler);
  void AlignNumberFields();
};

// "Moving point": starts, pauses, continues and ends the slow simulation pass of the tangent and
// parametric windows' graphs.
class TForm250 : public VectorPanel {
 public:
  TForm250();
  void CreationStep() override;
  void Btn_NeuStartClick();   // "&Start"
  void Btn_SimuStopClick();   // "&Pause"
  void Btn_SimuStartClick();  // "&Continue"
  void Btn_SimEndeClick();    // "&Terminate"
  void SpeedButton9Click();   // "Cl&ose"
  QLabel* Label77 = nullptr;
  QScrollBar* Scr_Sleep = nullptr;  // pause per simulation step, milliseconds
  QPushButton *Btn_NeuStart = nullptr, *Btn_SimuStart = nullptr, *Btn_SimuStop = nullptr, *Btn_SimEnde = nullptr,
              *SpeedButton9 = nullptr;

 private:
  // The graph window's commands that Start locked, each with the state it had before; Terminate
  // gives each that state back.
  QList<QPair<QString, bool>> lockedCommands_;
};

extern QPointer<TForm244> Form244;
extern QPointer<TForm250> Form250;
extern QPointer<TForm247> Form247;
extern QPointer<TForm248> Form248;
extern QPointer<TForm251> Form251;

// Registers the five panels with the graph window.
void InstallVectorTopicPanels();

}  // namespace kv
