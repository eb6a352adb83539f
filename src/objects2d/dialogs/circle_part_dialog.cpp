/*
 * Builds one input form for circle sectors, segments and arcs, with the CirclePart given at
 * construction deciding which fields exist. A segment gets a height field and two radio buttons
 * that pick angle or height as the defining number; for the other parts those pointers stay null,
 * and later code tests them. On OK the base class reads the fields first, then CheckInputs and
 * StoreInputs each build the same CirclePartInput through Input(), so what is checked is what is
 * stored.
 */
#include "objects2d/dialogs/circle_part_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "objects2d/dialogs/figure_dialogs.h"
#include "platform/mask_edit.h"

namespace kv {

CirclePartDialog::CirclePartDialog(Kind kind, CirclePart part, const char* countText, const char* centreLabel,
                                   const char* angleLabel, QWidget* parent)
    : ObjectDialog(kind, countText, parent), part_(part) {
  const bool segment = part == CirclePart::Segment;
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  if (segment) Ed_E = NumberEdit("Ed_E");
  Ed_Dreh = NumberEdit("Ed_Dreh");
  AddPointRow(0, centreLabel, Ed_A, Ed_B);
  const QString angleText = QString::fromUtf8(angleLabel) + QStringLiteral(" \u03b3:");
  if (segment) {
    Rb_Winkel = new QRadioButton(angleText, Groupbox1);
    Rb_Winkel->setObjectName("Rb_Winkel");
    // A segment starts in angle mode. ShowRecord does not change the buttons, so an existing
    // segment also opens with its angle as the number that counts and its height shown beside it.
    Rb_Winkel->setChecked(true);
    InputGrid->addWidget(Rb_Winkel, 1, 0);
  } else {
    InputGrid->addWidget(InputLabel(angleText.toUtf8().constData()), 1, 0);
  }
  InputGrid->addWidget(Ed_C, 1, 1);
  AddInputRow(2, "Circle radius r:", Ed_D);
  if (segment) {
    Rb_Hoehe = new QRadioButton("Height h:", Groupbox1);
    Rb_Hoehe->setObjectName("Rb_Hoehe");
    InputGrid->addWidget(Rb_Hoehe, 3, 0);
    InputGrid->addWidget(Ed_E, 3, 1);
  }
  AddInputRow(4, "Self-rotation angle \u03b1:", Ed_Dreh);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  AddGeometryInput(Ed_C, kAngleMask);
  AddGeometryInput(Ed_D, kLengthMask);
  if (segment) AddGeometryInput(Ed_E, kLengthMask);
  AddGeometryInput(Ed_Dreh, kSignedAngleMask);
  if (segment) {
    // For a segment, Enter and Tab go from the radius to the height and then to the angle, which
    // differs from the row order on screen (angle, radius, height).
    SetEnterOrder({Ed_A, Ed_B, Ed_D, Ed_E, Ed_C, Ed_Dreh});
    setTabOrder(Ed_A, Ed_B);
    setTabOrder(Ed_B, Ed_D);
    setTabOrder(Ed_D, Ed_E);
    setTabOrder(Ed_E, Ed_C);
    setTabOrder(Ed_C, Ed_Dreh);
    setTabOrder(Ed_Dreh, Rb_Winkel);
    setTabOrder(Rb_Winkel, Rb_Hoehe);
    Ed_C->installEventFilter(this);
    Ed_E->installEventFilter(this);
  } else {
    SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D, Ed_Dreh});
  }
}

// A mouse press in the angle or height field also selects its radio button, so the number the user
// goes to edit is the one Input() uses. The event is still passed to the base filter, which
// handles selection and the Enter key.
bool CirclePartDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == Ed_E && Rb_Hoehe) Rb_Hoehe->setChecked(true);
    if (watched == Ed_C && Rb_Winkel) Rb_Winkel->setChecked(true);
  }
  return ObjectDialog::eventFilter(watched, event);
}

CirclePartInput CirclePartDialog::Input() const {
  // The angle and radius change places here: the struct takes the radius (Ed_D) before the angle
  // (Ed_C). Value() returns numbers gathered by NumbersValid, so this is meaningful only after
  // that has succeeded.
  CirclePartInput in{part_, Value(Ed_A), Value(Ed_B), Value(Ed_D), Value(Ed_C), Value(Ed_Dreh)};
  if (Rb_Hoehe && Rb_Hoehe->isChecked()) {
    in.byHeight = true;
    in.height = Value(Ed_E);
  }
  return in;
}

void CirclePartDialog::NewRecordDefaults(ObjectRecord& record) {
  // The arc's option row has no brush list, so the user is not offered this value in the dialog.
  if (part_ == CirclePart::Arc) record.Set(TKreisAusschnitt::BrushStyle, quint8(2));
}

void CirclePartDialog::ShowRecord(const ObjectRecord& record) {
  // Sectors, arcs and segments keep these fields at the same offsets.
  const int decimals = part_ == CirclePart::Arc ? 5 : 4;
  ShowValue(Ed_A, record.Get(TKreisAusschnitt::CentreX), decimals);
  ShowValue(Ed_B, record.Get(TKreisAusschnitt::CentreY), decimals);
  ShowValue(Ed_C, record.Get(TKreisAusschnitt::Angle), decimals);
  ShowValue(Ed_D, record.Get(TKreisAusschnitt::Radius), decimals);
  ShowValue(Ed_Dreh, record.Get(TKreisAusschnitt::SelfRotationAngle), decimals);
  if (Ed_E) ShowValue(Ed_E, record.Get(TKreisAbschnitt::Height), decimals);
}

bool CirclePartDialog::CheckInputs() { return !ShowInputRefusal(CheckCirclePart(Input())); }

void CirclePartDialog::StoreInputs(ObjectRecord& record) { ApplyCirclePart(record, Input()); }

}  // namespace kv
