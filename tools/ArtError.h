#pragma once

#include <stdexcept>

// Any fault in an art source or the manifest. The compiler reports it and stops the build.
class ArtError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
