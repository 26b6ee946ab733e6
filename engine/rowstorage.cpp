#include "engine/rowstorage.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace {

// Under AddressSanitizer, room that is not handed out is marked unusable, so that a row or
// cell used after it was given back, or beyond its size, is reported as with the heap.
void Hide([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t size) {
#ifdef ASAN_POISON_MEMORY_REGION
    __asan_poison_memory_region(p, size);
#endif
}

void Show([[maybe_unused]] const void* p, [[maybe_unused]] std::size_t size) {
#ifdef ASAN_UNPOISON_MEMORY_REGION
    __asan_unpoison_memory_region(p, size);
#endif
}

constexpr std::size_t kFirstBlock = 4096;
constexpr std::size_t kGrain = 8;

}  // namespace

// Large blocks are mapped straight from the system, aligned to huge pages and asked for in
// them, which the kernel faults in 512 times less often than ordinary ones; smaller ones
// come from the heap.
void* AllocateBlock(std::size_t bytes, std::size_t alignment) {
    if (bytes < kHugePage) return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    const std::size_t size = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    // Mapped with a huge page to spare, and cut down to an aligned block.
    void* mapped = ::mmap(nullptr, size + kHugePage, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* const start = static_cast<char*>(mapped);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    char* const block = start + (kHugePage - address % kHugePage) % kHugePage;
    if (block != start) ::munmap(start, static_cast<std::size_t>(block - start));
    char* const tail = block + size;
    if (tail != start + size + kHugePage) {
        ::munmap(tail, static_cast<std::size_t>(start + size + kHugePage - tail));
    }
    // Only a hint: where huge pages are not to be had, ordinary ones do.
    ::madvise(block, size, MADV_HUGEPAGE);
    return block;
}

void FreeBlock(void* block, std::size_t bytes, std::size_t alignment) noexcept {
    if (bytes < kHugePage) {
        std::pmr::new_delete_resource()->deallocate(block, bytes, alignment);
    } else {
        ::munmap(block, (bytes + kHugePage - 1) / kHugePage * kHugePage);
    }
}

TRowStorage::~TRowStorage() {
    Release();
}

// Sizes go by 8 bytes up to 256, then by four steps per doubling (at most a quarter
// more than asked) up to kLargestSmall: classes 1 to 32, then 33 to 64.
int TRowStorage::ClassOf(std::size_t bytes) {
    if (bytes <= 256) return bytes == 0 ? 1 : static_cast<int>((bytes + kGrain - 1) / kGrain);
    const int exponent = std::bit_width(bytes - 1) - 1;  // 2^exponent < bytes
    const int step = static_cast<int>(((bytes - 1) >> (exponent - 2)) & 3);
    return 33 + (exponent - 8) * 4 + step;
}

std::size_t TRowStorage::ClassSize(int sizeClass) {
    if (sizeClass <= 32) return static_cast<std::size_t>(sizeClass) * kGrain;
    const int k = sizeClass - 33;
    return static_cast<std::size_t>(5 + k % 4) << (8 + k / 4 - 2);
}

void* TRowStorage::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (bytes > kLargestSmall || alignment > kGrain) {
        const std::size_t offset = std::max(sizeof(TChunk), alignment);
        const std::size_t align = std::max(alignof(TChunk), alignment);
        auto* chunk = static_cast<TChunk*>(AllocateBlock(offset + bytes, align));
        chunk->size = offset + bytes;
        chunk->alignment = align;
        Link(chunk, large_);
        held_ += chunk->size;
        inUse_ += bytes;
        return reinterpret_cast<char*>(chunk) + offset;
    }
    const int sizeClass = ClassOf(bytes);
    const std::size_t size = ClassSize(sizeClass);
    void* piece;
    if (TFree* reused = free_[static_cast<std::size_t>(sizeClass)]) {
        Show(reused, sizeof(TFree));
        free_[static_cast<std::size_t>(sizeClass)] = reused->next;
        Hide(reused, sizeof(TFree));
        piece = reused;
    } else {
        piece = Carve(size);
    }
    inUse_ += size;
    Show(piece, bytes);
    return piece;
}

void TRowStorage::do_deallocate(void* p, std::size_t bytes, std::size_t alignment) {
    if (bytes > kLargestSmall || alignment > kGrain) {
        const std::size_t offset = std::max(sizeof(TChunk), alignment);
        auto* chunk = reinterpret_cast<TChunk*>(static_cast<char*>(p) - offset);
        Unlink(chunk, large_);
        held_ -= chunk->size;
        inUse_ -= bytes;
        FreeBlock(chunk, chunk->size, chunk->alignment);
        return;
    }
    const int sizeClass = ClassOf(bytes);
    inUse_ -= ClassSize(sizeClass);
    Push(p, sizeClass);
}

void TRowStorage::Push(void* p, int sizeClass) {
    Show(p, sizeof(TFree));
    auto* freed = static_cast<TFree*>(p);
    freed->next = free_[static_cast<std::size_t>(sizeClass)];
    free_[static_cast<std::size_t>(sizeClass)] = freed;
    Hide(p, ClassSize(sizeClass));
}

void* TRowStorage::Carve(std::size_t size) {
    if (static_cast<std::size_t>(limit_ - cursor_) < size) {
        KeepRemnant();
        NewBlock(size);
    }
    void* piece = cursor_;
    cursor_ += size;
    return piece;
}

void TRowStorage::NewBlock(std::size_t atLeast) {
    nextBlock_ = nextBlock_ == 0 ? kFirstBlock : std::min(nextBlock_ * 2, kHugePage);
    const std::size_t size = std::max(nextBlock_, sizeof(TChunk) + atLeast);
    auto* block = static_cast<TChunk*>(AllocateBlock(size, alignof(TChunk)));
    block->size = size;
    block->alignment = alignof(TChunk);
    Link(block, blocks_);
    held_ += size;
    cursor_ = reinterpret_cast<char*>(block) + sizeof(TChunk);
    limit_ = reinterpret_cast<char*>(block) + size;
    Hide(cursor_, size - sizeof(TChunk));
}

void TRowStorage::KeepRemnant() {
    // Cut into the largest sizes that fit; the rest is under 8 bytes.
    while (static_cast<std::size_t>(limit_ - cursor_) >= kGrain) {
        const std::size_t left = static_cast<std::size_t>(limit_ - cursor_);
        int sizeClass = ClassOf(std::min(left, kLargestSmall));
        if (ClassSize(sizeClass) > left) --sizeClass;
        Push(cursor_, sizeClass);
        cursor_ += ClassSize(sizeClass);
    }
}

void TRowStorage::Link(TChunk* chunk, TChunk*& list) {
    chunk->prev = nullptr;
    chunk->next = list;
    if (list != nullptr) list->prev = chunk;
    list = chunk;
}

void TRowStorage::Unlink(TChunk* chunk, TChunk*& list) {
    if (chunk->prev != nullptr) {
        chunk->prev->next = chunk->next;
    } else {
        list = chunk->next;
    }
    if (chunk->next != nullptr) chunk->next->prev = chunk->prev;
}

void TRowStorage::Release() noexcept {
    for (TChunk* list : {blocks_, large_}) {
        while (list != nullptr) {
            TChunk* next = list->next;
            Show(list, list->size);
            FreeBlock(list, list->size, list->alignment);
            list = next;
        }
    }
    blocks_ = large_ = nullptr;
    free_.fill(nullptr);
    cursor_ = limit_ = nullptr;
    nextBlock_ = 0;
    held_ = inUse_ = 0;
}
