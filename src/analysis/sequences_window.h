// The window "Sequences of numbers" (explicit and recursive): the terms of a(k) with their running sums,
// the limit or "divergent", a partial sum, and the terms as points in the graph with the ε-band.
#pragma once

#include <QPointer>
#include <QStringList>
#include <functional>

#include "analysis/number_sequences.h"
#include "core/types.h"
#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kSequenceSection = 12;
inline constexpr int kSequenceHelp = 2800;
inline constexpr int kRecursiveSequenceHelp = 20700;
inline constexpr int kSequencePrintMode = 66;

class TForm124 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm124(QWidget* parent = nullptr);
  ~TForm124() override;

  bool Recursive() const { return recursive_; }
  QStringList Rows() const;
  QList<MaskEdit*> IndexFields() const { return {Ed_Start, Ed_Ausg_Max, Ed_Von, Ed_Bis}; }

  void Btn_Ebene_BerechnenClick();
  void Btn_GraphClick();
  void Btn_FertigClick();
  void Drucken1Click() override;
  void Hilfe1Click() override;
  void GraphLayout11Click(QObject* Sender) override;
  void M_Bsp1_NumClick();
  void M_Bsp2_NumClick();
  void Beispiel1graphisch1Click(QObject* Sender);
  void Beispiel2graphisch1Click(QObject* Sender);

  QGroupBox* GroupBoxDefinition = nullptr;
  QGroupBox* GroupBoxStart = nullptr;
  QLineEdit* Ed_Formel = nullptr;
  MaskEdit* Ed_Start = nullptr;
  MaskEdit* Ed_Ausg_Max = nullptr;
  QCheckBox* Chb_Part = nullptr;
  MaskEdit* Ed_Von = nullptr;
  MaskEdit* Ed_Bis = nullptr;
  MaskEdit* Ed_A1 = nullptr;
  MaskEdit* Ed_Eta = nullptr;
  QCheckBox* Chb_Fuell = nullptr;
  QListWidget* Lb_Folgen = nullptr;
  QLabel* Lbl_Lim = nullptr;
  QLabel* Lbl_Part = nullptr;
  QLabel* Image1 = nullptr;
  QToolButton* Image3 = nullptr;
  QPushButton* Btn_Ebene_Berechnen = nullptr;
  QPushButton* Btn_Graph = nullptr;

  bool Calculating = false;
  bool StopRequested = false;

  // What the graph and the report read.
  RowTexts<SequencePoint> SequenceXTexts, SequenceYTexts;
  std::function<void()> BoundSequencePoints;  // the last run's, called before the graph reads the points
  Extended PreviousTerm = 0;
  Extended EpsilonUpper = 0, EpsilonLower = 0;
  quint8 SequenceConvergent = 1;

 protected:
  void StartState() override;
  bool EscapeCloses() const override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void LeaveIndexField(MaskEdit* field);
  void LeaveEta();
  void EnableGraphByRows();
  QString EtaStartText() const;
  void RunNumericExample(bool second);
  void RunGraphicExample(QObject* sender, bool second);

  bool recursive_ = false;
  bool closeAfterRun_ = false;
};

extern QPointer<TForm124> Form124;

// The window's rows with the graph window and the report window.
void RegisterSequencesWindow();

}  // namespace kv
