#include "storage/snapshot/PersistentFiles.h"

#include <stdexcept>

namespace Tavik {

namespace {
std::shared_ptr<PersistentFiles>& Installed() {
    static std::shared_ptr<PersistentFiles> files;
    return files;
}
}  // namespace

PersistentFiles& PersistentFiles::instance() {
    if (!Installed())
        throw std::logic_error("No persistent files are connected for the data snapshot");
    return *Installed();
}

void PersistentFiles::Install(std::shared_ptr<PersistentFiles> files) {
    Installed() = std::move(files);
}

}  // namespace Tavik
