// The results file's lock: flock on POSIX systems, a named semaphore on
// Windows.
#include "evaluator/BlokadaPliku.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>

#if defined(_WIN32)
#include <io.h>
#include <windows.h>

#include <cstdio>
#else
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace taylor {

#if defined(_WIN32)

// Windows locks byte ranges mandatorily: a locked range, even past the end,
// keeps other handles from emptying the file, the program's own stream
// included. So the lock is a semaphore of one, named after the file's
// identity on its volume (the same for every name and link of it), which
// every run on this machine sees.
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
    BY_HANDLE_FILE_INFORMATION plik{};
    const bool dysk =
        GetFileType(uchwyt) == FILE_TYPE_DISK && GetFileInformationByHandle(uchwyt, &plik) != 0;
    _close(d);
    if (!dysk) {
        return;
    }
    char nazwa[64];
    std::snprintf(nazwa, sizeof nazwa, "Local\\taylor-results-%08lx-%08lx%08lx",
                  static_cast<unsigned long>(plik.dwVolumeSerialNumber),
                  static_cast<unsigned long>(plik.nFileIndexHigh),
                  static_cast<unsigned long>(plik.nFileIndexLow));
    HANDLE s = CreateSemaphoreA(nullptr, 1, 1, nazwa);
    if (s == nullptr) {
        return;
    }
    if (WaitForSingleObject(s, 0) != WAIT_OBJECT_0) {
        zajetaPrzezInny = true;
        CloseHandle(s);
        return;
    }
    semafor = s;
}

BlokadaPliku::~BlokadaPliku() {
    if (semafor != nullptr) {
        ReleaseSemaphore(static_cast<HANDLE>(semafor), 1, nullptr);
        CloseHandle(static_cast<HANDLE>(semafor));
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
