#include "space/line_window.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/window_keys.h"
#include "graph2d/graph_state.h"
#include "graph3d/graph3d_state.h"
#include "graph3d/viewer_control_window.h"
#include "platform/mask_edit.h"
#include "space/cube_clipping.h"
#include "space/space_state.h"

namespace kv {

namespace {

bool TwoPoint(LineWindowForm form) { return form == LineWindowForm::TwoPoint; }

OperationWindowRow LineWindowRow(LineWindowForm form) {
  const bool twoPoint = TwoPoint(form);
  OperationWindowRow row;
  TopicWindowRow& f = row.frame;
  f.windowClass = twoPoint ? kLineTwoPointWindow.ClassName() : kLinePointDirectionWindow.ClassName();
  f.objectName = twoPoint ? kLineTwoPointWindow.ObjectName() : kLinePointDirectionWindow.ObjectName();
  f.caption = twoPoint ? QStringLiteral("Operations with straight lines in 2-P-Form")
                       : QStringLiteral("Operations with straight lines in P-D-Form");
  f.statusText = " " + f.caption;
  f.statusMoments = twoPoint ? kStatusAtPaint : kStatusAtActivation;
  f.helpContext = twoPoint ? 6800 : 6700;
  f.layoutShift = 20;
  f.layoutNames = {QStringLiteral("Groupbox1"), QStringLiteral("Groupbox2"), QStringLiteral("Groupbox3"),
                   QStringLiteral("Groupbox4"), QStringLiteral("Groupbox5"), QStringLiteral("Rg_Form")};
  const int first = twoPoint ? 4 : 1;
  for (int i = 0; i < 6; ++i) row.fieldNames << QStringLiteral("Ed_%1").arg(first + i);
  f.layoutNames << row.fieldNames;
  row.iniSection = QStringLiteral("Vek_Einf");
  row.objectColourCount = 2;
  return row;
}

}  // namespace

LineWindow::LineWindow(LineWindowForm form, QWidget* parent)
    : OperationWindow(LineWindowRow(form), parent), form_(form) {
  BuildControls();
  BuildMenus();
  UpdateCommandStates();
}

LineWindow::~LineWindow() = default;

void LineWindow::BuildControls() {
  const bool twoPoint = TwoPoint(form_);
  QGridLayout* top = NewUpperPanel();
  auto* formula = NewFormulaLabel(twoPoint ? QStringLiteral("s: r = P1 + λ · (P2 − P1)")
                                           : QStringLiteral("s: r = r1 + λ · a"),
                                  Pan_Oben);
  formula->setObjectName(QStringLiteral("Lbl_Formel"));
  top->addWidget(formula, 0, 0, 1, 2);
  const QStringList& names = OperationRow().fieldNames;
  QList<MaskEdit*> fields;
  for (int g = 0; g < 2; ++g) {
    auto* box = new QGroupBox(twoPoint ? (g == 0 ? QStringLiteral("P1") : QStringLiteral("P2"))
                                       : (g == 0 ? QStringLiteral("Position vector r1") : QStringLiteral("Direction vector a")),
                              Pan_Oben);
    box->setObjectName(QStringLiteral("Groupbox%1").arg(g + 1));
    fields << AddVectorColumns(new QGridLayout(box), box, {}, {names.mid(g * 3, 3)});
    top->addWidget(box, 1, g);
  }
  Root()->addWidget(Pan_Oben);

  QGridLayout* bottom = NewLowerPanel();
  bottom->addWidget(NewPointBox(Pan_Unten, QStringLiteral("Distance Point - Straight line"), "Btn_Abst_P_G", Btn_Abst_P_G),
                    0, 0);

  auto* lineBox = new QGroupBox(QStringLiteral("Distance, intersection point, intersection angle of two straight lines"),
                                Pan_Unten);
  lineBox->setObjectName(QStringLiteral("Groupbox4"));
  auto* lineLayout = new QHBoxLayout(lineBox);
  Rg_Form = NewLineTypeGroup(lineBox, QStringLiteral("Type of second straight line"), QStringLiteral("Rg_Form"),
                             Rg_Form0, Rg_Form1);
  lineLayout->addWidget(Rg_Form);
  Btn_Abst_G_G = new QPushButton(QStringLiteral("&2. Line"), lineBox);
  Btn_Abst_G_G->setObjectName(QStringLiteral("Btn_Abst_G_G"));
  lineLayout->addWidget(Btn_Abst_G_G, 0, Qt::AlignBottom);
  bottom->addWidget(lineBox, 0, 1);

  QGroupBox* display = NewDisplayBox(Pan_Unten, QStringLiteral("Groupbox5"));
  Chb_Werte = AddDisplayCheck(display, "Chb_Werte", "Show values");
  Chb_Vektoren = AddDisplayCheck(display, "Chb_Vektoren", "Vectors");
  Image3 = EndDisplayBox(display);
  bottom->addWidget(display, 1, 0, 1, 2);
  Root()->addWidget(Pan_Unten);

  auto* buttons = new QHBoxLayout;
  AddCommandRow(buttons, Btn_Graph, Btn_Sonstiges, "Btn_Sonstiges", "&Details");
  Root()->addLayout(buttons);
  AdoptFields(fields);

  connect(Btn_Graph, &QPushButton::clicked, this, [this] { Btn_GraphClick(); });
  connect(Btn_Abst_P_G, &QPushButton::clicked, this, [this] { Btn_Abst_P_GClick(); });
  connect(Btn_Abst_G_G, &QPushButton::clicked, this, [this] { Btn_Abst_G_GClick(); });
  connect(Btn_Sonstiges, &QPushButton::clicked, this, [this] { Btn_SonstigesClick(); });
  connect(Rg_Form0, &QRadioButton::toggled, this, [this] { UpdateCommandStates(); });
}

void LineWindow::BuildMenus() {
  AddCloseItem();
  QMenu* examples = AddMenu(QStringLiteral("BeispieleI1"), QStringLiteral("&Examples I"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &Point"), [this] { OperandExample(0); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example - Second line in P-D-Form"),
          [this] { OperandExample(1); });
  AddItem(examples, QStringLiteral("Beispiel31"), QStringLiteral("Example - Second line in 2-P-Form"),
          [this] { OperandExample(2); });
  examples->addSeparator();
  AddItem(examples, QStringLiteral("BeispielDetails1"), QStringLiteral("Example &Details"),
          [this] { BeispielDetails1Click(); });
  AddItem(examples, QStringLiteral("BeispielGraph1"), QStringLiteral("Example &Graph"), [this] { ExampleGraph(false); });
  AddPresetMenu(LineWindowPresets(TwoPoint(form_)));
  AddPrintMenu();
  AddHelpItem();
}

int LineWindow::SecondLineForm() const { return Rg_Form1->isChecked() ? 1 : 0; }

void LineWindow::SetSecondLineForm(int item) { (item == 1 ? Rg_Form1 : Rg_Form0)->setChecked(true); }

const OperandRow* LineWindow::SecondLineRow() const {
  return FindOperandRow(WindowClass(), QStringLiteral("&2. Line"),
                        SecondLineForm() == 1 ? OperandLineForm::TwoPoint : OperandLineForm::PointDirection);
}

void LineWindow::UpdateCommandStates() {
  const auto dialogThere = [](const OperandRow* row) { return row && OperandDialog(row->dialog); };
  const OperandRow* point = FindOperandRow(WindowClass(), QStringLiteral("&Point"));
  const bool lineDetails = DetailsWindow(DetailsKind::Line) != nullptr;
  const bool secondDetails = DetailsWindow(DetailsKind::SecondLine) != nullptr;
  const bool pointOn = dialogThere(point) && lineDetails;
  Btn_Abst_P_G->setEnabled(pointOn);
  Btn_Abst_G_G->setEnabled(dialogThere(SecondLineRow()) && secondDetails);
  Btn_Sonstiges->setEnabled(lineDetails);
  const auto second = [&](OperandLineForm f) {
    return dialogThere(FindOperandRow(WindowClass(), QStringLiteral("&2. Line"), f)) && secondDetails;
  };
  if (QAction* a = Item(QStringLiteral("Beispiell11"))) a->setEnabled(pointOn);
  if (QAction* a = Item(QStringLiteral("Beispiel21"))) a->setEnabled(second(OperandLineForm::PointDirection));
  if (QAction* a = Item(QStringLiteral("Beispiel31"))) a->setEnabled(second(OperandLineForm::TwoPoint));
  if (QAction* a = Item(QStringLiteral("BeispielDetails1"))) a->setEnabled(lineDetails);
}

bool LineWindow::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) UpdateCommandStates();
  return OperationWindow::event(event);
}

std::optional<LineWindow::Line> LineWindow::ReadLine() {
  AlignFields();
  const std::optional<QList<Extended>> v = ReadFields();
  if (!v) return std::nullopt;
  Line line{{(*v)[0], (*v)[1], (*v)[2]}, {(*v)[3], (*v)[4], (*v)[5]}};
  const bool defined = TwoPoint(form_) ? PointsDefineLine(line.a, line.b) : DirectionDefinesLine(line.b);
  if (!defined) {
    ShowCatalogMessage(60, {QString()}, MsgError);
    return std::nullopt;
  }
  return line;
}

void LineWindow::Btn_GraphClick() {
  const std::optional<Line> line = ReadLine();
  if (!line) return;
  const bool twoPoint = TwoPoint(form_);
  LinesIntersect = 0;
  SceneCode = twoPoint ? 9 : 5;
  ShowValues = Chb_Werte->isChecked();
  CreateDetailsHidden(DetailsKind::Line);
  LineEndPoints = twoPoint ? LineEndPoints2P(line->a, line->b) : LineEndPointsPD(line->a, line->b);
  CubeHalfSize = CubeHalfSizeOfExtent(twoPoint ? LineExtent2P(line->a, line->b) : LineExtentPD(line->a, line->b));
  const double x[] = {double(line->a[0]), double(line->b[0])};
  const double y[] = {double(line->a[1]), double(line->b[1])};
  const double z[] = {double(line->a[2]), double(line->b[2])};
  ClipLinesToCube(twoPoint, twoPoint, 1, x, y, z);
  ApplyOperationDisplaySettings();
  CoordRange = CubeHalfSize;
  OpenViewer();
  ReleaseDetails(DetailsKind::Line);
}

bool LineWindow::RunOperand(const OperandRow* row, DetailsKind details) {
  OperandRun run;
  run.row = row;
  run.details = details;
  run.exampleMode = ExampleMode != 0;
  // The line windows keep the details window of an operand example until the example has shown its
  // dialog.
  run.releaseInExampleMode = false;
  return RunOperandButton(run);
}

void LineWindow::Btn_Abst_P_GClick() {
  Chb_Vektoren->setChecked(false);
  if (!ReadLine()) return;
  const OperandRow* row = FindOperandRow(WindowClass(), QStringLiteral("&Point"));
  if (!row || !OperandDialog(row->dialog)) return;
  ShowValues = Chb_Werte->isChecked();
  RunOperand(row, DetailsKind::Line);
}

void LineWindow::Btn_Abst_G_GClick() {
  Chb_Vektoren->setChecked(false);
  if (!ReadLine()) return;
  const OperandRow* row = SecondLineRow();
  if (!row || !OperandDialog(row->dialog)) return;
  ShowValues = Chb_Werte->isChecked();
  RunOperand(row, DetailsKind::SecondLine);
}

void LineWindow::Btn_SonstigesClick() {
  if (!ReadLine()) return;
  if (const DetailsWindowSlot* slot = DetailsWindow(DetailsKind::Line); slot && slot->showModal) slot->showModal();
}

void LineWindow::OperandExample(int which) {
  const bool twoPoint = TwoPoint(form_);
  const OperandRow* row = which == 0 ? FindOperandRow(WindowClass(), QStringLiteral("&Point"))
                                     : FindOperandRow(WindowClass(), QStringLiteral("&2. Line"),
                                                      which == 1 ? OperandLineForm::PointDirection
                                                                 : OperandLineForm::TwoPoint);
  const OperandDialogSlot* dialog = row ? OperandDialog(row->dialog) : nullptr;
  if (!dialog) return;
  const DetailsKind details = which == 0 ? DetailsKind::Line : DetailsKind::SecondLine;
  Chb_Werte->setChecked(which == 1);
  ExampleMode = 1;
  OperandExampleLook = 1;
  ExampleRunning = 1;
  if (twoPoint)
    FillExample({"2", "7", "1", "1", "2", "3"});
  else
    FillExample(which == 1 ? ExampleTexts{"0", "-1", "3", "-3", "4", "1"} : ExampleTexts{"-1", "-1", "3", "-3", "4", "1"});
  if (which > 0) SetSecondLineForm(which == 1 ? 0 : 1);
  if (which == 0)
    Btn_Abst_P_GClick();
  else
    Btn_Abst_G_GClick();
  ExampleRunning = 0;
  ExampleMode = 0;
  if (OperandDialog(row->dialog) && dialog->show) dialog->show();
  // The details window of the example goes with it, so that a later command describes its own line.
  ReleaseDetails(details);
  OperandExampleLook = 0;
  if (twoPoint) ShowValues = 0;
}

void LineWindow::BeispielDetails1Click() {
  FillExample(TwoPoint(form_) ? ExampleTexts{"2", "7", "1", "1", "2", "3"}
                              : ExampleTexts{"-1", "-1", "3", "-3", "4", "1"});
  Btn_SonstigesClick();
}

void LineWindow::ExampleGraph(bool fromPreset) {
  const bool twoPoint = TwoPoint(form_);
  Chb_Vektoren->setChecked(!fromPreset);
  Chb_Werte->setChecked(!fromPreset && !twoPoint);
  Example3DActive = 1;
  FillExample(twoPoint ? ExampleTexts{"-5", "7", "-4", "-3", "-4", "3"} : ExampleTexts{"-1", "-1", "3", "-3", "4", "1"});
  Btn_GraphClick();
  if (twoPoint) ShowValues = 0;
}

}  // namespace kv
