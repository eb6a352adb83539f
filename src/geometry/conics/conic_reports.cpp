#include "geometry/conics/conic_reports.h"

#include "geometry/conics/conic_sections.h"
#include "geometry/conics/conic_texts.h"
#include "graph2d/graph_state.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"

namespace kv {

namespace {

class ConicSheetWriter {
 public:
  ConicSheetWriter(TForm21& form, const ConicLegendInput& in) : form_(form), in_(in) {}

  void Set(const char* label, const QString& text) { form_.SetCaption(QString::fromLatin1(label), text); }
  void Heading(const char* label, const QString& text) {
    Set(label, text);
    form_.SetLabelFont(QString::fromLatin1(label), QStringLiteral("Arial"), 10, true, true);
  }
  void Enable(const QStringList& labels) { form_.SetLabelsEnabled(labels, true); }
  // The caption of a result label of the window; empty while it still shows its design name.
  QString R(const char* label) const {
    const QString name = QString::fromLatin1(label);
    return ResultText(in_.Caption(name), name);
  }

 private:
  TForm21& form_;
  const ConicLegendInput& in_;
};

QString ConicSheetLineText(const ConicLegendInput& in, bool /*parabola*/) {
  using namespace conic_text;
  if (in.twoPointForm)
    return QStringLiteral("Line through P1(") + Trimmed(in.p1x) + QStringLiteral(" / ") + Trimmed(in.p1y) +
           QStringLiteral(")") + QStringLiteral(" and P2(") +
           Trimmed(in.p2x) + QStringLiteral(" / ") + Trimmed(in.p2y) + QStringLiteral(")");
  if (in.slopeForm) {
    const QString b = in.intercept.trimmed();
    return QStringLiteral("Y = ") + in.slope.trimmed() + QStringLiteral(" *X ") +
           (in.intercept.contains(u'-') ? b : u'+' + b);
  }
  return QString();
}

void WriteStraightLineSheet(TForm21& form, const ConicLegendInput& in) {
  ConicSheetWriter w(form, in);
  BeginSheet(form, QStringLiteral("Conic section with midpoint formula - Straight line"));
  const ConicKind kind = KindOfSheet(in.sheet);
  const QString cuts = w.R("Lbl_Schnittp_1") + QStringLiteral("    ") + w.R("Lbl_Schnittp_2");
  if (kind == ConicKind::Parabola) {
    w.Set("QRLabel108", QStringLiteral("Type: PARABOLA"));
    const std::optional<QString> equation = MidpointConicEquation(in);
    if (!equation) return;
    w.Set("QRLabel74", *equation);
    w.Set("QRLabel17", QStringLiteral("Parameter 2p: ") + w.R("Lbl_Param"));
    w.Heading("QRLabel19", QStringLiteral("LINE:"));
    w.Set("QRLabel90", ConicSheetLineText(in, true));
    w.Set("QRLabel94", QStringLiteral("Intersection points Parabola - Straight line:  ") + cuts);
    w.Enable({"QRLabel90", "QRLabel19", "QRLabel74", "QRLabel94", "QRLabel108", "QRLabel17"});
    return;
  }
  const bool hyperbola = kind == ConicKind::Hyperbola;
  w.Set("QRLabel108", hyperbola ? QStringLiteral("Type: HYPERBOLA") : QStringLiteral("Type: ELLIPSE"));
  w.Set("QRLabel74", MidpointConicEquation(in).value_or(QString()));
  w.Set("QRLabel19", QStringLiteral("Axis a: ") + w.R("Lbl_Halb_a"));
  w.Set("QRLabel90", QStringLiteral("Axis b: ") + w.R("Lbl_Halb_b"));
  w.Set("QRLabel94", QStringLiteral("Parameter 2p: ") + w.R("Lbl_Param"));
  w.Set("QRLabel58", QStringLiteral("Eccentricity: ") + w.R("Lbl_Exz"));
  w.Set("QRLabel59", QStringLiteral("Num. eccentricity: ") + w.R("Lbl_Num_Exz"));
  w.Set("QRLabel20", hyperbola ? QStringLiteral("Asymptotes: ") + w.R("Lbl_Asympt_1") + QStringLiteral("      ") +
                                     w.R("Lbl_Asympt_2")
                               : QString());
  w.Heading("QRLabel51", QStringLiteral("LINE:"));
  w.Set("QRLabel101", ConicSheetLineText(in, false));
  w.Set("QRLabel66", (hyperbola ? QStringLiteral("Intersection points Hyperbola - Straight line:  ")
                                : QStringLiteral("Intersection points Ellipse - Straight line:  ")) +
                         cuts);
  w.Enable({"QRLabel21", "QRLabel19", "QRLabel74", "QRLabel108", "QRLabel59", "QRLabel90", "QRLabel94", "QRLabel58",
            "QRLabel20", "QRLabel51", "QRLabel66", "QRLabel101"});
}

void WriteAnalysisSheet(TForm21& form, const ConicLegendInput& in, bool axisParallel) {
  using namespace conic_text;
  ConicSheetWriter w(form, in);
  BeginSheet(form, axisParallel ? QStringLiteral("Conic sections in x-parallel position")
                                : QStringLiteral("Conic sections with midpoint formula"));
  const ConicKind kind = KindOfSheet(in.sheet);
  const bool parabola = kind == ConicKind::Parabola;
  switch (kind) {
    case ConicKind::Hyperbola:
      w.Set("QRLabel108", QStringLiteral("Type: HYPERBOLA"));
      break;
    case ConicKind::Ellipse:
      w.Set("QRLabel108", QStringLiteral("Type: ELLIPSE"));
      break;
    case ConicKind::Parabola:
      w.Set("QRLabel108", QStringLiteral("Type: PARABOLA"));
      break;
  }
  const std::optional<QString> equation = axisParallel ? AxisParallelConicEquation(in) : MidpointConicEquation(in);
  if (!equation) return;
  w.Set("QRLabel74", *equation);

  const QString position = Trimmed(in.p1x);
  w.Set("QRLabel75", QStringLiteral("Analysed pos.: X = ") + position);
  if (parabola && axisParallel)
    w.Set("QRLabel17",
          QStringLiteral("Point 1: ") + w.R("Lbl_Punkt1") + QStringLiteral("  Point 2: ") + w.R("Lbl_Punkt2"));
  else
    w.Set("QRLabel17",
          QStringLiteral("Point1: ") + w.R("Lbl_Punkt1") + QStringLiteral("  Point2: ") + w.R("Lbl_Punkt2"));
  if (parabola) {
    w.Set("QRLabel19", QStringLiteral("Parameter 2p: ") + w.R("Lbl_Param"));
  } else {
    w.Set("QRLabel18", QStringLiteral("Axis a: ") + w.R("Lbl_Halb_a"));
    w.Set("QRLabel19", QStringLiteral("Axis b: ") + w.R("Lbl_Halb_b"));
    w.Set("QRLabel90", QStringLiteral("Parameter 2p: ") + w.R("Lbl_Param"));
    w.Set("QRLabel94", QStringLiteral("Eccentricity: ") + w.R("Lbl_Exz"));
    w.Set("QRLabel58", QStringLiteral("Num. eccentricity: ") + w.R("Lbl_Num_Exz"));
  }
  w.Heading("QRLabel59",
            (axisParallel && in.sheet == kParabolaExplicitSheet ? QStringLiteral("Characters at pos. X = ")
                                                                : QStringLiteral("Charact. at pos. X = ")) +
                position);
  w.Set("QRLabel20", QStringLiteral("Tangent 1: ") + w.R("Label36"));
  w.Set("QRLabel22", QStringLiteral("Tangent 2: ") + w.R("Label37"));
  w.Set("QRLabel51", QStringLiteral("Normal 1: ") + w.R("Label38"));
  w.Set("QRLabel101", QStringLiteral("Normal 2: ") + w.R("Label39"));
  w.Set("QRLabel66", QStringLiteral("Tangent length: ") + w.R("Label40"));
  w.Set("QRLabel67", QStringLiteral("Normal length: ") + w.R("Label41"));
  w.Set("QRLabel68", QStringLiteral("Subnormal: ") + w.R("Label42"));
  w.Set("QRLabel69", QStringLiteral("Subtangent: ") + w.R("Label43"));
  const bool shortNames = axisParallel && !parabola;
  w.Set("QRLabel70",
        (shortNames ? QStringLiteral("Radius of curv: ") : QStringLiteral("Radius of curv.: ")) + w.R("Label44"));
  w.Set("QRLabel71",
        (shortNames ? QStringLiteral("Centre of curv: ") : QStringLiteral("Centre of curv.: ")) + w.R("Label45"));
  QStringList shown = {"QRLabel21", "QRLabel108", "QRLabel74", "QRLabel75", "QRLabel17",  "QRLabel19",
                       "QRLabel59", "QRLabel20",  "QRLabel22", "QRLabel51", "QRLabel101", "QRLabel66",
                       "QRLabel67", "QRLabel68",  "QRLabel69", "QRLabel70", "QRLabel71"};
  if (!parabola)
    shown << "QRLabel18"
          << "QRLabel90"
          << "QRLabel94"
          << "QRLabel58";
  if (kind == ConicKind::Ellipse) {
    w.Set("QRLabel115", QStringLiteral("Perimeter p: ") + w.R("Label47"));
    w.Set("QRLabel116",
          QStringLiteral("Area A: ") + w.R("Label46") + (axisParallel ? QStringLiteral(" SU") : QString()));
    shown << "QRLabel115"
          << "QRLabel116";
  }
  w.Enable(shown);
}

}  // namespace

void WriteConicSheet(TForm21& form, ConicSheetLayout layout, const ConicLegendInput& in) {
  switch (layout) {
    case ConicSheetLayout::StraightLine:
      WriteStraightLineSheet(form, in);
      return;
    case ConicSheetLayout::Midpoint:
      WriteAnalysisSheet(form, in, false);
      return;
    case ConicSheetLayout::AxisParallel:
      WriteAnalysisSheet(form, in, true);
      return;
  }
}

PrintModeRow ConicSheetMode() {
  PrintModeRow row;
  row.mode = kConicSheetPrintMode;
  row.report = ReportKind::Rep_2;
  row.sheet = [](TForm21& form) {
    const bool axisParallel = ConicSectionIndex == 2;
    const std::optional<ConicLegendInput> in =
        axisParallel ? AxisParallelConicWindowTexts() : MidpointConicWindowTexts();
    if (!in) return;
    const ConicSheetLayout layout = axisParallel             ? ConicSheetLayout::AxisParallel
                                    : ConicSectionIndex == 1 ? ConicSheetLayout::Midpoint
                                                             : ConicSheetLayout::StraightLine;
    WriteConicSheet(form, layout, *in);
  };
  return row;
}

void RegisterConicLegendsAndSheets() {
  RegisterConicLegends();
  RegisterPrintMode(ConicSheetMode());
}

}  // namespace kv
