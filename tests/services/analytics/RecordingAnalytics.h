#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/AnalyticControl.h"
#include "services/analytics/SendingImpl.h"

/// An analytics back end that keeps each event as one line, "NAME key=value ...", installed as the
/// facade's back end while it lives.
class RecordingAnalytics : public Tavik::SendingImpl {
public:
    std::vector<std::string> events;

    static std::shared_ptr<RecordingAnalytics> Install() {
        auto impl = std::make_shared<RecordingAnalytics>();
        Tavik::AnalyticControl::Init(impl);
        return impl;
    }

protected:
    void _CustomEvent(const std::string& name, const Tavik::StringMap& map) override {
        std::string line = name;
        for (const auto& [k, v] : map)
            line += " " + k + "=" + v;
        events.push_back(line);
    }
    void SendUserId(const std::string& uid) override { events.push_back("user " + uid); }
};
