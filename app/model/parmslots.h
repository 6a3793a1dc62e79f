#pragma once
// The parameter buffers of the script lines (Application::FuncParmBuffer): one fixed
// buffer per line slot, holding the line's record image at its front.
//
// Opening a large application would otherwise copy ten thousand records into buffers a
// kilobyte apart, a fifth of the time of the whole open. Instead a buffer whose record
// came from the file keeps reading it there, in the file's bytes, until the buffer is
// first asked for; it is then filled exactly as the open would have filled it. What the
// buffers hold is never different from copying at once: a buffer is a buffer whatever
// route its bytes took.
#include "filesystem.h"
#include "parmrecords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace tolmar {

using ParmBuffer = std::array<Byte, kParmBufferSize>;

class ParmSlots {
public:
    using iterator = std::vector<ParmBuffer>::iterator;
    using const_iterator = std::vector<ParmBuffer>::const_iterator;

    explicit ParmSlots(std::size_t count) : buffers_(count), deferred_(count) {}

    std::size_t size() const { return buffers_.size(); }
    ParmBuffer& operator[](std::size_t i)
    {
        Settle(i);
        return buffers_[i];
    }
    const ParmBuffer& operator[](std::size_t i) const
    {
        Settle(i);
        return buffers_[i];
    }
    // The first n bytes of buffer i for reading, without filling the buffer when they
    // are still the file's (a save reads every record once).
    const Byte* Front(std::size_t i, std::size_t n) const
    {
        const Deferred& d = deferred_[i];
        if (d.record && n <= d.length)
            return d.record;
        return (*this)[i].data();
    }

    // Whole-table access fills every buffer first.
    iterator begin() { SettleAll(); return buffers_.begin(); }
    iterator end() { SettleAll(); return buffers_.end(); }
    const_iterator begin() const { SettleAll(); return buffers_.begin(); }
    const_iterator end() const { SettleAll(); return buffers_.end(); }
    template <class It> void assign(It first, It last)
    {
        buffers_.assign(first, last);
        Forget();
    }
    void resize(std::size_t n)
    {
        SettleAll();
        buffers_.resize(n);
        deferred_.resize(n);
    }

    // Buffers 0 to count - 1 take the records of an opened file: record(i) is a span of
    // the file's bytes, or of storage that lives only as long as this call (a record
    // converted from an older layout), which is copied at once. The bytes of the file
    // are kept while a buffer reads them.
    template <class RecordOf>
    void TakeRecords(std::shared_ptr<const FileBytes> file, std::size_t count, RecordOf&& record)
    {
        const std::shared_ptr<const FileBytes> earlier = std::move(file_);
        file_ = std::move(file);
        const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(file_->data());
        const std::uintptr_t to = from + file_->size();
        count = std::min(count, deferred_.size());
        for (std::size_t i = 0; i < count; ++i) {
            const std::span<const Byte> r = record(i);
            Deferred& d = deferred_[i];
            // A longer record read from an earlier file leaves its tail in the buffer.
            if (d.record && d.length > r.size())
                Settle(i);
            const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(r.data());
            if (at >= from && at <= to && r.size() <= to - at) {
                d = {r.data(), static_cast<std::uint32_t>(r.size())};
            } else {
                d = {};
                std::copy(r.begin(), r.end(), buffers_[i].begin());
            }
        }
        // The buffers behind the file's lines still reading an earlier file take their
        // bytes now, so that only one file's bytes are ever kept.
        if (earlier) {
            for (std::size_t i = count; i < deferred_.size(); ++i)
                Settle(i);
        }
    }

    // Whether any buffer still reads a file's bytes; for the tests.
    bool ReadsFile() const { return file_ != nullptr && HasDeferred(); }

private:
    struct Deferred {
        const Byte* record = nullptr;
        std::uint32_t length = 0;
    };

    void Settle(std::size_t i) const
    {
        Deferred& d = deferred_[i];
        if (d.record) [[unlikely]] {
            std::copy(d.record, d.record + d.length, buffers_[i].begin());
            d = {};
        }
    }
    void SettleAll() const
    {
        // Buffers read a file only while its bytes are kept.
        if (!file_)
            return;
        for (std::size_t i = 0; i < deferred_.size(); ++i)
            Settle(i);
        file_.reset();
    }
    void Forget()
    {
        deferred_.assign(buffers_.size(), Deferred{});
        file_.reset();
    }
    bool HasDeferred() const
    {
        for (const Deferred& d : deferred_)
            if (d.record)
                return true;
        return false;
    }

    // Filling a buffer changes nothing a reader can see, so it happens on const access;
    // the editor reads its application from one thread only.
    mutable std::vector<ParmBuffer> buffers_;
    mutable std::vector<Deferred> deferred_;
    mutable std::shared_ptr<const FileBytes> file_;
};

} // namespace tolmar
