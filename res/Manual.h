#pragma once

// The manual page as text, in UTF-8, for the program's own help window: in Russian, or in
// English.
const char* ManualText(bool bRussian);
