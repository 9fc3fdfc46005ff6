#pragma once

#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "storage/convert/ConvertUtil.h"

namespace Tavik {

/// The pending result of an awaitable download: await it in a routine (`co_await *task`), then
/// read either the bytes or the error. It completes on the frame loop.
class ByteTask : public engine::CustomWait {
public:
    bool KeepWaiting() override { return !done; }

    bool IsDone() const { return done; }
    /// Done with an error, a cancellation included.
    bool IsFaulted() const { return done && faulted; }
    bool IsCancelled() const { return done && cancelled; }
    /// The received bytes; empty unless done without error.
    const Bytes& result() const { return bytes; }
    /// The platform's error text of a failed download, "Cancelled" for a cancelled one.
    const std::string& error() const { return message; }

    // Completed by the request layer.
    void Complete(Bytes received) {
        bytes = std::move(received);
        done = true;
    }
    void Fault(std::string error, bool wasCancelled = false) {
        message = std::move(error);
        faulted = true;
        cancelled = wasCancelled;
        done = true;
    }

private:
    Bytes bytes;
    std::string message;
    bool done = false;
    bool faulted = false;
    bool cancelled = false;
};

using ByteTaskPtr = std::shared_ptr<ByteTask>;

}  // namespace Tavik
