// The window "Taylor Series": the Taylor polynomials of degree 1 to 6 of a function of x at a chosen
// expansion point, listed and drawn with the function in the graph window.
#pragma once

#include <QPointer>
#include <QString>

#include "frames/calculus_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kTaylorHelp = 2740;
inline constexpr int kTaylorSection = 51;
inline constexpr int kTaylorDegrees = 6;
// A polynomial line longer than this is neither drawn nor written in the legend.
inline constexpr int kTaylorDrawnLineLimit = 300;
inline constexpr char kTaylorRefusal[] = "Function too complex - Calculation not possible";
// f has no Taylor polynomial at the expansion point: it is undefined there, or has no slope (a kink, a jump,
// a vertical tangent).
inline constexpr char kTaylorUndefined[] = "Function not defined at the expansion point - Calculation not possible";
inline constexpr char kTaylorNoSlope[] =
    "Function not differentiable at the expansion point - Calculation not possible";
// f has the derivatives below degree n at the expansion point, not the n-th (X*ABS(X) at 0, n = 2): the line
// after the polynomials that exist.
QString TaylorNoDerivativeLine(int n);

class TForm240 : public CalculusWindowFrame {
  Q_OBJECT

 public:
  explicit TForm240(QWidget* parent = nullptr);

  void FormCreate();
  // The six polynomials into Memo1; a degree the library cannot give ends the list with the refusal.
  void Btn_BerechnenClick();
  // The function and, with "Show Taylor functions", its polynomials in the graph window.
  void Btn_GraphClick();
  void Beispiel1numerisch1Click();
  void Beispiel2numerisch1Click();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);
  // The showcase of the four layout presets.
  void RunTaylorLayoutExample();

  // Cleared by a calculation that stops on an input error or a refused formula.
  bool CalculationOk() const { return calculationOk_; }

  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_Start = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QCheckBox* Chb_Alles = nullptr;
  QPushButton* Btn_Abbruch = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ResetStart();
  void RunGraphicalExample(QObject* Sender, const QString& formula);

  bool calculationOk_ = true;
};

extern QPointer<TForm240> Form240;

// The lines of Memo1 that Graph hands over after the function: from the first, up to the first line
// longer than kTaylorDrawnLineLimit or the refusal.
QStringList TaylorDrawnLines(const QStringList& memoLines);

// Registers the window with the graph window (topic, legend block 15) and its layout and example
// colour rows.
void RegisterTaylorWindow();

}  // namespace kv
