// TByteFinder: finds the first of a few bytes in a text, eight bytes at a time, for the
// readers' scans of the plain bytes between separators, quotes and line ends. Keeps no
// pointer into the text; immutable once made, so it may be shared.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// Each byte that equals one of at most five bytes is marked exactly in a word, without
// carries between bytes.
class TByteFinder {
public:
    // Finds the bytes of bytes; only the first kMost count.
    explicit TByteFinder(std::string_view bytes) {
        count_ = bytes.size() < kMost ? bytes.size() : kMost;
        for (std::size_t i = 0; i < count_; ++i) {
            broadcast_[i] = kOnes * static_cast<unsigned char>(bytes[i]);
            table_[static_cast<unsigned char>(bytes[i])] = true;
        }
    }

    // Returns whether c is one of the bytes.
    bool Is(char c) const { return table_[static_cast<unsigned char>(c)]; }

    // Returns the first of the bytes in [p, end), or end.
    const char* Find(const char* p, const char* end) const {
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            std::uint64_t plain = ~std::uint64_t{0};  // high bit clear where a byte matched
            for (std::size_t i = 0; i < count_; ++i) {
                const std::uint64_t x = word ^ broadcast_[i];
                plain &= ((x & kLow7) + kLow7) | x;
            }
            const std::uint64_t found = ~plain & kHigh;
            if (found != 0) return p + FirstMarked(found);
            p += 8;
        }
        while (p < end && !table_[static_cast<unsigned char>(*p)]) ++p;
        return p;
    }

private:
    static constexpr std::uint64_t kOnes = 0x0101010101010101;
    static constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    static constexpr std::uint64_t kHigh = 0x8080808080808080;

    // The index, in memory order, of the first byte whose high bit is set in found.
    static std::size_t FirstMarked(std::uint64_t found) {
        if constexpr (std::endian::native == std::endian::little) {
            return static_cast<std::size_t>(std::countr_zero(found)) / 8;
        } else {
            return static_cast<std::size_t>(std::countl_zero(found)) / 8;
        }
    }

    static constexpr std::size_t kMost = 5;
    std::uint64_t broadcast_[kMost] = {};
    std::size_t count_ = 0;
    std::array<bool, 256> table_{};
};
