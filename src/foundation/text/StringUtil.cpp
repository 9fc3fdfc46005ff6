/*
 * Forwards argument lists and braced path parts to the general formatting and joining code.
 */
#include "foundation/text/StringUtil.h"

namespace Tavik::StringUtil {

std::string Format(std::string_view format, std::span<const engine::FormatArg> args) {
    if (format.empty() || args.empty())
        return {};
    return engine::FormatList(format, args);
}

std::string Combine(std::initializer_list<std::string_view> parts) {
    // The span selects the range template; passing `parts` itself would call this overload again
    // without end.
    return Combine(std::span<const std::string_view>(parts.begin(), parts.size()));
}

}  // namespace Tavik::StringUtil
