/*
 * Keeps a table of print modes keyed by number and an ordered list of creation steps, and builds
 * ready-made modes over the shared column lists. Calling windows register modes; the report object
 * looks one up by number and calls its functions while it prints. The ready-made modes hold
 * pointers to the lists, not copies, so they print what the lists hold at that moment, and the
 * lists must outlive them.
 */
#include "reports/listing_modes.h"
#include "core/shared_state.h"

#include <utility>

namespace kv {

namespace {

// Built on first use, so a mode can be registered even while globals elsewhere are still being
// constructed.
std::map<quint8, ListingMode>& Modes() {
  static std::map<quint8, ListingMode> modes;
  [[maybe_unused]] static const bool enrolled = EnrolTable(modes);
  return modes;
}

std::vector<std::pair<int, ListingCreationStep>>& CreationSteps() {
  static std::vector<std::pair<int, ListingCreationStep>> steps;
  [[maybe_unused]] static const bool enrolled = EnrolTable(steps);
  return steps;
}

const QStringList& TenColumnCells() {
  static const QStringList names = {"QRLabel26", "QRLabel27", "QRLabel28", "QRLabel29", "QRLabel30",
                                    "QRLabel31", "QRLabel32", "QRLabel33", "QRLabel34", "QRLabel35"};
  return names;
}

}  // namespace

void RegisterListingMode(ListingMode mode) {
  const quint8 number = mode.mode;
  Modes().insert_or_assign(number, std::move(mode));
}

void UnregisterListingMode(quint8 mode) { Modes().erase(mode); }

// The pointer leads into the table: it dies when that number is unregistered, while a new
// registration overwrites the mode in place.
const ListingMode* FindListingMode(quint8 mode) {
  const auto it = Modes().find(mode);
  return it == Modes().end() ? nullptr : &it->second;
}

ScopedListingMode::ScopedListingMode(ListingMode mode) : mode_(mode.mode) {
  // The old mode is copied before the new one overwrites it. Objects for the same number must end
  // in reverse order of creation, or a mode whose object has gone would come back.
  if (const ListingMode* old = FindListingMode(mode_)) previous_ = *old;
  RegisterListingMode(std::move(mode));
}

ScopedListingMode::~ScopedListingMode() {
  if (previous_)
    RegisterListingMode(std::move(*previous_));
  else
    UnregisterListingMode(mode_);
}

int RegisterListingCreationStep(ListingCreationStep step) {
  static int next_id = 0;
  CreationSteps().emplace_back(++next_id, std::move(step));
  return next_id;
}

void UnregisterListingCreationStep(int id) {
  std::erase_if(CreationSteps(), [id](const auto& entry) { return entry.first == id; });
}

void RunListingCreationSteps(TForm7& form) {
  const auto steps = CreationSteps();  // a step may unregister itself
  for (const auto& [id, step] : steps)
    if (step) step(form);
}

QString ListingCell(const QStringList& source, int row) {
  return QLatin1Char(' ') + (row >= 1 && row <= source.size() ? source[row - 1] : QString());
}

ListingMode SelfbuildListingMode() {
  ListingMode m;
  m.mode = 62;
  m.rowCount = [] { return int(SelfbuildPrintFrom.size()) * 2; };
  m.title = [] { return QStringLiteral("3D-Selfbuild - Coordinate values"); };
  for (const char* label : {"QRLabel4", "QRLabel5", "QRLabel6", "QRLabel7", "QRLabel8"})
    m.headerSwitches.push_back({label, true});
  // Switches apply in order, so this loop undoes most of the one above: QRLabel4, 5, 7 and 8 end
  // up off, together with 9 and 10, and QRLabel6 alone stays on.
  for (const char* label : {"QRLabel5", "QRLabel8", "QRLabel4", "QRLabel7", "QRLabel9", "QRLabel10"})
    m.headerSwitches.push_back({label, false});
  m.cells["QRLabel2"] = [](int row, QString& text) {
    // Rows 1 and 2 print entry 1 of each list; row 3 prints From entry (3 + 1) / 2 = 2 and row 4
    // prints To entry 4 / 2 = 2.
    text = row % 2 == 1 ? ListingCell(SelfbuildPrintFrom, (row + 1) / 2)
                        : ListingCell(SelfbuildPrintTo, row / 2);
  };
  return m;
}

ListingMode TruthTableListingMode(std::function<int()> rowCount) {
  ListingMode m;
  m.mode = 67;
  m.rowCount = std::move(rowCount);
  const std::pair<const char*, const QStringList*> cells[] = {
      {"QRLabel12", &TruthValuesA}, {"QRLabel13", &TruthValuesB}, {"QRLabel14", &TruthValuesC},
      {"QRLabel15", &TruthValuesD}, {"QRLabel24", &TruthValuesE}, {"QRLabel25", &TruthResults}};
  for (const auto& [label, values] : cells)
    m.cells[label] = [list = values](int row, QString& text) {
      if (!list->isEmpty()) text = ListingCell(*list, row);
    };
  return m;
}

ListingMode TenColumnListingMode(quint8 mode, const ListingColumns& columns, int firstList, int columnCount,
                                 int rowList, bool dropLastEntry, std::function<QString()> title) {
  ListingMode m;
  m.mode = mode;
  m.title = std::move(title);
  const int count = int(columns.size());
  const QStringList* rows = rowList >= 0 && rowList < count ? &columns[size_t(rowList)] : nullptr;
  m.rowCount = [rows, dropLastEntry] {
    const int entries = rows ? int(rows->size()) : 0;
    // Five entries give four rows when the last is dropped. An empty list gives -1, which
    // RepNeedData's comparison treats as no rows.
    return dropLastEntry ? entries - 1 : entries;
  };
  for (int n = 1; n <= count; ++n) {
    const QString& label = TenColumnCells()[n - 1];
    const int list = firstList + n - 1;
    // For the Gauss mode (first list 1, nine columns) column 9 prints list 9, column 10 is hidden,
    // and list 0 is not printed.
    if (n > columnCount || list < 0 || list >= count) {
      m.hiddenColumns << label;
      continue;
    }
    const QStringList* source = &columns[size_t(list)];
    m.cells[label] = [source](int row, QString& text) { text = ListingCell(*source, row); };
  }
  return m;
}

ListingMode MatrixListingMode() {
  return TenColumnListingMode(85, MatrixPrintColumns, 0, 10, 0, true,
                              [] { return QStringLiteral("Matrices"); });
}

ListingMode DeterminantListingMode() {
  return TenColumnListingMode(86, DeterminantPrintColumns, 0, 10, 0, true,
                              [] { return QStringLiteral("Determinants"); });
}

ListingMode EquationListingMode(std::function<QString()> title) {
  return TenColumnListingMode(87, EquationPrintColumns, 0, 10, 0, false, std::move(title));
}

ListingMode GaussListingMode() {
  return TenColumnListingMode(100, GaussPrintColumns, 1, 9, 1, false,
                              [] { return QStringLiteral("Gaussian algorithm"); });
}

}  // namespace kv
