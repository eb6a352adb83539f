// The window "Taylor Series": the Taylor polynomials of degree 1 to 6 of a function of x at a chosen
// expansion point, listed and drawn with the function in the graph window.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "core/named_actions.h"

class QAction;
class QCheckBox;
class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kv {

class MaskEdit;

inline constexpr int kTaylorHelp = 2740;
inline constexpr int kTaylorSection = 51;
inline constexpr int kTaylorDegrees = 6;
// A polynomial line longer than this is neither drawn nor written in the legend.
inline constexpr int kTaylorDrawnLineLimit = 300;
inline constexpr char kTaylorRefusal[] = "Function too complex - Calculation not possible";

class TForm240 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm240(QWidget* parent = nullptr);
  ~TForm240() override;

  void FormCreate();
  // The six polynomials into Memo1; a degree the library cannot give ends the list with the refusal.
  void Btn_BerechnenClick();
  // The function and, with "Show Taylor functions", its polynomials in the graph window.
  void Btn_GraphClick();
  void Beispiel1numerisch1Click();
  void Beispiel2numerisch1Click();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);
  void GraphLayout11Click(QObject* Sender);
  // The showcase of the four layout presets.
  void RunTaylorLayoutExample();
  void Hilfe1Click();

  // Cleared by a calculation that stops on an input error or a refused formula.
  bool CalculationOk() const { return calculationOk_; }
  QAction* Item(const QString& name) const { return items_.Find(name); }

  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_Start = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QCheckBox* Chb_Alles = nullptr;
  QPushButton* Btn_Graph = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QToolButton* Image3 = nullptr;
  QFrame* Pan_Oben = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ResetStart();
  void RunGraphicalExample(QObject* Sender, const QString& formula);

  bool calculationOk_ = true;
  NamedActions items_{this};
};

extern QPointer<TForm240> Form240;

// The lines of Memo1 that Graph hands over after the function: from the first, up to the first line
// longer than kTaylorDrawnLineLimit or the refusal.
QStringList TaylorDrawnLines(const QStringList& memoLines);

// Registers the window with the graph window (topic, legend block 15) and its layout and example
// colour rows.
void RegisterTaylorWindow();

}  // namespace kv
