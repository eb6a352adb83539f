// x87 machine code for the arithmetic stretches of compiled formulas (see formula_native.h).
//
// A stretch becomes one function `void f(const Args*)` that loops over the points. Per point, X (when
// the stretch uses it) lies at the bottom of the register stack, the values the stretch pushes lie
// above it, and the values that lay below the stretch's first top stay in the stack levels in memory.
// The code is built once per formula in a writable block that is then made executable and read-only.
#include "core/formula/formula_native.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "core/fast_math.h"

#if defined(__x86_64__) && defined(__linux__)
#include <sys/mman.h>
#define KV_NATIVE_FORMULAS 1
#else
#define KV_NATIVE_FORMULAS 0
#endif

namespace kv::native {

bool MachineCodeEnabled = true;
long long MachineCodeAfterPoints = 4096;

static_assert(offsetof(Args, x) == 0 && offsetof(Args, top) == 8 && offsetof(Args, bad) == 16 &&
              offsetof(Args, stack) == 24 && offsetof(Args, k) == 32 && offsetof(Args, kStrideBytes) == 40 &&
              offsetof(Args, count) == 48 && offsetof(Args, kernel) == 56);

namespace {

constexpr size_t kMaxCodeBytes = 1 << 20;
constexpr int kRegisters = 8;

// Register use in the code: r8 = x, r9 = top, r10 = bad, rcx = stack, rdx = k, rsi = the stride of k,
// rdi = the points left, rbx = the kernel room, r11b = the bad bits of the point, al = one test's
// outcome.
constexpr std::uint8_t ModRm(int mod, int reg, int rm) { return std::uint8_t((mod << 6) | (reg << 3) | rm); }

bool IsDouble(Extended c) {
  const double d = static_cast<double>(c);
  return std::isfinite(d) && static_cast<Extended>(d) == c;
}

class Emitter {
 public:
  Emitter(std::vector<std::uint8_t>& bytes, std::vector<Code::PoolEntry>& constants, int levelStride)
      : b_(bytes), constants_(constants), levelBytes_(std::int64_t(levelStride) * 16) {}

  struct Fixup {
    size_t at, next, constant;
  };
  std::vector<Fixup> fixups;

  bool Stretch(std::span<const StepOf> steps, int depth, bool testEnd) {
    bool usesX = false, checksX = false, checks = testEnd, usesKernel = false;
    for (const StepOf& s : steps) {
      switch (s.step) {
        case Step::LoadX: case Step::AddX: case Step::SubX: case Step::MulX: case Step::DivX: case Step::RSubX:
          usesX = true;
          break;
        case Step::RDivX:
          usesX = checks = true;
          break;
        case Step::LoadXPowInt: case Step::LoadXAbs: case Step::LoadXSqr: case Step::LoadXSqrt:
          usesX = checksX = checks = true;
          break;
        case Step::LoadKernel:
          usesKernel = true;
          break;
        case Step::RedoAtZero: case Step::LoadQuotient: case Step::ReduceLog: case Step::LoadLog:
          checks = usesKernel = true;
          break;
        case Step::Div: case Step::RDivC: case Step::PowInt: case Step::PowHalf: case Step::Abs: case Step::Sqr:
        case Step::Sqrt:
          checks = true;
          break;
        case Step::ReduceTrig: case Step::ReduceExp:
          checks = usesKernel = true;
          break;
        default:
          break;
      }
    }
    hasX_ = usesX;
    depth_ = depth;
    startDepth_ = depth;
    regs_ = 0;  // the first top stays in top[i] until a step takes it

    // Prologue: the arguments into registers; nothing to do for no points.
    if (usesKernel) Put({0x53, 0x48, 0x8B, 0x5F, 0x38});  // push rbx; mov rbx, [rdi+56]
    Put({0x4C, 0x8B, 0x07});        // mov r8, [rdi]
    Put({0x4C, 0x8B, 0x4F, 0x08});  // mov r9, [rdi+8]
    Put({0x4C, 0x8B, 0x57, 0x10});  // mov r10, [rdi+16]
    Put({0x48, 0x8B, 0x4F, 0x18});  // mov rcx, [rdi+24]
    Put({0x48, 0x8B, 0x57, 0x20});  // mov rdx, [rdi+32]
    Put({0x48, 0x8B, 0x77, 0x28});  // mov rsi, [rdi+40]
    Put({0x48, 0x8B, 0x7F, 0x30});  // mov rdi, [rdi+48]
    Put({0x48, 0x85, 0xFF});        // test rdi, rdi
    Put({0x0F, 0x8E});              // jle end
    const size_t skip = b_.size();
    Put32(0);
    const size_t loop = b_.size();

    if (checks) Put({0x45, 0x31, 0xDB});  // xor r11d, r11d
    if (hasX_) {
      Put({0x41, 0xDB, 0x28});  // fld tbyte [r8]
      if (checksX && !Check()) return false;
    }

    for (const StepOf& s : steps)
      if (!Emit(s)) return false;
    if (testEnd && (!TakeTop() || !Check())) return false;

    // The top into top[i] and the values below it into their levels, X off the stack. Values that
    // stayed in memory keep their place, except the first top where a register value takes top[i]
    // (it moves to its level), and a level value that ends as the top (it moves into top[i]); both
    // are plain copies of 16 bytes.
    const int lowest = depth_ - regs_ + 1;  // the depth of the lowest value in a register
    if (regs_ > 0) {
      if (startDepth_ > 0 && startDepth_ < lowest && !Move(true, startDepth_)) return false;
      Put({0x41, 0xDB, 0x39});  // fstp tbyte [r9]
    } else if (depth_ > 0 && depth_ != startDepth_ && !Move(false, depth_)) {
      return false;
    }
    for (int r = 1; r < regs_; ++r)
      if (!Level(7, depth_ - r)) return false;  // fstp tbyte [rcx + level]
    if (hasX_) Put({0xDD, 0xD8});                // fstp st(0)
    if (checks) Put({0x45, 0x08, 0x1A});  // or byte [r10], r11b
    Put({0x49, 0x83, 0xC0, 0x10});  // add r8, 16
    Put({0x49, 0x83, 0xC1, 0x10});  // add r9, 16
    Put({0x49, 0xFF, 0xC2});        // inc r10
    Put({0x48, 0x83, 0xC1, 0x10});  // add rcx, 16
    Put({0x48, 0x01, 0xF2});        // add rdx, rsi
    if (usesKernel) Put({0x48, 0x83, 0xC3, 0x08});  // add rbx, 8
    Put({0x48, 0xFF, 0xCF});        // dec rdi
    Put({0x0F, 0x85});              // jnz loop
    Put32(std::int32_t(std::int64_t(loop) - std::int64_t(b_.size() + 4)));
    Patch32(skip, std::int32_t(b_.size() - (skip + 4)));
    if (usesKernel) Put({0x5B});  // pop rbx
    Put({0xC3});                  // ret
    return b_.size() <= kMaxCodeBytes;
  }

 private:
  void Put(std::initializer_list<std::uint8_t> bytes) { b_.insert(b_.end(), bytes); }
  void Put32(std::int32_t v) {
    std::uint8_t raw[4];
    std::memcpy(raw, &v, 4);
    b_.insert(b_.end(), raw, raw + 4);
  }
  void Patch32(size_t at, std::int32_t v) { std::memcpy(b_.data() + at, &v, 4); }

  // Room for `more` values above those in the registers now.
  bool Room(int more) const { return regs_ + (hasX_ ? 1 : 0) + more <= kRegisters; }

  // An x87 instruction with a memory operand at a stack level: opcode DB, /reg, [rcx + disp32].
  bool Level(int reg, int level) {
    const std::int64_t disp = std::int64_t(level) * levelBytes_;
    if (level < 0 || disp > INT32_MAX) return false;
    Put({0xDB, ModRm(2, reg, 1)});
    Put32(std::int32_t(disp));
    return true;
  }

  // Copies top[i] into a stack level (toLevel) or a level into top[i], through xmm0.
  bool Move(bool toLevel, int level) {
    const std::int64_t disp = std::int64_t(level) * levelBytes_;
    if (level < 0 || disp > INT32_MAX) return false;
    if (toLevel) Put({0x41, 0x0F, 0x10, 0x01, 0x0F, 0x11, 0x81});  // movups xmm0, [r9]; movups [rcx + level], xmm0
    else Put({0x0F, 0x10, 0x81});                                  // movups xmm0, [rcx + level]
    Put32(std::int32_t(disp));
    if (!toLevel) Put({0x41, 0x0F, 0x11, 0x01});  // movups [r9], xmm0
    return true;
  }

  // Pushes the value at `depth`, which lies in memory: the first top in top[i], the others in their
  // levels.
  bool LoadFromMemory(int depth) {
    if (!Room(1) || depth < 1) return false;
    if (depth == startDepth_) {
      Put({0x41, 0xDB, 0x29});  // fld tbyte [r9]
      return true;
    }
    return Level(5, depth);  // fld tbyte [rcx + level]
  }
  // The top value in a register.
  bool TakeTop() {
    if (regs_ > 0) return true;
    if (!LoadFromMemory(depth_)) return false;
    regs_ = 1;
    return true;
  }

  // An instruction with a constant operand, addressed relative to the instruction's end. A constant
  // that is a double is kept as one (for the m64 forms and SSE), any other as an extended value.
  void Constant(std::uint8_t opcode, int reg, Extended c) { Constant({opcode}, reg, c); }
  void Constant(std::initializer_list<std::uint8_t> opcode, int reg, Extended c) {
    Put(opcode);
    Put({ModRm(0, reg, 5)});
    const size_t at = b_.size();
    Put32(0);
    fixups.push_back({at, b_.size(), constants_.size()});
    // fld tbyte (DB /5) reads an extended value; every other form here a double.
    const bool extended = opcode.size() == 1 && *opcode.begin() == 0xDB && reg == 5;
    constants_.push_back({c, !extended});
  }
  // An x87 instruction on the point's kernel room: opcode, /reg, [rbx + the array's offset].
  void Kernel(std::uint8_t opcode, int reg, int array) {
    Put({opcode, ModRm(2, reg, 3)});
    Put32(std::int32_t(array * levelBytes_ / 2));  // entries of 8 bytes, levelStride each
  }

  // Sets the redo bit where the whole multiple that a reduction took off (a 32-bit integer in the
  // kernel room) reaches `limit` in magnitude: |k| < limit holds exactly where k + limit - 1, taken
  // without sign, stays within 2 * limit - 2. A huge or non-finite argument stores the integer
  // indefinite (-2^31), which lies beyond every limit.
  void RedoFromWhole(std::int32_t limit) {
    Put({0x48, 0x63, 0x83});  // movsxd rax, dword [rbx + whole]
    Put32(std::int32_t(KernelRoom::kWholes * levelBytes_ / 2));
    Put({0x48, 0x05});  // add rax, limit - 1
    Put32(limit - 1);
    Put({0x48, 0x3D});  // cmp rax, 2 * limit - 2
    Put32(2 * limit - 2);
    Put({0x0F, 0x97, 0xC0});  // seta al
    Put({0x00, 0xC0});        // add al, al
    Put({0x41, 0x08, 0xC3});  // or r11b, al
  }

  // st(0) = v becomes k = the whole number nearest v * `scale` (a 32-bit integer) and
  // r = ((v - k * hi) - k * mid) - k * lo rounded to a double, as fastmath's reductions compute them,
  // into the point's kernel room; v leaves the stack. `mid` of 0 leaves its step out. Points whose
  // |k| reaches `limit` are redone: the limit lies just inside the kernels' range of arguments.
  void Reduce(Extended scale, double hi, double mid, Extended lo, std::int32_t limit) {
    constexpr double kRound = 0xC000000000000000P0;  // NearestWhole's constant
    LoadConstant(scale);
    Put({0xD8, 0xC9});                        // fmul st(0), st(1)
    Constant(0xDC, 0, kRound);                // fadd qword
    Constant(0xDC, 4, kRound);                // fsub qword: st(0) = k, st(1) = v
    Kernel(0xDB, 2, KernelRoom::kWholes);     // fist dword [rbx + whole]
    RedoFromWhole(limit);
    Put({0xD9, 0xC0});                        // fld st(0)
    Constant(0xDC, 1, hi);                    // fmul qword hi
    Put({0xDE, 0xEA});                        // fsubp st(2), st(0): st(1) = v - k * hi
    if (mid != 0) {
      Put({0xD9, 0xC0});
      Constant(0xDC, 1, mid);
      Put({0xDE, 0xEA});  // - k * mid
    }
    LoadConstant(lo);
    Put({0xD8, 0xC9, 0xDE, 0xEA});            // fmul st(0), st(1); fsubp st(2), st(0): - k * lo
    Put({0xDD, 0xD8});                        // fstp st(0): k off the stack
    Kernel(0xDD, 3, KernelRoom::kArguments);  // fstp qword [rbx + r]
  }

  // The reduction of a sine or cosine argument in radians, or of an exponent, for the kernel pass:
  // the argument leaves the stack.
  bool ReduceFor(Step f) {
    using namespace fastmath;
    using namespace fastmath::detail;
    static_assert(static_cast<double>(kPio2Mid) == kPio2Mid);
    // |k| <= 683565275 keeps |v| below 683565275.5 * pi/2 < 2^30; |k| <= 1009 keeps |v| < 699.8.
    static_assert(kTrigLimit == 1073741824.0L);
    if (!Room(2)) return false;
    if (f == Step::ReduceTrig) Reduce(kTwoOverPi, double(kPio2Hi), double(kPio2Mid), Joined(kPio2LoPair), 683565276);
    else Reduce(Joined(kLog2EPair), double(kLn2Hi), 0, Joined(kLn2LoPair), 1010);
    --regs_;
    --depth_;
    return true;
  }

  // x = (1 + f) * 2^e as fastmath::detail::ReduceLog splits it, f and e into the kernel room; x
  // leaves the stack. Where its double lies outside 2^-1000 .. 2^1000 (also zero, negative and
  // non-finite x) the point is redone. The integer constants are kept as doubles of the same bits.
  bool ReduceLog() {
    using fastmath::detail::kSqrt2Mantissa;
    auto bits = [](std::uint64_t b) { return static_cast<Extended>(std::bit_cast<double>(b)); };
    constexpr std::uint64_t kLow = 23ull << 52, kHigh = 2023ull << 52;  // 2^-1000 and 2^1000
    const std::int32_t whole = std::int32_t(KernelRoom::kWholes * levelBytes_ / 2);
    if (!Room(1)) return false;  // for the 1 taken off m
    Kernel(0xDD, 2, KernelRoom::kArguments);  // fst qword [rbx + r]: the double d of x
    Put({0x48, 0x8B, 0x83});                  // mov rax, [rbx + r]
    Put32(0);
    Constant({0x48, 0x2B}, 0, bits(kLow));          // sub rax, [low]
    Constant({0x48, 0x3B}, 0, bits(kHigh - kLow));  // cmp rax, [high - low]
    Put({0x0F, 0x97, 0xC0, 0x00, 0xC0, 0x41, 0x08, 0xC3});  // seta al; add al, al; or r11b, al
    // e = the exponent of d, one more where its mantissa lies past sqrt(2)'s.
    Put({0x48, 0x8B, 0x83});  // mov rax, [rbx + r]
    Put32(0);
    Put({0x48, 0xC1, 0xE8, 0x34});        // shr rax, 52
    Put({0x2D, 0xFF, 0x03, 0x00, 0x00});  // sub eax, 1023
    Put({0x89, 0x44, 0x24, 0xF8});        // mov [rsp-8], eax
    Put({0x48, 0x8B, 0x83});              // mov rax, [rbx + r]
    Put32(0);
    Put({0x48, 0xC1, 0xE0, 0x0C});                  // shl rax, 12: the mantissa alone
    Constant({0x48, 0x3B}, 0, bits(kSqrt2Mantissa << 12));  // cmp rax, [sqrt(2)'s mantissa]
    Put({0x0F, 0x97, 0xC0, 0x0F, 0xB6, 0xC0});     // seta al; movzx eax, al
    Put({0x03, 0x44, 0x24, 0xF8});                  // add eax, [rsp-8]
    Put({0x89, 0x83});                              // mov [rbx + whole], eax
    Put32(whole);
    // f = x * 2^-e - 1, the scaling exact.
    Put({0xF7, 0xD8, 0x05, 0xFF, 0x03, 0x00, 0x00});  // neg eax; add eax, 1023
    Put({0x48, 0xC1, 0xE0, 0x34});                    // shl rax, 52: 2^-e
    Put({0x48, 0x89, 0x44, 0x24, 0xF0});              // mov [rsp-16], rax
    Put({0xDC, 0x4C, 0x24, 0xF0});                    // fmul qword [rsp-16]
    Put({0xD9, 0xE8, 0xDE, 0xE9});                    // fld1; fsubp: m - 1
    Kernel(0xDD, 3, KernelRoom::kArguments);          // fstp qword [rbx + r]
    --regs_;
    --depth_;
    return true;
  }

  // Pushes ln x = e * ln2hi + (e * ln2lo + ln(1 + f)) as fastmath::detail::FinishLog forms it, times
  // log2 e for LD (n = 1) or log10 e for LG (n = 2).
  bool LoadLog(std::int32_t n) {
    using namespace fastmath::detail;
    if (!Push() || !Room(3)) return false;
    Kernel(0xDB, 0, KernelRoom::kWholes);  // fild dword [rbx + whole]: e
    Kernel(0xDD, 0, KernelRoom::kValues);  // fld qword [rbx + value]: ln(1 + f)
    Put({0xD9, 0xC1});                     // fld st(1)
    LoadConstant(Joined(kLn2LoPair));
    Put({0xDE, 0xC9, 0xDE, 0xC1});  // fmulp; faddp: e * ln2lo + ln(1 + f)
    Put({0xD9, 0xC9});              // fxch st(1)
    Constant(0xDC, 1, kLn2HiDouble);  // fmul qword ln2hi
    Put({0xDE, 0xC1});              // faddp
    if (n != 0) {
      LoadConstant(Joined(n == 1 ? kLog2EPair : kLog10EPair));
      Put({0xDE, 0xC9});  // fmulp
    }
    return true;
  }

  // Pushes the constant c: as a double, as the sum of two doubles where that is exact (an extended
  // load costs several times theirs), or as an extended value.
  void LoadConstant(Extended c) {
    const double high = static_cast<double>(c);
    const double low = static_cast<double>(c - static_cast<Extended>(high));
    if (IsDouble(c)) {
      Constant(0xDD, 0, c);  // fld qword
    } else if (std::isfinite(high) && std::isnormal(low) &&
               static_cast<Extended>(high) + static_cast<Extended>(low) == c) {
      Constant(0xDD, 0, high);  // fld qword high
      Constant(0xDC, 0, low);   // fadd qword low
    } else {
      Constant(0xDB, 5, c);  // fld tbyte
    }
  }

  // Marks the point where st(0) is not finite: st(0) - st(0) is 0 exactly for finite values and NaN
  // otherwise, and a NaN compares unordered with itself.
  bool Check() {
    if (!Room(1)) return false;
    Put({0xD9, 0xC0});        // fld st(0)
    Put({0xD8, 0xE0});        // fsub st(0), st(0)
    Put({0xDF, 0xE8});        // fucomip st(0), st(0)
    Put({0x0F, 0x9A, 0xC0});  // setp al
    Put({0x41, 0x08, 0xC3});  // or r11b, al
    return true;
  }

  bool Push() {
    if (!Room(1)) return false;
    ++regs_;
    ++depth_;
    return true;
  }

  // st(0) = st(0)^n as the whole power of the step loops: b * b for 2, 1 for 0, square and multiply
  // from the lowest bit otherwise (with 1 / result for a negative n), and +0 for a zero base and n > 0.
  // An even power is never -0; an odd one takes the base plus +0, which turns -0 into +0 and changes no
  // other base, so a power that underflows keeps its sign as the single point's does.
  bool WholePower(std::int32_t n) {
    if (n == 2) {
      Put({0xD8, 0xC8});  // fmul st(0), st(0)
      return true;
    }
    if (n == 0) {
      Put({0xDD, 0xD8, 0xD9, 0xE8});  // fstp st(0); fld1
      return true;
    }
    if (n == 4) {
      Put({0xD8, 0xC8, 0xD8, 0xC8});  // the square squared
      return true;
    }
    if (!Room(1)) return false;
    if (n > 0 && n % 2 != 0) Put({0xD9, 0xEE, 0xDE, 0xC1});  // fldz; faddp
    if (n == 3) {
      Put({0xD9, 0xC0, 0xD8, 0xC8, 0xDE, 0xC9});  // fld st(0); fmul st(0), st(0); fmulp: b * (b * b)
    } else {
      // st(0) is the running square, st(1) the result once the first bit has set it.
      std::uint32_t m = n < 0 ? std::uint32_t(-std::int64_t(n)) : std::uint32_t(n);
      bool result = false;
      while (m) {
        if (m & 1) {
          if (result) Put({0xDC, 0xC9});  // fmul st(1), st(0)
          else Put({0xD9, 0xC0});         // fld st(0): 1 * b is b
          result = true;
        }
        m >>= 1;
        if (m) Put({0xD8, 0xC8});  // fmul st(0), st(0)
      }
      Put({0xDD, 0xD8});  // fstp st(0): the result is left
      if (n < 0) Put({0xD9, 0xE8, 0xDE, 0xF1});  // fld1; fdivrp: 1 / result
    }
    return true;
  }

  bool Emit(const StepOf& s) {
    switch (s.step) {
      case Step::LoadC: case Step::LoadX: case Step::LoadK: case Step::LoadXPowInt: case Step::LoadKernel:
      case Step::LoadXAbs: case Step::LoadXSqr: case Step::LoadXSqrt: case Step::LoadQuotient:
      case Step::LoadLog:
        break;
      default:
        if (!TakeTop()) return false;
        break;
    }
    const int x = regs_;  // X lies at st(regs_)
    switch (s.step) {
      case Step::LoadC:
        if (!Push()) return false;
        LoadConstant(s.c);
        return true;
      case Step::LoadX:
        if (!Push()) return false;
        Put({0xD9, std::uint8_t(0xC0 + x)});  // fld st(x)
        return true;
      case Step::LoadK:
        if (!Push()) return false;
        Put({0xDB, 0x2A});  // fld tbyte [rdx]
        return true;
      case Step::Neg:
        if (regs_ < 1) return false;
        Put({0xD9, 0xE0});  // fchs
        return true;
      case Step::Add: case Step::Sub: case Step::Mul: case Step::Div: {
        if (regs_ < 1) return false;
        if (s.step == Step::Div && !Check()) return false;
        static constexpr std::uint8_t kBelowInRegister[] = {0xC1, 0xE9, 0xC9, 0xF9};  // S op= T; pop
        static constexpr std::uint8_t kBelowLoaded[] = {0xC1, 0xE1, 0xC9, 0xF1};      // st(0) is S
        const int k = int(s.step) - int(Step::Add);
        if (regs_ >= 2) {
          Put({0xDE, kBelowInRegister[k]});
          --regs_;
        } else {
          if (!LoadFromMemory(depth_ - 1)) return false;
          Put({0xDE, kBelowLoaded[k]});
        }
        --depth_;
        return true;
      }
      case Step::AddC: case Step::SubC: case Step::MulC: case Step::DivC: case Step::RSubC: case Step::RDivC: {
        if (regs_ < 1) return false;
        if (s.step == Step::RDivC && !Check()) return false;
        const int k = int(s.step) - int(Step::AddC);
        static constexpr int kWithDouble[] = {0, 4, 1, 6, 5, 7};  // fadd, fsub, fmul, fdiv, fsubr, fdivr m64
        static constexpr std::uint8_t kWithLoaded[] = {0xC1, 0xE9, 0xC9, 0xF9, 0xE1, 0xF1};  // st(0) is C
        if (IsDouble(s.c)) {
          Constant(0xDC, kWithDouble[k], s.c);
        } else {
          if (!Room(1)) return false;
          LoadConstant(s.c);
          Put({0xDE, kWithLoaded[k]});
        }
        return true;
      }
      case Step::AddX: case Step::SubX: case Step::MulX: case Step::DivX: case Step::RSubX: case Step::RDivX: {
        if (regs_ < 1) return false;
        if (s.step == Step::RDivX && !Check()) return false;
        static constexpr std::uint8_t kWithX[] = {0xC0, 0xE0, 0xC8, 0xF0, 0xE8, 0xF8};  // st(0) op= st(x)
        Put({0xD8, std::uint8_t(kWithX[int(s.step) - int(Step::AddX)] + x)});
        return true;
      }
      case Step::PowInt:
        if (regs_ < 1 || !Check()) return false;
        return WholePower(s.n);
      case Step::LoadXPowInt:
        if (!Push()) return false;
        Put({0xD9, std::uint8_t(0xC0 + x)});
        return WholePower(s.n);
      case Step::PowHalf:
        // b^n * sqrt(b), plus +0: a zero base gives +0 for n >= 0 and NaN otherwise, a negative one NaN.
        if (regs_ < 1 || !Check() || !Room(1)) return false;
        Put({0xD9, 0xC0, 0xD9, 0xFA, 0xD9, 0xC9});  // fld st(0); fsqrt; fxch st(1)
        ++regs_;  // the root waits below while the power is taken
        if (!WholePower(s.n)) return false;
        --regs_;
        Put({0xDE, 0xC9, 0xD9, 0xEE, 0xDE, 0xC1});  // fmulp; fldz; faddp
        return true;
      case Step::Abs: case Step::Sqr: case Step::Sqrt:
        if (regs_ < 1 || !Check()) return false;
        Function(s.step);
        return true;
      case Step::ReduceTrig: case Step::ReduceExp:
        if (regs_ < 1) return false;
        return ReduceFor(s.step);
      case Step::LoadKernel:
        if (!Push()) return false;
        Kernel(0xDD, 0, KernelRoom::kValues);  // fld qword [rbx + value]
        return true;
      case Step::ReduceLog:
        return ReduceLog();
      case Step::LoadLog:
        return LoadLog(s.n);
      case Step::RedoAtZero:
        if (!Room(1)) return false;
        Put({0xD9, 0xEE, 0xDF, 0xE9});  // fldz; fucomip st(0), st(1)
        Put({0x0F, 0x94, 0xC0});        // sete al (a NaN compares unordered, which sets it too)
        Put({0x00, 0xC0, 0x41, 0x08, 0xC3});  // add al, al; or r11b, al
        return true;
      case Step::LoadQuotient:
        if (!Push() || !Room(2)) return false;  // the denominator and the 0 it is compared with
        Kernel(0xDD, 0, KernelRoom::kValues);        // fld qword [rbx + numerator]
        Kernel(0xDD, 0, KernelRoom::kDenominators);  // fld qword [rbx + denominator]
        Put({0xD9, 0xEE, 0xDF, 0xE9});               // fldz; fucomip st(0), st(1)
        Put({0x0F, 0x94, 0xC0, 0x00, 0xC0, 0x41, 0x08, 0xC3});  // sete al; add al, al; or r11b, al
        Put({0xDE, 0xF9});                           // fdivp: numerator / denominator
        return true;
      case Step::LoadXAbs: case Step::LoadXSqr: case Step::LoadXSqrt:
        if (!Push()) return false;
        Put({0xD9, std::uint8_t(0xC0 + x)});
        Function(s.step == Step::LoadXAbs ? Step::Abs : (s.step == Step::LoadXSqr ? Step::Sqr : Step::Sqrt));
        return true;
    }
    return false;
  }

  void Function(Step f) {
    if (f == Step::Abs) Put({0xD9, 0xE1});       // fabs
    else if (f == Step::Sqr) Put({0xD8, 0xC8});  // fmul st(0), st(0)
    else Put({0xD9, 0xFA});                      // fsqrt: NaN below 0
  }

  std::vector<std::uint8_t>& b_;
  std::vector<Code::PoolEntry>& constants_;
  std::int64_t levelBytes_;
  bool hasX_ = false;
  int regs_ = 0;     // the values in registers, above X
  int depth_ = 0;    // of the whole stack
  int startDepth_ = 0;
};

}  // namespace

Code::~Code() {
#if KV_NATIVE_FORMULAS
  if (entry_) munmap(entry_, mapped_);
#endif
}

int Code::Add(std::span<const StepOf> steps, int depth, bool testEnd) {
#if KV_NATIVE_FORMULAS
  if (!MachineCodeEnabled || entry_ || steps.empty() || depth < 0) return -1;
  const size_t start = bytes_.size();
  const size_t firstConstant = constants_.size();
  Emitter e(bytes_, constants_, levelStride_);
  if (!e.Stretch(steps, depth, testEnd)) {
    bytes_.resize(start);
    constants_.resize(firstConstant);
    return -1;
  }
  for (const Emitter::Fixup& f : e.fixups) fixups_.push_back({f.at, f.next, f.constant});
  starts_.push_back(start);
  return int(starts_.size()) - 1;
#else
  (void)steps;
  (void)depth;
  (void)testEnd;
  return -1;
#endif
}

bool Code::Finish() {
#if KV_NATIVE_FORMULAS
  if (entry_ || starts_.empty()) return entry_ != nullptr;
  // The constants follow the code, 16 bytes each.
  const size_t pool = (bytes_.size() + 15) & ~size_t(15);
  const size_t total = pool + constants_.size() * 16;
  for (const Fixup& f : fixups_) {
    const std::int64_t disp = std::int64_t(pool + f.constant * 16) - std::int64_t(f.next);
    const std::int32_t d32 = std::int32_t(disp);
    std::memcpy(bytes_.data() + f.at, &d32, 4);
  }
  void* block = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return false;
  auto* out = static_cast<std::uint8_t*>(block);
  std::memcpy(out, bytes_.data(), bytes_.size());
  std::memset(out + bytes_.size(), 0xCC, pool - bytes_.size());  // int3 between the code and the constants
  for (size_t i = 0; i < constants_.size(); ++i) {
    std::memset(out + pool + i * 16, 0, 16);
    const Extended c = constants_[i].value;
    if (constants_[i].asDouble) {
      const double d = static_cast<double>(c);
      std::memcpy(out + pool + i * 16, &d, 8);
    } else {
      std::memcpy(out + pool + i * 16, &c, 10);
    }
  }
  if (mprotect(block, total, PROT_READ | PROT_EXEC) != 0) {
    munmap(block, total);
    return false;
  }
  entry_ = out;
  mapped_ = total;
  bytes_.clear();
  bytes_.shrink_to_fit();
  fixups_.clear();
  fixups_.shrink_to_fit();
  return true;
#else
  return false;
#endif
}

void Code::Run(int stretch, const Args& a) const {
  using Function = void (*)(const Args*);
  Function f;
  const std::uint8_t* at = entry_ + starts_[size_t(stretch)];
  std::memcpy(&f, &at, sizeof f);
  f(&a);
}

}  // namespace kv::native
