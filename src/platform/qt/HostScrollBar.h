#pragma once

// The widget of a scroll-bar control: it reports Qt's slider actions to the dialog as scroll
// codes, a released thumb, and the end of each mouse action after Qt's own handling of the
// release. Private to the layer.

#include "platform/WinTypes.h"

#include <QScrollBar>

class CHostDialog;
class QPainter;
class QRect;
struct WndRecord;

class CHostScrollBar : public QScrollBar {
public:
    CHostScrollBar(Qt::Orientation orientation, CHostDialog* host, WndRecord* record);

protected:
    bool event(QEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // A move of the thumb repaints where it was and where it is, not the whole bar.
    void sliderChange(SliderChange change) override;

private:
    // Sends the code to the dialog as the message of this bar's orientation.
    void Report(UINT code, int pos);
    void RaisedBox(QPainter& painter, const QRect& r) const;
    void Arrow(QPainter& painter, const QRect& r, bool bForward) const;

    QRect ThumbRect() const;

    CHostDialog* m_pHost;
    WndRecord* m_pRecord;
    QRect m_thumbPainted; // where the last paint drew the thumb
};
