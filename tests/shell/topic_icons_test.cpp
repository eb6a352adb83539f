#include "shell/topic_icons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace kv {
namespace {

QImage IconImage(int index, int size) { return TopicIcon(index).pixmap(size, size).toImage(); }

// Share of pixels that are not fully transparent.
double Coverage(const QImage& image) {
  int painted = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) painted += qAlpha(image.pixel(x, y)) > 0;
  return double(painted) / (image.width() * image.height());
}

TEST(TopicIcons, EveryButtonHasAPaintedIconInBothSizes) {
  int bad = 0;
  for (int i = 0; i < kTopicButtonCount; ++i) {
    const QIcon icon = TopicIcon(i);
    const QList<QSize> sizes = icon.availableSizes();
    const bool ok = !icon.isNull() && sizes.contains(QSize(24, 24)) && sizes.contains(QSize(48, 48)) &&
                    Coverage(IconImage(i, 24)) > 0.05 && Coverage(IconImage(i, 48)) > 0.05;
    if (!ok) {
      ADD_FAILURE() << "icon " << i;
      ++bad;
    }
  }
  EXPECT_EQ(bad, 0);
}

TEST(TopicIcons, AllIconsDiffer) {
  int same = 0;
  for (int i = 0; i < kTopicButtonCount; ++i) {
    for (int j = i + 1; j < kTopicButtonCount; ++j) {
      if (IconImage(i, 24) == IconImage(j, 24)) {
        ADD_FAILURE() << "icons " << i << " and " << j;
        ++same;
      }
    }
  }
  EXPECT_EQ(same, 0);
}

TEST(TopicIcons, IndexOutsideTheButtonsGivesAnEmptyIcon) {
  for (const int index : {-1, kTopicButtonCount, 1000, -1000}) EXPECT_TRUE(TopicIcon(index).isNull()) << index;
}

// The large pixmap is drawn at its own size, not blown up from the small one.
TEST(TopicIcons, LargePixmapIsDrawnSharp) {
  const QImage large = IconImage(0, 48);
  const QImage scaled = IconImage(0, 24).scaled(48, 48);
  EXPECT_EQ(large.size(), QSize(48, 48));
  EXPECT_NE(large.convertToFormat(QImage::Format_ARGB32), scaled.convertToFormat(QImage::Format_ARGB32));
}

}  // namespace
}  // namespace kv
