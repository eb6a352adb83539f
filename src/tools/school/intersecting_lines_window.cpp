/*
 * Shows fifteen segment fields beside a fixed figure and computes a third length from two that are
 * filled in. One index ties everything together: the value of a Segment is also the place of its
 * field in `fields_`, of its length in the computation and of its stop in the tab order.
 * Btn_BerechnenClick reads the fields, hands the lengths to ComputeIntersectingLines and writes
 * the result into the target field or shows a message. The examples use the same path after
 * emptying the fields. FormCreate sets the masks and has to follow the constructor.
 */
#include "tools/school/intersecting_lines_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/edit_masks.h"
#include "core/messages.h"
#include "core/number_text.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "core/window_picture.h"
#include "platform/help_viewer.h"
#include "platform/mask_edit.h"
#include "tools/school/school_button_row.h"

namespace kv {

QPointer<TForm95> Form95;

namespace {

constexpr int kIntersectingHelpContext = 3300;
const QString kSegmentMask = QStringLiteral("99999,999;1; ");

// A field's number: nothing for an empty field, which is not given; false in `ok` after the message of a
// text that is no number.
std::optional<double> FieldLength(MaskEdit* edit, bool& ok) {
  // Set before the early return, so the caller can tell an empty field (nothing, ok true) from an
  // unreadable one (nothing, ok false).
  ok = true;
  if (edit->Text().trimmed().isEmpty()) return std::nullopt;
  const std::optional<double> v = ReadFieldNumber(edit);
  if (!v) ok = false;
  return v;
}

}  // namespace

IntersectingLinesFigure::IntersectingLinesFigure(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Image2"));
  setFixedSize(150, 150);
}

// Draws the figure afresh for each paint; it does not depend on the numbers entered. The
// transparent ground lets the colour of the group box show through.
QImage IntersectingLinesFigure::Render() {
  QImage image(150, 150, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF s(10, 80);
  // The rays end at the right edge; the parallels cross them at x about 60 and 120.
  const QPointF a1(62, 118), a2(118, 140), b1(66, 80), b2(124, 80), c1(70, 42), c2(130, 20);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(s, QPointF(140, 145));
  p.drawLine(s, QPointF(145, 80));
  p.drawLine(s, QPointF(145, 14));
  // The two lines have to look parallel: 16 across on 116 up here and 20 across on 144 up in the
  // next one, about 0.14 in both.
  p.drawLine(QPointF(58, 138), QPointF(74, 22));
  p.drawLine(QPointF(114, 148), QPointF(134, 4));
  p.setPen(Qt::red);
  QFont font = p.font();
  font.setPixelSize(10);
  font.setBold(true);
  p.setFont(font);
  p.drawText(QPointF(0, 78), QStringLiteral("S"));
  // The points a1 to c2 only place the letters; the lines have coordinates of their own, so moving
  // a line means moving its points too.
  p.drawText(a1 + QPointF(-16, 10), QStringLiteral("A1"));
  p.drawText(a2 + QPointF(-18, 8), QStringLiteral("A2"));
  p.drawText(b1 + QPointF(-16, -3), QStringLiteral("B1"));
  p.drawText(b2 + QPointF(-18, -3), QStringLiteral("B2"));
  p.drawText(c1 + QPointF(-16, -2), QStringLiteral("C1"));
  p.drawText(c2 + QPointF(-18, 0), QStringLiteral("C2"));
  return image;
}

void IntersectingLinesFigure::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, Render());
}

TForm95::TForm95(QWidget* parent)
    : NumberWindowFrame(kIntersectingLinesWindow.ObjectName(), QStringLiteral("Theorem of intersecting lines"), QStringLiteral(" Theorem on intersecting lines"),
                        kIntersectingHelpContext, parent) {
  auto* root = Root();
  AddItem(nullptr, QStringLiteral("Beenden1"), QStringLiteral("&Close"), [this] { close(); });
  QMenu* examples = AddMenu(QStringLiteral("Beispiele1"), QStringLiteral("&Examples"));
  AddItem(examples, QStringLiteral("Beispiell11"), QStringLiteral("Example &1"), [this] { Beispiell11Click(); });
  AddItem(examples, QStringLiteral("Beispiel21"), QStringLiteral("Example &2"), [this] { Beispiel21Click(); });
  AddPrintMenu({});
  AddItem(nullptr, QStringLiteral("Hilfe1"), QStringLiteral("&Help"), [this] { Hilfe1Click(); });

  auto* group = new QGroupBox(QStringLiteral("Theorem of intersecting lines"), this);
  group->setObjectName(QStringLiteral("GroupBox1"));
  auto* columns = new QHBoxLayout(group);
  auto* left = new QGridLayout;
  auto* right = new QGridLayout;
  // `i` runs through the Segment values, so each field lands in `fields_` at the index of its
  // segment.
  for (int i = 0; i < kSegmentCount; ++i) {
    const Segment s = Segment(i);
    auto* label = new QLabel(SegmentCaption(s), group);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    auto* edit = new MaskEdit(group);
    edit->setObjectName(SegmentFieldName(s));
    edit->setFixedWidth(80);
    edit->installEventFilter(this);
    fields_[size_t(i)] = edit;
    // Eight fields go to the left column and the remaining seven to the right one, where the rows
    // start at 0 again.
    QGridLayout* column = i < 8 ? left : right;
    const int row = i < 8 ? i : i - 8;
    column->addWidget(label, row, 0);
    column->addWidget(edit, row, 1);
  }
  columns->addLayout(left);
  columns->addWidget(new IntersectingLinesFigure(group), 0, Qt::AlignTop);
  columns->addLayout(right);
  root->addWidget(group);
  // Chains the fields in the order of `fields_`, the same order in which Enter moves on.
  QWidget* previous = fields_[0];
  for (int i = 1; i < kSegmentCount; ++i) {
    setTabOrder(previous, fields_[size_t(i)]);
    previous = fields_[size_t(i)];
  }

  AddSchoolButtonRow(this, root,
                     {{&Btn_Loeschen, "Btn_Loeschen", "&Delete", [this] { Btn_LoeschenClick(); }},
                      {&Btn_Berechnen, "Btn_Berechnen", "&Calculate", [this] { Btn_BerechnenClick(); }}},
                     "Cl&ose");
}

QList<MaskEdit*> TForm95::AllFields() const { return QList<MaskEdit*>(fields_.begin(), fields_.end()); }

// The layout helper gets the object names, which the constructor has set from SegmentFieldName.
void TForm95::FormCreate() {
  QStringList names = {"Groupbox1"};
  for (MaskEdit* e : fields_) names << e->objectName();
  AdjustFormLayout(this, 0, 20, 0, names);
  SetDecimalEditMasks(AllFields(), kSegmentMask);
  AlignMaskEditTextsBlankZero(AllFields());
}

void TForm95::Btn_BerechnenClick() {
  std::array<std::optional<double>, kSegmentCount> lengths;
  int filled = 0;
  for (MaskEdit* e : fields_) filled += e->Text().isEmpty() ? 0 : 1;
  // Checked before a field is read as a number, so with too many entries this message comes first
  // and a badly written number is not reported.
  if (filled > 2) {
    ShowCatalogMessage(95, {QStringLiteral("2")}, MsgInformation);
    return;
  }
  for (int i = 0; i < kSegmentCount; ++i) {
    bool ok = true;
    lengths[size_t(i)] = FieldLength(fields_[size_t(i)], ok);
    // The message has been shown already; stopping at the first bad field avoids one for each
    // further field.
    if (!ok) return;
  }
  const IntersectingResult r = ComputeIntersectingLines(lengths);
  switch (r.kind) {
    case IntersectingResult::TooManyValues:
      ShowCatalogMessage(95, {QStringLiteral("2")}, MsgInformation);
      return;
    case IntersectingResult::NoPositiveResult:
      ShowCatalogMessage(101, {QString()}, MsgInformation);
      return;
    case IntersectingResult::NoResult:
      // The same message number as for a difference that is not positive, but shown as an error
      // instead of an information.
      ShowCatalogMessage(101, {QString()}, MsgError);
      return;
    case IntersectingResult::Value: {
      // The target is neither of the two given fields, so no input is overwritten. Afterwards
      // three fields are filled, and the next calculation stops with the message above until one
      // of them is emptied.
      MaskEdit* target = fields_[size_t(r.target)];
      SetDecimalEditMasks({target}, kSegmentMask);
      // Rounded into the field; a sum beyond its places (99999 + 99999) in full without the mask.
      SetMaskedNumber(target, r.value);
      AlignFilledMaskEditTexts({target});
      return;
    }
  }
}

// Clears the texts first and then masks and aligns the fields as FormCreate does.
void TForm95::Btn_LoeschenClick() {
  ClearNamedControls(this, QList<QWidget*>(fields_.begin(), fields_.end()));
  SetDecimalEditMasks(AllFields(), kSegmentMask);
  AlignMaskEditTextsBlankZero(AllFields());
}

// Empties the fields first; numbers left from before would otherwise count towards the limit of
// two.
void TForm95::RunExample(Segment first, const char* a, Segment second, const char* b) {
  Btn_LoeschenClick();
  MaskEdit* one = fields_[size_t(first)];
  MaskEdit* two = fields_[size_t(second)];
  // The emptied fields have no mask; the numbers go in plain and are masked afterwards.
  one->SetText(QLatin1String(a));
  two->SetText(QLatin1String(b));
  Btn_BerechnenClick();
  SetDecimalEditMasks({one, two}, kSegmentMask);
  AlignFilledMaskEditTexts({one, two});
}

// 3 - 2 puts 1 into the field of B1B2.
void TForm95::Beispiell11Click() { RunExample(Segment::SB1, "2", Segment::SB2, "3"); }
// 5 - 1 puts 4 into the field of A1A2.
void TForm95::Beispiel21Click() { RunExample(Segment::SA1, "1", Segment::SA2, "5"); }

// Installed on the segment fields only. Everything except Enter goes on to the field after the
// work done here.
bool TForm95::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<MaskEdit*>(watched);
  if (edit) {
    if (event->type() == QEvent::FocusIn) {
      // The mask is set before the selection, so the selection covers the text as it stands under
      // the mask.
      SetDecimalEditMasks({edit}, kSegmentMask);
      edit->selectAll();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      SelectAllNumberEdit(edit);
    } else if (event->type() == QEvent::FocusOut) {
      AlignMaskEditTextsBlankZero({edit});
    } else if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // The filter watches only members of `fields_`, so the search finds the field.
        const int at = int(std::find(fields_.begin(), fields_.end(), edit) - fields_.begin());
        // The remainder leads from the last field back to the first: (14 + 1) % 15 is 0.
        fields_[size_t((at + 1) % kSegmentCount)]->setFocus(Qt::TabFocusReason);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace kv
