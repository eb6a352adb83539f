#include "core/typed_thousandths.h"

#include <cmath>

namespace kv {

std::optional<mpq_class> TypedThousandths(Extended x) {
  if (!(std::fabs(x) < 1e12L)) return std::nullopt;
  const Extended k = std::nearbyint(x * 1000);
  if (double(k / 1000) != double(x)) return std::nullopt;
  mpq_class value(mpz_class(static_cast<long>(k)), mpz_class(1000));
  value.canonicalize();
  return value;
}

}  // namespace kv
