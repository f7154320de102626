#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace tornavela {

// A refused or failed build. what() is the Spanish message for the user (UTF-8).
class BuildError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// How messages quote a name: «name».
inline std::string inQuotes(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

} // namespace tornavela
