/*
 * Reports on stderr, then aborts, so no destructors or atexit handlers run.
 */
#include "platform/Unsupported.h"

#include <cstdio>
#include <cstdlib>

void AfxUnsupported(const char* pszCall) {
    std::fprintf(stderr, "treeview: unsupported platform call: %s\n", pszCall);
    std::abort();
}
