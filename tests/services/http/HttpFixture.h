#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "platform/http/LocalHttpServer.h"
#include "services/ServicesFixture.h"
#include "services/analytics/AnalyticControl.h"
#include "services/analytics/AnalyticsImpl.h"
#include "services/providers/AssetFolders.h"

/// Keeps the custom exceptions reported to analytics as "name|reason|stack".
class ExceptionLog : public Tavik::AnalyticsImpl {
public:
    std::vector<std::string> lines;
    using Tavik::AnalyticsImpl::RecordCustomException;
    void RecordCustomException(const std::string& name, const std::string& reason,
                               const std::string& stackTrace) override {
        lines.push_back(name + "|" + reason + "|" + stackTrace);
    }
};

/// The services on a manual clock, a local HTTP server and a persistent folder of the test's own.
class HttpTest : public ServicesTest {
protected:
    HttpTest() {
        folder = std::filesystem::temp_directory_path() / ("gorpy-http-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        Tavik::AssetFolders::SetPersistentDataPath(folder);
        Tavik::AnalyticControl::Init(exceptions);
    }
    ~HttpTest() override { std::filesystem::remove_all(folder); }

    /// How many requests the server saw for paths starting with `prefix`.
    int Hits(const std::string& prefix) const { return server.Hits(prefix); }

    LocalHttpServer server;
    std::filesystem::path folder;
    std::shared_ptr<ExceptionLog> exceptions = std::make_shared<ExceptionLog>();
};
