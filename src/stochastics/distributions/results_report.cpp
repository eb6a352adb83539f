#include "stochastics/distributions/results_report.h"

#include <QListWidget>

#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "platform/mask_edit.h"
#include "stochastics/distributions/binomial_window.h"
#include "stochastics/distributions/hypergeometric_window.h"
#include "stochastics/distributions/poisson_window.h"
#include "stochastics/distributions/results_view.h"

namespace kv {

QPointer<TForm35> Form35;

namespace {

[[maybe_unused]] const bool form35ResetRegistered = RegisterReportObjectReset(Form35);

ReportItem ReportLabel(const QString& name, int left, int top, const QFont& font, const QString& caption = {}) {
  ReportItem item;
  item.name = name;
  item.left = left;
  item.top = top;
  item.width = 80;
  item.height = 17;
  item.font = font;
  item.caption = caption;
  return item;
}

// The detail cells and the list each prints, left to right.
struct ReportColumn {
  const char* label;
  int left;
  QListWidget* TForm27::*list;
};
constexpr ReportColumn kColumns[] = {
    {"QRLabel1", 0, &TForm27::Lb_Bis},         {"QRLabel2", 144, &TForm27::Lb_Genau},
    {"QRLabel8", 320, &TForm27::Lb_Mindestens}, {"QRLabel9", 496, &TForm27::Lb_Mehr},
    {"QRLabel10", 648, &TForm27::Lb_Weniger},
};

QString FieldText(const MaskEdit* field, bool trimmed) {
  if (!field) return {};
  return trimmed ? field->Text().trimmed() : field->Text();
}

}  // namespace

TForm35::TForm35(QObject* parent) : QObject(parent), Mode(PrintMode), Rep(QStringLiteral("Rep")) {
  setObjectName(kResultsReport.ObjectName());
  Rep.setup.paper = QPageSize::A4;
  Rep.setup.orientation = QPageLayout::Portrait;

  ReportBand header{QStringLiteral("QRBand1"), BandKind::PageHeader, 160};
  ReportItem title = ReportLabel(QStringLiteral("QRLabel3"), 0, 16, ReportFont("Arial", 14, true, true));
  title.alignToBand = true;
  title.alignment = ReportAlignment::Center;
  header.Add(title);
  const int rows[3] = {56, 80, 104};
  for (int i = 0; i < 3; ++i) {
    header.Add(ReportLabel(QStringLiteral("QRLabel%1").arg(11 + i), 8, rows[i], ReportFont("Arial", 10, true)));
    header.Add(ReportLabel(QStringLiteral("QRLabel%1").arg(14 + i), 48, rows[i], ReportFont("Arial", 10, true)));
  }
  const int heads[5] = {24, 176, 344, 520, 672};
  for (int i = 0; i < 5; ++i)
    header.Add(ReportLabel(QStringLiteral("QRLabel%1").arg(17 + i), heads[i], 136, ReportFont("Arial", 10, true, true),
                           QStringLiteral("p%1").arg(i + 1)));
  header.beforePrint = [this](bool&) { QRBand1BeforePrint(); };
  Rep.AddBand(std::move(header));

  ReportBand detail{QStringLiteral("QRBand2"), BandKind::Detail, 18};
  for (int i = 0; i < 5; ++i) {
    ReportItem cell = ReportLabel(QString::fromLatin1(kColumns[i].label), kColumns[i].left, 0,
                                  ReportFont("Arial", 8, true));
    cell.onPrint = [this, i](QString& text) { text = Cell(i); };
    // A long value of the last column ends at the page's edge instead of wrapping onto the next row.
    cell.wordWrap = false;
    cell.keepInsideBand = true;
    detail.Add(std::move(cell));
  }
  Rep.AddBand(std::move(detail));

  Rep.beforePrint = [this] { ReportRow = 0; };
  // One detail row per line of the "exactly" list.
  Rep.needData = [this](bool& moreData) {
    const int lines = Form27 ? Form27->Lb_Genau->count() : 0;
    moreData = ReportRow < lines;
    if (moreData) ++ReportRow;
  };
  Rep.afterPreview = [this] { ReleaseReportObject(Form35, this); };
}

QString TForm35::Cell(int column) const {
  if (!Form27) return QStringLiteral(" ");
  const QListWidget* list = Form27->*kColumns[column].list;
  const QListWidgetItem* item = list->item(ReportRow - 1);
  return QStringLiteral(" ") + (item ? item->text() : QString());
}

void TForm35::QRBand1BeforePrint() {
  const auto set = [this](const char* name, const QString& caption) {
    if (ReportItem* item = Rep.Item(QString::fromLatin1(name))) item->caption = caption;
  };
  const auto show = [this](const char* name, bool shown) {
    if (ReportItem* item = Rep.Item(QString::fromLatin1(name))) item->enabled = shown;
  };
  for (const char* name : {"QRLabel13", "QRLabel16"}) show(name, true);
  QString title;
  QStringList captions;
  const DistributionWindow* window = nullptr;
  bool trimmed = false;
  switch (Mode) {
    case 0:
      title = QStringLiteral("Probabilities - Binomial distribution");
      captions = {QStringLiteral("n:"), QStringLiteral("p:"), QStringLiteral("x:")};
      window = Form26.data();
      trimmed = true;
      break;
    case 1:
      title = QStringLiteral("Probabilities - Poisson distribution");
      captions = {SymbolFontText(QStringLiteral("m")) + QStringLiteral(":"), QStringLiteral("x:")};
      window = Form28.data();
      break;
    case 2:
      title = QStringLiteral("Probabilities - Hypergeometric distribution");
      captions = {QStringLiteral("N:"), QStringLiteral("d:"), QStringLiteral("n:")};
      window = Form29.data();
      break;
    default:
      return;
  }
  set("QRLabel3", title);
  const char* const captionItems[3] = {"QRLabel11", "QRLabel12", "QRLabel13"};
  const char* const valueItems[3] = {"QRLabel14", "QRLabel15", "QRLabel16"};
  for (int i = 0; i < 3; ++i) {
    if (i >= captions.size()) {
      show(captionItems[i], false);
      show(valueItems[i], false);
      continue;
    }
    set(captionItems[i], captions[i]);
    if (window) set(valueItems[i], FieldText(window->Field(i), trimmed));
  }
}

}  // namespace kv
