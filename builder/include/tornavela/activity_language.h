#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tornavela {

// The language a package's activities speak to the children: their titles, instructions and
// messages, the praise they play, and the web version's buttons and notes. Spanish packages are
// what they have always been.
enum class ActivityLanguage
{
    Spanish,
    Catalan,
    Galician,
    Basque,
    English,
};

inline constexpr std::array<ActivityLanguage, 5> ActivityLanguages{
    ActivityLanguage::Spanish, ActivityLanguage::Catalan, ActivityLanguage::Galician,
    ActivityLanguage::Basque, ActivityLanguage::English};

// ISO 639-1: "es", "ca", "gl", "eu", "en".
constexpr std::string_view languageCode(ActivityLanguage language)
{
    switch (language) {
    case ActivityLanguage::Spanish:
        return "es";
    case ActivityLanguage::Catalan:
        return "ca";
    case ActivityLanguage::Galician:
        return "gl";
    case ActivityLanguage::Basque:
        return "eu";
    case ActivityLanguage::English:
        return "en";
    }
    return "es";
}

// Empty for a code that is not one of the five (exact, lower case).
constexpr std::optional<ActivityLanguage> activityLanguageFromCode(std::string_view code)
{
    for (ActivityLanguage language : ActivityLanguages) {
        if (languageCode(language) == code)
            return language;
    }
    return std::nullopt;
}

} // namespace tornavela
