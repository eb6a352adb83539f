// Finding a text in a picture the way a canvas writes it, so a window test can read what is shown.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include "core/canvas.h"
#include "core/types.h"

namespace kv::testing_support {

// The character cell of `text` as a canvas writes it in `font` and `colour` over `background`.
inline QImage TextCellPicture(const QString& text, const QFont& font, TColor colour, TColor background) {
  QImage cell;
  {
    QImage probe(1, 1, QImage::Format_RGB32);
    Canvas measure(&probe);
    measure.Font = font;
    cell = QImage(measure.TextWidth(text), measure.TextHeight(), QImage::Format_RGB32);
  }
  if (cell.isNull()) return cell;
  cell.fill(ToQColor(background));
  {
    Canvas canvas(&cell);  // ends its painting before the picture is handed on
    canvas.Font = font;
    canvas.FontColor = colour;
    canvas.TextOut(0, 0, text);
  }
  return cell;
}

// True when `image` holds `text` written by a canvas in `font` and `colour` over `background`, its
// whole character cell identical, with the cell's top left somewhere in `area`.
inline bool ShowsText(const QImage& image, const QRect& area, const QString& text, const QFont& font,
                      TColor colour, TColor background) {
  const QImage cell = TextCellPicture(text, font, colour, background);
  if (cell.isNull()) return false;
  const QImage shown = image.convertToFormat(QImage::Format_RGB32);
  const QRgb blank = ToQColor(background).rgb() & 0xFFFFFF;
  auto matchesAt = [&](int x, int y) {
    for (int r = 0; r < cell.height(); ++r) {
      const QRgb* want = reinterpret_cast<const QRgb*>(cell.constScanLine(r));
      for (int c = 0; c < cell.width(); ++c) {
        const QRgb ink = want[c] & 0xFFFFFF;
        const int sx = x + c, sy = y + r;
        // A cell may start beyond the picture's edge (values written from column -4); its blank part there
        // is not shown.
        if (sx < 0 || sy < 0 || sx >= shown.width() || sy >= shown.height()) {
          if (ink != blank) return false;
          continue;
        }
        if ((shown.pixel(sx, sy) & 0xFFFFFF) != ink) return false;
      }
    }
    return true;
  };
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (matchesAt(x, y)) return true;
    }
  }
  return false;
}

// As ShowsText, but only the box of the text's glyphs is compared: for a letter beside a line that may run
// through the blank corner of its cell.
inline bool ShowsGlyphs(const QImage& image, const QRect& area, const QString& text, const QFont& font,
                        TColor colour, TColor background) {
  const QImage cell = TextCellPicture(text, font, colour, background);
  if (cell.isNull()) return false;
  const QRgb blank = ToQColor(background).rgb() & 0xFFFFFF;
  QRect glyphs;
  for (int r = 0; r < cell.height(); ++r)
    for (int c = 0; c < cell.width(); ++c)
      if ((cell.pixel(c, r) & 0xFFFFFF) != blank) glyphs |= QRect(c, r, 1, 1);
  if (glyphs.isEmpty()) return false;
  const QRect compared = glyphs;
  const QImage shown = image.convertToFormat(QImage::Format_RGB32);
  auto matchesAt = [&](int x, int y) {
    for (int r = compared.top(); r <= compared.bottom(); ++r) {
      for (int c = compared.left(); c <= compared.right(); ++c) {
        const QRgb want = cell.pixel(c, r) & 0xFFFFFF;
        const int sx = x + c, sy = y + r;
        if (sx < 0 || sy < 0 || sx >= shown.width() || sy >= shown.height()) return false;
        if ((shown.pixel(sx, sy) & 0xFFFFFF) != want) return false;
      }
    }
    return true;
  };
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (matchesAt(x, y)) return true;
  return false;
}

}  // namespace kv::testing_support
