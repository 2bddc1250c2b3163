// The explorer's name, as its messages, help and version give it, and the
// status of a usage error.
#ifndef TAYLOR_EXPLORE_PROGRAM_H
#define TAYLOR_EXPLORE_PROGRAM_H

namespace taylor::explore {

inline constexpr const char* kProgram = "taylor-explore";
// The status of a usage error (a bad argument or a call too large).
inline constexpr int kBladUzycia = 2;

}  // namespace taylor::explore

#endif  // TAYLOR_EXPLORE_PROGRAM_H
