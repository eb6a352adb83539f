// The window "Listing of all saved formulae": every line of the saved formula file, with the commands
// that delete marked lines or all of them.
#pragma once

#include <QPointer>

#include "frames/topic_window_frame.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kFormulaListingHelp = 1500;
inline constexpr int kFormulaListingPrintMode = 61;

class TForm14 : public TopicWindowFrame {
  Q_OBJECT

 public:
  explicit TForm14(QWidget* parent = nullptr);
  ~TForm14() override;

  void Btn_Form_LoeschenClick();
  void Btn_BereichClick();
  void UpdateListCommands();

  QLabel* Label3 = nullptr;
  QListWidget* Lb_Formeln = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLabel* Lbl_Anzahl = nullptr;
  QPushButton* Btn_Form_Loeschen = nullptr;
  QPushButton* Btn_Bereich = nullptr;
  QMenu* Pop_Speichern = nullptr;

 protected:
  void StartState() override;
  bool event(QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenus();
  void ShowLines(const QStringList& lines);

  QMenu* M_Loeschen = nullptr;
  QMenu* Drucken12 = nullptr;
};

extern QPointer<TForm14> Form14;

// Registers the window with the function windows' "&All formulae" and its report row.
void RegisterFormulaListingWindow();

}  // namespace kv
