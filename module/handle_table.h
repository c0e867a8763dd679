// A table of host handles (or ids) built from one record array: entry i
// belongs to record i. The vessel allocates it with the record array's length
// and frees it in its teardown; an empty table has no array and length 0.
#ifndef HULLWRIGHT_HANDLE_TABLE_H
#define HULLWRIGHT_HANDLE_TABLE_H

#include <memory>

template <typename T>
class HandleTable {
  public:
    // Entries start zeroed (null handles).
    void Allocate(int n) {
        items.reset(n > 0 ? new T[n]() : nullptr);
        count = n > 0 ? n : 0;
    }
    void Free() {
        items.reset();
        count = 0;
    }
    int Count() const { return count; }
    bool Empty() const { return count == 0; }
    // An index that fits the table (records may name entries that do not exist).
    bool Holds(int i) const { return i >= 0 && i < count; }
    T &operator[](int i) { return items[i]; }
    const T &operator[](int i) const { return items[i]; }
    T *Data() { return items.get(); }

  private:
    std::unique_ptr<T[]> items;
    int count = 0;
};

#endif
