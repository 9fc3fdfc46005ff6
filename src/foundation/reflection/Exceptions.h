#pragma once

#include <stdexcept>
#include <string>

/// The framework's exceptions for member lookups by name and for numeric wrappers.
namespace Tavik {

class FieldNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PropertyNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PropertyOrFieldNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NumericTypeExpectedException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value that cannot be turned into the type asked for.
class InvalidCastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Tavik
