#include "geometry/circle_reports.h"

#include <algorithm>
#include <utility>

#include "core/sum_terms.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

// Between the coordinates of a point, as the window's points show them.
const QString kCoordinateSlash = QStringLiteral(" / ");

}  // namespace

QString CartesicSheetLine(const QString& d, const QString& e, const QString& f) {
  return QStringLiteral("Cartesian form:   X^2 + Y^2") + SumTermText(d) + QStringLiteral("*X") + SumTermText(e) +
         QStringLiteral("*Y") + SumTermText(f) + QStringLiteral(" = 0");
}

PrintModeRow CircleLinePointSheetMode(CircleSheetSource source) {
  PrintModeRow row;
  row.mode = kCircleLinePointPrintMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [source = std::move(source)](TForm21& form) {
    BeginSheet(form, QStringLiteral("Circle - Straight line - Point"));
    const std::optional<CircleSheetFields> in = source ? source() : std::nullopt;
    if (!in) return;
    using F = CirclePointField;
    using L = CirclePointLabel;
    // An empty masked field holds only its separator: it prints empty.
    const auto field = [&in](F f) {
      const QString text = in->texts[Slot(f)].trimmed();
      return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); }) ? text : QString();
    };
    const auto caption = [&in](L l) { return in->captions[Slot(l)]; };
    // A result line prints empty, fixed parts and all, while its label shows its design caption.
    const auto result = [&caption](L l, const char* design, const QString& line) {
      return IsNotYetComputed(caption(l), QString::fromLatin1(design)) ? QString() : line;
    };
    const auto set = [&form](const char* label, const QString& text) { form.SetCaption(QString::fromLatin1(label), text); };
    const auto heading = [&form, &set](const char* label, const QString& text) {
      set(label, text);
      form.SetLabelFont(QString::fromLatin1(label), QStringLiteral("Arial"), 10, true, true);
    };

    set("QRLabel108", QStringLiteral("CIRCLE 1:"));
    set("QRLabel18", in->threePoints ? QStringLiteral("3-Point-Form:   A (") + field(F::Ed_AX) + kCoordinateSlash +
                                           field(F::Ed_AY) + QStringLiteral(")  B (") + field(F::Ed_BX) +
                                           kCoordinateSlash + field(F::Ed_BY) + QStringLiteral(")  C (") +
                                           field(F::Ed_CX) + kCoordinateSlash + field(F::Ed_CY) + QLatin1Char(')')
                                     : QString());
    set("QRLabel19", CartesicSheetLine(in->texts[Slot(F::Ed_Vek_X)], in->texts[Slot(F::Ed_Vek_Y)],
                                       in->texts[Slot(F::Ed_Vek_Zahl)]));
    set("QRLabel75", QStringLiteral("Vectorial form:    X  - "));
    set("QRLabel102", field(F::Ed_Koord_X));
    set("QRLabel103", QStringLiteral("-----------"));
    set("QRLabel104", field(F::Ed_Koord_Y));
    set("QRLabel88", QStringLiteral("="));
    set("QRLabel106", field(F::Ed_Koord_Rad));

    heading("QRLabel90", QStringLiteral("POINT:"));
    set("QRLabel94", QStringLiteral("P (") + field(F::Ed_Punkt_X) + kCoordinateSlash + field(F::Ed_Punkt_Y) +
                         QLatin1Char(')'));
    set("QRLabel58", ResultText(caption(L::Lbl_Punkt), QStringLiteral("Lbl_Punkt")));
    set("QRLabel59", result(L::Lbl_Tangenten1, "Lbl_Tangenten1",
                            caption(L::Lbl_KreisTang) + QStringLiteral("   ") + caption(L::Lbl_Tangenten1) +
                                QString(9, QLatin1Char(' ')) + caption(L::Lbl_Tangenten2)));
    set("QRLabel20", result(L::Lbl_Beruehrpkt1, "Lbl_Beruehrpkt1",
                            caption(L::Lbl_Ber_Pkt) + QStringLiteral("   ") + caption(L::Lbl_Beruehrpkt1) +
                                QString(8, QLatin1Char(' ')) + caption(L::Lbl_Beruehrpkt2)));

    heading("QRLabel22", QStringLiteral("LINE:"));
    set("QRLabel51", QStringLiteral("P1 (") + field(F::Ed_Ger_X_L) + kCoordinateSlash + field(F::Ed_Ger_Y_L) +
                         QStringLiteral(")    P2 (") + field(F::Ed_Ger_X_R) + kCoordinateSlash +
                         field(F::Ed_Ger_Y_R) + QLatin1Char(')'));
    set("QRLabel101", result(L::Lbl_Schnittpunkt, "Lbl_Schnittpunkt",
                             QStringLiteral("Intersection point(s):     ") + caption(L::Lbl_Schnittpunkt)));

    heading("QRLabel66", QStringLiteral("CIRCLE 2:"));
    set("QRLabel77", QStringLiteral(" X  - "));
    set("QRLabel109", field(F::Ed_Kreis_X));
    set("QRLabel156", QStringLiteral("-----------"));
    set("QRLabel110", field(F::Ed_Kreis_Y));
    set("QRLabel111", QStringLiteral("="));
    set("QRLabel112", field(F::Ed_Kreis_Rad));
    set("QRLabel71", result(L::Lbl_SP_KK, "Lbl_SP_KK",
                            in->intersectionHeading.trimmed() + QStringLiteral("  ") + caption(L::Lbl_SP_KK).trimmed()));

    form.SetLabelsEnabled({"QRLabel108", "QRLabel75", "QRLabel102", "QRLabel103", "QRLabel104", "QRLabel88",
                           "QRLabel106", "QRLabel18", "QRLabel19", "QRLabel90", "QRLabel94", "QRLabel58",
                           "QRLabel59", "QRLabel20", "QRLabel22", "QRLabel51", "QRLabel101", "QRLabel66",
                           "QRLabel77", "QRLabel109", "QRLabel156", "QRLabel110", "QRLabel111", "QRLabel112",
                           "QRLabel71"},
                          true);
  };
  return row;
}

}  // namespace kv
