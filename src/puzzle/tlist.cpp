/*
 * Stores pointers in a heap array without touching what they point to. Add appends, doubling a
 * full array first; Delete and Remove both end in RemoveAt, which closes the gap.
 */
#include "puzzle/tlist.h"

#include <string.h>

static const int initialCapacity = 32;

static void** NewSlots(int n)
{
    void** slots = new void*[n];
    memset(slots, 0, sizeof(void*) * n);
    return slots;
}

TList::TList() : count(0), capacity(initialCapacity), items(NewSlots(initialCapacity))
{
}

TList::~TList()
{
    delete[] items;
}

void TList::Put(int index, void* item)
{
    items[index] = item;
}

int TList::Add(void* item)
{
    if (count == capacity) {
        // The 33rd Add finds all 32 slots used, so the array grows to 64 before slot 32 is
        // written.
        void** grown = NewSlots(capacity * 2);
        memcpy(grown, items, sizeof(void*) * capacity);
        delete[] items;
        items = grown;
        capacity *= 2;
    }
    items[count] = item;
    return count++;
}

void TList::Delete(int index)
{
    RemoveAt(index);
}

void TList::Clear()
{
    delete[] items;
    items = NewSlots(initialCapacity);
    count = 0;
    capacity = initialCapacity;
}

int TList::IndexOf(void* item)
{
    for (int i = 0; i < count; i++) {
        if (items[i] == item)
            return i;
    }
    return -1;
}

void TList::Remove(void* item)
{
    int index = IndexOf(item);
    if (index != -1)
        RemoveAt(index);
}

int TList::Count()
{
    return count;
}

void TList::RemoveAt(int index)
{
    // With count 5 and index 1, slots 2 to 4 move to 1 to 3 and count becomes 4.
    for (int i = index + 1; i < count; i++)
        items[i - 1] = items[i];
    count--;
}
