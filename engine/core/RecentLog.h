#pragma once
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace engine {

// The last `Capacity` entries of a record that a run keeps adding to (pulses felt, events sent,
// adverts shown), oldest first, and a count of every entry added: an hour of play holds no more
// than a minute does.
template <class T, std::size_t Capacity = 256>
class RecentLog {
    template <class Log, class Value>
    class Walker {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Walker() = default;
        Walker(Log* log, std::size_t index) : log(log), index(index) {}
        reference operator*() const { return (*log)[index]; }
        pointer operator->() const { return &(*log)[index]; }
        Walker& operator++() {
            ++index;
            return *this;
        }
        Walker operator++(int) {
            Walker was = *this;
            ++index;
            return was;
        }
        bool operator==(const Walker& other) const { return index == other.index; }

    private:
        Log* log = nullptr;
        std::size_t index = 0;
    };

public:
    static constexpr std::size_t kCapacity = Capacity;
    using value_type = T;
    using iterator = Walker<RecentLog, T>;
    using const_iterator = Walker<const RecentLog, const T>;

    // Adds an entry; once full, in place of the oldest.
    void push_back(T entry) {
        ++added;
        if (kept.size() < Capacity) {
            kept.push_back(std::move(entry));
            return;
        }
        kept[oldest] = std::move(entry);
        oldest = (oldest + 1) % Capacity;
    }
    // Forgets every entry, and the count.
    void clear() {
        kept.clear();
        oldest = 0;
        added = 0;
    }

    std::size_t size() const { return kept.size(); }  // the entries kept
    bool empty() const { return kept.empty(); }
    std::size_t total() const { return added; }       // every entry added since the last clear
    std::size_t dropped() const { return added - kept.size(); }

    // The kept entries by age: 0 is the oldest kept.
    T& operator[](std::size_t index) { return kept[(oldest + index) % kept.size()]; }
    const T& operator[](std::size_t index) const { return kept[(oldest + index) % kept.size()]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size() - 1]; }
    const T& back() const { return (*this)[size() - 1]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size()}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    std::vector<T> kept;
    std::size_t oldest = 0;  // where the oldest kept entry is, once full
    std::size_t added = 0;
};

}  // namespace engine
