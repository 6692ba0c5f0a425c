#include "res/Manual.h"

// Made at build time from the manual pages (cmake/Install.cmake).
extern const unsigned char kManual_en[];
extern const unsigned char kManual_ru[];

const char* ManualText(bool bRussian) {
    return reinterpret_cast<const char*>(bRussian ? kManual_ru : kManual_en);
}
