/*
 * Readable type names come from demangling the ABI name; the short form cuts that text after its
 * last outer "::".
 */
#include "foundation/reflection/TypeName.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Tavik {

std::string FullTypeName(const std::type_info& type) {
    if (type == typeid(std::string))
        return "std::string";
    int status = 0;
    // The demangler allocates its buffer with malloc, hence std::free as the deleter. If
    // demangling fails, the raw ABI name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // The last "::" outside template arguments.
    int depth = 0;
    // For "A::B<C::D>" start becomes 3 and the inner "::" is ignored at depth 1, giving "B<C::D>".
    std::size_t start = 0;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full[i] == '<')
            ++depth;
        else if (full[i] == '>')
            --depth;
        else if (depth == 0 && full[i] == ':' && i + 1 < full.size() && full[i + 1] == ':')
            start = i + 2;
    }
    return full.substr(start);
}

}  // namespace Tavik
