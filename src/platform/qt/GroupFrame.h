#pragma once

// The widget of a group box: an etched frame with its title at the top left. A style's own
// group box redraws its whole panel and re-lays its title out on every paint, also when only
// its inside is being repainted; this one draws only the parts of its frame and title that
// the paint reaches. Private to the layer.

#include <QWidget>

#include <functional>

class CGroupFrame : public QWidget {
public:
    CGroupFrame(const QString& title, QWidget* parent);

    QString Title() const { return m_title; }
    // A new title, told to a screen reader when bTell.
    void SetTitle(const QString& title, bool bTell);
    // Tells a screen reader that the title and the contents changed.
    void TellReader();
    // Called with each frame a screen reader is told of, after it is told: a way to hear
    // what a reader hears where no reader runs.
    static inline void (*s_pOnTold)(const CGroupFrame&) = nullptr;
    // What a screen reader says of the frame's contents, asked for only when it reads it.
    QString Description() const { return m_describe ? m_describe() : QString(); }
    void SetDescriber(std::function<QString()> describe) { m_describe = std::move(describe); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    // Where the title goes, measured when the title or the font changes, not at every paint.
    void Measure();

    QString m_title;
    QRect m_titleRect;
    int m_nFrameTop = 0; // the frame's top line, through the middle of the title
    std::function<QString()> m_describe;
};
