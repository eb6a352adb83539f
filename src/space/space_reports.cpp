#include "space/space_reports.h"

#include <QLabel>
#include <QLineEdit>

#include "core/topic_forms.h"
#include "core/window_keys.h"
#include "reports/print_modes.h"
#include "reports/result_sheet.h"
#include "reports/table_reports.h"
#include "space/space_state.h"

namespace kv {

namespace {

SheetLabelRow SheetText(const char* name, int left, int top, const QString& caption) {
  return {QString::fromLatin1(name), left, top, caption};
}
SheetLabelRow SheetArrow(const char* name, int left, int top) {
  return {QString::fromLatin1(name), left, top, std::nullopt};
}

// A field of a window, blanks around it removed.
QString SheetField(const char* windowClass, int edit) {
  return TopicText(QString::fromLatin1(windowClass), QStringLiteral("Ed_%1").arg(edit)).trimmed();
}

// A label of a window as it stands.
QString SheetCaption(const char* windowClass, const char* label) {
  const auto* l = TopicControl<QLabel>(QString::fromLatin1(windowClass), QString::fromLatin1(label));
  return l ? l->text() : QString();
}

// False while the label still shows its design name (nothing computed yet) or is missing.
bool SheetComputed(const char* windowClass, const char* label) {
  const auto* l = TopicControl<QLabel>(QString::fromLatin1(windowClass), QString::fromLatin1(label));
  return l && !IsNotYetComputed(l->text(), QString::fromLatin1(label));
}

bool Opened(const char* windowClass) { return TopicFormExists(QString::fromLatin1(windowClass)); }

// Three labels of one column at one left, their fields or texts top to bottom.
void SheetColumn(QList<SheetLabelRow>& rows, const char* const names[3], int left, const int tops[3],
                 const QString texts[3]) {
  for (int i = 0; i < 3; ++i) rows << SheetText(names[i], left, tops[i], texts[i]);
}

void FieldsColumn(QList<SheetLabelRow>& rows, const char* const names[3], int left, const int tops[3],
                  const char* windowClass, int firstEdit) {
  const QString texts[3] = {SheetField(windowClass, firstEdit), SheetField(windowClass, firstEdit + 1),
                            SheetField(windowClass, firstEdit + 2)};
  SheetColumn(rows, names, left, tops, texts);
}

void CaptionsColumn(QList<SheetLabelRow>& rows, const char* const names[3], int left, const int tops[3],
                    const char* windowClass, const char* const labels[3]) {
  const QString texts[3] = {SheetCaption(windowClass, labels[0]), SheetCaption(windowClass, labels[1]),
                            SheetCaption(windowClass, labels[2])};
  SheetColumn(rows, names, left, tops, texts);
}

constexpr const char* kColumn1[3] = {"QRLabel26", "QRLabel27", "QRLabel28"};
constexpr const char* kColumn2[3] = {"QRLabel29", "QRLabel36", "QRLabel37"};
constexpr const char* kColumn3[3] = {"QRLabel38", "QRLabel39", "QRLabel40"};
constexpr const char* kLowerColumn1[3] = {"QRLabel41", "QRLabel42", "QRLabel43"};
constexpr const char* kLowerColumn2[3] = {"QRLabel44", "QRLabel45", "QRLabel46"};
constexpr int kTops192[3] = {192, 224, 256};
constexpr int kTops162[3] = {162, 194, 226};
constexpr int kTops314[3] = {314, 346, 378};
constexpr int kTops344[3] = {344, 376, 408};

QString PlaneEquationOf(const char* windowClass) {
  const auto raw = [windowClass](int edit) {
    return TopicText(QString::fromLatin1(windowClass), QStringLiteral("Ed_%1").arg(edit));
  };
  return CoordinateEquationText(raw(1), raw(2), raw(3), raw(4));
}

// The result line of the point dialog: "Distance is : " and the distance, empty before a calculation.
QString PointResultLine() {
  if (!SheetComputed(kPointDistanceDialog.windowClass, "Lbl_Ergebnis")) return {};
  return SheetCaption(kPointDistanceDialog.windowClass, "Lbl_Ergebnis") + SheetCaption(kPointDistanceDialog.windowClass, "Lbl_Wert");
}

// The three result lines of the line dialog at the tops given.
void LineDialogResults(QList<SheetLabelRow>& rows, int firstTop, bool testCaptionOfPoint) {
  const char* dialog = kLinePlaneDialog.windowClass;
  const QString distance = SheetComputed(dialog, "Lbl_Ergebnis")
                               ? SheetCaption(dialog, "Lbl_Links_Ergebnis") + SheetCaption(dialog, "Lbl_Ergebnis")
                               : QString();
  const bool pointShown =
      SheetComputed(dialog, "Lbl_SP") && (!testCaptionOfPoint || SheetComputed(dialog, "Lbl_Links_SP"));
  const QString point = pointShown ? SheetCaption(dialog, "Lbl_Links_SP") + SheetCaption(dialog, "Lbl_SP") : QString();
  const QString angle = SheetComputed(dialog, "Lbl_Links_SW")
                            ? SheetCaption(dialog, "Lbl_Links_SW") + SheetCaption(dialog, "Lbl_SW")
                            : QString();
  rows << SheetText("QRLabel66", 24, firstTop, distance) << SheetText("QRLabel67", 24, firstTop + 32, point)
       << SheetText("QRLabel68", 24, firstTop + 64, angle);
}

// The title by SubDialogOpCode: the first text for codes a, a + 1, the second for b, b + 1.
std::optional<QString> TitleByCode(int a, const char* first, int b, const char* second) {
  if (SubDialogOpCode == a || SubDialogOpCode == a + 1) return QString::fromLatin1(first);
  if (SubDialogOpCode == b || SubDialogOpCode == b + 1) return QString::fromLatin1(second);
  return std::nullopt;
}

void ApplySpaceSheet(TForm21& form, const SpaceSheet& sheet) {
  if (sheet.title) BeginSheet(form, *sheet.title);
  QStringList enabled;
  for (const SheetLabelRow& row : sheet.labels) {
    if (row.caption) form.SetCaption(row.name, *row.caption);
    form.MoveLabel(row.name, row.left, row.top);
    enabled << row.name;
  }
  for (const QString& name : sheet.symbolLabels) form.SetLabelFont(name, QStringLiteral("Symbol"), 10, true);
  if (!enabled.isEmpty()) form.SetLabelsEnabled(enabled, true);
}

PrintModeRow SpaceSheetMode(int mode, SpaceSheet (*sheet)()) {
  PrintModeRow row;
  row.mode = mode;
  row.report = ReportKind::Rep_2;
  row.sheet = [sheet](TForm21& form) { ApplySpaceSheet(form, sheet()); };
  return row;
}

// The three result lines of a line operand dialog at the tops given. `pointAlone`: the point line is
// the value label alone; `captionTested`: the caption labels of the distance and point rows count too.
void LineOperandResults(QList<SheetLabelRow>& rows, const char* dialog, int firstTop, bool pointAlone,
                        bool captionTested) {
  QString distance;
  if (SheetComputed(dialog, "Lbl_Ergebnis")) {
    distance = SheetCaption(dialog, "Lbl_Ergebnis");
    if (!captionTested || SheetComputed(dialog, "Lbl_Links_Ergebnis"))
      distance.prepend(SheetCaption(dialog, "Lbl_Links_Ergebnis"));
  }
  QString point;
  if (SheetComputed(dialog, "Lbl_SP") && (!captionTested || SheetComputed(dialog, "Lbl_Links_SP")))
    point = pointAlone ? SheetCaption(dialog, "Lbl_SP")
                       : SheetCaption(dialog, "Lbl_Links_SP") + SheetCaption(dialog, "Lbl_SP");
  const QString angle = SheetComputed(dialog, "Lbl_Links_SW")
                            ? SheetCaption(dialog, "Lbl_Links_SW") + SheetCaption(dialog, "Lbl_SW")
                            : QString();
  rows << SheetText("QRLabel66", 24, firstTop, distance) << SheetText("QRLabel67", 24, firstTop + 32, point)
       << SheetText("QRLabel68", 24, firstTop + 64, angle);
}

constexpr int kTops424[3] = {424, 456, 488};

// A line of the upper half in columns at 112 and 256: two vectors with arrows ("a", "b"), or two
// points ("P1", "P2").
void UpperLine(QList<SheetLabelRow>& r, bool vectors, const char* windowClass, int firstEdit) {
  if (vectors) r << SheetArrow("QRLabel52", 120, 124) << SheetArrow("QRLabel53", 256, 124);
  r << SheetText("QRLabel11", 120, 148, vectors ? "a" : "P1") << SheetText("QRLabel13", 264, 148, vectors ? "b" : "P2")
    << SheetText("QRLabel18", 24, 224, "Line s1: ");
  FieldsColumn(r, kColumn1, 112, kTops192, windowClass, firstEdit);
  FieldsColumn(r, kColumn2, 256, kTops192, windowClass, firstEdit + 3);
}

// The plane of a window in point-direction, three-point or normal form in the upper half, in columns
// at 112, 256 and 408 below their names.
void UpperPlane(QList<SheetLabelRow>& r, const char* cls, const char* caption) {
  const QString form = QString::fromLatin1(cls);
  const bool pd = form == kPlanePointDirectionWindow.ClassName(), three = form == kPlaneThreePointWindow.ClassName();
  if (!three) {
    r << SheetArrow("QRLabel52", 120, 104) << SheetArrow("QRLabel53", 266, 104);
    if (pd) r << SheetArrow("QRLabel54", 410, 104);
  }
  if (three)
    r << SheetText("QRLabel11", 120, 128, "P1") << SheetText("QRLabel13", 269, 128, "P2")
      << SheetText("QRLabel14", 415, 128, "P3");
  else if (pd)
    r << SheetText("QRLabel11", 120, 128, "r1") << SheetText("QRLabel13", 269, 128, "a")
      << SheetText("QRLabel14", 415, 128, "b");
  else
    r << SheetText("QRLabel11", 120, 128, "n") << SheetText("QRLabel13", 269, 128, "r1");
  r << SheetText("QRLabel18", 24, 194, caption);
  if (pd || three) {
    FieldsColumn(r, kColumn1, 112, kTops162, cls, 1);
    FieldsColumn(r, kColumn2, 256, kTops162, cls, 4);
    FieldsColumn(r, kColumn3, 408, kTops162, cls, 7);
  } else {
    // The normal vector in the first column, the point vector in the second.
    FieldsColumn(r, kColumn1, 112, kTops162, cls, 4);
    FieldsColumn(r, kColumn2, 256, kTops162, cls, 1);
  }
}

// The second line of the two-line layouts, below the first, as two points.
void LowerPoints(QList<SheetLabelRow>& r, const char* windowClass, int nameTop, int captionTop, const int tops[3]) {
  r << SheetText("QRLabel12", 120, nameTop, "P1") << SheetText("QRLabel15", 264, nameTop, "P2")
    << SheetText("QRLabel22", 24, captionTop, "Line s: ");
  FieldsColumn(r, kLowerColumn1, 112, tops, windowClass, 4);
  FieldsColumn(r, kLowerColumn2, 256, tops, windowClass, 7);
}

}  // namespace

SpaceSheet TwoPointLineOperandSheet() {
  SpaceSheet s;
  QList<SheetLabelRow>& r = s.labels;
  const char* dialog = kSpaceTwoPointLineDialog.windowClass;
  if (Opened(kLinePointDirectionWindow.windowClass) || Opened(kLineTwoPointWindow.windowClass)) {
    const bool pd = Opened(kLinePointDirectionWindow.windowClass);
    s.title = pd ? QStringLiteral("Distance of a line in PD-form to a line in 2P-form")
                 : QStringLiteral("Distance of a line in 2P-form to a line in 2P-form");
    UpperLine(r, pd, pd ? kLinePointDirectionWindow.windowClass : kLineTwoPointWindow.windowClass, pd ? 1 : 4);
    LowerPoints(r, dialog, 380, 456, kTops424);
    for (SheetLabelRow& row : r)
      if (row.name == QLatin1String("QRLabel22")) row.caption = QStringLiteral("Line s2: ");
    LineOperandResults(r, dialog, 560, pd, false);
    return s;
  }
  if (Opened(kPlaneCoordinateFormWindow.windowClass)) {
    s.title = TitleByCode(37, "Distance of a line in 2P-form to a plane in Coord.-form", 39,
                          "Intersection point of a line in 2P-form and a plane in Coord.-form");
    r << SheetText("QRLabel74", 24, 128, "Plane P: ") << SheetText("QRLabel11", 120, 128, PlaneEquationOf(kPlaneCoordinateFormWindow.windowClass));
    static constexpr int tops[3] = {254, 286, 318};
    LowerPoints(r, dialog, 230, 286, tops);
    LineOperandResults(r, dialog, 390, false, true);
    return s;
  }
  const char* cls = nullptr;
  for (const char* c : {kPlanePointDirectionWindow.windowClass, kPlaneNormalFormWindow.windowClass, kPlaneThreePointWindow.windowClass})
    if (!cls && Opened(c)) cls = c;
  if (!cls) return s;
  const QString form = QString::fromLatin1(cls);
  const bool pd = form == kPlanePointDirectionWindow.ClassName(), three = form == kPlaneThreePointWindow.ClassName();
  if (pd)
    s.title = TitleByCode(11, "Intersection point of a line in 2P-form and a plane in PD-form", 9,
                          "Distance of a line in 2P-form to a plane in PD-form");
  else if (three)
    s.title = TitleByCode(19, "Intersection point of a line in 2P-form and a plane in 3P-form", 17,
                          "Distance of a line in 2P-form to a plane in 3P-form");
  else
    s.title = TitleByCode(25, "Distance of a line in 2P-form to a plane in N-form", 27,
                          "Intersection point of a line in 2P-form and a plane in N-form");
  UpperPlane(r, cls, pd ? "Plane P:" : "Plane P: ");
  LowerPoints(r, dialog, three ? 285 : 290, 346, kTops314);
  LineOperandResults(r, dialog, 450, false, form == kPlaneNormalFormWindow.ClassName());
  return s;
}

SpaceSheet PointDirectionLineOperandSheet() {
  SpaceSheet s;
  QList<SheetLabelRow>& r = s.labels;
  const char* dialog = kSecondLineDialog.windowClass;
  if (Opened(kLinePointDirectionWindow.windowClass)) {
    s.title = QStringLiteral("Distance of a line in PD-form to a line in PD-form");
    r << SheetArrow("QRLabel52", 125, 124) << SheetArrow("QRLabel53", 261, 124)
      << SheetText("QRLabel11", 125, 148, "a") << SheetText("QRLabel13", 264, 148, "b")
      << SheetText("QRLabel18", 24, 224, "Line s1: ");
    FieldsColumn(r, kColumn1, 112, kTops192, kLinePointDirectionWindow.windowClass, 1);
    FieldsColumn(r, kColumn2, 256, kTops192, kLinePointDirectionWindow.windowClass, 4);
    r << SheetArrow("QRLabel55", 122, 356) << SheetArrow("QRLabel60", 268, 356)
      << SheetText("QRLabel12", 125, 380, "a") << SheetText("QRLabel15", 269, 380, "b")
      << SheetText("QRLabel22", 24, 456, "Line s2: ");
    FieldsColumn(r, kLowerColumn1, 112, kTops424, dialog, 1);
    FieldsColumn(r, kLowerColumn2, 256, kTops424, dialog, 4);
    LineOperandResults(r, dialog, 560, false, false);
  } else if (Opened(kLineTwoPointWindow.windowClass)) {
    s.title = QStringLiteral("Distance of a line in PD-form to a line in 2P-form");
    // The dialog's own line comes first, the window's line below it.
    UpperLine(r, true, dialog, 1);
    LowerPoints(r, kLineTwoPointWindow.windowClass, 380, 456, kTops424);
    for (SheetLabelRow& row : r)
      if (row.name == QLatin1String("QRLabel22")) row.caption = QStringLiteral("Line s2: ");
    LineOperandResults(r, dialog, 560, true, false);
  }
  return s;
}

QString CoordinateEquationText(const QString& a, const QString& b, const QString& c, const QString& d) {
  const auto signed_ = [](const QString& t) { return t.contains(u'-') ? t.trimmed() : "+" + t.trimmed(); };
  return a.trimmed() + " * X " + signed_(b) + " * Y " + signed_(c) + " * Z = " + d.trimmed();
}

SpaceSheet PointDistanceSheet() {
  SpaceSheet s;
  QList<SheetLabelRow>& r = s.labels;
  const QString result = PointResultLine();
  if (Opened(kLinePointDirectionWindow.windowClass) || Opened(kLineTwoPointWindow.windowClass)) {
    const bool pd = Opened(kLinePointDirectionWindow.windowClass);
    const char* cls = pd ? kLinePointDirectionWindow.windowClass : kLineTwoPointWindow.windowClass;
    s.title = pd ? QStringLiteral("Distance of a point to straight line in PD-form")
                 : QStringLiteral("Distance of a point to straight line in 2P-form");
    if (pd) r << SheetArrow("QRLabel52", 120, 124) << SheetArrow("QRLabel53", 256, 124);
    r << SheetText("QRLabel11", 120, 148, pd ? "a" : "P1") << SheetText("QRLabel13", 264, 148, pd ? "b" : "P2")
      << SheetText("QRLabel18", 24, 224, "Line s: ");
    FieldsColumn(r, kColumn1, 112, kTops192, cls, pd ? 1 : 4);
    FieldsColumn(r, kColumn2, 256, kTops192, cls, pd ? 4 : 7);
    r << SheetText("QRLabel24", 328, 224, "Point P: ");
    FieldsColumn(r, kColumn3, 408, kTops192, kPointDistanceDialog.windowClass, 1);
    r << SheetText("QRLabel58", 24, 360, result);
  } else if (Opened(kPlanePointDirectionWindow.windowClass)) {
    s.title = QStringLiteral("Distance of a point to a plane in PD-form");
    r << SheetArrow("QRLabel52", 120, 124) << SheetArrow("QRLabel53", 259, 124) << SheetArrow("QRLabel54", 410, 124)
      << SheetText("QRLabel11", 120, 148, "r1") << SheetText("QRLabel13", 264, 148, "a")
      << SheetText("QRLabel14", 413, 148, "b") << SheetText("QRLabel18", 24, 224, "Plane P: ");
    FieldsColumn(r, kColumn1, 112, kTops192, kPlanePointDirectionWindow.windowClass, 1);
    FieldsColumn(r, kColumn2, 256, kTops192, kPlanePointDirectionWindow.windowClass, 4);
    FieldsColumn(r, kColumn3, 408, kTops192, kPlanePointDirectionWindow.windowClass, 7);
    FieldsColumn(r, kLowerColumn1, 112, kTops344, kPointDistanceDialog.windowClass, 1);
    r << SheetText("QRLabel22", 24, 376, "Point P: ") << SheetText("QRLabel66", 24, 480, result);
  } else if (Opened(kPlaneThreePointWindow.windowClass)) {
    s.title = QStringLiteral("Distance of a point to a plane in 3P-form");
    r << SheetText("QRLabel11", 120, 128, "P1") << SheetText("QRLabel13", 264, 128, "P2")
      << SheetText("QRLabel14", 415, 128, "P3") << SheetText("QRLabel18", 24, 194, "Plane P: ");
    FieldsColumn(r, kColumn1, 112, kTops162, kPlaneThreePointWindow.windowClass, 1);
    FieldsColumn(r, kColumn2, 256, kTops162, kPlaneThreePointWindow.windowClass, 4);
    FieldsColumn(r, kColumn3, 408, kTops162, kPlaneThreePointWindow.windowClass, 7);
    FieldsColumn(r, kLowerColumn1, 112, kTops314, kPointDistanceDialog.windowClass, 1);
    r << SheetText("QRLabel22", 24, 346, "Point P: ") << SheetText("QRLabel66", 24, 450, result);
  } else if (Opened(kPlaneNormalFormWindow.windowClass)) {
    s.title = QStringLiteral("Distance of a point to a plane in N-form");
    // The normal vector stands in the first column, the point vector in the second.
    r << SheetArrow("QRLabel52", 120, 104) << SheetArrow("QRLabel53", 256, 104)
      << SheetText("QRLabel11", 120, 128, "n") << SheetText("QRLabel13", 264, 128, "r")
      << SheetText("QRLabel18", 24, 194, "Plane P: ");
    FieldsColumn(r, kColumn1, 112, kTops162, kPlaneNormalFormWindow.windowClass, 4);
    FieldsColumn(r, kColumn2, 256, kTops162, kPlaneNormalFormWindow.windowClass, 1);
    FieldsColumn(r, kLowerColumn1, 112, kTops314, kPointDistanceDialog.windowClass, 1);
    r << SheetText("QRLabel22", 24, 346, "Point P: ") << SheetText("QRLabel66", 24, 450, result);
  } else if (Opened(kPlaneCoordinateFormWindow.windowClass)) {
    s.title = QStringLiteral("Distance of a point to a plane in coordinate-form");
    r << SheetText("QRLabel74", 24, 128, "Plane P: ") << SheetText("QRLabel11", 120, 128, PlaneEquationOf(kPlaneCoordinateFormWindow.windowClass))
      << SheetText("QRLabel18", 24, 224, "Point P: ");
    FieldsColumn(r, kColumn1, 112, kTops192, kPointDistanceDialog.windowClass, 1);
    r << SheetText("QRLabel58", 24, 360, result);
  }
  return s;
}

SpaceSheet LinePlaneSheet() {
  SpaceSheet s;
  QList<SheetLabelRow>& r = s.labels;
  const auto line = [&r](int arrowTop, int nameTop, int captionTop, const int tops[3]) {
    r << SheetArrow("QRLabel55", 112, arrowTop) << SheetArrow("QRLabel60", 263, arrowTop)
      << SheetText("QRLabel12", 120, nameTop, "a") << SheetText("QRLabel15", 264, nameTop, "b")
      << SheetText("QRLabel22", 24, captionTop, "Line s: ");
    FieldsColumn(r, kLowerColumn1, 112, tops, kLinePlaneDialog.windowClass, 1);
    FieldsColumn(r, kLowerColumn2, 256, tops, kLinePlaneDialog.windowClass, 4);
  };
  const char* cls = nullptr;
  for (const char* c : {kPlanePointDirectionWindow.windowClass, kPlaneThreePointWindow.windowClass, kPlaneNormalFormWindow.windowClass, kPlaneCoordinateFormWindow.windowClass})
    if (!cls && Opened(c)) cls = c;
  if (!cls) return s;
  const QString form = QString::fromLatin1(cls);
  if (form == kPlaneCoordinateFormWindow.ClassName()) {
    s.title = TitleByCode(37, "Distance of a line in PD-form to a plane in coord.-form", 39,
                          "Intersection point of a line in PD-form and a plane in coord.-form");
    r << SheetText("QRLabel74", 24, 128, "Plane P: ") << SheetText("QRLabel11", 120, 128, PlaneEquationOf(cls));
    static constexpr int tops[3] = {254, 286, 318};
    line(206, 230, 286, tops);
    LineDialogResults(r, 390, false);
    return s;
  }
  const bool pd = form == kPlanePointDirectionWindow.ClassName(), three = form == kPlaneThreePointWindow.ClassName();
  if (pd)
    s.title = TitleByCode(11, "Intersection point of a line in PD-form and a plane in PD-form", 9,
                          "Distance of a line in PD-form to a plane in PD-form");
  else if (three)
    s.title = TitleByCode(19, "Intersection point of a line in PD-form and a plane in 3P-form", 17,
                          "Distance of a line in PD-form to a plane in 3P-form");
  else
    s.title = TitleByCode(25, "Distance of a line in PD-form to a plane in N-form", 27,
                          "Intersection point of a line in PD-form and a plane in N-form");
  UpperPlane(r, cls, "Plane P: ");
  line(266, 290, 346, kTops314);
  LineDialogResults(r, 450, pd);
  return s;
}

SpaceSheet PlaneDetailsSheet() {
  SpaceSheet s;
  s.title = QStringLiteral(" Plane");
  QList<SheetLabelRow>& r = s.labels;
  const char* cls = kPlaneDetailsView.windowClass;
  const auto point = [cls](const char* x, const char* y, const char* z) {
    return SheetCaption(cls, x) + "/" + SheetCaption(cls, y) + "/" + SheetCaption(cls, z) + ")";
  };
  r << SheetText("QRLabel74", 24, 108,
                 "3-Point-Form: P1 (" + point("Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z") + "  P2 (" +
                     point("Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z") + "  P3 (" + point("Lbl_C_X", "Lbl_C_Y", "Lbl_C_Z"));
  r << SheetArrow("QRLabel52", 152, 154) << SheetArrow("QRLabel53", 294, 154) << SheetArrow("QRLabel54", 442, 154)
    << SheetText("QRLabel75", 152, 169, "r") << SheetText("QRLabel87", 297, 169, "a")
    << SheetText("QRLabel103", 442, 169, "b") << SheetText("QRLabel18", 24, 224, "PD-form: ");
  static const char* const r1[3] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"};
  static const char* const a[3] = {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
  static const char* const b[3] = {"Lbl_X3", "Lbl_Y3", "Lbl_Z3"};
  static const char* const n[3] = {"Lbl_NX", "Lbl_NY", "Lbl_NZ"};
  CaptionsColumn(r, kColumn1, 112, kTops192, cls, r1);
  CaptionsColumn(r, kColumn2, 256, kTops192, cls, a);
  CaptionsColumn(r, kColumn3, 408, kTops192, cls, b);
  r << SheetArrow("QRLabel55", 117, 366) << SheetArrow("QRLabel60", 283, 366)
    << SheetText("QRLabel12", 125, 390, "n") << SheetText("QRLabel15", 289, 390, "r")
    << SheetText("QRLabel22", 24, 456, "N-form: ");
  static constexpr int tops[3] = {424, 456, 488};
  CaptionsColumn(r, kLowerColumn1, 112, tops, cls, n);
  CaptionsColumn(r, kLowerColumn2, 256, tops, cls, r1);
  r << SheetText("QRLabel66", 24, 560, "Coordinate-form of this plane: " + SheetCaption(cls, "Lbl_Formel"))
    << SheetText("QRLabel68", 24, 624, "Intersection points with the axis:")
    << SheetText("QRLabel69", 24, 656, "Sx: " + SheetCaption(cls, "Lbl_SX"))
    << SheetText("QRLabel70", 24, 688, "Sy: " + SheetCaption(cls, "Lbl_SY"))
    << SheetText("QRLabel71", 24, 720, "Sz: " + SheetCaption(cls, "Lbl_SZ"))
    << SheetText("QRLabel73", 24, 784, "Distance from origin: " + SheetCaption(cls, "Lbl_Ursprung"));
  return s;
}

SpaceSheet LineDetailsSheet() {
  SpaceSheet s;
  s.title = QStringLiteral("Straight line");
  QList<SheetLabelRow>& r = s.labels;
  const char* cls = kLineDetailsView.windowClass;
  const auto point = [cls](const char* x, const char* y, const char* z) {
    return SheetCaption(cls, x) + "/" + SheetCaption(cls, y) + "/" + SheetCaption(cls, z) + ")";
  };
  r << SheetText("QRLabel74", 24, 108,
                 "2-Point-Form: P1 (" + point("Lbl_A_X", "Lbl_A_Y", "Lbl_A_Z") + "       P2 (" +
                     point("Lbl_B_X", "Lbl_B_Y", "Lbl_B_Z"));
  r << SheetArrow("QRLabel52", 120, 155) << SheetArrow("QRLabel53", 260, 155)
    << SheetText("QRLabel12", 124, 170, "a") << SheetText("QRLabel15", 264, 170, "b")
    << SheetText("QRLabel18", 24, 224, "PD-form: ");
  static const char* const first[3] = {"Lbl_X1", "Lbl_Y1", "Lbl_Z1"};
  static const char* const second[3] = {"Lbl_X2", "Lbl_Y2", "Lbl_Z2"};
  CaptionsColumn(r, kColumn1, 112, kTops192, cls, first);
  CaptionsColumn(r, kColumn2, 256, kTops192, cls, second);
  r << SheetText("QRLabel94", 24, 320, "Intersection point with the x,y,z - plane: ")
    << SheetText("QRLabel58", 24, 360, "Sx: " + SheetCaption(cls, "Lbl_SX"))
    << SheetText("QRLabel59", 24, 392, "Sy: " + SheetCaption(cls, "Lbl_SY"))
    << SheetText("QRLabel20", 24, 424, "Sz: " + SheetCaption(cls, "Lbl_SZ"))
    << SheetText("QRLabel22", 24, 456, "Vector angle ") << SheetText("QRLabel51", 24, 488, "Vector angle ")
    << SheetText("QRLabel101", 24, 520, "Vector angle ")
    << SheetText("QRLabel42", 132, 456, "a = " + SheetCaption(cls, "Lbl_Alpha"))
    << SheetText("QRLabel43", 132, 488, "b = " + SheetCaption(cls, "Lbl_Beta"))
    << SheetText("QRLabel113", 132, 520, "g = " + SheetCaption(cls, "Lbl_Gamma"))
    << SheetText("QRLabel67", 24, 592, "Distance from origin: " + SheetCaption(cls, "Lbl_Ursprung"))
    << SheetText("QRLabel68", 24, 624, "Length of the line P1-P2 = " + SheetCaption(cls, "LbL_Strecke"));
  s.symbolLabels = {QStringLiteral("QRLabel42"), QStringLiteral("QRLabel43"), QStringLiteral("QRLabel113")};
  return s;
}

PrintModeRow SpaceSheetPrintMode(int mode, std::function<SpaceSheet()> sheet) {
  PrintModeRow row;
  row.mode = mode;
  row.report = ReportKind::Rep_2;
  row.sheet = [sheet = std::move(sheet)](TForm21& form) { ApplySpaceSheet(form, sheet()); };
  return row;
}

void RegisterSpaceReports() {
  RegisterPrintMode(SpaceSheetMode(kPointDistancePrintMode, PointDistanceSheet));
  RegisterPrintMode(SpaceSheetMode(kLineOperand2PPrintMode, TwoPointLineOperandSheet));
  RegisterPrintMode(SpaceSheetMode(kLineOperandPDPrintMode, PointDirectionLineOperandSheet));
  RegisterPrintMode(SpaceSheetMode(kLinePlanePrintMode, LinePlaneSheet));
  RegisterPrintMode(SpaceSheetMode(kPlaneDetailsPrintMode, PlaneDetailsSheet));
  RegisterPrintMode(SpaceSheetMode(kLineDetailsPrintMode, LineDetailsSheet));
}

}  // namespace kv
