/*
 * Builds three reports out of bands and labels and fills them row by row while they print. The
 * start of a run sets the row counter to 0, each row question advances it by one, and the cell
 * handlers pass it to the current mode's functions as the row number. Band handlers apply the
 * mode's title, headings and hidden columns. Apart from the truth-table header, which reads its
 * lists directly, these handlers find their rules through PrintMode, so its value has to hold for
 * the whole run.
 */
#include "reports/listing_reports.h"

#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "reports/listing_modes.h"
#include "reports/listing_sources.h"

namespace kv {

qint32 ListingRowIndex = 0;
QPointer<TForm7> Form7;

namespace {

// Both registrations happen during static initialisation; the two variables exist only to make the
// calls.
[[maybe_unused]] const bool unit7ResetRegistered = RegisterStateReset([] { ListingRowIndex = 0; });
[[maybe_unused]] const bool form7ResetRegistered = RegisterReportObjectReset(Form7);

ReportItem Label(const QString& name, int left, int top, int width, int height, const QFont& font,
                 const QString& caption, ReportItemKind kind = ReportItemKind::Label) {
  ReportItem item;
  item.name = name;
  item.kind = kind;
  item.caption = caption;
  item.left = left;
  item.top = top;
  item.width = width;
  item.height = height;
  item.font = font;
  return item;
}

// A title: fixed in size, centred on its band, its text centred within it.
ReportItem Title(const QString& name, int top, int bandWidth, const QString& caption) {
  // On a band 1047 pixels wide the left edge is (1047 - 629) / 2 = 209.
  ReportItem item =
      Label(name, (bandWidth - 629) / 2, top, 629, 25, ReportFont("Arial", 16, true, true), caption);
  item.alignToBand = true;
  item.autoSize = false;
  item.alignment = ReportAlignment::Center;
  return item;
}

// The name doubles as the caption, so a heading shows its own label name until a mode, a header
// handler or a creation step sets another text.
ReportItem Heading(const QString& name, int left, int top, int width) {
  return Label(name, left, top, width, 20, ReportFont("Arial", 12, true, true), name);
}

// Here too the name is the caption, and it is what prints when the current mode has no text for
// the cell.
ReportItem Cell(const QString& name, int left, int width, int height) {
  return Label(name, left, 8, width, height, ReportFont("Courier New", 10, true), name);
}

ReportItem DateTimeField(const QString& name) {
  return Label(name, 621, 8, 92, 17, ReportFont("Arial", 10), QString(), ReportItemKind::DateTime);
}

ReportBand PageFooter(const QString& name, const QString& pageNumber, const QString& pageLabel) {
  ReportBand band{name, BandKind::PageFooter, 41};
  band.Add(
      Label(pageNumber, 656, 16, 61, 17, ReportFont("Arial", 10), QString(), ReportItemKind::PageNumber));
  band.Add(PageLabel(pageLabel, 656, 16, ReportFont("Arial", 10)));
  return band;
}

// The handler keeps a plain pointer to the form. The form owns the report that holds the band, so
// the pointer lasts as long as the handler does.
void AddCell(ReportBand& band, TForm7* form, ReportItem item, void (TForm7::*print)(QString&)) {
  item.onPrint = [form, print](QString& text) { (form->*print)(text); };
  band.Add(std::move(item));
}

// A label the report does not have is skipped without effect.
void SetEnabled(Report& report, const QString& label, bool enabled) {
  if (ReportItem* item = report.Item(label)) item->enabled = enabled;
}

void SetCaption(Report& report, const QString& label, const QString& caption) {
  if (ReportItem* item = report.Item(label)) item->caption = caption;
}

void SetPortraitListSetup(Report& report) {
  report.setup.paper = QPageSize::A4;
  report.setup.orientation = QPageLayout::Portrait;
  report.setup.marginsMm = QMarginsF(10.0, 10.0, 10.0, 10.0);
  report.setup.headerOnFirstPage = true;
  report.setup.footerOnLastPage = true;
  report.setup.printIfEmpty = false;
}

}  // namespace

TForm7::TForm7(QObject* parent)
    : QObject(parent),
      Rep(QStringLiteral("Rep")),
      Rep1(QStringLiteral("Rep1")),
      Rep2(QStringLiteral("Rep2")) {
  setObjectName(kListingReports.ObjectName());
  // The hooks set up in these calls capture this object. The creation steps do not run here:
  // FormCreate runs them, on reports that are already built.
  BuildRep();
  BuildRep1();
  BuildRep2();
}

void TForm7::FormCreate() { RunListingCreationSteps(*this); }

void TForm7::BuildRep() {
  SetPortraitListSetup(Rep);
  // Read after the paper and margins are set, because the title is centred by this width.
  const int width = Rep.setup.BandWidth();

  ReportBand header{QStringLiteral("QRBand1"), BandKind::PageHeader, 113};
  header.Add(
      Title(QStringLiteral("QRLabel1"), 24, width, QStringLiteral("Listing of all declared variables")));
  header.Add(DateTimeField(QStringLiteral("QRSysData2")));
  header.Add(Heading(QStringLiteral("QRLabel6"), 8, 88, 76));
  header.Add(Heading(QStringLiteral("QRLabel7"), 200, 88, 76));
  header.Add(Heading(QStringLiteral("QRLabel8"), 384, 88, 76));
  header.Add(Heading(QStringLiteral("QRLabel9"), 576, 86, 76));
  header.beforePrint = [this](bool& print) { QRBand1BeforePrint(print); };
  Rep.AddBand(std::move(header));

  ReportBand detail{QStringLiteral("QRBand2"), BandKind::Detail, 26};
  ReportItem first = Cell(QStringLiteral("QRLabel2"), 0, 65, 19);
  first.caption = QStringLiteral("QRLabel1");  // the design caption of the first cell
  AddCell(detail, this, std::move(first), &TForm7::QRLabel1Print);
  AddCell(detail, this, Cell(QStringLiteral("QRLabel4"), 192, 65, 19), &TForm7::QRLabel4Print);
  AddCell(detail, this, Cell(QStringLiteral("QRLabel5"), 376, 65, 19), &TForm7::QRLabel5Print);
  // No print handler is attached, so an entry for QRLabel10 in a mode's cells is never called;
  // only its caption prints.
  detail.Add(Cell(QStringLiteral("QRLabel10"), 568, 73, 19));
  Rep.AddBand(std::move(detail));

  Rep.AddBand(
      PageFooter(QStringLiteral("QRBand3"), QStringLiteral("QRSysData3"), QStringLiteral("QRLabel3")));

  // Shares the handler of Rep1, which does nothing but set the row counter back to 0.
  Rep.beforePrint = [this] { Rep1BeforePrint(); };
  Rep.needData = [this](bool& more) { RepNeedData(more); };
  Rep.afterPreview = [this] { RepAfterPreview(); };
}

void TForm7::BuildRep1() {
  SetPortraitListSetup(Rep1);
  const int width = Rep1.setup.BandWidth();

  ReportBand header{QStringLiteral("QRBand6"), BandKind::PageHeader, 155};
  header.Add(Title(QStringLiteral("QRLabel17"), 24, width, QStringLiteral("Propositional logic")));
  header.Add(DateTimeField(QStringLiteral("QRSysData4")));
  // The headings land at 8, 96, 184, 272 and 360, each 8 pixels to the right of its cell in the
  // detail band.
  int left = 8;
  for (const char* name : {"QRLabel18", "QRLabel19", "QRLabel20", "QRLabel21", "QRLabel22"}) {
    header.Add(Heading(name, left, 128, 85));
    left += 88;
  }
  header.Add(Heading(QStringLiteral("QRLabel23"), 576, 128, 85));
  header.Add(Label(QStringLiteral("QRLabel11"), 8, 80, 85, 20, ReportFont("Arial", 12, true),
                   QStringLiteral("QRLabel11")));
  header.beforePrint = [this](bool& print) { QRBand6BeforePrint(print); };
  Rep1.AddBand(std::move(header));

  ReportBand detail{QStringLiteral("QRBand4"), BandKind::Detail, 26};
  AddCell(detail, this, Cell(QStringLiteral("QRLabel12"), 0, 73, 19), &TForm7::QRLabel12Print);
  AddCell(detail, this, Cell(QStringLiteral("QRLabel13"), 88, 73, 19), &TForm7::QRLabel13Print);
  AddCell(detail, this, Cell(QStringLiteral("QRLabel14"), 176, 73, 19), &TForm7::QRLabel14Print);
  AddCell(detail, this, Cell(QStringLiteral("QRLabel15"), 264, 73, 19), &TForm7::QRLabel15Print);
  AddCell(detail, this, Cell(QStringLiteral("QRLabel24"), 352, 73, 19), &TForm7::QRLabel24Print);
  AddCell(detail, this, Cell(QStringLiteral("QRLabel25"), 576, 73, 19), &TForm7::QRLabel25Print);
  Rep1.AddBand(std::move(detail));

  Rep1.AddBand(
      PageFooter(QStringLiteral("QRBand5"), QStringLiteral("QRSysData1"), QStringLiteral("QRLabel16")));

  Rep1.beforePrint = [this] { Rep1BeforePrint(); };
  Rep1.needData = [this](bool& more) { RepNeedData(more); };
  Rep1.afterPreview = [this] { RepAfterPreview(); };
}

void TForm7::BuildRep2() {
  Rep2.setup.paper = QPageSize::A4;
  Rep2.setup.orientation = QPageLayout::Landscape;
  Rep2.setup.marginsMm = QMarginsF(10.0, 10.0, 10.0, 10.0);
  Rep2.setup.headerOnFirstPage = true;
  Rep2.setup.footerOnLastPage = true;
  // Unlike the two portrait reports, this one is set to print even without rows.
  Rep2.setup.printIfEmpty = true;
  const int width = Rep2.setup.BandWidth();

  ReportBand title{QStringLiteral("QRBand7"), BandKind::Title, 40};
  title.Add(Title(QStringLiteral("QRLabel36"), 8, width, QStringLiteral("Matrices")));
  title.beforePrint = [this](bool& print) { QRBand7BeforePrint(print); };
  Rep2.AddBand(std::move(title));

  ReportBand detail{QStringLiteral("QRBand8"), BandKind::Detail, 28};
  struct Column {
    const char* name;
    int left;
    int height;
    void (TForm7::*print)(QString&);
  };
  const Column columns[] = {
      {"QRLabel26", 16, 20, &TForm7::QRLabel26Print},  {"QRLabel27", 112, 20, &TForm7::QRLabel27Print},
      {"QRLabel28", 208, 20, &TForm7::QRLabel28Print}, {"QRLabel29", 312, 20, &TForm7::QRLabel29Print},
      {"QRLabel30", 416, 17, &TForm7::QRLabel30Print}, {"QRLabel31", 528, 17, &TForm7::QRLabel31Print},
      {"QRLabel32", 632, 17, &TForm7::QRLabel32Print}, {"QRLabel33", 736, 17, &TForm7::QRLabel33Print},
      {"QRLabel34", 840, 17, &TForm7::QRLabel34Print}, {"QRLabel35", 936, 17, &TForm7::QRLabel35Print}};
  // All columns must be in the band before QRLabel35 is looked up below, because the result of
  // that lookup is used without a null check. The move into Rep2 comes last.
  for (const Column& c : columns) AddCell(detail, this, Cell(c.name, c.left, 73, c.height), c.print);
  // The last column starts 111 pixels before the band's edge, too little for a number cell of 14 places.
  detail.Item(QStringLiteral("QRLabel35"))->keepInsideBand = true;
  detail.beforePrint = [this](bool& print) { QRBand8BeforePrint(print); };
  Rep2.AddBand(std::move(detail));

  Rep2.beforePrint = [this] { Rep2BeforePrint(); };
  Rep2.needData = [this](bool& more) { Rep2NeedData(more); };
  Rep2.afterPreview = [this] { RepAfterPreview(); };
}

void TForm7::Rep1BeforePrint() { ListingRowIndex = 0; }

void TForm7::Rep2BeforePrint() { ListingRowIndex = 0; }

// Answers whether another row follows, then advances the counter, so that the cells of the first
// row see 1. With two rows the questions compare 2 > 0, 2 > 1 and 2 > 2: two rows print and the
// third question ends the run. The row count is asked anew every time, so the lists behind it must
// not shrink while the report prints. Rep2 comes through here as well.
void TForm7::RepNeedData(bool& MoreData) {
  const ListingMode* mode = FindListingMode(PrintMode);
  if (mode && mode->rowCount) MoreData = mode->rowCount() > ListingRowIndex;
  ++ListingRowIndex;
}

void TForm7::Rep2NeedData(bool& MoreData) { RepNeedData(MoreData); }

void TForm7::QRBand1BeforePrint(bool& /*PrintBand*/) {
  // Both labels go back to the positions BuildRep gave them on every page, so a mode whose
  // headerStep moves them starts from the same place each time and shifts do not add up.
  if (ReportItem* item = Rep.Item(QStringLiteral("QRLabel4"))) item->left = 192;
  if (ReportItem* item = Rep.Item(QStringLiteral("QRLabel7"))) item->left = 200;
  const ListingMode* mode = FindListingMode(PrintMode);
  if (!mode) return;
  // The switches change the report's own labels and last beyond this page. A mode that needs a
  // label which may have been switched off earlier has to switch it on itself.
  for (const ListingSwitch& s : mode->headerSwitches) SetEnabled(Rep, s.label, s.enabled);
  if (mode->title) SetCaption(Rep, QStringLiteral("QRLabel1"), mode->title());
  for (const ListingCaption& c : mode->headerCaptions)
    if (c.text) SetCaption(Rep, c.label, c.text());
  if (mode->headerStep) mode->headerStep(Rep);
}

// Shows the columns A to E according to which lists have entries. The lists are tested in order,
// and an empty one switches off its own column along with cells further right, while a later list
// with entries switches its own pair on again, so the order of the tests matters. With A and B
// filled and C to E empty, the headings QRLabel18 and 19 and the cells QRLabel12 and 13 stay on,
// and the tests of C, D and E switch off the rest up to the result column.
void TForm7::QRBand6BeforePrint(bool& /*PrintBand*/) {
  const auto on = [this](std::initializer_list<const char*> labels) {
    for (const char* label : labels) SetEnabled(Rep1, label, true);
  };
  const auto off = [this](std::initializer_list<const char*> labels) {
    for (const char* label : labels) SetEnabled(Rep1, label, false);
  };
  const auto caption = [this](const char* label, const QString& text) { SetCaption(Rep1, label, text); };

  if (!TruthValuesA.isEmpty()) {
    on({"QRLabel12", "QRLabel18", "QRLabel23"});
    caption("QRLabel18", QStringLiteral("A"));
    caption("QRLabel23", QStringLiteral("F (result)"));
  } else {
    // The result column depends on A alone: its heading QRLabel23 and its cell QRLabel25 are
    // switched off here and in no later branch.
    off({"QRLabel22", "QRLabel20", "QRLabel12", "QRLabel13", "QRLabel14", "QRLabel15", "QRLabel24",
         "QRLabel18", "QRLabel23", "QRLabel25"});
  }
  if (!TruthValuesB.isEmpty()) {
    on({"QRLabel13", "QRLabel19"});
    caption("QRLabel19", QStringLiteral("B"));
  } else {
    off({"QRLabel22", "QRLabel20", "QRLabel13", "QRLabel14", "QRLabel15", "QRLabel24", "QRLabel19"});
  }
  if (!TruthValuesC.isEmpty()) {
    on({"QRLabel14", "QRLabel20"});
    caption("QRLabel20", QStringLiteral("C"));
  } else {
    off({"QRLabel22", "QRLabel20", "QRLabel14", "QRLabel15", "QRLabel24"});
  }
  if (!TruthValuesD.isEmpty()) {
    on({"QRLabel15", "QRLabel21"});
    caption("QRLabel21", QStringLiteral("D"));
  } else {
    off({"QRLabel22", "QRLabel15", "QRLabel24", "QRLabel21"});
  }
  if (!TruthValuesE.isEmpty()) {
    on({"QRLabel24", "QRLabel22"});
    caption("QRLabel22", QStringLiteral("E"));
  } else {
    off({"QRLabel24", "QRLabel22"});
  }
  // Without a formula accessor the line ends after the fixed prefix.
  caption("QRLabel11", QStringLiteral("F = f(A,B,C,D,E) = ") + TruthTableFormulaText().trimmed());
}

void TForm7::QRBand7BeforePrint(bool& /*PrintBand*/) {
  // A mode without a title, or a number without a registration, leaves the caption as it is.
  const ListingMode* mode = FindListingMode(PrintMode);
  if (mode && mode->title) SetCaption(Rep2, QStringLiteral("QRLabel36"), mode->title());
}

void TForm7::QRBand8BeforePrint(bool& /*PrintBand*/) {
  const ListingMode* mode = FindListingMode(PrintMode);
  if (!mode) return;
  // This handler only switches columns off, so a hidden column stays hidden for the later rows and
  // for any further run of the same object.
  for (const QString& label : mode->hiddenColumns) SetEnabled(Rep2, label, false);
}

// The row handed on is the counter after RepNeedData has advanced it, which is why cell functions
// count from 1. The text stays untouched when the mode is not registered, has no entry for the
// label, or holds an empty function there.
void TForm7::PrintCell(const QString& label, QString& text) const {
  const ListingMode* mode = FindListingMode(PrintMode);
  if (!mode) return;
  const auto cell = mode->cells.find(label);
  if (cell != mode->cells.end() && cell->second) cell->second(ListingRowIndex, text);
}

// All three reports are members of this object, so closing the preview of one gives up the other
// two as well.
void TForm7::RepAfterPreview() { ReleaseReportObject(Form7, this); }

}  // namespace kv
