#pragma once

// A call the layer does not provide stops the program with the call's name, rather than
// doing nothing in silence.
[[noreturn]] void AfxUnsupported(const char* pszCall);
