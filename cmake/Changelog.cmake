# Reads CHANGELOG.md: each release is a heading "## VERSION — YYYY-MM-DD" followed by its
# changes, one "- " item each, continued on lines indented by two spaces. Used at configure
# time (release date of the manual pages) and by debian-changelog.cmake at build time.

# Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
function(tornavela_days_from_civil year month day outVar)
    math(EXPR y "${year}")
    if(month LESS_EQUAL 2)
        math(EXPR y "${y} - 1")
        math(EXPR shiftedMonth "${month} + 9")
    else()
        math(EXPR shiftedMonth "${month} - 3")
    endif()
    math(EXPR era "${y} / 400")
    math(EXPR yearOfEra "${y} - ${era} * 400")
    math(EXPR dayOfYear "(153 * ${shiftedMonth} + 2) / 5 + ${day} - 1")
    math(EXPR dayOfEra
         "${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear}")
    math(EXPR days "${era} * 146097 + ${dayOfEra} - 719468")
    set(${outVar} ${days} PARENT_SCOPE)
endfunction()

# "Sat, 12 Dec 2026 00:00:00 +0000", the date form of Debian changelogs.
function(tornavela_rfc2822_date year month day outVar)
    tornavela_days_from_civil(${year} ${month} ${day} days)
    math(EXPR weekday "(${days} + 4) % 7") # 1970-01-01 was a Thursday
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(GET weekdays ${weekday} weekdayName)
    math(EXPR monthIndex "${month} - 1")
    list(GET months ${monthIndex} monthName)
    set(${outVar} "${weekdayName}, ${day} ${monthName} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

set(TORNAVELA_RELEASE_HEADING
    "^## ([0-9][0-9A-Za-z.+~]*) (—|-) ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")

# Version and date (seconds since 1970, at midnight UTC) of the newest release.
function(tornavela_read_release changelog versionVar epochVar)
    file(STRINGS ${changelog} headings REGEX "^## " ENCODING UTF-8)
    list(GET headings 0 newest)
    if(NOT newest MATCHES "${TORNAVELA_RELEASE_HEADING}")
        message(FATAL_ERROR "${changelog}: \"${newest}\" is not \"## VERSION — YYYY-MM-DD\"")
    endif()
    set(version ${CMAKE_MATCH_1})
    tornavela_days_from_civil(${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} days)
    math(EXPR epoch "${days} * 86400")
    set(${versionVar} ${version} PARENT_SCOPE)
    set(${epochVar} ${epoch} PARENT_SCOPE)
endfunction()

# The whole changelog in Debian's format, newest release first. The text is walked line by
# line with string(FIND) rather than as a CMake list, which would split at its semicolons.
function(tornavela_debian_changelog changelog package maintainer outVar)
    file(READ ${changelog} text)
    set(result "")
    set(inRelease FALSE)
    set(trailer "")
    set(lineNumber 0)
    while(NOT text STREQUAL "")
        string(FIND "${text}" "\n" end)
        if(end EQUAL -1)
            set(line "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${end} line)
            math(EXPR next "${end} + 1")
            string(SUBSTRING "${text}" ${next} -1 text)
        endif()
        math(EXPR lineNumber "${lineNumber} + 1")
        string(REPLACE "`" "" line "${line}")

        if(line MATCHES "${TORNAVELA_RELEASE_HEADING}")
            tornavela_rfc2822_date(${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5} date)
            string(APPEND result
                   "${trailer}${package} (${CMAKE_MATCH_1}) unstable; urgency=medium\n\n")
            set(trailer "\n -- ${maintainer}  ${date}\n\n")
            set(inRelease TRUE)
            continue()
        endif()
        if(NOT inRelease OR line STREQUAL "")
            continue()
        endif()
        if(line MATCHES "^- (.*)$")
            set(line "  * ${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ ].*)$")
            set(line "    ${CMAKE_MATCH_1}")
        else()
            message(FATAL_ERROR "${changelog}:${lineNumber}: a change is a \"- \" item, "
                                "continued on lines indented by two spaces")
        endif()
        string(APPEND result "${line}\n")
    endwhile()
    if(NOT inRelease)
        message(FATAL_ERROR "${changelog}: no \"## VERSION — YYYY-MM-DD\" heading")
    endif()
    string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
    set(${outVar} "${result}${trailer}" PARENT_SCOPE)
endfunction()
