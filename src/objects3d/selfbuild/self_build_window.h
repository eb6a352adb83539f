// The window "3D - Selfbuild": a table of straight lines or of points in space, typed, edited,
// renumbered, saved and opened as a file, printed as a list and shown in the 3D viewer.
#pragma once

#include <QPointer>
#include <QString>

#include "frames/topic_window_frame.h"
#include "objects3d/selfbuild/self_build_examples.h"
#include "objects3d/selfbuild/self_build_table.h"
#include "platform/widget_declarations.h"

namespace kv {

class TForm3 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);
  ~TForm3() override;

  const SelfBuildTable& Table() const { return table_; }
  bool PointsMode() const { return table_.PointsMode(); }
  QList<MaskEdit*> CoordinateFields() const;

  // The table commands.
  void Btn_Uebernehmen_oldClick();
  void Btn_Loeschen_oldClick();
  void Btn_Ersetzen_oldClick();
  void Btn_Alles_LoeschClick();
  void Btn_NeuNUm_oldClick();
  void Chb_NeuNumClick();
  void Btn_GraphClick();
  void Chb_TextClick();

  // The file commands; the saves give true when the table was written.
  void M_NeuClick();
  void Dateiffnen1Click();
  bool Dateispeichernunter1Click();
  bool Speichern1Click();
  bool SaveSelfBuildTables(const QString& FileName);

  void RunExample(SelfBuildExample example);
  void RunLayout(const SelfBuildLayout& layout);
  void GraphAutosimulation1Click();
  void GraphAutosimulation2Click();
  void Drucken1Click() override;

  QString SelfBuildFileName;
  quint8 TablesModified = 0, FileKnown = 0;
  quint8 ExampleInProgress = 0, LayoutPresetActive = 0, DarkLayout = 0, BaseCircleOnly = 0;

  QFrame* Pan_Oben = nullptr;
  QGroupBox *Groupbox1 = nullptr, *Groupbox2 = nullptr, *Groupbox3 = nullptr;
  MaskEdit *Ed_X_1 = nullptr, *Ed_Y_1 = nullptr, *Ed_Z_1 = nullptr;
  MaskEdit *Ed_X_2 = nullptr, *Ed_Y_2 = nullptr, *Ed_Z_2 = nullptr;
  MaskEdit* Ed_Koordmax = nullptr;
  QLabel *Label9 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
  QLabel *Label5 = nullptr, *Label7 = nullptr, *Label6 = nullptr;
  QLabel* Lbl_Punkt = nullptr;
  QSpinBox* Sp_Punkt = nullptr;
  QListWidget* Lb_Koord = nullptr;
  QPushButton *Btn_Uebernehmen = nullptr, *Btn_Loeschen = nullptr, *Btn_Ersetzen = nullptr;
  QPushButton *Btn_Alles_Loesch = nullptr, *Btn_NeuNUm = nullptr, *Btn_Graph = nullptr, *Btn_Abbruch = nullptr;
  QCheckBox *Chb_NeuNum = nullptr, *Chb_Koord_Selbstdef = nullptr, *Chb_Text = nullptr, *Chb_Koord = nullptr;
  QRadioButton *Rb_Linien = nullptr, *Rb_Punkte = nullptr;
  QToolButton* Image3 = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool panelFocusPending_ = false;  // the top panel takes the focus at the activation after showing
  void BuildControls();
  void BuildMenus();
  void EnterMode();
  void ShowLines();
  void EnableTableButtons(bool enabled);
  void UpdateEditButtons();
  void SetFileCaption(const QString& fileName);
  void FocusUpperPanel();
  // The coordinate fields aligned and read: the entry, or nothing after the invalid-number message.
  std::optional<SelfBuildEntry> ReadEntry();
  void ResetFields(const QString& rangeText, bool firstThreeOnly);
  void ReadDisplaySettings();
  bool AskToKeepEntries();

  SelfBuildTable table_;
  bool centred_ = false;
};

extern QPointer<TForm3> Form3;

}  // namespace kv
