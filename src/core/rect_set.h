// A set of rectangles by open addressing: a picture notes thousands of text cells at every repaint, and
// each insertion or lookup is one probe or a few, with no memory of its own. Empty rectangles are never held.
#pragma once

#include <QRect>
#include <QtGlobal>
#include <algorithm>
#include <vector>

namespace kv {

class RectSet {
 public:
  // Adds `r`; false when it was held already or is empty.
  bool Insert(const QRect& r) {
    if (r.isEmpty()) return false;
    if (2 * (size_ + 1) > qsizetype(tags_.size())) Grow();
    const size_t hash = Hash(r), home = hash & Mask();
    const quint16 tag = TagOf(hash);
    size_t i = home;
    for (; Used(i); i = Next(i))
      if (tags_[i] == tag && rects_[i] == r) return false;
    Put(i, r, tag);
    ++size_;
    return true;
  }

  // Takes `r` out; false when it was not held.
  bool Remove(const QRect& r) {
    if (size_ == 0 || r.isEmpty()) return false;
    const size_t hash = Hash(r), home = hash & Mask();
    const quint16 tag = TagOf(hash);
    for (size_t i = home; Used(i); i = Next(i)) {
      if (tags_[i] != tag || rects_[i] != r) continue;
      // The entries after it that probed past its slot move back into the gap.
      size_t gap = i;
      for (size_t j = Next(i); Used(j); j = Next(j)) {
        const size_t at = Home(rects_[j]);
        const bool passedGap = gap <= j ? (at <= gap || at > j) : (at <= gap && at > j);
        if (passedGap) Put(gap, rects_[j], tags_[j]), gap = j;
      }
      tags_[gap] = 0;
      --size_;
      return true;
    }
    return false;
  }

  bool Contains(const QRect& r) const {
    if (size_ == 0 || r.isEmpty()) return false;
    const size_t hash = Hash(r), home = hash & Mask();
    const quint16 tag = TagOf(hash);
    for (size_t i = home; Used(i); i = Next(i))
      if (tags_[i] == tag && rects_[i] == r) return true;
    return false;
  }

  // Empties the set and keeps its room, at once: the tags of another stamp count as free.
  void Clear() {
    size_ = 0;
    if (++stamp_ == 256) {  // the stamps come round again: every tag is cleared once in 255 clears
      std::fill(tags_.begin(), tags_.end(), quint16(0));
      stamp_ = 1;
    }
  }

  qsizetype Size() const { return size_; }

 private:
  // Each slot's tag is its stamp and a few bits of its rectangle's hash, two bytes in an array of their
  // own: a probe reads the rectangles only where a tag matches, and the tags of thousands of cells stay
  // in the processor's caches while the picture's pixels pass through them. Tag 0: a slot never used.
  size_t Hash(const QRect& r) const {
    quint64 h = quint64(quint32(r.left())) * 0x9E3779B97F4A7C15ull ^ quint64(quint32(r.top())) * 0xC2B2AE3D27D4EB4Full ^
                quint64(quint32(r.right())) * 0x165667B19E3779F9ull ^ quint64(quint32(r.bottom())) * 0x27D4EB2F165667C5ull;
    h ^= h >> 31;
    return size_t(h);
  }
  size_t Mask() const { return tags_.size() - 1; }
  size_t Home(const QRect& r) const { return Hash(r) & Mask(); }
  // The tag of a rectangle from the top bits of its hash, which no home slot uses.
  quint16 TagOf(size_t hash) const { return quint16((stamp_ << 8) | (quint64(hash) >> 56)); }
  size_t Next(size_t i) const { return (i + 1) & Mask(); }
  bool Used(size_t i) const { return (tags_[i] >> 8) == stamp_; }
  void Put(size_t i, const QRect& r, quint16 tag) {
    rects_[i] = r;
    tags_[i] = tag;
  }

  void Grow() {
    std::vector<QRect> oldRects;
    std::vector<quint16> oldTags;
    oldRects.swap(rects_);
    oldTags.swap(tags_);
    const quint32 oldStamp = stamp_;
    const size_t count = oldTags.empty() ? 64 : 2 * oldTags.size();
    rects_.assign(count, QRect());
    tags_.assign(count, quint16(0));
    stamp_ = 1;
    size_ = 0;
    for (size_t k = 0; k < oldTags.size(); ++k)
      if ((oldTags[k] >> 8) == oldStamp) {
        const size_t hash = Hash(oldRects[k]);
        size_t i = hash & Mask();
        while (Used(i)) i = Next(i);
        Put(i, oldRects[k], TagOf(hash));
        ++size_;
      }
  }

  std::vector<QRect> rects_;
  std::vector<quint16> tags_;
  qsizetype size_ = 0;
  quint32 stamp_ = 1;
};

}  // namespace kv
