// TRowStorage: where a table keeps its rows and their cells. Small requests are rounded up
// to one of a fixed set of sizes and carved from blocks; a request given back goes on the
// free list of its size and is handed out again for the next request of that size, so a
// table that keeps changing stays near the memory it needs. Requests above the largest
// size go to the heap each on its own.
//
// Blocks grow from a few KiB for a small table to 2 MiB, asked for in huge pages, so that a
// large load costs few allocations and few page faults.
//
// Ownership: owns its blocks; what it handed out dies with Release or the destructor.
// Threads: none; not safe for concurrent use.
#pragma once

#include <array>
#include <cstddef>
#include <memory_resource>

// Blocks straight from the system, for containers that carve their own: 2 MiB and more are
// asked for in huge pages, aligned to them; smaller ones come from the heap. FreeBlock takes
// the size and alignment that AllocateBlock was given.
inline constexpr std::size_t kHugePage = std::size_t{2} << 20;
void* AllocateBlock(std::size_t bytes, std::size_t alignment);
void FreeBlock(void* block, std::size_t bytes, std::size_t alignment) noexcept;

class TRowStorage final : public std::pmr::memory_resource {
public:
    TRowStorage() = default;
    ~TRowStorage() override;
    TRowStorage(const TRowStorage&) = delete;
    TRowStorage& operator=(const TRowStorage&) = delete;

    // Returns the bytes taken from the system: blocks and large requests.
    std::size_t BytesHeld() const { return held_; }
    // Returns the bytes handed out and not given back, each request counted at its rounded
    // size.
    std::size_t BytesInUse() const { return inUse_; }
    // Gives every block back to the system; everything handed out becomes invalid.
    void Release() noexcept;

    // The largest request served from the blocks; larger ones go to the heap.
    static constexpr std::size_t kLargestSmall = 64 * 1024;

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    // A block given back, linked through its first bytes.
    struct TFree {
        TFree* next;
    };
    // The header of a block or of a large request, linking them all for Release.
    struct alignas(16) TChunk {
        TChunk* next;
        TChunk* prev;
        std::size_t size;
        std::size_t alignment;
    };

    static constexpr int kClasses = 65;
    static int ClassOf(std::size_t bytes);
    static std::size_t ClassSize(int sizeClass);

    void* Carve(std::size_t size);
    // Puts p, of the size of sizeClass, on that size's free list.
    void Push(void* p, int sizeClass);
    void NewBlock(std::size_t atLeast);
    void Link(TChunk* chunk, TChunk*& list);
    void Unlink(TChunk* chunk, TChunk*& list);
    // Puts what is left of the current block on the free lists.
    void KeepRemnant();

    std::array<TFree*, kClasses> free_{};
    char* cursor_ = nullptr;  // the unused part of the current block
    char* limit_ = nullptr;
    std::size_t nextBlock_ = 0;
    TChunk* blocks_ = nullptr;
    TChunk* large_ = nullptr;
    std::size_t held_ = 0;
    std::size_t inUse_ = 0;
};
