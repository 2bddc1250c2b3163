// The standard streams as a careful console program needs them before it
// opens any file of its own.
#ifndef TAYLOR_CONSOLE_STANDARDSTREAMS_H
#define TAYLOR_CONSOLE_STANDARDSTREAMS_H

#include <initializer_list>
#include <string>

namespace taylor {

// On POSIX systems: every one of the descriptors 0, 1 and 2 that was closed
// at start is opened on the null device in the direction it is not used in,
// so that a read from it or a write to it fails instead of reaching the
// next file the program opens; and SIGPIPE is ignored, so that a console
// whose reader has gone fails its writes with EPIPE instead of ending the
// program. Elsewhere it does nothing. Returns false only when a closed
// descriptor could not be opened; the program must then open no file.
bool przygotujStandardoweStrumienie();

// Writes every failure that is not empty to standard error, one line each
// after "PROGRAM: ", and gives the exit status: 1 if there was any, else 0.
int zglosBledy(const char* program, std::initializer_list<const std::string*> bledy);

}  // namespace taylor

#endif  // TAYLOR_CONSOLE_STANDARDSTREAMS_H
