/*
 * Wraps a POSIX file descriptor that the destructor closes; fd_ stays -1 until an open succeeds.
 * Read and Write loop until the whole size is moved and retry on EINTR, so callers never see a
 * short transfer except at end of file. Skip is built on Read, and SameFileAs compares device and
 * inode numbers, so two names for one file are recognised.
 */
#include "file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sndwarp {

File::~File()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool File::OpenRead(const char* name)
{
    fd_ = ::open(name, O_RDONLY | O_CLOEXEC);
    return fd_ >= 0;
}

bool File::OpenReadWrite(const char* name)
{
    fd_ = ::open(name, O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    return fd_ >= 0;
}

bool File::SameFileAs(const File& other) const
{
    struct stat a {};
    struct stat b {};
    // When either descriptor is -1, fstat fails and the result is false.
    return ::fstat(fd_, &a) == 0 && ::fstat(other.fd_, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

bool File::Truncate()
{
    struct stat s {};
    if (::fstat(fd_, &s) != 0)
        return false;
    // Pipes and devices cannot be truncated, so they report success unchanged.
    return !S_ISREG(s.st_mode) || ::ftruncate(fd_, 0) == 0;
}

std::int64_t File::Read(void* data, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd_, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        // End of file: the bytes read so far are returned, which may be fewer than size.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<std::int64_t>(done);
}

bool File::Skip(std::uint64_t size)
{
    unsigned char scratch[256];
    while (size != 0) {
        const std::size_t step = size < sizeof scratch ? static_cast<std::size_t>(size) : sizeof scratch;
        const std::int64_t n = Read(scratch, step);
        if (n < 0)
            return false;
        // Stopping early at end of file still counts as success.
        if (n == 0)
            break;
        size -= static_cast<std::uint64_t>(n);
    }
    return true;
}

bool File::Write(const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write counts as failure, so the loop cannot spin forever.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool File::Seek(std::uint64_t offset)
{
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0;
}

} // namespace sndwarp
