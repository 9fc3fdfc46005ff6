#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Runs an external program and reports how it went through the log.
namespace Tavik::ProcessUtil {

/// Starts `program` directly, without a shell, so each argument reaches it exactly as given
/// (spaces and quotes included); a program without "/" is looked up on the PATH. Its standard
/// input is empty; its output and error are read to their end, both at once so that neither
/// pipe can stall it, and trimmed. The call blocks until the program closes both streams, and no
/// longer.
///
/// Logged: the warning "[CALL External Program] " with the command line first; the error text,
/// when there is one, as an error; then "SUCCESS" when the output is exactly "1", otherwise "FAIL"
/// with the output, both as warnings. A program that cannot be started, or a stream that fails,
/// is logged as an error; nothing is thrown.
void CallExternalProgram(std::string_view program, const std::vector<std::string>& arguments = {});

}  // namespace Tavik::ProcessUtil
