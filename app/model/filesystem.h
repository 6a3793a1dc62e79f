#pragma once
// The few file operations the application files need, behind an interface so that tests
// can make any step fail (a full disk, a missing folder, a drive that cannot be read).
// Writing never touches the old file until the new one is complete.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace tolmar {

// The bytes of a file as read. The buffer is not zeroed before the read fills it, which
// for a large file would cost about a third of the read itself; a plain byte array also
// keeps sanitizer and debug builds from touching it byte by byte, as a vector with its
// own allocator does.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::size_t size)
        : data_(size ? std::make_unique_for_overwrite<std::uint8_t[]>(size) : nullptr), size_(size)
    {
    }
    template <class It>
    FileBytes(It first, It last) : FileBytes(static_cast<std::size_t>(std::distance(first, last)))
    {
        std::copy(first, last, data_.get());
    }
    FileBytes(const FileBytes& other) : FileBytes(other.begin(), other.end()) {}
    FileBytes& operator=(const FileBytes& other) { return *this = FileBytes(other); }
    FileBytes(FileBytes&& other) noexcept
        : data_(std::move(other.data_)), size_(std::exchange(other.size_, 0))
    {
    }
    FileBytes& operator=(FileBytes&& other) noexcept
    {
        data_ = std::move(other.data_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    std::uint8_t* data() { return data_.get(); }
    const std::uint8_t* data() const { return data_.get(); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t* begin() { return data_.get(); }
    std::uint8_t* end() { return data_.get() + size_; }
    const std::uint8_t* begin() const { return data_.get(); }
    const std::uint8_t* end() const { return data_.get() + size_; }
    std::uint8_t& operator[](std::size_t i) { return data_[i]; }
    std::uint8_t operator[](std::size_t i) const { return data_[i]; }
    // Keeps the first n bytes (a file that got shorter while it was read).
    void Shorten(std::size_t n) { size_ = std::min(size_, n); }

private:
    std::unique_ptr<std::uint8_t[]> data_;
    std::size_t size_ = 0;
};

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
