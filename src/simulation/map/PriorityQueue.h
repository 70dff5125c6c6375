#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Grivalt {

/// An item that knows where it stands in a `PriorityQueue`; -1 once it has been popped.
class IIndexedObject {
 public:
  virtual ~IIndexedObject() = default;
  virtual int Index() const = 0;
  virtual void SetIndex(int index) = 0;
};

/// A min-heap of pointers to indexed items, ordered by `compare(a, b)` (negative when a comes first).
/// `Update` moves an item only past its neighbours in the list, so after it the list need not be a heap.
template <class T>
class PriorityQueue {
 public:
  using Comparer = std::function<int(const T&, const T&)>;

  explicit PriorityQueue(Comparer comparer, int capacity = 0) : mComparer(std::move(comparer)) {
    InnerList.reserve(capacity);
  }
  virtual ~PriorityQueue() = default;

  /// Returns the item's final position.
  int Push(T* item) {
    int p = static_cast<int>(InnerList.size());
    item->SetIndex(p);
    InnerList.push_back(item);
    while (p > 0) {
      const int q = (p - 1) / 2;
      if (OnCompare(p, q) >= 0) break;
      Swap(p, q);
      p = q;
    }
    return p;
  }

  /// Throws `std::out_of_range` on an empty queue.
  T* Pop() {
    if (InnerList.empty()) throw std::out_of_range("pop from an empty priority queue");
    T* result = InnerList.front();
    InnerList.front() = InnerList.back();
    InnerList.front()->SetIndex(0);
    InnerList.pop_back();
    result->SetIndex(-1);
    const int count = static_cast<int>(InnerList.size());
    int p = 0;
    while (true) {
      int c = p;
      const int left = 2 * p + 1, right = 2 * p + 2;
      if (left < count && OnCompare(p, left) > 0) c = left;
      if (right < count && OnCompare(c, right) > 0) c = right;
      if (c == p) break;
      Swap(p, c);
      p = c;
    }
    return result;
  }

  void Update(T* item) {
    const int count = static_cast<int>(InnerList.size());
    while (item->Index() - 1 >= 0 && OnCompare(item->Index() - 1, item->Index()) > 0) {
      Swap(item->Index() - 1, item->Index());
    }
    while (item->Index() + 1 < count && OnCompare(item->Index() + 1, item->Index()) < 0) {
      Swap(item->Index() + 1, item->Index());
    }
  }

  /// Null when empty.
  T* Peek() const { return InnerList.empty() ? nullptr : InnerList.front(); }
  void Clear() { InnerList.clear(); }
  int Count() const { return static_cast<int>(InnerList.size()); }

 protected:
  virtual int OnCompare(int i, int j) const { return mComparer(*InnerList[i], *InnerList[j]); }

  std::vector<T*> InnerList;

 private:
  void Swap(int i, int j) {
    std::swap(InnerList[i], InnerList[j]);
    InnerList[i]->SetIndex(i);
    InnerList[j]->SetIndex(j);
  }

  Comparer mComparer;
};

}  // namespace Grivalt
