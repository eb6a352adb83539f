#include "demos/panels/plane_motions_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <array>

#include "core/number_text.h"
#include "core/window_keys.h"
#include "demos/demo_points.h"
#include "graph2d/graph_state.h"
#include "graph2d/graph_window.h"
#include "graph2d/start_positions.h"

namespace kv {

QPointer<TForm320> Form320;

namespace {

// A bar's range and position, or hidden.
struct MotionBarSetting {
  bool shown = false;
  int minimum = 0, maximum = 0, position = 0;
  const char* caption = "";
};

struct MotionKindRow {
  MotionKind kind;
  int defining;
  int vertexLimit;
  bool setsBars;  // the reflections keep the bars as they are
  std::array<MotionBarSetting, 3> bars;  // Scr_Winkel, Scr_Verschieb, Scr_Streck
  bool angle;                      // Scr_Winkel holds degrees
};

const MotionKindRow& MotionKindRowOf(MotionKind kind) {
  static const std::array<MotionKindRow, kMotionKindCount> rows{{
      {MotionKind::ParallelStretching, 4, 7, true, {{{true, -500, 500, 60, "Stretching factor:"}, {}, {}}}, false},
      {MotionKind::Rotation, 1, 10, true, {{{true, 0, 360, 90, "Rotation angle:"}, {}, {}}}, true},
      {MotionKind::Similarity,
       1,
       10,
       true,
       {{{true, 0, 360, 90, "Rotation angle:"}, {true, -500, 500, 150, "Stretching factor:"}, {}}},
       true},
      {MotionKind::PointReflection, 1, 10, false, {}, false},
      {MotionKind::LineReflection, 2, 10, false, {}, false},
      {MotionKind::Translation,
       0,
       10,
       true,
       {{{true, -2000, 2000, 500, "Translation X:"}, {true, -2000, 2000, 400, "Translation Y:"}, {}}},
       false},
      {MotionKind::TranslationStretching,
       0,
       10,
       true,
       {{{true, -2000, 2000, 500, "Translation X:"},
         {true, -2000, 2000, 400, "Translation Y:"},
         {true, -500, 500, 120, "Stretching factor:"}}},
       false},
      {MotionKind::CentralStretching, 1, 10, true, {{{true, -500, 500, 190, "Stretching factor:"}, {}, {}}}, false},
  }};
  return rows[size_t(kind)];
}

// The kinds whose buttons give each other's points a fresh start.
int MotionKindGroup(MotionKind kind) {
  switch (kind) {
    case MotionKind::Similarity:
    case MotionKind::Rotation:
    case MotionKind::CentralStretching:
    case MotionKind::PointReflection:
      return 1;
    case MotionKind::Translation:
    case MotionKind::TranslationStretching:
      return 2;
    case MotionKind::LineReflection:
      return 3;
    case MotionKind::ParallelStretching:
      return 4;
  }
  return 0;
}

QList<QPointF> MotionStartPolygon(int n) {
  QList<QPointF> v{{2, 6}, {2, 2}, {8, 2}};
  if (n == 4) v << QPointF(8, 6);
  if (n == 5) v << QPointF(8, 8) << QPointF(2, 8);
  if (n >= 6) {
    v << QPointF(8, 8);
    for (int k = 5; k <= n; ++k) v << QPointF(12 - k, 8);
  }
  return v.mid(0, std::max(n, 0));
}

}  // namespace

int MotionDefiningCount(MotionKind kind) { return MotionKindRowOf(kind).defining; }

QList<QPointF> MotionStartPoints(MotionKind kind, int n) {
  QList<QPointF> points;
  switch (MotionDefiningCount(kind)) {
    case 1:
      points << QPointF(0, 0);
      break;
    case 2:
      points << QPointF(0, 0) << QPointF(-2, 9);
      break;
    case 4:
      points << QPointF(0, 0) << QPointF(-9, 6) << QPointF(6, -3) << QPointF(-7, 1);
      break;
    default:
      break;
  }
  return points + MotionStartPolygon(n);
}

QString MotionAngleText(int position) { return IntegerText(position) + QStringLiteral(" °"); }

QString MotionValueText(int position) { return FixedLabel(position / 100.0, 2, 10); }

TForm320::TForm320()
    : DemoPanel(kPlaneMotionsPanel.windowClass, "Motions in the plane", Kind::Demonstration, Route::Mouse, {96, 560}, {660, 196}) {
  const auto kind = [this](MotionKind k) { return [this, k](QObject*) { KindClick(k); }; };
  Rb_Drehstreckung = AddRadio("Rb_Drehstreckung", "Similarity transform.", true, 0, 0, kind(MotionKind::Similarity));
  Rb_Drehung = AddRadio("Rb_Drehung", "Rotation", false, 0, 1, kind(MotionKind::Rotation));
  Rb_Verschiebung = AddRadio("Rb_Verschiebung", "Translation", false, 1, 0, kind(MotionKind::Translation));
  Rb_VerschiebStreck =
      AddRadio("Rb_VerschiebStreck", "Transl. / Stretching", false, 1, 1, kind(MotionKind::TranslationStretching));
  Rb_ZentrStreckung = AddRadio("Rb_ZentrStreckung", "Centr. stretching", false, 2, 0, kind(MotionKind::CentralStretching));
  Rb_Parallelstreckung =
      AddRadio("Rb_Parallelstreckung", "Parallel stretching", false, 2, 1, kind(MotionKind::ParallelStretching));
  Rb_Punktspiegelung = AddRadio("Rb_Punktspiegelung", "Point reflection", false, 3, 0, kind(MotionKind::PointReflection));
  Rb_Geradenspiegelung =
      AddRadio("Rb_Geradenspiegelung", "Line reflection", false, 3, 1, kind(MotionKind::LineReflection));

  Label2 = AddLabel("Label2", "Count of points:", 0, 2);
  Spin_Anzahl = new QSpinBox(Panel1);
  Spin_Anzahl->setObjectName("Spin_Anzahl");
  Spin_Anzahl->setRange(3, 10);
  Spin_Anzahl->setValue(3);
  Spin_Anzahl->setSingleStep(1);
  // The count changes by its arrows only.
  if (auto* edit = Spin_Anzahl->findChild<QLineEdit*>()) edit->setReadOnly(true);
  Grid()->addWidget(Spin_Anzahl, 0, 3);
  connect(Spin_Anzahl, &QSpinBox::valueChanged, this, [this] { ApplyMotionMode(Spin_Anzahl); });

  const auto bar = [this](QObject* sender) { BarChange(sender); };
  Label5 = AddLabel("Label5", "Rotation angle:", 1, 2);
  Scr_Winkel = AddBar("Scr_Winkel", 0, 360, 90, 1, 3, bar);
  Label1 = AddLabel("Label1", QString(), 1, 4);
  Label6 = AddLabel("Label6", "Stretching factor:", 2, 2);
  Scr_Verschieb = AddBar("Scr_Verschieb", -500, 500, 150, 2, 3, bar);
  Label4 = AddLabel("Label4", QString(), 2, 4);
  Label3 = AddLabel("Label3", "Stretching factor:", 3, 2);
  Scr_Streck = AddBar("Scr_Streck", -500, 500, 150, 3, 3, bar);
  Label7 = AddLabel("Label7", QString(), 3, 4);
  for (QScrollBar* b : {Scr_Winkel, Scr_Verschieb, Scr_Streck}) b->setMinimumWidth(180);
  for (QLabel* l : {Label1, Label4, Label7}) l->setMinimumWidth(48);

  const auto box = [this](QObject* sender) { ApplyMotionMode(sender); };
  Chb_Punkte = AddCheck("Chb_Punkte", "Points", true, 4, 0, box);
  Chb_Koord = AddCheck("Chb_Koord", "Coordinates", true, 4, 1, box);
  Chb_Fuellen = AddCheck("Chb_Fuellen", "Fill polygons", true, 4, 2, box);
  Chb_Hilfslinien = AddCheck("Chb_Hilfslinien", "Auxiliary lines", true, 4, 3, box);
  Grid()->addWidget(AddPointsButton("&Points", kTwelvePointsDialog.windowClass), 5, 3);
  Grid()->addWidget(bsSkinSpeedButton2, 5, 4);

  ShowParameterLabels(MotionKind::Similarity);
}

QRadioButton* TForm320::KindButton(MotionKind kind) const {
  switch (kind) {
    case MotionKind::ParallelStretching:
      return Rb_Parallelstreckung;
    case MotionKind::Rotation:
      return Rb_Drehung;
    case MotionKind::Similarity:
      return Rb_Drehstreckung;
    case MotionKind::PointReflection:
      return Rb_Punktspiegelung;
    case MotionKind::LineReflection:
      return Rb_Geradenspiegelung;
    case MotionKind::Translation:
      return Rb_Verschiebung;
    case MotionKind::TranslationStretching:
      return Rb_VerschiebStreck;
    case MotionKind::CentralStretching:
      return Rb_ZentrStreckung;
  }
  return nullptr;
}

MotionKind TForm320::CheckedKind() const {
  for (int k = 0; k < kMotionKindCount; ++k)
    if (KindButton(MotionKind(k))->isChecked()) return MotionKind(k);
  return MotionKind::Similarity;
}

void TForm320::ShowParameterLabels(MotionKind kind) {
  const MotionKindRow& row = MotionKindRowOf(kind);
  const std::array<QScrollBar*, 3> bars{Scr_Winkel, Scr_Verschieb, Scr_Streck};
  const std::array<QLabel*, 3> captions{Label5, Label6, Label3}, values{Label1, Label4, Label7};
  for (size_t k = 0; k < 3; ++k) {
    const MotionBarSetting& bar = row.bars[k];
    bars[k]->setVisible(bar.shown);
    captions[k]->setVisible(bar.shown);
    values[k]->setVisible(bar.shown);
    if (!bar.shown) continue;
    captions[k]->setText(QString::fromUtf8(bar.caption));
    values[k]->setText(k == 0 && row.angle ? MotionAngleText(bars[k]->value()) : MotionValueText(bars[k]->value()));
  }
  Label2->setVisible(true);
}

void TForm320::KindClick(MotionKind kind) {
  const MotionKindRow& row = MotionKindRowOf(kind);
  {
    // A count above the new limit comes down with the points of the kind, in one redraw.
    const QSignalBlocker quiet(Spin_Anzahl);
    Spin_Anzahl->setMaximum(row.vertexLimit);
  }
  if (!row.setsBars) {
    ApplyMotionMode(KindButton(kind));
    return;
  }
  scrollEventsEnabled_ = false;
  const std::array<QScrollBar*, 3> bars{Scr_Winkel, Scr_Verschieb, Scr_Streck};
  for (size_t k = 0; k < 3; ++k) {
    const MotionBarSetting& bar = row.bars[k];
    if (!bar.shown) continue;
    bars[k]->setRange(bar.minimum, bar.maximum);
    bars[k]->setValue(bar.position);
  }
  ApplyMotionMode(KindButton(kind));
  scrollEventsEnabled_ = true;
}

void TForm320::BarChange(QObject* sender) {
  if (scrollEventsEnabled_) ApplyMotionMode(sender);
}

void TForm320::ApplyMotionMode(QObject* sender) {
  const MotionKind kind = CheckedKind();
  ShowParameterLabels(kind);
  const int n = Spin_Anzahl->value();
  const int count = std::min(n + MotionDefiningCount(kind), kDemoPointLimit);
  DemoPointCount = quint8(count);
  bool fresh = sender == Spin_Anzahl;
  for (int k = 0; k < kMotionKindCount && !fresh; ++k)
    fresh = sender == KindButton(MotionKind(k)) && MotionKindGroup(MotionKind(k)) == MotionKindGroup(kind);
  if (fresh) {
    const QList<QPointF> start = MotionStartPoints(kind, n);
    for (int k = 1; k <= count && k <= start.size(); ++k) {
      DemoPointX[size_t(k)] = start[k - 1].x();
      DemoPointY[size_t(k)] = start[k - 1].y();
    }
  }
  for (int k = 1; k <= count; ++k)
    DemoPointPixels[size_t(k)] = StartPositionPixel(DemoPointX[size_t(k)], DemoPointY[size_t(k)]);
  Forward(Form2 ? Form2->Pb_PaintBox2 : nullptr);
}

void InstallForm320() { RegisterDemonstrationPanel(kPlaneMotionsPanel.ClassName(), Form320); }

}  // namespace kv
