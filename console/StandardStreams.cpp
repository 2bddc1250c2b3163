#include "console/StandardStreams.h"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#define TAYLOR_POSIX 1
#endif

#include <cstdlib>
#include <iostream>

namespace taylor {

bool przygotujStandardoweStrumienie() {
#if defined(TAYLOR_POSIX)
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) {
            continue;
        }
        // Standard input opened for writing and the outputs for reading:
        // every use of them then fails, as a use of a closed one would.
        const int flags = fd == STDIN_FILENO ? O_WRONLY : O_RDONLY;
        // The lower descriptors are open by now, so open() returns fd itself.
        const int nowy = open("/dev/null", flags);
        if (nowy != fd) {
            if (nowy != -1) {
                close(nowy);
            }
            return false;
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
#endif
    return true;
}

int zglosBledy(const char* program, std::initializer_list<const std::string*> bledy) {
    int status = EXIT_SUCCESS;
    for (const std::string* blad : bledy) {
        if (!blad->empty()) {
            std::cerr << program << ": " << *blad << std::endl;
            status = EXIT_FAILURE;
        }
    }
    return status;
}

}  // namespace taylor
