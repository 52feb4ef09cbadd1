#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace Vantrel {

/// A small map that keeps its entries in the order they were added, for wherever that order shows.
/// Adding an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : OrderedMap(std::vector<Entry>(entries)) {}
    /// As if each entry were set in turn: a key that comes again keeps its first place and takes the later value.
    /// The keys are found in an ordered index, since looking each up among the earlier ones takes n² steps.
    explicit OrderedMap(std::vector<Entry> entries) {
        std::map<Key, std::size_t> places;
        _entries.reserve(entries.size());
        for (Entry& entry : entries) {
            const auto [place, isNew] = places.try_emplace(entry.first, _entries.size());
            if (isNew) {
                _entries.push_back(std::move(entry));
            } else {
                _entries[place->second].second = std::move(entry.second);
            }
        }
    }

    /// Null when there is no such key.
    const Value* Find(const Key& key) const { return FindIn(_entries, key); }
    Value* Find(const Key& key) { return FindIn(_entries, key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Adds the key at the end if it is missing.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool Erase(const Key& key) {
        return std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    static auto* FindIn(auto& entries, const Key& key) {
        const auto found = std::find_if(entries.begin(), entries.end(), [&key](auto& e) { return e.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }

    std::vector<Entry> _entries;
};

} // namespace Vantrel
