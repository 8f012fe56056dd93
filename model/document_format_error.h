#pragma once
// The error that the document readers throw at a damaged file. It carries the reason; the file
// reader adds the line at which the reading stopped and shows one message.

#include <stdexcept>
#include <string>

namespace tessra {

class DocumentFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reasons shared by several readers.
inline constexpr const char* kReasonEndsEarly = "the file ends early";
inline constexpr const char* kReasonBrokenNumber = "a number is broken";

}  // namespace tessra
