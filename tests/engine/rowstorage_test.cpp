#include "engine/rowstorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Random requests of every size, each filled with its own byte and checked when it is
// given back, so that two requests sharing bytes show. The storage's own accounting is
// checked against what is live.
TEST(TRowStorage, HandsOutSeparateRoomAndReusesWhatComesBack) {
    struct Piece {
        char* at;
        std::size_t size;
        char fill;
    };
    TRowStorage storage;
    std::vector<Piece> live;
    std::size_t liveBytes = 0;
    std::size_t mostLive = 0;
    std::mt19937 random(5);
    const auto giveBack = [&](std::size_t i) {
        const Piece piece = live[i];
        for (std::size_t b = 0; b < piece.size; ++b) ASSERT_EQ(piece.at[b], piece.fill);
        storage.deallocate(piece.at, piece.size, 4);
        liveBytes -= piece.size;
        live[i] = live.back();
        live.pop_back();
    };
    for (int step = 0; step < 60000; ++step) {
        if (live.empty() || random() % 2 == 0) {
            const int kind = std::uniform_int_distribution<int>(0, 99)(random);
            const std::size_t size =
                kind < 90   ? std::uniform_int_distribution<std::size_t>(0, 300)(random)
                : kind < 99 ? std::uniform_int_distribution<std::size_t>(300, 70000)(random)
                            : std::uniform_int_distribution<std::size_t>(70000, 300000)(random);
            char* at = static_cast<char*>(storage.allocate(size, 4));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % 8, 0u);
            const char fill = static_cast<char>(step);
            std::memset(at, fill, size);
            live.push_back({at, size, fill});
            liveBytes += size;
            mostLive = std::max(mostLive, liveBytes);
        } else {
            giveBack(std::uniform_int_distribution<std::size_t>(0, live.size() - 1)(random));
        }
        // Rounded up by at most a quarter, or to 8 bytes for small requests.
        ASSERT_GE(storage.BytesInUse(), liveBytes);
        ASSERT_LE(storage.BytesInUse(), liveBytes + liveBytes / 4 + 8 * live.size());
    }
    // Reuse keeps the storage near the most that was ever live, not what passed through.
    EXPECT_LT(storage.BytesHeld(), 3 * mostLive + (4u << 20));
    while (!live.empty()) giveBack(live.size() - 1);
    EXPECT_EQ(storage.BytesInUse(), 0u);
    storage.Release();
    EXPECT_EQ(storage.BytesHeld(), 0u);
    // Usable again after Release.
    void* again = storage.allocate(100, 8);
    storage.deallocate(again, 100, 8);
}

}  // namespace
