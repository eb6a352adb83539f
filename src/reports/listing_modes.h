// The print modes of the listing report object: for each mode, how many rows it prints, its title,
// its column headings and the texts of its cells. The object knows no mode of its own; each calling
// window registers the rows of its modes, and the object reads the row of the current PrintMode.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "reports/listing_sources.h"

namespace kv {

class Report;
class TForm7;

// Replaces the text of a cell just before it prints in row `row` (counting from 1); a cell that
// leaves `text` alone prints its current caption.
using ListingCellText = std::function<void(int row, QString& text)>;

struct ListingSwitch {
  QString label;
  bool enabled = true;
};

struct ListingCaption {
  QString label;
  std::function<QString()> text;
};

struct ListingMode {
  quint8 mode = 0;
  // The number of rows; without it the row question keeps the answer it was asked with, so the
  // bands print once.
  std::function<int()> rowCount;
  // The title: QRLabel1 of Rep's page header, or QRLabel36 of Rep2's title band. Without it the
  // design title stays.
  std::function<QString()> title;
  // Rep's page header, at the top of every page, in this order: the switches (of any label of Rep,
  // in order), the title, the captions, then anything else the mode does.
  std::vector<ListingSwitch> headerSwitches;
  std::vector<ListingCaption> headerCaptions;
  std::function<void(Report& report)> headerStep;
  // The cells of the mode's report by label name. QRLabel10 of Rep has no cell handler.
  std::map<QString, ListingCellText> cells;
  // Rep2: the columns switched off before every detail row.
  QStringList hiddenColumns;
};

// Registers a mode; a registration of the same number is replaced.
void RegisterListingMode(ListingMode mode);
void UnregisterListingMode(quint8 mode);
// Null when the mode has no registration.
const ListingMode* FindListingMode(quint8 mode);

// Registers a mode for the life of the object and restores what that number had before.
class ScopedListingMode {
 public:
  explicit ScopedListingMode(ListingMode mode);
  ~ScopedListingMode();
  ScopedListingMode(const ScopedListingMode&) = delete;
  ScopedListingMode& operator=(const ScopedListingMode&) = delete;

 private:
  quint8 mode_;
  std::optional<ListingMode> previous_;
};

// Steps that run when a listing window is created (a calling window that adjusts the design while
// it exists); they run in the order registered. Registration returns an id for the unregistration.
using ListingCreationStep = std::function<void(TForm7& form)>;
int RegisterListingCreationStep(ListingCreationStep step);
void UnregisterListingCreationStep(int id);
void RunListingCreationSteps(TForm7& form);

// One blank followed by entry row-1 of `source`; a row the source does not hold prints the blank.
QString ListingCell(const QStringList& source, int row);

// The ready rules of the modes that read only the lists of listing_sources.h; the calling windows
// complete and register them.

// Mode 62 on Rep: two rows per entry of SelfbuildPrintFrom, alternating with SelfbuildPrintTo, in
// column 1 under the heading QRLabel6 (whose "Lines" or "Points" caption the self-build window adds).
ListingMode SelfbuildListingMode();

// Mode 67 on Rep1: `rowCount` rows (the logic window's table lines) with the entries of TruthValuesA
// to TruthValuesE and TruthResults, each cell only while its list has entries.
ListingMode TruthTableListingMode(std::function<int()> rowCount);

// A table on Rep2 from ten column lists: column n (1 to `columnCount`) prints list firstList+n-1;
// rows are the entries of list `rowList`, less one when `dropLastEntry`; columns beyond
// `columnCount` are switched off.
ListingMode TenColumnListingMode(quint8 mode, const ListingColumns& columns, int firstList, int columnCount,
                                 int rowList, bool dropLastEntry, std::function<QString()> title);
ListingMode MatrixListingMode();                                  // 85
ListingMode DeterminantListingMode();                             // 86
ListingMode EquationListingMode(std::function<QString()> title);  // 87, titled after its opener
ListingMode GaussListingMode();                                   // 100

}  // namespace kv
