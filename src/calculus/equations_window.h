// The window "Equations": the solutions of left side = right side inside an analysis range, found by a
// scan with Brent's search and shown with both sides in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "core/named_actions.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace kv {

class MaskEdit;

// Per listed solution: "  " + FormatFixed5(x) and "  " + FormatFixed5(left side at x), in list order.
extern QStringList EquationRootsX;
extern QStringList EquationRootsY;

inline constexpr int kEquationsPrintMode = 6;
inline constexpr int kEquationsHelp = 4400;
inline constexpr int kEquationsSection = 30;

class TForm75 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm75(QWidget* parent = nullptr);
  ~TForm75() override;

  void FormCreate();
  void Btn_BerechnenClick();
  void Btn_GraphClick();
  void Btn_FertigClick();
  void Beenden1Click();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Formelholen1Click();
  void AlleFormeln1Click();
  void Drucken1Click();
  void Hilfe1Click();
  void Beispiel1numerisch1Click();
  void Beispiel2numerisch1Click();
  void Beispiel3numerisch1Click();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);
  void Beispiel3graphisch1Click(QObject* Sender);
  void GraphLayout11Click(QObject* Sender);

  // Enables the items of windows of later modules once they are registered.
  void RefreshLaterItems();

  QAction* Item(const QString& name) const;
  bool Calculating() const { return calculating_; }
  bool AbortRequested() const { return abortRequested_; }
  bool EquationChanged() const { return equationChanged_; }

  QLineEdit* Ed_Gl_Links = nullptr;
  QLineEdit* Ed_Gl_Rechts = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QRadioButton* Rb_Grob = nullptr;
  QRadioButton* Rb_Mittel = nullptr;
  QRadioButton* Rb_Fein = nullptr;
  QRadioButton* Rb_Sehrfein = nullptr;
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
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Fertig = nullptr;
  QFrame* Pan_Oben = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void RunExample(QObject* Sender, const Example& example);
  void FocusTopPanel();
  // The trimmed sides, an empty one given "0" when the other is filled; false with message 76 or 74.
  bool ReadSides(QString& left, QString& right, bool messages);
  // The analysis range; false after the invalid-number message.
  bool ReadRange(long double& from, long double& to);

  bool calculating_ = false;
  bool abortRequested_ = false;
  bool equationChanged_ = false;
  bool closeAfterCalculation_ = false;
  NamedActions items_{this};
};

extern QPointer<TForm75> Form75;

// The graph window's rows of the window (topic, painter marks, legend block 29, vertical marks), its
// print mode 6, its formula picker row and its preset rows.
void RegisterEquationsWindow();

}  // namespace kv
