/*
 * Keeps the line list's texts as string_views that point either into an adopted file's bytes or
 * into blocks the list allocates, and tracks the bytes held against the bytes in use. resize, Set,
 * push_back, insert and erase end with GatherIfWasteful, which copies the texts in use into fresh
 * blocks once the waste outweighs them. Copies go through Keep, so a copy never points into its
 * source's storage. Moves swap every field.
 */
#include "listtexts.h"

#include <algorithm>
#include <cstring>

namespace tolmar {
namespace {

// A block is at least this large; Keep gives a text longer than this a block of exactly its own
// length.
constexpr std::size_t kBlockSize = 64 * 1024;
// Unused storage is gathered only when it exceeds both the texts in use and a few
// megabytes, so each gathering follows at least as many bytes of changes as it copies.
constexpr std::size_t kSlack = 4 << 20;

} // namespace

ListTexts::ListTexts(const ListTexts& other)
{
    // Each text is kept again, and the file is not shared, so the copy's held_ counts only its own
    // blocks.
    items_.reserve(other.size());
    for (const std::string_view text : other)
        items_.push_back(Keep(text));
}

ListTexts& ListTexts::operator=(const ListTexts& other)
{
    // Copy-and-swap: if the copy throws, *this is left unchanged.
    if (this != &other) {
        ListTexts copy(other);
        swap(copy);
    }
    return *this;
}

ListTexts& ListTexts::operator=(ListTexts&& other) noexcept
{
    // The move constructor swaps with a default list, so `other` ends empty, and this list's old
    // storage dies with `taken`.
    ListTexts taken(std::move(other));
    swap(taken);
    return *this;
}

void ListTexts::swap(ListTexts& other) noexcept
{
    using std::swap;
    swap(items_, other.items_);
    swap(file_, other.file_);
    swap(blocks_, other.blocks_);
    swap(blockUsed_, other.blockUsed_);
    swap(blockSize_, other.blockSize_);
    swap(held_, other.held_);
    swap(live_, other.live_);
}

void ListTexts::clear()
{
    items_.clear();
    file_.reset();
    blocks_.clear();
    blockUsed_ = blockSize_ = 0;
    held_ = live_ = 0;
}

void ListTexts::resize(std::size_t n)
{
    // Only the dropped trailing texts lower live_. Growing appends empty views, which count
    // nothing.
    for (std::size_t i = n; i < items_.size(); ++i)
        Forget(items_[i]);
    items_.resize(n);
    GatherIfWasteful();
}

void ListTexts::Set(std::size_t i, std::string_view text)
{
    // Copied before the old text is let go: `text` may be a part of it.
    const std::string_view kept = Keep(text);
    Forget(items_[i]);
    items_[i] = kept;
    GatherIfWasteful();
}

void ListTexts::push_back(std::string_view text)
{
    items_.push_back(Keep(text));
    GatherIfWasteful();
}

void ListTexts::insert(std::size_t at, std::string_view text)
{
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Keep(text));
    GatherIfWasteful();
}

void ListTexts::InsertEmpty(std::size_t at, std::size_t count)
{
    // Empty views take no storage, so neither live_ nor held_ changes and no gathering can be due.
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), count, std::string_view());
}

void ListTexts::erase(std::size_t at)
{
    Forget(items_[at]);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
    GatherIfWasteful();
}

void ListTexts::Adopt(std::shared_ptr<const FileBytes> file)
{
    clear();
    file_ = std::move(file);
    // held_ counts the whole file while live_ grows only as PushStored adds texts, so the file's
    // other bytes count as waste from the next check on.
    held_ = file_ ? file_->size() : 0;
}

std::string_view ListTexts::Keep(std::string_view text)
{
    // An empty text gets a null view and takes no storage.
    if (text.empty())
        return {};
    // The unused tail of the old block is abandoned but stays in held_. For example, with 100
    // bytes left, a 180-byte text opens a new 65536-byte block and held_ rises by 65536.
    if (blocks_.empty() || blockSize_ - blockUsed_ < text.size()) {
        blockSize_ = std::max(kBlockSize, text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize_));
        blockUsed_ = 0;
        held_ += blockSize_;
    }
    char* at = blocks_.back().get() + blockUsed_;
    std::memcpy(at, text.data(), text.size());
    blockUsed_ += text.size();
    live_ += text.size();
    return {at, text.size()};
}

void ListTexts::GatherIfWasteful()
{
    // With live_ 1 MiB and held_ 6 MiB, the waste is 5 MiB, which is more than max(1 MiB, 4 MiB),
    // so the texts are gathered. With live_ 10 MiB, the waste must pass 10 MiB.
    if (held_ - live_ <= std::max(live_, kSlack))
        return;
    // The old storage stays alive until every text has been copied out of it.
    const auto oldBlocks = std::move(blocks_);
    const auto oldFile = std::move(file_);
    // A moved-from container's state is only valid, so it is emptied explicitly. held_ and live_
    // restart at zero so that Keep rebuilds them from the new blocks alone.
    blocks_.clear();
    file_.reset();
    blockUsed_ = blockSize_ = 0;
    held_ = live_ = 0;
    for (std::string_view& item : items_)
        item = Keep(item);
}

bool operator==(const ListTexts& list, const std::vector<std::string>& texts)
{
    // Both ranges are given, so lists of different lengths compare unequal.
    return std::equal(list.begin(), list.end(), texts.begin(), texts.end());
}

} // namespace tolmar
