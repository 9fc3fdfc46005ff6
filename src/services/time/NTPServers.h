#pragma once

#include <string>
#include <vector>

#include "foundation/singleton/SingletonSO.h"

namespace Tavik {

/// The time servers asked for network time, in the order of preference: one list for most of
/// the world, one for mainland China and Taiwan. Authored as "settings/NTPServers.yaml".
class NTPServers : public SingletonSO<NTPServers> {
public:
    std::vector<std::string> globalServers = {"time.google.com",  "time1.google.com", "time2.google.com",
                                              "time3.google.com", "time4.google.com", "time.cloudflare.com",
                                              "time.apple.com",   "time.windows.com", "time.facebook.com"};
    std::vector<std::string> chinaServers = {"cn.pool.ntp.org",   "0.cn.pool.ntp.org", "1.cn.pool.ntp.org",
                                             "2.cn.pool.ntp.org", "3.cn.pool.ntp.org", "tw.pool.ntp.org",
                                             "0.tw.pool.ntp.org", "1.tw.pool.ntp.org", "2.tw.pool.ntp.org"};

    void Describe(engine::Fields& fields) override {
        fields("globalServers", globalServers)("chinaServers", chinaServers);
    }
};

}  // namespace Tavik
