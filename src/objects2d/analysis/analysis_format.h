// The number format and the line texts of the numerical analysis of objects, and the lengths and
// inclinations that its kind blocks share.
#pragma once

#include <QString>
#include <QStringList>

#include "core/types.h"

namespace kv {

// "(x/y)" with TableNumberText.
QString PointText(Extended x, Extended y);

// The distance from A to B.
Extended SegmentLength(Extended xA, Extended yA, Extended xB, Extended yB);
// The inclination in degrees: 90 when A and B have the same x, otherwise the arctangent of the slope,
// between -90 and 90; the order of A and B makes no difference.
Extended Inclination(Extended xA, Extended yA, Extended xB, Extended yB);

// A point written "(x/y)", and a number written rounded to a whole number, in a line.
struct AnalysisPoint {
  Extended x, y;
};
inline AnalysisPoint At(Extended x, Extended y) { return {x, y}; }
struct AnalysisWhole {
  Extended value;
};
inline AnalysisWhole Whole(Extended value) { return {value}; }

// One line of a listing, joined from texts and numbers; a number that is not finite spoils the line.
class AnalysisLine {
 public:
  AnalysisLine& operator<<(const QString& text);
  AnalysisLine& operator<<(const char* text);
  AnalysisLine& operator<<(Extended value);  // in the analysis format
  AnalysisLine& operator<<(AnalysisWhole number);
  AnalysisLine& operator<<(AnalysisPoint point);

  bool Finite() const { return finite_; }
  const QString& Text() const { return text_; }

 private:
  AnalysisLine& Number(Extended value, const QString& text);

  QString text_;
  bool finite_ = true;
};

// The lines a kind block writes for one object; a spoilt line is left out.
class AnalysisLines {
 public:
  void Add(const AnalysisLine& line);
  void Add(const QString& text) { lines_ << text; }
  const QStringList& Lines() const { return lines_; }

 private:
  QStringList lines_;
};

}  // namespace kv
