#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/window_keys.h"
#include "demos/vectors/vector_panels.h"

namespace kv {

QPointer<TForm244> Form244;

TForm244::TForm244() : VectorPanel(kTangentCotangentPanel.windowClass, "Tangent - Cotangent", Kind::Mode, Route::Change, {40, 40}, {161, 296}) {
  const auto paint = [](QObject* sender) { Paint(sender); };
  QGridLayout* grid = Grid();
  GroupBox1 = new QGroupBox(QStringLiteral("Display"), Panel1);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setStyleSheet(QStringLiteral("QGroupBox { color: navy; }"));
  auto* box = new QGridLayout(GroupBox1);
  Label103 = MakeLabel(GroupBox1, "Label103", QStringLiteral("Angle:"));
  Lbl_Winkel_Tagnes = MakeLabel(GroupBox1, "Lbl_Winkel_Tagnes", QStringLiteral("0 °"));
  Rb_Grad = MakeRadio(GroupBox1, "Rb_Grad", "Degree measure", true, paint);
  Rb_Bogen = MakeRadio(GroupBox1, "Rb_Bogen", "Radian measure", false, paint);
  Chb_Cotan = MakeCheck(GroupBox1, "Chb_Cotan", "Cotangent", true, paint);
  box->addWidget(Label103, 0, 0);
  box->addWidget(Lbl_Winkel_Tagnes, 0, 1);
  box->addWidget(Rb_Grad, 1, 0, 1, 2);
  box->addWidget(Rb_Bogen, 2, 0, 1, 2);
  box->addWidget(Chb_Cotan, 3, 0, 1, 2);
  grid->addWidget(GroupBox1, 0, 0);
  Scr_Tangens = MakeBar(Panel1, "Scr_Tangens", 0, 360, 0, paint);
  grid->addWidget(Scr_Tangens, 1, 0);
  grid->addWidget(bsSkinSpeedButton2, 2, 0);
  grid->setRowStretch(3, 1);
}

}  // namespace kv
