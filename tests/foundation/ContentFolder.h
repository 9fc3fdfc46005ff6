#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/Resources.h"

/// A content folder of its own for one test process, filled with the files a test writes.
class ContentFolder {
public:
    ContentFolder()
        : root(std::filesystem::temp_directory_path() / ("foundation-content-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    ~ContentFolder() {
        engine::Resources::Clear();
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    void Write(const std::string& relative, const std::string& text) const {
        const auto path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::filesystem::path root;
};
