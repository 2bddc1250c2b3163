// Every result of the evaluator is fixed to the bit by IEEE 754 arithmetic
// done one rounded operation at a time: no fused multiply-add, no excess
// precision, no fast-math. The build sees to that; this header, included
// first by every source that computes, holds it there, or fails the
// compilation, when a source is compiled some other way.
#ifndef TAYLOR_EVALUATOR_FLOATINGPOINT_H
#define TAYLOR_EVALUATOR_FLOATINGPOINT_H

#include <cfloat>
#include <limits>

#if defined(__FAST_MATH__)
#error "The evaluator must not be built with -ffast-math: its results would change."
#endif
#if defined(_MSC_VER) && !defined(__clang__)
#pragma fp_contract(off)
#elif defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif
#if defined(FLT_EVAL_METHOD)
static_assert(FLT_EVAL_METHOD == 0,
              "The evaluator needs float and double arithmetic without excess precision "
              "(on 32-bit x86, build with -msse2 -mfpmath=sse).");
#elif defined(_M_IX86_FP) && _M_IX86_FP < 2
#error "The evaluator needs SSE2 arithmetic on 32-bit x86 (/arch:SSE2), not the x87 stack."
#endif
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "The evaluator needs IEEE 754 float and double.");

#endif  // TAYLOR_EVALUATOR_FLOATINGPOINT_H
