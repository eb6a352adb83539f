// The list of mathematicians in the biographies pane and the page each name opens.
#pragma once

#include <QString>
#include <vector>

namespace kv {

struct BiographyEntry {
  QString name;      // as the list shows it: "Surname, Given names", or the one name of the ancients
  QString pageFile;  // "/" + page name + ".htm", below DataPath("HTML/Mathematicians")
};

// The 74 entries in the order of the sorted list, so list index i opens the page of entry i.
const std::vector<BiographyEntry>& BiographyTable();

}  // namespace kv
