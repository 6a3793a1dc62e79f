#pragma once
// The few file operations the application files need, behind an interface so that tests
// can make any step fail (a full disk, a missing folder, a drive that cannot be read).
// Writing never touches the old file until the new one is complete.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace tolmar {

// Bytes a read fills whole: growing the buffer leaves its new bytes as they are instead of
// zeroing them first, which for a large file costs about a third of the read itself.
template <class T>
struct UnzeroedAllocator : std::allocator<T> {
    UnzeroedAllocator() noexcept = default;
    template <class U> UnzeroedAllocator(const UnzeroedAllocator<U>&) noexcept {}
    template <class U> struct rebind { using other = UnzeroedAllocator<U>; };
    template <class U, class... Args> void construct(U* p, Args&&... args)
    {
        if constexpr (sizeof...(Args) == 0)
            ::new (static_cast<void*>(p)) U;
        else
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U> friend bool operator==(const UnzeroedAllocator&, const UnzeroedAllocator<U>&) noexcept { return true; }
};

using FileBytes = std::vector<std::uint8_t, UnzeroedAllocator<std::uint8_t>>;

// A new file that takes the place of the file at its path only when committed whole.
// Destroyed without a commit, it disappears and the old file stays as it was.
class ReplacementFile {
public:
    virtual ~ReplacementFile() = default;
    // Appends bytes. A failed write leaves the file as it was before the call, so the
    // caller can simply repeat it.
    virtual std::error_code Write(std::span<const std::uint8_t> bytes) = 0;
    // Puts the data on the disk, then puts the new file in place of the old one.
    virtual std::error_code Commit() = 0;
};

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // The length of the file at path; an error when there is none (ENOENT, ENOTDIR).
    virtual std::error_code Size(const std::string& path, std::uintmax_t& size) = 0;
    // At most maxBytes bytes from the start of the file at path.
    virtual std::error_code Read(const std::string& path, std::size_t maxBytes, FileBytes& bytes) = 0;
    // Starts a new file for path. An existing file at path that may not be written is
    // refused here (EACCES), as it would be if it were opened for writing.
    virtual std::error_code Create(const std::string& path, std::unique_ptr<ReplacementFile>& file) = 0;
};

// The operating system's files.
FileSystem& OsFileSystem();

} // namespace tolmar
