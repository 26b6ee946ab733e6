#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/lists.h"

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

// The string list on its own: Add, Put, IndexOf and Get, out of range included.
TEST(TKStringList, BehavesLikeAVectorUnderRandomOperations) {
    TKStringList list;
    std::vector<std::string> model;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const int size = static_cast<int>(model.size());
        const int index = std::uniform_int_distribution<int>(-1, size)(random);
        switch (random() % 4) {
            case 0:
                list.Add(std::to_string(step));
                model.push_back(std::to_string(step));
                break;
            case 1:
                list.Put(index, "p" + std::to_string(step));
                if (index >= 0 && index < size) model[index] = "p" + std::to_string(step);
                break;
            case 2:
                if (index >= 0 && index < size) {
                    ASSERT_EQ(list.IndexOf(model[index]), index);
                }
                break;
            default:
                ASSERT_EQ(list.Get(index),
                          index >= 0 && index < size ? model[index] : std::string());
        }
        ASSERT_EQ(list.Count(), static_cast<int>(model.size()));
    }
    for (int i = 0; i < static_cast<int>(model.size()); ++i) ASSERT_EQ(list.Get(i), model[i]);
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
