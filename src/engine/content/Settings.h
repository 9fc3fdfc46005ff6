#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Tracked.h"

namespace engine {

/// Base of a settings asset: a record of authored values loaded from "settings/<Name>.yaml" by
/// `Resources::LoadSettings`. A missing file gives the constructor defaults.
class Settings : public Tracked {
public:
    virtual void Describe(Fields& fields) = 0;
};

}  // namespace engine
