#pragma once

#include "platform/PictureExport.h"

#include <string>

// Why a picture was not written, told to the user: in the window in Russian (code page
// 1251), on the terminal in English with the file's name, as the rest of each is.
std::string WindowText(const WriteError& error);
std::string TerminalText(const WriteError& error, const std::string& strFile);
