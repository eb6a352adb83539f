/*
 * Checks how a number's text becomes a term to append to a sum: outer blanks go and the sign, plus
 * if none is given, stands between single blanks.
 */
#include "core/sum_terms.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SumTermText, OneBlankEitherSideOfTheSign) {
  const struct {
    const char* number;
    const char* term;
  } cases[] = {{"-5.18", " - 5.18"}, {"2", " + 2"},          {"+2", " + 2"},         {"  -4.000 ", " - 4.000"},
               {"- 3", " - 3"},      {"0.000", " + 0.000"}, {"+ 1.5", " + 1.5"}, {"-0,25", " - 0,25"}};
  for (const auto& c : cases) EXPECT_EQ(SumTermText(QString::fromLatin1(c.number)), QString::fromLatin1(c.term)) << c.number;
}

}  // namespace
}  // namespace kv
