// gorpy-levels: compiles the readable level files into the level table that the game ships.
//
//   gorpy-levels OUTPUT LEVEL_DIR
//
// Every "*.yaml" of LEVEL_DIR is one level. A faulty or unwinnable level stops the build with
// its level, stage and reason.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/ContentError.h"
#include "game/data/LevelSource.h"
#include "game/data/LevelTable.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: gorpy-levels OUTPUT LEVEL_DIR\n", stderr);
        return 2;
    }
    const fs::path output = argv[1];
    const fs::path folder = argv[2];
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".yaml")
            files.push_back(entry.path());
    if (ec) {
        std::fprintf(stderr, "gorpy-levels: cannot read %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    std::vector<DLevel> levels;
    try {
        for (const auto& file : files)
            levels.push_back(LevelSource::Compile(LevelSource::Read(file, "levels/" + file.filename().string())));
        LevelSource::CheckSet(levels);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gorpy-levels: %s\n", e.what());
        return 1;
    }
    const auto bytes = BuildLevelTable(levels);
    // Written under a temporary name and renamed, so that a stopped build leaves no half table.
    const fs::path temporary = output.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "gorpy-levels: cannot write %s\n", temporary.c_str());
            return 1;
        }
    }
    fs::rename(temporary, output, ec);
    if (ec) {
        std::fprintf(stderr, "gorpy-levels: cannot write %s: %s\n", output.c_str(), ec.message().c_str());
        return 1;
    }
    std::printf("gorpy-levels: %zu levels into %s\n", levels.size(), output.filename().c_str());
    return 0;
}
