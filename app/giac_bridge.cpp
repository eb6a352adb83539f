#include "giac_bridge.h"

// giac's headers need its configuration first.
#include <giac/config.h>
#include <giac/giac.h>
#include <gmp.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace kv {

namespace {

using giac::gen;

struct Refused {};

// The leaves and the arguments of a giac expression.
std::vector<gen> Arguments(const gen& g) {
  const gen& leaf = g._SYMBptr->feuille;
  if (leaf.type == giac::_VECT) return std::vector<gen>(leaf._VECTptr->begin(), leaf._VECTptr->end());
  return {leaf};
}

bool IsInteger(const gen& g) { return g.type == giac::_INT_ || g.type == giac::_ZINT; }
bool IsRational(const gen& g) {
  return IsInteger(g) || (g.type == giac::_FRAC && IsInteger(g._FRACptr->num) && IsInteger(g._FRACptr->den));
}

class Bridge {
 public:
  Bridge() : x_(giac::identificateur("x")) {}

  gen ToGiac(const SymbolicNode& n) {
    switch (n.op) {
      case SymbolicOp::Number:
        return Integer(n.numerator) / Integer(n.denominator);
      case SymbolicOp::Variable:
        return x_;
      case SymbolicOp::Pi:
        return giac::cst_pi;
      case SymbolicOp::E:
        return giac::exp(gen(1), &ct_);
      case SymbolicOp::Neg:
        return -ToGiac(n.args[0]);
      case SymbolicOp::Add:
        return ToGiac(n.args[0]) + ToGiac(n.args[1]);
      case SymbolicOp::Sub:
        return ToGiac(n.args[0]) - ToGiac(n.args[1]);
      case SymbolicOp::Mul:
        return ToGiac(n.args[0]) * ToGiac(n.args[1]);
      case SymbolicOp::Div:
        return ToGiac(n.args[0]) / ToGiac(n.args[1]);
      case SymbolicOp::Pow: {
        // giac would keep exp(1)^u apart from exp(u).
        if (n.args[0].op == SymbolicOp::E) return giac::exp(ToGiac(n.args[1]), &ct_);
        const gen base = ToGiac(n.args[0]), exponent = ToGiac(n.args[1]);
        // giac takes the complex root where the language takes the real one.
        if (sampling_ && OddReciprocal(exponent)) return giac::sign(base, &ct_) * giac::pow(giac::abs(base, &ct_), exponent, &ct_);
        if (OddRootOfNegative(base, exponent)) return -giac::pow(-base, exponent, &ct_);
        if (rootPoint_ && OddReciprocal(exponent) && ContainsX(base) &&
            OddRootOfNegative(giac::subst(base, x_, *rootPoint_, false, &ct_), exponent))
          return -giac::pow(-base, exponent, &ct_);
        return giac::pow(base, exponent, &ct_);
      }
      case SymbolicOp::Factorial:
        return giac::_factorial(ToGiac(n.args[0]), &ct_);
      case SymbolicOp::Function:
        return Function(n.name, ToGiac(n.args[0]));
    }
    throw Refused{};
  }

  SymbolicNode FromGiac(const gen& g) {
    switch (g.type) {
      case giac::_INT_:
      case giac::_ZINT:
        return Signed(IntegerDigits(g), QStringLiteral("1"));
      case giac::_FRAC: {
        const gen& num = g._FRACptr->num;
        const gen& den = g._FRACptr->den;
        if (IsInteger(num) && IsInteger(den)) {
          QString n = IntegerDigits(num), d = IntegerDigits(den);
          // The sign is the numerator's unless giac left it below.
          if (d.startsWith(u'-')) {
            d.remove(0, 1);
            n = n.startsWith(u'-') ? n.mid(1) : QStringLiteral("-") + n;
          }
          return Signed(n, d);
        }
        return SymbolicBinary(SymbolicOp::Div, FromGiac(num), FromGiac(den));
      }
      case giac::_DOUBLE_:
        return Decimal(g._DOUBLE_val);
      case giac::_IDNT:
        if (g == x_) return SymbolicLeaf(SymbolicOp::Variable);
        if (g == giac::cst_pi) return SymbolicLeaf(SymbolicOp::Pi);
        throw Refused{};
      case giac::_SYMB:
        return Symbolic(g);
      default:
        throw Refused{};
    }
  }

  // Whether the tree holds X; `nonReal` is set when a part of it without X has no real value.
  bool HoldsX(const SymbolicNode& n, bool& nonReal) {
    bool holds = n.op == SymbolicOp::Variable;
    for (const SymbolicNode& a : n.args)
      if (HoldsX(a, nonReal)) holds = true;
    if (!holds && !nonReal && !n.args.empty()) {
      const gen value = giac::evalf(ToGiac(n), 1, &ct_);
      nonReal = value.type == giac::_CPLX || giac::is_undef(value);
    }
    return holds;
  }

  // 1/n or -1/n with an odd n.
  static bool OddReciprocal(const gen& exponent) {
    if (exponent.type != giac::_FRAC || !IsInteger(exponent._FRACptr->num) || !IsInteger(exponent._FRACptr->den))
      return false;
    const gen& num = exponent._FRACptr->num;
    if (num != gen(1) && num != gen(-1)) return false;
    return !giac::is_zero(exponent._FRACptr->den % gen(2));
  }

  // The language takes a negative base to the reciprocal of an odd number as the real root: (-8)^(1/3) is -2.
  bool OddRootOfNegative(const gen& base, const gen& exponent) {
    if (!OddReciprocal(exponent)) return false;
    const gen value = giac::evalf(base, 1, &ct_);
    return value.type == giac::_DOUBLE_ && std::isfinite(value._DOUBLE_val) && value._DOUBLE_val < 0;
  }

  // Whether the formula has a real value at one X at least, as the language evaluates it (odd roots of
  // negative numbers real): tried at 0, on a grid of sixteenths out to ±10 and in steps of 1 % beyond.
  bool RealSomewhere(const SymbolicNode& f) {
    sampling_ = true;
    const gen sampled = ToGiac(f);
    sampling_ = false;
    if (!ContainsX(sampled)) return true;
    static const std::vector<double> points = [] {
      std::vector<double> p{0};
      for (int k = 1; k <= 160; ++k) p.insert(p.end(), {k / 16.0, -k / 16.0});
      // Not farther: there giac's floating values of some functions lose their imaginary part.
      for (double x = 10.1; x < 1e10; x *= 1.01) p.insert(p.end(), {x, -x});
      return p;
    }();
    for (const double x : points) {
      try {
        const gen value = giac::evalf(giac::subst(sampled, x_, gen(x), false, &ct_), 1, &ct_);
        if (value.type == giac::_DOUBLE_ ? std::isfinite(value._DOUBLE_val) : IsRational(value)) return true;
      } catch (const std::exception&) {
        // no value at this point
      }
    }
    return false;
  }

  bool ContainsX(const gen& g) const {
    if (g.type == giac::_IDNT) return g == x_;
    if (g.type == giac::_FRAC) return ContainsX(g._FRACptr->num) || ContainsX(g._FRACptr->den);
    if (g.type == giac::_VECT) {
      for (const gen& e : *g._VECTptr)
        if (ContainsX(e)) return true;
      return false;
    }
    if (g.type != giac::_SYMB) return false;
    for (const gen& e : Arguments(g))
      if (ContainsX(e)) return true;
    return false;
  }

  SymbolicResult Compute(const SymbolicCommand& command) {
    // Near a Taylor point where an odd root's base is negative, the root is the real one there.
    if (command.kind == SymbolicCommand::Kind::Taylor) rootPoint_ = ToGiac(command.point);
    const gen f = ToGiac(command.f);
    rootPoint_.reset();
    // A formula without a value (X/0, LN(0)*X) has no derivative, primitive or Taylor polynomial.
    if (giac::has_inf_or_undef(f) || giac::has_inf_or_undef(giac::simplify(f, &ct_))) return {};
    // Nor has one with a constant that has no real value (ASIN(2)*X, LN(-1)*X, SQRT(-1)*X).
    bool nonReal = false;
    HoldsX(command.f, nonReal);
    if (command.kind == SymbolicCommand::Kind::Taylor) HoldsX(command.point, nonReal);
    if (nonReal) return {};
    // Nor has one without a real value anywhere (LN(-1-X^2)).
    if (!RealSomewhere(command.f)) return {};
    gen r;
    switch (command.kind) {
      case SymbolicCommand::Kind::Derivative: {
        r = giac::ratnormal(giac::derive(f, x_, &ct_), &ct_);
        const gen parts = giac::fxnd(r);
        if (parts.type == giac::_VECT && parts._VECTptr->size() == 2 && !ContainsX((*parts._VECTptr)[1]))
          r = giac::expand(r, &ct_);
        break;
      }
      case SymbolicCommand::Kind::Primitive:
        r = giac::_integrate(giac::makesequence(f, x_), &ct_);
        break;
      case SymbolicCommand::Kind::Taylor: {
        gen polynomial(giac::_POLY1__VECT);
        polynomial.subtype = giac::_INT_MAPLECONVERSION;
        SymbolicStatus own = SymbolicStatus::OutsideLanguage;
        // There giac expands one side only (SQRT(X^6+X^8) at 0 as X^3+...).
        if (KinkCandidateAt(command.f, ToGiac(command.point))) return TaylorByDerivatives(command, own);
        try {
          r = giac::_taylor(giac::makesequence(f, giac::symb_equal(x_, ToGiac(command.point)), command.order, polynomial),
                            &ct_);
          SymbolicResult series;
          series.answer = FromGiac(r);
          const int degree = SymbolicPolynomialDegree(series.answer);
          if (degree >= 0 && degree <= command.order) {
            series.status = SymbolicStatus::Ok;
            return series;
          }
          own = SymbolicStatus::NotPolynomial;
        } catch (const Refused&) {
          // no series of giac's own: the derivatives below decide
        } catch (const std::exception&) {
        }
        return TaylorByDerivatives(command, own);
      }
    }
    return Translated(r);
  }

  // An answer in the formula language, or OutsideLanguage where it has no such text.
  SymbolicResult Translated(const gen& answer) {
    SymbolicResult result;
    try {
      result.answer = FromGiac(answer);
      result.status = SymbolicStatus::Ok;
    } catch (const Refused&) {
      result.status = SymbolicStatus::OutsideLanguage;
    }
    return result;
  }

  // Where giac writes no series (a kink of a higher derivative, as X*ABS(X) at 0, or a real odd root of a
  // negative number) the coefficients are the derivatives' limits at the point: f^(k)(x0) exists where
  // those from both sides are finite and agree, the lower derivatives being continuous there. A side
  // without real values (SQRT at the edge of its domain) does not count. Where f itself has no limit
  // the series' own status stands.
  SymbolicResult TaylorByDerivatives(const SymbolicCommand& command, SymbolicStatus own) {
    sampling_ = true;
    gen derivative = ToGiac(command.f);
    sampling_ = false;
    const gen x0 = ToGiac(command.point);
    const giac::identificateur& x = *x_._IDNTptr;
    gen polynomial(0), factorial(1);
    for (int k = 0; k <= command.order; ++k) {
      if (k > 0) {
        derivative = giac::derive(derivative, x_, &ct_);
        factorial = factorial * gen(k);
      }
      std::vector<gen> sides;
      bool infinite = false;
      for (const int direction : {-1, 1}) {
        const gen limit = giac::limit(derivative, x, x0, direction, &ct_);
        const std::optional<double> value = RealValue(limit);
        if (value) {
          sides.push_back(limit);
        } else if (giac::is_inf(limit) || limit == giac::unsigned_inf || !ContainsX(limit)) {
          infinite = infinite || giac::is_inf(limit) || limit == giac::unsigned_inf;
        }
      }
      const bool agree = sides.size() == 2 ? Same(sides[0], sides[1]) : sides.size() == 1;
      if (infinite || !agree) {
        SymbolicResult none;
        none.status = k == 0 ? own : SymbolicStatus::NoDerivative;
        return none;
      }
      polynomial = polynomial + sides[0] / factorial * giac::pow(x_ - x0, gen(k), &ct_);
    }
    return Translated(polynomial);
  }

  // Whether the argument of an ABS, a SIGN or a root (a power with a broken exponent) is 0 at the point.
  bool KinkCandidateAt(const SymbolicNode& n, const gen& point) {
    for (const SymbolicNode& a : n.args)
      if (KinkCandidateAt(a, point)) return true;
    const bool kinkable =
        (n.op == SymbolicOp::Function && (n.name == u"ABS" || n.name == u"SIGN" || n.name == u"SQRT")) ||
        (n.op == SymbolicOp::Pow && !giac::is_integer(ToGiac(n.args[1])));
    if (!kinkable) return false;
    const gen argument = giac::subst(ToGiac(n.args[0]), x_, point, false, &ct_);
    return giac::is_zero(giac::simplify(argument, &ct_), &ct_);
  }

  // The value of a constant that is real and finite.
  std::optional<double> RealValue(const gen& g) {
    if (ContainsX(g) || giac::is_undef(g) || giac::is_inf(g)) return std::nullopt;
    const gen value = giac::evalf(g, 1, &ct_);
    if (IsRational(value)) return giac::evalf_double(value, 1, &ct_)._DOUBLE_val;
    if (value.type == giac::_DOUBLE_ && std::isfinite(value._DOUBLE_val)) return value._DOUBLE_val;
    return std::nullopt;
  }

  bool Same(const gen& a, const gen& b) {
    if (giac::is_zero(giac::simplify(a - b, &ct_), &ct_)) return true;
    const double u = *RealValue(a), v = *RealValue(b);
    return std::fabs(u - v) <= 1e-13 * (1 + std::fabs(u));
  }

 private:
  gen Integer(const QString& digits) {
    mpz_t z;
    mpz_init_set_str(z, digits.toLatin1().constData(), 10);
    gen g(z);
    mpz_clear(z);
    return g;
  }

  static QString IntegerDigits(const gen& g) {
    if (g.type == giac::_INT_) return QString::number(g.val);
    char* text = mpz_get_str(nullptr, 10, *g._ZINTptr);
    const QString digits = QString::fromLatin1(text);
    void (*release)(void*, size_t) = nullptr;
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(text, std::strlen(text) + 1);
    return digits;
  }

  static SymbolicNode Signed(const QString& numerator, const QString& denominator) {
    if (numerator.startsWith(u'-'))
      return SymbolicUnary(SymbolicOp::Neg, SymbolicNumber(numerator.mid(1), denominator));
    return SymbolicNumber(numerator, denominator);
  }

  // A double as the exact decimal of its shortest text.
  static SymbolicNode Decimal(double value) {
    if (!std::isfinite(value)) throw Refused{};
    char text[400];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (ec != std::errc()) throw Refused{};
    QString s = QString::fromLatin1(text, end - text);
    const bool negative = s.startsWith(u'-');
    if (negative) s.remove(0, 1);
    std::optional<SymbolicNode> number = ParseSymbolicFormula(s);
    if (!number) throw Refused{};
    return negative ? SymbolicUnary(SymbolicOp::Neg, std::move(*number)) : *number;
  }

  gen Function(const QString& name, const gen& a) {
    giac::context* c = &ct_;
    if (name == u"ABS") return giac::abs(a, c);
    if (name == u"SIGN") return giac::sign(a, c);
    if (name == u"SQR") return giac::pow(a, gen(2), c);
    if (name == u"SQRT") return giac::sqrt(a, c);
    if (name == u"LN") return giac::ln(a, c);
    if (name == u"LD") return giac::ln(a, c) / giac::ln(gen(2), c);
    if (name == u"LG") return giac::log10(a, c);
    if (name == u"EXP") return giac::exp(a, c);
    if (name == u"SIN") return giac::sin(a, c);
    if (name == u"COS") return giac::cos(a, c);
    if (name == u"TAN") return giac::tan(a, c);
    if (name == u"COT") return giac::_cot(a, c);
    if (name == u"SEC") return giac::inv(giac::cos(a, c), c);
    if (name == u"CSC") return giac::inv(giac::sin(a, c), c);
    if (name == u"ASIN") return giac::asin(a, c);
    if (name == u"ACOS") return giac::acos(a, c);
    if (name == u"ATAN") return giac::atan(a, c);
    if (name == u"ACOT") return giac::_acot(a, c);
    if (name == u"SINH") return giac::sinh(a, c);
    if (name == u"COSH") return giac::cosh(a, c);
    if (name == u"TANH") return giac::tanh(a, c);
    if (name == u"COTH") return giac::inv(giac::tanh(a, c), c);
    if (name == u"ARSINH") return giac::asinh(a, c);
    if (name == u"ARCOSH") return giac::acosh(a, c);
    if (name == u"ARTANH") return giac::atanh(a, c);
    if (name == u"ARCOTH") return giac::atanh(giac::inv(a, c), c);
    throw Refused{};
  }

  SymbolicNode Symbolic(const gen& g) {
    const std::vector<gen> args = Arguments(g);
    const auto& top = g._SYMBptr->sommet;
    if (top == giac::at_plus) return Sum(args);
    if (top == giac::at_prod) return Product(args);
    if (args.size() != 1 && top != giac::at_pow) throw Refused{};
    if (top == giac::at_neg) return SymbolicUnary(SymbolicOp::Neg, FromGiac(args[0]));
    if (top == giac::at_inv) return Product({g});
    if (top == giac::at_pow) {
      if (args.size() != 2) throw Refused{};
      return Power(args[0], args[1]);
    }
    if (top == giac::at_exp && args[0] == gen(1)) return SymbolicLeaf(SymbolicOp::E);
    if (top == giac::at_acot) {
      // The language has no arc cotangent: pi/2 - arctan(u).
      return SymbolicBinary(SymbolicOp::Sub,
                            SymbolicBinary(SymbolicOp::Div, SymbolicLeaf(SymbolicOp::Pi), SymbolicNumber(QStringLiteral("2"))),
                            SymbolicFunction(QStringLiteral("ATAN"), FromGiac(args[0])));
    }
    static const struct {
      const giac::unary_function_ptr* function;
      const char* name;
    } kNames[] = {{giac::at_sin, "SIN"},     {giac::at_cos, "COS"},       {giac::at_tan, "TAN"},
                  {giac::at_cot, "COT"},     {giac::at_exp, "EXP"},       {giac::at_ln, "LN"},
                  {giac::at_sqrt, "SQRT"},   {giac::at_abs, "ABS"},       {giac::at_sign, "SIGN"},
                  {giac::at_asin, "ASIN"},   {giac::at_acos, "ACOS"},     {giac::at_atan, "ATAN"},
                  {giac::at_sinh, "SINH"},   {giac::at_cosh, "COSH"},     {giac::at_tanh, "TANH"},
                  {giac::at_asinh, "ARSINH"}, {giac::at_acosh, "ARCOSH"}, {giac::at_atanh, "ARTANH"}};
    for (const auto& entry : kNames)
      if (top == entry.function) return SymbolicFunction(QString::fromLatin1(entry.name), FromGiac(args[0]));
    throw Refused{};
  }

  SymbolicNode Sum(const std::vector<gen>& terms) {
    if (terms.empty()) throw Refused{};
    SymbolicNode sum = FromGiac(terms[0]);
    for (size_t i = 1; i < terms.size(); ++i) {
      SymbolicNode term = FromGiac(terms[i]);
      if (term.op == SymbolicOp::Neg) {
        sum = SymbolicBinary(SymbolicOp::Sub, std::move(sum), std::move(term.args[0]));
      } else {
        sum = SymbolicBinary(SymbolicOp::Add, std::move(sum), std::move(term));
      }
    }
    return sum;
  }

  // One rational coefficient first, then the other factors, then the divisors.
  SymbolicNode Product(const std::vector<gen>& factors) {
    gen coefficient(1);
    std::vector<gen> numerators, denominators;
    for (const gen& f : factors) {
      if (IsRational(f)) {
        coefficient = coefficient * f;
      } else if (f.is_symb_of_sommet(giac::at_inv)) {
        const gen divisor = f._SYMBptr->feuille;
        if (IsRational(divisor)) {
          coefficient = coefficient / divisor;
        } else {
          denominators.push_back(divisor);
        }
      } else if (f.is_symb_of_sommet(giac::at_pow) && Arguments(f).size() == 2 && IsRational(Arguments(f)[1]) &&
                 giac::is_strictly_positive(-Arguments(f)[1], &ct_)) {
        const std::vector<gen> power = Arguments(f);
        denominators.push_back(giac::pow(power[0], -power[1], &ct_));
      } else {
        numerators.push_back(f);
      }
    }
    SymbolicNode c = FromGiac(coefficient);
    const bool negative = c.op == SymbolicOp::Neg;
    if (negative) c = std::move(c.args[0]);
    const bool one = c.numerator == u"1" && c.denominator == u"1";
    std::optional<SymbolicNode> product;
    if (!one || numerators.empty()) product = std::move(c);
    for (const gen& f : numerators) {
      SymbolicNode factor = FromGiac(f);
      product = product ? SymbolicBinary(SymbolicOp::Mul, std::move(*product), std::move(factor)) : std::move(factor);
    }
    if (!denominators.empty()) {
      std::optional<SymbolicNode> divisor;
      for (const gen& d : denominators) {
        SymbolicNode factor = FromGiac(d);
        divisor = divisor ? SymbolicBinary(SymbolicOp::Mul, std::move(*divisor), std::move(factor)) : std::move(factor);
      }
      product = SymbolicBinary(SymbolicOp::Div, std::move(*product), std::move(*divisor));
    }
    return negative ? SymbolicUnary(SymbolicOp::Neg, std::move(*product)) : std::move(*product);
  }

  SymbolicNode Power(const gen& base, const gen& exponent) {
    const gen half = gen(1) / gen(2);
    if (exponent == half) return SymbolicFunction(QStringLiteral("SQRT"), FromGiac(base));
    if (exponent == -half)
      return SymbolicBinary(SymbolicOp::Div, SymbolicNumber(QStringLiteral("1")), SymbolicFunction(QStringLiteral("SQRT"), FromGiac(base)));
    if (IsRational(exponent) && giac::is_strictly_positive(-exponent, &ct_))
      return SymbolicBinary(SymbolicOp::Div, SymbolicNumber(QStringLiteral("1")), Power(base, -exponent));
    if (exponent == gen(1)) return FromGiac(base);
    return SymbolicBinary(SymbolicOp::Pow, FromGiac(base), FromGiac(exponent));
  }

  giac::context ct_;
  gen x_;
  // Building the formula to be evaluated at sample points rather than worked on.
  bool sampling_ = false;
  // Building the formula to be expanded at this point.
  std::optional<gen> rootPoint_;
};

}  // namespace

SymbolicResult ComputeSymbolic(const SymbolicCommand& command) {
  Bridge bridge;
  try {
    return bridge.Compute(command);
  } catch (const Refused&) {
    return {};
  }
}

}  // namespace kv
