#include "platform/file_dialogs.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// A saved name ends in one of the filter's endings, so that the open dialog of the same filter lists it.
TEST(FileDialogs, ASavedNameTakesTheFiltersEndingUnlessItHasOne) {
  const struct {
    const char *path, *filter, *saved;
  } cases[] = {
      {"/f/Formeln 2.0", "Formula library|*.fmv", "/f/Formeln 2.0.fmv"},
      {"/f/pairs", "Pairs|*.wpa", "/f/pairs.wpa"},
      {"/f/pairs.WPA", "Pairs|*.wpa", "/f/pairs.WPA"},
      {"/f/pairs.", "Pairs|*.wpa", "/f/pairs.wpa"},
      {"/f/obj a.b", "Object file *.obo|*.obo", "/f/obj a.b.obo"},
      {"/f/a.fxx", "Formulas|*.fxx;*.fyy", "/f/a.fxx"},
      {"/f/a.fyy", "Formulas|*.fxx;*.fyy", "/f/a.fyy"},
      {"/f/a.wmf", "Bitmap|*.bmp|Metafile|*.wmf", "/f/a.wmf"},
      {"/f/a.txt", "Bitmap|*.bmp|Metafile|*.wmf", "/f/a.txt.bmp"},
      // with "all files" a name keeps an ending of its own; a bare name gets the first
      {"/f/notes.v2", "Texts|*.txt|All files|*.*", "/f/notes.v2"},
      {"/f/notes", "Texts|*.txt|All files|*.*", "/f/notes.txt"},
      {"/f/any", "All files|*.*", "/f/any"},
      {"/f/", "Pairs|*.wpa", "/f/"},
      {"", "Pairs|*.wpa", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithFilterEnding(c.path, c.filter), c.saved) << c.path << " " << c.filter;
}

}  // namespace
}  // namespace kv
