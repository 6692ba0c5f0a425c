#pragma once

#include <string>

// Chooses the language of the run and installs its translations: the program's own texts
// and Qt's (an edit box's menu, the file dialog). strLanguage, "ru" or "en", decides when it
// is given; else the user's first language does, as Qt reads it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG): Russian, C or POSIX get the program as it was made (Russian), any
// other English. A translation that is not installed leaves those texts as they are.
void LoadTranslations(const std::string& strLanguage = {});
