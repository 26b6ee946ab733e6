#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <memory>
#include <memory_resource>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/lists.h"
#include "engine/mlb2.h"

namespace {

TKStringList& Fill(TKStringList& list, std::initializer_list<const char*> items) {
    for (const char* item : items) list.Add(item);
    return list;
}

TEST(TKList, NewListIsEmptyAndReadsNothing) {
    TKList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Get(1), nullptr);
    EXPECT_EQ(list.GetString(1), "");
    EXPECT_EQ(list.CurrentIndex(), 0);
}

TEST(TKList, OutOfRangeChangesNothing) {
    TKList list;
    int a = 0, b = 0;
    list.Add(&a);
    list.Add(&b);
    ASSERT_NE(list.Get(2), nullptr);
    for (int index : {0, 3, -1}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(list.Get(index), nullptr);
        EXPECT_EQ(list.Put(index, &a), nullptr);
        EXPECT_EQ(list.Delete(index), nullptr);
        EXPECT_FALSE(list.PutString(index, "x"));
        EXPECT_EQ(list.CurrentIndex(), 2);
        EXPECT_EQ(list.Count(), 2);
    }
    EXPECT_EQ(list.Get(2), &b);
    list.Clear(false);
}

TEST(TKList, AddMovesTheRememberedPositionOnlyFromTheHead) {
    TKList list;
    int a = 0;
    list.Add(&a);
    EXPECT_EQ(list.CurrentIndex(), 1);
    list.Add(&a);
    EXPECT_EQ(list.CurrentIndex(), 1);
    list.Clear(false);
}

TEST(TKList, DeleteLeavesTheRememberedPositionOnTheItemBefore) {
    TKList list;
    int items[4] = {};
    for (int& item : items) list.Add(&item);
    EXPECT_EQ(list.Delete(3), &items[2]);
    EXPECT_EQ(list.CurrentIndex(), 2);
    EXPECT_EQ(list.Get(3), &items[3]);
    EXPECT_EQ(list.Delete(1), &items[0]);
    EXPECT_EQ(list.CurrentIndex(), 0);
    // The last item: the previous node becomes the tail, so Add links after it.
    EXPECT_EQ(list.Delete(2), &items[3]);
    int extra = 0;
    list.Add(&extra);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(1), &items[1]);
    EXPECT_EQ(list.Get(2), &extra);
    EXPECT_EQ(list.Delete(1), &items[1]);
    EXPECT_EQ(list.Delete(1), &extra);
    EXPECT_TRUE(list.IsEmpty());
    list.Add(&extra);
    EXPECT_EQ(list.Get(1), &extra);
    list.Clear(false);
}

// Drives a list of string cells and empty items with random operations next to a vector,
// and after every step compares the count, the remembered position and every item. Random
// positions from a random remembered position run every walk: from the front, from the
// remembered node either way, and from the back.
TEST(TKList, BehavesLikeAVectorUnderRandomOperations) {
    // A string cell made by the list, or an empty item (nullptr), which reads as "".
    struct Entry {
        bool cell;
        std::string text;
    };
    TKList list;
    std::vector<Entry> model;
    int remembered = 0;
    std::mt19937 random(11);
    for (int step = 0; step < 20000; ++step) {
        const int size = static_cast<int>(model.size());
        // One beyond each end too, where nothing may change.
        const int index = std::uniform_int_distribution<int>(0, size + 1)(random);
        const bool inRange = index >= 1 && index <= size;
        const std::string text = "s" + std::to_string(step);
        const int op = std::uniform_int_distribution<int>(0, 999)(random);
        if (op < 200) {
            list.AddString(text);
            model.push_back({true, text});
            if (remembered == 0) remembered = size + 1;
        } else if (op < 300) {
            list.Add(nullptr);
            model.push_back({false, ""});
            if (remembered == 0) remembered = size + 1;
        } else if (op < 500) {
            // Only empty items: a string cell taken out would be the test's to free.
            if (!inRange || !model[index - 1].cell) {
                ASSERT_EQ(list.Delete(index), nullptr);
                if (inRange) {
                    model.erase(model.begin() + (index - 1));
                    remembered = index - 1;
                }
            }
        } else if (op < 650) {
            ASSERT_EQ(list.PutString(index, text), inRange);
            if (inRange) {
                model[index - 1] = {true, text};
                remembered = index;
            }
        } else if (op < 800) {
            ASSERT_EQ(list.GetString(index), inRange ? model[index - 1].text : "");
            if (inRange) remembered = index;
        } else if (op < 880) {
            ASSERT_EQ(list.Get(index) != nullptr, inRange && model[index - 1].cell);
            if (inRange) remembered = index;
        } else if (op < 960) {
            // An existing text, the empty text (that of empty items) or an absent one.
            const int pick = std::uniform_int_distribution<int>(0, size + 1)(random);
            const std::string wanted =
                pick < size ? model[pick].text : (pick == size ? "" : "absent");
            int first = 0;
            while (first < size && model[first].text != wanted) ++first;
            const int expected = first < size ? first + 1 : 0;
            ASSERT_EQ(list.IndexOfString(wanted), expected) << wanted;
            // The search reads every item up to the one found.
            if (size > 0) remembered = expected > 0 ? expected : size;
        } else if (op < 999) {
            ASSERT_EQ(list.Locate(index), inRange);
            if (inRange) remembered = index;
        } else {
            list.Clear(true);
            model.clear();
            remembered = 0;
        }

        ASSERT_EQ(list.Count(), static_cast<int>(model.size())) << "step " << step;
        ASSERT_EQ(list.IsEmpty(), model.empty());
        ASSERT_EQ(list.CurrentIndex(), remembered) << "step " << step;
        for (int i = 1; i <= list.Count(); ++i) {
            const Entry& entry = model[static_cast<std::size_t>(i) - 1];
            ASSERT_EQ(list.Get(i) != nullptr, entry.cell) << "step " << step << ", item " << i;
            ASSERT_EQ(list.GetString(i), entry.text) << "step " << step << ", item " << i;
        }
        // The comparison moved the remembered position to the last item; put it back. From
        // the head there is no way back but to follow it in the model.
        if (remembered > 0) {
            list.Locate(remembered);
        } else {
            remembered = list.Count();
        }
    }
    list.Clear(true);
}

// Counts what a list takes from its storage, so that a test can see it all come back.
class TCountingResource final : public std::pmr::memory_resource {
public:
    std::size_t Outstanding() const { return outstanding_; }
    int Allocations() const { return allocations_; }

private:
    void* do_allocate(std::size_t bytes, std::size_t alignment) override {
        ++allocations_;
        outstanding_ += bytes;
        return std::pmr::new_delete_resource()->allocate(bytes, alignment);
    }
    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override {
        outstanding_ -= bytes;
        std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
    }
    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }
    std::size_t outstanding_ = 0;
    int allocations_ = 0;
};

// The string list on its own next to a vector: Add, Put, IndexOf, Get and Clear, out of
// range included, with strings of every length and strings taken from the list itself.
// The list grows well past the strings it keeps packed, and Clear brings it back below.
TEST(TKStringList, BehavesLikeAVectorUnderRandomOperations) {
    TCountingResource storage;
    {
        TKStringList list(&storage);
        std::vector<std::string> model;
        std::mt19937 random(7);
        const auto text = [&](int step) {
            // Mostly short, sometimes empty, sometimes long enough to move many others.
            const int kind = std::uniform_int_distribution<int>(0, 9)(random);
            const std::size_t length =
                kind == 0   ? 0
                : kind == 1 ? std::uniform_int_distribution<std::size_t>(100, 3000)(random)
                            : std::uniform_int_distribution<std::size_t>(1, 12)(random);
            std::string s = std::to_string(step) + "-";
            s.resize(length, static_cast<char>('a' + step % 26));
            return s;
        };
        for (int step = 0; step < 40000; ++step) {
            const int size = static_cast<int>(model.size());
            const int index = std::uniform_int_distribution<int>(-1, size)(random);
            const bool inRange = index >= 0 && index < size;
            const int op = std::uniform_int_distribution<int>(0, 999)(random);
            if (op < 300) {
                const std::string s = text(step);
                list.Add(s);
                model.push_back(s);
            } else if (op < 600) {
                const std::string s = text(step);
                list.Put(index, s);
                if (inRange) model[static_cast<std::size_t>(index)] = s;
            } else if (op < 700 && size > 0) {
                // From the list itself: the bytes may move while they are copied.
                const int from = std::uniform_int_distribution<int>(0, size - 1)(random);
                const std::string expected = model[static_cast<std::size_t>(from)];
                if (op < 650) {
                    list.Add(list.View(from));
                    model.push_back(expected);
                } else {
                    list.Put(index, list.View(from).substr(expected.size() / 3));
                    if (inRange)
                        model[static_cast<std::size_t>(index)] =
                            expected.substr(expected.size() / 3);
                }
            } else if (op < 800) {
                if (inRange) {
                    const auto first = std::find(model.begin(), model.end(),
                                                 model[static_cast<std::size_t>(index)]);
                    ASSERT_EQ(list.IndexOf(model[static_cast<std::size_t>(index)]),
                              first - model.begin());
                }
                ASSERT_EQ(list.IndexOf("absent"), -1);
            } else if (op < 999) {
                ASSERT_EQ(list.Get(index),
                          inRange ? model[static_cast<std::size_t>(index)] : std::string());
            } else if (step > 30000) {
                list.Clear();
                model.clear();
                ASSERT_EQ(storage.Outstanding(), 0u);
            }
            ASSERT_EQ(list.Count(), static_cast<int>(model.size())) << "step " << step;
            if (step % 97 == 0 || size <= static_cast<int>(TKStringList::kPackedCells) + 1) {
                for (int i = 0; i < list.Count(); ++i) {
                    ASSERT_EQ(list.View(i), model[static_cast<std::size_t>(i)])
                        << "step " << step << ", item " << i;
                }
            }
        }
        for (int i = 0; i < static_cast<int>(model.size()); ++i) ASSERT_EQ(list.Get(i), model[i]);
    }
    EXPECT_EQ(storage.Outstanding(), 0u);
}

// Add grows its buffers by a part of their size, so building a long list costs a number
// of allocations (and copies) that grows with the logarithm of its length, not with it.
TEST(TKStringList, AddGrowsGeometrically) {
    TCountingResource storage;
    TKStringList list(&storage);
    for (int i = 0; i < 200000; ++i) list.Add("PAYS-" + std::to_string(i));
    EXPECT_LT(storage.Allocations(), 200);
    EXPECT_EQ(list.View(199999), "PAYS-199999");
}

// Replacing strings over and over in a long list keeps its memory near what it holds.
TEST(TKStringList, ReplacedStringsGiveTheirRoomBack) {
    TCountingResource storage;
    TKStringList list(&storage);
    for (int i = 0; i < 1000; ++i) list.Add("valeur " + std::to_string(i));
    std::mt19937 random(3);
    std::size_t most = 0;
    for (int step = 0; step < 200000; ++step) {
        const int index = std::uniform_int_distribution<int>(0, 999)(random);
        list.Put(index,
                 std::string(std::uniform_int_distribution<std::size_t>(0, 40)(random), 'x'));
        most = std::max(most, storage.Outstanding());
    }
    // At most 40 bytes a string, kept at most twice over, plus the places.
    EXPECT_LT(most, 4 * 1000 * 40 + 2 * 1000 * 8 + 8192);
}

// A list whose offsets would pass 32 bits is refused and left as it was. The bytes offered
// are pages that are never read: the size alone is refused.
TEST(TKStringList, RefusesToPassFourGiB) {
    constexpr std::size_t kHuge = TKStringList::kMaxBytes;
    void* pages =
        ::mmap(nullptr, kHuge, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    const std::string_view huge(static_cast<const char*>(pages), kHuge - 3);
    const auto refused = [](auto&& change) {
        try {
            change();
        } catch (const TMlb2IOError& error) {
            return error.code() == std::errc::value_too_large;
        }
        return false;
    };
    for (const int strings : {1, 100}) {
        SCOPED_TRACE(strings);
        TKStringList list;
        for (int i = 0; i < strings; ++i) list.Add("abc");
        EXPECT_TRUE(refused([&] { list.Add(huge); }));
        EXPECT_TRUE(refused([&] { list.Put(0, huge); }));
        const std::uint32_t ends[] = {3};
        EXPECT_TRUE(refused([&] { list.Assign(huge, ends, 1); }));
        ASSERT_EQ(list.Count(), strings);
        for (int i = 0; i < strings; ++i) EXPECT_EQ(list.View(i), "abc");
        // One byte over, counting what the list holds and the new string's end.
        list.Put(0, "");
        const std::size_t room = kHuge - 3 * (strings - 1) - 4 * (strings + 1);
        EXPECT_TRUE(refused([&] { list.Add(huge.substr(0, room + 1)); }));
        EXPECT_EQ(list.Count(), strings);
        EXPECT_EQ(list.View(0), "");
    }
    ::munmap(pages, kHuge);
}

TEST(TKStringList, PutNeverAppendsAndIndexOfIsExact) {
    TKStringList list;
    Fill(list, {"PAYS", "", "x", "x"});
    list.Put(4, "y");
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(list.IndexOf("pays"), -1);
    EXPECT_EQ(list.IndexOf("PAYS"), 0);
    EXPECT_EQ(list.IndexOf(""), 1);
    EXPECT_EQ(list.IndexOf("x"), 2);
    EXPECT_EQ(list.IndexOf("PAYS "), -1);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    list.Add("again");
    EXPECT_EQ(list.Get(0), "again");
}

TEST(TKBaseList, NeverDestroysItsObjects) {
    TKBaseList list;
    auto kept = std::make_shared<int>(1);
    list.Add(kept.get());
    list.Add(kept.get());
    EXPECT_EQ(list.Delete(0), kept.get());
    EXPECT_EQ(list.Delete(1), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_EQ(*kept, 1);
}

}  // namespace
