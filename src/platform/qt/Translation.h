#pragma once

// Qt's own texts (an edit box's menu, say) in Russian, the language of the program, when the
// translation is installed; without it they stay as they are.
void LoadQtTranslation();
