#include "space/solids/space_figures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

#include "core/number_text.h"
#include "core/text_files.h"
#include "space/vector_algebra.h"

namespace kv {

Extended AngleOfCosine(Extended x) {
  if (std::isnan(x)) return x;
  return std::acos(std::clamp(x, Extended(-1), Extended(1))) * 180 / std::numbers::pi_v<Extended>;
}

namespace figure_lines {

struct Vec {
  Extended x = 0, y = 0, z = 0;
  Extended operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
};
// Points typed with three decimals differ by whole thousandths: the edges carry no rounding of points far
// from the origin, so corners about 99999 on one line span no triangle.
Vec operator-(const Vec& a, const Vec& b) {
  return {TypedDifference(a.x, b.x), TypedDifference(a.y, b.y), TypedDifference(a.z, b.z)};
}
Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec operator/(const Vec& a, Extended k) { return {a.x / k, a.y / k, a.z / k}; }
Extended Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec Cross(const Vec& u, const Vec& v) {
  return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}
Extended Length(const Vec& v) { return std::sqrt(Dot(v, v)); }

// A value that cannot be computed ends the figure's lines where it is needed.
struct Failure {};

Extended Divide(Extended a, Extended b) {
  if (b == 0 || !std::isfinite(b)) throw Failure{};
  return a / b;
}
// Angles by atan2 of cross and dot, which keep the digits of an angle near 0° or 180° that an arc cosine
// of a ratio near ±1 loses; a zero vector has none.
Extended Degrees(Extended radians) { return radians * 180 / std::numbers::pi_v<Extended>; }
Extended AngleBetween(const Vec& u, const Vec& v) {
  if (Length(u) == 0 || Length(v) == 0) throw Failure{};
  return Degrees(std::atan2(Length(Cross(u, v)), Dot(u, v)));
}
Extended AxisAngle(const Vec& v, int i) {
  if (Length(v) == 0) throw Failure{};
  return Degrees(std::atan2(std::hypot(v[(i + 1) % 3], v[(i + 2) % 3]), v[i]));
}
Extended Root(Extended x) {
  if (!(x >= 0) || !std::isfinite(x)) throw Failure{};
  return std::sqrt(x);
}

// Whether the two edges u and v from one corner span no area, relative to their lengths.
bool WithoutArea(const Vec& n, const Vec& u, const Vec& v) { return Length(n) <= 1e-12L * Length(u) * Length(v); }

// What the lines of one figure read and what its steps leave for the lines after them.
struct Figure {
  FigureTexts texts;
  std::array<Vec, 4> p;  // A, B, C, D (for the boxes: edges, centre)
  Extended ab = 0, ac = 0, bc = 0;
  // Triangle.
  Extended cosA = 0, cosB = 0, cosG = 0, alpha = 0;
  Extended perimeter = 0, inradius = 0, circumradius = 0;
  // Pyramid.
  std::array<Vec, 4> normal;
  std::array<Extended, 4> area{};
  Extended ad = 0, bd = 0, cd = 0, heightAbc = 0;
  // Boxes: the half edges.
  Vec half;
  // The longest edge of the figure: areas and volumes made of edges carry the rounding of the coordinates
  // times powers of it, not of the coordinates.
  Extended span = 0;

  const Vec& A() const { return p[0]; }
  const Vec& B() const { return p[1]; }
  const Vec& C() const { return p[2]; }
  const Vec& D() const { return p[3]; }
};

enum class Form : quint8 {
  Text,     // the label alone
  Echo,     // the label, the three typed coordinates of row `row` joined by "/", ")"
  EchoOne,  // the label and the typed text of field `row`
  Value,    // the label, FourDecimalNumberText of the value's x, the unit
  Point,    // the label, CoordinateNumberText of the three coordinates joined by "/", ")"
  Vector,   // the label, FourDecimalNumberText of the three components joined by " | ", ")"
  Step      // no line: the values the following lines need
};

struct Line {
  Form form = Form::Text;
  QString label;
  std::function<Vec(Figure&)> value;
  QString unit;
  bool legend = false;
  int row = 0;
  bool legendTrimmed = false;  // the picture's copy drops the leading blank
  bool ofEdges = false;        // a vector line made of edges, not of position vectors
};

using Lines = std::vector<Line>;

Line Text(const char* label, bool legend) { return {Form::Text, QString::fromUtf8(label), {}, {}, legend}; }
Line Empty(bool legend) { return Text("", legend); }
Line Blank(bool legend) { return Text(" ", legend); }
Line Echo(const char* label, int row, bool legend) {
  Line l{Form::Echo, QString::fromUtf8(label), {}, {}, legend};
  l.row = row;
  return l;
}
Line EchoOne(const char* label, int field) {
  Line l{Form::EchoOne, QString::fromUtf8(label), {}, {}, true};
  l.row = field;
  return l;
}
Line Value(const char* label, std::function<Extended(Figure&)> f, const char* unit, bool legend) {
  return {Form::Value, QString::fromUtf8(label), [f](Figure& g) { return Vec{f(g), 0, 0}; },
          QString::fromUtf8(unit), legend};
}
Line PointLine(const char* label, std::function<Vec(Figure&)> f, bool legend) {
  return {Form::Point, QString::fromUtf8(label), std::move(f), {}, legend};
}
Line VectorLine(const char* label, std::function<Vec(Figure&)> f) {
  return {Form::Vector, QString::fromUtf8(label), std::move(f), {}, false};
}
Line Step(std::function<void(Figure&)> f) {
  return {Form::Step, {}, [f](Figure& g) {
            f(g);
            return Vec{};
          }};
}

const char* const kAngleNames[3] = {"alpha", "beta", "gamma"};

// The three direction angles of an edge: `edge` gives the vector, `length` its length.
void AddDirectionAngles(Lines& lines, const char* name, std::function<Vec(const Figure&)> edge,
                        std::function<Extended(const Figure&)> length, std::array<bool, 3> legend = {true, true, true},
                        bool lastTrimmed = false) {
  for (int i = 0; i < 3; ++i) {
    const QByteArray label = QByteArray(" Straight line ") + name + " - Vector angle " + kAngleNames[i] + ": ";
    Line l = Value(label.constData(),
                   [edge, length, i](Figure& g) {
                     Divide(1, length(g));
                     return AxisAngle(edge(g), i);
                   }, " °",
                   legend[std::size_t(i)]);
    l.legendTrimmed = lastTrimmed && i == 2;
    lines.push_back(std::move(l));
  }
}

Lines StraightLineLines() {
  Lines l;
  l.push_back(Echo(" Point A(", 0, true));
  l.push_back(Echo(" Point B(", 1, true));
  l.push_back(Empty(true));
  l.push_back(Value(" Length of straight line AB: ", [](Figure& g) { return g.ab; }, " LU", true));
  l.push_back(Empty(true));
  for (int i = 0; i < 3; ++i) {
    const QByteArray label = QByteArray(" Vector angle ") + kAngleNames[i] + ": ";
    l.push_back(Value(label.constData(),
                      [i](Figure& g) {
                        Divide(1, g.ab);
                        return AxisAngle(g.A() - g.B(), i);
                      }, " °", true));
  }
  l.push_back(Empty(true));
  l.push_back(PointLine(" Centre point of line CM(", [](Figure& g) { return (g.A() + g.B()) / 2; }, true));
  return l;
}

Lines TriangleLines() {
  Lines l;
  l.push_back(Echo(" Point A(", 0, true));
  l.push_back(Echo(" Point B(", 1, true));
  l.push_back(Echo(" Point C(", 2, true));
  l.push_back(Empty(true));
  l.push_back(Step([](Figure& g) {
    g.cosA = Divide(Dot(g.A() - g.B(), g.A() - g.C()), g.ab * g.ac);
    g.cosB = Divide(Dot(g.B() - g.C(), g.A() - g.B()), g.bc * g.ab);
    g.cosG = Divide(Dot(g.B() - g.C(), g.A() - g.C()), g.bc * g.ac);
  }));
  l.push_back(Value(" Angle alpha: ", [](Figure& g) { return g.alpha = AngleBetween(g.A() - g.B(), g.A() - g.C()); }, " °", true));
  l.push_back(Value(" Angle beta: ", [](Figure& g) { return AngleBetween(g.B() - g.A(), g.B() - g.C()); }, " °", true));
  l.push_back(Value(" Angle gamma: ", [](Figure& g) { return AngleBetween(g.B() - g.C(), g.A() - g.C()); }, " °", true));
  l.push_back(Empty(true));
  l.push_back(Value(" Length of radius vector A: ", [](Figure& g) { return Length(g.A()); }, " LU", true));
  l.push_back(Value(" Length of radius vector B: ", [](Figure& g) { return Length(g.B()); }, " LU", true));
  l.push_back(Value(" Length of radius vector C: ", [](Figure& g) { return Length(g.C()); }, " LU", true));
  l.push_back(Empty(true));
  const Vec origin;
  l.push_back(VectorLine(" Normal vector n on ABC: (", [](Figure& g) { return Cross(g.A() - g.B(), g.A() - g.C()); }));
  l.back().ofEdges = true;
  l.push_back(VectorLine(" Normal vector n on OAB: (",
                         [origin](Figure& g) { return Cross(origin - g.A(), origin - g.B()); }));
  l.push_back(VectorLine(" Normal vector n on OAC: (",
                         [origin](Figure& g) { return Cross(origin - g.A(), origin - g.C()); }));
  l.push_back(VectorLine(" Normal vector n on OBC: (",
                         [origin](Figure& g) { return Cross(origin - g.B(), origin - g.C()); }));
  l.push_back(Empty(false));
  l.push_back(Value(
      " Surface A: ",
      [](Figure& g) { return std::sin(g.alpha * std::numbers::pi_v<Extended> / 180) * g.ac * 0.5L * g.ab; }, " SU",
      true));
  l.push_back(Empty(true));
  l.push_back(PointLine(" Centre of mass CM(", [](Figure& g) { return (g.A() + g.B() + g.C()) / 3; }, true));
  l.push_back(Blank(true));
  l.push_back(Value(" Length of straight line AB: ", [](Figure& g) { return g.ab; }, " LU", true));
  l.push_back(Value(" Length of straight line AC: ", [](Figure& g) { return g.ac; }, " LU", true));
  l.push_back(Value(" Length of straight line BC: ", [](Figure& g) { return g.bc; }, " LU", true));
  l.push_back(Blank(true));
  AddDirectionAngles(l, "AB", [](const Figure& g) { return g.A() - g.B(); }, [](const Figure& g) { return g.ab; });
  l.push_back(Blank(true));
  AddDirectionAngles(l, "AC", [](const Figure& g) { return g.A() - g.C(); }, [](const Figure& g) { return g.ac; },
                     {true, true, true}, true);
  l.push_back(Blank(true));
  AddDirectionAngles(l, "BC", [](const Figure& g) { return g.B() - g.C(); }, [](const Figure& g) { return g.bc; });
  l.push_back(Blank(true));
  l.push_back(PointLine(" Centre point of line AB  MP1(", [](Figure& g) { return (g.A() + g.B()) / 2; }, false));
  l.push_back(PointLine(" Centre point of line AC  MP2(", [](Figure& g) { return (g.A() + g.C()) / 2; }, false));
  l.push_back(PointLine(" Centre point of line BC  MP3(", [](Figure& g) { return (g.B() + g.C()) / 2; }, false));
  l.push_back(Empty(false));
  l.push_back(Step([](Figure& g) {
    // Corners on one line span no triangle, also where rounding leaves a sliver of area.
    const Vec n = Cross(g.B() - g.A(), g.C() - g.A());
    if (WithoutArea(n, g.B() - g.A(), g.C() - g.A())) throw Failure{};
    g.perimeter = g.ab + g.ac + g.bc;
    // The area from the cross product: Heron's s - a of a thin triangle keeps only the digits its sides
    // differ in (r 0.000500106 for 0.0005, R 1.249685E12 for 1.24995E12).
    const Extended area = Length(n) / 2;
    g.inradius = Divide(2 * area, g.perimeter);
    g.circumradius = Divide(g.ab * g.ac * g.bc, 4 * area);
  }));
  l.push_back(Value(" Perimeter p: ", [](Figure& g) { return g.perimeter; }, "", true));
  l.push_back(Value(" Inradius r: ", [](Figure& g) { return g.inradius; }, "", true));
  l.push_back(Value(" Circumradius R: ", [](Figure& g) { return g.circumradius; }, "", true));
  return l;
}

// The height of face k over the corner opposite it; a face without area has none.
Extended FaceHeight(const Figure& g, int k) {
  const Vec& A = g.A();
  const Vec& B = g.B();
  const Vec& C = g.C();
  const Vec& D = g.D();
  struct Face {
    Vec u, v, apex;
  };
  const Face faces[4] = {{B - C, A - C, A - D}, {D - B, A - B, A - C}, {D - C, A - C, A - B}, {B - C, D - B, C - A}};
  const Face& f = faces[k];
  const Vec& n = g.normal[std::size_t(k)];
  if (WithoutArea(n, f.u, f.v)) throw Failure{};
  return Divide(std::fabs(Dot(f.apex, n)), Length(n));
}

Lines PyramidLines() {
  Lines l;
  l.push_back(Echo(" Point A(", 0, true));
  l.push_back(Echo(" Point B(", 1, true));
  l.push_back(Echo(" Point C(", 2, true));
  l.push_back(Echo(" Point D(", 3, true));
  l.push_back(Empty(true));
  l.push_back(Step([](Figure& g) {
    const Vec &A = g.A(), &B = g.B(), &C = g.C(), &D = g.D();
    g.ad = Length(A - D);
    g.bd = Length(B - D);
    g.cd = Length(C - D);
    g.normal = {Cross(B - C, A - C), Cross(D - B, A - B), Cross(D - C, A - C), Cross(B - C, D - B)};
    for (std::size_t k = 0; k < 4; ++k) g.area[k] = Length(g.normal[k]) / 2;
  }));
  l.push_back(Value(" Height to area of pyramid ABC: ", [](Figure& g) { return g.heightAbc = FaceHeight(g, 0); },
                    " LU", true));
  l.push_back(Value(" Height to area of pyramid ABD: ", [](Figure& g) { return FaceHeight(g, 1); }, " LU", true));
  l.push_back(Value(" Height to area of pyramid ACD: ", [](Figure& g) { return FaceHeight(g, 2); }, " LU", true));
  l.push_back(Value(" Height to area of pyramid BCD: ", [](Figure& g) { return FaceHeight(g, 3); }, " LU", true));
  l.push_back(Blank(true));
  struct Edge {
    const char* name;
    std::function<Vec(const Figure&)> vector;
    std::function<Extended(const Figure&)> length;
  };
  const Edge edges[6] = {
      {"AB", [](const Figure& g) { return g.A() - g.B(); }, [](const Figure& g) { return g.ab; }},
      {"AC", [](const Figure& g) { return g.A() - g.C(); }, [](const Figure& g) { return g.ac; }},
      {"BC", [](const Figure& g) { return g.B() - g.C(); }, [](const Figure& g) { return g.bc; }},
      {"AD", [](const Figure& g) { return g.D() - g.A(); }, [](const Figure& g) { return g.ad; }},
      {"BD", [](const Figure& g) { return g.D() - g.B(); }, [](const Figure& g) { return g.bd; }},
      {"CD", [](const Figure& g) { return g.D() - g.C(); }, [](const Figure& g) { return g.cd; }},
  };
  for (int e = 0; e < 6; ++e) {
    if (e > 0) l.push_back(Blank(false));
    AddDirectionAngles(l, edges[e].name, edges[e].vector, edges[e].length);
  }
  l.push_back(Empty(true));
  const char* const surfaces[4] = {" Surface ABC: ", " Surface ABD: ", " Surface ACD: ", " Surface BCD: "};
  for (int k = 0; k < 4; ++k)
    l.push_back(Value(surfaces[k], [k](Figure& g) { return g.area[std::size_t(k)]; }, " SU", true));
  l.push_back(Empty(true));
  for (const Edge& e : edges) {
    const QByteArray label = QByteArray(" Length of straight line ") + e.name + ": ";
    auto length = e.length;
    l.push_back(Value(label.constData(), [length](Figure& g) { return length(g); }, " LU", true));
  }
  struct Centre {
    const char* label;
    int p, q;
  };
  const Centre centres[6] = {{" Centre point of AB MP1(", 0, 1}, {" Centre point of AC MP2(", 0, 2},
                             {" Centre point of BC MP3(", 1, 2}, {" Centre point of AD MP4(", 0, 3},
                             {" Centre point of BD MP5(", 1, 3}, {" Centre point of CD MP6(", 2, 3}};
  for (const Centre& c : centres) {
    const int p = c.p, q = c.q;
    l.push_back(PointLine(c.label, [p, q](Figure& g) { return (g.p[std::size_t(p)] + g.p[std::size_t(q)]) / 2; },
                          false));
  }
  l.push_back(Empty(true));
  l.push_back(Value(" Volume V: ", [](Figure& g) { return g.heightAbc * g.area[0] / 3; }, " VU", true));
  return l;
}

// Corner k of a box (E1 … E8) from its centre and half edges.
constexpr int kCornerSigns[8][3] = {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1},
                                    {1, 1, -1},   {-1, 1, 1},  {1, -1, 1},  {1, 1, 1}};

void AddBoxCorners(Lines& l) {
  l.push_back(Text(" Edge points: ", true));
  l.push_back(Empty(true));
  for (int k = 0; k < 8; ++k) {
    const QByteArray label = " E" + QByteArray::number(k + 1) + "(";
    l.push_back(PointLine(label.constData(),
                          [k](Figure& g) {
                            const Vec& m = g.B();
                            return Vec{m.x + kCornerSigns[k][0] * g.half.x, m.y + kCornerSigns[k][1] * g.half.y,
                                       m.z + kCornerSigns[k][2] * g.half.z};
                          },
                          true));
  }
  l.push_back(Empty(true));
}

Lines CubeLines() {
  Lines l;
  l.push_back(EchoOne(" Edge lengths: ", 0));
  l.push_back(Echo(" Central point M(", 1, true));
  l.push_back(Empty(true));
  AddBoxCorners(l);
  l.push_back(Value(" Volume V: ", [](Figure& g) { return g.A().x * g.A().x * g.A().x; }, " VU", true));
  l.push_back(Empty(true));
  l.push_back(Value(" Total surface area A: ", [](Figure& g) { return g.A().x * g.A().x * 6; }, " SU", true));
  l.push_back(Empty(true));
  l.push_back(Value(" Diagonal length d: ", [](Figure& g) { return std::sqrt(Extended(3)) * g.A().x; }, " LU", true));
  return l;
}

Lines ParallelepipedLines() {
  Lines l;
  l.push_back(EchoOne(" Edge length a: ", 0));
  l.push_back(EchoOne(" Edge length b: ", 1));
  l.push_back(EchoOne(" Edge length c: ", 2));
  l.push_back(Empty(true));
  l.push_back(Echo(" Central point M(", 1, true));
  l.push_back(Empty(true));
  AddBoxCorners(l);
  const auto volume = [](Figure& g) { return g.A().x * g.A().y * g.A().z; };
  l.push_back(Value(" Volume V: ", volume, " VU", true));
  l.push_back(Empty(true));
  l.push_back(Value(" Total surface area A: ",
                    [](Figure& g) {
                      const Vec& e = g.A();
                      return (e.x * e.y + e.x * e.z + e.y * e.z) * 2;
                    },
                    " SU", true));
  l.push_back(Empty(true));
  l.push_back(Value(" Diagonal length ", [](Figure& g) { return Length(g.A()); }, " LU", true));
  return l;
}

const Lines& LinesOf(SpaceFigure figure) {
  static const std::array<Lines, kSpaceFigureCount> tables = {StraightLineLines(), TriangleLines(), PyramidLines(),
                                                              CubeLines(), ParallelepipedLines()};
  return tables[std::size_t(figure)];
}

QString Finite(Extended v, QString (*format)(Extended)) {
  if (!std::isfinite(v)) throw Failure{};
  return format(v);
}

// The largest coordinate or edge typed: the size against which a sum or product is rounding noise.
Extended Extent(const Figure& g) {
  Extended e = 0;
  for (const Vec& v : g.p) e = std::max({e, std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
  return e;
}

// The ten digits of `format` without padding: 49999024.9995 read "49999025.0000", decimals that are not
// its own; a value of more than six whole digits shows as many decimals as ten digits leave.
QString UnpaddedText(Extended v, QString (*format)(Extended), int decimals) {
  const Extended magnitude = std::fabs(v);
  const int whole = magnitude >= 1 ? int(std::floor(std::log10(magnitude))) + 1 : 1;
  if (whole + decimals <= 10 || whole > 10) return format(v);
  return FixedText(v, 10 - whole, 10);
}

// A measure keeps four significant digits when small, except for what is noise at its power of the
// figure's size; an angle from an arc cosine carries some 1E-8° of noise.
QString MeasureText(Extended v, QString (*format)(Extended), int decimals, Extended scale) {
  if (!std::isfinite(v)) throw Failure{};
  return SignificantTextOr(UnpaddedText(v, format, decimals), v, decimals, scale);
}

Extended NoiseScale(const QString& unit, Extended extent, Extended span) {
  if (unit.contains(u'°')) return 1e5L;
  // A face 0.001 wide about (10000 ; 10000 ; 10000) has the area 5E-7, not noise at 1E8.
  if (unit.contains(QLatin1String("SU"))) return extent * span;
  if (unit.contains(QLatin1String("VU"))) return extent * span * span;
  return extent;
}

QString LineText(const Line& line, Figure& g) {
  switch (line.form) {
    case Form::Text: return line.label;
    case Form::Echo: {
      const int r = line.row * 3;
      return line.label + g.texts[std::size_t(r)] + u'/' + g.texts[std::size_t(r + 1)] + u'/' +
             g.texts[std::size_t(r + 2)] + u')';
    }
    case Form::EchoOne: return line.label + g.texts[std::size_t(line.row)];
    case Form::Value:
      return line.label + MeasureText(line.value(g).x, FourDecimalNumberText, 4, NoiseScale(line.unit, Extent(g), g.span)) +
             line.unit;
    case Form::Point: {
      const Vec v = line.value(g);
      const Extended e = Extent(g);
      return line.label + MeasureText(v.x, CoordinateNumberText, 3, e) + u'/' + MeasureText(v.y, CoordinateNumberText, 3, e) +
             u'/' + MeasureText(v.z, CoordinateNumberText, 3, e) + u')';
    }
    case Form::Vector: {
      // The normal vectors are cross products: areas, of edges or of position vectors.
      const Vec v = line.value(g);
      const Extended e = Extent(g) * (line.ofEdges ? g.span : Extent(g));
      return line.label + MeasureText(v.x, FourDecimalNumberText, 4, e) + QStringLiteral(" | ") +
             MeasureText(v.y, FourDecimalNumberText, 4, e) + QStringLiteral(" | ") +
             MeasureText(v.z, FourDecimalNumberText, 4, e) + u')';
    }
    case Form::Step: break;
  }
  return {};
}

std::optional<QString> Refusal(SpaceFigure figure, const Figure& g) {
  switch (figure) {
    case SpaceFigure::StraightLine:
      if (g.A().x == g.B().x && g.A().y == g.B().y && g.A().z == g.B().z) return QStringLiteral("no straight line");
      break;
    case SpaceFigure::Cube:
      if (g.A().x == 0) return QStringLiteral("no cube");
      break;
    case SpaceFigure::Parallelepiped:
      if (g.A().x == 0 || g.A().y == 0 || g.A().z == 0) return QStringLiteral("no parallelepiped");
      break;
    default: break;
  }
  return std::nullopt;
}

}  // namespace figure_lines

FigureMeasures MeasureFigure(SpaceFigure figure, const FigureTexts& texts) {
  using namespace figure_lines;
  FigureMeasures m;
  Figure g;
  // The fields are read column by column (every x first), the hidden ones too.
  for (int column = 0; column < 3; ++column) {
    for (int row = 0; row < 4; ++row) {
      const int k = row * 3 + column;
      const QString text = StripBlanks(texts[std::size_t(k)]);
      g.texts[std::size_t(k)] = text;
      const std::optional<double> value = NumberFromText(text);
      if (!value && m.badField < 0) m.badField = k;
      if (!value) continue;
      Vec& p = g.p[std::size_t(row)];
      (column == 0 ? p.x : column == 1 ? p.y : p.z) = *value;
    }
  }
  if (m.badField >= 0) {
    m.outcome = FigureMeasures::Outcome::InvalidNumber;
    return m;
  }
  if (const std::optional<QString> refusal = Refusal(figure, g)) {
    m.outcome = FigureMeasures::Outcome::Rejected;
    m.argument = *refusal;
    return m;
  }
  g.ab = Length(g.A() - g.B());
  g.ac = Length(g.A() - g.C());
  g.bc = Length(g.B() - g.C());
  const bool cube = figure == SpaceFigure::Cube;
  g.half = {g.A().x / 2, (cube ? g.A().x : g.A().y) / 2, (cube ? g.A().x : g.A().z) / 2};
  if (cube || figure == SpaceFigure::Parallelepiped)
    g.span = 2 * std::max({std::fabs(g.half.x), std::fabs(g.half.y), std::fabs(g.half.z)});
  else if (figure == SpaceFigure::Pyramid)
    g.span = std::max({g.ab, g.ac, g.bc, Length(g.A() - g.D()), Length(g.B() - g.D()), Length(g.C() - g.D())});
  else
    g.span = figure == SpaceFigure::Triangle ? std::max({g.ab, g.ac, g.bc}) : g.ab;
  if (figure == SpaceFigure::Triangle) m.legend << QString();
  try {
    for (const Line& line : LinesOf(figure)) {
      if (line.form == Form::Step) {
        line.value(g);
        continue;
      }
      const QString text = LineText(line, g);
      m.lines << text;
      if (line.legend) m.legend << (line.legendTrimmed ? text.mid(1) : text);
    }
  } catch (const Failure&) {
    m.outcome = FigureMeasures::Outcome::Failed;
    m.argument = figure == SpaceFigure::Pyramid ? QStringLiteral("no pyramid") : QStringLiteral("no triangle");
  }
  return m;
}

}  // namespace kv
