#pragma once

#include <stdexcept>

namespace Platform {

/// Something that the program cannot go on without is missing. The frame loop lets it through, and the program ends
/// with the text as its one line of complaint.
struct Fatal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace Platform
