#include "platform/TextWnd.h"

#include "platform/WinApp.h"
#include "platform/Wnd.h"
#include "platform/qt/HostDialog.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/Records.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The window: a read-only text and a Copy button; Ctrl+C copies the whole text, not only
// what is selected.
class CTextWindow : public QWidget {
public:
    CTextWindow(QWidget* parent, std::function<void()> copy, std::function<void()> hidden)
        : QWidget(parent, Qt::Window), m_copy(std::move(copy)), m_hidden(std::move(hidden)) {
        auto* layout = new QVBoxLayout(this);
        m_pText = new QPlainTextEdit(this);
        m_pText->setReadOnly(true);
        m_pText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        // Long lines wrap at the window's width, whatever its size.
        m_pText->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        m_pText->installEventFilter(this);
        layout->addWidget(m_pText);
        m_pButton = new QPushButton(this);
        m_pButton->installEventFilter(this);
        layout->addWidget(m_pButton, 0, Qt::AlignRight);
        connect(m_pButton, &QPushButton::clicked, this, [this] { m_copy(); });
        resize(480, 420);
    }
    QPlainTextEdit* Text() const { return m_pText; }
    QPushButton* Button() const { return m_pButton; }

protected:
    void hideEvent(QHideEvent* e) override {
        m_hidden(); // its size and place, kept for the next time
        QWidget::hideEvent(e);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::Copy)) {
                if (event->type() == QEvent::KeyPress)
                    m_copy();
                event->accept();
                return true;
            }
            if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Escape &&
                key->modifiers() == Qt::NoModifier) {
                close(); // as Esc closes the dialog it is pressed in
                return true;
            }
            // The program's keys work here as in the dialog: F1, F2, Ctrl+T and the others.
            if (auto* host = dynamic_cast<CHostDialog*>(parentWidget());
                event->type() == QEvent::KeyPress && host != nullptr && host->TranslateKey(key))
                return true;
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* m_pText = nullptr;
    QPushButton* m_pButton = nullptr;
    std::function<void()> m_copy;
    std::function<void()> m_hidden;
};

// Where window goes beside the parent's window: on its right, else on its left, below or above
// it, on the parent's screen and clear of the parent, and of the parent's other windows where
// it can be; the top left of the screen's room failing all.
QPoint PlaceBeside(const QWidget& parent, const QWidget& window) {
    const QRect screen = parent.screen()->availableGeometry(), owner = parent.frameGeometry();
    const QSize size = window.frameGeometry().size();
    std::vector<QRect> others;
    for (const QWidget* w : parent.findChildren<QWidget*>())
        if (w != &window && w->isWindow() && w->isVisible())
            others.push_back(w->frameGeometry());
    const QPoint at[] = {
        {owner.right() + 1, owner.top()},
        {owner.left() - size.width(), owner.top()},
        {owner.left(), owner.bottom() + 1},
        {owner.left(), owner.top() - size.height()},
    };
    for (const bool bClearOfOthers : {true, false})
        for (const QPoint& p : at) {
            // Moved onto the screen along the side it keeps, then checked clear of the parent.
            const QRect r(
                QPoint(std::clamp(p.x(), screen.left(), screen.right() - size.width() + 1),
                       std::clamp(p.y(), screen.top(), screen.bottom() - size.height() + 1)),
                size);
            const bool bOverOther = std::any_of(others.begin(), others.end(),
                                                [&](const QRect& o) { return o.intersects(r); });
            if (screen.contains(r) && !r.intersects(owner) && !(bClearOfOthers && bOverOther))
                return r.topLeft();
        }
    return screen.topLeft();
}

} // namespace

// The window, a child of the parent's window (which may destroy it first), and what it
// keeps.
struct TextWndRecord {
    QPointer<QWidget> window;
    bool bPlaced = false; // shown at a place of its own, or one kept from before
    std::string strName;
    std::function<std::string()> copy;
};

CTextWnd::CTextWnd() : m_pRecord(std::make_unique<TextWndRecord>()) {}

// Deletes the window, whose callbacks hold this object's address. A visible window's geometry is
// stored first: by the time QWidget's destructor hides it, CTextWindow's hideEvent is no longer
// reached.
CTextWnd::~CTextWnd() {
    if (m_pRecord->window.isNull())
        return;
    if (m_pRecord->window->isVisible())
        StoreGeometry();
    delete m_pRecord->window.data();
}

// The geometry is binary, so it is kept as hex digits that fit a profile string: the byte 0x1F
// becomes "1f". Create turns it back with fromHex.
void CTextWnd::StoreGeometry() const {
    if (CWinApp* pApp = AfxGetApp())
        pApp->WriteProfileStringA(m_pRecord->strName.c_str(), "Geometry",
                                  m_pRecord->window->saveGeometry().toHex().constData());
}

BOOL CTextWnd::Create(CWnd* pParentWnd, LPCSTR lpszName, LPCSTR lpszTitle, LPCSTR lpszCopy,
                      std::function<std::string()> copy) {
    QWidget* parent =
        pParentWnd && pParentWnd->m_hWnd ? pParentWnd->m_hWnd->widget.data() : nullptr;
    m_pRecord->strName = lpszName;
    m_pRecord->copy = std::move(copy);
    auto* window = new CTextWindow(
        parent, [this] { Copy(); }, [this] { StoreGeometry(); });
    window->setWindowTitle(FromAnsi(lpszTitle));
    window->Button()->setText(FromAnsi(lpszCopy));
    window->Text()->setAccessibleName(FromAnsi(lpszTitle));
    if (CWinApp* pApp = AfxGetApp()) {
        const std::string geometry = pApp->GetProfileStringA(lpszName, "Geometry");
        if (!geometry.empty())
            m_pRecord->bPlaced =
                window->restoreGeometry(QByteArray::fromHex(QByteArray::fromStdString(geometry)));
    }
    m_pRecord->window = window;
    return TRUE;
}

void CTextWnd::SetText(LPCSTR lpszText) {
    if (m_pRecord->window != nullptr)
        static_cast<CTextWindow*>(m_pRecord->window.data())
            ->Text()
            ->setPlainText(FromAnsi(lpszText));
}

std::string CTextWnd::GetText() const {
    if (m_pRecord->window == nullptr)
        return {};
    return ToAnsi(static_cast<CTextWindow*>(m_pRecord->window.data())->Text()->toPlainText());
}

void CTextWnd::ShowWindow(BOOL bShow) {
    if (m_pRecord->window == nullptr)
        return;
    QWidget* window = m_pRecord->window;
    if (bShow && !m_pRecord->bPlaced && window->parentWidget() != nullptr) {
        window->move(PlaceBeside(*window->parentWidget()->window(), *window));
        m_pRecord->bPlaced = true;
    }
    window->setVisible(bShow != FALSE);
    if (bShow)
        m_pRecord->window->raise();
}

BOOL CTextWnd::IsWindowVisible() const {
    return m_pRecord->window != nullptr && m_pRecord->window->isVisible();
}

// Asks the callback for the text at the moment of copying, so the clipboard gets what it returns
// and not what the box shows. An empty callback copies nothing.
void CTextWnd::Copy() {
    if (m_pRecord->copy)
        QGuiApplication::clipboard()->setText(FromAnsi(m_pRecord->copy().c_str()));
}
