#pragma once

// Resource identifiers of the program.

#define IDD_MAIN 102
#define IDI_MAIN 128
#define IDR_MAIN 129 // the main dialog's accelerators

#define IDC_ADD 1000
#define IDC_DELETE 1001
#define IDC_FIND 1002
#define IDC_HSCROLL 1003
#define IDC_VSCROLL 1004
#define IDC_KEY 1005
#define IDC_VIEW 1006
#define IDC_SOLVE 1007
#define IDC_DELETE_MARKED 1008

// Commands of the picture's context menu, each with its accelerator.
#define ID_PICTURE_COPY 32771
#define ID_PICTURE_SAVE 32772
