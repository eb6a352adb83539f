#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace kv {
namespace {

TEST(Fonts, NamedWindowsFontsResolveToInstalledOnes) {
  for (const char* family : {"MS Sans Serif", "Arial", "Symbol", "Times New Roman", "Courier New"}) {
    const QFont font = ProgramFont(QString::fromLatin1(family), 14, true);
    const QString resolved = QFontInfo(font).family();
    EXPECT_TRUE(resolved.startsWith("Liberation") || resolved.startsWith("DejaVu")) << family << " -> "
                                                                                      << resolved.toStdString();
    EXPECT_EQ(font.pixelSize(), 14);
    EXPECT_TRUE(font.bold());
  }
  EXPECT_EQ(ProgramFont("Arial", 0).pixelSize(), 1);
}

}  // namespace
}  // namespace kv
