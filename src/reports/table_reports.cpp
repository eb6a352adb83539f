// The shared report object Form21 with its reports Rep_1, Rep_2 and Rep_3.
#include "reports/table_reports.h"

#include <QHash>
#include <array>
#include <exception>
#include <span>
#include <utility>

#include "core/messages.h"
#include "core/shared_state.h"
#include "core/window_helpers.h"
#include "core/window_keys.h"
#include "reports/result_sheet.h"

namespace kv {

QStringList ReportList1;
QStringList ReportList2;
QStringList ReportList3;
QStringList ReportList4;
QStringList ReportList5;
QStringList ReportList6;
QStringList ReportList7;
qint32 ReportRowIndex = 0;
QPointer<TForm21> Form21;

namespace {

std::array<QStringList*, 7> RowLists() {
  return {&ReportList1, &ReportList2, &ReportList3, &ReportList4, &ReportList5, &ReportList6, &ReportList7};
}

void ClearRowLists() {
  for (QStringList* list : RowLists()) list->clear();
}

[[maybe_unused]] const bool unit21ResetRegistered = RegisterStateReset([] {
  ClearRowLists();
  ReportRowIndex = 0;
});
[[maybe_unused]] const bool form21ResetRegistered = RegisterReportObjectReset(Form21);

enum DesignFont {
  kArial16bu,
  kArial12bu,
  kArial12b,
  kArial10b,
  kArial10bu,
  kArial10,
  kCourier10b,
  kSymbol10b
};

QFont FontOf(DesignFont font) {
  switch (font) {
    case kArial16bu:
      return ReportFont(QStringLiteral("Arial"), 16, true, true);
    case kArial12bu:
      return ReportFont(QStringLiteral("Arial"), 12, true, true);
    case kArial12b:
      return ReportFont(QStringLiteral("Arial"), 12, true);
    case kArial10b:
      return ReportFont(QStringLiteral("Arial"), 10, true);
    case kArial10bu:
      return ReportFont(QStringLiteral("Arial"), 10, true, true);
    case kArial10:
      return ReportFont(QStringLiteral("Arial"), 10);
    case kCourier10b:
      return ReportFont(QStringLiteral("Courier New"), 10, true);
    case kSymbol10b:
      return ReportFont(QStringLiteral("Symbol"), 10, true);
  }
  return ReportFont(QStringLiteral("Arial"), 10);
}

constexpr int kCentred = -1;         // a title label: fixed size, centred on the band
constexpr char kArrow[] = "\u00AE";  // the Symbol font's right arrow

struct LabelDesign {
  const char* name;
  int left, top, width, height;
  DesignFont font;
  const char* caption;  // null: the label's own name
  bool enabled;
};

constexpr LabelDesign kBand1[] = {
    {"QRLabel1", kCentred, 8, 629, 25, kArial16bu, "Saved formulae", true},
    {"QRLabel6", 8, 88, 76, 20, kArial12bu, nullptr, true},
    {"QRLabel7", 200, 88, 76, 20, kArial12bu, nullptr, true},
    {"QRLabel8", 384, 88, 76, 20, kArial12bu, nullptr, true},
    {"QRLabel9", 568, 88, 76, 20, kArial12bu, nullptr, true},
    {"QRLabel31", 8, 56, 70, 17, kArial10b, nullptr, true},
    {"QRLabel32", 136, 56, 70, 17, kArial10b, nullptr, true},
    {"QRLabel33", 272, 56, 70, 17, kArial10b, nullptr, true},
    {"QRLabel34", 440, 56, 70, 17, kArial10b, nullptr, true},
    {"QRLabel35", 584, 56, 70, 17, kArial10b, nullptr, true},
    {"QRLabel157", 16, 12, 94, 20, kArial12b, nullptr, false},
    {"QRLabel158", 544, 32, 77, 17, kArial10b, nullptr, false},
    {"QRLabel159", 568, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel160", 552, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel161", 608, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel162", 544, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel163", 544, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel164", 544, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel165", 544, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel166", 544, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel167", 568, 32, 77, 17, kArial10b, "QRLabel158", false},
    {"QRLabel168", 568, 40, 77, 17, kArial10b, "QRLabel158", false},
};

constexpr LabelDesign kBand2[] = {
    {"QRLabel2", 0, 8, 65, 19, kCourier10b, nullptr, true},
    {"QRLabel4", 192, 8, 65, 19, kCourier10b, nullptr, true},
    {"QRLabel5", 376, 8, 65, 19, kCourier10b, nullptr, true},
    {"QRLabel10", 560, 8, 73, 19, kCourier10b, nullptr, true},
};

constexpr LabelDesign kBand4[] = {
    {"QRLabel124", kCentred, 8, 629, 25, kArial16bu, nullptr, true},
    {"QRLabel125", 8, 88, 77, 17, kArial10b, nullptr, true},
    {"QRLabel126", 272, 168, 77, 17, kArial10b, nullptr, true},
    {"QRLabel127", 272, 88, 77, 17, kArial10b, nullptr, true},
    {"QRLabel128", 520, 168, 77, 17, kArial10b, nullptr, true},
    {"QRLabel129", 8, 56, 77, 17, kArial10b, nullptr, true},
    {"QRLabel130", 272, 128, 77, 17, kArial10b, nullptr, true},
    {"QRLabel131", 272, 56, 77, 17, kArial10b, nullptr, true},
    {"QRLabel132", 520, 128, 77, 17, kArial10b, nullptr, true},
    {"QRLabel133", 520, 56, 77, 17, kArial10b, nullptr, true},
    {"QRLabel139", 520, 88, 77, 17, kArial10b, nullptr, true},
    {"QRLabel140", 8, 128, 77, 17, kArial10b, nullptr, true},
    {"QRLabel145", 8, 168, 77, 17, kArial10b, nullptr, true},
    {"QRLabel141", 0, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel142", 184, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel143", 368, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel144", 560, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel146", 120, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel147", 240, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel148", 360, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel149", 488, 208, 94, 20, kArial12bu, nullptr, true},
    {"QRLabel150", 616, 208, 94, 20, kArial12bu, nullptr, true},
};

constexpr LabelDesign kBand5[] = {
    {"QRLabel134", 0, 8, 81, 19, kCourier10b, nullptr, true},
    {"QRLabel135", 192, 8, 81, 19, kCourier10b, nullptr, true},
    {"QRLabel136", 376, 8, 81, 19, kCourier10b, nullptr, true},
    {"QRLabel137", 560, 8, 81, 19, kCourier10b, nullptr, true},
    {"QRLabel151", 120, 8, 81, 17, kCourier10b, nullptr, true},
    {"QRLabel152", 240, 8, 81, 17, kCourier10b, nullptr, true},
    {"QRLabel153", 360, 8, 81, 17, kCourier10b, nullptr, true},
    {"QRLabel154", 488, 8, 81, 17, kCourier10b, nullptr, true},
    {"QRLabel155", 616, 8, 81, 17, kCourier10b, nullptr, true},
};

constexpr LabelDesign kBand7[] = {
    {"QRLabel11", 120, 128, 70, 17, kArial10b, nullptr, false},
    {"QRLabel12", 120, 360, 70, 17, kArial10b, nullptr, false},
    {"QRLabel13", 264, 128, 70, 17, kArial10b, nullptr, false},
    {"QRLabel14", 400, 128, 70, 17, kArial10b, nullptr, false},
    {"QRLabel15", 264, 360, 70, 17, kArial10b, nullptr, false},
    {"QRLabel16", 416, 360, 70, 17, kArial10b, nullptr, false},
    {"QRLabel17", 24, 192, 70, 17, kArial10b, nullptr, false},
    {"QRLabel18", 24, 224, 70, 17, kArial10b, nullptr, false},
    {"QRLabel19", 24, 256, 70, 17, kArial10b, nullptr, false},
    {"QRLabel20", 24, 424, 70, 17, kArial10b, nullptr, false},
    {"QRLabel21", kCentred, 24, 664, 25, kArial16bu, "Vector", true},
    {"QRLabel22", 24, 456, 70, 17, kArial10b, nullptr, false},
    {"QRLabel23", 184, 224, 70, 17, kArial10b, nullptr, false},
    {"QRLabel24", 328, 224, 70, 17, kArial10b, nullptr, false},
    {"QRLabel25", 184, 456, 70, 17, kArial10b, nullptr, false},
    {"QRLabel26", 112, 192, 70, 17, kArial10b, nullptr, false},
    {"QRLabel27", 112, 224, 70, 17, kArial10b, nullptr, false},
    {"QRLabel28", 112, 256, 70, 17, kArial10b, nullptr, false},
    {"QRLabel29", 256, 192, 70, 17, kArial10b, nullptr, false},
    {"QRLabel36", 256, 224, 70, 17, kArial10b, nullptr, false},
    {"QRLabel37", 256, 256, 70, 17, kArial10b, nullptr, false},
    {"QRLabel38", 408, 192, 70, 17, kArial10b, nullptr, false},
    {"QRLabel39", 408, 224, 70, 17, kArial10b, nullptr, false},
    {"QRLabel40", 408, 256, 70, 17, kArial10b, nullptr, false},
    {"QRLabel41", 112, 424, 70, 17, kArial10b, nullptr, false},
    {"QRLabel42", 112, 456, 70, 17, kArial10b, nullptr, false},
    {"QRLabel43", 112, 488, 70, 17, kArial10b, nullptr, false},
    {"QRLabel44", 256, 424, 70, 17, kArial10b, nullptr, false},
    {"QRLabel45", 256, 456, 70, 17, kArial10b, nullptr, false},
    {"QRLabel46", 256, 488, 70, 17, kArial10b, nullptr, false},
    {"QRLabel47", 408, 424, 70, 17, kArial10b, nullptr, false},
    {"QRLabel48", 408, 456, 70, 17, kArial10b, nullptr, false},
    {"QRLabel49", 408, 488, 70, 17, kArial10b, nullptr, false},
    {"QRLabel50", 328, 456, 70, 17, kArial10b, nullptr, false},
    {"QRLabel51", 24, 488, 70, 17, kArial10b, nullptr, false},
    {"QRLabel52", 120, 104, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel53", 256, 104, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel54", 400, 104, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel55", 112, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel56", 136, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel57", 160, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel58", 24, 360, 70, 17, kArial10b, nullptr, false},
    {"QRLabel59", 24, 392, 70, 17, kArial10b, nullptr, false},
    {"QRLabel60", 248, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel61", 272, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel62", 296, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel63", 408, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel64", 432, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel65", 456, 336, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel66", 24, 560, 70, 17, kArial10b, nullptr, false},
    {"QRLabel67", 24, 592, 70, 17, kArial10b, nullptr, false},
    {"QRLabel68", 24, 624, 70, 17, kArial10b, nullptr, false},
    {"QRLabel69", 24, 656, 70, 17, kArial10b, nullptr, false},
    {"QRLabel70", 24, 688, 70, 17, kArial10b, nullptr, false},
    {"QRLabel71", 24, 720, 70, 17, kArial10b, nullptr, false},
    {"QRLabel72", 24, 752, 70, 17, kArial10b, nullptr, false},
    {"QRLabel73", 24, 784, 70, 17, kArial10b, nullptr, false},
    {"QRLabel74", 24, 128, 70, 17, kArial10b, nullptr, false},
    {"QRLabel75", 24, 160, 70, 17, kArial10b, nullptr, false},
    {"QRLabel76", 424, 104, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel77", 112, 624, 70, 17, kArial10b, nullptr, false},
    {"QRLabel78", 112, 656, 70, 17, kArial10b, nullptr, false},
    {"QRLabel79", 112, 688, 70, 17, kArial10b, nullptr, false},
    {"QRLabel80", 280, 656, 70, 17, kArial10b, nullptr, false},
    {"QRLabel81", 280, 688, 70, 17, kArial10b, nullptr, false},
    {"QRLabel82", 280, 720, 70, 17, kArial10b, nullptr, false},
    {"QRLabel83", 112, 720, 70, 17, kArial10b, nullptr, false},
    {"QRLabel84", 280, 592, 70, 17, kArial10b, nullptr, false},
    {"QRLabel85", 112, 560, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel86", 280, 560, 15, 17, kSymbol10b, kArrow, false},
    {"QRLabel87", 112, 160, 70, 17, kArial10b, nullptr, false},
    {"QRLabel88", 256, 160, 70, 17, kArial10b, nullptr, false},
    {"QRLabel89", 408, 160, 70, 17, kArial10b, nullptr, false},
    {"QRLabel90", 24, 288, 70, 17, kArial10b, nullptr, false},
    {"QRLabel91", 112, 288, 70, 17, kArial10b, nullptr, false},
    {"QRLabel92", 256, 288, 70, 17, kArial10b, nullptr, false},
    {"QRLabel93", 408, 288, 70, 17, kArial10b, nullptr, false},
    {"QRLabel94", 24, 320, 70, 17, kArial10b, nullptr, false},
    {"QRLabel95", 112, 320, 70, 17, kArial10b, nullptr, false},
    {"QRLabel96", 256, 320, 70, 17, kArial10b, nullptr, false},
    {"QRLabel97", 408, 320, 70, 17, kArial10b, nullptr, false},
    {"QRLabel98", 112, 392, 70, 17, kArial10b, nullptr, false},
    {"QRLabel99", 256, 392, 70, 17, kArial10b, nullptr, false},
    {"QRLabel100", 408, 392, 77, 17, kArial10b, nullptr, false},
    {"QRLabel101", 24, 520, 77, 17, kArial10b, nullptr, false},
    {"QRLabel102", 192, 128, 77, 17, kArial10b, nullptr, true},
    {"QRLabel103", 184, 160, 77, 17, kArial10b, nullptr, true},
    {"QRLabel104", 184, 192, 77, 17, kArial10b, nullptr, true},
    {"QRLabel105", 336, 128, 77, 17, kArial10b, nullptr, true},
    {"QRLabel106", 336, 160, 77, 17, kArial10b, nullptr, true},
    {"QRLabel107", 336, 192, 77, 17, kArial10b, nullptr, true},
    {"QRLabel108", 24, 96, 77, 17, kArial10bu, nullptr, true},
    {"QRLabel109", 192, 592, 77, 17, kArial10b, nullptr, false},
    {"QRLabel110", 192, 656, 77, 17, kArial10b, nullptr, false},
    {"QRLabel111", 280, 624, 77, 17, kArial10b, nullptr, false},
    {"QRLabel112", 352, 624, 77, 17, kArial10b, nullptr, true},
    {"QRLabel113", 112, 520, 77, 17, kArial10b, nullptr, false},
    {"QRLabel114", 256, 520, 77, 17, kArial10b, nullptr, false},
    {"QRLabel115", 24, 816, 77, 17, kArial10b, nullptr, false},
    {"QRLabel116", 24, 848, 77, 17, kArial10b, nullptr, false},
    {"QRLabel117", 24, 880, 77, 17, kArial10b, nullptr, false},
    {"QRLabel118", 24, 912, 77, 17, kArial10b, nullptr, false},
    {"QRLabel119", 24, 944, 77, 17, kArial10b, nullptr, false},
    {"QRLabel120", 24, 976, 77, 17, kArial10b, nullptr, false},
    {"QRLabel121", 24, 1000, 77, 17, kArial10b, nullptr, false},
    {"QRLabel122", 72, 296, 77, 17, kArial10b, nullptr, false},
    {"QRLabel123", 256, 296, 77, 17, kArial10b, nullptr, false},
    {"QRLabel156", 192, 624, 77, 17, kArial10b, nullptr, false},
};

ReportPageSetup SharedPageSetup() {
  ReportPageSetup setup;
  setup.paper = QPageSize::A4;
  setup.orientation = QPageLayout::Portrait;
  setup.marginsMm = QMarginsF(10.0, 10.0, 10.0, 10.0);
  setup.headerOnFirstPage = true;
  setup.footerOnLastPage = true;
  setup.printIfEmpty = false;
  return setup;
}

ReportItem MakeLabel(const LabelDesign& design, int bandWidth) {
  ReportItem item;
  item.name = QString::fromLatin1(design.name);
  item.kind = ReportItemKind::Label;
  item.caption = design.caption ? QString::fromUtf8(design.caption) : item.name;
  item.top = design.top;
  item.width = design.width;
  item.height = design.height;
  item.font = FontOf(design.font);
  item.enabled = design.enabled;
  if (design.left == kCentred) {
    item.alignToBand = true;
    item.left = (bandWidth - design.width) / 2;
    item.autoSize = false;
    item.alignment = ReportAlignment::Center;
  } else {
    item.left = design.left;
  }
  return item;
}

ReportBand MakeBand(const QString& name, BandKind kind, int height, const QFont& font,
                    std::span<const LabelDesign> labels, int bandWidth) {
  ReportBand band;
  band.name = name;
  band.kind = kind;
  band.height = height;
  band.font = font;
  for (const LabelDesign& design : labels) band.Add(MakeLabel(design, bandWidth));
  return band;
}

// "Page" and the page number right of it.
ReportBand MakeFooter(const QString& name, int height, const QString& pageNumberName,
                      const QString& labelName) {
  ReportBand band;
  band.name = name;
  band.kind = BandKind::PageFooter;
  band.height = height;
  band.font = ReportFont(QStringLiteral("Arial"), 10);
  ReportItem number;
  number.name = pageNumberName;
  number.kind = ReportItemKind::PageNumber;
  number.left = 656;
  number.top = 16;
  number.width = 61;
  number.height = 17;
  number.font = ReportFont(QStringLiteral("Arial"), 10);
  ReportItem label = PageLabel(labelName, number.left, number.top, ReportFont(QStringLiteral("Arial"), 10));
  band.Add(std::move(number));
  band.Add(std::move(label));
  return band;
}

using CellHandler = void (TForm21::*)(QString&);

const QHash<QString, CellHandler>& CellHandlers() {
  static const QHash<QString, CellHandler> handlers = {
      {QStringLiteral("QRLabel2"), &TForm21::QRLabel2Print},
      {QStringLiteral("QRLabel134"), &TForm21::QRLabel2Print},
      {QStringLiteral("QRLabel4"), &TForm21::QRLabel4Print},
      {QStringLiteral("QRLabel135"), &TForm21::QRLabel4Print},
      {QStringLiteral("QRLabel151"), &TForm21::QRLabel4Print},
      {QStringLiteral("QRLabel5"), &TForm21::QRLabel5Print},
      {QStringLiteral("QRLabel136"), &TForm21::QRLabel5Print},
      {QStringLiteral("QRLabel152"), &TForm21::QRLabel5Print},
      {QStringLiteral("QRLabel10"), &TForm21::QRLabel10Print},
      {QStringLiteral("QRLabel137"), &TForm21::QRLabel10Print},
      {QStringLiteral("QRLabel153"), &TForm21::QRLabel10Print},
      {QStringLiteral("QRLabel154"), &TForm21::QRLabel154Print},
      {QStringLiteral("QRLabel155"), &TForm21::QRLabel155Print},
  };
  return handlers;
}

// A mode's step must not stop the report run: a failing step ends that step alone.
void RunStep(const std::function<void(TForm21&)>& step, TForm21& form) {
  if (!step) return;
  const std::function<void(TForm21&)> copy = step;
  try {
    copy(form);
  } catch (...) {
  }
}

}  // namespace

Form21Report::Form21Report(TForm21& owner, QString reportName)
    : Report(std::move(reportName)), owner_(owner) {}

void Form21Report::ShowPreview() {
  if (owner_.previewOpen_) return;
  const QPointer<TForm21> owner(&owner_);
  owner_.previewOpen_ = true;
  try {
    Report::ShowPreview();
  } catch (...) {
    if (owner) {
      owner->previewOpen_ = false;
      owner->Rep_1AfterPreview();
    }
    throw;
  }
  if (owner) owner->previewOpen_ = false;
}

TForm21::TForm21(QObject* parent)
    : QObject(parent),
      Rep_1(*this, QStringLiteral("Rep_1")),
      Rep_2(*this, QStringLiteral("Rep_2")),
      Rep_3(*this, QStringLiteral("Rep_3")),
      mode_(PrintMode) {
  setObjectName(kTableReports.ObjectName());
  BuildReports();
}

TForm21::~TForm21() = default;

Form21Report& TForm21::ReportOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::Rep_1:
      return Rep_1;
    case ReportKind::Rep_2:
      return Rep_2;
    case ReportKind::Rep_3:
      return Rep_3;
  }
  return Rep_1;
}

void TForm21::BuildReports() {
  const QFont reportFont = ReportFont(QStringLiteral("Arial"), 10);
  for (Form21Report* report : {&Rep_1, &Rep_2, &Rep_3}) {
    report->setup = SharedPageSetup();
    report->beforePrint = [this] { Rep_1BeforePrint(); };
    report->needData = [this](bool& moreData) { Rep_1NeedData(moreData); };
    report->afterPreview = [this] { Rep_1AfterPreview(); };
  }
  const int width = Rep_1.setup.BandWidth();

  Rep_1.AddBand(MakeBand(QStringLiteral("QRBand1"), BandKind::PageHeader, 113, reportFont, kBand1, width))
      .beforePrint = [this](bool& printBand) { QRBand1BeforePrint(printBand); };
  Rep_1.AddBand(MakeBand(QStringLiteral("QRBand2"), BandKind::Detail, 26, reportFont, kBand2, width));
  Rep_1.AddBand(
      MakeFooter(QStringLiteral("QRBand3"), 41, QStringLiteral("QRSysData3"), QStringLiteral("QRLabel3")));

  Rep_3.AddBand(MakeBand(QStringLiteral("QRBand4"), BandKind::PageHeader, 227, reportFont, kBand4, width))
      .beforePrint = [this](bool& printBand) { QRBand1BeforePrint(printBand); };
  Rep_3.AddBand(MakeBand(QStringLiteral("QRBand5"), BandKind::Detail, 26, reportFont, kBand5, width));
  Rep_3.AddBand(
      MakeFooter(QStringLiteral("QRBand6"), 41, QStringLiteral("QRSysData4"), QStringLiteral("QRLabel138")));

  Rep_2
      .AddBand(MakeBand(QStringLiteral("QRBand7"), BandKind::Title, 1027,
                        ReportFont(QStringLiteral("Arial"), 10, true), kBand7, width))
      .beforePrint = [this](bool& printBand) { QRBand7BeforePrint(printBand); };
  Rep_2.AddBand(
      MakeFooter(QStringLiteral("QRBand9"), 25, QStringLiteral("QRSysData6"), QStringLiteral("QRLabel30")));

  for (const LabelDesign& design : kBand7)
    if (design.font == kSymbol10b) symbolLabels_.insert(QString::fromLatin1(design.name));

  BindLabels(Rep_1);
  BindLabels(Rep_2);
  BindLabels(Rep_3);
}

void TForm21::BindLabels(Report& report) {
  for (ReportBand& band : report.bands) {
    for (ReportItem& item : band.items) {
      if (item.kind != ReportItemKind::Label) continue;
      const CellHandler handler = CellHandlers().value(item.name, nullptr);
      item.onPrint = [this, handler, name = item.name](QString& text) {
        if (handler) (this->*handler)(text);
        if (IsSymbolLabel(name)) text = SymbolFontText(text);
      };
    }
  }
}

void TForm21::FormCreate() {
  ClearRowLists();
  const PrintModeRow* row = FindPrintMode(mode_);
  if (!row || !row->fill) return;
  const std::function<void(TForm21&)> fill = row->fill;
  try {
    fill(*this);
  } catch (const std::exception& error) {
    ShowPlainMessage(QString::fromLocal8Bit(error.what()), MsgError);
  } catch (...) {
    ShowPlainMessage(QStringLiteral("Error"), MsgError);
  }
}

void TForm21::Rep_1BeforePrint() { ReportRowIndex = 0; }

void TForm21::Rep_1NeedData(bool& MoreData) {
  const PrintModeRow* row = FindPrintMode(mode_);
  if (row && row->rowCount) {
    const RowCount count = row->rowCount;
    try {
      MoreData = count() > ReportRowIndex;
    } catch (...) {
      MoreData = false;
    }
  }
  ++ReportRowIndex;
}

void TForm21::QRBand1BeforePrint(bool& PrintBand) {
  Q_UNUSED(PrintBand);
  if (const PrintModeRow* row = FindPrintMode(mode_)) RunStep(row->pageHeader, *this);
}

void TForm21::QRBand7BeforePrint(bool& PrintBand) {
  Q_UNUSED(PrintBand);
  ResetSheetBand(*this);
  if (const PrintModeRow* row = FindPrintMode(mode_)) RunStep(row->sheet, *this);
}

void TForm21::CellPrint(CellRule PrintModeRow::*rule, QString& Value) {
  const PrintModeRow* row = FindPrintMode(mode_);
  if (!row || !(row->*rule)) return;
  const CellRule cell = row->*rule;
  try {
    if (std::optional<QString> text = cell(ReportRowIndex - 1)) Value = std::move(*text);
  } catch (...) {
  }
}

void TForm21::QRLabel2Print(QString& Value) { CellPrint(&PrintModeRow::c1, Value); }
void TForm21::QRLabel4Print(QString& Value) { CellPrint(&PrintModeRow::c2, Value); }
void TForm21::QRLabel5Print(QString& Value) { CellPrint(&PrintModeRow::c3, Value); }
void TForm21::QRLabel10Print(QString& Value) { CellPrint(&PrintModeRow::c4, Value); }
void TForm21::QRLabel154Print(QString& Value) { CellPrint(&PrintModeRow::c154, Value); }
void TForm21::QRLabel155Print(QString& Value) { CellPrint(&PrintModeRow::c155, Value); }

void TForm21::Rep_1AfterPreview() {
  ClearRowLists();
  if (released_) return;
  released_ = true;
  ReleaseReportObject(Form21, this);
}

ReportItem* TForm21::Label(const QString& name) {
  for (Report* report : {&Rep_1, &Rep_2, &Rep_3})
    if (ReportItem* item = report->Item(name)) return item;
  return nullptr;
}

ReportBand* TForm21::Band(const QString& name) {
  for (Report* report : {&Rep_1, &Rep_2, &Rep_3})
    if (ReportBand* band = report->Band(name)) return band;
  return nullptr;
}

void TForm21::SetCaption(const QString& name, const QString& caption) {
  if (ReportItem* item = Label(name)) item->caption = caption;
}

void TForm21::MoveLabel(const QString& name, int left, int top) {
  if (ReportItem* item = Label(name)) {
    item->left = left;
    item->top = top;
  }
}

void TForm21::SetLabelsEnabled(const QStringList& names, bool enabled) {
  for (const QString& name : names)
    if (ReportItem* item = Label(name)) item->enabled = enabled;
}

void TForm21::SetLabelFont(const QString& name, const QString& family, int points, bool bold,
                           bool underline) {
  ReportItem* item = Label(name);
  if (!item) return;
  item->font = ReportFont(family, points, bold, underline);
  if (family.compare(QStringLiteral("Symbol"), Qt::CaseInsensitive) == 0)
    symbolLabels_.insert(name);
  else
    symbolLabels_.remove(name);
}

void PreviewPrintMode(quint8 Mode) {
  CreateFormOnceMode(Form21, Mode);
  if (!Form21) return;
  const PrintModeRow* row = FindPrintMode(Form21->Mode());
  PreviewReport(Form21, &Form21->ReportOf(row ? row->report : ReportKind::Rep_1));
}

}  // namespace kv
