// The window "Numerical analysis of object characters": the coordinates and characteristics of one 2D
// object and, while the auxiliary lines are shown, of the objects it was made from, as a list of lines.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kNumericalAnalysisHelpContext = 1973;
inline constexpr quint8 kNumericalAnalysisPrintMode = 72;

class TForm177 : public QWidget {
 public:
  explicit TForm177(QWidget* parent = nullptr);
  // Builds the listing of the object AnalysisKind / AnalysisIndex.
  void FormCreate();

  void Beenden1Click();
  void Drucken1Click();  // "Print preview"

  QStringList Lines() const;
  // In the middle of its screen.
  void PlaceInMiddle();

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QListWidget* Lb_Objekte = nullptr;
  QPushButton* Btn_Ok = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

extern QPointer<TForm177> Form177;

// Creates the window over the graph window and shows it modally.
void RunNumericalAnalysis();

// Fills the kinds' analysis blocks and registers the window and its listing report (print mode 72).
void InstallObjectAnalysis();

}  // namespace kv
