/*
 * Keeps the entries in a linked list, which sets the order, and a hash index from each key to its
 * list position. Adding and erasing change both together, and lookups use the index without
 * walking the list.
 */
#pragma once

#include <fmt/core.h>
#include <list>
#include <stdexcept>
#include <unordered_map>

// A hash map that iterates in the order of insertion. A value stays where it is until it is erased.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using Entries = std::list<std::pair<const Key, Value>>;

    OrderedMap() = default;
    // Moving a list keeps iterators to its elements valid, so the moved index still fits.
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    // A copied index would point into the other map's list, so the entries are added afresh.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            Add(key, value);
    }
    // The copy is complete before anything here is replaced, so a failed copy or a self-assignment
    // does no harm.
    OrderedMap& operator=(const OrderedMap& other) { return *this = OrderedMap(other); }
    // Order counts: the same entries inserted in another order are not equal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

    // False, and nothing changes, when the key is taken.
    bool Add(const Key& key, Value value) {
        if (Contains(key))
            return false;
        _index.emplace(key, _entries.emplace(_entries.end(), key, std::move(value)));
        return true;
    }

    bool Erase(const Key& key) {
        const auto found = _index.find(key);
        if (found == _index.end())
            return false;
        _entries.erase(found->second);
        // Erased by iterator, since `key` may refer to the entry that was just freed.
        _index.erase(found);
        return true;
    }

    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }
    bool Contains(const Key& key) const { return _index.contains(key); }

    // Throws for a missing key.
    Value& At(const Key& key) { return Require(key); }
    const Value& At(const Key& key) const { return Require(key); }

    // Adds a default value for a missing key.
    Value& operator[](const Key& key) {
        if (!Contains(key))
            Add(key, Value{});
        return *Lookup(key);
    }

    // First and Last need a map that is not empty.
    Value& First() { return _entries.front().second; }
    const Value& First() const { return _entries.front().second; }
    Value& Last() { return _entries.back().second; }
    const Value& Last() const { return _entries.back().second; }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { *this = OrderedMap(); }

private:
    // The index holds mutable iterators, so this const method can serve both kinds of caller; the
    // const overloads of Find and At add const again.
    Value* Lookup(const Key& key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }

    Value& Require(const Key& key) const {
        if (Value* value = Lookup(key))
            return *value;
        // Enums are printed as their number; any other key type must be formattable by fmt.
        if constexpr (std::is_enum_v<Key>)
            throw std::out_of_range(fmt::format("no entry has the key {}", static_cast<int>(key)));
        else
            throw std::out_of_range(fmt::format("no entry has the key {}", key));
    }

    Entries _entries;
    std::unordered_map<Key, typename Entries::iterator> _index;
};
