#include "space/spheres/sphere_sheets.h"

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "reports/print_modes.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

const QString kSphereArrow = QStringLiteral("\u00AE");

SheetLabelRow SphereRow(const char* name, int left, int top, const QString& caption) {
  return {QString::fromLatin1(name), left, top, caption};
}

QString SphereSheetField(const QString& windowClass, const QString& field) {
  return TopicText(windowClass, field).trimmed();
}

// The caption of a result label, then two blanks and its value when the window has computed it.
QString SphereResultLine(const char* caption, const char* value) {
  const QString cls = kSphereSphereWindow.ClassName();
  QString line = TopicText(cls, QString::fromLatin1(caption));
  const QString v = TopicText(cls, QString::fromLatin1(value));
  if (!IsNotYetComputed(v, QString::fromLatin1(value))) line += QStringLiteral("  ") + v;
  return line;
}

}  // namespace

void SphereBlock(SphereSheet& sheet, int mode, const SphereBlockNames& n) {
  const auto field = [&n](const QString& name) { return SphereSheetField(n.windowClass, name); };
  QList<SheetLabelRow>& r = sheet.labels;
  r << SphereRow("QRLabel108", 24, 96, mode == 59 ? QStringLiteral("SPHERE 1:") : QStringLiteral("SPHERE:"))
    << SphereRow("QRLabel74", 24, 128, QStringLiteral("Normal form:"))
    << SphereRow("QRLabel75", 24, 170, kSphereArrow)
    << SphereRow("QRLabel17", 24, 192, mode == 48 ? QStringLiteral("n =") : QStringLiteral(" n = "))
    << SphereRow("QRLabel87", 92, 160, field(n.x)) << SphereRow("QRLabel26", 92, 192, field(n.y))
    << SphereRow("QRLabel27", 92, 224, field(n.z)) << SphereRow("QRLabel104", 184, 192, QStringLiteral(" r^2 = "))
    << SphereRow("QRLabel29", 236, 192, field(n.rad));
  sheet.arrowLabels << QStringLiteral("QRLabel75");
  sheet.headingLabels << QStringLiteral("QRLabel74");
  if (!TopicChecked(n.windowClass, QStringLiteral("Rb_Punkteform"))) return;
  QStringList points;
  for (const char* p : {"A", "B", "C", "D"}) {
    const QString name = QString::fromLatin1(p);
    const auto c = [&](const char* axis) { return field("Ed_" + name + QString::fromLatin1(axis) + n.pointEnding); };
    points << name + " (" + c("x") + "/" + c("y") + "/" + c("z") + ")";
  }
  r << SphereRow("QRLabel19", 24, 256, QStringLiteral("4-Point-Form:")) << SphereRow("QRLabel90", 24, 288, points.join("  "));
  sheet.headingLabels << QStringLiteral("QRLabel19");
}

SphereSheet SphereSphereSheet() {
  SphereSheet s;
  s.title = QStringLiteral("SPHERE / SPHERE");
  const QString cls = kSphereSphereWindow.ClassName();
  SphereBlock(s, 59,
              {cls, QStringLiteral("Ed_Norm_X_1"), QStringLiteral("Ed_Norm_Y_1"), QStringLiteral("Ed_Norm_Z_1"),
               QStringLiteral("Ed_Norm_Rad_1"), QStringLiteral("_1")});
  const auto field = [&cls](const char* name) { return SphereSheetField(cls, QString::fromLatin1(name)); };
  s.labels << SphereRow("QRLabel58", 24, 360, QStringLiteral("SPHERE 2:"))
           << SphereRow("QRLabel59", 24, 392, QStringLiteral("Normal form:")) << SphereRow("QRLabel20", 24, 434, kSphereArrow)
           << SphereRow("QRLabel22", 24, 456, QStringLiteral("n =")) << SphereRow("QRLabel41", 92, 424, field("Ed_Norm_X_2"))
           << SphereRow("QRLabel42", 92, 456, field("Ed_Norm_Y_2")) << SphereRow("QRLabel43", 92, 488, field("Ed_Norm_Z_2"))
           << SphereRow("QRLabel25", 184, 456, QStringLiteral(" r^2 = "))
           << SphereRow("QRLabel45", 236, 456, field("Ed_Norm_Rad_2"))
           << SphereRow("QRLabel66", 24, 560, SphereResultLine("Lbl_Schnitt", "Lbl_MP"))
           << SphereRow("QRLabel67", 24, 592, SphereResultLine("Lbl_SR_Li", "Lbl_Rad"))
           << SphereRow("QRLabel68", 24, 624, SphereResultLine("Lbl_SE", "Lbl_Gleich"));
  s.arrowLabels << QStringLiteral("QRLabel20");
  s.headingLabels << QStringLiteral("QRLabel58") << QStringLiteral("QRLabel59");
  return s;
}

void ApplySphereSheet(TForm21& form, const SphereSheet& sheet) {
  BeginSheet(form, sheet.title);
  QStringList enabled;
  for (const SheetLabelRow& row : sheet.labels) {
    if (row.caption) form.SetCaption(row.name, *row.caption);
    form.MoveLabel(row.name, row.left, row.top);
    enabled << row.name;
  }
  for (const QString& name : sheet.arrowLabels) form.SetLabelFont(name, QStringLiteral("Symbol"), 10, true);
  for (const QString& name : sheet.headingLabels) form.SetLabelFont(name, QStringLiteral("Arial"), 10, true, true);
  form.SetLabelsEnabled(enabled, true);
}

void RegisterSphereSphereSheet() {
  PrintModeRow row;
  row.mode = 59;
  row.report = ReportKind::Rep_2;
  row.sheet = [](TForm21& form) { ApplySphereSheet(form, SphereSphereSheet()); };
  RegisterPrintMode(std::move(row));
}

}  // namespace kv
