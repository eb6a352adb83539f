// The dialog "Other plane forms".
#include "space/spheres/plane_forms_dialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "space/spheres/sphere_plane.h"
#include "space/spheres/sphere_plane_window.h"
#include "space/spheres/sphere_window_frame.h"

namespace kv {

QPointer<TForm102> Form102;

namespace {

const QString kPlaneFormMask = QStringLiteral("#99999,999;1; ");

TopicWindowRow PlaneFormsRow() {
  TopicWindowRow row = NamedTopicWindowRow(kPlaneFormsDialog, QStringLiteral("Other plane forms"));
  row.statusMoments = kStatusAtPaint;
  row.helpContext = kSpherePlaneHelp;
  row.layoutShift = 20;
  row.closeCaption = QStringLiteral("&Cancel");
  return row;
}

MaskEdit* FormField(QWidget* parent, const QString& name) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setMinimumWidth(86);
  field->setAlignment(Qt::AlignRight);
  return field;
}

QLabel* FormLabel(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QFrame* FormPanel(QWidget* parent, const char* name) {
  auto* panel = new QFrame(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameShape(QFrame::Box);
  return panel;
}

SpherePoint Three(const QList<Extended>& v, int from) { return {v[from], v[from + 1], v[from + 2]}; }

}  // namespace

TForm102::TForm102(QWidget* parent) : TopicWindowFrame(PlaneFormsRow(), parent) {
  GuardTypedInputs();
  BuildControls();
  BuildMenus();
  setFixedSize(sizeHint().expandedTo(QSize(542, 520)));
}

TForm102::~TForm102() = default;

void TForm102::BuildControls() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  auto* upper = new QGridLayout(Pan_Oben);

  Rb_PR = new QRadioButton(QStringLiteral("Plane in P-D-Form"), Pan_Oben);
  Rb_PR->setObjectName(QStringLiteral("Rb_PR"));
  Rb_3P = new QRadioButton(QStringLiteral("Plane in 3-P-Form"), Pan_Oben);
  Rb_3P->setObjectName(QStringLiteral("Rb_3P"));
  Rb_Koord = new QRadioButton(QStringLiteral("Plane in Coordinate-Form"), Pan_Oben);
  Rb_Koord->setObjectName(QStringLiteral("Rb_Koord"));

  // The first two groups: three column vectors each, headed by their names.
  const auto columns = [this](QFrame* panel, int first, const QStringList& heads) {
    auto* grid = new QGridLayout(panel);
    for (int c = 0; c < 3; ++c) {
      grid->addWidget(FormLabel(panel, heads[c]), 0, c);
      for (int k = 0; k < 3; ++k) {
        MaskEdit* field = FormField(panel, QStringLiteral("Ed_%1").arg(first + 3 * c + k));
        Fields[std::size_t(first - 1 + 3 * c + k)] = field;
        grid->addWidget(field, k + 1, c);
      }
    }
  };
  Panel1 = FormPanel(Pan_Oben, "Panel1");
  columns(Panel1, 1, {QStringLiteral("<b>r</b><sub>1</sub>"), QStringLiteral("<b>a</b>"), QStringLiteral("<b>b</b>")});
  Panel2 = FormPanel(Pan_Oben, "Panel2");
  columns(Panel2, 10,
          {QStringLiteral("<b>P</b><sub>1</sub>"), QStringLiteral("<b>P</b><sub>2</sub>"), QStringLiteral("<b>P</b><sub>3</sub>")});
  Panel3 = FormPanel(Pan_Oben, "Panel3");
  auto* equation = new QHBoxLayout(Panel3);
  Ed_X = FormField(Panel3, QStringLiteral("Ed_X"));
  Ed_Y = FormField(Panel3, QStringLiteral("Ed_Y"));
  Ed_Z = FormField(Panel3, QStringLiteral("Ed_Z"));
  Ed_Zahl = FormField(Panel3, QStringLiteral("Ed_Zahl"));
  equation->addWidget(Ed_X);
  equation->addWidget(FormLabel(Panel3, QStringLiteral("* X +")));
  equation->addWidget(Ed_Y);
  equation->addWidget(FormLabel(Panel3, QStringLiteral("* Y +")));
  equation->addWidget(Ed_Z);
  equation->addWidget(FormLabel(Panel3, QStringLiteral("* Z =")));
  equation->addWidget(Ed_Zahl);
  upper->addWidget(Rb_PR, 0, 0, Qt::AlignTop);
  upper->addWidget(Panel1, 0, 1);
  upper->addWidget(Rb_3P, 1, 0, Qt::AlignTop);
  upper->addWidget(Panel2, 1, 1);
  upper->addWidget(Rb_Koord, 2, 0, Qt::AlignTop);
  upper->addWidget(Panel3, 2, 1);
  upper->setRowStretch(3, 1);
  Root()->addWidget(Pan_Oben, 1);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setFixedHeight(52);
  auto* buttons = new QHBoxLayout(Pan_Unten);
  BtnOK = NewButton(buttons, "BtnOK", "&Add");
  BtnOK->setDefault(true);
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  Image13 = NewHelpPicture(Pan_Unten, QStringLiteral("Image13"));
  buttons->addWidget(Image13);
  Root()->addWidget(Pan_Unten);
  connect(BtnOK, &QPushButton::clicked, this, [this] { Btn_UebernehmenClick(); });

  // Tab order down each column, group after group, then the radio buttons.
  QList<QWidget*> order;
  for (MaskEdit* f : InputFields()) order << f;
  order << Rb_PR << Rb_3P << Rb_Koord;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  // Only a click into a group's field chooses the group.
  const auto group = [this](QList<MaskEdit*> fields, QRadioButton* choice) {
    NumberFieldRow row;
    row.fields = std::move(fields);
    row.click = [choice](MaskEdit* field) {
      SelectAllMaskEdit(field);
      choice->setChecked(true);
    };
    row.leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
    row.next = [this](MaskEdit* field) -> QWidget* {
      return field == Ed_Zahl ? static_cast<QWidget*>(Fields[0]) : NextInTabOrder(field);
    };
    AddNumberFields(std::move(row));
  };
  group(QList<MaskEdit*>(Fields.begin(), Fields.begin() + 9), Rb_PR);
  group(QList<MaskEdit*>(Fields.begin() + 9, Fields.end()), Rb_3P);
  group({Ed_X, Ed_Y, Ed_Z, Ed_Zahl}, Rb_Koord);
}

void TForm102::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Beispiel21Click(); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example &3"), [this] { Beispiel31Click(); });
  AddPrintMenu();
  AddHelpItem();
}

QList<MaskEdit*> TForm102::InputFields() const {
  QList<MaskEdit*> fields(Fields.begin(), Fields.end());
  fields << Ed_X << Ed_Y << Ed_Z << Ed_Zahl;
  return fields;
}

void TForm102::StartState() {
  SetDecimalEditMasks(InputFields(), kPlaneFormMask);
  AlignMaskEditTextsOrZero(InputFields());
  Rb_PR->setChecked(true);
}

void TForm102::Refuse(MaskEdit* first) {
  ShowCatalogMessage(61, {}, MsgError);
  if (first->isEnabled() && first->isVisible()) {
    first->setFocus();
    SelectAllMaskEdit(first);
  }
}

bool TForm102::Btn_UebernehmenClick() {
  LeaveFocusedField();
  std::optional<NormalAndPoint> plane;
  std::optional<std::array<Extended, 4>> coefficients;
  QList<Extended> v;
  if (Rb_PR->isChecked()) {
    if (!ReadSphereFields(QList<MaskEdit*>(Fields.begin(), Fields.begin() + 9), v)) return false;
    plane = PlaneOfPointDirection(Three(v, 0), Three(v, 3), Three(v, 6));
    if (!plane) {
      Refuse(Fields[0]);
      return false;
    }
  } else if (Rb_3P->isChecked()) {
    if (!ReadSphereFields(QList<MaskEdit*>(Fields.begin() + 9, Fields.end()), v)) return false;
    plane = PlaneOfThreePoints(Three(v, 0), Three(v, 3), Three(v, 6));
    if (!plane) {
      Refuse(Fields[9]);
      return false;
    }
  } else {
    if (!ReadSphereFields({Ed_X, Ed_Y, Ed_Z, Ed_Zahl}, v)) return false;
    plane = PlaneOfCoordinates(v[0], v[1], v[2], v[3]);
    if (!plane) {
      Refuse(Ed_X);
      return false;
    }
    coefficients = std::array<Extended, 4>{v[0], v[1], v[2], v[3]};
  }
  if (Form101) {
    const std::array<QString, 6> texts = PlaneHandBackTexts(*plane, coefficients);
    for (std::size_t i = 0; i < 6; ++i) Form101->PlaneFields[i]->SetText(texts[i]);
    AlignMaskEditTexts(QList<MaskEdit*>(Form101->PlaneFields.begin(), Form101->PlaneFields.end()));
  }
  close();
  return true;
}

void TForm102::Example(int example) {
  static const char* const texts[3][22] = {
      {"1", "2", "2", "1", "1", "3", "2", "1", "2", "1", "2", "1", "2", "1", "3", "1", "4", "1", "1", "3", "1", "2"},
      {"0", "2", "1", "1", "1", "0", "3", "3", "6", "1", "2", "-7", "-1", "1", "3", "1", "4", "-3", "1", "3", "0", "-2"},
      {"1", "1", "1", "-4", "2", "-3", "6", "1", "-1", "-5", "-2", "1", "2", "1", "3", "1", "4", "1", "1", "0", "-1", "2"},
  };
  QRadioButton* choice = example == 1 ? Rb_PR : example == 2 ? Rb_3P : Rb_Koord;
  choice->setChecked(true);
  const QList<MaskEdit*> fields = InputFields();
  SetDecimalEditMasks(fields, kPlaneFormMask);
  for (int i = 0; i < fields.size(); ++i) fields[i]->SetText(QString::fromLatin1(texts[example - 1][i]));
  AlignMaskEditTextsOrZero(fields);
  if (Pan_Oben->isVisible()) Pan_Oben->setFocus();
}

void TForm102::Beispiell11Click() { Example(1); }

void TForm102::Beispiel21Click() { Example(2); }

void TForm102::Beispiel31Click() { Example(3); }

}  // namespace kv
