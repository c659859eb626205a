/*
 * Checks an untyped pointer list and the typed, optionally owning list built on it. The untyped
 * tests fill a list with fake addresses and read its public array, count and capacity directly, so
 * growth, shifting and zeroing show slot by slot. The ownership tests store heap objects that bump
 * an outside counter when destroyed, then read the counters to learn what the list deleted. Where
 * a test runs a table of cases, each case gets a fresh list, so none depends on an earlier one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "puzzle/tlist.h"

namespace {

// Counts its own deletions, so a test can tell "deleted once" from "twice"
// and from "not at all", item by item.
struct Tracked {
    // The counter is borrowed and must outlive the item. In the initialiser the outer name is the
    // member and the inner one the parameter.
    explicit Tracked(int* deletions) : deletions(deletions) {}
    // The count lives outside the object, so a test can still read it once the item is gone.
    ~Tracked() { ++*deletions; }
    int* deletions;
};

// Distinct fake pointers for the untyped list; never dereferenced.
void* P(int i)
{
    // Static, so the same number gives the same address on every call. Valid numbers are 0 to 299;
    // the largest used here is 128, from the case of 129 adds.
    static char cells[300];
    return &cells[i];
}

std::vector<void*> Contents(TList& list)
{
    // Copies the counted slots only, so a comparison checks the count and the order together and
    // ignores whatever lies beyond.
    return std::vector<void*>(list.items, list.items + list.count);
}

TEST(TList, AddGrowsByDoublingAndKeepsSlots)
{
    struct Case {
        int adds;
        // Array size expected after the adds: 32 items still fit the first array, the 33rd doubles
        // it to 64, the 65th to 128 and the 129th to 256.
        int capacity;
    } cases[] = {
        {1, 32}, {32, 32}, {33, 64}, {64, 64}, {65, 128}, {129, 256},
    };
    for (const Case& c : cases) {
        TList list;
        for (int i = 0; i < c.adds; i++)
            ASSERT_EQ(list.Add(P(i)), i) << "adds " << c.adds;
        EXPECT_EQ(list.Count(), c.adds);
        EXPECT_EQ(list.capacity, c.capacity) << "adds " << c.adds;
        for (int i = 0; i < c.adds; i++)
            EXPECT_EQ(list.items[i], P(i)) << "adds " << c.adds << " slot " << i;
        // The grown array is zeroed beyond the copied slots.
        for (int i = c.adds; i < c.capacity; i++)
            EXPECT_EQ(list.items[i], nullptr) << "adds " << c.adds << " slot " << i;
    }
}

TEST(TList, PutStoresWithoutCounting)
{
    TList list;
    list.Add(P(0));
    list.Put(0, P(7));
    // Slot 20 is past the count of 1 but inside the initial 32 slots. The array has room for it,
    // and the count must stay 1.
    list.Put(20, P(8));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.items[0], P(7));
    EXPECT_EQ(list.items[20], P(8));
}

TEST(TList, DeleteAndRemoveShiftLaterItemsDown)
{
    enum Op { DELETE, REMOVE };
    struct Case {
        const char* name;
        std::vector<int> before; // fake pointer numbers
        Op op;
        int arg; // slot for DELETE, pointer number for REMOVE
        std::vector<int> after;
    } cases[] = {
        {"delete first", {0, 1, 2, 3}, DELETE, 0, {1, 2, 3}},
        {"delete middle", {0, 1, 2, 3}, DELETE, 1, {0, 2, 3}},
        {"delete last", {0, 1, 2, 3}, DELETE, 3, {0, 1, 2}},
        {"delete only", {5}, DELETE, 0, {}},
        {"remove present", {0, 1, 2, 3}, REMOVE, 2, {0, 1, 3}},
        {"remove absent", {0, 1, 2}, REMOVE, 9, {0, 1, 2}},
        {"remove from empty", {}, REMOVE, 9, {}},
        {"remove takes first duplicate", {4, 1, 4, 2}, REMOVE, 4, {1, 4, 2}},
        {"delete past the first 32", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                                      18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33},
         DELETE, 31, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,
                      18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 33}},
    };
    for (const Case& c : cases) {
        TList list;
        for (int p : c.before)
            list.Add(P(p));
        // Taken after the adds, because removal must not shrink the array: the case with 34 items
        // has grown to 64 and stays there with 33 left.
        int capacity = list.capacity;
        if (c.op == DELETE)
            list.Delete(c.arg);
        else
            list.Remove(P(c.arg));
        std::vector<void*> expected;
        for (int p : c.after)
            expected.push_back(P(p));
        EXPECT_EQ(Contents(list), expected) << c.name;
        EXPECT_EQ(list.capacity, capacity) << c.name;
    }
}

TEST(TList, IndexOfFindsTheLowestSlot)
{
    struct Case {
        const char* name;
        std::vector<int> items;
        int sought;
        // Expected result, -1 when the pointer is not in the list.
        int slot;
    } cases[] = {
        {"empty", {}, 0, -1},
        {"absent", {0, 1, 2}, 3, -1},
        {"first", {0, 1, 2}, 0, 0},
        {"last", {0, 1, 2}, 2, 2},
        {"duplicates", {3, 1, 2, 1, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        TList list;
        for (int p : c.items)
            list.Add(P(p));
        EXPECT_EQ(list.IndexOf(P(c.sought)), c.slot) << c.name;
    }

    // A removed duplicate stays findable at its shifted slot; nulls are items too.
    TList list;
    list.Add(P(1));
    list.Add(nullptr);
    list.Add(P(1));
    // The slots go from 1, null, 1 to null, 1: only the first match leaves, and the later one
    // moves from slot 2 to slot 1.
    list.Remove(P(1));
    EXPECT_EQ(list.IndexOf(P(1)), 1);
    EXPECT_EQ(list.IndexOf(nullptr), 0);
}

TEST(TList, ClearReturnsToAFreshZeroedArray)
{
    // Grown, then cleared.
    TList grown;
    // 40 items push the capacity to 64, so Clear has to bring the size back to 32 as well as empty
    // the slots.
    for (int i = 0; i < 40; i++)
        grown.Add(P(i));
    grown.Clear();
    EXPECT_EQ(grown.Count(), 0);
    EXPECT_EQ(grown.capacity, 32);
    for (int i = 0; i < 32; i++)
        EXPECT_EQ(grown.items[i], nullptr) << i;
    EXPECT_EQ(grown.Add(P(1)), 0);

    // Already empty, but with a stray Put: the slots still come back zero.
    TList empty;
    // Put leaves the count at 0, so a Clear that went by the count alone would miss this slot.
    empty.Put(5, P(5));
    empty.Clear();
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.capacity, 32);
    EXPECT_EQ(empty.items[5], nullptr);
}

// Which of three tracked items (slots 0, 1 and 3, with a null in slot 2) an
// operation deletes, owning list or not.
TEST(TTypedList, DeletesOnlyWhatAnOwningListIsAskedTo)
{
    enum Op {
        DESTROY,
        // Deleting a typed list through a TList* is only defined when TList's destructor is
        // virtual; the case expects the owned items to go as well.
        DESTROY_THROUGH_BASE,
        CLEAR,
        DELETE_SLOT_1,
        DELETE_NULL_SLOT,
        TYPED_REMOVE_FOUND,
        TYPED_REMOVE_ABSENT,
        TYPED_REMOVE_NULL,
        BASE_REMOVE,
    };
    struct Case {
        const char* name;
        Op op;
        bool owning;
        int deletions[3];  // of items 0, 1, 2 (item 2 sits in slot 3)
        int countAfter;    // -1 when the list is gone
    } cases[] = {
        {"destroy owning", DESTROY, true, {1, 1, 1}, -1},
        {"destroy non-owning", DESTROY, false, {0, 0, 0}, -1},
        {"destroy owning through TList*", DESTROY_THROUGH_BASE, true, {1, 1, 1}, -1},
        {"clear owning", CLEAR, true, {1, 1, 1}, 0},
        {"clear non-owning", CLEAR, false, {0, 0, 0}, 0},
        {"delete owning", DELETE_SLOT_1, true, {0, 1, 0}, 3},
        {"delete non-owning", DELETE_SLOT_1, false, {0, 0, 0}, 3},
        {"delete null slot owning", DELETE_NULL_SLOT, true, {0, 0, 0}, 3},
        {"typed remove owning", TYPED_REMOVE_FOUND, true, {0, 1, 0}, 3},
        {"typed remove non-owning", TYPED_REMOVE_FOUND, false, {0, 0, 0}, 3},
        {"typed remove absent owning", TYPED_REMOVE_ABSENT, true, {0, 0, 0}, 4},
        {"typed remove null owning", TYPED_REMOVE_NULL, true, {0, 0, 0}, 3},
        {"base remove owning", BASE_REMOVE, true, {0, 0, 0}, 3},
    };
    for (const Case& c : cases) {
        int deletions[3] = {0, 0, 0};
        int strayDeletions = 0;
        Tracked* items[3];
        for (int i = 0; i < 3; i++)
            items[i] = new Tracked(&deletions[i]);
        // Never added to the list, so its counter must stay 0 whatever the operation.
        Tracked* stray = new Tracked(&strayDeletions);

        TTypedList<Tracked>* list = new TTypedList<Tracked>(c.owning);
        list->Add(items[0]);
        list->Add(items[1]);
        list->Add(nullptr);
        list->Add(items[2]);

        switch (c.op) {
        // The null marks the list as gone, which makes the checks and the cleanup below skip it.
        case DESTROY: delete list; list = nullptr; break;
        case DESTROY_THROUGH_BASE: delete static_cast<TList*>(list); list = nullptr; break;
        case CLEAR: list->Clear(); break;
        case DELETE_SLOT_1: list->Delete(1); break;
        case DELETE_NULL_SLOT: list->Delete(2); break;
        case TYPED_REMOVE_FOUND: list->Remove(items[1]); break;
        case TYPED_REMOVE_ABSENT: list->Remove(stray); break;
        // The cast gives the null the type Tracked*, so the call matches the typed Remove.
        case TYPED_REMOVE_NULL: list->Remove(static_cast<Tracked*>(nullptr)); break;
        // Through the base type the item leaves the list but is not deleted, even though the list
        // owns its items.
        case BASE_REMOVE: static_cast<TList*>(list)->Remove(items[1]); break;
        }

        for (int i = 0; i < 3; i++)
            EXPECT_EQ(deletions[i], c.deletions[i]) << c.name << ": item " << i;
        EXPECT_EQ(strayDeletions, 0) << c.name;
        if (list) {
            EXPECT_EQ(list->Count(), c.countAfter) << c.name;
            if (c.op == CLEAR) {
                EXPECT_EQ(list->capacity, 32) << c.name;
            }
            // Items taken out without deletion must no longer be in the list.
            if (c.op == BASE_REMOVE || c.op == TYPED_REMOVE_FOUND || c.op == DELETE_SLOT_1) {
                // The item may already be deleted here; its pointer serves only as a value to look
                // for.
                EXPECT_EQ(list->IndexOf(items[1]), -1) << c.name;
            }
            // Item 2 started in slot 3 and moves down to slot 2 when the null before it goes.
            if (c.op == TYPED_REMOVE_NULL) {
                EXPECT_EQ(list->Get(2), items[2]) << c.name;
            }
        }

        // Whatever is still alive goes now, once; the list deletes only what
        // it still holds and owns.
        if (list) {
            // With ownership off the list's destructor spares the items, leaving the loop below to
            // delete them.
            list->owning = false;
            delete list;
        }
        for (int i = 0; i < 3; i++) {
            // Asks the counter, not the object, which may be gone. After "delete owning" the
            // counters are 0, 1, 0, so items 0 and 2 are deleted here.
            if (deletions[i] == 0)
                delete items[i];
        }
        if (strayDeletions == 0)
            delete stray;
    }
}

TEST(TTypedList, OwningClearAfterGrowthDeletesEachItemOnce)
{
    const int n = 70;
    // Sized in full before any item takes an address from it; growing it later could move the
    // counters and leave the items with dangling pointers.
    std::vector<int> deletions(n, 0);
    TTypedList<Tracked> list(true);
    for (int i = 0; i < n; i++) {
        list.Add(new Tracked(&deletions[i]));
        if (i % 10 == 0)
            list.Add(nullptr);
    }
    // The 70 items and the 7 nulls, added after items 0, 10 and so on up to 60, fill 77 slots,
    // which is past 64.
    ASSERT_EQ(list.capacity, 128);
    list.Clear();
    for (int i = 0; i < n; i++)
        EXPECT_EQ(deletions[i], 1) << i;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.capacity, 32);
    for (int i = 0; i < 32; i++)
        EXPECT_EQ(list.items[i], nullptr) << i;
}

TEST(TTypedList, GetReturnsTheSlotsItem)
{
    int deletions = 0;
    Tracked a(&deletions), b(&deletions);
    // Must not own: the items are local variables, and deleting them would be undefined.
    TTypedList<Tracked> list(false);
    list.Add(&a);
    list.Add(&b);
    EXPECT_EQ(list.Get(0), &a);
    EXPECT_EQ(list.Get(1), &b);
    EXPECT_EQ(list.IndexOf(&b), 1);
}

} // namespace
