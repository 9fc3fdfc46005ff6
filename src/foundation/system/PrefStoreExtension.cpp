#include "foundation/system/PrefStoreExtension.h"

#include "platform/Prefs.h"

namespace Tavik::PrefStoreExtension {

void SetBool(std::string_view key, bool value) {
    platform::Prefs::instance().SetInt(key, value ? 1 : 0);
}

bool GetBool(std::string_view key, bool defaultValue) {
    const platform::Prefs& prefs = platform::Prefs::instance();
    if (!prefs.HasKey(key))
        return defaultValue;
    return prefs.GetInt(key) == 1;
}

}  // namespace Tavik::PrefStoreExtension
