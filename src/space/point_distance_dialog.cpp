/*
 * Asks for the three coordinates of a point, shows its distance from the line or plane of the
 * calling window, and draws both in the 3D viewer. SubDialogOpCode names the caller, whose fields
 * are read afresh for each calculation. Both buttons go through Calculate; the graph button then
 * copies the result into the shared scene variables, clips the line or plane to the cube, reads
 * the scene's settings and opens the viewer. ClearResultsOnActivate and ExampleRunning decide
 * whether an activation empties the result labels.
 */
#include "space/point_distance_dialog.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/text_files.h"
#include "core/topic_forms.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/scene_settings.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/line_operand_dialog.h"
#include "space/operand_protocol.h"
#include "space/operation_window.h"
#include "space/section_display.h"
#include "space/space_number_text.h"
#include "space/space_state.h"

namespace kv {

// A QPointer, so it turns null by itself when the dialog is destroyed.
QPointer<TForm45> Form45;

namespace {

// The windows whose "Show values" the dialog follows, in the order a later one wins.
const char* const kPointCallers[] = {kLinePointDirectionWindow.windowClass, kLineTwoPointWindow.windowClass, kPlanePointDirectionWindow.windowClass, kPlaneThreePointWindow.windowClass, kPlaneNormalFormWindow.windowClass, kPlaneCoordinateFormWindow.windowClass};

// The help of the calling window.
int CallerHelpContext() {
  const PointOperandCaller* caller = PointOperandCallerOf(SubDialogOpCode);
  QWidget* form = caller ? TopicForm(QString::fromLatin1(caller->windowClass)) : nullptr;
  return form ? FormHelpContext(form) : 0;
}

TopicWindowRow PointDialogRow() {
  TopicWindowRow row;
  row.windowClass = kPointDistanceDialog.ClassName();
  row.objectName = kPointDistanceDialog.ObjectName();
  row.caption = kPointDistanceDialog.ObjectName();
  row.statusMoments = 0;
  // Handed over as a function, because the calling window can change after the row is built.
  row.helpSource = CallerHelpContext;
  row.printMode = 34;
  row.report = ReportKind::Rep_2;
  row.closeCaption = QStringLiteral("&Abort");
  row.layoutShift = 20;
  row.layoutNames = {"Groupbox1", "Groupbox2", "Groupbox3", "Ed_1", "Ed_2", "Ed_3"};
  return row;
}

// The caller's fields Ed_1 … Ed_9 as numbers, 0 for a field it has not; nothing when one is no number.
std::optional<std::array<Extended, 9>> CallerValues(const QString& windowClass) {
  // Without the calling window there are no values at all, which differs from a window that merely
  // has fewer fields.
  if (!TopicFormExists(windowClass)) return std::nullopt;
  std::array<Extended, 9> v{};
  for (int i = 0; i < 9; ++i) {
    const auto* edit = TopicControl<QLineEdit>(windowClass, QStringLiteral("Ed_%1").arg(i + 1));
    if (!edit) continue;
    const std::optional<double> x = NumberFromText(StripBlanks(edit->text()));
    // One unreadable field rejects the whole set, so no distance is worked out from a partly read
    // line or plane.
    if (!x) return std::nullopt;
    v[std::size_t(i)] = *x;
  }
  return v;
}

// Aligns the point fields; a lone sign stays for the calculation to report.
void AlignPointFields(const QList<MaskEdit*>& fields) {
  for (MaskEdit* field : fields)
    if (!FieldHoldsLoneSign(field)) AlignMaskEditTexts({field});
}

}  // namespace

TForm45::TForm45(QWidget* parent) : TopicWindowFrame(PointDialogRow(), parent) {
  BuildControls();
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Cancel"), [this] { Beenden1Click(); });
  AddPrintMenu();
}

TForm45::~TForm45() = default;

void TForm45::BuildControls() {
  GroupBox1 = new QGroupBox(QStringLiteral("Point coordinates"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(GroupBox1);
  auto* name = new QLabel(QStringLiteral("P"), GroupBox1);
  QFont bold = name->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  name->setFont(bold);
  grid->addWidget(name, 0, 0, 3, 1);
  QList<MaskEdit*> fields;
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString(QChar(u'x' + i)), GroupBox1), i, 1);
    auto* field = new MaskEdit(GroupBox1);
    field->setObjectName(QStringLiteral("Ed_%1").arg(i + 1));
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(110);
    grid->addWidget(field, i, 2);
    fields << field;
  }
  Ed_1 = fields[0], Ed_2 = fields[1], Ed_3 = fields[2];
  Root()->addWidget(GroupBox1);

  GroupBox2 = new QGroupBox(QStringLiteral("Result"), this);
  GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
  auto* result = new QHBoxLayout(GroupBox2);
  // The labels carry their own names as text until FormActivate empties them or Calculate writes a
  // result.
  Lbl_Ergebnis = new QLabel(QStringLiteral("Lbl_Ergebnis"), GroupBox2);
  Lbl_Ergebnis->setObjectName(QStringLiteral("Lbl_Ergebnis"));
  Lbl_Wert = new QLabel(QStringLiteral("Lbl_Wert"), GroupBox2);
  Lbl_Wert->setObjectName(QStringLiteral("Lbl_Wert"));
  QFont resultFont = Lbl_Wert->font();
  resultFont.setBold(true);
  Lbl_Wert->setFont(resultFont);
  Lbl_Ergebnis->setFont(resultFont);
  result->addWidget(Lbl_Ergebnis);
  result->addWidget(Lbl_Wert, 1);
  GroupBox2->setMinimumHeight(56);
  Root()->addWidget(GroupBox2);

  GroupBox3 = NewGraphOptionsBox(this, QStringLiteral("GroupBox3"), Chb_Hilfslinien, Chb_Werte);
  Root()->addWidget(GroupBox3);

  Pan_Unten = new QFrame(this);
  Pan_Unten->setObjectName(QStringLiteral("Pan_Unten"));
  Pan_Unten->setMinimumHeight(48);
  auto* buttons = new QHBoxLayout(Pan_Unten);
  Btn_Graph = NewButton(buttons, "Btn_Graph", "&Graph");
  Btn_Berechnen = NewButton(buttons, "Btn_Berechnen", "&Calculate");
  buttons->addStretch(1);
  // This button is not created here. It moves into the bottom panel so that it shares the row with
  // the other two.
  Btn_Fertig->setParent(Pan_Unten);
  buttons->addWidget(Btn_Fertig);
  // Lets eventFilter see mouse releases on the panel itself; a click on an enabled button goes to
  // that button instead.
  Pan_Unten->installEventFilter(this);
  Root()->addWidget(Pan_Unten);

  setTabOrder(Ed_1, Ed_2);
  setTabOrder(Ed_2, Ed_3);
  NumberFieldRow row;
  row.fields = fields;
  row.mask = OperationFieldMask();
  row.leave = [](MaskEdit* field) { AlignPointFields({field}); };
  // Moving on from the last field wraps round to the first, so the focus stays within the three
  // coordinates.
  row.next = [this](MaskEdit* field) -> QWidget* {
    if (field == Ed_3) return Ed_1;
    return NextInTabOrder(field);
  };
  AddNumberFields(std::move(row));

  connect(Btn_Berechnen, &QPushButton::clicked, this, [this] { Btn_BerechnenClick(); });
  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  // toggled also fires when code changes the tick, not only on a click by the user.
  connect(Chb_Werte, &QCheckBox::toggled, this, [this] { Chb_WerteClick(); });
  setFixedWidth(420);
}

void TForm45::FormCreate() {
  TopicWindowFrame::FormCreate();
  for (const char* cls : kPointCallers)
    if (TopicFormExists(QString::fromLatin1(cls)))
      Chb_Werte->setChecked(TopicChecked(QString::fromLatin1(cls), QStringLiteral("Chb_Werte")));
  ShowValues = Chb_Werte->isChecked();
  SetDecimalEditMasks({Ed_1, Ed_2, Ed_3}, OperationFieldMask());
  ClearResultsOnActivate = true;
}

void TForm45::FormActivate() {
  AlignPointFields({Ed_1, Ed_2, Ed_3});
  // An example may already have filled the fields and calculated, so its result must survive this
  // activation. The flag counts for one activation only and is reset below.
  if (ExampleRunning) ClearResultsOnActivate = false;
  // The labels are emptied once: a result shown stays when the dialog comes back from the preview.
  if (ClearResultsOnActivate) {
    ClearNamedControls(this, {Lbl_Ergebnis, Lbl_Wert});
    ClearResultsOnActivate = false;
  }
  ExampleRunning = 0;
}

bool TForm45::event(QEvent* event) {
  // Every activation passes here, including the return from another window, so FormActivate must
  // bear being run repeatedly.
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return TopicWindowFrame::event(event);
}

bool TForm45::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Pan_Unten && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Btn_BerechnenClick();
    // The release is used up here and does not reach the panel's own handling.
    return true;
  }
  return TopicWindowFrame::eventFilter(watched, event);
}

void TForm45::Chb_WerteClick() {
  // A window that does not exist yields no box and is skipped. Setting a box to the state it
  // already has emits no signal, so boxes that follow each other come to rest.
  for (const char* cls : kPointCallers)
    if (auto* box = TopicControl<QCheckBox>(QString::fromLatin1(cls), QStringLiteral("Chb_Werte")))
      box->setChecked(Chb_Werte->isChecked());
}

// Fills point field by field and returns the operand data, or nothing at the first step that
// fails. After a failure point may be partly overwritten, so use it only with a result. The labels
// are written after all steps have succeeded; until then an earlier result stays visible.
std::optional<PointOperandData> TForm45::Calculate(Vector3& point) {
  AlignPointFields({Ed_1, Ed_2, Ed_3});
  const PointOperandCaller* caller = PointOperandCallerOf(SubDialogOpCode);
  if (!caller) return std::nullopt;
  std::size_t i = 0;
  for (MaskEdit* field : {Ed_1, Ed_2, Ed_3}) {
    const std::optional<double> x = ReadFieldNumber(field);
    if (!x) return std::nullopt;
    point[i++] = *x;
  }
  // Read at the moment of calculation, so changes made in the calling window since the dialog
  // opened are taken into account.
  const std::optional<std::array<Extended, 9>> values = CallerValues(QString::fromLatin1(caller->windowClass));
  if (!values) return std::nullopt;
  std::optional<PointOperandData> data = PointOperand(SubDialogOpCode, *values, point);
  if (!data) return std::nullopt;
  Lbl_Ergebnis->setText(QStringLiteral("Distance is: "));
  Lbl_Wert->setText("d = " + WithFourDigits(UnpaddedFixedText(data->distance, 3, 10), data->distance));
  // A result shown is kept from now on.
  ClearResultsOnActivate = false;
  return data;
}

void TForm45::Btn_BerechnenClick() {
  // Only the labels matter here; the coordinates and the returned data are dropped.
  Vector3 point{};
  Calculate(point);
}

void TForm45::Btn_GraphClick() {
  AlignPointFields({Ed_1, Ed_2, Ed_3});
  ShowValues = Chb_Werte->isChecked();
  Vector3 P{};
  // Calculates again even when a result is shown, so that picture and labels both match the
  // present fields. On failure the shared scene variables below stay untouched.
  const std::optional<PointOperandData> data = Calculate(P);
  if (!data) return;
  ClearResultsOnActivate = false;
  // The scene variables are shared and keep their values between pictures, so this one is reset
  // and not left as an earlier scene set it.
  LinesIntersect = 0;
  SceneCode = data->sceneCode;
  ScenePoint = {double(P[0]), double(P[1]), double(P[2])};
  CubeHalfSize = data->cubeHalfSize;
  if (data->line) {
    LineEndPoints = data->lineEndPoints;
    // One array per axis, holding first, second and P in that order. A = (1, 2, 3), a = (4, 5, 6)
    // and P = (7, 8, 9) give x = {1, 4, 7}.
    const double x[] = {double(data->first[0]), double(data->second[0]), double(P[0])};
    const double y[] = {double(data->first[1]), double(data->second[1]), double(P[1])};
    const double z[] = {double(data->first[2]), double(data->second[2]), double(P[2])};
    // twoPoint tells the clipping whether the second values are a second point or a direction.
    ClipLinesToCube(data->twoPoint, data->twoPoint, 1, x, y, z);
  } else {
    // For the other plane forms PlaneThreePoints keeps its former contents.
    if (data->hasThreePoints)
      for (std::size_t k = 0; k < 3; ++k)
        PlaneThreePoints[k] = {double(data->threePoints[k][0]), double(data->threePoints[k][1]),
                               double(data->threePoints[k][2])};
    const Vector3& n = data->clipNormal;
    // Each pair holds one axis: the component of the normal first, then that of the point in the
    // plane.
    ClipPlaneToCube({double(n[0]), double(data->r1[0])}, {double(n[1]), double(data->r1[1])},
                    {double(n[2]), double(data->r1[2])});
  }
  const QString section = PointSceneSection(data->sceneCode);
  ReadSceneSection(section, 2, section == QLatin1String("Ebene_Pkt"));
  // Set after the section has been read, so the calculated cube size stands whatever that reading
  // does to the range. The viewer opens last, when the scene is complete.
  CoordRange = CubeHalfSize;
  OpenViewer();
}

void TForm45::showEvent(QShowEvent* event) {
  // The window opens centred on the screen.
  if (!centred_) {
    centred_ = true;
    // The final size must be known before the move, since half of it is subtracted from the screen
    // centre. centred_ limits this to the first showing, so a place the user chose later is kept.
    adjustSize();
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
  }
  TopicWindowFrame::showEvent(event);
}

void RegisterPointDialog() {
  RegisterOperandDialogForm(kPointDistanceDialog, Form45);
}

}  // namespace kv
