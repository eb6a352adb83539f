#include "geometry/conics/conic_legends.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRadioButton>
#include <algorithm>
#include <utility>

#include "core/canvas.h"
#include "core/display_settings.h"
#include "core/number_text.h"
#include "geometry/conics/axis_parallel_conic_window.h"
#include "geometry/conics/conic_sections.h"
#include "geometry/conics/conic_texts.h"
#include "geometry/conics/conic_window.h"
#include "geometry/conics/midpoint_conic_window.h"
#include "graph2d/demonstration_table.h"
#include "graph2d/graph_state.h"
#include "platform/mask_edit.h"

namespace kv {

namespace {

ConicWindowReader& AxisParallelReader() {
  static ConicWindowReader reader;
  return reader;
}

QString ConicFieldText(const ConicWindowBase& window, const char* name) {
  const MaskEdit* field = window.findChild<MaskEdit*>(QString::fromLatin1(name));
  return field ? field->Text() : QString();
}

bool ConicBoxChecked(const ConicWindowBase& window, const char* name) {
  const QAbstractButton* box = window.findChild<QAbstractButton*>(QString::fromLatin1(name));
  return box && box->isChecked();
}

const QString& ConicKindName(ConicKind kind) {
  static const QString names[] = {QStringLiteral("Hyperbola"), QStringLiteral("Ellipse"), QStringLiteral("Parabola")};
  return names[int(kind)];
}

// Writes the rows of one block; `n` is the block's LegendRow.
class ConicRowWriter {
 public:
  explicit ConicRowWriter(const ConicLegendInput& in) : in_(in) {}

  int n = 0;
  QList<ConicLegendRow> rows;

  // A row in the pen of a slot entry.
  ConicLegendRow& SlotRow(int row, ConicLegendKey key, int entry, const QString& text = {}) {
    ConicLegendRow r;
    r.row = row;
    r.key = key;
    r.slotEntry = entry;
    if (!text.isEmpty()) r.pieces << ConicLegendPiece{kLegendTextX, text, false, std::nullopt};
    rows << r;
    return rows.last();
  }
  // A black text row on the current row.
  ConicLegendRow& TextRow(const QString& text) {
    ConicLegendRow r;
    r.row = n;
    r.pieces << Black(kLegendTextX, text);
    rows << r;
    return rows.last();
  }
  int X(int normal, int bold) const { return in_.textBold ? bold : normal; }
  static ConicLegendPiece Black(int x, const QString& text, bool greek = false) { return {x, text, greek, clBlack}; }
  QString Text(const QString& label) const { return in_.Caption(label).trimmed(); }

  // Tangents, normals and the subnormal / subtangent key, each on the next row.
  void KeyRows(const QString& subnormals, const QString& subtangents) {
    const auto keyRow = [this](TColor colour, const QString& text) {
      ConicLegendRow r;
      r.row = ++n;
      r.key = ConicLegendKey::Line;
      r.pen = colour;
      r.pieces << ConicLegendPiece{kLegendTextX, text, false, std::nullopt};
      rows << r;
    };
    if (in_.tangents) keyRow(clBlue, QStringLiteral("Tangents"));
    if (in_.normals) keyRow(clGreen, QStringLiteral("Normals"));
    if (in_.subs) {
      ConicLegendRow r;
      r.row = ++n;
      r.key = ConicLegendKey::Split;
      r.pen = clGreen;
      r.pieces << ConicLegendPiece{kLegendTextX, subnormals, false, clGreen} << Black(X(170, 180), QStringLiteral("/"))
               << ConicLegendPiece{X(180, 190), subtangents, false, clBlue};
      rows << r;
    }
  }

  // The characteristic values: all five for hyperbola and ellipse, the parameter for the parabola, and
  // the asymptotes of the hyperbola.
  void ValueRows(ConicKind kind) {
    const auto row = [this](const QString& text) {
      ++n;
      TextRow(text);
    };
    if (kind == ConicKind::Parabola) {
      row(QStringLiteral("Parameter 2p = ") + Text(QStringLiteral("Lbl_Param")));
    } else {
      row(QStringLiteral("Half axis a = ") + Text(QStringLiteral("Lbl_Halb_a")));
      row(QStringLiteral("Half axis b = ") + Text(QStringLiteral("Lbl_Halb_b")));
      row(QStringLiteral("Parameter 2p = ") + Text(QStringLiteral("Lbl_Param")));
      row(QStringLiteral("Eccentricity e = ") + Text(QStringLiteral("Lbl_Exz")));
      ++n;
      TextRow(QStringLiteral("Num. eccentricity ")).pieces
          << Black(X(192, 209), QString(QChar(0x03b5)) + QStringLiteral(" ="), true)
          << Black(X(205, 222), u' ' + Text(QStringLiteral("Lbl_Num_Exz")));
    }
    if (kind == ConicKind::Hyperbola) {
      row(QStringLiteral("Asymptote 1: ") + Text(QStringLiteral("Lbl_Asympt_1")));
      row(QStringLiteral("Asymptote 2: ") + Text(QStringLiteral("Lbl_Asympt_2")));
    }
  }

  // The results at the analysis position.
  void PositionRows(ConicKind kind, const QString& subnormal, const QString& subtangent) {
    const auto row = [this](int advance, const QString& text) {
      n += advance;
      TextRow(text);
    };
    const auto missing = [this](const char* label) { return Text(QString::fromLatin1(label)).contains(u"---"); };
    const auto length = [this](const QString& name, const char* label, int x, int boldX) {
      ++n;
      const QString value = Text(QString::fromLatin1(label));
      if (value.contains(InfinityText()))
        TextRow(name).pieces << Black(X(x, boldX), value, true);
      else
        TextRow(name + value);
    };
    row(2, QStringLiteral("Analysed pos.: X = ") + in_.p1x.trimmed());
    row(2, QStringLiteral("Point 1: ") + Text(QStringLiteral("Lbl_Punkt1")));
    if (!missing("Lbl_Punkt2")) row(1, QStringLiteral("Point 2: ") + Text(QStringLiteral("Lbl_Punkt2")));
    row(1, QStringLiteral("Tangent 1: ") + Text(QStringLiteral("Label36")));
    if (!missing("Label37")) row(1, QStringLiteral("Tangent 2: ") + Text(QStringLiteral("Label37")));
    row(1, QStringLiteral("Normal 1: ") + Text(QStringLiteral("Label38")));
    if (!missing("Label39")) row(1, QStringLiteral("Normal 2: ") + Text(QStringLiteral("Label39")));
    length(QStringLiteral("Tangent length t = "), "Label40", 200, 221);
    length(QStringLiteral("Normal length n = "), "Label41", 200, 219);
    row(1, subnormal + Text(QStringLiteral("Label42")));
    row(1, subtangent + Text(QStringLiteral("Label43")));
    ++n;
    TextRow(QStringLiteral("Radius of curv. ")).pieces
        << Black(X(195, 210), QString(QChar(0x03c1)) + QStringLiteral(" = "), true)
        << Black(X(215, 230), Text(QStringLiteral("Label44")));
    row(1, QStringLiteral("Centre of curv.: ") + Text(QStringLiteral("Label45")));
    if (kind == ConicKind::Ellipse) {
      row(1, QStringLiteral("Area A = ") + Text(QStringLiteral("Label46")) + QStringLiteral(" SU"));
      row(1, QStringLiteral("Perimeter p = ") + Text(QStringLiteral("Label47")) + QStringLiteral(" LU"));
    }
  }

 private:
  const ConicLegendInput& in_;
};

// The slot of a SlotNumbers entry ("0" to "23" selects slot 1 to 24); an entry the list lacks takes
// the slot of its own number.
int ConicSlotOfEntry(int entry) {
  bool ok = false;
  const int s = SlotNumbers.value(entry).toInt(&ok);
  return (ok ? s : entry) + 1;
}

}  // namespace

const QStringList& ConicResultLabelNames() {
  static const QStringList names = [] {
    QStringList list = {
        QStringLiteral("Lbl_Halb_a"),   QStringLiteral("Lbl_Halb_b"),     QStringLiteral("Lbl_Param"),
        QStringLiteral("Lbl_Exz"),      QStringLiteral("Lbl_Num_Exz"),    QStringLiteral("Lbl_Asympt_1"),
        QStringLiteral("Lbl_Asympt_2"), QStringLiteral("Lbl_Schnittp_1"), QStringLiteral("Lbl_Schnittp_2"),
        QStringLiteral("Lbl_Punkt1"),   QStringLiteral("Lbl_Punkt2")};
    for (int n = 36; n <= 47; ++n) list << QStringLiteral("Label%1").arg(n);
    return list;
  }();
  return names;
}

ConicLegendInput ReadConicWindow(const ConicWindowBase& window) {
  ConicLegendInput in;
  in.sheet = window.Sheet();
  for (int n = 1; n <= 4; ++n)
    if (window.Rb_Parab[size_t(n)] && window.Rb_Parab[size_t(n)]->isChecked()) in.orientation = n;
  in.slopeForm = ConicBoxChecked(window, "Rb_Steigung");
  in.twoPointForm = ConicBoxChecked(window, "Rb_Zweipkt");
  in.line = ConicBoxChecked(window, "Chb_Gerade");
  in.asymptotes = ConicBoxChecked(window, "Chb_Asypmptoten");
  in.values = ConicBoxChecked(window, "Chb_Werte");
  in.tangents = ConicBoxChecked(window, "Chb_Tang");
  in.normals = ConicBoxChecked(window, "Chb_Norm");
  in.subs = ConicBoxChecked(window, "Chb_Sub");
  in.textBold = GraphTextBold;
  in.a = ConicFieldText(window, "Ed_A");
  in.b = ConicFieldText(window, "Ed_B");
  in.zahl = ConicFieldText(window, "Ed_Zahl");
  in.c = ConicFieldText(window, "Ed_C");
  in.d = ConicFieldText(window, "Ed_D");
  in.slope = ConicFieldText(window, "Ed_Ger_X");
  in.intercept = ConicFieldText(window, "Ed_Ger_B");
  in.p1x = ConicFieldText(window, "Ed_P1X");
  in.p1y = ConicFieldText(window, "Ed_P1Y");
  in.p2x = ConicFieldText(window, "Ed_P2X");
  in.p2y = ConicFieldText(window, "Ed_P2Y");
  for (const QString& name : ConicResultLabelNames())
    if (const QLabel* label = window.ValueLabel(name)) in.captions.insert(name, label->text());
  const QLabel* second = window.ValueLabel(QStringLiteral("Lbl_Schnittp_2"));
  in.secondCutShown = second && !second->isHidden();
  return in;
}

std::optional<QString> MidpointConicEquation(const ConicLegendInput& in) {
  using namespace conic_text;
  switch (in.sheet) {
    case kHyperbolaExplicitSheet:
      return QStringLiteral(" X^2/") + Trimmed(in.a) + QStringLiteral(" - Y^2/") + Trimmed(in.b) +
             QStringLiteral(" = ") + Trimmed(in.zahl);
    case kEllipseExplicitSheet:
      return QStringLiteral(" X^2/") + Trimmed(in.a) + QStringLiteral(" + Y^2/") + Trimmed(in.b) +
             QStringLiteral(" = ") + Trimmed(in.zahl);
    case kHyperbolaParametricSheet:
      return QStringLiteral(" X = +/-") + Trimmed(in.a) + QStringLiteral("*COSH(K)    Y = ") + Trimmed(in.b) +
             QStringLiteral("*SINH(K)");
    case kEllipseParametricSheet:
      return QStringLiteral(" X = ") + Trimmed(in.a) + QStringLiteral("*COS(K)    Y = ") + Trimmed(in.b) +
             QStringLiteral("*SIN(K)");
    case kParabolaExplicitSheet: {
      const std::optional<Extended> p = StrippedNumber(in.zahl);
      if (!p) return std::nullopt;
      // The downward buttons negate p in the calculation; the equation writes what was drawn.
      const bool negated = in.orientation == 2 || in.orientation == 4;
      const QString q = ShortText(negated ? -2 * *p : 2 * *p);
      if (in.orientation == 1 || in.orientation == 2) return QStringLiteral(" Y^2 = ") + q + QStringLiteral("*X");
      if (in.orientation == 3 || in.orientation == 4) return QStringLiteral(" X^2 = ") + q + QStringLiteral("*Y");
      return QString();
    }
    case kParabolaParametricSheet: {
      const std::optional<Extended> t = StrippedNumber(in.b);
      if (!t) return std::nullopt;
      const QString factor = ShortText(*t) + QStringLiteral("*K");
      switch (in.orientation) {
        case 1:
          return QStringLiteral(" X = K^2      Y = ") + factor;
        case 2:
          return QStringLiteral(" X = -K^2      Y = ") + factor;
        case 3:
          return QStringLiteral(" Y = K^2      X = ") + factor;
        case 4:
          return QStringLiteral(" Y = -K^2      X = ") + factor;
        default:
          return QString();
      }
    }
    default:
      return QString();
  }
}

std::optional<QString> AxisParallelConicEquation(const ConicLegendInput& in) {
  using namespace conic_text;
  switch (in.sheet) {
    case kHyperbolaExplicitSheet:
    case kEllipseExplicitSheet: {
      const std::optional<QString> x = ShiftedSquareOver(u'X', in.c, in.a);
      if (!x) return std::nullopt;
      const std::optional<QString> y = ShiftedSquareOver(u'Y', in.d, in.b);
      if (!y) return std::nullopt;
      return *x + (in.sheet == kHyperbolaExplicitSheet ? u'-' : u'+') + *y + QStringLiteral(" = ") + Trimmed(in.zahl);
    }
    case kHyperbolaParametricSheet:
    case kEllipseParametricSheet: {
      const bool hyperbola = in.sheet == kHyperbolaParametricSheet;
      const std::optional<QString> cShift = JoinedShift(in.c, false);
      if (!cShift) return std::nullopt;
      const std::optional<QString> dShift = JoinedShift(in.d, false);
      if (!dShift) return std::nullopt;
      const QString x = (hyperbola ? QStringLiteral("X = +/-") : QStringLiteral("X = ")) + Trimmed(in.a) +
                        (hyperbola ? QStringLiteral("*COSH(K)") : QStringLiteral("*COS(K)")) + *cShift;
      const QString y = QStringLiteral("Y = ") + Trimmed(in.b) +
                        (hyperbola ? QStringLiteral("*SINH(K)") : QStringLiteral("*SIN(K)")) + *dShift;
      return x + QStringLiteral("   ") + y;
    }
    case kParabolaExplicitSheet: {
      // (Y - d)^2 = 2p·(X - c), as the window's calculation and graph take it.
      const std::optional<Extended> p = StrippedNumber(in.zahl);
      if (!p) return std::nullopt;
      const std::optional<QString> y = ShiftedSquare(u'Y', in.d);
      if (!y) return std::nullopt;
      const std::optional<QString> x = ShiftedLinear(u'X', in.c);
      if (!x) return std::nullopt;
      return *y + QStringLiteral(" = ") + ShortText(2 * *p) + u'*' + *x;
    }
    case kParabolaParametricSheet: {
      if (in.orientation != 1 && in.orientation != 2) return QString();
      const std::optional<QString> cShift = JoinedShift(in.c, true);
      if (!cShift) return std::nullopt;
      const std::optional<QString> dShift = JoinedShift(in.d, true);
      if (!dShift) return std::nullopt;
      const QString x = (in.orientation == 2 ? QStringLiteral("X = -K^2") : QStringLiteral("X = K^2")) + *cShift;
      return x + QStringLiteral("   Y = ") + StrippedTrimmed(in.b) + QStringLiteral("*K") + *dShift;
    }
    default:
      return QString();
  }
}

QList<ConicLegendRow> MidpointConicLegendRows(const ConicLegendInput& in) {
  using namespace conic_text;
  ConicRowWriter w(in);
  const ConicKind kind = KindOfSheet(in.sheet);

  // The conic.
  w.SlotRow(0, kind == ConicKind::Hyperbola ? ConicLegendKey::Line : ConicLegendKey::Oval, 0);
  const std::optional<QString> equation = MidpointConicEquation(in);
  if (!equation) return w.rows;
  if (!equation->isEmpty())
    w.rows.last().pieces << ConicLegendPiece{kLegendTextX,
                                             ConicKindName(kind) + QStringLiteral(": ") + equation->trimmed(),
                                             false, std::nullopt};

  // The straight line.
  if (in.line) {
    w.n = 1;
    ConicLegendRow& line = w.SlotRow(1, ConicLegendKey::Line, 1);
    QString text;
    if (in.slopeForm) {
      const std::optional<Extended> intercept = Number(in.intercept);
      if (!intercept) return w.rows;
      text = QStringLiteral("Straight line: Y = ") + Trimmed(in.slope) +
             (*intercept >= 0 ? QStringLiteral("*X+") : QStringLiteral("*X")) + Trimmed(in.intercept);
    }
    if (in.twoPointForm)
      text = QStringLiteral("Straight line through P1(") + Trimmed(in.p1x) + QStringLiteral(" / ") + Trimmed(in.p1y) +
             QStringLiteral(")") + QStringLiteral("  P2(") + Trimmed(in.p2x) + QStringLiteral(" / ") + Trimmed(in.p2y) +
             QStringLiteral(")");
    if (!text.isEmpty()) line.pieces << ConicLegendPiece{kLegendTextX, text, false, std::nullopt};
  }

  // The asymptotes: their slot is the third entry with the line, the second without.
  if (kind == ConicKind::Hyperbola && in.asymptotes) {
    w.n = in.line ? 2 : 1;
    w.SlotRow(w.n, ConicLegendKey::Line, in.mode == 0 ? 2 : 1, QStringLiteral("Asymptotes"));
  }

  if (!in.values) return w.rows;
  if (in.mode == 0) {
    w.ValueRows(kind);
    ++w.n;
    const QString cut1 = w.Text(QStringLiteral("Lbl_Schnittp_1"));
    if (in.line && !cut1.isEmpty()) w.TextRow(cut1);
    ++w.n;
    const QString cut2 = w.Text(QStringLiteral("Lbl_Schnittp_2"));
    if (in.line && in.secondCutShown && !cut2.isEmpty()) w.TextRow(cut2);
  } else {
    w.KeyRows(QStringLiteral("Subnormals"), QStringLiteral("Subtangents"));
    w.ValueRows(kind);
    if (in.analysisValid) w.PositionRows(kind, QStringLiteral("Sub normal sn = "), QStringLiteral("Sub tangent st = "));
  }
  return w.rows;
}

QList<ConicLegendRow> AxisParallelConicLegendRows(const ConicLegendInput& in) {
  ConicRowWriter w(in);
  const ConicKind kind = KindOfSheet(in.sheet);

  w.SlotRow(0, kind == ConicKind::Ellipse ? ConicLegendKey::Oval : ConicLegendKey::Line, 0);
  const std::optional<QString> equation = AxisParallelConicEquation(in);
  if (!equation) return w.rows;
  if (!equation->isEmpty())
    w.rows.last().pieces << ConicLegendPiece{
        kLegendTextX,
        ConicKindName(kind) + QStringLiteral(": ") + equation->trimmed(),
        false, std::nullopt};

  if (kind == ConicKind::Hyperbola && in.asymptotes) {
    w.n = 1;
    w.SlotRow(1, ConicLegendKey::Line, 1, QStringLiteral("Asymptotes"));
  }
  w.KeyRows(QStringLiteral("Sub normals"), QStringLiteral("Sub tangents"));
  if (!in.values) return w.rows;
  w.ValueRows(kind);
  if (in.analysisValid) w.PositionRows(kind, QStringLiteral("Subnormal sn = "), QStringLiteral("Subtangent st = "));
  return w.rows;
}

void PaintConicLegendRows(Canvas& canvas, const QList<ConicLegendRow>& rows) {
  for (const ConicLegendRow& row : rows) {
    if (row.slotEntry >= 0) {
      SetLegendSlotStyle(canvas, kConicLegendSection, ConicSlotOfEntry(row.slotEntry));
    } else if (row.pen) {
      canvas.Pen.Color = *row.pen;
      canvas.Pen.Style = GdiPenStyle::Solid;
      canvas.Pen.Width = 1;
      canvas.Pen.Mode = PenMode::Copy;
      canvas.FontColor = *row.pen;
    }
    const TColor rowColour = canvas.FontColor;
    switch (row.key) {
      case ConicLegendKey::Line:
        DrawLegendLineKey(canvas, row.row);
        break;
      case ConicLegendKey::Oval:
        DrawLegendOvalKey(canvas);
        break;
      case ConicLegendKey::Split:
        canvas.MoveTo(55, LegendKeyY(row.row));
        canvas.LineTo(70, LegendKeyY(row.row));
        canvas.Pen.Color = clBlue;
        canvas.MoveTo(80, LegendKeyY(row.row));
        canvas.LineTo(95, LegendKeyY(row.row));
        break;
      case ConicLegendKey::None:
        break;
    }
    // A piece starts at its place, or after the piece before it where that one reaches under it (the
    // Greek letters of the legend font are wider than the places were made for).
    int end = 0;
    for (const ConicLegendPiece& piece : row.pieces) {
      canvas.FontColor = piece.colour.value_or(rowColour);
      const int x = std::max(piece.x, end);
      canvas.TextOut(x, LegendTextY(row.row), piece.text);
      end = x + canvas.TextWidth(piece.text);
    }
  }
}

std::optional<ConicLegendInput> MidpointConicWindowTexts() {
  if (!Form104) return std::nullopt;
  ConicLegendInput in = ReadConicWindow(*Form104);
  in.mode = Form104->Mode();
  in.analysisValid = ConicLinesValues().analysisDefined != 0;
  return in;
}

std::optional<ConicLegendInput> AxisParallelConicWindowTexts() {
  const ConicWindowReader& reader = AxisParallelReader();
  return reader ? reader() : std::nullopt;
}

void SetAxisParallelConicReader(ConicWindowReader reader) { AxisParallelReader() = std::move(reader); }

std::optional<ConicLegendInput> ReadAxisParallelWindow() {
  if (!Form185) return std::nullopt;
  ConicLegendInput in = ReadConicWindow(*Form185);
  in.mode = Form185->Mode();
  in.analysisValid = AxisParallelValues().analysisDefined != 0;
  return in;
}

void RegisterConicLegends() {
  SetAxisParallelConicReader(ReadAxisParallelWindow);
  RegisterLegendBlock({kMidpointConicLegendBlock, [] { return !DemonstrationRunning() && !Form104.isNull(); },
                       [](Canvas& canvas) {
                         if (const std::optional<ConicLegendInput> in = MidpointConicWindowTexts())
                           PaintConicLegendRows(canvas, MidpointConicLegendRows(*in));
                       }});
  RegisterLegendBlock({kAxisParallelConicLegendBlock, [] { return !DemonstrationRunning() && AxisParallelConicWindowTexts(); },
                       [](Canvas& canvas) {
                         if (const std::optional<ConicLegendInput> in = AxisParallelConicWindowTexts())
                           PaintConicLegendRows(canvas, AxisParallelConicLegendRows(*in));
                       }});
}

}  // namespace kv
