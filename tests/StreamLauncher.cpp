// Starts a program with its standard streams in a state that a shell command
// line cannot set up deterministically, for the whole-program tests:
//
//   stream-launcher closed-stdout PROGRAM    descriptor 1 closed
//   stream-launcher closed-stderr PROGRAM    descriptor 2 closed
//   stream-launcher gone-reader PROGRAM      standard output a pipe whose
//                                            reader has already gone, with
//                                            SIGPIPE at its default action
//   stream-launcher late-input LINES PROGRAM standard input a pipe that stays
//                                            empty until the program has written
//                                            LINES lines and is seen still
//                                            running; then "5\n" is written
//
// The exit status is the program's; 125 and a message mean the launcher
// itself failed, 124 that the program ended before its input arrived.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

constexpr int kLauncherFailed = 125;
constexpr int kEndedTooEarly = 124;

// How long a program that has written its last line is given to end, were
// it not waiting for input. Ending takes microseconds; this is ample.
constexpr long kGraceMilliseconds = 500;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "stream-launcher: %s: %s\n", what, std::strerror(errno));
    std::exit(kLauncherFailed);
}

[[noreturn]] void run(char** argv) {
    execv(argv[0], argv);
    fail(argv[0]);
}

int statusOf(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    // As a shell reports a death by signal.
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : kLauncherFailed;
}

void writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0) {
            fail("write");
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Copies the program's output on, counting lines, until `lines` have gone by
// or the output ends; returns whether they all did.
bool copyLines(int from, long lines) {
    char buffer[4096];
    long seen = 0;
    while (lines < 0 || seen < lines) {
        const ssize_t got = read(from, buffer, lines < 0 ? sizeof buffer : 1);
        if (got <= 0) {
            return false;
        }
        for (ssize_t i = 0; i < got; ++i) {
            seen += buffer[i] == '\n' ? 1 : 0;
        }
        writeAll(STDOUT_FILENO, buffer, static_cast<std::size_t>(got));
    }
    return true;
}

int lateInput(long lines, char** argv) {
    int input[2];
    int output[2];
    if (pipe(input) != 0 || pipe(output) != 0) {
        fail("pipe");
    }
    const pid_t child = fork();
    if (child < 0) {
        fail("fork");
    }
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        close(input[0]);
        close(input[1]);
        close(output[0]);
        close(output[1]);
        run(argv);
    }
    close(input[0]);
    close(output[1]);

    copyLines(output[0], lines);
    const timespec grace{0, kGraceMilliseconds * 1000000L};
    nanosleep(&grace, nullptr);
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
        std::fprintf(stderr, "stream-launcher: the program ended before its input arrived\n");
        return kEndedTooEarly;
    }
    writeAll(input[1], "5\n", 2);
    close(input[1]);
    copyLines(output[0], -1);
    if (waitpid(child, &status, 0) != child) {
        fail("waitpid");
    }
    return statusOf(status);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: stream-launcher MODE [LINES] PROGRAM [ARGUMENTS]\n");
        return kLauncherFailed;
    }
    const std::string mode = argv[1];
    if (mode == "closed-stdout") {
        close(STDOUT_FILENO);
    } else if (mode == "closed-stderr") {
        close(STDERR_FILENO);
    } else if (mode == "gone-reader") {
        int ends[2];
        if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) {
            fail("pipe");
        }
        close(ends[0]);
        close(ends[1]);
        std::signal(SIGPIPE, SIG_DFL);
    } else if (mode == "late-input" && argc >= 4) {
        return lateInput(std::strtol(argv[2], nullptr, 10), argv + 3);
    } else {
        std::fprintf(stderr, "stream-launcher: unknown mode %s\n", argv[1]);
        return kLauncherFailed;
    }
    run(argv + 2);
}
