# What a packager sees at the end of configure: each optional part, on or off, and why it is off;
# then any optional package not found, and what it is for.

# name: the part; option: the variable that turns it on; description; then the reason it is off.
function(tornavela_feature name option description whyOff)
    if(${option})
        add_feature_info(${name} ${option} "${description}")
    else()
        add_feature_info(${name} ${option} "${description}; off: ${whyOff}")
    endif()
endfunction()

tornavela_feature(Wizard TORNAVELA_BUILD_GUI "tornavela, the wizard"
    "-DTORNAVELA_BUILD_GUI=OFF was given")
tornavela_feature(Conversions TORNAVELA_BUILD_MEDIA
    "photos and voice notes converted on the way in, spoken names (the sound libraries in a module loaded on the first sound to convert)"
    "-DTORNAVELA_BUILD_MEDIA=OFF was given; the wizard and the command take only GIF and BMP within 148 x 84, PCM WAV and MIDI, and refuse the rest")
tornavela_feature(Tests TORNAVELA_BUILD_TESTS "the tests, run by ctest"
    "not asked for (-DTORNAVELA_BUILD_TESTS=ON; the presets ask)")
tornavela_feature(Benchmarks TORNAVELA_BUILD_BENCHMARKS "the builder's and the media intake's benchmarks"
    "not asked for (-DTORNAVELA_BUILD_BENCHMARKS=ON; the presets ask)")
if(WIN32)
    set(whyOff "manual pages are not made for Windows")
else()
    set(whyOff "not asked for (-DTORNAVELA_BUILD_MANUALS=ON; the presets ask)")
endif()
tornavela_feature(Manuals TORNAVELA_BUILD_MANUALS "the Spanish manual pages, from scdoc" "${whyOff}")
if(NOT TORNAVELA_BUILD_TESTS)
    set(whyOff "it runs among the tests, which are off")
elseif(CMAKE_CROSSCOMPILING)
    set(whyOff "not in a cross build")
else()
    set(whyOff "-DTORNAVELA_CHECK_NAMING=OFF was given")
endif()
tornavela_feature(NamingCheck TORNAVELA_CHECK_NAMING
    "the naming check (run-clang-tidy with .clang-tidy) as the test naming_check" "${whyOff}")
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(whyOff "not asked for, and they need clang with libFuzzer (the fuzz preset)")
else()
    set(whyOff "not asked for (-DTORNAVELA_BUILD_FUZZERS=ON; the fuzz preset asks)")
endif()
tornavela_feature(Fuzzers TORNAVELA_BUILD_FUZZERS "the readers' libFuzzer targets (scripts/fuzz.sh)"
    "${whyOff}")

set_package_properties(Fontconfig PROPERTIES
    PURPOSE "the font configuration read while the splash is built (start-up speed)")

feature_summary(WHAT ENABLED_FEATURES DISABLED_FEATURES PACKAGES_NOT_FOUND QUIET_ON_EMPTY)
