#include "engine/lists.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "engine/ioerror.h"
#include "engine/rowstorage.h"

namespace {

const std::string kEmpty;

// A string cell is the std::string an item points to; the list creates and frees it.
std::string* MakeCell(const std::string& s) {
    return std::make_unique<std::string>(s).release();
}

void ReleaseCell(void* item) {
    std::unique_ptr<std::string>(static_cast<std::string*>(item));
}

}  // namespace

TKList::TKList() : current_(head_), tail_(head_) {}

TKList::~TKList() {
    Clear(false);
}

TKListNode* TKList::NewNode() {
    if (free_ != nullptr) {
        TKListNode* node = free_;
        free_ = node->Next;
        *node = TKListNode{};
        return node;
    }
    if (blockUsed_ == blockSize_) {
        constexpr std::size_t kHugeNodes = kHugePage / sizeof(TKListNode);
        std::size_t bytes;
        if (blockSize_ >= kHugeNodes / 2) {
            blockSize_ = kHugeNodes;
            bytes = kHugePage;
        } else {
            blockSize_ = blockSize_ == 0 ? 16 : blockSize_ * 2;
            bytes = blockSize_ * sizeof(TKListNode);
        }
        blocks_.reserve(blocks_.size() + 1);
        auto* nodes = static_cast<TKListNode*>(AllocateBlock(bytes, alignof(TKListNode)));
        blocks_.push_back({nodes, bytes});
        blockUsed_ = 0;
    }
    TKListNode* node = &blocks_.back().nodes[blockUsed_++];
    *node = TKListNode{};
    return node;
}

void TKList::FreeNode(TKListNode* node) {
    node->Next = free_;
    free_ = node;
}

void TKList::ReleaseNodes() {
    for (const TBlock& block : blocks_) FreeBlock(block.nodes, block.bytes, alignof(TKListNode));
    blocks_.clear();
    blockSize_ = 0;
    blockUsed_ = 0;
    free_ = nullptr;
}

void TKList::Add(void* item) {
    TKListNode* node = NewNode();
    node->Item = item;
    node->Prev = tail_;
    tail_->Next = node;
    tail_ = node;
    ++count_;
    if (currentIndex_ == 0) {
        current_ = tail_;
        currentIndex_ = count_;
    }
}

bool TKList::Locate(int index) const {
    // The next item, as in every walk in order: one step, whatever the rule below says.
    if (index == currentIndex_ + 1 && index <= count_) {
        current_ = current_->Next;
        currentIndex_ = index;
        return true;
    }
    if (index < 1 || index > count_) return false;
    const int fromStart = index - 1;
    const int fromCurrent = std::abs(index - currentIndex_);
    const int fromEnd = count_ - index;

    // Ties go to the remembered node first, then to the front.
    TKListNode* node;
    if (fromCurrent <= fromStart && fromCurrent <= fromEnd) {
        node = current_;
        if (index > currentIndex_) {
            for (int i = 0; i < fromCurrent; ++i) node = node->Next;
        } else {
            for (int i = 0; i < fromCurrent; ++i) node = node->Prev;
        }
    } else if (fromCurrent > fromStart && fromStart <= fromEnd) {
        node = head_;
        for (int i = 0; i < index; ++i) node = node->Next;
    } else {
        node = tail_;
        for (int i = 0; i < fromEnd; ++i) node = node->Prev;
    }
    current_ = node;
    currentIndex_ = index;
    return true;
}

void* TKList::Put(int index, void* item) {
    if (!Locate(index)) return nullptr;
    void* previous = current_->Item;
    current_->Item = item;
    return previous;
}

void* TKList::Delete(int index) {
    if (!Locate(index)) return nullptr;
    TKListNode* node = current_;
    --currentIndex_;
    --count_;
    node->Prev->Next = node->Next;
    if (node->Next != nullptr) {
        node->Next->Prev = node->Prev;
    } else {
        tail_ = node->Prev;
    }
    current_ = node->Prev;
    void* item = node->Item;
    FreeNode(node);
    // An emptied list gives its nodes' blocks back.
    if (count_ == 0) ReleaseNodes();
    return item;
}

void TKList::Clear(bool releaseItems) {
    if (releaseItems) {
        for (TKListNode* node = head_->Next; node != nullptr; node = node->Next) {
            ReleaseCell(node->Item);
        }
    }
    ReleaseNodes();
    head_->Next = nullptr;
    current_ = head_;
    tail_ = head_;
    currentIndex_ = 0;
    count_ = 0;
}

void TKList::AddString(const std::string& s) {
    Add(MakeCell(s));
}

const std::string& TKList::GetString(int index) const {
    if (!Locate(index) || current_->Item == nullptr) return kEmpty;
    return *static_cast<const std::string*>(current_->Item);
}

bool TKList::PutString(int index, const std::string& s) {
    if (!Locate(index)) return false;
    // Assigning in place is the same as releasing the cell and storing a new one holding
    // s, without the allocation.
    if (current_->Item == nullptr) {
        current_->Item = MakeCell(s);
    } else {
        *static_cast<std::string*>(current_->Item) = s;
    }
    return true;
}

int TKList::IndexOfString(const std::string& s) const {
    for (int i = 1; i <= count_; ++i) {
        if (GetString(i) == s) return i;
    }
    return 0;
}

namespace {

constexpr std::size_t kEnd = sizeof(std::uint32_t);
constexpr std::size_t kGatherAtLeast = 4096;

[[noreturn]] void TooLarge() {
    throw TMlb2IOError(EOVERFLOW, "a string list cannot hold 4 GiB");
}

// Whether p points into the size bytes from begin.
bool Within(const char* p, const char* begin, std::size_t size) {
    return begin != nullptr && !std::less<const char*>()(p, begin) &&
           std::less<const char*>()(p, begin + size);
}

void Store(char* at, std::uint32_t value) {
    std::memcpy(at, &value, sizeof value);
}

// Room for needed bytes and a quarter more, so that repeated growth costs constant time
// per byte, amortized.
std::size_t Grown(std::size_t needed) {
    return std::min(TKStringList::kMaxBytes, (needed + needed / 4 + 7) & ~std::size_t{7});
}

}  // namespace

// Each string's place in text; a replaced string's old bytes stay there, dead, until
// Gather.
struct TKStringList::TSpread {
    struct TSlot {
        std::uint32_t begin;
        std::uint32_t length;
    };

    explicit TSpread(std::pmr::memory_resource* storage) : slots(storage), text(storage) {}

    // Appends s to the text and returns where it starts. The live strings are gathered
    // first when the dead bytes outweigh them, or when s would not fit behind them.
    std::uint32_t Append(std::string_view s) {
        const std::size_t dead = text.size() - live;
        if (text.size() + s.size() > kMaxBytes || (dead > live && dead >= kGatherAtLeast)) {
            Gather();
        }
        const auto begin = static_cast<std::uint32_t>(text.size());
        text.insert(text.end(), s.begin(), s.end());
        live += s.size();
        return begin;
    }

    void Gather() {
        std::pmr::vector<char> gathered(text.get_allocator());
        gathered.reserve(live + live / 2);
        for (TSlot& slot : slots) {
            const auto begin = static_cast<std::uint32_t>(gathered.size());
            gathered.insert(gathered.end(), text.begin() + slot.begin,
                            text.begin() + slot.begin + slot.length);
            slot.begin = begin;
        }
        text.swap(gathered);
    }

    std::pmr::vector<TSlot> slots;
    std::pmr::vector<char> text;
    std::size_t live = 0;  // the bytes of text that strings use
};

std::string_view TKStringList::SpreadView(int index) const {
    const TSpread::TSlot slot = Spread()->slots[static_cast<std::size_t>(index)];
    return {Spread()->text.data() + slot.begin, slot.length};
}

bool TKStringList::HasRoomFor(std::size_t size) const {
    const std::size_t text = count_ > kPackedCells ? Spread()->live : TextSize();
    return text + size + kEnd * (count_ + std::size_t{1}) <= kMaxBytes &&
           count_ < static_cast<std::uint32_t>(std::numeric_limits<int>::max());
}

std::uint32_t TKStringList::TextSize() const {
    return count_ == 0 ? 0 : Load(data_ + capacity_ - kEnd * count_);
}

void TKStringList::Repack(std::size_t capacity) {
    char* packed = static_cast<char*>(storage_->allocate(capacity, alignof(std::uint32_t)));
    const std::size_t endsSize = kEnd * count_;
    if (data_ != nullptr) {
        std::memcpy(packed, data_, TextSize());
        std::memcpy(packed + capacity - endsSize, data_ + capacity_ - endsSize, endsSize);
        storage_->deallocate(data_, capacity_, alignof(std::uint32_t));
    }
    data_ = packed;
    capacity_ = static_cast<std::uint32_t>(capacity);
}

void TKStringList::SpreadOut(std::size_t extra) {
    std::pmr::polymorphic_allocator<TSpread> allocator(storage_);
    TSpread* spread = allocator.new_object<TSpread>(storage_);
    try {
        spread->slots.reserve(2 * static_cast<std::size_t>(count_));
        spread->text.reserve(2 * static_cast<std::size_t>(TextSize()) + extra);
    } catch (...) {
        allocator.delete_object(spread);
        throw;
    }
    for (int i = 0; i < Count(); ++i) {
        const std::string_view s = View(i);
        spread->slots.push_back({static_cast<std::uint32_t>(spread->text.size()),
                                 static_cast<std::uint32_t>(s.size())});
        spread->text.insert(spread->text.end(), s.begin(), s.end());
    }
    spread->live = spread->text.size();
    if (data_ != nullptr) storage_->deallocate(data_, capacity_, alignof(std::uint32_t));
    data_ = reinterpret_cast<char*>(spread);
    capacity_ = 0;
}

void TKStringList::Add(std::string_view s) {
    if (count_ > kPackedCells) {
        AddSpread(s);
        return;
    }
    const std::size_t text = TextSize();
    const std::size_t needed = text + s.size() + kEnd * (count_ + std::size_t{1});
    if (needed > kMaxBytes) TooLarge();
    // A string of this very list would move with the buffer.
    const bool inside = Within(s.data(), data_, capacity_);
    const std::string copy(inside ? s : std::string_view());
    if (inside) s = copy;
    if (count_ == kPackedCells) {
        // With room made for s, so that nothing can fail between the two steps.
        SpreadOut(s.size());
        AddSpread(s);
        return;
    }
    if (needed > capacity_) Repack(Grown(needed));
    if (!s.empty()) std::memcpy(data_ + text, s.data(), s.size());
    ++count_;
    Store(data_ + capacity_ - kEnd * count_, static_cast<std::uint32_t>(text + s.size()));
}

void TKStringList::AddSpread(std::string_view s) {
    TSpread& spread = *Spread();
    if (spread.live + s.size() + kEnd * (count_ + std::size_t{1}) > kMaxBytes ||
        count_ == static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        TooLarge();
    }
    // Room for the slot first, so that a failed allocation leaves the list as it was; the
    // text is the last thing to grow.
    if (spread.slots.size() == spread.slots.capacity()) {
        spread.slots.reserve(2 * spread.slots.capacity() + 8);
    }
    const bool inside = Within(s.data(), spread.text.data(), spread.text.size());
    const std::string copy(inside ? s : std::string_view());
    if (inside) s = copy;
    const std::uint32_t begin = spread.Append(s);
    spread.slots.push_back({begin, static_cast<std::uint32_t>(s.size())});
    ++count_;
}

void TKStringList::Put(int index, std::string_view s) {
    if (index < 0 || static_cast<std::uint32_t>(index) >= count_) return;
    if (count_ <= kPackedCells) {
        const bool inside = Within(s.data(), data_, capacity_);
        PutPacked(static_cast<std::uint32_t>(index), inside ? std::string(s) : s);
        return;
    }
    TSpread& spread = *Spread();
    TSpread::TSlot& slot = spread.slots[static_cast<std::size_t>(index)];
    if (spread.live - slot.length + s.size() + kEnd * count_ > kMaxBytes) TooLarge();
    if (s.size() <= slot.length) {
        // In place; memmove, since s may be part of this very string.
        if (!s.empty()) std::memmove(spread.text.data() + slot.begin, s.data(), s.size());
        spread.live -= slot.length - s.size();
        slot.length = static_cast<std::uint32_t>(s.size());
        return;
    }
    const bool inside = Within(s.data(), spread.text.data(), spread.text.size());
    const std::string copy(inside ? s : std::string_view());
    if (inside) s = copy;
    // The old bytes are dead from here on; the slot is empty while the text may be gathered.
    spread.live -= slot.length;
    slot.length = 0;
    const std::uint32_t begin = spread.Append(s);
    TSpread::TSlot& moved = spread.slots[static_cast<std::size_t>(index)];
    moved = {begin, static_cast<std::uint32_t>(s.size())};
}

void TKStringList::PutPacked(std::uint32_t index, std::string_view s) {
    const char* back = data_ + capacity_;
    const std::uint32_t begin = index == 0 ? 0 : Load(back - kEnd * index);
    const std::uint32_t oldEnd = Load(back - kEnd * (index + 1));
    const std::size_t text = TextSize();
    const std::size_t needed = text - (oldEnd - begin) + s.size() + kEnd * count_;
    if (needed > kMaxBytes) TooLarge();
    if (needed > capacity_) Repack(Grown(needed));
    std::memmove(data_ + begin + s.size(), data_ + oldEnd, text - oldEnd);
    if (!s.empty()) std::memcpy(data_ + begin, s.data(), s.size());
    // Modulo 2^32, so that a shorter string shifts the ends down.
    const auto shift = static_cast<std::uint32_t>(s.size() - (oldEnd - begin));
    if (shift == 0) return;
    char* ends = data_ + capacity_;
    for (std::uint32_t i = index; i < count_; ++i) {
        char* at = ends - kEnd * (i + 1);
        Store(at, Load(at) + shift);
    }
}

int TKStringList::IndexOf(std::string_view s) const {
    for (int i = 0; i < Count(); ++i) {
        if (View(i) == s) return i;
    }
    return -1;
}

void TKStringList::Clear() {
    if (count_ > kPackedCells) {
        std::pmr::polymorphic_allocator<TSpread>(storage_).delete_object(Spread());
    } else if (data_ != nullptr) {
        storage_->deallocate(data_, capacity_, alignof(std::uint32_t));
    }
    data_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

void TKStringList::Assign(std::string_view bytes, const std::uint32_t* ends, int count) {
    const auto cells = static_cast<std::uint32_t>(std::max(count, 0));
    if (bytes.size() + kEnd * cells > kMaxBytes) TooLarge();
    if (cells > kPackedCells) {
        // Rare (tables of more than kPackedCells fields): built as a caller would.
        Clear();
        std::uint32_t begin = 0;
        for (std::uint32_t i = 0; i < cells; begin = ends[i++])
            Add(bytes.substr(begin, ends[i] - begin));
        return;
    }
    const std::size_t capacity = (bytes.size() + kEnd * cells + 7) & ~std::size_t{7};
    char* packed = static_cast<char*>(storage_->allocate(capacity, alignof(std::uint32_t)));
    Clear();
    if (!bytes.empty()) std::memcpy(packed, bytes.data(), bytes.size());
    char* back = packed + capacity;
    for (std::uint32_t i = 0; i < cells; ++i) Store(back - kEnd * (i + 1), ends[i]);
    data_ = packed;
    capacity_ = static_cast<std::uint32_t>(capacity);
    count_ = cells;
}
