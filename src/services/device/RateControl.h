#pragma once

#include <string_view>
#include <vector>

#include "foundation/singleton/SingletonMB.h"

namespace Tavik {

enum class RatePromptType { None = 0, Once = 1, ConditionPassed = 2 };
enum class RatePromptRepeatType { Once = 0, Rated = 1 };
enum class RateCondition { LaunchTime = 0, Count = 1, Time = 2 };

/// One rule of the review prompt: seconds for the two time conditions, a number of checks for Count.
struct RatePromptRule {
    RateCondition condition = RateCondition::Count;
    int amount = 0;
};

/// The records and rules of the store-review prompt, kept in the hashed preference store.
class RateControl : public SingletonMB<RateControl> {
public:
    static constexpr std::string_view LAST_VERSION = "_RATE_LAST_VERSION";
    static constexpr std::string_view FIRST_LAUNCH_TIME = "_RATE_FIRST_LAUNCH_TIME";
    static constexpr std::string_view CHECK_COUNT = "_RATE_CHECK_COUNT";
    static constexpr std::string_view ASKED = "_RATE_ASKED";
    static constexpr std::string_view LAST_ASKED_TIME = "_RATE_LAST_ASKED_TIME";
    static constexpr std::string_view RATED = "_RATE_RATED";

    /// Seconds since the first launch of this build (0 while unknown), and since the last ask.
    int timeSinceFirstLaunch() const;
    int timeSinceLastAsked() const;
    bool asked() const;
    bool rated() const;

    /// A new build (or the first run) starts all six records afresh; the same build changes nothing.
    void Init(int version);
    /// Whether to ask now. Every rule of a ConditionPassed prompt is evaluated, also after one
    /// failed; a Count rule counts this check.
    bool ShouldPrompt(RatePromptType promptType, RatePromptRepeatType repeatType,
                      const std::vector<RatePromptRule>& rules);
    /// Opens the store page for a review of `appId` (this application when empty).
    void ShowPrompt(std::string_view appId);
};

}  // namespace Tavik
