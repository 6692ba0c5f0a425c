#pragma once

#include "platform/Afx.h"

// The application: it runs the main dialog once and ends when the dialog ends.
class CMainApp : public CWinApp {
public:
    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};
