// A small banded-report engine: a report of bands (title, page header, detail, page footer) that hold
// labels, system fields and images, laid out in report pixels (96 to the inch at zoom 100 %) on pages
// set up in millimetres. Running a report produces a laid-out document (which text stands where on
// which page); the document is drawn on the preview and on the printer. Every run starts from the
// beginning, so printing from the preview gives what the preview showed.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "reports/report_preview.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace kv {

// Report pixels per millimetre (96 per inch).
inline constexpr double kReportPixelsPerMm = 96.0 / 25.4;
inline int MmToReportPixels(double mm) { return int(mm * kReportPixelsPerMm + 0.5); }

struct ReportPageSetup {
  QPageSize::PageSizeId paper = QPageSize::A4;
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF marginsMm{10.0, 10.0, 10.0, 10.0};  // left, top, right, bottom
  bool headerOnFirstPage = true;
  bool footerOnLastPage = true;
  bool printIfEmpty = false;  // print the bands once even when the first row question says no

  double PageWidthMm() const;
  double PageHeightMm() const;
  int PageWidth() const { return MmToReportPixels(PageWidthMm()); }    // report pixels
  int PageHeight() const { return MmToReportPixels(PageHeightMm()); }
  int BandWidth() const;   // page width inside the left and right margins
  int BandsHeight() const;  // page height inside the top and bottom margins
};

enum class ReportAlignment { Left, Center, Right };

// A font as the reports name it: family, size in points, bold, underlined. "Symbol" texts are written
// with the Unicode letters in the report font, so no symbol font is needed.
QFont ReportFont(const QString& family, int points, bool bold = false, bool underline = false,
                 bool italic = false);

// The text that a label in the "Symbol" font shows, as Unicode letters: "s" σ, "l" λ, "m" μ, "a" α,
// "b" β, "g" γ, and character 174 ("®") the right arrow →; other characters map to their Greek
// letters as that font draws them.
QString SymbolFontText(const QString& latin);

enum class ReportItemKind { Label, PageNumber, DateTime, Image };

// One item of a band: a label with its caption, a system field or an image.
struct ReportItem {
  QString name;
  ReportItemKind kind = ReportItemKind::Label;
  QString caption;
  int left = 0, top = 0, width = 65, height = 17;  // report pixels from the band's top-left corner
  QFont font = ReportFont("Arial", 10);
  QColor color = Qt::black;
  ReportAlignment alignment = ReportAlignment::Left;  // the text inside the item
  bool alignToBand = false;  // centred on the band (its left follows from the band width and, when autoSize, its text)
  bool autoSize = true;      // grows to its text (width and, when wrapping, height)
  // A grown text of one line that would pass the band's right edge moves left to end there (at most
  // to the band's left edge) instead of being wrapped or cut.
  bool keepInsideBand = false;
  bool wordWrap = true;
  // Wrapping may break inside a word (a formula without blanks), so no part of it passes the band.
  bool breakAnywhere = false;
  bool enabled = true;
  // The name of an item of the same band that this one stays under: when that item's text grows
  // (wraps), this one keeps its design distance below it, and the band grows by as much.
  QString flowsBelow;
  // Called just before the item prints, with its caption as the text; may replace the text.
  std::function<void(QString& text)> onPrint;
  QImage picture;  // images: shown at its natural size from the top-left corner, clipped to the item
};

// The page footer's "Page" label, placed so that it ends one blank before the page number at
// `numberLeft` (report pixels from the band's left edge).
ReportItem PageLabel(const QString& name, int numberLeft, int top, const QFont& font);

enum class BandKind { Title, PageHeader, Detail, PageFooter };

struct ReportBand {
  QString name;
  BandKind kind = BandKind::Detail;
  int height = 26;
  QFont font = ReportFont("Arial", 10);
  std::vector<ReportItem> items;
  // Called before every print of the band; may switch the print of this band off.
  std::function<void(bool& printBand)> beforePrint;

  ReportItem* Item(const QString& itemName);
  ReportItem& Add(ReportItem item);
};

// What a run lays out: texts and images with their page positions in report pixels.
struct PlacedText {
  QString itemName;
  QString bandName;
  QString text;
  QRect rect;  // on the page, in report pixels, margins included
  QFont font;
  QColor color;
  ReportAlignment alignment = ReportAlignment::Left;
  bool wordWrap = true;
  bool breakAnywhere = false;
};

struct PlacedImage {
  QString itemName;
  QRect rect;
  QImage picture;
};

struct ReportPage {
  std::vector<PlacedText> texts;
  std::vector<PlacedImage> images;
  QStringList Texts() const;                       // every text of the page, in print order
  const PlacedText* Find(const QString& itemName) const;  // the first print of an item on the page
  int Count(const QString& itemName) const;
};

struct ReportDocument {
  ReportPageSetup setup;
  std::vector<ReportPage> pages;
};

class Report : public ReportPreview {
 public:
  explicit Report(QString name = QString());

  QString name;
  ReportPageSetup setup;
  std::vector<ReportBand> bands;

  // The start of every run.
  std::function<void()> beforePrint;
  // The row question: asked with `moreData` preset to true before the first row of a run and to
  // false before each later row; the detail bands print while the answer is true.
  std::function<void(bool& moreData)> needData;
  // When the preview has been closed.
  std::function<void()> afterPreview;

  ReportBand* Band(const QString& bandName);
  ReportBand& AddBand(ReportBand band);
  ReportItem* Item(const QString& itemName);  // in any band

  // Whether a run lays out the page of this index (from 0), and where a laid-out page goes as soon as it
  // is finished; the taker returns false to end the run with that page.
  using PageWanted = std::function<bool(int pageIndex)>;
  using PageTaker = std::function<bool(int pageIndex, ReportPage&& page)>;

  // Runs the report from the start and lays out its pages.
  ReportDocument Run();

  // Runs the report from the start, laying out only the pages `wanted` names (every page without it):
  // the others are counted and their bands' handlers run, but nothing of them is measured or kept. Each
  // laid-out page goes to `take`. Returns the number of pages the run reached.
  int RunPages(const PageWanted& wanted, const PageTaker& take);

  // Shows the preview (the user may print from it) and returns when it is closed; then calls
  // afterPreview. Goes through the preview hook when one is set.
  void ShowPreview() override;

  // Runs the report and draws it on `printer` (no dialog), page by page as they are laid out. False when
  // the printer cannot start.
  bool Print(QPrinter& printer);

  // Runs the report and writes it as a PDF file, whole or not at all: false, with the old file kept,
  // when it cannot be written.
  bool WritePdf(const QString& fileName);

  // The last document a run laid out from its first page; of a run by pages (printing, the preview) only
  // its first kRecordedPages pages in a row.
  const ReportDocument& LastDocument() const { return last_; }
  static constexpr int kRecordedPages = 100;

 private:
  ReportDocument last_;
};

// Draws one page of a document; the painter's device pixels per report pixel are `scale`. A picture
// drawn smaller than its own pixels is averaged down, so its thin lines stay visible.
void DrawReportPage(QPainter& painter, const ReportDocument& document, int pageIndex, double scale);
void DrawReportPage(QPainter& painter, const ReportPage& page, double scale);

// Draws every page on a paged device (a printer or a PDF writer), one device page per report page.
bool DrawReportDocument(QPagedPaintDevice& device, QPainter& painter, const ReportDocument& document);

// Runs the report and draws each page on the device as soon as it is laid out, so no more than one page
// is held at a time.
bool DrawReportRun(QPagedPaintDevice& device, QPainter& painter, Report& report);

// Acts on a report instead of the interactive preview; tests run and inspect the report here, and
// may call Print or WritePdf to stand in for the user printing from the preview.
using ReportPreviewHook = std::function<void(Report&)>;
ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook);

}  // namespace kv
