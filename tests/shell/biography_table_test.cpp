/*
 * Holds the biography table to its rules: unique names and pages, an order that suits a sorted
 * list box, and page names of one plain form. The later tests go from the table to the installed
 * HTML files, first asking that each file exists and then loading it into a text browser to read
 * its heading and body. The order, form and page loops report a bad entry and carry on, so one run
 * lists them all.
 */
#include "shell/biography_table.h"

#include <gtest/gtest.h>

#include <QCollator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include "core/program_dir.h"

namespace kv {
namespace {

// pageFile brings its own leading slash, so no separator is added: "/Bernoulli.htm" ends up under
// ".../HTML/Mathematicians/Bernoulli.htm".
QString PagePath(const BiographyEntry& entry) {
  return InstalledDataDir() + "/HTML/Mathematicians" + entry.pageFile;
}

TEST(BiographyTable, HasSeventyFourEntriesWithOwnNamesAndPages) {
  const auto& table = BiographyTable();
  ASSERT_EQ(table.size(), 74u);
  QSet<QString> names, pages;
  for (const BiographyEntry& entry : table) {
    names.insert(entry.name);
    // Lower-casing makes two page names that differ only in case count as one, since they would be
    // the same file on a case-insensitive file system.
    pages.insert(entry.pageFile.toLower());
  }
  EXPECT_EQ(names.size(), 74);
  EXPECT_EQ(pages.size(), 74);
}

// The list box shows the names sorted; entry i must be the name at row i however the box compares.
TEST(BiographyTable, IsInTheOrderOfASortedList) {
  const auto& table = BiographyTable();
  QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  int outOfOrder = 0;
  for (size_t i = 1; i < table.size(); ++i) {
    const QString& before = table[i - 1].name;
    const QString& after = table[i].name;
    // All three comparisons must be strictly negative, so a repeated name fails too, and so does a
    // pair that only some of the sort rules put in this order.
    const bool sorted = QString::compare(before, after, Qt::CaseInsensitive) < 0 &&
                        QString::compare(before, after, Qt::CaseSensitive) < 0 &&
                        collator.compare(before, after) < 0;
    if (!sorted) {
      ADD_FAILURE() << qPrintable(before) << " before " << qPrintable(after);
      ++outOfOrder;
    }
  }
  EXPECT_EQ(outOfOrder, 0);
}

TEST(BiographyTable, PageFilesArePlainAsciiNames) {
  // The only digit accepted is a single 1 before the extension: "/Bernoulli1.htm" passes,
  // "/Bernoulli2.htm" does not.
  const QRegularExpression form(QStringLiteral("^/[A-Za-z]+1?\\.htm$"));
  int bad = 0;
  for (const BiographyEntry& entry : BiographyTable()) {
    if (!form.match(entry.pageFile).hasMatch()) {
      ADD_FAILURE() << qPrintable(entry.pageFile);
      ++bad;
    }
  }
  EXPECT_EQ(bad, 0);
}

TEST(BiographyTable, NamesakesAreToldApartBySuffix) {
  int bernoulli = 0;
  for (const BiographyEntry& entry : BiographyTable()) {
    if (entry.name == QStringLiteral("Bernoulli, Jakob")) {
      EXPECT_EQ(entry.pageFile, QStringLiteral("/Bernoulli.htm"));
      ++bernoulli;
    }
    if (entry.name == QStringLiteral("Bernoulli, Johann")) {
      EXPECT_EQ(entry.pageFile, QStringLiteral("/Bernoulli1.htm"));
      ++bernoulli;
    }
  }
  // Without this count the test would pass with neither name in the table.
  EXPECT_EQ(bernoulli, 2);
}

TEST(BiographyTable, EveryPageExistsInTheShippedData) {
  ASSERT_FALSE(InstalledDataDir().isEmpty());
  int missing = 0;
  for (const BiographyEntry& entry : BiographyTable()) {
    if (!QFileInfo(PagePath(entry)).isFile()) {
      ADD_FAILURE() << qPrintable(PagePath(entry));
      ++missing;
    }
  }
  EXPECT_EQ(missing, 0);
}

// Each page opens in the viewer with a heading that names the person and gives the life dates, and a
// body of a few paragraphs.
TEST(BiographyTable, EveryPageRendersWithTheNameInItsHeading) {
  ASSERT_FALSE(InstalledDataDir().isEmpty());
  const QRegularExpression dates(QStringLiteral("\\(.*\\d.*\\)"));
  QTextBrowser viewer;
  int bad = 0;
  for (const BiographyEntry& entry : BiographyTable()) {
    viewer.setSource(QUrl::fromLocalFile(PagePath(entry)));
    const QTextDocument* page = viewer.document();
    const QString heading = page->firstBlock().text();
    const QString text = page->toPlainText();
    QStringList problems;
    // "Bernoulli, Jakob" gives the words Bernoulli and Jakob, looked for separately, so the
    // heading may hold them in either order.
    for (const QString& word : entry.name.split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts))
      if (!heading.contains(word, Qt::CaseInsensitive)) problems << "heading lacks " + word;
    if (!dates.match(heading).hasMatch()) problems << "heading lacks life dates";
    if (text.size() < 800) problems << QStringLiteral("text of only %1 characters").arg(text.size());
    // Text decoders put U+FFFD where bytes do not fit the encoding, so finding it means the page
    // was read with the wrong one.
    if (text.contains(QChar::ReplacementCharacter)) problems << "broken characters";
    if (!problems.isEmpty()) {
      ADD_FAILURE() << qPrintable(entry.pageFile) << ": " << qPrintable(problems.join("; "));
      ++bad;
    }
  }
  EXPECT_EQ(bad, 0);
}

}  // namespace
}  // namespace kv
