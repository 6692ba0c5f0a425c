/*
 * Turns a WriteError into one sentence for the user, in two forms: WindowText gives Russian text
 * passed through CP1251, and TerminalText gives English text that names the file. Both switch on
 * the error's kind and add what that kind carries, either the picture's size beside the PNG limits
 * or the system's reason for nErrno. Neither prints anything or ends its text with a line break,
 * so the caller adds any prefix and newline. A new kind needs a case in both switches, or it gets
 * their general closing text.
 */
#include "window/PictureErrorText.h"

#include "platform/Cp1251.h"
#include "window/StartupOptions.h"

#include <cstring>

namespace {

std::string Size(const WriteError& error) {
    return std::to_string(error.nWidth) + " x " + std::to_string(error.nHeight);
}

// The PNG's limits, as the export sets them.
const std::string kMaxSide = std::to_string(kMaxPngSide);
// The shift divides by 2^30 and drops the remainder, so a limit of 3.5 GiB would read as 3.
const std::string kMaxGiB = std::to_string(kMaxPngBytes >> 30);

} // namespace

std::string WindowText(const WriteError& error) {
    // Copied into a string at once, since a later strerror call may overwrite the text it
    // returned. An nErrno of 0 gives an empty reason, and the Open, Write and Replace messages
    // then end after their colon.
    const std::string strReason = error.nErrno ? std::strerror(error.nErrno) : "";
    switch (error.kind) {
    case WriteError::None:
        break;
    case WriteError::NoPicture:
        return CP1251("рисунка нет");
    case WriteError::TooLarge:
        return CP1251("рисунок слишком велик для PNG: ") + Size(error) +
               CP1251(" точек, а можно не больше ") + kMaxSide + CP1251(" по каждой стороне и ") +
               kMaxGiB + CP1251(" ГиБ всего; сохраните его как SVG");
    case WriteError::NoMemory:
        return CP1251("не хватает памяти для рисунка");
    case WriteError::Folder:
        return CP1251("это папка");
    case WriteError::Socket:
        return CP1251("это сокет, а не файл");
    case WriteError::BlockDevice:
        return CP1251("это блочное устройство, а не файл");
    case WriteError::DanglingLink:
        return CP1251("это ссылка, которая никуда не ведёт");
    case WriteError::ForeignLink:
        return CP1251("это чужая ссылка в общей папке; по ней не пишут");
    case WriteError::LinkLoop:
        return CP1251("ссылки ведут по кругу");
    case WriteError::Open:
        return CP1251("не удалось создать файл: ") + strReason;
    case WriteError::Write:
        return CP1251("не удалось записать файл: ") + strReason;
    case WriteError::Replace:
        return CP1251("не удалось заменить старый файл: ") + strReason;
    case WriteError::Stopped:
        return CP1251("запись прервана");
    }
    // Reached for None, which breaks out of the switch, and for a value that no case names.
    return CP1251("неизвестная ошибка");
}

std::string TerminalText(const WriteError& error, const std::string& strFile) {
    const std::string strReason = error.nErrno ? std::strerror(error.nErrno) : "";
    // Puts the operation, the file and the reason into one pattern: for out.png, the Folder case
    // gives "cannot write 'out.png': it is a folder". Quoted escapes control characters in the
    // name, so a file name cannot break the line.
    const auto cannot = [&](const char* pszOperation, const std::string& strWhy) {
        return std::string("cannot ") + pszOperation + " " + Quoted(strFile) + ": " + strWhy;
    };
    switch (error.kind) {
    case WriteError::None:
        break;
    case WriteError::NoPicture:
        return "there is no picture to write";
    case WriteError::TooLarge:
        return cannot("write", "the picture is too large for PNG (" + Size(error) +
                                   " pixels, at most " + kMaxSide + " a side and " + kMaxGiB +
                                   " GiB in all); write it as SVG");
    case WriteError::NoMemory:
        return cannot("write", "not enough memory for the picture");
    case WriteError::Folder:
        return cannot("write", "it is a folder");
    case WriteError::Socket:
        return cannot("write", "it is a socket");
    case WriteError::BlockDevice:
        return cannot("write", "it is a block device");
    case WriteError::DanglingLink:
        return cannot("write", "it is a link that leads to no file");
    case WriteError::ForeignLink:
        return cannot("write", "it is a link of another user's in a shared sticky folder, which "
                               "is not followed");
    case WriteError::LinkLoop:
        return cannot("write", "too many levels of links");
    case WriteError::Open:
        return cannot("create", strReason);
    case WriteError::Write:
        return cannot("write", strReason);
    case WriteError::Replace:
        return cannot("replace", strReason);
    // An interrupted write is reported without the file name or a "cannot", as it did not fail by
    // itself.
    case WriteError::Stopped:
        return "stopped";
    }
    return "cannot write " + Quoted(strFile);
}
