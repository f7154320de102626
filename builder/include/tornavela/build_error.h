#pragma once

#include <stdexcept>

namespace tornavela {

// A refused or failed build. what() is the Spanish message for the user (UTF-8).
class BuildError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace tornavela
