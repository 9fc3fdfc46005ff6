#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine::gfx {

/// The text of an atlas index, and of the sidecar beside the pictures an atlas is baked from.
/// Both are YAML of one fixed shape, which this reads without a general YAML parser:
///
///     # comment
///     texture: ui.png
///     size: [256, 128]
///     sprites:
///       panel: {rect: [0, 0, 64, 64], border: [24, 24, 24, 24], pivot: [0.5, 0.5]}
///       arena: {rect: [64, 0, 128, 128], pixelsPerUnit: 200}   # baked denser than the rest
///
/// Top-level keys hold a word or a list of numbers; under `sprites:` each line is one sprite
/// with a flow map of numbers and number lists (a number reads as a list of one). Anything else
/// is an error naming the line.
struct AtlasIndex {
    struct Entry {
        std::string name;
        std::map<std::string, std::vector<float>, std::less<>> values;
        int line = 0;

        /// The list under `key`, which must have `count` numbers; `fallback` when absent.
        std::vector<float> Get(std::string_view key, std::size_t count, std::vector<float> fallback = {}) const;
    };

    std::map<std::string, std::string, std::less<>> settings;  ///< top-level keys, their text as written
    std::vector<Entry> sprites;
    std::string origin;

    /// Throws `GraphicsError` "origin:line: why" for text of another shape.
    static AtlasIndex Parse(std::string_view text, std::string origin);
    static AtlasIndex Read(const std::string& path);

    /// A top-level list of `count` numbers; zeros when absent. Throws for another count.
    std::vector<float> Numbers(std::string_view key, std::size_t count) const;
    /// A top-level number, or `fallback`.
    float Number(std::string_view key, float fallback) const;
    const Entry* Find(std::string_view name) const;
};

}  // namespace engine::gfx
