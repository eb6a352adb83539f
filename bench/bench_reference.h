// The benchmarks' shared goal pieces: the median of timed runs, the same-run references (a plain paint
// of the same size, the same bytes read and split into lines, bare formula evaluations) and the GOAL
// lines that bench/goals.sh collects. A goal is the ratio figure / reference a figure must stay within.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "core/formula/formula.h"

namespace kv::bench {

template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

template <class Work>
double MedianMilliseconds(int runs, const Work& work) {
  std::vector<double> ms;
  for (int r = 0; r < std::max(1, runs); ++r) ms.push_back(Milliseconds(work));
  return Median(ms);
}

// One pass that fills a canvas of this size and format and draws `lines` plain one-pixel lines on it:
// short segments of sine curves across the width, as curves and outlines are drawn.
class ReferencePaint {
 public:
  ReferencePaint(QSize size, QImage::Format format, int lines) : canvas_(size, format), lines_(lines) {}
  void operator()() const {
    const int w = std::max(2, canvas_.width()), h = std::max(2, canvas_.height());
    constexpr int kStep = 4;
    QPainter painter(&canvas_);
    painter.fillRect(canvas_.rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 0));
    for (int i = 0; i < lines_; ++i) {
      const int row = i / std::max(1, w / kStep), x = (i % std::max(1, w / kStep)) * kStep;
      const double phase = row * 0.7, amplitude = h / 3.0;
      const auto y = [&](int at) { return int(h / 2 + amplitude * std::sin(at * 0.016 + phase)); };
      painter.drawLine(x, y(x), x + kStep, y(x + kStep));
    }
  }

 private:
  mutable QImage canvas_;
  int lines_;
};

// The reference paint above, median of `runs`.
inline double ReferencePaintMilliseconds(QSize size, QImage::Format format, int lines, int runs = 9) {
  ReferencePaint pass(size, format, lines);
  pass();
  return MedianMilliseconds(runs, pass);
}

struct Medians {
  double figure = 0, reference = 0;
};

// A figure and its reference timed in turns of a few runs each, the median of each: a stretch of a busy
// machine slows both alike, and a preempted run counts for neither. The first run of each turn is not
// counted, so that both are timed warm, as a run of either alone is (a layer of 8 MB leaves the cache when
// the other fills its own).
template <class Figure, class Reference>
Medians InterleavedMedians(int turns, const Figure& figure, const Reference& reference) {
  constexpr int kRunsPerTurn = 4;
  std::vector<double> a, b;
  for (int t = 0; t < std::max(1, turns); ++t) {
    for (int r = 0; r < kRunsPerTurn; ++r) {
      const double ms = Milliseconds(figure);
      if (r > 0) a.push_back(ms);
    }
    for (int r = 0; r < kRunsPerTurn; ++r) {
      const double ms = Milliseconds(reference);
      if (r > 0) b.push_back(ms);
    }
  }
  return {Median(a), Median(b)};
}

// Reading the file's bytes whole and splitting them into lines. Median of `runs`.
inline double ReadAndSplitMilliseconds(const QString& path, int runs = 9) {
  volatile qsizetype sink = 0;
  return MedianMilliseconds(runs, [&] {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = file.readAll();
    const QList<QByteArray> lines = bytes.split('\n');
    sink = lines.size();
  });
}

// Writing the file's bytes again to a file beside it, synced to disk and renamed over a copy, as a whole
// file is saved. Median of `runs`.
inline double WriteAndSyncMilliseconds(const QString& path, int runs = 9) {
  QFile source(path);
  if (!source.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = source.readAll();
  const QString copy = path + QStringLiteral(".reference"), temporary = copy + QStringLiteral(".new");
  const double ms = MedianMilliseconds(runs, [&] {
    QFile file(temporary);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    file.write(bytes);
    file.flush();
    ::fsync(file.handle());
    file.close();
    QFile::remove(copy);
    QFile::rename(temporary, copy);
  });
  QFile::remove(copy);
  return ms;
}

// `count` bare evaluations of a formula of X over -10 … 10. Median of `runs`.
inline double BareEvaluationsMilliseconds(const QString& term, long long count, int runs = 9) {
  volatile Extended sink = 0;
  return MedianMilliseconds(runs, [&] {
    Extended sum = 0;
    for (long long i = 0; i < count; ++i) {
      const Extended x = -10 + Extended(i % 20000) * 0.001L;
      sum += EvaluateFormula(term, x, x);
    }
    sink = sum;
  });
}

// Starting a program that does nothing and waiting for its end. Median of `runs`.
inline double ProcessStartMilliseconds(int runs = 9) {
  return MedianMilliseconds(runs, [] {
    QProcess process;
    process.start(QStringLiteral("/bin/true"), QStringList{});
    process.waitForFinished(10000);
  });
}

inline bool& GoalsMet() {
  static bool met = true;
  return met;
}

// One line per goal, read by bench/goals.sh.
inline void PrintGoal(const char* name, double figure, double reference, double goal) {
  const double ratio = reference > 0 ? figure / reference : INFINITY;
  const bool met = ratio <= goal;
  if (!met) GoalsMet() = false;
  std::printf("GOAL %s figure=%.3f reference=%.3f ratio=%.3f goal=%.3f met=%s\n", name, figure, reference, ratio, goal,
              met ? "yes" : "no");
  std::fflush(stdout);
}

// The console report of Google Benchmark, which also keeps each run's real time in milliseconds.
template <class Base = benchmark::ConsoleReporter>
class RecordingReporter : public Base {
 public:
  void ReportRuns(const std::vector<typename Base::Run>& runs) override {
    for (const auto& run : runs)
      milliseconds_[run.benchmark_name()] =
          run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
    Base::ReportRuns(runs);
  }
  // The real time of the named run; 0 when it did not run (filtered out).
  double Ms(const std::string& name) const {
    const auto it = milliseconds_.find(name);
    return it == milliseconds_.end() ? 0 : it->second;
  }
  // The GOAL line of the named run, when it ran.
  void Goal(const std::string& run, const char* name, double reference, double goal) const {
    if (const double ms = Ms(run); ms > 0) PrintGoal(name, ms, reference, goal);
  }

 private:
  std::map<std::string, double> milliseconds_;
};

}  // namespace kv::bench
