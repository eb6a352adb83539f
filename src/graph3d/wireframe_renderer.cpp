#include "graph3d/wireframe_renderer.h"

#include <QHash>
#include <QLineF>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/canvas_helpers.h"
#include "core/number_text.h"
#include "graph3d/caption_painter.h"
#include "graph3d/fill_dispatch.h"
#include "graph3d/segment_store.h"

namespace kv {

namespace {

// The walls W1, W2, W3 by their two outline records.
constexpr int kWallRecords[3][2] = {{123, 124}, {125, 126}, {127, 128}};

// Draws the record as a line when both ends lie beyond the near limit; false when its projection fails.
bool DrawRecordLine(Canvas& c, TSegment3D& s, Extended limit) {
  if (!InFront(s, limit)) return true;
  if (!ProjectSegment(s)) return false;
  SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
  SceneLineToClamped(c, s.ScreenX2, s.ScreenY2);
  return true;
}

bool WallCorners(std::span<TSegment3D> segs, int wall, std::array<QPoint, 4>& corners, bool nearTest) {
  const int a = kWallRecords[wall][0], b = kWallRecords[wall][1];
  if (int(segs.size()) <= b) return false;
  const TSegment3D& r = segs[std::size_t(a)];
  const TSegment3D& q = segs[std::size_t(b)];
  const double pts[4][3] = {{r.X1, r.Y1, r.Z1}, {r.X2, r.Y2, r.Z2}, {q.X1, q.Y1, q.Z1}, {q.X2, q.Y2, q.Z2}};
  for (const auto& p : pts)
    if (nearTest && !(EyeDistance + Extended(p[2]) > 160)) return false;
  for (int i = 0; i < 4; ++i) {
    qint32 x, y;
    if (!ProjectPoint(pts[i][0], pts[i][1], pts[i][2], x, y)) return false;
    corners[std::size_t(i)] = QPoint(x, y);
  }
  return true;
}

// A scale text at its place, in the series of its axis (0: the top edge, 1: the depth edge, 2: the
// right edge).
struct ScaleText {
  int series;
  QPoint at;
  QString text;
};

// The scale texts of the last walls pass with the font and colour they are written in.
struct PendingScaleTexts {
  std::vector<ScaleText> texts;
  // Each number's cell as the picture showed it behind the walls, put back before the number is
  // written, so that what the scene drew there stops at the number.
  std::vector<QRect> cells;
  std::vector<QImage> backgrounds;
  QFont font;
  TColor colour = clBlack;
};

PendingScaleTexts& Pending() {
  static PendingScaleTexts pending;
  return pending;
}

void CollectScaleText(const TSegment3D& s, int i, std::vector<ScaleText>& texts) {
  const Extended R = CoordRange;
  const Extended r = std::fabs(R);
  const auto add = [&](int series, int x, int y, Extended value) {
    texts.push_back({series, QPoint(x, y), FixedText(value, 2, 12)});
  };
  if (i == 39) {
    add(0, s.ScreenX1 + 5, s.ScreenY1 - 18, r);
  } else if (i >= 20 && i <= 38 && i % 2 == 0) {
    add(0, s.ScreenX1 - 10, s.ScreenY1 - 18, r * ((i - 20) / 2) / 5 - R);
  } else if (i == 122) {
    add(1, s.ScreenX1 + 10, s.ScreenY1, r);
  } else if (i >= 40 && i <= 58 && i % 2 == 0) {
    add(1, s.ScreenX2 + 10, s.ScreenY2, r * ((i - 40) / 2) / 5 - R);
  } else if (i >= 0 && i <= 18 && i % 2 == 0) {
    add(2, s.ScreenX2 + 10, s.ScreenY2 - 5, R - r * (i / 2) / 5);
  }
}

// The first record of the axes' arrow heads; the axis letters follow them.
constexpr int kFirstAxisMarkRecord = 120;

}  // namespace

std::vector<QRect> AxisMarkBoxes() {
  std::vector<QRect> boxes;
  if (!ShowAxes) return boxes;
  const int n = WalkCount(AxisSegs, High(AxisSegs));
  for (int i = kFirstAxisMarkRecord; i < n; ++i) {
    const TSegment3D& s = AxisSegs[std::size_t(i)];
    if ((s.X1 == s.X2 && s.Y1 == s.Y2 && s.Z1 == s.Z2) || !InFront(s, 240)) continue;
    qint32 x1, y1, x2, y2;
    if (!ProjectPoint(s.X1, s.Y1, s.Z1, x1, y1) || !ProjectPoint(s.X2, s.Y2, s.Z2, x2, y2)) continue;
    boxes.push_back(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)))
                        .adjusted(-2, -2, 2, 2));
  }
  return boxes;
}

namespace {

// The screen lines of the walls' grid and outlines (records 0 to 128).
std::vector<QLineF> WallLines(std::span<const TSegment3D> segs) {
  std::vector<QLineF> lines;
  const int n = std::min<int>(129, int(segs.size()));
  for (int i = 0; i < n; ++i) {
    const TSegment3D& s = segs[std::size_t(i)];
    qint32 x1, y1, x2, y2;
    if (!InFront(s, 160) || !ProjectPoint(s.X1, s.Y1, s.Z1, x1, y1) || !ProjectPoint(s.X2, s.Y2, s.Z2, x2, y2)) continue;
    lines.emplace_back(QPointF(x1, y1), QPointF(x2, y2));
  }
  return lines;
}

// The scale texts to be written over the finished picture, each series in steps of every value, every
// second or every fifth, the first step at which its values stand apart (the numbers of a short or
// foreshortened edge ran together). A text that would cover an axis' arrow head or letter is left out;
// one that a wall's line would run through moves sideways by up to 12 pixels where that frees it.
void KeepScaleTexts(Canvas& c, const std::vector<ScaleText>& texts, std::span<const TSegment3D> segs) {
  PendingScaleTexts& pending = Pending();
  pending.texts.clear();
  pending.cells.clear();
  pending.backgrounds.clear();
  pending.font = c.Font;
  pending.colour = TextColour;
  const auto box = [&](const ScaleText& t) {
    const QString shown = t.text.trimmed();
    const int lead = c.TextWidth(t.text.left(t.text.indexOf(shown)));
    return QRect(t.at.x() + lead - 2, t.at.y(), c.TextWidth(shown) + 4, c.TextHeight());
  };
  const std::vector<QRect> marks = AxisMarkBoxes();
  const std::vector<QLineF> lines = WallLines(segs);
  const auto crossed = [&](const QRect& at) {
    const QRectF glyphs = QRectF(at).adjusted(1, 1, -1, -1);
    return std::any_of(lines.begin(), lines.end(), [&](const QLineF& l) { return LineCrossesBox(l, glyphs); });
  };
  for (int series = 0; series < 3; ++series) {
    std::vector<const ScaleText*> own;
    for (const ScaleText& t : texts)
      if (t.series == series) own.push_back(&t);
    int step = 1;
    for (int candidate : {1, 2, 5, 10}) {
      step = candidate;
      bool apart = true;
      for (size_t k = 0; k + size_t(step) < own.size() && apart; k += size_t(step))
        apart = !box(*own[k]).intersects(box(*own[k + size_t(step)]));
      if (apart) break;
    }
    for (size_t k = 0; k < own.size(); k += size_t(step)) {
      const QRect at = box(*own[k]);
      if (std::any_of(marks.begin(), marks.end(), [&](const QRect& m) { return m.intersects(at); })) continue;
      ScaleText kept = *own[k];
      if (crossed(at)) {
        for (int dx : {4, -4, 8, -8, 12, -12}) {
          const QRect moved = at.translated(dx, 0);
          const bool clear = !crossed(moved) &&
                             std::none_of(marks.begin(), marks.end(), [&](const QRect& m) { return m.intersects(moved); }) &&
                             std::none_of(pending.texts.begin(), pending.texts.end(), [&](const ScaleText& o) {
            return box(o).intersects(moved);
          });
          if (clear) {
            kept.at.rx() += dx;
            break;
          }
        }
      }
      pending.texts.push_back(kept);
      const QRect cell = box(kept).adjusted(1, 0, -1, 0);
      pending.cells.push_back(cell);
      pending.backgrounds.push_back(c.Image() ? c.Image()->copy(cell.translated(c.Origin())) : QImage());
    }
  }
}

// Grid lines 0..122 with their scale texts; false when a projection fails.
bool GridAndTexts(Canvas& c, std::span<TSegment3D> segs) {
  const int n = std::min<int>(123, int(segs.size()));
  std::vector<ScaleText> texts;
  for (int i = 0; i < n; ++i) {
    TSegment3D& s = segs[std::size_t(i)];
    if (InFront(s, 160)) {
      if (!ProjectSegment(s)) return false;
      SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
      SceneLineToClamped(c, s.ScreenX2, s.ScreenY2);
    }
    if (ShowScaleText) CollectScaleText(s, i, texts);
  }
  KeepScaleTexts(c, texts, segs);
  return true;
}

bool WallsPassOfSceneSegments(Canvas& c, std::span<TSegment3D> segs) {
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = FrameFillColour;
  c.Pen.Color = FrameColour2;
  c.FontColor = TextColour;
  for (int wall = 0; wall < 3; ++wall) {
    std::array<QPoint, 4> corners;
    if (WallCorners(segs, wall, corners, true)) DrawScreenPolygon(c, corners);
  }
  return GridAndTexts(c, segs);
}

// False when a projection failed, so the caller goes on as without the walls pass.
bool WallsPassOfSolidScene(Canvas& c, std::span<TSegment3D> segs) {
  c.Pen.Style = GdiPenStyle::Solid;
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Brush.Color = FrameFillColour;
  c.Pen.Color = FrameMode == 1 ? FrameColour : FrameColour2;
  c.FontColor = TextColour;
  std::array<std::array<QPoint, 4>, 3> corners;
  for (int wall = 0; wall < 3; ++wall) {
    if (!WallCorners(segs, wall, corners[std::size_t(wall)], false)) return false;
    const auto& p = corners[std::size_t(wall)];
    WallAreas[std::size_t(wall)] =
        double(SignedArea(p[0].x(), p[0].y(), p[1].x(), p[1].y(), p[2].x(), p[2].y()));
  }
  if (FrameMode == 3) {
    for (int wall : WallFillOrder(WallAreas[0], WallAreas[1], WallAreas[2])) {
      c.Brush.Color = FrameFillColour;
      DrawScreenPolygon(c, corners[std::size_t(wall)]);
    }
  }
  return GridAndTexts(c, segs);
}

// The first record of the axis letters, after the arrow heads.
constexpr int kFirstAxisLetterRecord = kFirstAxisMarkRecord + 12;

// The axis letters one box each (the boxes of their strokes joined), with the records of their strokes.
struct AxisLetter {
  QRect box;
  std::vector<int> records;
};

std::vector<AxisLetter> AxisLetters() {
  std::vector<AxisLetter> letters;
  if (!ShowAxes) return letters;
  const int n = WalkCount(AxisSegs, High(AxisSegs));
  for (int i = kFirstAxisLetterRecord; i < n; ++i) {
    const TSegment3D& s = AxisSegs[std::size_t(i)];
    if ((s.X1 == s.X2 && s.Y1 == s.Y2 && s.Z1 == s.Z2) || !InFront(s, 240)) continue;
    qint32 x1, y1, x2, y2;
    if (!ProjectPoint(s.X1, s.Y1, s.Z1, x1, y1) || !ProjectPoint(s.X2, s.Y2, s.Z2, x2, y2)) continue;
    if (!NearPicture(x1, y1) || !NearPicture(x2, y2)) continue;
    QRect box = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))).adjusted(-2, -2, 2, 2);
    std::vector<int> records = {i};
    for (auto at = letters.begin(); at != letters.end();) {
      if (!at->box.intersects(box)) {
        ++at;
        continue;
      }
      box |= at->box;
      records.insert(records.end(), at->records.begin(), at->records.end());
      at = letters.erase(at);
    }
    letters.push_back({box, std::move(records)});
  }
  return letters;
}

// The colour of the cell a text stands on: the one most pixels of fills there and around have (pixels
// in a 3 x 3 square of one colour, not the text's own: a point's disc beside its name is no fill), else
// the background's.
QRgb CellColour(const QImage& image, const QRect& cell, QRgb own, QRgb background) {
  const QRect area = cell.adjusted(-3, -3, 3, 3).intersected(image.rect());
  std::vector<std::pair<QRgb, int>> counts;
  for (int y = area.top(); y + 2 <= area.bottom(); ++y) {
    const QRgb* rows[3] = {reinterpret_cast<const QRgb*>(image.constScanLine(y)),
                           reinterpret_cast<const QRgb*>(image.constScanLine(y + 1)),
                           reinterpret_cast<const QRgb*>(image.constScanLine(y + 2))};
    for (int x = area.left(); x + 2 <= area.right(); ++x) {
      const QRgb p = rows[0][x] | 0xFF000000u;
      if (p == own) continue;
      bool block = true;
      for (int r = 0; r < 3 && block; ++r)
        for (int dx = 0; dx < 3 && block; ++dx) block = (rows[r][x + dx] | 0xFF000000u) == p;
      if (!block) continue;
      const auto at = std::find_if(counts.begin(), counts.end(), [p](const auto& e) { return e.first == p; });
      if (at == counts.end())
        counts.emplace_back(p, 1);
      else
        ++at->second;
    }
  }
  const auto best = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return best == counts.end() ? background : best->first;
}

// The thin lines of the cell (pixels in no 3 x 3 square of one colour) take the cell's colour; fills, discs
// and arrow heads stay. The picture's own pixels are written while the canvas's painter holds the image.
void LayCell(QImage& image, const QRect& cell, QRgb colour) {
  const QRect area = cell.adjusted(-2, -2, 2, 2).intersected(image.rect());
  const int w = area.width(), h = area.height();
  if (w < 3 || h < 3) return;
  uchar* const bits = const_cast<uchar*>(std::as_const(image).constBits());
  const auto at = [&](int x, int y) -> QRgb& {
    return reinterpret_cast<QRgb*>(bits + qsizetype(area.top() + y) * image.bytesPerLine())[area.left() + x];
  };
  std::vector<char> fill(std::size_t(w) * std::size_t(h), 0);
  for (int y = 0; y + 3 <= h; ++y)
    for (int x = 0; x + 3 <= w; ++x) {
      const QRgb p = at(x, y) | 0xFF000000u;
      bool block = true;
      for (int r = 0; r < 3 && block; ++r)
        for (int dx = 0; dx < 3 && block; ++dx) block = (at(x + dx, y + r) | 0xFF000000u) == p;
      if (!block) continue;
      for (int r = 0; r < 3; ++r) std::fill_n(fill.begin() + qsizetype(y + r) * w + x, 3, char(1));
    }
  const QRect target = cell.intersected(area).translated(-area.topLeft());
  for (int y = target.top(); y <= target.bottom(); ++y)
    for (int x = target.left(); x <= target.right(); ++x)
      if (!fill[std::size_t(y) * std::size_t(w) + std::size_t(x)]) at(x, y) = colour;
}

// Every text of the picture and every axis letter on its own cell: the lines the scene drew through the
// cell are taken out (fills stay), then the letters are drawn and the texts written there again.
void SetTextsOnTheirCells(Canvas& c) {
  QImage* image = c.Image();
  if (!image || image->isNull() || image->depth() != 32 || image->devicePixelRatio() != 1) return;
  const std::vector<SceneTextRecord>& records = SceneTextRecords();
  std::vector<AxisLetter> letters = AxisLetters();
  if (records.empty() && letters.empty()) return;
  const QRect picture = image->rect();
  const QPoint origin = c.Origin();
  const QRgb axisColour = 0xFF000000u | ToQColor(AxisColour).rgb();
  // A letter seen edge-on (the depth axis' letters seen from the front fall on the origin) is no letter
  // to read; one the scene covered stays covered.
  std::erase_if(letters, [&](const AxisLetter& l) {
    if (l.box.width() < 8 || l.box.height() < 8) return true;
    const QRect box = l.box.translated(origin).intersected(picture);
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x)
        if ((image->pixel(x, y) | 0xFF000000u) == axisColour) return false;
    return true;
  });
  // A text written again at its place is written once.
  std::vector<const SceneTextRecord*> texts;
  QHash<QString, qsizetype> written;
  for (const SceneTextRecord& r : records) {
    const QString key = QString::number(r.at.x()) + u',' + QString::number(r.at.y()) + u',' + QString::number(r.colour) + u',' + r.text;
    if (const auto found = written.constFind(key); found != written.constEnd()) texts[std::size_t(*found)] = nullptr;
    written.insert(key, qsizetype(texts.size()));
    texts.push_back(&r);
  }
  // The background as the picture began, row by row.
  QImage gradient(1, image->height(), QImage::Format_RGB32);
  GradientFill(gradient, BackgroundColour[1], BackgroundColour[2]);
  // Each cell's colour is found before any cell is laid, so that one cell does not colour the next.
  std::vector<std::pair<QRect, QRgb>> cells;
  const auto note = [&](const QRect& cell, TColor own) {
    const QRect at = cell.translated(origin).intersected(picture);
    if (at.isEmpty()) return;
    const QRgb background = gradient.pixel(0, at.center().y()) | 0xFF000000u;
    cells.emplace_back(at, CellColour(*image, at, 0xFF000000u | ToQColor(own).rgb(), background));
  };
  for (const AxisLetter& l : letters) note(l.box, AxisColour);
  const std::size_t letterCells = cells.size();
  for (const SceneTextRecord* t : texts)
    if (t) note(t->cell.adjusted(-2, -1, 2, 1), t->colour);
  for (std::size_t i = 0; i < letterCells; ++i) LayCell(*image, cells[i].first, cells[i].second);
  c.Pen.Color = AxisColour;
  c.Pen.Style = GdiPenStyle::Solid;
  c.Pen.Width = 1;
  c.Pen.Mode = PenMode::Copy;
  for (const AxisLetter& l : letters)
    for (int i : l.records) {
      TSegment3D s = AxisSegs[std::size_t(i)];
      if (!ProjectSegment(s)) continue;
      SceneMoveToClamped(c, s.ScreenX1, s.ScreenY1);
      SceneLineToClamped(c, s.ScreenX2, s.ScreenY2);
    }
  // A text of the scene over an axis letter keeps its cell.
  for (std::size_t i = letterCells; i < cells.size(); ++i) LayCell(*image, cells[i].first, cells[i].second);
  for (const SceneTextRecord* t : texts) {
    if (!t) continue;
    c.Font = t->font;
    c.FontColor = t->colour;
    c.TransparentText = t->transparent;
    c.Brush.Color = t->brush;
    c.Brush.Style = t->transparent ? GdiBrushStyle::Clear : GdiBrushStyle::Solid;
    c.TextOut(t->at.x(), t->at.y(), t->text);
  }
}

}  // namespace

void WritePendingScaleTexts(Canvas& c) {
  PendingScaleTexts& pending = Pending();
  const QFont font = c.Font;
  const TColor colour = c.FontColor;
  const bool transparent = c.TransparentText;
  const CanvasPen pen = c.Pen;
  const CanvasBrush brush = c.Brush;
  c.Font = pending.font;
  c.FontColor = pending.colour;
  c.TransparentText = true;
  c.Brush.Style = GdiBrushStyle::Clear;
  // A text of the scene keeps its place: a number that would cover one is left out.
  const std::vector<QRect> sceneTexts = SceneTextCells();
  for (std::size_t i = 0; i < pending.texts.size(); ++i) {
    const QRect& cell = pending.cells[i];
    if (std::any_of(sceneTexts.begin(), sceneTexts.end(), [&](const QRect& r) { return r.intersects(cell); })) continue;
    const QImage& background = pending.backgrounds[i];
    if (!background.isNull()) c.Draw(pending.cells[i].x(), pending.cells[i].y(), background, {}, background.size());
    const ScaleText& t = pending.texts[i];
    SceneTextOut(c, t.at.x(), t.at.y(), t.text);
  }
  SetTextsOnTheirCells(c);
  DropPendingScaleTexts();
  c.Font = font;
  c.FontColor = colour;
  c.TransparentText = transparent;
  c.Pen = pen;
  c.Brush = brush;
}

void DropPendingScaleTexts() {
  SceneTextCells().clear();
  SceneTextRecords().clear();
  PendingScaleTexts& pending = Pending();
  pending.texts.clear();
  pending.cells.clear();
  pending.backgrounds.clear();
}

int WallOfRecord(int i) {
  if ((i >= 0 && i <= 40) || i == 60 || i == 123 || i == 124 || i == 125 || i == 127) return 0;
  if ((i >= 61 && i <= 80) || (i >= 82 && i <= 101) || i == 126) return 1;
  if ((i >= 41 && i <= 59) || (i >= 102 && i <= 122) || i == 81 || i == 128) return 2;
  return -1;
}

std::array<int, 3> WallFillOrder(double A1, double A2, double A3) {
  const bool p1 = A1 > 0, p2 = A2 > 0, p3 = A3 > 0;
  if (p1 && p2 && !p3) return {2, 0, 1};
  if (p1 && !p2 && !p3) return {1, 2, 0};
  if (p1 && !p2 && p3) return {1, 0, 2};
  if (!p1 && p2 && !p3) return {0, 2, 1};
  return {0, 1, 2};
}

void PlainPass(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High) {
  c.Pen.Color = Colour;
  const int n = WalkCount(Segs, High);
  for (int i = 0; i < n; ++i)
    if (!DrawRecordLine(c, Segs[std::size_t(i)], 240)) break;
  DrawLegend(c);
}

void CulledPass(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High) {
  c.Brush.Style = GdiBrushStyle::Solid;
  c.Pen.Color = Colour;
  const int n = WalkCount(Segs, High);
  for (int i = 0; i < n; ++i) {
    const int wall = WallOfRecord(i);
    if (wall < 0 || !(WallAreas[std::size_t(wall)] > 0)) continue;
    if (!DrawRecordLine(c, Segs[std::size_t(i)], 240)) break;
  }
  DrawLegend(c);
}

void DrawSceneSegments(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High) {
  if (FrameMode == 3 && WallsPass && WallsPassOfSceneSegments(c, Segs)) return;
  PlainPass(c, Colour, Segs, High);
}

void DrawSolidScene(Canvas& c, TColor Colour, std::span<TSegment3D> Segs, int High) {
  // Solid from the start: the captions of the passes before may have left the brush clear.
  c.Pen.Style = GdiPenStyle::Solid;
  c.Brush.Style = GdiBrushStyle::Solid;
  if (WallsPass && (FrameMode == 1 || FrameMode == 3)) {
    if (WallsPassOfSolidScene(c, Segs)) return;
  }
  if (FillSolids && FrameDrawPhase == 1 && !AxisSegsPass) {
    if (RunFillDispatch(c, Colour, Segs, High)) return;
  }
  c.Brush.Style = GdiBrushStyle::Solid;
  if (FrameDrawPhase == 0)
    CulledPass(c, Colour, Segs, High);
  else
    PlainPass(c, Colour, Segs, High);
}

}  // namespace kv
