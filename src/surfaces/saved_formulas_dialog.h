// "Functions": the saved formulas that fit the 3D topic window which opened the viewer; a click shows
// a formula in the running picture at once, Cancel brings back the formulas of the moment of opening.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/widget_declarations.h"

namespace kv {

class TForm324 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm324(QWidget* parent = nullptr);

  void FormCreate();

  QWidget *Panel1, *Panel2;
  QListWidget* Lb_Formeln;
  QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;
  QCheckBox *Chb_Titel, *Chb_Fuellen;
  QPushButton *BtnOK, *Btn_Abbruch;

  // Takes the chosen formula; OK and a double click also close the window.
  void Button1Click();
  void Lb_FormelnClick();
  void Btn_AbbruchClick();
  void Chb_FuellenClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void TakeFormula();
  QString SavedTerm1, SavedTerm2, SavedTerm3;
};

extern QPointer<TForm324> Form324;

// The list filter of the surface window: a constant term, or a formula free of K, W and of a P that
// does not begin PI.
bool SurfaceListLine(const QString& line);

// Fills the viewer's formula picker slot.
void RegisterViewerFormulaPicker();

}  // namespace kv
