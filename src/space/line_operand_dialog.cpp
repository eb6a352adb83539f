#include "space/line_operand_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <cmath>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/settings.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"
#include "platform/mask_edit.h"
#include "space/operand_protocol.h"
#include "space/operation_window.h"
#include "space/section_display.h"
#include "space/space_number_text.h"
#include "space/space_state.h"

namespace kv {

namespace {

// The columns of the result rows: captions at 16, the values of the point row at 155, of the
// distance row at 179, of the angle row at 160.
constexpr int kCaptionLeft = 16, kPointLeft = 155, kDistanceLeft = 179, kAngleLeft = 160;
constexpr int kResultWidth = 470;

QLabel* ResultLabel(QGroupBox* box, const char* name, int left, int top) {
  auto* l = new QLabel(QString::fromLatin1(name), box);
  l->setObjectName(QString::fromLatin1(name));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setGeometry(left, top, kResultWidth - left - 8, 20);
  return l;
}

void MoveLeft(QLabel* l, int left) { l->setGeometry(left, l->y(), kResultWidth - left - 8, l->height()); }

}  // namespace

LineOperandDialogRow OperandLineDialogRow(const WindowKey& key, int printMode, int groupCount, int firstField) {
  LineOperandDialogRow row;
  row.frame.windowClass = key.ClassName();
  row.frame.objectName = key.ObjectName();
  row.frame.caption = key.ObjectName();
  row.frame.statusMoments = 0;
  row.frame.helpSource = OperandOpenerHelpContext;
  row.frame.printMode = printMode;
  row.frame.report = ReportKind::Rep_2;
  row.frame.closeCaption = QStringLiteral("C&ancel");
  row.frame.layoutShift = 20;
  for (int i = 1; i <= groupCount; ++i) row.frame.layoutNames << QStringLiteral("Groupbox%1").arg(i);
  for (int i = 0; i < 6; ++i) row.frame.layoutNames << QStringLiteral("Ed_%1").arg(firstField + i);
  row.firstField = firstField;
  return row;
}

LineOperandDialog::LineOperandDialog(LineOperandDialogRow row, QWidget* parent)
    : TopicWindowFrame(row.frame, parent) {
  BuildControls(row);
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Cancel"), [this] { Beenden1Click(); });
  AddItem(nullptr, QStringLiteral("Details1"), QStringLiteral("&Details"), [this] { Details1Click(); });
  AddPrintMenu();
}

LineOperandDialog::~LineOperandDialog() = default;

void LineOperandDialog::BuildControls(const LineOperandDialogRow& row) {
  Pan_Oben = new QFrame(this);
  Pan_Oben->setObjectName(QStringLiteral("Pan_Oben"));
  auto* top = new QVBoxLayout(Pan_Oben);
  top->setContentsMargins(0, 0, 0, 0);

  GroupBox1 = new QGroupBox(QStringLiteral("Definition"), Pan_Oben);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* definition = new QHBoxLayout(GroupBox1);
  auto* formula = new QLabel(row.definition, GroupBox1);
  QFont big = formula->font();
  big.setBold(true);
  big.setPixelSize(16);
  formula->setFont(big);
  definition->addWidget(formula);
  top->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(row.fieldsGroup, Pan_Oben);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* grid = new QGridLayout(GroupBox2);
  for (int column = 0; column < 2; ++column) {
    auto* head = new QLabel(column == 0 ? row.leftGroup : row.rightGroup, GroupBox2);
    head->setFont(big);
    grid->addWidget(head, 0, column * 2 + 1);
    for (int i = 0; i < 3; ++i) {
      grid->addWidget(new QLabel(QString(QChar(u'x' + i)), GroupBox2), i + 1, column * 2);
      auto* field = new MaskEdit(GroupBox2);
      field->setObjectName(QStringLiteral("Ed_%1").arg(row.firstField + column * 3 + i));
      field->setAlignment(Qt::AlignRight);
      field->setMinimumWidth(110);
      grid->addWidget(field, i + 1, column * 2 + 1);
      fields_ << field;
    }
  }
  top->addWidget(GroupBox2);

  GroupBox3 = new QGroupBox(QStringLiteral("Results"), Pan_Oben);
  GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
  GroupBox3->setFixedSize(kResultWidth, 104);
  Lbl_Links_Ergebnis = ResultLabel(GroupBox3, "Lbl_Links_Ergebnis", kCaptionLeft, 24);
  Lbl_Ergebnis = ResultLabel(GroupBox3, "Lbl_Ergebnis", kDistanceLeft, 24);
  Lbl_Links_SP = ResultLabel(GroupBox3, "Lbl_Links_SP", kCaptionLeft, 50);
  Lbl_SP = ResultLabel(GroupBox3, "Lbl_SP", kPointLeft, 50);
  Lbl_Links_SW = ResultLabel(GroupBox3, "Lbl_Links_SW", kCaptionLeft, 76);
  Lbl_SW = ResultLabel(GroupBox3, "Lbl_SW", kAngleLeft, 76);
  // The value labels lie over the caption labels' free part.
  for (QLabel* l : {Lbl_Ergebnis, Lbl_SP, Lbl_SW}) l->raise();
  top->addWidget(GroupBox3);

  GroupBox4 = NewGraphOptionsBox(Pan_Oben, QStringLiteral("GroupBox4"), Chb_Hilfslinien, Chb_Werte);
  top->addWidget(GroupBox4);
  Root()->addWidget(Pan_Oben);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setMinimumHeight(48);
  auto* buttons = new QHBoxLayout(Pan_Unten);
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  Root()->addWidget(Pan_Unten);

  for (int i = 0; i + 1 < fields_.size(); ++i) setTabOrder(fields_[i], fields_[i + 1]);
  NumberFieldRow numbers;
  numbers.fields = fields_;
  numbers.mask = OperationFieldMask();
  numbers.leave = [](MaskEdit* field) {
    if (!FieldHoldsLoneSign(field)) AlignMaskEditTexts({field});
  };
  numbers.next = [this](MaskEdit* field) -> QWidget* {
    if (field == fields_.last()) return fields_.first();
    return fields_[fields_.indexOf(field) + 1];
  };
  AddNumberFields(std::move(numbers));

  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
}

MaskEdit* LineOperandDialog::Field(int edit) const {
  for (MaskEdit* f : fields_)
    if (f->objectName() == QStringLiteral("Ed_%1").arg(edit)) return f;
  return nullptr;
}

void LineOperandDialog::FormCreate() {
  TopicWindowFrame::FormCreate();
  SetDecimalEditMasks(fields_, OperationFieldMask());
  ClearResultsOnActivate = true;
}

void LineOperandDialog::FormActivate() {
  AlignOwnFields();
  // The design captions are emptied once; a result shown stays on the return from the details or the
  // preview.
  if (!ExampleRunning && ClearResultsOnActivate) {
    ClearAllResults();
    ClearResultsOnActivate = false;
  }
}

bool LineOperandDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return TopicWindowFrame::event(event);
}

void LineOperandDialog::showEvent(QShowEvent* event) {
  if (!centred_) {
    centred_ = true;
    adjustSize();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
  TopicWindowFrame::showEvent(event);
}

void LineOperandDialog::AlignOwnFields() {
  // A field already aligned keeps its text, and so the selection a refused input left in it.
  for (MaskEdit* field : fields_)
    if (!FieldHoldsLoneSign(field) && AlignNumberText(field->Text()) != field->Text()) AlignMaskEditTexts({field});
}

void LineOperandDialog::StartResults() {
  MoveLeft(Lbl_SP, kPointLeft);
  MoveLeft(Lbl_Ergebnis, kDistanceLeft);
  MoveLeft(Lbl_SW, kAngleLeft);
  ClearNamedControls(this, {Lbl_Ergebnis, Lbl_SP, Lbl_SW});
}

void LineOperandDialog::ClearAllResults() {
  ClearNamedControls(this, {Lbl_Links_Ergebnis, Lbl_Ergebnis, Lbl_Links_SP, Lbl_SP, Lbl_Links_SW, Lbl_SW});
}

void LineOperandDialog::SetRow(QLabel* caption, QLabel* value, const QString& captionText, const QString& valueText) {
  caption->setText(captionText);
  value->setText(valueText);
  // A caption wider than its column in this font pushes the value to its right.
  const int end = caption->x() + caption->sizeHint().width();
  if (!captionText.isEmpty() && value->x() < end) MoveLeft(value, end);
}

void LineOperandDialog::WholeRow(QLabel* caption, QLabel* value, const QString& text) {
  MoveLeft(value, caption->x());
  caption->clear();
  value->setText(text);
}

void LineOperandDialog::EmptyRow(QLabel* caption, QLabel* value) {
  caption->clear();
  value->clear();
}

std::optional<std::array<Extended, 6>> LineOperandDialog::OwnNumbers() {
  std::array<Extended, 6> v{};
  for (int i = 0; i < 6; ++i) {
    const std::optional<double> x = ReadFieldNumber(fields_[i]);
    if (!x) return std::nullopt;
    v[std::size_t(i)] = *x;
  }
  return v;
}

void LineOperandDialog::Details1Click() {
  AlignOwnFields();
  if (!LineDefined()) return;
  if (const DetailsWindowSlot* slot = DetailsWindow(DetailsKind::Line); slot && slot->showModal) slot->showModal();
}

std::optional<std::array<Extended, 9>> WindowNumbers(const char* windowClass, int first, int count) {
  const QString cls = QString::fromLatin1(windowClass);
  if (!TopicFormExists(cls)) return std::nullopt;
  std::array<Extended, 9> v{};
  for (int i = 0; i < count && i < 9; ++i) {
    const QString text = TopicText(cls, QStringLiteral("Ed_%1").arg(first + i)).trimmed();
    const std::optional<double> x = NumberFromText(StripBlanks(text));
    if (!x || !std::isfinite(*x)) return std::nullopt;
    v[std::size_t(i)] = *x;
  }
  return v;
}

const PlaneOpener* FindPlaneOpener(std::span<const PlaneOpener> openers, int code) {
  for (const PlaneOpener& o : openers)
    if (code == o.distanceCode || code == o.distanceCode + 2) return &o;
  return nullptr;
}

std::optional<OpenerPlane> ReadOpenerPlane(const PlaneOpener* opener) {
  if (!opener) return std::nullopt;
  const auto v = WindowNumbers(opener->windowClass, 1, opener->fields);
  if (!v) return std::nullopt;
  const std::optional<PlaneOfForm> p = PlaneOfValues(opener->form, *v);
  if (!p) return std::nullopt;
  return OpenerPlane{opener, *v, *p};
}

QGroupBox* NewGraphOptionsBox(QWidget* parent, const QString& name, QCheckBox*& auxiliaryLine, QCheckBox*& values) {
  auto* box = new QGroupBox(QStringLiteral("Graph - Options"), parent);
  box->setObjectName(name);
  auto* options = new QHBoxLayout(box);
  auxiliaryLine = new QCheckBox(QStringLiteral("Auxiliary line"), box);
  auxiliaryLine->setObjectName(QStringLiteral("Chb_Hilfslinien"));
  values = new QCheckBox(QStringLiteral("Show values"), box);
  values->setObjectName(QStringLiteral("Chb_Werte"));
  values->setVisible(false);
  options->addWidget(auxiliaryLine);
  options->addWidget(values);
  options->addStretch(1);
  return box;
}

QString ResultPointText(const Vector3& p) {
  return "(" + SpaceResultText(p[0]) + "/" + SpaceResultText(p[1]) + "/" +
         SpaceResultText(p[2]) + ")";
}

void ReadLineOperandSettings(const QString& section) {
  const bool plane = section == QLatin1String("Ebene_Gerade");
  ReadSceneSection(section, plane ? 3 : 4, plane);
}

void ApplyOperandExampleLook() {
  AxisColour = 0xC0C0C0;
  WritePresetBackground();
  for (std::size_t i = 1; i <= 4; ++i) ObjectColour[i] = 0xFFFFFF;
  FrameFillColour = 0x0000FF;
  FrameColour = FrameColour2 = 0;
  TextColour = 0xFFFFFF;
  PlaneGrid = 1;
  FrameVisible = 1;
  ShowMainAxes = 0;
  ShowAxes = 1;
  FrameMode = 3;
}

int OperandOpenerHelpContext() {
  for (const OperandRow& row : OperandTable()) {
    if (row.code != SubDialogOpCode) continue;
    QWidget* form = TopicForm(row.window);
    return form ? FormHelpContext(form) : 0;
  }
  return 0;
}

double OperandCubeHalfSize(Extended s) { return double(std::trunc(std::fabs(s + 1)) + 1); }

}  // namespace kv
