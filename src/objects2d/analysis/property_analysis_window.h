// The window "Property analysis": every object of the construction with its icon, title and defining
// data; from there the numerical analysis of one object, and, while the auxiliary lines are shown, the
// graphical analysis that paints an object and the objects it was made from in one style.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "objects2d/analysis/group_state.h"
#include "objects2d/model/object_kinds.h"
#include "objects2d/model/object_snapshot.h"
#include "platform/widget_declarations.h"

namespace kv {

inline constexpr int kPropertyAnalysisHelpContext = 1964;
inline constexpr int kPropertyAnalysisRowExtent = 1500;
// How far the buttons move left while the auxiliary lines are hidden.
inline constexpr int kPropertyAnalysisButtonShift = 60;

class TForm176 : public QWidget {
 public:
  explicit TForm176(QWidget* parent = nullptr);
  void FormCreate();
  void FillObjectLists();

  void Lb_ObjekteClick();
  void Btn_EigenschaftClick();  // "&Num. analysis" and a double click on the list
  void Btn_HerkunftClick();     // "&Graph. analysis"
  void Btn_OkClick();
  void Btn_AbbruchClick();
  void Beenden1Click();

  // The keys behind the lines (the hidden list).
  QStringList Keys() const;

  // The object numbers of the last accepted graphical analysis, the object made in a dialog first, and
  // their kind and the properties accepted with them.
  QStringList AnalysedChain;
  Kind ChainKind() const { return chainKind_; }
  const GroupStyle& ChainStyle() const { return chainStyle_; }

  QMenuBar* bsSkinMainMenuBar1 = nullptr;
  QFrame* Pan_Oben = nullptr;
  QFrame* Pan_Unten = nullptr;
  QListWidget* Lb_Objekte = nullptr;
  QListWidget* Lb_Ident = nullptr;
  QGroupBox* GroupBox2 = nullptr;
  QCheckBox* Chb_Detail = nullptr;
  QCheckBox* Chb_Zurueck = nullptr;
  QCheckBox* Chb_Ausblend = nullptr;
  QPushButton* Btn_Herkunft = nullptr;
  QPushButton* Btn_Eigenschaft = nullptr;
  QPushButton* Btn_Ok = nullptr;
  QPushButton* Btn_Abbruch = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void LayoutPanels();
  void EnableAnalysisFor(const QString& key);
  void Cancel();
  bool SelectedObject(Kind* kind, qint32* index) const;

  ObjectStateCopy snapshot_;
  Kind chainKind_ = Kind::KRE;
  GroupStyle chainStyle_;
  bool filling_ = false;
  bool finished_ = false;
};

extern QPointer<TForm176> Form176;

// Creates the window over the graph window and shows it modally.
void RunPropertyAnalysis();

}  // namespace kv
