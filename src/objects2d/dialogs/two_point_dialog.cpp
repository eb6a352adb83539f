/*
 * Implements three reusable input patterns for object dialogs: two points, two bounds of a range,
 * and one axis value. Concrete dialogs supply the kind, captions, message words and, for ranges,
 * the record fields. In each pattern ShowRecord and StoreInputs move values between fields and
 * record, while WriteGrips derives the grips from the record and therefore needs the inputs stored
 * first. The first two refuse degenerate input in CheckInputs.
 */
#include "objects2d/dialogs/two_point_dialog.h"

#include <QGridLayout>
#include <QLabel>

#include "core/messages.h"
#include "objects2d/model/object_geometry.h"
#include "platform/mask_edit.h"

namespace kv {

// The word is kept as a bare pointer, not copied, so the caller must pass text that outlives the
// dialog, such as a literal.
TwoPointDialog::TwoPointDialog(Kind kind, const QString& countText, int message, const char* word,
                               QWidget* parent, const char* firstPoint, const char* secondPoint)
    : ObjectDialog(kind, countText, parent), message_(message), word_(word) {
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  Ed_C = NumberEdit("Ed_C");
  Ed_D = NumberEdit("Ed_D");
  AddPointRow(0, firstPoint, Ed_A, Ed_B);
  AddPointRow(1, secondPoint, Ed_C, Ed_D);
  for (MaskEdit* edit : {Ed_A, Ed_B, Ed_C, Ed_D}) AddGeometryInput(edit, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B, Ed_C, Ed_D});
}

void TwoPointDialog::ShowRecord(const ObjectRecord& record) {
  const LinePoints p = TwoPointsOf(record);
  ShowValue(Ed_A, p.x1);
  ShowValue(Ed_B, p.y1);
  ShowValue(Ed_C, p.x2);
  ShowValue(Ed_D, p.y2);
}

bool TwoPointDialog::CheckInputs() {
  // One differing coordinate is enough: (1,2) and (1,5) pass, (1,2) and (1,2) do not. The
  // comparison is exact, without a tolerance.
  if (Value(Ed_A) != Value(Ed_C) || Value(Ed_B) != Value(Ed_D)) return true;
  ShowCatalogMessage(message_, {QString::fromLatin1(word_)}, MsgError);
  return false;
}

void TwoPointDialog::StoreInputs(ObjectRecord& record) {
  StoreTwoPoints(record, {Value(Ed_A), Value(Ed_B), Value(Ed_C), Value(Ed_D)});
}

void TwoPointDialog::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

RangeDialog::RangeDialog(Kind kind, const QString& countText, const char* word, const Bounds& bounds,
                         QWidget* parent)
    : ObjectDialog(kind, countText, parent), word_(word), bounds_(bounds) {
  locksInputs_ = false;
  Ed_A = NumberEdit("Ed_A");
  Ed_B = NumberEdit("Ed_B");
  InputGrid->addWidget(InputLabel(bounds.firstCaption), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  // Stacked puts the second caption at row 1, column 0; otherwise it follows in row 0 at column 2.
  // The field takes the next column in both cases.
  const int row = bounds.stacked ? 1 : 0;
  const int column = bounds.stacked ? 0 : 2;
  InputGrid->addWidget(InputLabel(bounds.secondCaption), row, column);
  InputGrid->addWidget(Ed_B, row, column + 1);
  AddGeometryInput(Ed_A, kCoordinateMask);
  AddGeometryInput(Ed_B, kCoordinateMask);
  SetEnterOrder({Ed_A, Ed_B});
}

void RangeDialog::ShowRecord(const ObjectRecord& record) {
  ShowValue(Ed_A, record.Get(bounds_.first));
  ShowValue(Ed_B, record.Get(bounds_.second));
}

bool RangeDialog::CheckInputs() {
  // Only equality is refused. Bounds of 5 and 2 pass and are stored in that order, so readers must
  // not assume the first is the smaller.
  if (Value(Ed_A) != Value(Ed_B)) return true;
  ShowCatalogMessage(172, {QString::fromLatin1(word_)}, MsgError);
  return false;
}

void RangeDialog::StoreInputs(ObjectRecord& record) {
  record.Set(bounds_.first, Value(Ed_A));
  record.Set(bounds_.second, Value(Ed_B));
  // A range has no value for the other axis; zeroing both fields keeps leftovers out of the record
  // and out of the grips made from it.
  record.Set(bounds_.zeroA, 0.0);
  record.Set(bounds_.zeroB, 0.0);
}

void RangeDialog::WriteGrips(ObjectRecord& record) { StoreTwoPointGrips(record); }

AxisLineDialog::AxisLineDialog(Kind kind, const QString& countText, const char* caption, QWidget* parent)
    : ObjectDialog(kind, countText, parent) {
  Ed_A = NumberEdit("Ed_A");
  InputGrid->addWidget(InputLabel(caption), 0, 0);
  InputGrid->addWidget(Ed_A, 0, 1);
  AddGeometryInput(Ed_A, kCoordinateMask);
}

void AxisLineDialog::ShowRecord(const ObjectRecord& record) { ShowValue(Ed_A, record.Get(TGerade::X1)); }

void AxisLineDialog::StoreInputs(ObjectRecord& record) { record.Set(TGerade::X1, Value(Ed_A)); }

void AxisLineDialog::WriteGrips(ObjectRecord& record) {
  // Y1 is not an input here, so the grip takes whatever the record already holds.
  record.Set(TGerade::GripX, record.Get(TGerade::X1), 0);
  record.Set(TGerade::GripY, record.Get(TGerade::Y1), 0);
}

}  // namespace kv
