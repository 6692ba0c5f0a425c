#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <memory>
#include <string>

class CWnd;
struct TextWndRecord; // the layer's own

// A window beside its parent that shows a text the user may read, select and copy, and that
// a screen reader reads line by line. It is modeless: the parent goes on working while it is
// open. Its size and place are kept in the settings under its name.
class CTextWnd {
public:
    CTextWnd();
    ~CTextWnd();
    CTextWnd(const CTextWnd&) = delete;
    CTextWnd& operator=(const CTextWnd&) = delete;

    // The title and the Copy button's text in code page 1251; copy gives the whole text
    // that Copy (the button, or Ctrl+C in the window) puts on the clipboard, in 1251, which may
    // be longer than what is shown.
    BOOL Create(CWnd* pParentWnd, LPCSTR lpszName, LPCSTR lpszTitle, LPCSTR lpszCopy,
                std::function<std::string()> copy);
    // The text shown, in 1251.
    void SetText(LPCSTR lpszText);
    std::string GetText() const;
    void ShowWindow(BOOL bShow);
    BOOL IsWindowVisible() const;
    // Puts the whole text on the clipboard.
    void Copy();

private:
    // Keeps the window's size and place in the settings.
    void StoreGeometry() const;

    std::unique_ptr<TextWndRecord> m_pRecord;
};
