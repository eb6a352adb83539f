#include "reports/report_engine.h"

#include <QBuffer>
#include <QDateTime>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "core/number_text.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "platform/atomic_write.h"
#include "platform/fonts.h"
#include "reports/report_preview_window.h"

namespace kv {

namespace {

ReportPreviewHook& PreviewHook() {
  static ReportPreviewHook hook;
  [[maybe_unused]] static const bool enrolled = EnrolTable(hook);
  return hook;
}

QSizeF PageSizeMm(const ReportPageSetup& setup) {
  QSizeF size = QPageSize(setup.paper).size(QPageSize::Millimeter);
  if (setup.orientation == QPageLayout::Landscape) size.transpose();
  return size;
}

int TextFlags(ReportAlignment alignment, bool wordWrap, bool breakAnywhere = false) {
  int flags = Qt::AlignTop;
  switch (alignment) {
    case ReportAlignment::Left: flags |= Qt::AlignLeft; break;
    case ReportAlignment::Center: flags |= Qt::AlignHCenter; break;
    case ReportAlignment::Right: flags |= Qt::AlignRight; break;
  }
  if (wordWrap) flags |= breakAnywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap;
  return flags;
}

// Lays out one run of a report. Pages that are not wanted are only counted: their bands' handlers run
// as on a laid-out page (page breaks follow the band heights alone), but no text is measured or kept.
class Layout {
 public:
  Layout(Report& report, const Report::PageWanted& wanted, const Report::PageTaker& take)
      : report_(report), setup_(report.setup), wanted_(wanted), take_(take) {
    left_ = MmToReportPixels(setup_.marginsMm.left());
    top_ = MmToReportPixels(setup_.marginsMm.top());
    bottom_ = top_ + setup_.BandsHeight();
    bandWidth_ = setup_.BandWidth();
    runTime_ = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    for (ReportBand& band : report_.bands) {
      if (band.kind == BandKind::PageHeader && !header_) header_ = &band;
      if (band.kind == BandKind::PageFooter && !footer_) footer_ = &band;
      if (band.kind == BandKind::Title && !title_) title_ = &band;
      if (band.kind == BandKind::Detail) details_.push_back(&band);
    }
  }

  // The number of pages the run reached.
  int Run() {
    if (report_.beforePrint) report_.beforePrint();
    StartPage();
    if (title_) PrintBand(*title_);
    bool more = true;
    if (report_.needData) report_.needData(more);
    // Without a row question, or with no detail band, the bands print once.
    if (details_.empty()) more = false;
    while (more) {
      for (ReportBand* band : details_) {
        if (y_ + band->height > FooterTop() && y_ > PageBodyTop()) {
          if (!EndPage(false)) return pages_;
          StartPage();
        }
        PrintBand(*band);
      }
      more = false;
      if (report_.needData) report_.needData(more);
    }
    EndPage(true);
    return pages_;
  }

 private:
  int FooterTop() const { return bottom_ - (footer_ ? footer_->height : 0); }
  int PageBodyTop() const { return pageBodyTop_; }

  void StartPage() {
    ++pages_;
    page_ = ReportPage();
    layingOut_ = !wanted_ || wanted_(pages_ - 1);
    y_ = top_;
    if (header_ && (pages_ > 1 || setup_.headerOnFirstPage)) PrintBand(*header_);
    pageBodyTop_ = y_;
  }

  // False when the run ends with this page.
  bool EndPage(bool last) {
    if (footer_ && !(last && !setup_.footerOnLastPage)) {
      y_ = FooterTop();
      PrintBand(*footer_);
    }
    return !layingOut_ || !take_ || take_(pages_ - 1, std::move(page_));
  }

  void PrintBand(ReportBand& band) {
    bool print = true;
    if (band.beforePrint) band.beforePrint(print);
    if (!print) return;
    if (std::none_of(band.items.begin(), band.items.end(),
                     [](const ReportItem& item) { return !item.flowsBelow.isEmpty(); })) {
      for (ReportItem& item : band.items)
        if (item.enabled) PlaceItem(item, band, y_ + item.top);
      y_ += band.height;
      return;
    }
    // Items that flow below another wait until that one is placed.
    std::map<QString, QRect> placed;
    std::vector<ReportItem*> pending;
    for (ReportItem& item : band.items)
      if (item.enabled) pending.push_back(&item);
    const auto above = [&band](const ReportItem& item) -> const ReportItem* {
      if (item.flowsBelow.isEmpty()) return nullptr;
      const ReportItem* other = band.Item(item.flowsBelow);
      return other && other->enabled && other != &item ? other : nullptr;
    };
    // A page that is not laid out measures only the items others flow below, so its breaks stay the same.
    const auto flowedBelow = [&band](const ReportItem& item) {
      return std::any_of(band.items.begin(), band.items.end(),
                         [&item](const ReportItem& other) { return other.enabled && other.flowsBelow == item.name; });
    };
    int grown = 0;
    bool ignoreFlow = false;
    while (!pending.empty()) {
      bool progress = false;
      for (auto it = pending.begin(); it != pending.end();) {
        ReportItem& item = **it;
        const ReportItem* over = ignoreFlow ? nullptr : above(item);
        const auto overPlace = over ? placed.find(over->name) : placed.end();
        if (over && overPlace == placed.end()) {
          ++it;
          continue;
        }
        int y = y_ + item.top;
        if (over) {
          const int designGap = item.top - (over->top + over->height);
          y = std::max(y, overPlace->second.bottom() + 1 + designGap);
          grown = std::max(grown, y - (y_ + item.top));
        }
        placed[item.name] = PlaceItem(item, band, y, flowedBelow(item));
        it = pending.erase(it);
        progress = true;
      }
      // A circle of names places the rest where they stand.
      if (!progress) ignoreFlow = true;
    }
    y_ += band.height + grown;
  }

  // Places one item at y on the page being laid out and gives its rectangle; on a page that is not laid
  // out a text is measured only when `measure` asks for its rectangle.
  QRect PlaceItem(ReportItem& item, const ReportBand& band, int y, bool measure = false) {
    const int x = left_ + (item.alignToBand ? (bandWidth_ - item.width) / 2 : item.left);
    QRect rect(x, y, item.width, item.height);
    if (item.kind == ReportItemKind::Image) {
      if (layingOut_) page_.images.push_back({item.name, rect, item.picture});
      return rect;
    }
    QString text = item.caption;
    if (item.kind == ReportItemKind::PageNumber) text = IntegerText(pages_);
    if (item.kind == ReportItemKind::DateTime) text = runTime_;
    if (item.onPrint) item.onPrint(text);
    if (layingOut_) {
      page_.texts.push_back(Place(item, band, text, x, y));
      return page_.texts.back().rect;
    }
    return measure ? Place(item, band, text, x, y).rect : rect;
  }

  PlacedText Place(const ReportItem& item, const ReportBand& band, const QString& text, int x, int y) const {
    const QFontMetricsF metrics(item.font);
    const int wrap = TextFlags(item.alignment, item.wordWrap, item.breakAnywhere);
    QRect rect(x, y, item.width, item.height);
    if (item.autoSize && !item.alignToBand) {
      // Grows to the text, wrapping at the band's right edge.
      const QRectF natural = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text);
      const int needed = int(std::ceil(natural.width()));
      if (item.keepInsideBand && !text.contains(u'\n') && x + needed > left_ + bandWidth_)
        rect.moveLeft(std::max(left_, left_ + bandWidth_ - needed));
      const int room = std::max(1, left_ + bandWidth_ - rect.left());
      const int width = std::min(room, needed);
      const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, std::max(width, 1), 1e6),
                                                  TextFlags(ReportAlignment::Left, item.wordWrap, item.breakAnywhere),
                                                  text);
      rect.setWidth(std::max(width, 1));
      rect.setHeight(std::max(item.height, int(std::ceil(wrapped.height()))));
    } else if (item.autoSize) {
      // Centred on the band: as wide as its text (at most the band), wrapping only beyond that.
      const QRectF natural = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::AlignLeft | Qt::AlignTop, text);
      const int width = std::max(1, std::min(bandWidth_, int(std::ceil(natural.width()))));
      const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, width, 1e6), wrap, text);
      rect = QRect(left_ + (bandWidth_ - width) / 2, y, width, std::max(item.height, int(std::ceil(wrapped.height()))));
    } else if (item.wordWrap) {
      // A fixed label wraps within its width; its height grows so no line is lost.
      const QRectF wrapped = metrics.boundingRect(QRectF(0, 0, item.width, 1e6),
                                                  TextFlags(item.alignment, true, item.breakAnywhere), text);
      rect.setHeight(std::max(item.height, int(std::ceil(wrapped.height()))));
    }
    return {item.name, band.name, text, rect, item.font, item.color, item.alignment, item.wordWrap, item.breakAnywhere};
  }

  Report& report_;
  const ReportPageSetup& setup_;
  const Report::PageWanted& wanted_;
  const Report::PageTaker& take_;
  ReportPage page_;
  int pages_ = 0;
  bool layingOut_ = true;
  ReportBand* header_ = nullptr;
  ReportBand* footer_ = nullptr;
  ReportBand* title_ = nullptr;
  std::vector<ReportBand*> details_;
  QString runTime_;
  int left_ = 0, top_ = 0, bottom_ = 0, bandWidth_ = 0;
  int y_ = 0, pageBodyTop_ = 0;
};

// A picture shown on fewer device pixels than it holds is first averaged down to the pixels it covers:
// drawn reduced as it is, it would keep only every n-th row and column and lose its thin lines.
void DrawPlacedImage(QPainter& painter, const PlacedImage& image) {
  const QImage& picture = image.picture;
  if (picture.isNull()) return;
  const QSizeF natural = picture.deviceIndependentSize();
  const QSizeF shown(std::min(natural.width(), qreal(image.rect.width())),
                     std::min(natural.height(), qreal(image.rect.height())));
  const qreal pictureRatio = picture.devicePixelRatio();
  const QRect source(0, 0, int(std::lround(shown.width() * pictureRatio)),
                     int(std::lround(shown.height() * pictureRatio)));
  const QTransform world = painter.worldTransform();
  const qreal deviceRatio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
  const QRectF target = world.mapRect(QRectF(image.rect.topLeft(), shown));
  const int left = int(std::lround(target.left() * deviceRatio));
  const int top = int(std::lround(target.top() * deviceRatio));
  const int width = int(std::lround(target.right() * deviceRatio)) - left;
  const int height = int(std::lround(target.bottom() * deviceRatio)) - top;
  const bool reduced = world.type() <= QTransform::TxScale && world.m11() > 0 && world.m22() > 0 &&
                       (width < source.width() || height < source.height());
  if (!reduced || width < 1 || height < 1 || source.isEmpty()) {
    painter.save();
    painter.setClipRect(image.rect);
    painter.drawImage(image.rect.topLeft(), picture);
    painter.restore();
    return;
  }
  QImage pixels = picture.copy(source).scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  pixels.setDevicePixelRatio(deviceRatio);
  painter.save();
  painter.resetTransform();
  painter.drawImage(QPointF(left / deviceRatio, top / deviceRatio), pixels);
  painter.restore();
}

void SetUpPrinter(QPrinter& printer, const ReportPageSetup& setup) {
  printer.setFullPage(true);
  printer.setPageLayout(QPageLayout(QPageSize(setup.paper), setup.orientation, QMarginsF(0, 0, 0, 0),
                                    QPageLayout::Millimeter));
}

}  // namespace

double ReportPageSetup::PageWidthMm() const { return PageSizeMm(*this).width(); }
double ReportPageSetup::PageHeightMm() const { return PageSizeMm(*this).height(); }
int ReportPageSetup::BandWidth() const {
  return MmToReportPixels(PageWidthMm() - marginsMm.left() - marginsMm.right());
}
int ReportPageSetup::BandsHeight() const {
  return MmToReportPixels(PageHeightMm() - marginsMm.top() - marginsMm.bottom());
}

QFont ReportFont(const QString& family, int points, bool bold, bool underline, bool italic) {
  // "Symbol" texts are written as Unicode letters, so they take the ordinary report face.
  QFont font = ProgramFont(PrintFamily(family), std::max(1, int(std::lround(points * 96.0 / 72.0))), bold);
  font.setUnderline(underline);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

ReportItem PageLabel(const QString& name, int numberLeft, int top, const QFont& font) {
  ReportItem item;
  item.name = name;
  item.caption = QStringLiteral("Page");
  const QFontMetricsF metrics(font);
  item.width = int(std::ceil(metrics.horizontalAdvance(item.caption)));
  item.left = numberLeft - int(std::lround(metrics.horizontalAdvance(item.caption + u' ')));
  item.top = top;
  item.height = 17;
  item.font = font;
  return item;
}

QString SymbolFontText(const QString& latin) {
  static const char16_t lower[] = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ";
  static const char16_t upper[] = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ";
  QString out;
  out.reserve(latin.size());
  for (const QChar c : latin) {
    if (c >= u'a' && c <= u'z')
      out += QChar(lower[c.unicode() - u'a']);
    else if (c >= u'A' && c <= u'Z')
      out += QChar(upper[c.unicode() - u'A']);
    else if (c == QChar(0xAE))
      out += QChar(0x2192);
    else
      out += c;
  }
  return out;
}

ReportItem* ReportBand::Item(const QString& itemName) {
  for (ReportItem& item : items)
    if (item.name == itemName) return &item;
  return nullptr;
}

ReportItem& ReportBand::Add(ReportItem item) {
  items.push_back(std::move(item));
  return items.back();
}

QStringList ReportPage::Texts() const {
  QStringList out;
  for (const PlacedText& t : texts) out << t.text;
  return out;
}

const PlacedText* ReportPage::Find(const QString& itemName) const {
  for (const PlacedText& t : texts)
    if (t.itemName == itemName) return &t;
  return nullptr;
}

int ReportPage::Count(const QString& itemName) const {
  return int(std::count_if(texts.begin(), texts.end(), [&](const PlacedText& t) { return t.itemName == itemName; }));
}

Report::Report(QString reportName) : name(std::move(reportName)) {}

ReportBand* Report::Band(const QString& bandName) {
  for (ReportBand& band : bands)
    if (band.name == bandName) return &band;
  return nullptr;
}

ReportBand& Report::AddBand(ReportBand band) {
  bands.push_back(std::move(band));
  return bands.back();
}

ReportItem* Report::Item(const QString& itemName) {
  for (ReportBand& band : bands)
    if (ReportItem* item = band.Item(itemName)) return item;
  return nullptr;
}

int Report::RunPages(const PageWanted& wanted, const PageTaker& take) {
  // The record keeps the first pages of a run that lays out its first page.
  const bool record = !wanted || wanted(0);
  if (record) last_ = ReportDocument{setup, {}};
  const PageTaker recordAndTake = [&](int index, ReportPage&& page) {
    if (record && index == int(last_.pages.size()) && index < kRecordedPages) last_.pages.push_back(page);
    return !take || take(index, std::move(page));
  };
  return Layout(*this, wanted, recordAndTake).Run();
}

ReportDocument Report::Run() {
  ReportDocument doc;
  doc.setup = setup;
  RunPages({}, [&doc](int, ReportPage&& page) {
    doc.pages.push_back(std::move(page));
    return true;
  });
  last_ = doc;
  return doc;
}

void DrawReportPage(QPainter& painter, const ReportPage& page, double scale) {
  painter.save();
  painter.scale(scale, scale);
  for (const PlacedImage& image : page.images) DrawPlacedImage(painter, image);
  for (const PlacedText& text : page.texts) {
    painter.setFont(text.font);
    painter.setPen(text.color);
    painter.drawText(text.rect, TextFlags(text.alignment, text.wordWrap, text.breakAnywhere), text.text);
  }
  painter.restore();
}

void DrawReportPage(QPainter& painter, const ReportDocument& document, int pageIndex, double scale) {
  if (pageIndex < 0 || pageIndex >= int(document.pages.size())) return;
  DrawReportPage(painter, document.pages[size_t(pageIndex)], scale);
}

bool DrawReportDocument(QPagedPaintDevice& device, QPainter& painter, const ReportDocument& document) {
  const double scale = device.logicalDpiX() / 96.0;
  for (int i = 0; i < int(document.pages.size()); ++i) {
    if (i > 0 && !device.newPage()) return false;
    DrawReportPage(painter, document, i, scale);
  }
  return true;
}

bool DrawReportRun(QPagedPaintDevice& device, QPainter& painter, Report& report) {
  const double scale = device.logicalDpiX() / 96.0;
  bool drawn = true;
  report.RunPages({}, [&](int index, ReportPage&& page) {
    if (index > 0 && !device.newPage()) return drawn = false;
    DrawReportPage(painter, page, scale);
    return true;
  });
  return drawn;
}

bool Report::Print(QPrinter& printer) {
  SetUpPrinter(printer, setup);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const bool drawn = DrawReportRun(printer, painter, *this);
  return painter.end() && drawn;
}

bool Report::WritePdf(const QString& fileName) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  bool drawn = false;
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(setup.paper), setup.orientation, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    QPainter painter;
    if (painter.begin(&writer)) {
      drawn = DrawReportRun(writer, painter, *this);
      drawn = painter.end() && drawn;
    }
  }
  // The old file stays until the new one is written whole.
  return drawn && WriteFileAtomically(fileName, pdf.data());
}

void Report::ShowPreview() {
  const std::function<void()> after = afterPreview;  // it may release the object that owns this report
  if (PreviewHook()) {
    const ReportPreviewHook hook = PreviewHook();
    hook(*this);
  } else {
    ReportPreviewWindow window(*this);
    ShowForm(&window, 1);
  }
  if (after) after();
}

ReportPreviewHook SetReportPreviewHook(ReportPreviewHook hook) {
  ReportPreviewHook old = PreviewHook();
  PreviewHook() = std::move(hook);
  return old;
}

}  // namespace kv
