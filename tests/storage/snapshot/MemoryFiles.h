/*
 * Keeps file texts in a map by path, so a read returns the last write, a missing path gives no
 * value, and tests can inspect or garble an entry directly through the public map.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "storage/snapshot/PersistentFiles.h"

/// A persistent folder in memory.
class MemoryFiles final : public Tavik::PersistentFiles {
public:
    bool IsExists(std::string_view path) override { return files.contains(std::string(path)); }
    std::optional<std::string> ReadText(std::string_view path) override {
        const auto it = files.find(std::string(path));
        return it == files.end() ? std::nullopt : std::optional(it->second);
    }
    void WriteText(std::string_view path, std::string_view content) override {
        files[std::string(path)] = std::string(content);
    }
    std::map<std::string, std::string> files;
};
