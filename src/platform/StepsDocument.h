#pragma once

#include "platform/SafeFile.h"
#include "platform/WinTypes.h"

#include <memory>
#include <string>
#include <vector>

// A printable document of a command's steps, written as a PDF: an A4 landscape page a step,
// each with its heading, the picture of a memory context as it is when the page is added
// (scaled to fit), and a listing with one line lit. Its texts are text, to search and copy.
// The file is chosen and replaced as CSafeFile does, when the document is closed.
class CStepsDocument {
public:
    CStepsDocument();
    ~CStepsDocument();
    CStepsDocument(const CStepsDocument&) = delete;
    CStepsDocument& operator=(const CStepsDocument&) = delete;

    // Starts the document at pszPath (its bytes as given), titled pszTitle (1251).
    BOOL Open(const char* pszPath, LPCSTR pszTitle, WriteError* pError);
    // A page: the heading (1251), the context's picture with nMargin around it, and the
    // listing (1251) with line nLit lit (-1: none).
    BOOL AddPage(HDC hDC, int nMargin, LPCSTR pszHeading, const std::vector<std::string>& listing,
                 int nLit, WriteError* pError);
    // Writes the document out; nothing is left of it on failure.
    BOOL Close(WriteError* pError);

private:
    struct Writing;
    std::unique_ptr<Writing> m_pWriting;
};
