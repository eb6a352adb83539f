#include "reports/graph_picture_report.h"

#include <algorithm>
#include <limits>

#include "core/window_keys.h"

namespace kv {

QPointer<TForm24> Form24;

namespace {

const QString kImageName = QStringLiteral("QRImage1");

[[maybe_unused]] const bool form24ResetRegistered = RegisterReportObjectReset(Form24);

int ClampedToInt(qint64 value) {
  return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

TForm24::TForm24(QObject* parent) : QObject(parent), Rep(QStringLiteral("Rep")), QRImage1(*this) {
  setObjectName(kGraphPictureReport.ObjectName());

  Rep.setup.paper = QPageSize::A4;
  Rep.setup.orientation = QPageLayout::Landscape;
  Rep.setup.marginsMm = QMarginsF(10.0, 10.0, 10.0, 10.0);
  Rep.setup.headerOnFirstPage = true;
  Rep.setup.footerOnLastPage = true;
  Rep.setup.printIfEmpty = true;

  // The page's own items live in the title band, placed back from page to band pixels.
  const QPoint origin = BandOrigin();
  ReportBand band{QStringLiteral("QRBand1"), BandKind::Title, 40};
  ReportItem image;
  image.name = kImageName;
  image.kind = ReportItemKind::Image;
  image.autoSize = false;
  band.Add(std::move(image));
  ReportItem label;
  label.name = QStringLiteral("QRLbl_Graph");
  label.caption = QStringLiteral("Graph");
  label.left = 40 - origin.x();
  label.top = 16 - origin.y();
  label.height = 22;
  label.font = ReportFont("Arial", 14, true);
  band.Add(std::move(label));
  Rep.AddBand(std::move(band));
  QRImage1.SetBounds(104, 104, 241, 193);

  Rep.beforePrint = [this] { RepBeforePrint(); };
  Rep.afterPreview = [this] { RepAfterPreview(); };
}

QPoint TForm24::BandOrigin() const {
  return {MmToReportPixels(Rep.setup.marginsMm.left()), MmToReportPixels(Rep.setup.marginsMm.top())};
}

void TForm24::RepBeforePrint() {
  if (ReportItem* label = Rep.Item(QStringLiteral("QRLbl_Graph"))) label->caption.clear();
}

void TForm24::RepAfterPreview() { ReleaseReportObject(Form24, this); }

ReportItem& TForm24::PageImage::Item() const { return *page_.Rep.Item(kImageName); }

QRect TForm24::PageImage::Bounds() const {
  const ReportItem& item = Item();
  return QRect(page_.BandOrigin() + QPoint(item.left, item.top), QSize(item.width, item.height));
}

void TForm24::PageImage::SetBounds(int Left, int Top, int Width, int Height) {
  ReportItem& item = Item();
  const QPoint origin = page_.BandOrigin();
  item.left = ClampedToInt(qint64(Left) - origin.x());
  item.top = ClampedToInt(qint64(Top) - origin.y());
  item.width = std::max(0, Width);
  item.height = std::max(0, Height);
}

QImage& TForm24::PageImage::Picture() {
  ReportItem& item = Item();
  if (item.picture.isNull() && item.width > 0 && item.height > 0) {
    item.picture = QImage(item.width, item.height, QImage::Format_RGB32);
    item.picture.fill(Qt::white);
  }
  return item.picture;
}

void TForm24::PageImage::SetPicture(const QImage& picture) { Item().picture = picture; }

}  // namespace kv
