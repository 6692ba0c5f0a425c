#pragma once

// The program's texts in the user's language. A text is written where it is used as a UTF-8
// literal in the language the program was made in (Russian), with a context that groups it,
// and comes out in code page 1251: translated when the language chosen for the run has a
// translation of it, else as written. The translation tools find every text by these names.

#include "platform/WinTypes.h"
#include "text/Cp1251.h"

#include <initializer_list>
#include <string>
#include <string_view>

// The text in the user's language (1251), kept for the whole program.
LPCSTR AfxTranslate(LPCSTR pszContext, LPCSTR pszUtf8);

// The text with %1, %2, ... replaced by the arguments in turn (each in 1251), so that a
// translation may put them in the order its language needs.
std::string AfxFormatText(std::string_view text, std::initializer_list<std::string_view> args);

// A text kept in a table or a template, whose translation is asked for where it is shown:
// the translation tools find it here under its context. The first is kept in 1251 (the
// layer translates it), the second as UTF-8 for an AfxTranslate of the same context.
#define AFX_TEXT_NOOP(context, utf8) CP1251(utf8)
#define AFX_TRANSLATE_NOOP(context, utf8) utf8

// The language the run shows its window in: "ru" or "en".
LPCSTR AfxGetLanguage();

// The terminal's texts follow the conventions of command-line tools: written in English, and
// in UTF-8 in the terminal's language: Russian under a Russian locale, else English as
// written.
LPCSTR AfxTerminalText(LPCSTR pszContext, LPCSTR pszEnglish);
#define AFX_TERMINAL_NOOP(context, english) english
// The terminal's language from now on: "ru" or "en", or empty for the user's own.
void AfxSetTerminalLanguage(LPCSTR pszLanguage);
