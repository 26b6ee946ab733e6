// The three containers that carry every table: a doubly linked list that remembers the
// last position it reached (TKList), a list of object references kept in one (TKBaseList,
// the table's rows), and a list of strings packed in one buffer of its own (TKStringList,
// the field names and each row's cells).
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
    // Returns the item at index, or nullptr out of range.
    void* Get(int index) const;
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
    // Nodes come from blocks that the list keeps until Clear, and a deleted node is
    // reused, so that a long list costs no allocation per item.
    TKListNode* NewNode();
    void FreeNode(TKListNode* node);

    std::vector<std::unique_ptr<TKListNode[]>> blocks_;
    std::size_t blockSize_ = 0;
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
// The strings are packed in one buffer, each cell's end offset first and the bytes after
// them, so that a table row costs one allocation however many cells it has. Replacing a
// string moves the bytes behind it: cheap for rows, linear for a long list.
class TKStringList {
public:
    // Takes its buffer from storage, which must outlive the list (the heap by default).
    explicit TKStringList(std::pmr::memory_resource* storage = std::pmr::get_default_resource())
        : data_(storage) {}
    TKStringList(const TKStringList&) = delete;
    TKStringList& operator=(const TKStringList&) = delete;

    int Count() const { return count_; }
    // Appends a copy of s.
    void Add(std::string_view s);
    // Returns the string at index, or the empty text out of range.
    std::string Get(int index) const { return std::string(View(index)); }
    // Returns the bytes of the string at index without copying them; valid until the list
    // changes. Out of range gives the empty text.
    std::string_view View(int index) const;
    // Replaces the string at index; out of range does nothing (it never appends).
    void Put(int index, std::string_view s);
    // Returns the first index whose string equals s exactly, or -1.
    int IndexOf(std::string_view s) const;
    void Clear();
    // Replaces every string at once: string i is bytes[ends[i - 1], ends[i]), the first
    // from 0. For loaders, which build a whole row before storing it.
    void Assign(std::string_view bytes, const std::uint32_t* ends, int count);

private:
    std::uint32_t End(int index) const;
    std::size_t TextOffset() const {
        return sizeof(std::uint32_t) * static_cast<std::size_t>(count_);
    }

    // count_ end offsets (native uint32, relative to the text), then the text.
    std::pmr::string data_;
    int count_ = 0;
};
