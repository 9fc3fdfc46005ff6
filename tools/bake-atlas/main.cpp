// bake-atlas: renders the SVG pictures of one art folder with rsvg-convert and packs them into
// one PNG atlas with its index, as the drawing layer reads them.
//
//   bake-atlas --name ui --out OUT/atlases [--rsvg rsvg-convert] [--sidecar art/ui/atlas.yaml] art/ui/*.svg
//
// The sidecar is optional and has the index's shape:
//   scale: 1              # pixels per SVG pixel
//   pixelsPerUnit: 100
//   padding: 2            # transparent pixels around each sprite
//   sprites:
//     panel: {border: [24, 24, 24, 24], pivot: [0.5, 0.5]}   # border in SVG pixels
//     arena: {scale: 2}     # a picture drawn large keeps more pixels than the rest
//
// A picture without a border gets a cover in the index when it has wide clear parts: the
// rectangles that can show, which are drawn in place of the whole (see Cover.h).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Cover.h"
#include "engine/graphics/AtlasIndex.h"
#include "engine/graphics/Image.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using engine::gfx::AtlasIndex;
using engine::gfx::Image;

struct Picture {
    std::string name;
    float scale = 1;
    Image image;
    int x = 0;
    int y = 0;
};

int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Skyline packing: each picture goes where its top edge ends lowest, leftmost on a tie. The
// skyline holds, left to right, runs of the page's width and the height filled below each.
struct Span {
    int x = 0;
    int width = 0;
    int top = 0;
};

// Places `order` on a page `width` wide and answers the height used, or -1 when a picture is wider.
int Pack(std::vector<Picture*>& order, int width, int padding) {
    std::vector<Span> skyline = {{0, width, 0}};
    int height = 0;
    for (Picture* p : order) {
        const int w = p->image.width() + 2 * padding;
        const int h = p->image.height() + 2 * padding;
        if (w > width)
            return -1;
        std::size_t best = skyline.size();
        int bestTop = 0;
        for (std::size_t i = 0; i < skyline.size(); ++i) {
            if (skyline[i].x + w > width)
                break;
            int top = 0;
            for (std::size_t j = i; j < skyline.size() && skyline[j].x < skyline[i].x + w; ++j)
                top = std::max(top, skyline[j].top);
            if (best == skyline.size() || top < bestTop) {
                best = i;
                bestTop = top;
            }
        }
        const int x = skyline[best].x;
        p->x = x + padding;
        p->y = bestTop + padding;
        height = std::max(height, bestTop + h);
        // The runs under the picture give way to one at its top; a run it half covers keeps the rest.
        std::vector<Span> next(skyline.begin(), skyline.begin() + static_cast<std::ptrdiff_t>(best));
        next.push_back({x, w, bestTop + h});
        for (std::size_t j = best; j < skyline.size(); ++j) {
            const int end = skyline[j].x + skyline[j].width;
            if (end <= x + w)
                continue;
            const int from = std::max(skyline[j].x, x + w);
            next.push_back({from, end - from, skyline[j].top});
        }
        skyline.clear();
        for (const Span& run : next)  // neighbours of one height become one run
            if (!skyline.empty() && skyline.back().top == run.top)
                skyline.back().width += run.width;
            else
                skyline.push_back(run);
    }
    return height;
}

std::string Number(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

int Bake(int argc, char** argv) {
    std::string name, out, rsvg = "rsvg-convert", sidecarPath;
    std::vector<fs::path> sources;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw std::runtime_error(a + " needs a value");
            return argv[++i];
        };
        if (a == "--name")
            name = value();
        else if (a == "--out")
            out = value();
        else if (a == "--rsvg")
            rsvg = value();
        else if (a == "--sidecar")
            sidecarPath = value();
        else
            sources.emplace_back(a);
    }
    if (name.empty() || out.empty() || sources.empty())
        throw std::runtime_error("usage: bake-atlas --name NAME --out DIR [--rsvg PATH] [--sidecar FILE] SVG...");

    AtlasIndex sidecar;
    if (!sidecarPath.empty() && fs::exists(sidecarPath))
        sidecar = AtlasIndex::Read(sidecarPath);
    float scale = sidecar.Number("scale", 1);
    float ppu = sidecar.Number("pixelsPerUnit", 100);
    int padding = static_cast<int>(sidecar.Number("padding", 2));

    fs::create_directories(out);
    fs::path scratch = fs::path(out) / (name + ".parts");
    fs::create_directories(scratch);

    std::sort(sources.begin(), sources.end());
    std::vector<Picture> pictures;
    for (const fs::path& svg : sources) {
        const std::string stem = svg.stem().string();
        const AtlasIndex::Entry* entry = sidecar.Find(stem);
        const float zoom = entry ? entry->Get("scale", 1, {scale})[0] : scale;
        if (!(zoom > 0))
            throw std::runtime_error(sidecarPath + ":" + std::to_string(entry->line) + ": sprite '" + stem +
                                     "' needs a positive scale");
        fs::path png = scratch / (stem + ".png");
        std::vector<std::string> args = {rsvg,        "--zoom=" + Number(zoom), "--format=png", "-o", png.string(),
                                         svg.string()};
        if (Run(args) != 0)
            throw std::runtime_error("rsvg-convert could not render " + svg.string());
        pictures.push_back({stem, zoom, Image::Load(png), 0, 0});
    }
    for (const auto& entry : sidecar.sprites) {
        bool known =
            std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == entry.name; });
        if (!known)
            throw std::runtime_error(sidecarPath + ":" + std::to_string(entry.line) + ": no picture " + entry.name +
                                     ".svg for sprite '" + entry.name + "'");
    }

    std::vector<Picture*> order;
    for (Picture& p : pictures)
        order.push_back(&p);
    std::stable_sort(order.begin(), order.end(),
                     [](const Picture* a, const Picture* b) { return a->image.height() > b->image.height(); });
    // The page is as tall as its pictures need: of the widths in steps of 64, the one that wastes
    // least, the squarer on a tie. The driver keeps every texel of it for as long as the atlas
    // lives. No side passes 4096, the largest texture that common GLES 3 hardware samples.
    constexpr int most = 4096;
    int width = 0, height = 0;
    for (int w = 64; w <= most; w += 64) {
        const int h = Pack(order, w, padding);
        if (h < 0 || h > most)
            continue;
        const auto area = static_cast<long long>(w) * h, best = static_cast<long long>(width) * height;
        if (width == 0 || area < best || (area == best && std::max(w, h) < std::max(width, height))) {
            width = w;
            height = h;
        }
    }
    if (width == 0)
        throw std::runtime_error("the pictures of " + name + " do not fit a 4096-pixel atlas");
    Pack(order, width, padding);

    Image atlas(width, height);
    for (const Picture& p : pictures)
        atlas.Paste(p.image, p.x, p.y);
    fs::path pngPath = fs::path(out) / (name + ".png");
    atlas.SavePng(pngPath);

    std::ostringstream index;
    index << "# Baked by bake-atlas; rect is x, y from the top, width, height in pixels;\n"
          << "# border is left, bottom, right, top in pixels; pivot is from the bottom-left.\n";
    index << "texture: " << name << ".png\n";
    index << "size: [" << width << ", " << height << "]\n";
    index << "pixelsPerUnit: " << Number(ppu) << "\n";
    index << "sprites:\n";
    for (const Picture& p : pictures) {
        index << "  " << p.name << ": {rect: [" << p.x << ", " << p.y << ", " << p.image.width() << ", "
              << p.image.height() << "]";
        const AtlasIndex::Entry* e = sidecar.Find(p.name);
        const float zoom = p.scale;
        if (!e || e->Get("border", 4).empty()) {  // a sliced picture is drawn in slices instead
            // Costs in baked pixels: the drawn size of a baked pixel shrinks with the scale.
            const double z = zoom;
            const std::vector<bake::PixelBox> cover = bake::Cover(p.image, {200.0 * z * z, 2.0 * z});
            for (std::size_t i = 0; i < cover.size(); ++i)
                index << (i == 0 ? ", cover: [" : ", ") << cover[i].x << ", " << cover[i].y << ", " << cover[i].width
                      << ", " << cover[i].height;
            if (!cover.empty())
                index << "]";
        }
        if (e) {
            std::vector<float> b = e->Get("border", 4);
            if (!b.empty())
                index << ", border: [" << Number(std::round(b[0] * zoom)) << ", " << Number(std::round(b[1] * zoom))
                      << ", " << Number(std::round(b[2] * zoom)) << ", " << Number(std::round(b[3] * zoom)) << "]";
            std::vector<float> pivot = e->Get("pivot", 2);
            if (!pivot.empty())
                index << ", pivot: [" << Number(pivot[0]) << ", " << Number(pivot[1]) << "]";
        }
        if (p.scale != scale)  // the same size in the world from more or fewer pixels
            index << ", pixelsPerUnit: " << Number(ppu * p.scale / scale);
        index << "}\n";
    }
    // Checked by reading it back the way the game will.
    AtlasIndex::Parse(index.str(), name + ".yaml");
    std::ofstream file(fs::path(out) / (name + ".yaml"), std::ios::binary);
    file << index.str();
    if (!file)
        throw std::runtime_error("cannot write the index of " + name);
    fs::remove_all(scratch);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Bake(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "bake-atlas: " << e.what() << "\n";
        return 1;
    }
}
