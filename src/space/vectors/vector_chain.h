// The chain of the vector-addition window: each vector starts at the tip of the one before, the first
// at the origin. It holds the chain points as texts, the tip, the component sums and the result texts
// shown after each addition, so that taking a vector back restores the display before it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kv {

struct ChainVector {
  double X = 0, Y = 0, Z = 0;
};

// The resultant's absolute value and its angles to the three coordinate planes, as shown.
struct ChainResultTexts {
  QString length, alpha, beta, gamma;
  bool operator==(const ChainResultTexts&) const = default;
};

enum class ChainAdd { Added, ZeroVector, Full };

class VectorChain {
 public:
  static constexpr int kMaxVectors = 100;

  // A zero vector or a 101st one is refused and changes nothing.
  ChainAdd Add(const ChainVector& v);
  // Takes the last vector back; the tip and the sums become the chain point before it.
  void DeleteLast();
  void Clear();

  int Count() const { return count_; }
  bool Empty() const { return count_ == 0; }
  // The chain points, the origin first: Count() + 1 texts each, none while empty.
  const QStringList& PointsX() const { return x_; }
  const QStringList& PointsY() const { return y_; }
  const QStringList& PointsZ() const { return z_; }
  ChainVector Tip() const { return tip_; }
  ChainVector Sum() const { return sum_; }
  // The texts after the last addition; empty texts while the chain is empty.
  ChainResultTexts ResultTexts() const;
  // The component sums with three decimals.
  QStringList SumTexts() const;

  // The largest absolute coordinate of all chain points.
  double CubeHalfSize() const;
  // The longest of the vectors and the resultant.
  double MaxVectorLength() const;

  // The texts of a resultant: its length and each angle atan2(c, √(sum of the other squares)) in degrees,
  // three decimals; a resultant of length 0 has the angles 0.
  static ChainResultTexts TextsOf(const ChainVector& resultant);

 private:
  ChainVector Point(int i) const;

  int count_ = 0;
  QStringList x_, y_, z_;
  QList<ChainVector> points_;
  ChainVector tip_, sum_;
  QList<ChainResultTexts> results_;
};

}  // namespace kv
