// The three containers that carry every table: a doubly linked list that remembers the
// last position it reached (TKList), a list of object references kept in one (TKBaseList,
// the table's rows), and a list of strings held in a buffer of its own (TKStringList, the
// field names and each row's cells).
//
// Ownership: TKList owns its nodes; items added with Add are not owned, string cells added
// with AddString are. TKBaseList never owns the objects it refers to. TKStringList owns its
// strings.
//
// Threads: none of these is safe for concurrent use, not even by readers alone: every
// positional read moves the remembered position.
//
// Bad positions never raise: reads give nullptr or the empty text, writes do nothing and
// report false or nullptr, and the remembered position stays where it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

struct TKListNode {
    void* Item = nullptr;
    TKListNode* Prev = nullptr;
    TKListNode* Next = nullptr;
};

// Positions from 1; the head sentinel stands at position 0.
class TKList {
public:
    TKList();
    ~TKList();
    TKList(const TKList&) = delete;
    TKList& operator=(const TKList&) = delete;

    // Returns the number of items.
    int Count() const { return count_; }
    bool IsEmpty() const { return tail_ == head_; }
    // Returns the position of the remembered node, from 0 (head) to Count().
    int CurrentIndex() const { return currentIndex_; }

    // Appends in constant time. Does not own item.
    void Add(void* item);
    // Returns the item at index, or nullptr out of range. The next item after the
    // remembered one, as in every walk in order, is reached here without a call.
    void* Get(int index) const {
        if (index == currentIndex_ + 1 && index <= count_) {
            current_ = current_->Next;
            currentIndex_ = index;
            return current_->Item;
        }
        return Locate(index) ? current_->Item : nullptr;
    }
    // Replaces the item at index and returns the previous one; out of range gives nullptr.
    void* Put(int index, void* item);
    // Unlinks the item at index and returns it unreleased; the remembered position becomes
    // the item before it. Out of range gives nullptr.
    void* Delete(int index);
    // Releases every node; with releaseItems, also every string cell made by AddString.
    // Items added with Add must not be released this way.
    void Clear(bool releaseItems);

    // Appends a string cell owned by the list.
    void AddString(const std::string& s);
    // Returns the string in the cell at index, or the empty text out of range. The reference
    // stays valid until that cell is replaced or released.
    const std::string& GetString(int index) const;
    // Replaces the cell at index with one holding s; out of range gives false.
    bool PutString(int index, const std::string& s);
    // Returns the first position whose string equals s byte for byte, or 0.
    int IndexOfString(const std::string& s) const;

    // Moves the remembered position to index, walking from the nearest of the front, the
    // remembered node and the back. Out of range gives false and moves nothing.
    bool Locate(int index) const;

private:
    // Nodes come from blocks that the list keeps until it is empty again, and a deleted
    // node is reused, so that a long list costs no allocation per item. Blocks double up
    // to 65,536 nodes, then take 2 MiB each, in huge pages, so that a list of a million
    // rows costs a few page faults rather than thousands.
    TKListNode* NewNode();
    void FreeNode(TKListNode* node);
    void ReleaseNodes();

    struct TBlock {
        TKListNode* nodes;
        std::size_t bytes;
    };
    std::vector<TBlock> blocks_;
    std::size_t blockSize_ = 0;  // nodes in the last block
    std::size_t blockUsed_ = 0;
    TKListNode* free_ = nullptr;

    TKListNode headNode_;
    TKListNode* head_ = &headNode_;
    // The remembered position is a cache of the last access, so reads may move it.
    mutable TKListNode* current_;
    TKListNode* tail_;
    mutable int currentIndex_ = 0;
    int count_ = 0;
};

// Object references addressed from 0. Never owns or destroys the objects.
class TKBaseList {
public:
    TKBaseList() = default;
    TKBaseList(const TKBaseList&) = delete;
    TKBaseList& operator=(const TKBaseList&) = delete;

    int Count() const { return list_.Count(); }
    void Add(void* item) { list_.Add(item); }
    // Returns the object at index, or nullptr out of range.
    void* Get(int index) const { return list_.Get(index + 1); }
    // Unlinks the object at index and returns it, not destroyed; out of range gives nullptr.
    void* Delete(int index) { return list_.Delete(index + 1); }
    // Removes every reference; the objects stay alive.
    void Clear() { list_.Clear(false); }

private:
    TKList list_;
};

// Strings held by value, addressed from 0. There is no insertion or deletion in the middle.
//
// A short list (a table row, the field names) keeps its strings packed in one buffer: the
// bytes from the front, each string's end offset from the back, so that a row costs one
// allocation however many cells it has, and Add fills the room between them. Past
// kPackedCells strings, each string's place is kept on its own and the bytes in a second
// buffer, where a replaced string's old bytes are left and gathered up once they outweigh
// the live ones. Add and Put then cost constant time, amortized, plus the string's length.
//
// Offsets are 32 bits: a list whose strings and ends would pass 4 GiB (kMaxBytes) is
// refused with TMlb2IOError (EOVERFLOW) and left as it was.
class TKStringList {
public:
    // Takes its buffers from storage, which must outlive the list (the heap by default).
    explicit TKStringList(std::pmr::memory_resource* storage = std::pmr::get_default_resource())
        : storage_(storage) {}
    ~TKStringList() { Clear(); }
    TKStringList(const TKStringList&) = delete;
    TKStringList& operator=(const TKStringList&) = delete;

    int Count() const { return static_cast<int>(count_); }
    // Appends a copy of s.
    void Add(std::string_view s);
    // Returns the string at index, or the empty text out of range.
    std::string Get(int index) const { return std::string(View(index)); }
    // Returns the bytes of the string at index without copying them; valid until the list
    // changes (or, for a table's row, until the table changes). Out of range gives the empty
    // text.
    std::string_view View(int index) const {
        if (static_cast<std::uint32_t>(index) >= count_) return {};
        if (count_ > kPackedCells) return SpreadView(index);
        const char* ends =
            data_ + capacity_ - sizeof(std::uint32_t) * static_cast<std::size_t>(index);
        const std::uint32_t begin = index == 0 ? 0 : Load(ends);
        return {data_ + begin, Load(ends - sizeof(std::uint32_t)) - begin};
    }
    // Replaces the string at index; out of range does nothing (it never appends).
    void Put(int index, std::string_view s);
    // Returns the first index whose string equals s exactly, or -1.
    int IndexOf(std::string_view s) const;
    // Removes every string and gives the buffers back.
    void Clear();
    // Replaces every string at once: string i is bytes[ends[i - 1], ends[i]), the first
    // from 0. For loaders, which build a whole row before storing it.
    void Assign(std::string_view bytes, const std::uint32_t* ends, int count);

    // The most a list may hold: the bytes of its strings plus four bytes per string.
    static constexpr std::size_t kMaxBytes = 0xFFFFFFFF;
    // The most strings kept packed in one buffer.
    static constexpr std::uint32_t kPackedCells = 64;

private:
    // The table builds rows straight in their packed form while it loads.
    friend class TMlb2;
    struct TSpread;

    // Takes packed, capacity bytes from storage_ (aligned for uint32) holding count strings
    // in the packed layout, as the list's buffer. The list must be empty.
    void Adopt(char* packed, std::uint32_t capacity, std::uint32_t count) {
        data_ = packed;
        capacity_ = capacity;
        count_ = count;
    }

    static std::uint32_t Load(const char* at) {
        std::uint32_t value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    // Whether one more string of size bytes would fit under kMaxBytes.
    bool HasRoomFor(std::size_t size) const;
    std::string_view SpreadView(int index) const;
    TSpread* Spread() const { return reinterpret_cast<TSpread*>(data_); }
    std::uint32_t TextSize() const;
    // Makes the packed buffer capacity bytes, keeping the strings.
    void Repack(std::size_t capacity);
    // Moves the strings from the packed buffer to the spread form, with room for extra
    // more bytes.
    void SpreadOut(std::size_t extra);
    void AddSpread(std::string_view s);
    void PutPacked(std::uint32_t index, std::string_view s);

    std::pmr::memory_resource* storage_;
    // Packed (count_ <= kPackedCells): capacity_ bytes, the strings' bytes from the front
    // and the end offset of string i (from the front, native uint32) at
    // capacity_ - 4 * (i + 1). Spread: a TSpread.
    char* data_ = nullptr;
    std::uint32_t count_ = 0;
    std::uint32_t capacity_ = 0;
};
