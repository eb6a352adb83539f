// Fuzz target of the help index: the input, cut at its zero bytes, is up to three help pages and a file
// that is no page. The index must list every page with its context and no other file, give every page
// a title, and every keyword of a page must find that page in the search.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/help_viewer.h"

namespace {

void Write(const QString& path, QByteArrayView bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes.data(), bytes.size()) != bytes.size())
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1000000) return 0;
  static QTemporaryDir dir;
  if (!dir.isValid()) std::abort();
  const QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
  const int pageCount = int(std::min<qsizetype>(parts.size(), 3));
  // Contexts out of file name order: the index sorts by number, the folder by name.
  const int contexts[3] = {20, 3, 1800};
  QList<int> expected;
  for (int k = 0; k < 3; ++k) {
    const QString page = kv::HelpPageFile(dir.path(), contexts[k]);
    if (k < pageCount) {
      Write(page, parts[k]);
      expected << contexts[k];
    } else {
      QFile::remove(page);
    }
  }
  Write(dir.filePath(QStringLiteral("notes.htm")), parts.value(3, parts[0]));
  std::sort(expected.begin(), expected.end());

  const QList<kv::HelpPage> pages = kv::ReadHelpIndex(dir.path());
  QList<int> listed;
  for (const kv::HelpPage& page : pages) listed << page.context;
  if (listed != expected) std::abort();
  for (const kv::HelpPage& page : pages) {
    if (page.title.isEmpty() || page.title != page.title.simplified()) std::abort();
    for (const QString& keyword : page.keywords) {
      if (keyword.isEmpty() || keyword != keyword.simplified()) std::abort();
      const QList<kv::HelpPage> found = kv::SearchHelpPages(pages, keyword);
      if (std::none_of(found.begin(), found.end(), [&](const kv::HelpPage& p) { return p.context == page.context; }))
        std::abort();
    }
  }
  return 0;
}
