#pragma once

#include "platform/WinTypes.h"

#include <string>

class CWnd;

// The dialog that asks for the name of a file to save. The filter is pairs of a description
// and a pattern, each ended by '|', the list by a second '|' ("PNG (*.png)|*.png||"), in code
// page 1251. With OFN_OVERWRITEPROMPT it asks before it lets an existing file be chosen.
class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, LPCSTR lpszDefExt = nullptr, LPCSTR lpszFileName = nullptr,
                DWORD dwFlags = 0, LPCSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    // IDOK once a name is chosen, IDCANCEL otherwise.
    int DoModal();
    // The chosen path, in the file system's own encoding (not 1251: a path may hold any
    // character).
    std::string GetPathName() const { return m_strPath; }
    // Which pair of the filter was chosen, from 1.
    int GetFilterIndex() const { return m_nFilterIndex; }

private:
    std::string m_strDefExt, m_strFileName, m_strFilter;
    DWORD m_dwFlags;
    CWnd* m_pParentWnd;
    std::string m_strPath;
    int m_nFilterIndex = 1;
};
