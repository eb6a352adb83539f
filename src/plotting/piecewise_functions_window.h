// The window "Piecewise defined functions": up to five pieces, each a formula with its x range, drawn
// together with their range borders, or handed to the piecewise demonstration with a parameter P.
#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

#include "platform/widget_declarations.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_window_frame.h"

namespace kv {

// The from and to texts of the handed-over pieces (blanks removed), one entry per FunctionTerms entry.
extern QStringList SegmentFromTexts, SegmentToTexts;

class TForm117 : public PlotWindowFrame {
  Q_OBJECT

 public:
  explicit TForm117(QWidget* parent = nullptr);
  ~TForm117() override;

  void FormCreate();
  void Btn_GraphClick();
  void Btn_Form_SpeichernClick(QObject* Sender);

  void Beispiell11Click(QObject* Sender);
  void Beispiel21Click(QObject* Sender);
  void Beispiel1Bereichvernderbar1Click(QObject* Sender);
  void Beispiel2Bereichvernderbar1Click(QObject* Sender);

  // The checked piece (0 to 4), or -1.
  int CurrentPiece() const;

  std::array<QLineEdit*, 5> Ed_Formel{};  // Ed_Formel_1 to Ed_Formel_5
  std::array<QRadioButton*, 5> Rb{};      // Rb_1 to Rb_5
  std::array<MaskEdit*, 5> Ed_Li{};       // Ed_1_Li to Ed_5_Li
  std::array<MaskEdit*, 5> Ed_Re{};       // Ed_1_Re to Ed_5_Re
  std::array<QLabel*, 5> Image{};         // Image1 to Image5
  QCheckBox* Chb_Markier = nullptr;
  QRadioButton* RB_Fix = nullptr;
  QRadioButton* Rb_Variabel = nullptr;
  QToolButton* Image6 = nullptr;

 protected:
  // The layout items show the pieces without parameter.
  void BeforeLayoutRun() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void RunExample(QObject* Sender, const Example& example);
  void RefreshLaterItems();
  QList<MaskEdit*> RangeEdits() const;
};

extern QPointer<TForm117> Form117;

// The picker rows of the window's two selections.
QList<FormulaPickerCallerRow> PiecewisePickerCallers();

// Registers the window with the graph window (topic, piece ranges, range borders, legend block) and
// its preset rows.
void RegisterPiecewiseWindow();

}  // namespace kv
