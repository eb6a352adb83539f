// Machine code for compiled formulas in the many-points path: each stretch of plain steps (loads,
// the four operations, whole and half powers, ABS, SQR, SQRT) runs as x87 code that keeps the
// stretch's values in the unit's registers, where the step-by-step loops would store and load every
// intermediate extended value, which costs several times the operation itself. The sine, cosine,
// tangent family, exponential and logarithms end a stretch with their reduction; a pass over the
// block runs their double kernels two points at a time, and the next stretch takes the values on.
// The code does exactly the operations of the single-point runner in the same order, so the values
// are the same bit for bit; points it does not cover are marked to be evaluated again on their own.
// On machines other than x86-64 Linux, or where the system gives no executable memory, no code is
// built and the step loops run instead; they also run a formula's first few thousand points (see
// MachineCodeAfterPoints).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/types.h"

namespace kv::native {

// The steps a stretch may hold. C is the step's constant, X the point's variable, K the parameter;
// T is the top value and S the one below it.
enum class Step : std::uint8_t {
  LoadC, LoadX, LoadK,                                // push C, X or K
  Neg,                                                // T = -T
  Add, Sub, Mul, Div,                                 // T = S op T, one value fewer
  AddC, SubC, MulC, DivC, RSubC, RDivC,               // T = T op C; RSubC: C - T, RDivC: C / T
  AddX, SubX, MulX, DivX, RSubX, RDivX,               // the same with X
  PowInt, LoadXPowInt, PowHalf,                       // T^n; push X^n; T^(n + 1/2)
  Abs, Sqr, Sqrt, LoadXAbs, LoadXSqr, LoadXSqrt,      // of T, or pushed from X
  // The kernel functions in three parts: a stretch ends with the reduction of T (a sine, cosine or
  // tangent's kin in radians, or e^T), which takes T off the stack and fills the kernel room; a pass
  // over the block (outside the code) computes the kernel's values; the next stretch pushes them.
  ReduceTrig, ReduceExp, LoadKernel,
  // For the tangent and its kin: the redo bit where T is 0 (TAN(0) is 0 by definition), and the
  // kernel pass's quotient, redone where its denominator is 0 (the function is undefined there).
  RedoAtZero, LoadQuotient,
  // The logarithms: the reduction to ln(1 + f) and e, and the value pushed from the kernel pass's
  // ln(1 + f): n is 0 for LN, 1 for LD, 2 for LG.
  ReduceLog, LoadLog
};

// The kernel room of a block, `levelStride` entries of 8 bytes each: the reduced arguments
// (doubles), the kernel's values or a quotient's numerators (doubles), the whole multiples taken off
// (32-bit integers at the start of their entries) and a quotient's denominators (doubles).
struct KernelRoom {
  static constexpr int kArguments = 0, kValues = 1, kWholes = 2, kDenominators = 3, kArrays = 4;
};

// Off: no machine code is built, and the portable loops of every other machine run; for the tests
// that hold both ways to the same values. Read when a formula is compiled.
extern bool MachineCodeEnabled;
// The points a formula's many-points calls run through the portable loops before its machine code is
// built: building it (a mapping of memory made executable) costs as much as a few thousand points save,
// so a formula that is asked for fewer never pays for it. Read at each many-points call; tests of the
// machine code set it to 0.
extern long long MachineCodeAfterPoints;

// bad[i] bits: a step met a non-finite operand; the point lies outside what the code computes (a
// huge or non-finite argument of a kernel, a pole, TAN(0)), so its caller evaluates it again on its
// own.
constexpr std::uint8_t kBad = 1, kRedo = 2;

struct StepOf {
  Step step;
  std::int32_t n = 0;
  Extended c = 0;
};

// What a stretch works on, for `count` points from the first: x[i], top[i] (the top value, in and
// out), bad[i] (the bits above, or-ed in), the stack levels below the top (level L of point i at
// stack[L * levelStride + i]), K at k[i * kStride] and the kernel room.
struct Args {
  const Extended* x;
  Extended* top;
  std::uint8_t* bad;
  Extended* stack;
  const Extended* k;
  std::intptr_t kStrideBytes;
  std::intptr_t count;
  double* kernel;  // the block's kernel room
};

// The machine code of the stretches of one formula, in one block of executable memory.
class Code {
 public:
  // levelStride: the values of one stack level (points per block).
  explicit Code(int levelStride) : levelStride_(levelStride) {}
  ~Code();
  Code(const Code&) = delete;
  Code& operator=(const Code&) = delete;

  // Adds a stretch that starts at the stack depth `depth` (its top in top[i], the values below in
  // the levels; 0 for an empty stack, where the first step is a push). `testEnd`: the bad bit also
  // marks a non-finite top at the end. Returns the stretch's number, or -1 where it cannot be built
  // (too deep for the registers, or too much code).
  int Add(std::span<const StepOf> steps, int depth, bool testEnd = false);
  // Makes the added stretches runnable; false when the system gives no executable memory.
  bool Finish();
  void Run(int stretch, const Args& a) const;

  // A constant of the code.
  struct PoolEntry {
    Extended value;
    bool asDouble;  // kept as a double (m64 and SSE operands) or as an extended value
  };

 private:
  int levelStride_;
  std::vector<std::uint8_t> bytes_;
  std::vector<size_t> starts_;
  struct Fixup {
    size_t at;    // the 32-bit displacement to patch
    size_t next;  // the end of the instruction it belongs to
    size_t constant;
  };
  std::vector<Fixup> fixups_;
  std::vector<PoolEntry> constants_;
  std::uint8_t* entry_ = nullptr;
  size_t mapped_ = 0;
};

}  // namespace kv::native
