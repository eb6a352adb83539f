// The window "Equations": the solutions of left side = right side inside an analysis range, found by a
// scan with Brent's search and shown with both sides in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "frames/calculus_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

// Per listed solution: "  " + FormatFixed5(x) and "  " + FormatFixed5(left side at x), in list order.
extern QStringList EquationRootsX;
extern QStringList EquationRootsY;

inline constexpr int kEquationsPrintMode = 6;
inline constexpr int kEquationsHelp = 4400;
inline constexpr int kEquationsSection = 30;

class TForm75 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm75(QWidget* parent = nullptr);

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Formelholen1Click();
  void AlleFormeln1Click();
  void Drucken1Click();
  void Beispiel1numerisch1Click();
  void Beispiel2numerisch1Click();
  void Beispiel3numerisch1Click();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);
  void Beispiel3graphisch1Click(QObject* Sender);

  // Enables the items of windows of later modules once they are registered.
  void RefreshLaterItems();

  bool EquationChanged() const { return equationChanged_; }

  QLineEdit* Ed_Gl_Links = nullptr;
  QLineEdit* Ed_Gl_Rechts = nullptr;
  QListWidget* Lb_Schnittpunkte = nullptr;
  QCheckBox* Chb_Beide = nullptr;
  QCheckBox* Chb_Li = nullptr;
  QCheckBox* Chb_Re = nullptr;
  QCheckBox* Chb_SP = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_0 = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QLabel* Image3 = nullptr;

 protected:
  void Activated() override { RefreshLaterItems(); }
  void Closing() override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void RunExample(QObject* Sender, const Example& example);
  // The trimmed sides, an empty one given "0" when the other is filled; false with message 76 or 74.
  bool ReadSides(QString& left, QString& right, bool messages);

  bool equationChanged_ = false;
};

extern QPointer<TForm75> Form75;

// The graph window's rows of the window (topic, painter marks, legend block 29, vertical marks), its
// print mode 6, its formula picker row and its preset rows.
void RegisterEquationsWindow();

}  // namespace kv
