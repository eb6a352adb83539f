// "3D-Graph Options": the display values of the scene the viewer shows, changed at once in the running
// picture, kept, stored in the scene's section of Graph.ini, put back or reset to the base options.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "core/types.h"
#include "platform/widget_declarations.h"

class QColorDialog;

namespace kv {

class TForm6 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm6(QWidget* parent = nullptr);
  ~TForm6() override;

  void FormCreate();

  QWidget *Pan_Oben, *Pan_Unten;
  QGroupBox *GroupBox1, *GB_Objekt, *GroupBox2, *GroupBox3, *GroupBox4;
  QPushButton *Btn_Skal, *Btn_Hintergrund, *Btn_Hintergrund2, *Btn_Hintergrund3, *BtnRahmenLinie,
      *Btn_Rahmenfarbe, *Btn_RahmenFuell, *Btn_Text;
  QLabel *PanColScal, *PanColHinten, *PanColHinten2, *PanColRahmen, *PanColRahmen2, *Pan_ColRahmenFuell,
      *Pan_ColText;
  std::array<QPushButton*, 7> Btn_Objekt{};  // 1 to 6
  std::array<QLabel*, 7> PanCol{};           // 1 to 6
  QRadioButton *Rb_EbeneMit, *Rb_EbeneOhne, *Rb_0, *Rb_1, *Rb_2, *Rb_3;
  QCheckBox *Chb_Haupt, *Chb_Scal, *Chb_text, *Chb_Titel;
  QLabel* Image3;
  QPushButton *Btn_Uebernehmen, *Btn_Abbruch, *Btn_Speichern;
  QMenuBar* MainMenu1;
  QAction *SaveActualOptions, *LokaleEinstellungen, *GlobaleEinstellungen, *Abbrechen1, *Hilfe1;
  QColorDialog* ColorDialog1;

  void Button1Click();       // "&Use"
  void Btn_SpeichernClick();  // "&Save"
  void Btn_AbbruchClick();    // "C&ancel", Esc
  void GlobaleEinstellungenClick();
  void LokaleEinstellungenClick();
  void Rb_0Click(QRadioButton* Sender);
  void MainColourClick(QPushButton* Button);
  void Btn_ObjektClick(int Index);
  void Hilfe1Click();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void ShowGraphIniNotSaved();
  struct DisplayValues;
  void BuildControls();
  void LayoutObjectGroup();
  void SetPanelColour(QLabel* panel, TColor colour);
  std::optional<TColor> ChooseColour();
  TColor* ObjectTarget(int index);
  void TakeFrameMode();
  void Redraw();
  void RestorePicture();
  QImage SavedPicture;
  std::unique_ptr<DisplayValues> saved_;
  bool opening_ = false;
};

extern QPointer<TForm6> Form6;

// Answers the colour dialog instead of the user while set: given the colour the dialog would open
// with, returns the chosen colour or nothing for a cancelled dialog. Returns the hook it replaces.
using OptionsColourHook = std::function<std::optional<TColor>(TColor current)>;
OptionsColourHook SetOptionsColourHook(OptionsColourHook hook);

// Fills the viewer's "Options" slot.
void RegisterDisplayOptionsWindow();

}  // namespace kv
