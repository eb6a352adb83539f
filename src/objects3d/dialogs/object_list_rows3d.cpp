/*
 * Lists the objects that stand outside blocks and paints their rows straight from the object
 * store. A list item carries only a key; at paint time the delegate hands it to
 * PaintObjectListRow, which finds the record and draws icon, label and parameters. A changed
 * record therefore shows after a plain repaint, with no item to update. Icons use absolute x
 * positions and texts count from the row's left edge, so a check box moves the two by different
 * amounts.
 */
#include "objects3d/dialogs/object_list_rows3d.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "core/number_text.h"
#include "core/significant_text.h"
#include "objects3d/dialogs/object_dialog3d.h"
#include "objects3d/model/object_store3d.h"
#include "platform/fonts.h"

namespace kv {

namespace {

// Finds the field by name in the record type of the kind's store. The record must come from that
// same store and the type must have the field, otherwise the offset does not fit.
double RowValue3D(Kind3D kind, const quint8* record, const char* field) {
  return ReadField(record, Field<double>{FieldOffset3D(StoreOf(kind).type, field)});
}

// Three decimals, or the significant digits of a value that is not 0 where they hold fewer than four: a
// sphere shrunk to the radius 0.0004 lists r = 0.0004, not 0.000.
QString RowNumberText(double x) { return FixedSignificantText(x, 3, 12); }

// The opening text brings its own bracket and only the closing one is added here, so a caller
// passes "   A (" and not "   A".
QString PointPiece(Kind3D kind, const quint8* record, const char* opening, const char* x, const char* y, const char* z) {
  return QLatin1String(opening) + RowNumberText(RowValue3D(kind, record, x)) + u'/' +
         RowNumberText(RowValue3D(kind, record, y)) + u'/' + RowNumberText(RowValue3D(kind, record, z)) + u')';
}

QString ValuePiece(Kind3D kind, const quint8* record, const char* label, const char* field) {
  return QLatin1String(label) + RowNumberText(RowValue3D(kind, record, field));
}

QString AnglePieces(Kind3D kind, const quint8* record) {
  return ValuePiece(kind, record, "   alpha = ", "Alpha") + ValuePiece(kind, record, "   beta = ", "Beta") +
         ValuePiece(kind, record, "   gamma = ", "Gamma");
}


// T is the row's top and B the line just below its bottom: a row at 0 with 20 pixels has T = 0 and
// B = 20, which puts the triangle between y = 3 and y = 17. The caller sets the outline pen
// beforehand and must save and restore the painter, because brush, font and pen are left changed.
void PaintRowIcon3D(QPainter& p, Kind3D kind, int T, int B, const QColor& brush, const QColor& textColour) {
  const QPolygon triangle({QPoint(17, B - 3), QPoint(27, T + 3), QPoint(37, B - 3)});
  switch (kind) {
    case Kind3D::ELL:
      p.setBrush(brush);
      // A QRect made of two points includes both corners, so this ellipse is 24 pixels wide and 16
      // high.
      p.drawEllipse(QRect(QPoint(18, T + 2), QPoint(41, T + 17)));
      break;
    case Kind3D::PKT:
      p.setBrush(Qt::black);
      p.drawEllipse(QRect(QPoint(27, T + 7), QPoint(32, T + 12)));
      break;
    case Kind3D::TXT: {
      QFont font = p.font();
      font.setBold(true);
      p.setFont(font);
      p.setPen(textColour);
      p.drawText(QPoint(20, T + 4 + p.fontMetrics().ascent()), QStringLiteral("Text"));
      break;
    }
    case Kind3D::STR:
      p.drawLine(21, T + 10, 65, T + 10);
      p.drawLine(21, T + 6, 21, T + 16);
      p.drawLine(64, T + 6, 64, T + 16);
      break;
    case Kind3D::ZYL:
    case Kind3D::HOH:
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRect(QPoint(20, T + 3), QPoint(29, B - 4)));
      // Only the number of upright lines tells the two cylinders apart: four inside the frame for
      // ZYL, two near its sides for HOH.
      for (int x : kind == Kind3D::ZYL ? std::vector<int>{22, 24, 26, 28} : std::vector<int>{22, 28})
        p.drawLine(x, T + 3, x, B - 4);
      break;
    case Kind3D::KRE:
    case Kind3D::KUG:
      p.setBrush(brush);
      p.drawEllipse(QRect(QPoint(17, T + 2), QPoint(32, T + 17)));
      // The sphere is the circle's icon with three level lines across it.
      if (kind == Kind3D::KUG) {
        p.drawLine(21, T + 5, 29, T + 5);
        p.drawLine(17, T + 9, 33, T + 9);
        p.drawLine(21, T + 14, 29, T + 14);
      }
      break;
    case Kind3D::KEG:
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(triangle);
      p.drawLine(20, B - 6, 35, B - 6);
      p.drawLine(23, B - 10, 32, B - 10);
      break;
    case Kind3D::QUA:
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRect(QPoint(17, T + 3), QPoint(36, B - 4)));
      p.drawLine(17, T + 8, 37, T + 8);
      p.drawLine(17, T + 12, 37, T + 12);
      break;
    case Kind3D::DRE:
    case Kind3D::PYR:
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(triangle);
      // The pyramid is the triangle's icon with a line from the middle of the base to the tip.
      if (kind == Kind3D::PYR) p.drawLine(27, B - 3, 27, T + 3);
      break;
    case Kind3D::VIE:
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRect(QPoint(17, T + 3), QPoint(36, B - 4)));
      break;
  }
}

constexpr int kListRowHeight3D = 20;
// Width reported for each row; it gives the list a horizontal scroll range for parameters that run
// past the visible edge.
constexpr int kListScrollExtent3D = 1500;

// Paints a row from the key at its index; the check list's box is drawn by the style left of it.
class ObjectRowDelegate3D : public QStyledItemDelegate {
 public:
  ObjectRowDelegate3D(QListWidget* list, bool checks, RowStyle3D style)
      : QStyledItemDelegate(list), list_(list), checks_(checks), style_(style) {}
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {kListScrollExtent3D, kListRowHeight3D}; }
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    // Fills in the check state, which the base option lacks; the style needs it to place the box.
    initStyleOption(&opt, index);
    const bool selected = opt.state & QStyle::State_Selected;
    const QColor brush = opt.palette.color(selected ? QPalette::Highlight : QPalette::Base);
    const QColor text = opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    QRect rect = opt.rect;
    int iconShift = 0;
    if (checks_) {
      const QStyle* style = list_->style();
      QStyleOptionViewItem check = opt;
      const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, list_);
      check.rect = box;
      check.state &= ~QStyle::State_HasFocus;
      check.state |= opt.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
      // The strip under the check box keeps the base colour, so the highlight of a selected row
      // begins only right of the box.
      painter->fillRect(QRect(opt.rect.left(), opt.rect.top(), box.right() + 2 - opt.rect.left(), opt.rect.height()),
                        opt.palette.color(QPalette::Base));
      style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, list_);
      rect.setLeft(box.right() + 2);
      // The leftmost icons start at x = 17; the shift moves them to two pixels inside the
      // remaining row or further. With the box ending at 15 the row starts at 17 and the shift is
      // 1, so icons start at 18; with the box ending at 10 the shift stays 0.
      iconShift = std::max(0, box.right() + 3 - 17);
    }
    painter->save();
    painter->setFont(list_->font());
    painter->setClipRect(rect);
    // The icons stand at fixed places of the list, right of the check box; the texts follow the row.
    PaintObjectListRow(*painter, index.data(Qt::UserRole).toString(), rect, brush, text, iconShift, style_);
    painter->restore();
  }

 private:
  QListWidget* list_;
  bool checks_;
  RowStyle3D style_;
};

}  // namespace

QStringList ListedKeys3D() {
  QStringList keys;
  for (const QString& key : std::as_const(ObjectOrder)) {
    const std::optional<ObjectKey3D> k = ParseKey3D(key);
    if (!k) continue;
    const Store3D& store = StoreOf(k->kind);
    // The index is checked before the record is read, since a key may name a place the store does
    // not have.
    if (k->index < 0 || k->index >= store.Length()) continue;
    // The in-block mark lies in the tail of the record, whose place differs by type, so it is
    // looked up through the layout of the store's type.
    if (ReadField(store.At(k->index), InBlockField(Layout3D(store.type).tail)) != 0) continue;
    keys << key;
  }
  return keys;
}


// Each piece begins with its own spaces, so pieces are joined without separators. Every number
// goes through RowNumberText, which lets small values show significant digits instead of 0.000.
QString RowParameters3D(Kind3D kind, const quint8* record) {
  const auto centre = [&](const char* opening = "   M (") { return PointPiece(kind, record, opening, "X", "Y", "Z"); };
  switch (kind) {
    case Kind3D::ELL:
      return centre() + ValuePiece(kind, record, "   a = ", "A") + ValuePiece(kind, record, "   b = ", "B") +
             AnglePieces(kind, record);
    case Kind3D::PKT: return centre("   P (");
    case Kind3D::TXT: return centre("   P (") + QStringLiteral(" Text: ") + ReadShortString(record, TTextPoint3D::Text);
    case Kind3D::STR:
      return PointPiece(kind, record, "   A (", "X1", "Y1", "Z1") + PointPiece(kind, record, "   B (", "X2", "Y2", "Z2");
    case Kind3D::ZYL:
    case Kind3D::HOH:
    case Kind3D::KEG:
      return centre() + ValuePiece(kind, record, "   r = ", "Radius") + ValuePiece(kind, record, "   h = ", "Height") +
             AnglePieces(kind, record);
    case Kind3D::KRE: return centre() + ValuePiece(kind, record, "   r = ", "Radius") + AnglePieces(kind, record);
    case Kind3D::KUG: return centre() + ValuePiece(kind, record, "   r = ", "Radius");
    case Kind3D::QUA:
      return centre() + ValuePiece(kind, record, "   a = ", "DX") + ValuePiece(kind, record, "   b = ", "DY") +
             ValuePiece(kind, record, "   c = ", "DZ") + AnglePieces(kind, record);
    case Kind3D::DRE:
      return PointPiece(kind, record, "   P1 (", "X1", "Y1", "Z1") + PointPiece(kind, record, "   P2  (", "X2", "Y2", "Z2") +
             PointPiece(kind, record, "   P3  (", "X3", "Y3", "Z3");
    case Kind3D::PYR:
      return centre() + ValuePiece(kind, record, "   a = ", "A") + ValuePiece(kind, record, "   b = ", "B") +
             ValuePiece(kind, record, "   h = ", "Height") + AnglePieces(kind, record);
    case Kind3D::VIE:
      return centre() + ValuePiece(kind, record, "   a = ", "A") + ValuePiece(kind, record, "   b = ", "B") +
             AnglePieces(kind, record);
  }
  // Reached only by a value outside the enumeration, as each kind returns above.
  return {};
}

void PaintObjectListRow(QPainter& p, const QString& key, const QRect& rect, const QColor& brush, const QColor& textColour,
                        int iconShift, RowStyle3D style) {
  p.save();
  p.fillRect(rect, brush);
  const std::optional<ObjectKey3D> k = ParseKey3D(key);
  const Store3D* store = k ? &StoreOf(k->kind) : nullptr;
  // The key is checked again at paint time, because the object may have gone since the list was
  // filled. The background is already painted by then, so such a row appears empty.
  if (!store || k->index < 0 || k->index >= store->Length()) {
    p.restore();
    return;
  }
  const quint8* record = store->At(k->index);
  const TColor colour = TColor(ReadField(record, Field<qint32>{FieldOffset3D(store->type, "Colour")}));
  // 16777215 is white, which would vanish on a white background.
  p.setPen(QPen(colour == 16777215 ? QColor(Qt::black) : ToQColor(colour), 1));
  // This inner save confines the shift, and the bold font the text icon sets, to the icon; label
  // and parameters must not inherit them.
  p.save();
  p.translate(iconShift, 0);
  // QRect::bottom() is the last line inside the row, so 1 is added: a row at 40 with 20 pixels has
  // bottom 59 and passes 60.
  PaintRowIcon3D(p, k->kind, rect.top(), rect.bottom() + 1, brush, textColour);
  p.restore();
  p.setPen(textColour);
  // The bold font stays set for both texts below, so parameters of a text object are bold too in
  // this style.
  if (style == RowStyle3D::Operations && k->kind == Kind3D::TXT) {
    QFont bold = p.font();
    bold.setBold(true);
    p.setFont(bold);
  }
  // Counted from the row's left edge, which lies right of a check box: with the row starting at 17
  // the label stands at 107 and the parameters at 317.
  p.drawText(rect.adjusted(90, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
             RowLabel3D(k->kind, k->index, style));
  p.drawText(rect.adjusted(300, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
             RowParameters3D(k->kind, record));
  p.restore();
}

QListWidget* MakeObjectList3D(const char* name, bool checks, QWidget* parent, RowStyle3D style) {
  auto* list = new QListWidget(parent);
  list->setObjectName(QLatin1String(name));
  list->setFont(ProgramFont(QStringLiteral("MS Sans Serif"), 11, true));
  // Lets the view measure one row for all, which holds because sizeHint returns the same size for
  // each.
  list->setUniformItemSizes(true);
  list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  // The view does not take ownership of a delegate; this one is freed with the list because the
  // list is its parent.
  list->setItemDelegate(new ObjectRowDelegate3D(list, checks, style));
  list->setMinimumSize(checks ? 473 : 521, 169);
  return list;
}

}  // namespace kv
