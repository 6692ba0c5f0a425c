#pragma once

// The widget of a CPlayerBar: a row of buttons, the state, the place among the steps and the
// speed; what the step does below them; then the listing with its line lit. Private to the
// layer.

#include "platform/PlayerBar.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QSlider;
class QToolButton;

class CPlayerPanel : public QWidget {
public:
    // Each part's command reaches the dialog through send.
    CPlayerPanel(QWidget* parent, const CPlayerBar::Commands& commands,
                 std::function<void(UINT)> send);

    QToolButton* Button(UINT nID) const;
    void SetPlaying(bool bPlaying);
    void SetState(const QString& state);
    void SetSpeed(int nSpeed, int nSpeeds, const QString& text);
    int Speed() const;
    void SetPosition(int nPos, int nMax, const QString& text);
    int Position() const;
    void SetNarration(const QString& text);
    void SetListing(const QStringList& lines, int nLit);

    // What the parts show, as a user reads them.
    QString State() const;
    QString Place() const;
    QString Narration() const;
    QStringList Listing() const;
    int LitLine() const; // -1: none
    QSlider* PositionControl() const { return m_pPosition; }
    QSlider* SpeedControl() const { return m_pSpeed; }

    // The most lines a listing has room for.
    static constexpr int kListingLines = 12;

private:
    CPlayerBar::Commands m_commands;
    QToolButton* m_buttons[5] = {};
    QLabel* m_pState = nullptr;
    QSlider* m_pPosition = nullptr;
    QLabel* m_pPositionText = nullptr;
    QSlider* m_pSpeed = nullptr;
    QLabel* m_pSpeedText = nullptr;
    QLabel* m_pNarration = nullptr;
    QListWidget* m_pListing = nullptr;
};
