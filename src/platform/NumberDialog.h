#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CWnd;

// A dialog that asks for whole numbers, each in a box of its own beside its label, within its
// range. OK can be chosen only while every box holds a number of its range; Esc and Cancel
// leave the numbers as they were. Texts in code page 1251; '&' marks a label's mnemonic,
// which moves to its box.
class CNumberDialog {
public:
    explicit CNumberDialog(LPCSTR lpszTitle, CWnd* pParentWnd = nullptr);

    // Adds a box, which starts with nValue; returns its index.
    int AddField(LPCSTR lpszLabel, DWORD nMin, DWORD nMax, DWORD nValue);
    // Adds a box that starts empty and may be left so; returns its index.
    int AddOptionalField(LPCSTR lpszLabel, DWORD nMin, DWORD nMax);
    // IDOK once numbers are chosen, IDCANCEL otherwise.
    int DoModal();
    DWORD GetValue(int nField) const { return m_fields[static_cast<std::size_t>(nField)].nValue; }
    // Whether the box holds a number (an optional one may be left empty).
    BOOL HasValue(int nField) const { return m_fields[static_cast<std::size_t>(nField)].bGiven; }

private:
    struct Field {
        std::string strLabel;
        DWORD nMin, nMax, nValue;
        bool bOptional = false;
        bool bGiven = true;
    };
    std::string m_strTitle;
    CWnd* m_pParentWnd;
    std::vector<Field> m_fields;
};
