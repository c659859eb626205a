#pragma once

// A growable array of untyped pointers. Items sit in slots 0..count-1 in the
// order they were added; the array starts at 32 slots and doubles when full.
// No operation checks an index: callers keep 0 <= index < count (capacity
// for Put).
class TList {
public:
    TList();
    virtual ~TList();

    // Put, Delete and Clear complete the list; the game itself never calls them.
    virtual void Put(int index, void* item);
    // Returns the slot the item went to.
    virtual int Add(void* item);
    virtual void Delete(int index);
    // Back to a fresh array of 32 empty slots, even when already empty.
    virtual void Clear();
    // First slot holding exactly this pointer, or -1.
    virtual int IndexOf(void* item);
    // Takes out the first occurrence, if any; never deletes the item.
    virtual void Remove(void* item);
    virtual int Count();

    int count;
    int capacity;
    void** items; // owned

protected:
    // Shifts the later items down over the slot.
    void RemoveAt(int index);

private:
    // Owns or borrows through raw pointers: a copy would free twice.
    TList(const TList&);
    TList& operator=(const TList&);
};

// A TList of T. An owning list deletes its non-null items when they are
// deleted, removed through the typed Remove, cleared or destroyed.
template <class T>
class TTypedList : public TList {
public:
    explicit TTypedList(bool owns) : owning(owns) {}

    virtual ~TTypedList() { DeleteItems(); }

    virtual void Delete(int index)
    {
        if (owning)
            delete static_cast<T*>(items[index]);
        RemoveAt(index);
    }

    virtual void Clear()
    {
        DeleteItems();
        TList::Clear();
    }

    T* Get(int index) { return static_cast<T*>(items[index]); }

    // Hides TList::Remove for holders of a typed list: an owning list also
    // deletes the item when it was found.
    void Remove(T* item)
    {
        int before = count;
        TList::Remove(item);
        if (owning && count < before)
            delete item;
    }

    bool owning;

private:
    void DeleteItems()
    {
        if (!owning)
            return;
        for (int i = 0; i < count; i++)
            delete static_cast<T*>(items[i]);
    }
};
