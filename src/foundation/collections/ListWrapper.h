#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tavik {

/// A list as one record of a content file: `items: [...]`.
template <class T>
struct ListWrapper {
    std::vector<T> items;

    template <class Fields>
    void Describe(Fields& fields) {
        fields("items", items);
    }
};

struct IntList : ListWrapper<int> {};
struct FloatList : ListWrapper<float> {};
struct StringList : ListWrapper<std::string> {};
struct Vector2List : ListWrapper<glm::vec2> {};
struct Vector3List : ListWrapper<glm::vec3> {};

}  // namespace Tavik
