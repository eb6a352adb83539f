/*
 * Draws the topic button icons into images and checks them by their pixels, since no reference
 * pictures are kept. IconImage renders one icon at a given size, and Coverage measures how much of
 * it is painted, which tells a real picture from an empty pixmap. The remaining tests compare
 * images with each other to show that icons, sizes and the disabled state really differ.
 */
#include "shell/topic_icons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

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
    // The limit of 0.05 means at least 29 of the 576 pixels at size 24, and at least 116 of 2304
    // at size 48.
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
    // Starting at i + 1 compares each pair once and keeps an icon from being compared with itself.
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
  // kTopicButtonCount is the first index past the end, and -1 the last one before the start.
  for (const int index : {-1, kTopicButtonCount, 1000, -1000}) EXPECT_TRUE(TopicIcon(index).isNull()) << index;
}

// The large pixmap is drawn at its own size, not blown up from the small one.
TEST(TopicIcons, LargePixmapIsDrawnSharp) {
  const QImage large = IconImage(0, 48);
  const QImage scaled = IconImage(0, 24).scaled(48, 48);
  EXPECT_EQ(large.size(), QSize(48, 48));
  // Both images are brought to one format first, because images of different formats compare as
  // unequal and the check would then pass whatever the pixels are.
  EXPECT_NE(large.convertToFormat(QImage::Format_ARGB32), scaled.convertToFormat(QImage::Format_ARGB32));
}

// A disabled button shows the style's disabled look of the picture, as for icons made of pixmaps.
TEST(TopicIcons, DisabledLookComesFromTheStyle) {
  const QIcon icon = TopicIcon(3);
  const QPixmap normal = icon.pixmap(QSize(24, 24));
  const QPixmap disabled = icon.pixmap(QSize(24, 24), QIcon::Disabled);
  QStyleOption option(0);
  option.palette = QGuiApplication::palette();
  const QImage expected = QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option).toImage();
  EXPECT_EQ(disabled.toImage(), expected);
  // Without this check, a style that returned the picture unchanged would let the test pass even
  // if the icon ignored the disabled mode.
  EXPECT_NE(disabled.toImage(), normal.toImage());
}

TEST(TopicIcons, EachSizeIsDrawnWhenAskedFor) {
  const QIcon icon = TopicIcon(5);
  for (const int side : {16, 24, 32, 48}) {
    const QImage image = icon.pixmap(QSize(side, side)).toImage();
    EXPECT_EQ(image.size(), QSize(side, side)) << side;
    EXPECT_GT(Coverage(image), 0.05) << side;
  }
}

}  // namespace
}  // namespace kv
