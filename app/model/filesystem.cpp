/*
 * Implements FileSystem with POSIX calls. Size uses stat; Read fills an unzeroed FileBytes in a
 * loop. Create opens a temporary file beside the target and hands its descriptor to an
 * OsReplacementFile, whose Write appends and whose Commit syncs and then renames over the target.
 * The target is untouched until the rename, and destroying an uncommitted replacement unlinks the
 * temporary. OsFileSystem returns one static instance.
 */
#include "filesystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tolmar {
namespace {

// This must be called right after the failing call, before anything else can change errno.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Closes the descriptor on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Ownership passes to the caller without a close; Create uses this to hand the descriptor to
    // OsReplacementFile.
    int release() { return std::exchange(fd_, -1); }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// Written beside the target, so the final rename stays within one file system.
class OsReplacementFile final : public ReplacementFile {
public:
    OsReplacementFile(std::string target, std::string temp, int fd)
        : target_(std::move(target)), temp_(std::move(temp)), fd_(fd)
    {
    }

    ~OsReplacementFile() override
    {
        // The descriptor is closed before the temporary is unlinked.
        if (!committed_) {
            fd_.reset();
            ::unlink(temp_.c_str());
        }
    }

    std::error_code Write(std::span<const std::uint8_t> bytes) override
    {
        // This is the offset before this call. If lseek fails (-1), the rollback below is skipped.
        const off_t start = ::lseek(fd_.get(), 0, SEEK_CUR);
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_.get(), bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            // A write of zero bytes is reported as no space on the device, so the loop cannot spin
            // forever.
            if (n <= 0) {
                const std::error_code error = n < 0 ? LastError() : std::make_error_code(std::errc::no_space_on_device);
                // Take back the part that got through, so a retry writes the step again whole.
                if (start >= 0 && ::ftruncate(fd_.get(), start) == 0)
                    ::lseek(fd_.get(), start, SEEK_SET);
                return error;
            }
            done += static_cast<std::size_t>(n);
        }
        return {};
    }

    std::error_code Commit() override
    {
        // The data is synced before the rename, so the target's name is never given to data that
        // is still only in memory.
        if (::fsync(fd_.get()) != 0)
            return LastError();
        if (::rename(temp_.c_str(), target_.c_str()) != 0)
            return LastError();
        // The flag is set only after the rename, so a failed fsync or rename leaves the destructor
        // to remove the temporary.
        committed_ = true;
        fd_.reset();
        return {};
    }

private:
    std::string target_, temp_;
    Descriptor fd_;
    bool committed_ = false;
};

class OsFiles final : public FileSystem {
public:
    std::error_code Size(const std::string& path, std::uintmax_t& size) override
    {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0)
            return LastError();
        // A folder is refused as is_a_directory, which FileErrorCodeOf does not name, so the user
        // gets the plain box.
        if (S_ISDIR(st.st_mode))
            return std::make_error_code(std::errc::is_a_directory);
        size = static_cast<std::uintmax_t>(st.st_size);
        return {};
    }

    std::error_code Read(const std::string& path, std::size_t maxBytes, FileBytes& bytes) override
    {
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0)
            return LastError();
        struct stat st {};
        if (::fstat(fd.get(), &st) != 0)
            return LastError();
        // The size comes from the opened descriptor; a file longer than maxBytes is read only up
        // to maxBytes.
        const std::size_t size = std::min<std::size_t>(maxBytes, static_cast<std::size_t>(st.st_size));
        // Sized once and read straight into: every byte is copied once, by the kernel.
        bytes = FileBytes(size);
        std::size_t got = 0;
        while (got < size) {
            const ssize_t n = ::read(fd.get(), bytes.data() + got, size - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return LastError();
            if (n == 0)
                break; // the file got shorter since fstat; what was read is what it holds
            got += static_cast<std::size_t>(n);
        }
        // If the file shrank during the read, the buffer keeps only the bytes actually read.
        bytes.Shorten(got);
        return {};
    }

    std::error_code Create(const std::string& path, std::unique_ptr<ReplacementFile>& file) override
    {
        mode_t mode = 0666;
        struct stat st {};
        // An existing target that the user may not write is refused with EACCES, even though
        // renaming over it in a writable folder would succeed. Its permission bits are carried
        // over to the new file.
        if (::stat(path.c_str(), &st) == 0) {
            if (::access(path.c_str(), W_OK) != 0)
                return LastError();
            mode = st.st_mode & 07777;
        }
        // For example, "app.tlq" in process 4711 is written as "app.tlq.saving-4711" in the same
        // folder.
        const std::string temp = path + ".saving-" + std::to_string(::getpid());
        Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
        if (fd.get() < 0)
            return LastError();
        // The umask must not narrow the permissions of a file that is replaced.
        if (mode != 0666)
            ::fchmod(fd.get(), mode);
        file = std::make_unique<OsReplacementFile>(path, temp, fd.release());
        return {};
    }
};

} // namespace

FileSystem& OsFileSystem()
{
    // The instance is created on the first call and shared by every caller.
    static OsFiles files;
    return files;
}

} // namespace tolmar
