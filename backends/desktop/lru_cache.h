// A least-recently-used cache with a budget in entries and in cost (bytes of texture, say). The
// owner is told of each eviction so it can free what the value holds. Lookups may use a key view
// (a hash and equality marked is_transparent), so a hit costs no allocation.
#pragma once

#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace rt::desktop {

template <class Key, class Value, class Hash = std::hash<Key>, class Equal = std::equal_to<>>
class LruCache {
public:
    using Evicted = std::function<void(Value&)>;

    LruCache(size_t maxEntries, size_t maxCost, Evicted onEvict = {})
        : maxEntries_(maxEntries), maxCost_(maxCost), onEvict_(std::move(onEvict)) {}
    ~LruCache() { clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value under key, now the most recently used; null when absent.
    template <class K>
    Value* find(const K& key) {
        auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second.pos);
        return &it->second.value;
    }

    // Whether a key is held, without making it more recent.
    template <class K>
    bool contains(const K& key) const {
        return map_.find(key) != map_.end();
    }

    // Stores a value (replacing, and evicting, one already under the key), then evicts the least
    // recently used entries until the budget holds again; the new entry itself is never evicted.
    Value& insert(Key key, Value value, size_t cost) {
        auto it = map_.find(key);
        if (it == map_.end()) {
            it = map_.emplace(std::move(key), Slot{std::move(value), cost, {}}).first;
            it->second.pos = order_.insert(order_.begin(), &it->first);
        } else {
            if (onEvict_) onEvict_(it->second.value);
            cost_ -= it->second.cost;
            it->second.value = std::move(value);
            it->second.cost = cost;
            order_.splice(order_.begin(), order_, it->second.pos);
        }
        cost_ += cost;
        while (order_.size() > 1 && (order_.size() > maxEntries_ || cost_ > maxCost_)) evictOldest();
        return it->second.value;
    }

    void clear() {
        while (!order_.empty()) evictOldest();
    }

    size_t size() const { return map_.size(); }
    size_t cost() const { return cost_; }

private:
    struct Slot {
        Value value;
        size_t cost;
        typename std::list<const Key*>::iterator pos;
    };

    void evictOldest() {
        auto it = map_.find(*order_.back());
        order_.pop_back();
        cost_ -= it->second.cost;
        if (onEvict_) onEvict_(it->second.value);
        map_.erase(it);
    }

    size_t maxEntries_, maxCost_, cost_ = 0;
    Evicted onEvict_;
    std::unordered_map<Key, Slot, Hash, Equal> map_;
    std::list<const Key*> order_;  // most recent first
};

}  // namespace rt::desktop
