#include "space/spheres/sphere_line_sheet.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "reports/print_modes.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

const QString kLineSheetClass = kSphereLineWindow.ClassName();

SheetLabelRow LineSheetRow(const char* name, int left, int top, const QString& caption) {
  return {QString::fromLatin1(name), left, top, caption};
}

QString LineSheetField(const char* field) { return TopicText(kLineSheetClass, QString::fromLatin1(field)).trimmed(); }

}  // namespace

SphereSheet SphereLineSheet() {
  SphereSheet s;
  s.title = QStringLiteral("SPHERE / STRAIGHT LINE");
  SphereBlock(s, 58,
              {kLineSheetClass, QStringLiteral("Ed_Norm_X"), QStringLiteral("Ed_Norm_Y"), QStringLiteral("Ed_Norm_Z"),
               QStringLiteral("Ed_Norm_Rad"), QString()});
  const bool twoPoint = TopicChecked(kLineSheetClass, QStringLiteral("Chb_2P"));
  static const char* const kPointDirection[6] = {"Ed_Eb_Norm_1", "Ed_Eb_Norm_2", "Ed_Eb_Norm_3",
                                                 "Ed_Eb_Norm_4", "Ed_Eb_Norm_5", "Ed_Eb_Norm_6"};
  static const char* const kTwoPoint[6] = {"Ed_P_Ax", "Ed_P_AY", "Ed_P_AZ", "Ed_P_BX", "Ed_P_BY", "Ed_P_BZ"};
  const char* const* fields = twoPoint ? kTwoPoint : kPointDirection;
  QList<SheetLabelRow>& r = s.labels;
  if (twoPoint) {
    r << LineSheetRow("QRLabel58", 24, 360, QStringLiteral("STRAIGHT LINE through points:"))
      << LineSheetRow("QRLabel41", 117, 424, QStringLiteral("P1")) << LineSheetRow("QRLabel44", 261, 424, QStringLiteral("P2"));
  } else {
    const QString arrow = QStringLiteral("\u00AE");
    r << LineSheetRow("QRLabel58", 24, 360, QStringLiteral("STRAIGHT LINE:"))
      << LineSheetRow("QRLabel98", 122, 402, arrow) << LineSheetRow("QRLabel99", 266, 402, arrow)
      << LineSheetRow("QRLabel41", 122, 424, QStringLiteral("r")) << LineSheetRow("QRLabel44", 266, 424, QStringLiteral("a"));
    s.arrowLabels << QStringLiteral("QRLabel98") << QStringLiteral("QRLabel99");
  }
  r << LineSheetRow("QRLabel42", 112, 456, LineSheetField(fields[0]))
    << LineSheetRow("QRLabel43", 112, 488, LineSheetField(fields[1]))
    << LineSheetRow("QRLabel113", 112, 520, LineSheetField(fields[2]))
    << LineSheetRow("QRLabel45", 256, 456, LineSheetField(fields[3]))
    << LineSheetRow("QRLabel46", 256, 488, LineSheetField(fields[4]))
    << LineSheetRow("QRLabel114", 256, 520, LineSheetField(fields[5]));
  const auto result = [](const char* label) { return TopicText(kLineSheetClass, QString::fromLatin1(label)); };
  r << LineSheetRow("QRLabel67", 24, 592, QStringLiteral("Intersection points: ") + result("Lbl_SP1"))
    << LineSheetRow("QRLabel68", 24, 624, QString(24, u' ') + result("Lbl_SP2"))
    << LineSheetRow("QRLabel69", 24, 656, QStringLiteral("Chord length:   ") + result("Lbl_Sehne"));
  s.headingLabels << QStringLiteral("QRLabel58");
  return s;
}

void RegisterSphereLineSheet() {
  PrintModeRow row;
  row.mode = 58;
  row.report = ReportKind::Rep_2;
  row.sheet = [](TForm21& form) { ApplySphereSheet(form, SphereLineSheet()); };
  RegisterPrintMode(std::move(row));
}

}  // namespace kv
