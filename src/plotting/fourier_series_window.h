// The window "Fourier Series": the harmonic analysis of f(x) over 0..2π, the list of its coefficients
// and the graph of f beside its partial Fourier sum.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/widget_declarations.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_window_frame.h"

namespace kv {

inline constexpr int kFourierPrintMode = 11;

// What the window does between two coefficient numbers to see a key press (by default it processes
// the pending events); tests replace it. Returns the step it replaces; an empty step restores the default.
using FourierLoopStep = std::function<void(int k)>;
FourierLoopStep SetFourierLoopStep(FourierLoopStep step);

class TForm115 : public PlotWindowFrame {
  Q_OBJECT

 public:
  explicit TForm115(QWidget* parent = nullptr);
  ~TForm115() override;

  void FormCreate();
  // "&Calculate"; with `graph` the coefficients are followed by the graph window.
  void Button1Click(bool graph = false);
  void Btn_GraphClick();
  void Btn_Form_SpeichernClick(QObject* Sender);
  void Drucken1Click();

  void Beispiell11Click();
  void Beispiel12numerisch1Click();
  void Beispiel21Click(QObject* Sender);
  void Beispiel3HarmonischeAnalysegraphisch1Click(QObject* Sender);

  QStringList Lines() const;
  bool CalculationRunning() const { return calculationRunning_; }

  QLineEdit* Ed_Analyse = nullptr;
  MaskEdit* Ed_Absziss = nullptr;
  QListWidget* Lb_Ausgabe = nullptr;
  QCheckBox* Chb_Bereich = nullptr;
  QCheckBox* Chb_Mark = nullptr;
  QLabel* Image1 = nullptr;
  QLabel* Image2 = nullptr;
  QRadioButton* Rb_Analyse = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  bool CommandsWait() const override { return calculationRunning_; }
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void RefreshLaterItems();
  // Checks f and n (message 74 names `function`); the trimmed f and n, or false.
  bool CheckedInput(const QString& function, QString& f, int& n);
  void RunExample(const char* f, const char* n, bool section, QObject* graphSender);

  bool calculationRunning_ = false;
  bool abortRequested_ = false;
};

extern QPointer<TForm115> Form115;

QList<FormulaPickerCallerRow> FourierPickerCallers();

// Registers the window with the graph window (topic, the sum's curve source, marks, legend block),
// its print mode 11 and its preset rows.
void RegisterFourierWindow();

}  // namespace kv
