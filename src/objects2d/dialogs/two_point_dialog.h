// The object dialogs whose input is two points (lines, arrows, segments), two bounds (ranges) or the one
// coordinate of a horizontal or vertical line.
#pragma once

#include "objects2d/dialogs/object_dialog.h"

namespace kv {

// Two point rows, Ed_A; Ed_B and Ed_C; Ed_D. Equal points give `message` with `word`.
class TwoPointDialog : public ObjectDialog {
 public:
  TwoPointDialog(Kind kind, const QString& countText, int message, const char* word, QWidget* parent = nullptr,
                 const char* firstPoint = "P1", const char* secondPoint = "P2");

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;
  MaskEdit* Ed_C;
  MaskEdit* Ed_D;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;

 private:
  int message_;
  const char* word_;
};

// The bounds Ed_A and Ed_B of a range, in `first` and `second`; the other pair of fields is stored
// as 0. Equal bounds give message 172 with `word`.
class RangeDialog : public ObjectDialog {
 public:
  struct Bounds {
    const char* firstCaption;
    const char* secondCaption;
    bool stacked;  // the second bound below the first instead of beside it
    Field<double> first, second, zeroA, zeroB;
  };
  RangeDialog(Kind kind, const QString& countText, const char* word, const Bounds& bounds,
              QWidget* parent = nullptr);

  MaskEdit* Ed_A;
  MaskEdit* Ed_B;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  bool CheckInputs() override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;

 private:
  const char* word_;
  Bounds bounds_;
};

// The one value Ed_A of a horizontal or vertical line, kept in X1 and grip 0; grip 1 and the other
// coordinates stay as they are.
class AxisLineDialog : public ObjectDialog {
 public:
  AxisLineDialog(Kind kind, const QString& countText, const char* caption, QWidget* parent = nullptr);

  MaskEdit* Ed_A;

 protected:
  void ShowRecord(const ObjectRecord& record) override;
  void StoreInputs(ObjectRecord& record) override;
  void WriteGrips(ObjectRecord& record) override;
};

}  // namespace kv
