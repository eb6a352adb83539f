/*
 * Moves a block rigidly by one walk over all kinds, used in two steps. The start stores reference
 * minus value for each moved field in the member's own record; each move writes reference minus
 * offset back. StartGroupMove therefore has to run before MoveGroup. As every move works from the
 * offsets of the press, rounding does not add up along the drag.
 */
#include "objects2d/mouse/group_move.h"

#include "objects2d/kinds/drag_fields.h"
#include "objects2d/kinds/kind_modules.h"
#include "objects2d/model/object_state.h"
#include "objects2d/mouse/grip_drag.h"

namespace kv {

namespace {

// Block names compare with a to z taken as A to Z and everything else as it stands.
QString BlockKey(const QString& name) {
  // "Block1" and "BLOCK1" give the same key, while names differing only in ä and Ä stay apart.
  QString key = name;
  for (QChar& c : key)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
  return key;
}

qint32 EntriesOf(const GroupMoveRule& rule, const MovedField& f, const ObjectRecord& r) {
  if (!f.perItem) return qint32(f.entries);
  // Counted fields use the object's own count, limited to the field's entries. Where the record
  // keeps the last index, 4 becomes 5 entries.
  qint64 n = r.Get(rule.itemCount);
  if (rule.countIsLast) ++n;
  return UsedEntries(n, qint32(f.entries));
}

// `key` is the dragged object's block name as BlockKey gives it.
bool IsMember(const GroupMoveRule& rule, const ObjectRecord& r, const QString& key) {
  if (!rule.TakesPart()) return false;
  // An object of another block follows only if it is marked and its kind's rule allows that;
  // outside any block the mark alone decides.
  if (IsInBlock(r)) return (rule.markedAcrossBlocks && IsMarked(r)) || BlockKey(BlockNameOf(r)) == key;
  return IsMarked(r);
}

enum class Step { Start, Move };

void WalkMembers(Step step, qint32 px, qint32 py, const QString& blockName, double wx, double wy) {
  const QString key = BlockKey(blockName);
  for (int k = 0; k < kKindCount; ++k) {
    const Kind kind = KindAt(k);
    const GroupMoveRule& rule = Capabilities(kind).groupMove;
    if (!rule.TakesPart()) continue;
    KindStore& store = Store(kind);
    // Membership is tested afresh at each step, and hidden objects are not left out.
    for (qint32 i = 0; i <= store.high && size_t(i) < store.objects.size(); ++i) {
      ObjectRecord& r = store.objects[size_t(i)];
      if (!IsMember(rule, r, key)) continue;
      for (const MovedField& f : rule.fields) {
        const qint32 n = EntriesOf(rule, f, r);
        if (f.axis == MovedField::Axis::Pixel) {
          const PixelField value = f.pixelPairs ? PixelPairs(f.value, f.entries) : dragf::PxA(f.value, f.entries);
          const PixelField offset = f.pixelPairs ? PixelPairs(f.offset, f.entries) : dragf::PxA(f.offset, f.entries);
          for (qint32 e = 0; e < n; ++e) {
            if (step == Step::Start) {
              const QPoint p = PixelAt(r, value, e);
              // With the reference at pixel 200, a value of 180 stores the offset 20; when the
              // reference moves to 230, the value becomes 210.
              SetPixelAt(r, offset, e, QPoint(px - p.x(), py - p.y()));
            } else {
              const QPoint o = PixelAt(r, offset, e);
              SetPixelAt(r, value, e, QPoint(px - o.x(), py - o.y()));
            }
          }
        } else {
          // World fields follow one axis each and take the matching coordinate of the reference.
          const double ref = f.axis == MovedField::Axis::X ? wx : wy;
          const Field<double> value{f.value, f.entries}, offset{f.offset, f.entries};
          for (qint32 e = 0; e < n; ++e) {
            if (step == Step::Start)
              r.Set(offset, ref - r.Get(value, e), e);
            else
              r.Set(value, ref - r.Get(offset, e), e);
          }
        }
      }
      // Called once per member after all its fields are moved, so it sees a consistent object; the
      // start changes no position and skips it.
      if (step == Step::Move && rule.after) rule.after(r);
    }
  }
}

}  // namespace

void StartGroupMove(qint32 pixelX, qint32 pixelY, const QString& blockName, double worldX, double worldY) {
  WalkMembers(Step::Start, pixelX, pixelY, blockName, worldX, worldY);
}

void MoveGroup(qint32 pixelX, qint32 pixelY, const QString& blockName, double worldX, double worldY) {
  WalkMembers(Step::Move, pixelX, pixelY, blockName, worldX, worldY);
}

}  // namespace kv
