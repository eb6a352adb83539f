#include "reports/vector_sheets.h"

#include <utility>

#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

SheetLabelRow Text(const char* name, int left, int top, const QString& caption) {
  return {QString::fromLatin1(name), left, top, caption};
}
SheetLabelRow Arrow(const char* name, int left, int top) { return {QString::fromLatin1(name), left, top, std::nullopt}; }

class Reader {
 public:
  explicit Reader(const VectorSheetFields& f) : f_(f) {}
  QString Field(const char* name) const { return f_.fields.value(QString::fromLatin1(name)); }
  // The caption of a result label, empty while it still shows its design name.
  QString Result(const char* name) const {
    return ResultText(f_.results.value(QString::fromLatin1(name), QString::fromLatin1(name)), QString::fromLatin1(name));
  }
  QString Caption(const char* name) const { return f_.results.value(QString::fromLatin1(name)); }

 private:
  const VectorSheetFields& f_;
};

// The components of one column at the component rows 162, 194, 226.
void Column(QList<SheetLabelRow>& rows, const char* const names[3], int left, const QString texts[3]) {
  const int tops[3] = {162, 194, 226};
  for (int i = 0; i < 3; ++i) rows << Text(names[i], left, tops[i], texts[i]);
}

constexpr const char* kFirstColumn[3] = {"QRLabel26", "QRLabel27", "QRLabel28"};
constexpr const char* kSecondColumn[3] = {"QRLabel29", "QRLabel36", "QRLabel37"};
constexpr const char* kThirdColumn[3] = {"QRLabel38", "QRLabel39", "QRLabel40"};

void FieldColumn(QList<SheetLabelRow>& rows, const Reader& r, const char* const names[3], int left,
                 const char* f1, const char* f2, const char* f3) {
  const QString texts[3] = {r.Field(f1), r.Field(f2), r.Field(f3)};
  Column(rows, names, left, texts);
}

void ResultColumn(QList<SheetLabelRow>& rows, const Reader& r, const char* const names[3], int left) {
  const QString texts[3] = {r.Result("Lbl_X"), r.Result("Lbl_Y"), r.Result("Lbl_Z")};
  Column(rows, names, left, texts);
}

void Apply(TForm21& form, const QString& title, const QList<SheetLabelRow>& rows) {
  BeginSheet(form, title);
  QStringList enabled;
  for (const SheetLabelRow& row : rows) {
    if (row.caption) form.SetCaption(row.name, *row.caption);
    form.MoveLabel(row.name, row.left, row.top);
    enabled << row.name;
  }
  if (!enabled.isEmpty()) form.SetLabelsEnabled(enabled, true);
}

}  // namespace

QString VectorSheetTitle(int mode) {
  switch (mode) {
    case kVectorProductPrintMode: return QStringLiteral("Vector product");
    case kScalarProductPrintMode: return QStringLiteral("Scalar product");
    case kBoxProductPrintMode: return QStringLiteral("Parallelepipedal product");
    case kProjectionPrintMode: return QStringLiteral("Vectorial projection");
    case kTripleProductPrintMode: return QStringLiteral("Triple product");
    case kVectorAdditionPrintMode: return QStringLiteral("Numerical vector addition");
    default: return {};
  }
}

QList<SheetLabelRow> VectorSheetLabels(int mode, const VectorSheetFields& fields) {
  const Reader r(fields);
  QList<SheetLabelRow> rows;
  switch (mode) {
    case kVectorProductPrintMode:
      rows << Arrow("QRLabel52", 120, 104) << Arrow("QRLabel53", 271, 104) << Arrow("QRLabel54", 400, 104)
           << Arrow("QRLabel76", 424, 104) << Text("QRLabel11", 125, 128, QStringLiteral("a"))
           << Text("QRLabel13", 274, 128, QStringLiteral("b")) << Text("QRLabel14", 400, 128, QStringLiteral("a X b"));
      FieldColumn(rows, r, kFirstColumn, 112, "Ed_1", "Ed_2", "Ed_3");
      rows << Text("QRLabel23", 184, 194, QStringLiteral("X"));
      FieldColumn(rows, r, kSecondColumn, 256, "Ed_4", "Ed_5", "Ed_6");
      rows << Text("QRLabel24", 328, 194, QStringLiteral("="));
      ResultColumn(rows, r, kThirdColumn, 408);
      // Lbl_A is the area of the parallelogram that a and b span.
      rows << Text("QRLabel58", 24, 330, QStringLiteral("Area of the parallelogram: ") + r.Result("Lbl_A"))
           << Text("QRLabel59", 24, 362, QStringLiteral("Angle between these vectors:") + r.Result("Lbl_Winkel"));
      break;
    case kScalarProductPrintMode: {
      const QString times = QStringLiteral("    * ");
      rows << Arrow("QRLabel52", 120, 104) << Arrow("QRLabel53", 271, 104)
           << Text("QRLabel11", 125, 128, QStringLiteral("a")) << Text("QRLabel13", 274, 128, QStringLiteral("b"))
           << Text("QRLabel18", 24, 194, r.Field("Ed_7") + times) << Text("QRLabel26", 112, 162, r.Field("Ed_1"))
           << Text("QRLabel28", 112, 226, r.Field("Ed_3")) << Text("QRLabel27", 112, 194, r.Field("Ed_2") + times)
           << Text("QRLabel23", 184, 194, r.Field("Ed_8") + times);
      FieldColumn(rows, r, kSecondColumn, 256, "Ed_4", "Ed_5", "Ed_6");
      rows << Text("QRLabel58", 24, 330, QStringLiteral("Scalar product: ") + r.Result("Lbl_Erg_Skalar"))
           << Text("QRLabel59", 24, 362, QStringLiteral("Length 1. vector: ") + r.Result("Lbl_Erg_Laeng_Vek_1"))
           << Text("QRLabel20", 24, 424, QStringLiteral("Length 2. vector: ") + r.Result("Lbl_Erg_Laeng_Vek_2"))
           << Text("QRLabel22", 24, 456, QStringLiteral("Angle between these vectors: ") + r.Result("Lbl_Erg_Winkel"));
      break;
    }
    case kBoxProductPrintMode:
      rows << Arrow("QRLabel52", 120, 104) << Arrow("QRLabel53", 266, 104) << Arrow("QRLabel54", 415, 104)
           << Text("QRLabel11", 125, 128, QStringLiteral("a")) << Text("QRLabel13", 269, 128, QStringLiteral("b"))
           << Text("QRLabel14", 415, 128, QStringLiteral("c"));
      FieldColumn(rows, r, kFirstColumn, 112, "Ed_1", "Ed_2", "Ed_3");
      FieldColumn(rows, r, kSecondColumn, 256, "Ed_4", "Ed_5", "Ed_6");
      FieldColumn(rows, r, kThirdColumn, 408, "Ed_9", "Ed_10", "Ed_11");
      rows << Text("QRLabel58", 24, 330, QStringLiteral("Parallelepipedal product a * (b x c): ") + r.Result("Lbl_Spat"))
           << Text("QRLabel59", 24, 362, QStringLiteral("Volume of parallelepipedal: ") + r.Result("Lbl_Vol"))
           // A hidden remark prints nothing, whatever an earlier calculation left in it.
           << Text("QRLabel20", 24, 424, fields.remarkVisible ? r.Result("Lbl_Text") : QString());
      break;
    case kProjectionPrintMode:
      rows << Arrow("QRLabel52", 120, 104) << Arrow("QRLabel53", 266, 104) << Arrow("QRLabel54", 400, 104)
           << Text("QRLabel11", 125, 128, QStringLiteral("b")) << Text("QRLabel13", 269, 128, QStringLiteral("a"))
           << Text("QRLabel14", 400, 128, QStringLiteral("ba"));
      FieldColumn(rows, r, kFirstColumn, 112, "Ed_1", "Ed_2", "Ed_3");
      FieldColumn(rows, r, kSecondColumn, 256, "Ed_4", "Ed_5", "Ed_6");
      rows << Arrow("QRLabel76", 328, 194);
      ResultColumn(rows, r, kThirdColumn, 408);
      break;
    case kTripleProductPrintMode:
      rows << Arrow("QRLabel52", 120, 104) << Arrow("QRLabel53", 261, 104) << Arrow("QRLabel54", 400, 104)
           << Text("QRLabel11", 125, 128, QStringLiteral("a")) << Text("QRLabel13", 264, 128, QStringLiteral("b"))
           << Text("QRLabel14", 400, 128, QStringLiteral("c"));
      FieldColumn(rows, r, kFirstColumn, 112, "Ed_1", "Ed_2", "Ed_3");
      FieldColumn(rows, r, kSecondColumn, 246, "Ed_4", "Ed_5", "Ed_6");
      FieldColumn(rows, r, kThirdColumn, 388, "Ed_9", "Ed_10", "Ed_11");
      rows << Arrow("QRLabel55", 117, 336) << Arrow("QRLabel56", 146, 336) << Arrow("QRLabel57", 175, 336)
           << Text("QRLabel12", 120, 360, QStringLiteral("(a X b) X c")) << Arrow("QRLabel60", 263, 336)
           << Arrow("QRLabel61", 292, 336) << Arrow("QRLabel62", 316, 336)
           << Text("QRLabel15", 264, 360, QStringLiteral("(a X c) X b"))
           << Text("QRLabel41", 137, 394, r.Result("Lbl_X_1")) << Text("QRLabel42", 137, 426, r.Result("Lbl_Y_1"))
           << Text("QRLabel43", 132, 458, r.Result("Lbl_Z_1")) << Text("QRLabel44", 281, 394, r.Result("Lbl_X_2"))
           << Text("QRLabel45", 281, 426, r.Result("Lbl_Y_2")) << Text("QRLabel46", 276, 458, r.Result("Lbl_Z_2"));
      break;
    default:
      break;
  }
  return rows;
}

QList<SheetLabelRow> VectorAdditionSheetLabels(const VectorSheetFields& fields) {
  const Reader r(fields);
  QList<SheetLabelRow> rows;
  rows << Arrow("QRLabel52", 120, 114) << Arrow("QRLabel53", 256, 114) << Arrow("QRLabel54", 400, 114)
       << Text("QRLabel11", 120, 128, QStringLiteral("a")) << Text("QRLabel13", 264, 128, QStringLiteral("b"))
       << Text("QRLabel14", 400, 128, QStringLiteral("c"))
       << Text("QRLabel17", 24, 192, r.Field("Ed_7") + QStringLiteral("   * "))
       << Text("QRLabel87", 112, 160, r.Field("Ed_1")) << Text("QRLabel26", 112, 192, r.Field("Ed_2"))
       << Text("QRLabel27", 112, 224, r.Field("Ed_3"))
       << Text("QRLabel104", 184, 192, fields.op + r.Field("Ed_8") + QStringLiteral(" * "))
       << Text("QRLabel88", 256, 160, r.Field("Ed_4")) << Text("QRLabel29", 256, 192, r.Field("Ed_5"))
       << Text("QRLabel36", 256, 224, r.Field("Ed_6")) << Text("QRLabel107", 336, 192, QStringLiteral("  =  "))
       << Text("QRLabel89", 408, 160, r.Caption("Lbl_X")) << Text("QRLabel38", 408, 192, r.Caption("Lbl_Y"))
       << Text("QRLabel39", 408, 224, r.Caption("Lbl_Z"))
       << Text("QRLabel90", 24, 288, QStringLiteral("| b | = ") + r.Result("Lbl_Betrag2"))
       << Text("QRLabel94", 24, 320, QStringLiteral("| c | = ") + r.Result("Lbl_BetragGes"))
       << Text("QRLabel58", 24, 360, QStringLiteral("| a | = ") + r.Result("Lbl_Betrag1"));
  return rows;
}

PrintModeRow VectorSheetMode(int mode, VectorSheetSource source) {
  PrintModeRow row;
  row.mode = mode;
  row.report = ReportKind::Rep_2;
  row.sheet = [mode, source = std::move(source)](TForm21& form) {
    const std::optional<VectorSheetFields> fields = source ? source() : std::nullopt;
    Apply(form, VectorSheetTitle(mode), fields ? VectorSheetLabels(mode, *fields) : QList<SheetLabelRow>());
  };
  return row;
}

PrintModeRow VectorAdditionSheetMode(VectorSheetSource source) {
  PrintModeRow row;
  row.mode = kVectorAdditionPrintMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [source = std::move(source)](TForm21& form) {
    const std::optional<VectorSheetFields> fields = source ? source() : std::nullopt;
    Apply(form, VectorSheetTitle(kVectorAdditionPrintMode),
          fields ? VectorAdditionSheetLabels(*fields) : QList<SheetLabelRow>());
  };
  return row;
}

}  // namespace kv
