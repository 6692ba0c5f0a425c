#include "res/ProgramResources.h"
#include "res/Resource.h"

#include "platform/Translate.h"

namespace {

// The styles of the template, by name; each is checked against the number it stands for.
constexpr DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                               WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_SETFONT;
constexpr DWORD kKeyBox = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kDefaultButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON;
constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kGroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
constexpr DWORD kHorizontalBar = WS_CHILD | WS_VISIBLE | SBS_HORZ;
constexpr DWORD kVerticalBar = WS_CHILD | WS_VISIBLE | SBS_VERT;
static_assert(kDialogStyle == 0x90CF0040);
static_assert(kKeyBox == 0x50810080);
static_assert(kDefaultButton == 0x50010001);
static_assert(kButton == 0x50010000);
static_assert(kGroupBox == 0x50000007);
static_assert(kHorizontalBar == 0x50000000);
static_assert(kVerticalBar == 0x50000001);

// The controls in tab order: id, class, text, x, y, width, height (dialog units), style,
// extended style, and the name a screen reader gives a control without a text of its own.
const DialogItemTemplate kItems[] = {
    {IDC_KEY, "EDIT", "", 4, 4, 56, 14, kKeyBox, 0, AFX_TEXT_NOOP("Dialog", "Ключ")},
    {IDC_ADD, "BUTTON", AFX_TEXT_NOOP("Dialog", "&Добавить"), 4, 24, 56, 16, kDefaultButton, 0},
    {IDC_FIND, "BUTTON", AFX_TEXT_NOOP("Dialog", "&Найти"), 4, 40, 56, 16, kButton, 0},
    {IDC_DELETE, "BUTTON", AFX_TEXT_NOOP("Dialog", "&Удалить"), 4, 56, 56, 16, kButton, 0},
    {IDCANCEL, "BUTTON", AFX_TEXT_NOOP("Dialog", "&Выход"), 4, 128, 56, 16, kButton, 0},
    {IDC_VIEW, "BUTTON", AFX_TEXT_NOOP("Dialog", "Просмотр дерева"), 76, 4, 240, 128, kGroupBox, 0},
    {IDC_HSCROLL, "SCROLLBAR", "", 76, 136, 244, 11, kHorizontalBar, 0,
     AFX_TEXT_NOOP("Dialog", "Прокрутка по горизонтали")},
    {IDC_VSCROLL, "SCROLLBAR", "", 320, 8, 10, 128, kVerticalBar, 0,
     AFX_TEXT_NOOP("Dialog", "Прокрутка по вертикали")},
    {IDC_SOLVE, "BUTTON", AFX_TEXT_NOOP("Dialog", "&Решить"), 4, 80, 56, 16, kButton, 0},
    {IDC_DELETE_MARKED, "BUTTON", AFX_TEXT_NOOP("Dialog", "Удалить &выд."), 4, 96, 56, 16, kButton,
     0},
};

} // namespace

// The main dialog: resizable, with minimise and maximise boxes, in Russian (1049).
const DialogTemplate kMainDialog = {
    .id = IDD_MAIN,
    .language = 1049,
    .style = kDialogStyle,
    .exStyle = WS_EX_APPWINDOW,
    .x = 0,
    .y = 0,
    .cx = 335,
    .cy = 148,
    .caption = AFX_TEXT_NOOP("Dialog", "Пример визуализации дерева"),
    .faceName = "MS Sans Serif",
    .pointSize = 8,
    .weight = 0,
    .italic = 0,
    .charset = 1,
    .items = kItems,
    .nItems = sizeof(kItems) / sizeof(kItems[0]),
};
