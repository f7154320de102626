#pragma once

// <windows.h> without its min and max macros or the parts of the API the programs never use.
// MinGW's standard library headers may have defined either setting already.

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif
