#include "res/Resource.h"

#include "platform/Cp1251.h"
#include "platform/Resources.h"

namespace {

// The controls in tab order. Positions and sizes in dialog units.
const DialogItemTemplate kItems[] = {
    {IDC_KEY, "EDIT", "", 4, 4, 56, 14, 0x50810080, 0},
    {IDC_ADD, "BUTTON", CP1251("&Добавить"), 4, 24, 56, 16, 0x50010001, 0},
    {IDC_FIND, "BUTTON", CP1251("&Найти"), 4, 40, 56, 16, 0x50010000, 0},
    {IDC_DELETE, "BUTTON", CP1251("&Удалить"), 4, 56, 56, 16, 0x50010000, 0},
    {IDCANCEL, "BUTTON", CP1251("&Выход"), 4, 128, 56, 16, 0x50010000, 0},
    {IDC_VIEW, "BUTTON", CP1251("Просмотр дерева"), 76, 4, 240, 128, 0x50000007, 0},
    {IDC_HSCROLL, "SCROLLBAR", "", 76, 136, 244, 11, 0x50000000, 0},
    {IDC_VSCROLL, "SCROLLBAR", "", 320, 8, 10, 128, 0x50000001, 0},
    {IDC_SOLVE, "BUTTON", CP1251("&Решить"), 4, 80, 56, 16, 0x50010000, 0},
    {IDC_DELETE_MARKED, "BUTTON", CP1251("Удалить &выд."), 4, 96, 56, 16, 0x50010000, 0},
};

} // namespace

// The main dialog: resizable, with minimise and maximise boxes, in Russian (1049).
extern const DialogTemplate kMainDialog = {IDD_MAIN,
                                           1049,
                                           0x90CF0040,
                                           WS_EX_APPWINDOW,
                                           0,
                                           0,
                                           335,
                                           148,
                                           CP1251("Пример визуализации дерева"),
                                           "MS Sans Serif",
                                           8,
                                           0,
                                           0,
                                           1,
                                           kItems,
                                           sizeof(kItems) / sizeof(kItems[0])};
