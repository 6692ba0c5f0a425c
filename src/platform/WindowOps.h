#pragma once

// The Qt side of the window functions: geometry, visibility, state, invalidation and the
// message box of a window record, so that the wrappers need no widget class. Private to
// the layer.

#include "platform/WinTypes.h"

namespace windowops {

// The control nID of the dialog hDialog belongs to, or null.
HWND Child(HWND hDialog, UINT nID);

// The window's rectangle in screen coordinates: a top-level window with its frame.
RECT WindowRect(HWND hWnd);
// The window's client rectangle; left and top are 0.
RECT ClientRect(HWND hWnd);
// A point in screen coordinates, in the window's client coordinates.
POINT FromScreen(HWND hWnd, POINT pt);
// Moves and sizes a control within its dialog; a top-level window is not moved.
void MoveControl(HWND hWnd, const RECT& rc, bool bRepaint);
// Shows or hides the window; returns whether it was shown before.
bool SetShown(HWND hWnd, bool bShow);
bool IsMinimized(HWND hWnd);
// Whether a top-level window's frame offers the maximise box.
void SetMaximizeBox(HWND hWnd, bool bOn);
// Marks a rectangle of the dialog's client surface (all of it for null) for repainting.
void InvalidateClient(HWND hDialog, LPCRECT lpRect);
// Fills the window with its own background colour through the paint context.
void EraseBackground(HWND hWnd, HDC hDC);
// Sets the big (ICON_BIG) or small icon of a dialog.
void SetIcon(HWND hDialog, WPARAM which, HICON hIcon);
// A modal message box owned by the window, with one OK button and no icon.
void ShowMessageBox(HWND hOwner, LPCSTR lpszText, LPCSTR lpszCaption);

} // namespace windowops
