#pragma once
// Unbuffered file access by name: every failed read or write is seen where it happens.
#include <cstddef>
#include <cstdint>

namespace sndwarp {

class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Opens an existing file for reading.
    bool OpenRead(const char* name);
    // Opens a file for reading and writing, creating it when it does not exist (read and
    // write permission, less the umask); its contents are kept until Truncate.
    bool OpenReadWrite(const char* name);
    bool IsOpen() const { return fd_ >= 0; }
    bool SameFileAs(const File& other) const;
    // Empties a regular file; other files (devices) are left as they are.
    bool Truncate();

    // Reads up to size bytes, fewer only at the end of the file; -1 when a read fails.
    std::int64_t Read(void* data, std::size_t size);
    // Reads and discards up to size bytes in bounded steps, stopping at the end of the
    // file; false when a read fails.
    bool Skip(std::uint64_t size);
    bool Write(const void* data, std::size_t size);
    bool Seek(std::uint64_t offset);

private:
    int fd_ = -1;
};

} // namespace sndwarp
