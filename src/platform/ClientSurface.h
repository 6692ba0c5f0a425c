#pragma once

#include <QWidget>

class CHostDialog;

// The dialog's client surface: a transparent layer above every control, so that what the
// dialog paints reaches the screen as it is, whatever the style draws beneath (a style may
// tint what is painted under a group box). Private to the layer.
class CClientSurface : public QWidget {
public:
    explicit CClientSurface(CHostDialog* host);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CHostDialog* m_pHost;
};
