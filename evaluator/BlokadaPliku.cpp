// The results file's lock: flock on POSIX systems, LockFileEx on Windows.
#include "evaluator/BlokadaPliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace taylor {

#if defined(_WIN32)

namespace {

// Windows locks byte ranges, and a locked range keeps out the writes of
// every other handle, the program's own file stream included. So the lock
// is on one byte far beyond anything a results file holds: locking past the
// end of a file is allowed, and the records are never touched by it.
constexpr DWORD kBajtBlokadyNiski = 0xFFFFFFFFu;
constexpr DWORD kBajtBlokadyWysoki = 0x7FFFFFFFu;

OVERLAPPED bajtBlokady() {
    OVERLAPPED miejsce{};
    miejsce.Offset = kBajtBlokadyNiski;
    miejsce.OffsetHigh = kBajtBlokadyWysoki;
    return miejsce;
}

}  // namespace

BlokadaPliku::BlokadaPliku(const std::string& sciezka) {
    struct _stat64 stan {};
    if (_stat64(sciezka.c_str(), &stan) == 0 && (stan.st_mode & _S_IFMT) != _S_IFREG) {
        return;
    }
    const int d = _open(sciezka.c_str(), _O_WRONLY | _O_CREAT | _O_NOINHERIT | _O_BINARY,
                        _S_IREAD | _S_IWRITE);
    if (d < 0) {
        return;
    }
    const auto uchwyt = reinterpret_cast<HANDLE>(_get_osfhandle(d));
    if (GetFileType(uchwyt) != FILE_TYPE_DISK) {
        _close(d);
        return;
    }
    OVERLAPPED miejsce = bajtBlokady();
    if (LockFileEx(uchwyt, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                   &miejsce) == 0) {
        zajetaPrzezInny = GetLastError() == ERROR_LOCK_VIOLATION;
        _close(d);
        return;
    }
    deskryptor = d;
}

BlokadaPliku::~BlokadaPliku() {
    if (deskryptor >= 0) {
        OVERLAPPED miejsce = bajtBlokady();
        UnlockFileEx(reinterpret_cast<HANDLE>(_get_osfhandle(deskryptor)), 0, 1, 0, &miejsce);
        _close(deskryptor);
    }
}

#else

BlokadaPliku::BlokadaPliku(const std::string& sciezka) {
    struct stat stan {};
    if (stat(sciezka.c_str(), &stan) == 0 && !S_ISREG(stan.st_mode)) {
        return;
    }
    // Without O_NONBLOCK a FIFO put there since the check would hold the
    // program here until a reader came.
    const int d = open(sciezka.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    if (d < 0) {
        return;
    }
    if (fstat(d, &stan) != 0 || !S_ISREG(stan.st_mode)) {
        close(d);
        return;
    }
    // flock, not fcntl: an fcntl lock would go with the first close of any
    // descriptor of the file in this process, the file stream's own.
    if (flock(d, LOCK_EX | LOCK_NB) != 0) {
        zajetaPrzezInny = errno == EWOULDBLOCK;
        close(d);
        return;
    }
    deskryptor = d;
}

BlokadaPliku::~BlokadaPliku() {
    if (deskryptor >= 0) {
        close(deskryptor);
    }
}

#endif

}  // namespace taylor
