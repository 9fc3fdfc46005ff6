#include "services/device/RateControl.h"

#include "engine/core/Log.h"
#include "foundation/time/TimeUtil.h"
#include "storage/device/EngineUtil.h"
#include "storage/prefs/EncryptedPrefStore.h"

namespace Tavik {
namespace {

int Since(std::string_view key) {
    const int then = EncryptedPrefStore::GetInt(key, 0);
    return then == 0 ? 0 : TimeUtil::GetTimeStamp() - then;
}

}  // namespace

int RateControl::timeSinceFirstLaunch() const {
    return Since(FIRST_LAUNCH_TIME);
}
int RateControl::timeSinceLastAsked() const {
    return Since(LAST_ASKED_TIME);
}
bool RateControl::asked() const {
    return EncryptedPrefStore::GetInt(ASKED, 0) == 1;
}
bool RateControl::rated() const {
    return EncryptedPrefStore::GetInt(RATED, 0) == 1;
}

void RateControl::Init(int version) {
    const bool sameBuild = EncryptedPrefStore::GetInt(LAST_VERSION, 0) == version;
    if (!sameBuild)
        EncryptedPrefStore::SetInt(LAST_VERSION, version);
    if (sameBuild && EncryptedPrefStore::GetInt(FIRST_LAUNCH_TIME, 0) != 0)
        return;
    EncryptedPrefStore::SetInt(FIRST_LAUNCH_TIME, TimeUtil::GetTimeStamp());
    EncryptedPrefStore::SetInt(CHECK_COUNT, 0);
    EncryptedPrefStore::SetInt(ASKED, 0);
    EncryptedPrefStore::SetInt(LAST_ASKED_TIME, 0);
    EncryptedPrefStore::SetInt(RATED, 0);
}

bool RateControl::ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                               const std::vector<RatePromptRule>& rules) {
    switch (promptType) {
        case RatePromptType::None: return false;
        case RatePromptType::Once: return repeatType == RatePromptRepeatType::Rated ? !rated() : !asked();
        case RatePromptType::ConditionPassed: break;
    }
    if (rated() || (repeatType == RatePromptRepeatType::Once && asked()))
        return false;
    bool result = true;
    for (const auto& rule : rules) {
        bool passed = false;
        switch (rule.condition) {
            case RateCondition::Count: {
                const int count =
                    EncryptedPrefStore::SetInt(CHECK_COUNT, EncryptedPrefStore::GetInt(CHECK_COUNT, 0) + 1);
                passed = count >= rule.amount;
                if (passed && result && repeatType == RatePromptRepeatType::Rated)
                    EncryptedPrefStore::SetInt(CHECK_COUNT, 0);
                break;
            }
            case RateCondition::Time:
                passed = timeSinceLastAsked() >= rule.amount;
                if (passed && result && repeatType == RatePromptRepeatType::Rated)
                    EncryptedPrefStore::SetInt(LAST_ASKED_TIME, TimeUtil::GetTimeStamp());
                break;
            case RateCondition::LaunchTime: passed = timeSinceFirstLaunch() >= rule.amount; break;
        }
        result = result && passed;
    }
    return result;
}

void RateControl::ShowPrompt(std::string_view appId) {
    engine::Log::Info("[TAVIK::RateControl] ShowPrompt:: " +
                      EngineUtil::GetMarketReviewURL(appId.empty() ? EngineUtil::GetApplicationID() : appId));
    EngineUtil::OpenMarketForReview(appId);
}

}  // namespace Tavik
