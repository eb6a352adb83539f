// Taking the thin lines out of a rectangle of an image, so that a text written there stands on the fill
// or background around it.
#pragma once

#include <QImage>
#include <QRect>
#include <span>

namespace kv {

// Takes the lines narrower than `k` pixels out of the image's rectangle `cell` (device pixels) but for the
// rectangles `keep`: each of their pixels takes the colour of the fill or background around it (`background`
// where none is near); figures at least k pixels across stay.
void ClearThinLines(QImage& image, const QRect& cell, std::span<const QRect> keep, int k, QRgb background);

}  // namespace kv
