/*
 * Stands in for a file system in memory: `files` maps each path to its bytes, and `failures` holds
 * a queue of errors for each Step. Every Size, Read, Create, Write and Commit first takes the next
 * queued error for its step and returns it without doing anything else, so errors are used up one
 * per call, first in first out. Create returns a Pending that gathers written bytes on its own and
 * puts them into `files` only when Commit succeeds, so a failed or uncommitted save leaves the old
 * bytes in place. A Pending keeps a reference to its MemoryFiles, which must outlive it.
 */
#pragma once
// Files in memory whose steps can be made to fail. Shared by the file tests and the
// application-file fuzzer, so it depends on nothing of the test framework.
#include "app/model/filesystem.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace tolmar::test {

using Bytes = std::vector<std::uint8_t>;

// Write and Commit are the calls of the pending file that Create returns, not of MemoryFiles
// itself.
enum class Step { Size, Read, Create, Write, Commit };

class MemoryFiles final : public FileSystem {
public:
    std::map<std::string, Bytes> files;
    std::map<Step, std::deque<std::error_code>> failures; // the next calls of a step fail with these

    // Fail(Step::Write, std::errc::no_space_on_device, 2) makes the next two Write calls fail, on
    // whichever pending file makes them, and the third succeed; a `times` of zero or less queues
    // nothing.
    void Fail(Step step, std::errc error, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            failures[step].push_back(std::make_error_code(error));
    }

    std::error_code Size(const std::string& path, std::uintmax_t& size) override
    {
        if (auto e = Next(Step::Size))
            return e;
        const auto it = files.find(path);
        if (it == files.end())
            return std::make_error_code(std::errc::no_such_file_or_directory);
        size = it->second.size();
        return {};
    }

    std::error_code Read(const std::string& path, std::size_t maxBytes, FileBytes& bytes) override
    {
        if (auto e = Next(Step::Read))
            return e;
        // The path must be in `files`: `at` throws std::out_of_range for a path that is not.
        const Bytes& f = files.at(path);
        // A 10-byte file read with maxBytes 4 gives its first four bytes, and with maxBytes 20 all
        // ten.
        bytes = FileBytes(f.begin(), f.begin() + static_cast<std::ptrdiff_t>(std::min(maxBytes, f.size())));
        return {};
    }

    std::error_code Create(const std::string& path, std::unique_ptr<ReplacementFile>& file) override
    {
        if (auto e = Next(Step::Create))
            return e;
        file = std::make_unique<Pending>(*this, path);
        return {};
    }

private:
    class Pending final : public ReplacementFile {
    public:
        Pending(MemoryFiles& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
        std::error_code Write(std::span<const std::uint8_t> bytes) override
        {
            if (auto e = owner_.Next(Step::Write))
                return e;
            data_.insert(data_.end(), bytes.begin(), bytes.end());
            return {};
        }
        std::error_code Commit() override
        {
            if (auto e = owner_.Next(Step::Commit))
                return e;
            // Replaces the whole entry, or adds it, with everything that was written successfully;
            // a Write that failed added nothing.
            owner_.files[path_] = data_;
            return {};
        }

    private:
        MemoryFiles& owner_;
        std::string path_;
        Bytes data_;
    };

    std::error_code Next(Step step)
    {
        // The subscript creates an empty queue for a step that was never failed, so that call
        // succeeds.
        auto& queue = failures[step];
        if (queue.empty())
            return {};
        const std::error_code e = queue.front();
        queue.pop_front();
        return e;
    }
};

} // namespace tolmar::test
