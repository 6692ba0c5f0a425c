#pragma once

#include "platform/WinTypes.h"

#include <string>

class CWnd;

// The dialog that asks for a file to open (an existing one) or the name of a file to save. The
// filter is pairs of a description and a pattern, each ended by '|', the list by a second '|'
// ("PNG (*.png)|*.png||"), in code page 1251. A name typed without an extension gets the
// chosen pattern's, or lpszDefExt for a pattern of any name ("*"). With OFN_OVERWRITEPROMPT
// the save dialog asks before it lets an existing file be chosen.
class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = 0, LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    // IDOK once a name is chosen, IDCANCEL otherwise.
    int DoModal();
    // The chosen path, in the file system's own encoding (not 1251: a path may hold any
    // character).
    std::string GetPathName() const { return m_strPath; }
    // The chosen file's name, without its folder, in code page 1251 (a character the code
    // page lacks becomes '?'), for the user to read.
    std::string GetFileName() const { return m_strFileName1251; }
    // Which pair of the filter was chosen, from 1.
    int GetFilterIndex() const { return static_cast<int>(m_ofn.nFilterIndex); }

    // What the dialog starts with: the folder it shows (in the file system's own encoding;
    // null for the current one), the pair of the filter chosen, from 1, and its title (1251;
    // null for the platform's own). After DoModal, nFilterIndex is the pair chosen.
    struct {
        const char* lpstrInitialDir = nullptr;
        DWORD nFilterIndex = 1;
        const char* lpstrTitle = nullptr;
    } m_ofn;

private:
    std::string m_strDefExt, m_strFileName, m_strFilter;
    DWORD m_dwFlags;
    CWnd* m_pParentWnd;
    BOOL m_bOpenFileDialog;
    std::string m_strPath;
    std::string m_strFileName1251;
};
