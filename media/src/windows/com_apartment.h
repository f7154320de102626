#pragma once

// COM on the calling thread for as long as this lives. The sound module runs on whatever thread
// asks: the wizard's interface thread, which Qt has already made a single-threaded apartment,
// or a worker thread, where nothing has; both kinds serve Media Foundation and SAPI.

#include "tornavela/windows_header.h"

#include <objbase.h>

namespace tornavela::media {

class ComApartment
{
public:
    ComApartment() : result_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ComApartment(const ComApartment &) = delete;
    ComApartment &operator=(const ComApartment &) = delete;
    ~ComApartment()
    {
        // RPC_E_CHANGED_MODE: the thread was already in an apartment of the other kind, which
        // is still joined and not ours to leave.
        if (SUCCEEDED(result_))
            CoUninitialize();
    }

    bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }

private:
    HRESULT result_;
};

// A function of a system DLL, found at run time: a DLL that some editions of Windows lack
// would otherwise keep the whole module from loading.
template <typename Function> Function systemFunction(HMODULE library, const char *name)
{
    if (!library)
        return nullptr;
    // Through the generic function pointer type, which GCC lets any function pointer become.
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

} // namespace tornavela::media
