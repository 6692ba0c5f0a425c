/*
 * Turns a WriteError into one message for a person, worded once for the window and once for the
 * terminal. In both functions error.kind alone picks the message; nErrno, the picture's size and
 * the smallest scale only fill the markers of those messages that have them. The window's messages
 * give just the reason, while most of the terminal's put it after the quoted file name. The two
 * switches are separate, so a new kind needs a case in each, or it ends in the general message
 * after the switch.
 */
#include "files/WriteErrorText.h"

#include "platform/Translate.h"
#include "text/Quoted.h"
#include "text/ScaleText.h"

#include <cstring>

namespace {

// Width comes first: 800 by 600 reads "800 x 600".
std::string Size(const WriteError& error) {
    return std::to_string(error.nWidth) + " x " + std::to_string(error.nHeight);
}

// The PNG's limits, as the export sets them.
const std::string kMaxSide = std::to_string(kMaxPngSide);
// The shift divides by 2^30 and drops the remainder, so a limit of one and a half GiB would be
// shown as 1.
const std::string kMaxGiB = std::to_string(kMaxPngBytes >> 30);

} // namespace

std::string WindowText(const WriteError& error) {
    // strerror may reuse its buffer at the next call, so the text is copied at once. An nErrno of
    // 0 gives an empty reason rather than the system's text for "no error".
    const std::string strReason = error.nErrno ? std::strerror(error.nErrno) : "";
    switch (error.kind) {
    // None has no message of its own and gets the unknown error below, so the text makes sense
    // only after a failure.
    case WriteError::None:
        break;
    case WriteError::NoPicture:
        return AfxTranslate("Errors", "рисунка нет");
    case WriteError::TooLarge:
        // The list follows the numbers of the markers: the size for %1, the side for %2, the GiB
        // for %3.
        return AfxFormatText(AfxTranslate("Errors", "рисунок слишком велик для PNG: %1 точек, а "
                                                    "можно не больше %2 по каждой стороне и %3 "
                                                    "ГиБ всего; сохраните его как SVG"),
                             {Size(error), kMaxSide, kMaxGiB});
    case WriteError::TooSmall:
        return AfxFormatText(AfxTranslate("Errors", "в таком масштабе рисунок меньше точки; он "
                                                    "рисуется начиная с масштаба %1"),
                             {ScaleText(error.dSmallestScale)});
    case WriteError::NoMemory:
        return AfxTranslate("Errors", "не хватает памяти для рисунка");
    case WriteError::Folder:
        return AfxTranslate("Errors", "это папка");
    case WriteError::Socket:
        return AfxTranslate("Errors", "это сокет, а не файл");
    case WriteError::BlockDevice:
        return AfxTranslate("Errors", "это блочное устройство, а не файл");
    case WriteError::DanglingLink:
        return AfxTranslate("Errors", "это ссылка, которая никуда не ведёт");
    case WriteError::ForeignLink:
        return AfxTranslate("Errors", "это чужая ссылка в общей папке; по ней не пишут");
    case WriteError::LinkLoop:
        return AfxTranslate("Errors", "ссылки ведут по кругу");
    case WriteError::NotRegular:
        return AfxTranslate("Errors", "это не обычный файл (канал или устройство); окно пишет "
                                      "только в файлы");
    case WriteError::ReadOnly:
        return AfxTranslate("Errors", "файл только для чтения");
    case WriteError::ForeignFolder:
        return AfxTranslate("Errors", "папка не принадлежит пользователю или в неё могут "
                                      "писать другие");
    // This kind, Open, Write and Replace end with the system's reason, so they need nErrno set:
    // with 0 the message would stop after its colon.
    case WriteError::FolderDenied:
        return AfxFormatText(
            AfxTranslate("Errors", "в папке файла нельзя создать новый файл на его место: %1"),
            {strReason});
    case WriteError::Open:
        return AfxFormatText(AfxTranslate("Errors", "не удалось создать файл: %1"), {strReason});
    case WriteError::Write:
        return AfxFormatText(AfxTranslate("Errors", "не удалось записать файл: %1"), {strReason});
    case WriteError::Replace:
        return AfxFormatText(AfxTranslate("Errors", "не удалось заменить старый файл: %1"),
                             {strReason});
    case WriteError::Stopped:
        return AfxTranslate("Errors", "запись прервана");
    }
    // Reached for None and for a value outside the enumeration; without it the function could end
    // with no string returned.
    return AfxTranslate("Errors", "неизвестная ошибка");
}

std::string TerminalText(const WriteError& error, const std::string& strFile) {
    const std::string strReason = error.nErrno ? std::strerror(error.nErrno) : "";
    // Messages show the quoted name, but strFile itself is still needed below, where the folder is
    // cut from it at a slash.
    const std::string strName = Quoted(strFile);
    // The reason goes in as a finished text for %2. A reason with markers of its own is therefore
    // formatted first, as for TooLarge and TooSmall, where %1 means something else than the file
    // name.
    const auto cannotWrite = [&](const std::string& strWhy) {
        return AfxFormatText(AfxTerminalText("Terminal", "cannot write %1: %2"), {strName, strWhy});
    };
    switch (error.kind) {
    case WriteError::None:
        break;
    case WriteError::NoPicture:
        return AfxTerminalText("Terminal", "there is no picture to write");
    case WriteError::TooLarge:
        return cannotWrite(AfxFormatText(
            AfxTerminalText("Terminal", "the picture is too large for PNG (%1 pixels, at most %2 a "
                                        "side and %3 GiB in all); write it as SVG"),
            {Size(error), kMaxSide, kMaxGiB}));
    case WriteError::TooSmall:
        return cannotWrite(AfxFormatText(
            AfxTerminalText("Terminal", "at that scale the picture is under one pixel; the "
                                        "smallest --scale that draws it is %1"),
            {ScaleText(error.dSmallestScale)}));
    case WriteError::NoMemory:
        return cannotWrite(AfxTerminalText("Terminal", "not enough memory for the picture"));
    case WriteError::Folder:
        return cannotWrite(AfxTerminalText("Terminal", "it is a folder"));
    case WriteError::Socket:
        return cannotWrite(AfxTerminalText("Terminal", "it is a socket"));
    case WriteError::BlockDevice:
        return cannotWrite(AfxTerminalText("Terminal", "it is a block device"));
    case WriteError::DanglingLink:
        return cannotWrite(AfxTerminalText("Terminal", "it is a link that leads to no file"));
    case WriteError::ForeignLink:
        return cannotWrite(AfxTerminalText("Terminal", "it is a link of another user's in a shared "
                                                       "sticky folder, which is not followed"));
    case WriteError::LinkLoop:
        return cannotWrite(AfxTerminalText("Terminal", "too many levels of links"));
    case WriteError::NotRegular:
        return cannotWrite(AfxTerminalText("Terminal", "it is not a regular file"));
    case WriteError::ReadOnly:
        return cannotWrite(AfxTerminalText("Terminal", "it is read-only"));
    case WriteError::ForeignFolder:
        return cannotWrite(AfxTerminalText("Terminal", "its folder is not the user's own, or "
                                                       "others may write to it"));
    case WriteError::FolderDenied: {
        // The folder is what stands before the last slash: "out/a.svg" gives "out" and "a.svg",
        // with no slash, gives ".". A slash at position 0 needs its own case, since "/a.svg" would
        // otherwise give an empty name instead of "/".
        const std::size_t nSlash = strFile.find_last_of('/');
        const std::string strFolder = nSlash == std::string::npos ? "."
                                      : nSlash == 0               ? "/"
                                                                  : strFile.substr(0, nSlash);
        return cannotWrite(AfxFormatText(
            AfxTerminalText("Terminal", "the folder %1 does not let a new file take its place: %2"),
            {Quoted(strFolder), strReason}));
    }
    // Open and Replace say what failed with a verb of their own, so they go round cannotWrite and
    // fill in the name themselves.
    case WriteError::Open:
        return AfxFormatText(AfxTerminalText("Terminal", "cannot create %1: %2"),
                             {strName, strReason});
    // The system's reason is the whole explanation here, such as "No space left on device" for
    // ENOSPC on Linux.
    case WriteError::Write:
        return cannotWrite(strReason);
    case WriteError::Replace:
        return AfxFormatText(AfxTerminalText("Terminal", "cannot replace %1: %2"),
                             {strName, strReason});
    case WriteError::Stopped:
        return AfxTerminalText("Terminal", "stopped");
    }
    return AfxFormatText(AfxTerminalText("Terminal", "cannot write %1"), {strName});
}
