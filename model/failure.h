#pragma once
// A failure of an action (conversion, data file, computation, printing). Its
// text is what the error box shows; the action stops where it is thrown, and
// the values stored before stay in the model.

#include <stdexcept>
#include <string>

class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The standard texts of the failures that more than one place raises.
namespace FailureText {
inline constexpr const char* DivisionByZero = "Floating point division by zero";
inline constexpr const char* InvalidOperation = "Invalid floating point operation";
inline constexpr const char* Overflow = "Floating point overflow";
inline constexpr const char* InvalidNumericInput = "Invalid numeric input";
inline constexpr const char* FileNotFound = "File not found";
inline constexpr const char* FileAccessDenied = "File access denied";
inline constexpr const char* DiskFull = "Disk full";
}  // namespace FailureText
