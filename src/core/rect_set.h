// A set of rectangles in one block of memory, by open addressing: a picture notes thousands of text cells
// at every repaint, and each insertion or lookup is one probe or a few, with no memory of its own. Empty
// rectangles are never held.
#pragma once

#include <QRect>
#include <QtGlobal>
#include <vector>

namespace kv {

class RectSet {
 public:
  // Adds `r`; false when it was held already or is empty.
  bool Insert(const QRect& r) {
    if (r.isEmpty()) return false;
    if (2 * (size_ + 1) > qsizetype(slots_.size())) Grow();
    size_t i = Home(r);
    for (; Used(i); i = Next(i))
      if (slots_[i].rect == r) return false;
    slots_[i] = {r, stamp_};
    ++size_;
    return true;
  }

  // Takes `r` out; false when it was not held.
  bool Remove(const QRect& r) {
    if (size_ == 0 || r.isEmpty()) return false;
    size_t i = Home(r);
    for (; Used(i); i = Next(i)) {
      if (slots_[i].rect != r) continue;
      // The entries after it that probed past its slot move back into the gap.
      size_t gap = i;
      for (size_t j = Next(i); Used(j); j = Next(j)) {
        const size_t home = Home(slots_[j].rect);
        const bool passedGap = gap <= j ? (home <= gap || home > j) : (home <= gap && home > j);
        if (passedGap) slots_[gap] = slots_[j], gap = j;
      }
      slots_[gap].stamp = stamp_ - 1;
      --size_;
      return true;
    }
    return false;
  }

  bool Contains(const QRect& r) const {
    if (size_ == 0 || r.isEmpty()) return false;
    for (size_t i = Home(r); Used(i); i = Next(i))
      if (slots_[i].rect == r) return true;
    return false;
  }

  // Empties the set and keeps its room, at once: the slots of another stamp count as free.
  void Clear() {
    size_ = 0;
    if (++stamp_ == 0) {  // after 2^32 clears the old stamps come round again
      for (Slot& slot : slots_) slot.stamp = 0;
      stamp_ = 1;
    }
  }

  qsizetype Size() const { return size_; }

 private:
  struct Slot {
    QRect rect;
    quint32 stamp = 0;
  };

  size_t Home(const QRect& r) const {
    quint64 h = quint64(quint32(r.left())) * 0x9E3779B97F4A7C15ull ^ quint64(quint32(r.top())) * 0xC2B2AE3D27D4EB4Full ^
                quint64(quint32(r.right())) * 0x165667B19E3779F9ull ^ quint64(quint32(r.bottom())) * 0x27D4EB2F165667C5ull;
    h ^= h >> 31;
    return size_t(h) & (slots_.size() - 1);
  }
  size_t Next(size_t i) const { return (i + 1) & (slots_.size() - 1); }
  bool Used(size_t i) const { return slots_[i].stamp == stamp_; }

  void Grow() {
    std::vector<Slot> old;
    old.swap(slots_);
    const quint32 oldStamp = stamp_;
    slots_.assign(old.empty() ? 64 : 2 * old.size(), Slot{});
    stamp_ = 1;
    size_ = 0;
    for (const Slot& slot : old)
      if (slot.stamp == oldStamp) {
        size_t i = Home(slot.rect);
        while (Used(i)) i = Next(i);
        slots_[i] = {slot.rect, stamp_};
        ++size_;
      }
  }

  std::vector<Slot> slots_;
  qsizetype size_ = 0;
  quint32 stamp_ = 1;
};

}  // namespace kv
