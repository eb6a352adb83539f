// What the symbolic tests share: the real helper program, found as CTest names it or as the build
// put it, helpers that misbehave, and the formula language's evaluation of the answers.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>

#include "core/formula/formula.h"

namespace kv::testing_support {

// Points KALVENOR_SYMBOLIC at the built helper while it lives, unless the environment names one.
class SymbolicHelperEnvironment {
 public:
  SymbolicHelperEnvironment() : old_(qgetenv("KALVENOR_SYMBOLIC")), had_(qEnvironmentVariableIsSet("KALVENOR_SYMBOLIC")) {
#ifdef KV_SYMBOLIC_HELPER
    if (old_.isEmpty()) qputenv("KALVENOR_SYMBOLIC", KV_SYMBOLIC_HELPER);
#endif
  }
  ~SymbolicHelperEnvironment() {
    if (had_) {
      qputenv("KALVENOR_SYMBOLIC", old_);
    } else {
      qunsetenv("KALVENOR_SYMBOLIC");
    }
  }
  SymbolicHelperEnvironment(const SymbolicHelperEnvironment&) = delete;
  SymbolicHelperEnvironment& operator=(const SymbolicHelperEnvironment&) = delete;

 private:
  QByteArray old_;
  bool had_;
};

// A shell script in place of the helper while it lives: it reads the command, then runs `body`.
class FakeSymbolicHelper {
 public:
  explicit FakeSymbolicHelper(const QByteArray& body) : old_(qgetenv("KALVENOR_SYMBOLIC")) {
    const QString path = dir_.filePath(QStringLiteral("kv-symbolic"));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    // No core file from the cases that crash.
    script.write("#!/bin/sh\nulimit -c 0\nread -r command\n" + body + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("KALVENOR_SYMBOLIC", QFile::encodeName(path));
  }
  ~FakeSymbolicHelper() { qputenv("KALVENOR_SYMBOLIC", old_); }
  FakeSymbolicHelper(const FakeSymbolicHelper&) = delete;
  FakeSymbolicHelper& operator=(const FakeSymbolicHelper&) = delete;

 private:
  QTemporaryDir dir_;
  QByteArray old_;
};

// The lines of a result memo.
inline QStringList MemoLines(const QPlainTextEdit* memo) {
  const QString text = memo->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// A shown answer is a formula of the language (in the locale's notation) with the closed form's values at
// ten points from `from` to `to`, to 1e-9 relative.
using ClosedForm = std::function<long double(long double)>;
inline void ExpectClosedForm(const QString& shown, const ClosedForm& closed, long double from, long double to) {
  ASSERT_TRUE(FormulaSyntaxOk({QStringLiteral("X")}, shown)) << shown.toStdString();
  for (int i = 0; i < 10; ++i) {
    const long double x = from + (to - from) * i / 9;
    FormulaError = false;
    const long double got = EvaluateFormula(shown, 0, x);
    EXPECT_FALSE(FormulaError) << shown.toStdString() << " at " << double(x);
    const long double want = closed(x);
    EXPECT_NEAR(double(got), double(want), 1e-9 * std::max(1.0L, std::fabs(want)))
        << shown.toStdString() << " at " << double(x);
  }
}

}  // namespace kv::testing_support
