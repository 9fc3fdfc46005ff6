#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/collections/ArrayExtension.h"
#include "foundation/text/TextForm.h"

namespace Tavik {

/// A ring of fixed capacity that keeps the newest entries: once full, each `Add` overwrites the
/// oldest. Indexing and iteration go from the oldest (0) to the newest; it never allocates after
/// construction.
template <class T>
class CircularBuffer {
public:
    /// A capacity below 1 throws `std::invalid_argument`.
    explicit CircularBuffer(int capacity) {
        if (capacity < 1)
            throw std::invalid_argument("CircularBuffer capacity must be at least 1");
        elements.resize(static_cast<std::size_t>(capacity));
    }

    int Count() const { return count; }
    int Capacity() const { return static_cast<int>(elements.size()); }

    /// Entry at a logical position in [0, Count); others throw `std::out_of_range`.
    T& operator[](int index) { return elements[Slot(index)]; }
    const T& operator[](int index) const { return elements[Slot(index)]; }

    void Add(T element) {
        elements[static_cast<std::size_t>(tail)] = std::move(element);
        if (count < Capacity())
            ++count;
        tail = (tail + 1) % Capacity();
    }

    /// Forgets the entries; their values stay in their slots until overwritten.
    void Clear() {
        count = 0;
        tail = 0;
    }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        Iterator(const CircularBuffer* buffer, int index) : buffer(buffer), index(index) {}
        const T& operator*() const { return (*buffer)[index]; }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator old = *this;
            ++index;
            return old;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        const CircularBuffer* buffer = nullptr;
        int index = 0;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, count}; }

    /// The held slots joined with ", " in slot order, not logical order: once the ring has wrapped,
    /// the entries written since the write position last passed the end come first.
    std::string ToString() const {
        std::vector<std::string> texts;
        texts.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            texts.push_back(ToText(elements[static_cast<std::size_t>(i)]));
        return ArrayExtension::Join(texts, ", ");
    }

private:
    std::size_t Slot(int index) const {
        if (index < 0 || index >= count)
            throw std::out_of_range("CircularBuffer index " + std::to_string(index) + " of " + std::to_string(count));
        return static_cast<std::size_t>((index + tail) % count);
    }

    std::vector<T> elements;
    int tail = 0;
    int count = 0;
};

}  // namespace Tavik
