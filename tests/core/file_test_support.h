// Shared fixture of the file tests: a temporary folder, the comma locale, and the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/messages.h"
#include "support/message_recorder.h"
#include <memory>

namespace kv::testing_support {

using Lines = std::vector<std::string>;

inline Lines S(const QStringList& list) {
  Lines out;
  for (const QString& s : list) out.push_back(s.toStdString());
  return out;
}

class TempFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    oldComma_ = DecimalComma;
    DecimalComma = true;
    recorder_ = std::make_unique<MessageRecorder>();
  }
  void TearDown() override {
    DecimalComma = oldComma_;
    recorder_.reset();
  }

  QString Path(const QString& name) const { return dir_.filePath(name); }

  QString Write(const QString& name, const QByteArray& bytes) {
    QFile file(Path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return file.fileName();
  }

  // The file's bytes, or "<missing>" when it cannot be read.
  QByteArray Read(const QString& name) const {
    QFile file(Path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir_;
  bool oldComma_ = false;
  std::unique_ptr<MessageRecorder> recorder_;
  QStringList Messages() const { return recorder_->Texts(); }
};

}  // namespace kv::testing_support
