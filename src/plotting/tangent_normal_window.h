// The window "Tangent - Normal - Secant": the tangent and the normal of f at x0 with their equations and
// slope angles, handed to the graph window with the function and its derivative, the tangent-secant
// demonstration and the moving tangent of the simulation.
#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>

#include "core/named_actions.h"
#include "core/types.h"
#include "graph2d/content_painter.h"  // TangentExampleRunning
#include "platform/widget_declarations.h"
#include "plotting/function_building_windows.h"
#include "plotting/plot_window_frame.h"

namespace kv {

// x0 as handed to the graph window (the point "T" of the graph).
extern Extended TangentPointX;
// f'(x0) of the last calculation (the tangent-secant demonstration reads it).
extern Extended TangentDerivativeValue;
// The tangent y = TangentSlope x + TangentIntercept and the normal y = NormalSlope x + NormalIntercept.
extern Extended TangentSlope, TangentIntercept;
extern Extended NormalSlope, NormalIntercept;
// The trimmed formula of the last Graph command.
extern QString TangentFunctionTerm;
// The result lines without blank lines, for the graph's legend.
extern QStringList TangentResultLines;

inline constexpr int kTangentPrintMode = 4;
inline constexpr int kTangentHelp = 2720;

class TForm55 : public PlotWindowFrame {
  Q_OBJECT

 public:
  explicit TForm55(QWidget* parent = nullptr);
  ~TForm55() override;

  void FormCreate();

  // Calculate: the result memo and lines, and the terms of the tangent and the normal.
  void Btn_OkClick();
  // Graph: hands the checked curves over and shows the graph window modally.
  void Btn_GraphClick();
  void Rb_TangenteClick();
  void Rb_AnalyseClick();
  void Chb_PunktLaufClick();

  void Beispiel1Click();
  void Beispiel3Click();
  void Beispiel2Click(QObject* Sender);
  void Beispiel4Click(QObject* Sender);
  void BeispielAbleitunganalytisch1Click();
  void BeispielTangenteSekante1graphisch1Click();
  void Beispiel1TangenteSekante1Click();

  void Btn_Form_SpeichernClick(QObject* Sender);
  void Formel2Click();
  void Ableitunganalytisch1Click();
  void Drucken1Click();

  // Enables the items of windows and panels of later modules once they are registered.
  void RefreshLaterItems();

  QCheckBox* Box(const QString& name) const;
  bool NormalDefined() const { return normalDefined_ != 0; }
  // The last calculation found an infinite slope: the tangent is the vertical line X = x0.
  bool VerticalTangent() const { return verticalTangent_; }
  bool VerticalNormal() const { return verticalNormal_; }
  QString TangentTermText() const { return tangentTermText_; }
  QString NormalTermText() const { return normalTermText_; }

  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_X = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QCheckBox* Cb_Tangente = nullptr;
  QCheckBox* Cb_Normale = nullptr;
  QCheckBox* Chb_Ableit = nullptr;
  QCheckBox* Chb_Pkt = nullptr;
  QCheckBox* Chb_Stelle_X = nullptr;
  QCheckBox* Chb_Werte = nullptr;
  QCheckBox* Chb_PunktLauf = nullptr;
  std::array<QLabel*, 4> images_{};  // Image1 to Image4
  QRadioButton* Rb_Tangente = nullptr;
  QRadioButton* Rb_Analyse = nullptr;
  QPushButton* Btn_Berechnen = nullptr;
  QToolButton* Image5 = nullptr;
  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;

 protected:
  // The layout items show the tangent.
  void BeforeLayoutRun() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  struct Example;
  void BuildControls();
  void BuildMenus();
  void SetModeControlsEnabled(bool enabled);
  void RunExample(QObject* Sender, const Example& example);
  void FocusTopPanel();
  // Calculate; the position read from Ed_X, or nothing when the formula or the position was refused.
  std::optional<double> Calculate();

  quint8 normalDefined_ = 0;
  bool verticalTangent_ = false;
  bool verticalNormal_ = false;
  QString tangentTermText_, normalTermText_;
};

extern QPointer<TForm55> Form55;

// Registers the window with the graph window (topic, curve source of the lines and the derivative, the
// marks of the analysis position, the moving tangent, the legend rows), its print mode 4 and its preset
// rows.
void RegisterTangentWindow();

}  // namespace kv
