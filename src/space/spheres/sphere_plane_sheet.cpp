#include "space/spheres/sphere_plane_sheet.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "reports/print_modes.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

const QString kSpherePlaneClass = kSpherePlaneWindow.ClassName();

SheetLabelRow PlaneSheetRow(const char* name, int left, int top, const QString& caption) {
  return {QString::fromLatin1(name), left, top, caption};
}

QString PlaneSheetText(const char* field) { return TopicText(kSpherePlaneClass, QString::fromLatin1(field)); }

QString PlaneSheetField(const char* field) { return PlaneSheetText(field).trimmed(); }

}  // namespace

SphereSheet SpherePlaneSheet() {
  SphereSheet s;
  s.title = QStringLiteral("SPHERE / PLANE");
  SphereBlock(s, 48,
              {kSpherePlaneClass, QStringLiteral("Ed_Norm_X"), QStringLiteral("Ed_Norm_Y"), QStringLiteral("Ed_Norm_Z"),
               QStringLiteral("Ed_Norm_Rad"), QString()});
  const QString arrow = QStringLiteral("\u00AE");
  s.labels << PlaneSheetRow("QRLabel58", 24, 360, QStringLiteral("PLANE:"))
           << PlaneSheetRow("QRLabel98", 122, 402, arrow) << PlaneSheetRow("QRLabel99", 266, 402, arrow)
           << PlaneSheetRow("QRLabel41", 122, 424, QStringLiteral("n"))
           << PlaneSheetRow("QRLabel44", 266, 424, QStringLiteral("r1"))
           << PlaneSheetRow("QRLabel42", 112, 456, PlaneSheetField("Ed_Eb_Norm_1"))
           << PlaneSheetRow("QRLabel43", 112, 488, PlaneSheetField("Ed_Eb_Norm_2"))
           << PlaneSheetRow("QRLabel113", 112, 520, PlaneSheetField("Ed_Eb_Norm_3"))
           << PlaneSheetRow("QRLabel45", 256, 456, PlaneSheetField("Ed_Eb_Norm_4"))
           << PlaneSheetRow("QRLabel46", 256, 488, PlaneSheetField("Ed_Eb_Norm_5"))
           << PlaneSheetRow("QRLabel114", 256, 520, PlaneSheetField("Ed_Eb_Norm_6"))
           << PlaneSheetRow("QRLabel67", 24, 592, QStringLiteral("POINT:"))
           << PlaneSheetRow("QRLabel68", 24, 624,
                            "P (" + PlaneSheetField("Ed_Pkt_X") + "/" + PlaneSheetField("Ed_Pkt_Y") + "/" +
                                PlaneSheetField("Ed_Pkt_Z") + ")    " + PlaneSheetText("Lbl_Pol_Tang"))
           << PlaneSheetRow("QRLabel69", 24, 656, "Equation Point: " + PlaneSheetText("Lbl_Punkt"))
           << PlaneSheetRow("QRLabel71", 24, 720, QStringLiteral("Tangential/Polar planes:"));
  const char* const rows[4] = {"QRLabel72", "QRLabel73", "QRLabel115", "QRLabel116"};
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::number(i + 1);
    s.labels << SheetLabelRow{QString::fromLatin1(rows[i]), 24, 752 + 32 * i,
                              TopicText(kSpherePlaneClass, "Lbl_Ebene_" + n) + "   " +
                                  TopicText(kSpherePlaneClass, "Lbl_Erg_Eb_" + n)};
  }
  s.labels << PlaneSheetRow("QRLabel117", 24, 880, PlaneSheetText("Lbl_Schnitt"))
           << PlaneSheetRow("QRLabel118", 24, 912, "Perpendicular point: " + PlaneSheetText("Lbl_Lot_Erg"))
           << PlaneSheetRow("QRLabel119", 24, 944, " Radius of intersection circle: " + PlaneSheetText("Lbl_Schnitt_Erg"));
  s.arrowLabels << QStringLiteral("QRLabel98") << QStringLiteral("QRLabel99");
  s.headingLabels << QStringLiteral("QRLabel58") << QStringLiteral("QRLabel67") << QStringLiteral("QRLabel71");
  return s;
}

void RegisterSpherePlaneSheet() {
  PrintModeRow row;
  row.mode = 48;
  row.report = ReportKind::Rep_2;
  row.sheet = [](TForm21& form) { ApplySphereSheet(form, SpherePlaneSheet()); };
  RegisterPrintMode(std::move(row));
}

}  // namespace kv
