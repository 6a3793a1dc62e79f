#pragma once
// The texts of the line list (Application::ListItems), one per line.
//
// Opening a large application would otherwise copy ten thousand 180-byte texts one by
// one. Instead the texts read from a file stay where the read put them: the file's bytes
// are kept whole while the list holds them. A text the editor sets is copied into blocks
// of the list's own. A replaced or removed text is left where it lies until such texts
// outweigh the ones in use; then every text in use is gathered into fresh blocks and the
// old storage, the file's bytes included, is let go.
//
// A text handed out stays valid until the list next changes, as a reference into a
// vector of strings would.
#include "filesystem.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tolmar {

class ListTexts {
public:
    using value_type = std::string_view;
    using const_iterator = std::vector<std::string_view>::const_iterator;

    ListTexts() = default;
    // A copy holds its texts in blocks of its own.
    ListTexts(const ListTexts& other);
    ListTexts& operator=(const ListTexts& other);
    ListTexts(ListTexts&& other) noexcept { swap(other); }
    ListTexts& operator=(ListTexts&& other) noexcept;
    void swap(ListTexts& other) noexcept;

    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    std::string_view operator[](std::size_t i) const { return items_[i]; }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    void clear();
    void reserve(std::size_t n) { items_.reserve(n); }
    // New entries at the end are empty texts.
    void resize(std::size_t n);
    void Set(std::size_t i, std::string_view text);
    void push_back(std::string_view text);
    void insert(std::size_t at, std::string_view text);
    void InsertEmpty(std::size_t at, std::size_t count);
    void erase(std::size_t at);

    // Empties the list and keeps a file's bytes, whose texts PushStored then appends
    // without copying them. The bytes are shared with whatever else reads them in place.
    void Adopt(std::shared_ptr<const FileBytes> file);
    void Adopt(FileBytes file) { Adopt(std::make_shared<const FileBytes>(std::move(file))); }
    void PushStored(const std::uint8_t* text, std::size_t length)
    {
        items_.emplace_back(reinterpret_cast<const char*>(text), length);
        live_ += length;
    }

    // The bytes held for the texts, in use or not; for the tests of the gathering.
    std::size_t HeldBytes() const { return held_; }

    friend bool operator==(const ListTexts& list, const std::vector<std::string>& texts);

private:
    std::string_view Keep(std::string_view text);
    void Forget(std::string_view text) { live_ -= text.size(); }
    void GatherIfWasteful();

    std::vector<std::string_view> items_;
    std::shared_ptr<const FileBytes> file_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t blockUsed_ = 0; // in blocks_.back()
    std::size_t blockSize_ = 0; // of blocks_.back()
    std::size_t held_ = 0;      // the file's bytes and the blocks' bytes
    std::size_t live_ = 0;      // the texts in use
};

} // namespace tolmar
