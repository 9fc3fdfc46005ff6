/*
 * Writes a scene record as text and finds records by a linear scan.
 */
#include "ui/panels/SceneInfo.h"

#include "engine/core/Format.h"

namespace Tavik {

std::string SceneInfo::ToString() const {
    return engine::Format("name={0}, sceneName={1}, canGoBack={2}, backScene={3}, useLoading={4}", name, sceneName,
                          canGoBack, backScene, useLoading);
}

// The result points into `scenes`, so it holds only while that vector is unchanged.
const SceneInfo* SceneInfos::GetSceneInfo(std::string_view key) const {
    for (const SceneInfo& info : scenes)
        if (info.name == key)
            return &info;
    return nullptr;
}

}  // namespace Tavik
