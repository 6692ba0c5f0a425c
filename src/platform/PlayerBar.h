#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

class CWnd;
class CPlayerPanel;

// A bar below a dialog's client area, as the menu bar is above it: shown, the window grows by
// its height and the client area keeps its size and its pixels. It plays a list of steps:
// buttons for the first step, a step back, play or pause, a step on and the end, each sending
// the dialog its command as the menu item of the same id does; a speed control and the place
// among the steps, each sending its command when the user moves it (the handler asks for the
// new value); the state in a word, what the step does, and a listing with one line lit.
// Texts are in code page 1251. No part of it takes the keyboard's focus.
class CPlayerBar {
public:
    // The commands of the bar's parts.
    struct Commands {
        UINT nFirst, nBack, nPlay, nNext, nLast;
        UINT nSpeed;    // the speed control moved: GetSpeed
        UINT nPosition; // the place among the steps moved: GetPosition
    };
    CPlayerBar() = default;
    ~CPlayerBar();
    CPlayerBar(const CPlayerBar&) = delete;
    CPlayerBar& operator=(const CPlayerBar&) = delete;

    // Made once; until then the bar shows nothing and its setters do nothing.
    BOOL Create(CWnd* pDialog, const Commands& commands);
    BOOL IsCreated() const { return m_pPanel != nullptr; }
    void Show(BOOL bShow);
    BOOL IsVisible() const;

    // A button's name, as a screen reader says it, and its tip.
    void SetButtonText(UINT nID, LPCSTR lpszName, LPCSTR lpszTip);
    // Whether the steps play by themselves (the play button shows pause then), and the word.
    void SetState(BOOL bPlaying, LPCSTR lpszState);
    // The speed: nSpeed of 0 .. nSpeeds - 1, and its text.
    void SetSpeed(int nSpeed, int nSpeeds, LPCSTR lpszText);
    int GetSpeed() const;
    // The place: nPos of 0 .. nMax, and its text ("step k of n").
    void SetPosition(int nPos, int nMax, LPCSTR lpszText);
    int GetPosition() const;
    void SetNarration(LPCSTR lpszText);
    // The listing's lines, and the one lit (-1: none).
    void SetListing(const std::vector<std::string>& lines, int nLit);

private:
    CPlayerPanel* m_pPanel = nullptr; // owned by the dialog's window
    CWnd* m_pDialog = nullptr;
};
