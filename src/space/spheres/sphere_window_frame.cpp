// The frame of the three sphere windows.
#include "space/spheres/sphere_window_frame.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/settings.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/topic_presets.h"
#include "platform/mask_edit.h"

namespace kv {

// "X -", the two brackets, the centre column, "2", "=", r² and "(r^2)".
constexpr int kNormalFormColumns = 8;

TopicWindowRow SphereWindowRow(const WindowKey& key, const QString& caption, int helpContext, quint8 printMode) {
  TopicWindowRow row = NamedTopicWindowRow(key, caption);
  row.statusMoments = kStatusAtPaint;
  row.helpContext = helpContext;
  row.printMode = printMode;
  row.report = ReportKind::Rep_2;
  row.layoutShift = 20;
  return row;
}

QCheckBox* NewSphereCheck(QWidget* parent, const char* name, const char* caption) {
  auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
  box->setObjectName(QString::fromLatin1(name));
  return box;
}

QLabel* NewSphereLabel(QWidget* parent, const QString& name, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  return label;
}

MaskEdit* NewSphereField(QWidget* parent, const QString& name, int width) {
  auto* field = new MaskEdit(parent);
  field->setObjectName(name);
  field->setMinimumWidth(width);
  field->setAlignment(Qt::AlignRight);
  return field;
}

std::array<MaskEdit*, 4> AddNormalForm(QGridLayout* grid, QWidget* box, int row, const SphereFormShape& shape) {
  std::array<MaskEdit*, 4> fields{};
  const char* const names[4] = {"Ed_Norm_X", "Ed_Norm_Y", "Ed_Norm_Z", "Ed_Norm_Rad"};
  // The names the messages give the fields: the centre's coordinates and r^2.
  const char* const captions[4] = {"x of the centre", "y of the centre", "z of the centre", "r^2"};
  for (int i = 0; i < 4; ++i) {
    fields[std::size_t(i)] = NewSphereField(box, QString::fromLatin1(names[i]) + shape.fieldSuffix, shape.fieldWidth);
    fields[std::size_t(i)]->setAccessibleName(QString::fromLatin1(captions[i]));
  }
  grid->addWidget(NewSphereLabel(box, shape.labelNames[0], QStringLiteral("X -")), row + 1, 0);
  grid->addWidget(new ColumnBracket(ColumnBracket::Shape::Square, true, box), row, 1, 3, 1);
  for (int i = 0; i < 3; ++i) grid->addWidget(fields[std::size_t(i)], row + i, 2);
  grid->addWidget(new ColumnBracket(ColumnBracket::Shape::Square, false, box), row, 3, 3, 1);
  grid->addWidget(NewSphereLabel(box, shape.labelNames[1], QStringLiteral("2")), row, 4, Qt::AlignTop);
  grid->addWidget(NewSphereLabel(box, shape.labelNames[2], QStringLiteral("=")), row + 1, 5);
  grid->addWidget(fields[3], row + 1, 6);
  grid->addWidget(NewSphereLabel(box, shape.labelNames[3], QStringLiteral("(r^2)")), row + 1, 7);
  return fields;
}

bool ReadSphereFields(const QList<MaskEdit*>& fields, QList<Extended>& values) {
  const std::optional<QList<Extended>> read = ReadFieldNumbers(fields);
  values = read.value_or(QList<Extended>());
  return read.has_value();
}

FillColourGuard::FillColourGuard() : fill_(FillColour), line_(FillLineColour) {}

FillColourGuard::~FillColourGuard() {
  FillColour = fill_;
  FillLineColour = line_;
}

QGridLayout* SphereWindowFrame::BuildUpperPanel() {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  Pan_Oben->setFocusPolicy(Qt::ClickFocus);
  Root()->addWidget(Pan_Oben, 1);
  return new QGridLayout(Pan_Oben);
}

std::array<MaskEdit*, 4> SphereWindowFrame::BuildSphereForms(QGroupBox* box, QGridLayout* grid,
                                                             const SphereFormShape& shape) {
  const int span = kNormalFormColumns;
  Rb_Normal = new QRadioButton(QStringLiteral("Normal-Form"), box);
  Rb_Normal->setObjectName(QStringLiteral("Rb_Normal"));
  grid->addWidget(Rb_Normal, 0, 0, 1, span);
  const std::array<MaskEdit*, 4> normal = AddNormalForm(grid, box, 1, shape);
  Rb_Punkteform = new QRadioButton(QStringLiteral("4-Point-Form"), box);
  Rb_Punkteform->setObjectName(QStringLiteral("Rb_Punkteform"));
  grid->addWidget(Rb_Punkteform, 4, 0, 1, span);
  static const char* const names[4] = {"A", "B", "C", "D"};
  static const char* const axes[3] = {"x", "y", "z"};
  for (int p = 0; p < 4; ++p) {
    auto* line = new QHBoxLayout;
    line->addWidget(NewSphereLabel(box, QStringLiteral("Label_P%1").arg(p), QString::fromLatin1(names[p])));
    for (int a = 0; a < 3; ++a) {
      const QString name = QStringLiteral("Ed_%1%2").arg(QString::fromLatin1(names[p]), QString::fromLatin1(axes[a]));
      MaskEdit* field = NewSphereField(box, name + shape.fieldSuffix, shape.pointFieldWidth);
      field->setAccessibleName(QStringLiteral("%1 of %2").arg(QString::fromLatin1(axes[a]), QString::fromLatin1(names[p])));
      PointFields[std::size_t(3 * p + a)] = field;
      line->addWidget(field);
      if (a < 2) line->addWidget(NewSphereLabel(box, QStringLiteral("Label_S%1%2").arg(p).arg(a), QStringLiteral(";")));
    }
    grid->addLayout(line, 5 + p, 0, 1, span);
  }
  return normal;
}

void SphereWindowFrame::AddHiddenSphereFields(QWidget* parent) {
  const char* const hidden[4] = {"EX", "EY", "EZ", "ERAD"};
  MaskEdit** targets[4] = {&EX, &EY, &EZ, &ERAD};
  for (int i = 0; i < 4; ++i) {
    auto* e = new MaskEdit(parent);
    e->setText(QString::fromLatin1(hidden[i]));
    e->setObjectName(QString::fromLatin1(hidden[i]));
    e->hide();
    *targets[i] = e;
  }
}

QToolButton* SphereWindowFrame::BuildButtonPanel(int height, const QString& pictureName) {
  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setFixedHeight(height);
  auto* buttons = new QHBoxLayout(Pan_Unten);
  Btn_Loeschen = NewButton(buttons, "Btn_Loeschen", "&Delete");
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Ebene_Berechnen = NewButton(buttons, "Btn_Ebene_Berechnen", "&Calculate");
  Btn_Ebene_Berechnen->setDefault(true);
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  buttons->addStretch(1);
  QToolButton* picture = NewHelpPicture(Pan_Unten, pictureName);
  buttons->addWidget(picture);
  Root()->addWidget(Pan_Unten);
  return picture;
}

void SphereWindowFrame::AddSphereFormFields(const std::array<MaskEdit*, 4>& normal, QCheckBox* pointsShown,
                                            std::function<QWidget*(MaskEdit*)> next) {
  if (pointsShown) {
    connect(Rb_Normal, &QRadioButton::toggled, this, [pointsShown](bool on) {
      if (!on) return;
      pointsShown->setChecked(false);
      pointsShown->setEnabled(false);
    });
    connect(Rb_Punkteform, &QRadioButton::toggled, this, [pointsShown](bool on) {
      if (on) pointsShown->setEnabled(true);
    });
  }
  const auto leave = [](MaskEdit* field) { AlignMaskEditTexts({field}); };
  NumberFieldRow normalRow;
  normalRow.fields = QList<MaskEdit*>(normal.begin(), normal.end());
  normalRow.click = [this, pointsShown](MaskEdit* field) {
    SelectAllMaskEdit(field);
    Rb_Normal->setChecked(true);
    if (pointsShown) pointsShown->setEnabled(false);
  };
  normalRow.enter = [this, first = normal[0]](MaskEdit* field) {
    if (field == first) Rb_Normal->setChecked(true);
  };
  normalRow.leave = leave;
  normalRow.next = next;
  AddNumberFields(std::move(normalRow));
  NumberFieldRow pointRow;
  pointRow.fields = QList<MaskEdit*>(PointFields.begin(), PointFields.end());
  pointRow.click = [this, pointsShown](MaskEdit* field) {
    SelectAllMaskEdit(field);
    Rb_Punkteform->setChecked(true);
    if (pointsShown) pointsShown->setEnabled(true);
  };
  pointRow.enter = [this, first = PointFields[0]](MaskEdit* field) {
    if (field == first) Rb_Punkteform->setChecked(true);
  };
  pointRow.leave = leave;
  pointRow.next = std::move(next);
  AddNumberFields(std::move(pointRow));
}

void SphereWindowFrame::ShowFourPointSphere(const std::array<MaskEdit*, 4>& visible,
                                            const std::array<Extended, 3>& centre, Extended radiusSquared) {
  const Extended shown[4] = {centre[0], centre[1], centre[2], radiusSquared};
  const bool tooLarge = std::fabs(shown[0]) >= 100000 || std::fabs(shown[1]) >= 100000 ||
                        std::fabs(shown[2]) >= 100000 || std::fabs(shown[3]) >= 100000;
  MaskEdit* hidden[4] = {EX, EY, EZ, ERAD};
  for (int i = 0; i < 4; ++i) {
    // Rounded into the field; a value its decimals would cut to fewer than four digits (0.0005) in full.
    RestoreSphereFieldMask(visible[std::size_t(i)]);
    SetMaskedNumber(visible[std::size_t(i)], tooLarge ? 0 : shown[i]);
    hidden[i]->setText(ShortText(shown[i]));
  }
  AlignMaskEditTexts(QList<MaskEdit*>(visible.begin(), visible.end()));
}

void SphereWindowFrame::RestoreSphereFieldMask(MaskEdit* field) {
  if (field->IsMasked())
    sphereFieldMasks_.insert(field, field->EditMask());
  else if (sphereFieldMasks_.contains(field))
    field->SetEditMask(sphereFieldMasks_.value(field));
}

void SphereWindowFrame::ZeroFourPointSphere(const std::array<MaskEdit*, 4>& visible) {
  for (MaskEdit* m : visible) RestoreSphereFieldMask(m);
  for (MaskEdit* m : visible) m->PlaceText(ShortText(0));
  for (MaskEdit* e : {EX, EY, EZ, ERAD}) e->setText(ShortText(0));
  AlignMaskEditTexts(QList<MaskEdit*>(visible.begin(), visible.end()));
}

namespace {

void RunExampleLook(bool simulation, quint8 showAxes, const std::function<void()>& example) {
  DisplayPreset p;
  p.example3D = true;
  p.presetGraphRequest = true;
  p.simulationRequest = simulation;
  p.frameVisible = 1;
  p.showMainAxes = 0;
  p.showAxes = showAxes;
  p.frameMode = 3;
  quint8 untouched = 0;
  RunDisplayPreset(p, HighColour, untouched, example);
}

}  // namespace

void SphereWindowFrame::RunGraphSimulation(const std::function<void()>& example) { RunExampleLook(true, 1, example); }

void SphereWindowFrame::RunExampleLookLayout(quint8 showAxes, bool* dark, const std::function<void()>& example) {
  struct DarkReset {
    bool* dark;
    ~DarkReset() {
      if (dark) *dark = false;
    }
  } reset{dark};
  if (dark) *dark = true;
  RunExampleLook(false, showAxes, example);
}

void SphereWindowFrame::RunLayoutRow(const DisplayPreset& row, const std::function<void()>& example) {
  RunDisplayPreset(row, HighColour, LayoutPreset, example);
  LayoutPreset = 0;
}

QMenu* SphereWindowFrame::AddGraphLayoutMenu(const QString& caption, std::function<void()> simulation,
                                             std::function<void(int)> layout) {
  QMenu* menu = AddMenu(QStringLiteral("BeispieleII1"), caption);
  AddItem(menu, QStringLiteral("GraphAutosimulation1"), QStringLiteral("Graph - &Simulation"), std::move(simulation));
  menu->addSeparator();
  const char* const layouts[8] = {"GraphLayout11", "GraphLayout21", "GraphLayout51", "GraphLayout61",
                                  "GraphLayout71", "GraphLayout81", "GraphLayout91", "GraphLayout101"};
  for (int i = 0; i < 8; ++i)
    AddItem(menu, QString::fromLatin1(layouts[i]), QStringLiteral("Graph - Layout &%1").arg(i + 1),
            [layout, i] { layout(i + 1); });
  return menu;
}

void SphereWindowFrame::closeEvent(QCloseEvent* event) {
  TopicWindowFrame::closeEvent(event);
  if (event->isAccepted()) ShowValues = 0;
}

}  // namespace kv
