// Shared fixture of the file tests: a temporary folder, the comma locale, and the messages shown.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/decimal_separator.h"
#include "core/messages.h"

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
    oldSink_ = SetMessageSink([this](const QString& text, MessageType, int) { messages_ << text; });
  }
  void TearDown() override {
    DecimalComma = oldComma_;
    SetMessageSink(oldSink_);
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
  MessageSink oldSink_;
  QStringList messages_;
};

}  // namespace kv::testing_support
