/*
 * Lays out the playback controls and keeps them in step with what the dialog tells them. The
 * constructor builds the rows from top to bottom and wires each button and slider to send, with
 * the command's id alone; a slider's new value is then read through Speed or Position. The setters
 * silence the sliders while they change them, so that only moves from elsewhere become commands.
 * The widgets themselves hold the state: the reading methods ask the labels, sliders and list, not
 * a copy.
 */
#include "platform/qt/PlayerPanel.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

namespace {

// A part of the bar that the pointer works and the keyboard passes by.
template <typename Widget> Widget* Unfocused(Widget* w) {
    // Without focus the keys stay with the dialog's own controls, even after a click on the bar.
    w->setFocusPolicy(Qt::NoFocus);
    return w;
}

} // namespace

CPlayerPanel::CPlayerPanel(QWidget* parent, const CPlayerBar::Commands& commands,
                           std::function<void(UINT)> send)
    : QWidget(parent), m_commands(commands) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 4, 6, 6);
    column->setSpacing(3);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    column->addLayout(row);

    // The order here must match the ids in Button, since both index m_buttons by the same place.
    const std::pair<UINT, QStyle::StandardPixmap> buttons[] = {
        {commands.nFirst, QStyle::SP_MediaSkipBackward},
        {commands.nBack, QStyle::SP_MediaSeekBackward},
        {commands.nPlay, QStyle::SP_MediaPlay},
        {commands.nNext, QStyle::SP_MediaSeekForward},
        {commands.nLast, QStyle::SP_MediaSkipForward}};
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = Unfocused(new QToolButton(this));
        button->setIcon(style()->standardIcon(buttons[i].second));
        button->setAutoRaise(true);
        // The id is copied for each button because its lambda outlives this loop.
        const UINT nID = buttons[i].first;
        connect(button, &QToolButton::clicked, this, [send, nID] { send(nID); });
        row->addWidget(button);
        m_buttons[i] = button;
    }
    m_pState = new QLabel(this);
    m_pState->setMinimumWidth(80);
    row->addSpacing(6);
    row->addWidget(m_pState);
    row->addStretch(1);
    m_pSpeedText = new QLabel(this);
    row->addWidget(m_pSpeedText);
    m_pSpeed = Unfocused(new QSlider(Qt::Horizontal, this));
    m_pSpeed->setFixedWidth(70);
    m_pSpeed->setTickPosition(QSlider::TicksBelow);
    m_pSpeed->setPageStep(1);
    // The signal carries the new value, but only the command is sent on. A drag sends one command
    // for each value it passes through.
    connect(m_pSpeed, &QSlider::valueChanged, this, [send, nID = commands.nSpeed] { send(nID); });
    row->addWidget(m_pSpeed);

    // The place among the steps, under the buttons, as wide as the bar.
    auto* place = new QHBoxLayout;
    column->addLayout(place);
    m_pPosition = Unfocused(new QSlider(Qt::Horizontal, this));
    // With the single value 0 there is nowhere to move until SetPosition gives the real range.
    m_pPosition->setRange(0, 0);
    connect(m_pPosition, &QSlider::valueChanged, this,
            [send, nID = commands.nPosition] { send(nID); });
    place->addWidget(m_pPosition, 1);
    m_pPositionText = new QLabel(this);
    m_pPositionText->setMinimumWidth(110);
    place->addWidget(m_pPositionText);

    m_pNarration = new QLabel(this);
    m_pNarration->setWordWrap(true);
    // Room for two lines is held even when the text is short, so the listing below does not jump
    // between one-line and two-line narrations.
    m_pNarration->setMinimumHeight(2 * fontMetrics().height());
    m_pNarration->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(m_pNarration);

    m_pListing = Unfocused(new QListWidget(this));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // pixelSize is -1 for a font set in points; 11 pixels are used then.
    fixed.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() : 11);
    m_pListing->setFont(fixed);
    m_pListing->setSelectionMode(QAbstractItemView::SingleSelection);
    // Clicks and the wheel pass the list by, so the pointer cannot move the lit line, which is the
    // list's selection.
    m_pListing->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Twelve lines of text, the frame above and below, and 4 pixels to spare; the height stays the
    // same for shorter listings.
    m_pListing->setFixedHeight(kListingLines * QFontMetrics(fixed).lineSpacing() +
                               2 * m_pListing->frameWidth() + 4);
    column->addWidget(m_pListing);
}

// Finds buttons only: the ids of the two sliders, like unknown ones, give null.
QToolButton* CPlayerPanel::Button(UINT nID) const {
    const UINT ids[] = {m_commands.nFirst, m_commands.nBack, m_commands.nPlay, m_commands.nNext,
                        m_commands.nLast};
    for (std::size_t i = 0; i < std::size(ids); ++i)
        if (ids[i] == nID)
            return m_buttons[i];
    return nullptr;
}

void CPlayerPanel::SetPlaying(bool bPlaying) {
    Button(m_commands.nPlay)
        ->setIcon(style()->standardIcon(bPlaying ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void CPlayerPanel::SetState(const QString& state) {
    m_pState->setText(state);
}

void CPlayerPanel::SetSpeed(int nSpeed, int nSpeeds, const QString& text) {
    // setRange and setValue both emit valueChanged when the value changes; unblocked, the dialog
    // would get its own update back as a user's command.
    const QSignalBlocker quiet(m_pSpeed);
    // Speeds count from 0: five of them give the range 0 to 4, and none gives 0 to 0.
    m_pSpeed->setRange(0, std::max(0, nSpeeds - 1));
    m_pSpeed->setValue(nSpeed);
    m_pSpeedText->setText(text);
    m_pSpeed->setAccessibleName(text);
}

int CPlayerPanel::Speed() const {
    return m_pSpeed->value();
}

void CPlayerPanel::SetPosition(int nPos, int nMax, const QString& text) {
    const QSignalBlocker quiet(m_pPosition);
    // The range goes first because setValue clips to it: going from a maximum of 10 to position 15
    // of 20, the other order would leave the slider at 10.
    m_pPosition->setRange(0, std::max(0, nMax));
    m_pPosition->setValue(nPos);
    m_pPosition->setEnabled(nMax > 0);
    m_pPositionText->setText(text);
    m_pPosition->setAccessibleName(text);
}

int CPlayerPanel::Position() const {
    return m_pPosition->value();
}

void CPlayerPanel::SetNarration(const QString& text) {
    m_pNarration->setText(text);
}

void CPlayerPanel::SetListing(const QStringList& lines, int nLit) {
    // Steps often share a listing, so the items are rebuilt only when a line differs, and
    // otherwise just the lit line moves.
    bool bSame = m_pListing->count() == lines.size();
    for (int i = 0; bSame && i < lines.size(); ++i)
        bSame = m_pListing->item(i)->text() == lines[i];
    if (!bSame) {
        m_pListing->clear();
        m_pListing->addItems(lines);
    }
    // setCurrentRow selects the row and scrolls to it. An nLit outside the list, such as -1,
    // leaves no line lit.
    if (nLit >= 0 && nLit < m_pListing->count())
        m_pListing->setCurrentRow(nLit);
    else
        m_pListing->clearSelection();
}

QString CPlayerPanel::State() const {
    return m_pState->text();
}

QString CPlayerPanel::Place() const {
    return m_pPositionText->text();
}

QString CPlayerPanel::Narration() const {
    return m_pNarration->text();
}

QStringList CPlayerPanel::Listing() const {
    QStringList lines;
    for (int i = 0; i < m_pListing->count(); ++i)
        lines.push_back(m_pListing->item(i)->text());
    return lines;
}

int CPlayerPanel::LitLine() const {
    // The selection is asked rather than the current row, since clearSelection leaves the current
    // row where it was.
    const QList<QListWidgetItem*> lit = m_pListing->selectedItems();
    return lit.isEmpty() ? -1 : m_pListing->row(lit.front());
}
