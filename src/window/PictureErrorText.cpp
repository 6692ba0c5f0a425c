#include "window/PictureErrorText.h"

#include "platform/Cp1251.h"
#include "window/StartupOptions.h"

#include <cstring>

namespace {

std::string Size(const PictureError& error) {
    return std::to_string(error.nWidth) + " x " + std::to_string(error.nHeight);
}

// The PNG's limits, as the export sets them.
const std::string kMaxSide = std::to_string(kMaxPngSide);
const std::string kMaxGiB = std::to_string(kMaxPngBytes >> 30);

} // namespace

std::string WindowText(const PictureError& error) {
    const std::string strReason = error.nErrno ? std::strerror(error.nErrno) : "";
    switch (error.kind) {
    case PictureError::None:
        break;
    case PictureError::NoPicture:
        return CP1251("рисунка нет");
    case PictureError::TooLarge:
        return CP1251("рисунок слишком велик для PNG: ") + Size(error) +
               CP1251(" точек, а можно не больше ") + kMaxSide + CP1251(" по каждой стороне и ") +
               kMaxGiB + CP1251(" ГиБ всего; сохраните его как SVG");
    case PictureError::NoMemory:
        return CP1251("не хватает памяти для рисунка");
    case PictureError::Folder:
        return CP1251("это папка");
    case PictureError::Socket:
        return CP1251("это сокет, а не файл");
    case PictureError::BlockDevice:
        return CP1251("это блочное устройство, а не файл");
    case PictureError::DanglingLink:
        return CP1251("это ссылка, которая никуда не ведёт");
    case PictureError::ForeignLink:
        return CP1251("это чужая ссылка в общей папке; по ней не пишут");
    case PictureError::LinkLoop:
        return CP1251("ссылки ведут по кругу");
    case PictureError::Open:
        return CP1251("не удалось создать файл: ") + strReason;
    case PictureError::Write:
        return CP1251("не удалось записать файл: ") + strReason;
    case PictureError::Replace:
        return CP1251("не удалось заменить старый файл: ") + strReason;
    case PictureError::Stopped:
        return CP1251("запись прервана");
    }
    return CP1251("неизвестная ошибка");
}

std::string TerminalText(const PictureError& error, const std::string& strFile) {
    const std::string strReason = error.nErrno ? std::strerror(error.nErrno) : "";
    const auto cannot = [&](const char* pszOperation, const std::string& strWhy) {
        return std::string("cannot ") + pszOperation + " " + Quoted(strFile) + ": " + strWhy;
    };
    switch (error.kind) {
    case PictureError::None:
        break;
    case PictureError::NoPicture:
        return "there is no picture to write";
    case PictureError::TooLarge:
        return cannot("write", "the picture is too large for PNG (" + Size(error) +
                                   " pixels, at most " + kMaxSide + " a side and " + kMaxGiB +
                                   " GiB in all); write it as SVG");
    case PictureError::NoMemory:
        return cannot("write", "not enough memory for the picture");
    case PictureError::Folder:
        return cannot("write", "it is a folder");
    case PictureError::Socket:
        return cannot("write", "it is a socket");
    case PictureError::BlockDevice:
        return cannot("write", "it is a block device");
    case PictureError::DanglingLink:
        return cannot("write", "it is a link that leads to no file");
    case PictureError::ForeignLink:
        return cannot("write", "it is a link of another user's in a shared sticky folder, which "
                               "is not followed");
    case PictureError::LinkLoop:
        return cannot("write", "too many levels of links");
    case PictureError::Open:
        return cannot("create", strReason);
    case PictureError::Write:
        return cannot("write", strReason);
    case PictureError::Replace:
        return cannot("replace", strReason);
    case PictureError::Stopped:
        return "stopped";
    }
    return "cannot write " + Quoted(strFile);
}
