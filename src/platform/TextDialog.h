#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <string>

class CWnd;

// A dialog that asks for a text of any length in a box of several lines, with OK and
// Cancel. OK hands the text to the check, which may refuse it with a message: the message is
// shown in the dialog, which stays open with the text as it was, for mending. Esc and Cancel
// leave it. Texts shown are in code page 1251; the text typed is given in UTF-8.
class CTextDialog {
public:
    CTextDialog(LPCSTR lpszTitle, LPCSTR lpszPrompt, CWnd* pParentWnd = nullptr);

    // What OK asks: an empty message takes the text, any other refuses it.
    std::function<std::string(const std::string& strUtf8)> m_check;
    // IDOK once the check took a text, IDCANCEL otherwise.
    int DoModal();
    const std::string& GetText() const { return m_strText; }

private:
    std::string m_strTitle, m_strPrompt;
    CWnd* m_pParentWnd;
    std::string m_strText;
};
