#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/singleton/SingletonSO.h"

namespace Tavik {

/// One scene the game can change to, authored in the scene table.
struct SceneInfo {
    /// The key callers use, such as "Title" or "Game".
    std::string name;
    /// The engine scene loaded for the key.
    std::string sceneName;
    /// The back key on the scene's root panel goes to `backScene`; otherwise it quits the application.
    bool canGoBack = false;
    std::string backScene;
    /// The loading screen covers the change into this scene.
    bool useLoading = false;

    void Describe(engine::Fields& fields) {
        fields("name", name)("sceneName", sceneName)("canGoBack", canGoBack)("backScene", backScene)("useLoading",
                                                                                                     useLoading);
    }
    /// "name=Title, sceneName=Title, canGoBack=True, backScene=Splash, useLoading=False"
    std::string ToString() const;
};

/// The scene table, loaded as the settings asset "SceneInfos".
class SceneInfos : public SingletonSO<SceneInfos> {
public:
    std::vector<SceneInfo> scenes;
    /// The key of the title scene.
    std::string titleSceneType;

    void Describe(engine::Fields& fields) override { fields("scenes", scenes)("titleSceneType", titleSceneType); }

    /// The first record whose key is exactly `key`, or null.
    const SceneInfo* GetSceneInfo(std::string_view key) const;
    /// The record of `titleSceneType`, or null when the table has none.
    const SceneInfo* titleSceneInfo() const { return GetSceneInfo(titleSceneType); }
};

}  // namespace Tavik
