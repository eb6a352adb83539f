// A test fixture with a program folder of its own (KALVENOR_HOME), a screen of a chosen size and colour
// depth (1024 x 768 x 32 unless a test says otherwise), the comma locale and shared state at its start
// values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSize>
#include <QTemporaryDir>

#include "core/decimal_separator.h"
#include "core/program_dir.h"
#include "core/shared_state.h"
#include "platform/screen_info.h"

namespace kv::testing_support {

// The installed data files as the program's first start copies them, made once per test process.
inline QString FilledProgramFolderTemplate() {
  static QTemporaryDir folder;
  static const bool filled = folder.isValid() && CopyMissingFiles(InstalledDataDir(), folder.path()) > 0;
  return filled ? folder.path() : QString();
}

class ProgramFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    oldHome_ = qgetenv("KALVENOR_HOME");
    qputenv("KALVENOR_HOME", home_.path().toUtf8());
    oldScreen_ = SetScreenInfoSource([this] {
      ScreenInfo info;
      info.width = screenSize_.width();
      info.height = screenSize_.height();
      info.bitsPerPixel = bits_;
      info.devicePixelRatio = devicePixelRatio_;
      return info;
    });
    oldComma_ = DecimalComma;
    oldProgramDir_ = ProgramDir;
    ResetSharedState();
    DecimalComma = true;
    // A plain copy of the filled template is several times cheaper than the start's copy file by file;
    // the start then finds every file in place.
    if (const QString filled = FilledProgramFolderTemplate(); !filled.isEmpty()) {
      std::error_code ignored;
      std::filesystem::copy(filled.toStdString(), home_.path().toStdString(),
                            std::filesystem::copy_options::recursive, ignored);
    }
    ASSERT_TRUE(InitProgramDir());
  }
  void TearDown() override {
    ResetSharedState();
    DecimalComma = oldComma_;
    SetScreenInfoSource(oldScreen_);
    qputenv("KALVENOR_HOME", oldHome_);
    ProgramDir = oldProgramDir_;
  }

  QString Home(const QString& rel) const { return home_.filePath(rel); }
  void Put(const QString& rel, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(Home(rel)).path());
    QFile f(Home(rel));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  QByteArray Bytes(const QString& rel) const {
    QFile f(Home(rel));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  // The screen the tests see from now on.
  void SetScreenSize(int width, int height) { screenSize_ = QSize(width, height); }

  int bits_ = 32;  // colour depth of the screen the tests see
  double devicePixelRatio_ = 1.0;  // its scaling
  QSize screenSize_{1024, 768};
  QTemporaryDir home_;

 private:
  QByteArray oldHome_;
  ScreenInfoSource oldScreen_;
  bool oldComma_ = false;
  QString oldProgramDir_;
};

}  // namespace kv::testing_support
