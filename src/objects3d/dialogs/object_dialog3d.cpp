#include "objects3d/dialogs/object_dialog3d.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/canvas_helpers.h"
#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/object_style.h"
#include "core/text_files.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "graph2d/scaling_dialog.h"
#include "graph3d/viewer_control_window.h"
#include "graph3d/viewer_picture_window.h"
#include "objects3d/model/object_store3d.h"
#include "objects3d/palette/tools_panel.h"
#include "objects3d/scene/object_scene.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

// Relative luminance as the web contrast rules define it.
double Luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool LineShowsOnList(const QColor& line, const QColor& base) {
  const double a = Luminance(line), b = Luminance(base);
  return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 1.5;
}

using F = DialogField3D;
using L = DialogLine3D;
using C = DialogCheck3D;

constexpr const char* kXY = kCoordinateMask;
constexpr const char* kAn = kSignedAngleMask;
constexpr const char* kLe = kLengthMask;
constexpr const char* kSi = kSizeMask3D;

L CentreLine3D(const char* caption = "Centre MP:", const char* x = "Ed_x", const char* y = "Ed_y", const char* z = "Ed_z") {
  return {caption, {{x, "", kXY, "X"}, {y, "", kXY, "Y"}, {z, "", kXY, "Z"}}};
}
L AngleLine3D(const char* caption) {
  return {caption,
          {{"Ed_Alpha", "\u03b1:", kAn, "Alpha"}, {"Ed_Beta", "\u03b2:", kAn, "Beta"}, {"Ed_Gamma", "\u03b3:", kAn, "Gamma"}},
          true};
}
L PointLine3D(const char* caption, const char* x, const char* y, const char* z, const char* fx, const char* fy, const char* fz) {
  return {caption, {{x, "", kXY, fx}, {y, "", kXY, fy}, {z, "", kXY, fz}}};
}

const std::vector<DialogRow3D>& DialogRows3D() {
  static const std::vector<DialogRow3D> rows = {
      {Kind3D::ELL, kObjects3dEllipseDialog.windowClass, "Ellipse", "Ellipse - Coordinates", "Lines", "Display", "Count of ellipses:", "&Cancel",
       {CentreLine3D("Centre MP:", "Ed_X", "Ed_Y", "Ed_Z"), {"Axes:", {{"Ed_A", "a =", kLe, "A"}, {"Ed_B", "b =", kLe, "B"}}},
        AngleLine3D("Angle of incl.:")},
       C::NonZero, {"A", "B"}, "no ellipse"},
      {Kind3D::STR, kLineDialog.windowClass, "Line", "Line - Coordinates", "Lines", "Display", "Count of lines", "C&ancel",
       {PointLine3D("Point A:", "Ed_Ax", "Ed_Ay", "Ed_Az", "X1", "Y1", "Z1"), PointLine3D("Point B:", "Ed_Bx", "Ed_By", "Ed_Bz", "X2", "Y2", "Z2")},
       C::PointsApart, {"X1", "Y1", "Z1", "X2", "Y2", "Z2"}, "no straight line"},
      {Kind3D::KUG, kSphereDialog.windowClass, "Sphere", "Sphere - Coordinates", "Line", "Display", "Count of spheres:", "C&ancel",
       {CentreLine3D(), {"Radius:", {{"Ed_Radius", "r =", kSi, "Radius"}}}},
       C::NonZero, {"Radius"}, "no sphere"},
      {Kind3D::TXT, kObjects3dTextDialog.windowClass, "Text", "Text", "Text options", "Representation", "Count of texts:", "C&ancel",
       {CentreLine3D("Position:")}, C::Text, {}, "", false},
      {Kind3D::PKT, kObjects3dPointDialog.windowClass, "Point", "Point - Coordinates", "Color", "Display", "Count of points:", "C&ancel",
       {CentreLine3D("Point P:")}, C::None, {}, "", false},
      {Kind3D::ZYL, kCylinderDialog.windowClass, "Cylinder", "Cylinder - Coordinates", "Line", "Display", "Count of cylinders:", "C&ancel",
       {CentreLine3D(), {"Radius / Height:", {{"Ed_Radius", "r =", kSi, "Radius"}, {"Ed_Hoehe", "h =", kSi, "Height"}}},
        AngleLine3D("Angle of inters.\nrel. to base circle")},
       C::NonZero, {"Radius", "Height"}, "no cylinder"},
      {Kind3D::KRE, kCircleDialog.windowClass, "Circle", "Circle - Coordinates", "Line", "Display", "Count of circles:", "C&ancel",
       {CentreLine3D(), {"Radius:", {{"Ed_Radius", "r =", kSi, "Radius"}}}, AngleLine3D("Angle of incl.:")},
       C::NonZero, {"Radius"}, "no circle"},
      {Kind3D::KEG, kConeDialog.windowClass, "Cone", "Cone- Coordinates", "Line", "Display", "Count of cones:", "C&ancel",
       {CentreLine3D(), {"Radius / Height:", {{"Ed_Radius", "r =", kSi, "Radius"}, {"Ed_Hoehe", "h =", kSi, "Height"}}},
        AngleLine3D("Angle of inters.\nrel. to base circle:")},
       C::NonZero, {"Radius", "Height"}, "no cone"},
      {Kind3D::QUA, kParallelepipedDialog.windowClass, "Parallelepiped", "Parallelepiped -  Coordinates", "Line", "Display",
       "Count of parallelepipeds", "C&ancel",
       {CentreLine3D(),
        {"Length/Width/Height",
         {{"Ed_Deltax", "l =", kSi, "DX"}, {"Ed_Deltay", "b =", kSi, "DY"}, {"Ed_Deltaz", "h =", kSi, "DZ"}}},
        AngleLine3D("Angle of inters.")},
       C::NonZero, {"DX", "DY", "DZ"}, "no parallelepiped"},
      {Kind3D::DRE, kObjects3dTriangleDialog.windowClass, "Triangle", "Triangle - Coordinates", "Line", "Display", "Count of triangles:", "C&ancel",
       {PointLine3D("Point A:", "Ed_AX", "Ed_AY", "Ed_AZ", "X1", "Y1", "Z1"), PointLine3D("Point B:", "Ed_BX", "Ed_BY", "Ed_BZ", "X2", "Y2", "Z2"),
        PointLine3D("Point C:", "Ed_CX", "Ed_CY", "Ed_CZ", "X3", "Y3", "Z3")},
       C::PointsApart, {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "X3", "Y3", "Z3"}, "no triangle"},
      {Kind3D::PYR, kPyramidDialog.windowClass, "Pyramid", "Pyramid - Coordinates", "Line", "Display", "Count of pyramids:", "C&ancel",
       {CentreLine3D(),
        {"Length/Width/Height", {{"Ed_a", "l =", kSi, "A"}, {"Ed_b", "b =", kSi, "B"}, {"Ed_Hoehe", "h =", kSi, "Height"}}},
        AngleLine3D("Angle of inters.")},
       C::NonZero, {"A", "B", "Height"}, "no pyramid"},
      {Kind3D::VIE, kObjects3dRectangleDialog.windowClass, "Rectangle", "Rectangle - Coordinates", "Lines", "Display", "Count of rectangles",
       "C&ancel",
       {CentreLine3D("Centre MP:"), {"Side lengths:", {{"Ed_A", "a:", kLe, "A"}, {"Ed_B", "b:", kLe, "B"}}}, AngleLine3D("Angle:")},
       C::NonZero, {"A", "B"}, "no rectangle"},
  };
  return rows;
}

QPushButton* DialogButton3D(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  return button;
}

}  // namespace

const DialogRow3D* DialogRowOf3D(Kind3D kind) {
  if (kind == Kind3D::HOH) kind = Kind3D::ZYL;
  for (const DialogRow3D& row : DialogRows3D())
    if (row.kind == kind) return &row;
  return nullptr;
}

void CentreOnScreen3D(QWidget* form) {
  form->adjustSize();
  const QWidget* over = form->parentWidget();
  const QScreen* screen = over ? over->screen() : QGuiApplication::primaryScreen();
  if (screen) form->move(screen->availableGeometry().center() - form->rect().center());
}

quint32 FieldOffset3D(RecordType3D type, const char* name) {
  for (const FieldInfo3D& field : Layout3D(type).fields)
    if (field.name == name) return field.offset;
  Q_ASSERT_X(false, "FieldOffset3D", name);
  return 0;
}

ObjectDialog3D::ObjectDialog3D(const DialogRow3D& row, QWidget* parent) : QDialog(parent), row_(row) {
  setObjectName(QString::fromLatin1(row.windowClass).mid(1));
  setWindowTitle(QString::fromLatin1(row.caption));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  SetFormHelpContext(this, kObjectDialogHelp3D);
  BuildFrame();
}

ObjectDialog3D::~ObjectDialog3D() {
  if (!released_ && released) released();
}

void ObjectDialog3D::BuildFrame() {
  auto* root = new QVBoxLayout(this);
  root->setSizeConstraint(QLayout::SetFixedSize);
  bsSkinMainMenuBar1 = new QMenuBar(this);
  bsSkinMainMenuBar1->setObjectName("bsSkinMainMenuBar1");
  Abbrechen1 = bsSkinMainMenuBar1->addAction("&Cancel");
  Abbrechen1->setObjectName("Abbrechen1");
  QMenu* print = bsSkinMainMenuBar1->addMenu("&Print");
  print->setObjectName("Drucken1");
  QAction* copy = print->addAction("Copy to clipboard");
  copy->setObjectName("InZwischenablagekopieren1");
  QAction* printWindow = print->addAction("Print window");
  printWindow->setObjectName("Fensterausdrucken1");
  Hilfe1 = bsSkinMainMenuBar1->addAction("&Help");
  Hilfe1->setObjectName("Hilfe1");
  root->setMenuBar(bsSkinMainMenuBar1);
  connect(Abbrechen1, &QAction::triggered, this, [this] { Btn_AbbruchClick(); });
  connect(copy, &QAction::triggered, this, [this] { InZwischenablagekopieren1Click(); });
  connect(printWindow, &QAction::triggered, this, [this] { Fensterausdrucken1Click(); });
  connect(Hilfe1, &QAction::triggered, this, [this] { Hilfe1Click(); });

  Groupbox1 = new QGroupBox(QString::fromLatin1(row_.coordinatesGroup), this);
  Groupbox1->setObjectName("Groupbox1");
  InputGrid = new QGridLayout(Groupbox1);
  int r = 0;
  for (const DialogLine3D& line : row_.lines) {
    InputGrid->addWidget(new QLabel(QString::fromUtf8(line.caption), Groupbox1), r, 0);
    int c = 1;
    for (const DialogField3D& field : line.fields) {
      if (*field.caption) InputGrid->addWidget(new QLabel(QString::fromUtf8(field.caption), Groupbox1), r, c);
      auto* edit = new MaskEdit(Groupbox1);
      edit->setObjectName(QLatin1String(field.control));
      edit->installEventFilter(this);
      InputGrid->addWidget(edit, r, c + 1);
      c += 2;
      edits_.push_back(edit);
      fields_.push_back(&field);
      angle_.push_back(line.angles);
      enterOrder_ << edit;
    }
    ++r;
  }
  root->addWidget(Groupbox1);

  Groupbox2 = new QGroupBox(QString::fromLatin1(row_.styleGroup), this);
  Groupbox2->setObjectName("Groupbox2");
  auto* style = new QGridLayout(Groupbox2);
  const bool text = row_.kind == Kind3D::TXT;
  BitBtn1 = DialogButton3D("BitBtn1", text ? QStringLiteral("Optio&ns") : QStringLiteral("&Colour"), Groupbox2);
  style->addWidget(BitBtn1, 0, 0);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
  if (!text) {
    Pan_Col = new ColourPanel(QStringLiteral("Pan_Col"), Groupbox2);
    Pan_Col->setMinimumSize(40, 20);
    Pan_Col->clicked = [this] { BitBtn1Click(); };
    style->addWidget(Pan_Col, 0, 1);
  }
  if (row_.styleList) {
    style->addWidget(new QLabel(QStringLiteral("Line style:"), Groupbox2), 1, 0);
    Combo1 = new QComboBox(Groupbox2);
    Combo1->setObjectName("Combo1");
    penDelegate_ = InstallStyleItemDelegate(Combo1, StyleItemKind::Pen);
    Combo1->setMinimumWidth(140);
    style->addWidget(Combo1, 1, 1);
  }
  style->setColumnStretch(2, 1);
  root->addWidget(Groupbox2);

  Groupbox3 = new QGroupBox(QString::fromLatin1(row_.displayGroup), this);
  Groupbox3->setObjectName("Groupbox3");
  auto* display = new QGridLayout(Groupbox3);
  Lbl_Ges = new QLabel(Groupbox3);
  Lbl_Ges->setObjectName("Lbl_Ges");
  Lbl_AnzCaption = new QLabel(QString::fromLatin1(row_.countCaption), Groupbox3);
  Lbl_Anz = new QLabel(Groupbox3);
  Lbl_Anz->setObjectName("Lbl_Anz");
  Lbl_Nr = new QLabel(Groupbox3);
  Lbl_Nr->setObjectName("Lbl_Nr");
  display->addWidget(new QLabel(QStringLiteral("Total number of objects:"), Groupbox3), 0, 0);
  display->addWidget(Lbl_Ges, 0, 1);
  display->addWidget(Lbl_AnzCaption, 1, 0);
  display->addWidget(Lbl_Anz, 1, 1);
  display->addWidget(new QLabel(QStringLiteral("Name:"), Groupbox3), 2, 0);
  display->addWidget(Lbl_Nr, 2, 1);
  root->addWidget(Groupbox3);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  Btn_Ok = DialogButton3D("Btn_Ok", QStringLiteral("&OK"), this);
  Btn_Abbruch = DialogButton3D("Btn_Abbruch", QString::fromLatin1(row_.cancelCaption), this);
  buttons->addWidget(Btn_Ok);
  buttons->addWidget(Btn_Abbruch);
  root->addLayout(buttons);
  connect(Btn_Ok, &QPushButton::clicked, this, [this] { Btn_OkClick(); });
  connect(Btn_Abbruch, &QPushButton::clicked, this, [this] { Btn_AbbruchClick(); });
}

void ObjectDialog3D::AddEnterInput(QWidget* input) {
  enterOrder_ << input;
  input->installEventFilter(this);
}

MaskEdit* ObjectDialog3D::Edit(const QString& control) const {
  for (MaskEdit* edit : edits_)
    if (edit->objectName() == control) return edit;
  return nullptr;
}

void ObjectDialog3D::ShowLabels() {
  const Kind3D kind = CurrentKind();
  const Store3D& store = StoreOf(kind);
  const QString prefix = QString::fromLatin1(RowOf3D(kind).prefix);
  if (editing_) {
    Lbl_Anz->setText(IntegerText(SavedLastIndex + 1));
    Lbl_Nr->setText(prefix + QString::number(index_));
  } else {
    Lbl_Anz->setText(IntegerText(store.last + 1));
    Lbl_Nr->setText(prefix + QString::number(store.last + 1));
  }
  Lbl_Ges->setText(IntegerText(ObjectOrder.size()));
}

void ObjectDialog3D::FormCreate() {
  // 1
  AdjustFormLayout(this, 0, 20, 0, {"Groupbox1", "Groupbox2", "Groupbox3"});
  editing_ = EditingExistingObject != 0;
  const Kind3D kind = CurrentKind();
  Store3D& store = StoreOf(kind);
  index_ = editing_ ? store.last : -1;
  if (editing_ && (index_ < 0 || index_ >= store.Length())) editing_ = false;  // no record to edit
  // 2
  ShowLabels();
  // 3
  for (size_t i = 0; i < edits_.size(); ++i) {
    SetDecimalEditMasks({edits_[i]}, QString::fromLatin1(fields_[i]->mask));
    edits_[i]->SetText(QStringLiteral("0"));
  }
  // 4
  colour_ = 16777215;
  if (Combo1) {
    Combo1->clear();
    for (size_t i = 0; i < kPenStyleItems.size(); ++i) Combo1->addItem(QStringLiteral(" "));
    Combo1->setCurrentIndex(0);
  }
  pen_ = {0, 1};
  // 5
  if (editing_) {
    const quint8* record = store.At(index_);
    for (size_t i = 0; i < edits_.size(); ++i) {
      const double value = ReadField(record, Field<double>{FieldOffset3D(store.type, fields_[i]->field)});
      // Rounded into the field's decimals (placing the 4-decimal text cut 1.23456 to 1.234).
      SetMaskedNumber(edits_[i], value);
    }
    colour_ = TColor(ReadField(record, Field<qint32>{FieldOffset3D(store.type, "Colour")}));
    const quint32 tail = Layout3D(store.type).tail;
    PenPair() = {ReadField(record, PenStyleField(tail)), ReadField(record, PenWidthField(tail))};
    if (Combo1) Combo1->setCurrentIndex(PenStyleItemOf(PenPair()[0], PenPair()[1]));
    ShowExtra(record);
  }
  // 6
  QList<MaskEdit*> all(edits_.begin(), edits_.end());
  AlignMaskEditTextsOrZero(all);
  if (Pan_Col) Pan_Col->SetColour(colour_);
  RepaintStyleList();
  if (Combo1) connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1Exit(); });
  if (!edits_.empty()) edits_.front()->setFocus();
  CentreOnScreen3D(this);
}

void ObjectDialog3D::RepaintStyleList() {
  if (!penDelegate_ || !Combo1) return;
  // The samples lie on the list's base; a colour too close to it would leave the list looking empty.
  const QPalette list = Combo1->view()->palette();
  const QColor base = list.color(QPalette::Base);
  const QColor object = ToQColor(colour_);
  penDelegate_->SetPenColour(LineShowsOnList(object, base) ? object : list.color(QPalette::Text));
  penDelegate_->SetBackground(FromQColor(base));
  Combo1->update();
  Combo1->view()->viewport()->update();
}

void ObjectDialog3D::Combo1Exit() {
  if (!Combo1 || Combo1->currentIndex() < 0) return;
  const PenStyleItemRow& item = kPenStyleItems[size_t(std::min<int>(Combo1->currentIndex(), 4))];
  PenPair() = {item.penStyle, item.penWidth};
}

void ObjectDialog3D::BitBtn1Click() {
  // The colour dialog starts on black, later on the colour last chosen in this window.
  const std::optional<TColor> colour = PickObjectColour(this, chosen_.value_or(0), QStringLiteral("Colour"));
  if (!colour) return;
  colour_ = *colour;
  chosen_ = *colour;
  if (Pan_Col) Pan_Col->SetColour(colour_);
  RepaintStyleList();
}

bool ObjectDialog3D::CheckInputs(const std::vector<double>& values) {
  const auto value = [&](const char* name) {
    for (size_t i = 0; i < fields_.size(); ++i)
      if (qstrcmp(fields_[i]->field, name) == 0) return values[i];
    return 0.0;
  };
  const QString argument = QString::fromLatin1(row_.checkArgument);
  switch (row_.check) {
    case DialogCheck3D::NonZero:
      for (const char* name : row_.checkFields)
        if (value(name) == 0) {
          ShowCatalogMessage(189, {argument}, MsgError);
          return false;
        }
      return true;
    case DialogCheck3D::PointsApart: {
      const size_t points = row_.checkFields.size() / 3;
      for (size_t a = 0; a < points; ++a)
        for (size_t b = a + 1; b < points; ++b) {
          bool same = true;
          for (size_t k = 0; k < 3; ++k)
            same = same && value(row_.checkFields[3 * a + k]) == value(row_.checkFields[3 * b + k]);
          if (same) {
            ShowCatalogMessage(189, {argument}, MsgError);
            return false;
          }
        }
      return true;
    }
    case DialogCheck3D::None:
    case DialogCheck3D::Text: return true;
  }
  return true;
}

void ObjectDialog3D::Btn_OkClick() {
  // Every field converts before anything is checked or stored.
  std::vector<double> values(edits_.size());
  for (size_t i = 0; i < edits_.size(); ++i) {
    const std::optional<double> value = ReadFieldNumber(edits_[i]);
    if (!value) return;
    values[i] = *value;
  }
  for (size_t i = 0; i < edits_.size(); ++i)
    if (angle_[i] && std::abs(values[i]) > 360) {
      ShowCatalogMessage(190, {}, MsgError);
      return;
    }
  if (!CheckInputs(values)) return;

  const Kind3D kind = CurrentKind();
  Store3D& store = StoreOf(kind);
  const bool created = !editing_;
  qint32 index = index_;
  if (created) {
    index = CreateObject3D(kind);
    if (index < 0) {
      ShowCatalogMessage(138, {IntegerText(kMaxObjectIndex3D + 1)}, MsgError);
      return;
    }
  }
  quint8* record = store.At(index);
  for (size_t i = 0; i < edits_.size(); ++i)
    WriteField(record, Field<double>{FieldOffset3D(store.type, fields_[i]->field)}, values[i]);
  WriteField(record, Field<qint32>{FieldOffset3D(store.type, "Colour")}, qint32(colour_));
  LeaveBlock3D(record, store.type);
  const quint32 tail = Layout3D(store.type).tail;
  WriteField(record, PenStyleField(tail), PenPair()[0]);
  WriteField(record, PenWidthField(tail), PenPair()[1]);
  StoreExtra(record, created);

  if (Form186) Form186->EnableObjectCommands(EnablesOperation());
  if (Form41) BuildObjectScene(Form41->PaintBox1);
  if (Form42) Form42->Button1Click(Form42->Button1);
  close();
}

void ObjectDialog3D::Btn_AbbruchClick() { close(); }
void ObjectDialog3D::Hilfe1Click() { OpenHelpContext(kObjectDialogHelp3D, this); }
void ObjectDialog3D::InZwischenablagekopieren1Click() { CopyFormImageToClipboard(this); }
void ObjectDialog3D::Fensterausdrucken1Click() { PrintWindowCommand(this); }

void ObjectDialog3D::closeEvent(QCloseEvent* event) {
  if (!released_) {
    released_ = true;
    if (released) released();
  }
  QDialog::closeEvent(event);
}

bool ObjectDialog3D::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (edit && event->type() == QEvent::MouseButtonRelease) SelectAllMaskEdit(edit);
  if (edit && event->type() == QEvent::FocusOut && edit->IsMasked()) AlignMaskEditTexts({edit});
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const qsizetype at = enterOrder_.indexOf(qobject_cast<QWidget*>(watched));
    if (at >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      QWidget* next = at + 1 < enterOrder_.size() ? enterOrder_[at + 1] : enterOrder_.first();
      next->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ObjectDialog3D::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape: close(); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: return;  // never a default button
    default: QDialog::keyPressEvent(event);
  }
}

}  // namespace kv
