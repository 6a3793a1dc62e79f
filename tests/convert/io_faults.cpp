/*
 * Replaces read() and write() for the whole test program so that a chosen call on a chosen file
 * fails with EIO. FailNthRead and FailNthWrite record the file's device, inode and a countdown.
 * Each read or write asks Hits whether its descriptor names that file and the countdown has run
 * out.
 */
#include "io_faults.h"

#include <cerrno>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace sndwarp::test {
namespace {

struct Fault {
    bool armed = false;
    dev_t device = 0;
    ino_t inode = 0;
    int remaining = 0; // calls until the failing one
};

Fault readFault;
Fault writeFault;

void Arm(Fault& fault, const std::string& path, int n)
{
    struct stat s {};
    // If stat fails the fault stays unarmed, so a missing path never fails anything.
    fault.armed = ::stat(path.c_str(), &s) == 0;
    fault.device = s.st_dev;
    fault.inode = s.st_ino;
    fault.remaining = n;
}

// True when this call on fd is the one to fail.
bool Hits(Fault& fault, int fd)
{
    if (!fault.armed)
        return false;
    struct stat s {};
    if (::fstat(fd, &s) != 0 || s.st_dev != fault.device || s.st_ino != fault.inode)
        return false;
    // Only calls on the matching file count. With n = 3 the third one fails; with n of 1 or less
    // the next one fails. One failure disarms the fault.
    if (--fault.remaining > 0)
        return false;
    fault.armed = false;
    return true;
}

} // namespace

void FailNthRead(const std::string& path, int n)
{
    Arm(readFault, path, n);
}

void FailNthWrite(const std::string& path, int n)
{
    Arm(writeFault, path, n);
}

void ClearIoFaults()
{
    readFault.armed = false;
    writeFault.armed = false;
}

} // namespace sndwarp::test

extern "C" ssize_t read(int fd, void* buffer, size_t size)
{
    if (sndwarp::test::Hits(sndwarp::test::readFault, fd)) {
        errno = EIO;
        return -1;
    }
    // Goes to the kernel through syscall, since ::read here would name this very function.
    return ::syscall(SYS_read, fd, buffer, size);
}

extern "C" ssize_t write(int fd, const void* buffer, size_t size)
{
    if (sndwarp::test::Hits(sndwarp::test::writeFault, fd)) {
        errno = EIO;
        return -1;
    }
    return ::syscall(SYS_write, fd, buffer, size);
}
