// The window "Harmonic synthesis": the sum f(x, from) + ... + f(x, to) of the terms of a formula in x
// and k, handed to the graph window whole, as its last partial sums or as the partial sums at chosen
// indices.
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

// In the mode "Single function(s):" the blank-free index text of each handed-over partial sum.
extern QStringList SynthesisIndexTexts;

class TForm241 : public PlotWindowFrame {
  Q_OBJECT

 public:
  explicit TForm241(QWidget* parent = nullptr);
  ~TForm241() override;

  void FormCreate();
  void Btn_GraphClick();
  void Sp_AnzChange();
  void M_normal2Click(QObject* Sender);
  void Beispiel31Click(QObject* Sender);
  void Beispiel1HarmonischeSynthese1Click(QObject* Sender);

  // The "Save formula" submenus of the main menu and the popup.
  QMenu* SaveMenu() const { return saveMenu_; }
  QMenu* PopupSaveMenu() const { return popupSaveMenu_; }

  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  QRadioButton* Rb_Gesamt = nullptr;
  QRadioButton* Rb_Einzel = nullptr;
  QSpinBox* Sp_Anz = nullptr;
  QRadioButton* Rb_Auswahl = nullptr;
  std::array<MaskEdit*, 5> Ed{};  // Ed_1 to Ed_5
  QToolButton* Image3 = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void RefreshLaterItems();
  void HideSaveMenus();
  void RunExample(QObject* Sender, const char* f, const QList<const char*>& indices);

  QMenu* saveMenu_ = nullptr;
  QMenu* popupSaveMenu_ = nullptr;
};

extern QPointer<TForm241> Form241;

QList<FormulaPickerCallerRow> SynthesisPickerCallers();

// Registers the window with the graph window (topic, legend block) and its preset rows.
void RegisterSynthesisWindow();

}  // namespace kv
