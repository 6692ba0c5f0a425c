#pragma once

#include <QWidget>

class CHostDialog;

// The dialog's client surface: an opaque layer beneath every control, covering the whole
// client area. What the dialog paints on it reaches the screen as it is (the group box above
// it draws only its frame and title); the rest of it is the dialog's own colour, so nothing
// has to be painted under it. Private to the layer.
class CClientSurface : public QWidget {
public:
    explicit CClientSurface(CHostDialog* host);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    CHostDialog* m_pHost;
};
