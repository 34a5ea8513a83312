// A list of records that tells its listeners when an element is added, removed or replaced.
#pragma once

#include "platform/Error.h"
#include "platform/Events.h"

namespace valueObjects {

// A list, whatever its records are.
class Collection : public platform::EventDispatcher {
public:
    // Serves for adding, removing and replacing alike and does not say which element changed, so a
    // listener has to look at the list again.
    static constexpr platform::EventType<platform::Event> COLLECTION_CHANGE{u"collectionChange"};
};

template <class T>
class RecordList : public Collection {
public:
    using Item = std::shared_ptr<T>;

    explicit RecordList(std::vector<Item> items = {}) : m_items(std::move(items)) {}

    const std::vector<Item> &items() const { return m_items; }
    size_t size() const { return m_items.size(); }
    const Item &at(size_t index) const { return m_items[checked(index)]; }

    // The list is changed before the event goes out, here as in the other two, so listeners find
    // the new state.
    void add(Item item)
    {
        m_items.push_back(std::move(item));
        dispatchEvent(COLLECTION_CHANGE);
    }

    void removeAt(size_t index)
    {
        m_items.erase(m_items.begin() + checked(index));
        dispatchEvent(COLLECTION_CHANGE);
    }

    // Announces the change even if the same item is put back, since nothing is compared.
    void replaceAt(size_t index, Item item)
    {
        m_items[checked(index)] = std::move(item);
        dispatchEvent(COLLECTION_CHANGE);
    }

private:
    size_t checked(size_t index) const
    {
        // With three elements index 2 passes and 3 throws; an empty list refuses every index. The
        // throw comes before any change or event.
        if (index >= size())
            throw platform::Error("The list has no element " + QString::number(index));
        return index;
    }

    std::vector<Item> m_items;
};

template <class T>
using ListPtr = std::shared_ptr<RecordList<T>>;

// Empty for an absent list.
template <class T>
std::vector<std::shared_ptr<T>> itemsOf(const ListPtr<T> &list)
{
    // The result is a copy, so a caller can go through it while the list itself changes.
    return list ? list->items() : std::vector<std::shared_ptr<T>>();
}

} // namespace valueObjects
