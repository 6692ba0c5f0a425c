#pragma once

// A file written at the user's request, chosen before anything is written so that writing it
// harms nothing the name leads to, and put in place only when it is whole:
// - a regular file, or none, is replaced at once: the text goes to a new file beside it,
//   which takes its name (and its mode and owner) only when it is whole, so that a failure
//   leaves no partial file and an old file as it was;
// - a FIFO, a character device or one of the program's own descriptors (/dev/stdout) is
//   written into, where streams are written at all (the command line's export); a window
//   refuses them, since a FIFO with no reader would keep it waiting;
// - a folder, a socket or a block device is refused, also behind one of the program's own
//   descriptors, and so is a descriptor the program holds only for reading;
// - a file the user may not write to is refused, as cp refuses it, though a new file could
//   take its place;
// - a link is followed only where the kernel would follow it for this user: in a sticky
//   folder that anyone may write to, only a link of the user's own or of the folder's owner.
// POSIX calls on the name's bytes as given.

#include <sys/stat.h>

#include <cstddef>
#include <string>

// Why a file (a picture, a tree) was not written, or a picture not copied.
struct WriteError {
    enum Kind {
        None,
        NoPicture,     // the context has no bitmap (a picture only)
        TooLarge,      // for the format; the picture's size is nWidth by nHeight
        TooSmall,      // at the scale asked, under one pixel; it draws from dSmallestScale on
        NoMemory,      // for the picture's pixels
        Folder,        // the name is a folder, a socket or a block device, which a file
        Socket,        // never replaces
        BlockDevice,   //
        DanglingLink,  // the name is a link that leads to no file
        ForeignLink,   // a link in a sticky folder anyone may write to, owned by neither the
                       // user nor the folder's owner: the kernel's rule for following links
        LinkLoop,      // links lead to links too many times
        NotRegular,    // a FIFO or a device, where streams are not written
        ReadOnly,      // a file or descriptor the user may not write to
        FolderDenied,  // the folder refuses a new file: nErrno
        ForeignFolder, // the folder is not the user's own, or others may write to it
        Open,          // the file, or the new file beside it, could not be made: nErrno
        Write,         // writing failed: nErrno
        Replace,       // the new file could not take the old one's place: nErrno
        Stopped,       // StopFileWrites was called while it was written
    } kind = None;
    int nErrno = 0;
    long long nWidth = 0, nHeight = 0;
    double dSmallestScale = 0;
};

class CSafeFile {
public:
    CSafeFile() = default;
    ~CSafeFile();
    CSafeFile(const CSafeFile&) = delete;
    CSafeFile& operator=(const CSafeFile&) = delete;

    // Finds where the name leads and opens what is to be written: false with the error.
    bool Open(const char* pszPath, WriteError* pError);
    // The whole text is written: a new file is made safe on the disk and takes the old
    // one's name. False with the error, and then nothing has changed.
    bool Commit(WriteError* pError);
    // Gives up: a new file is removed, an old one stays as it was.
    void Cancel();

    int Descriptor() const { return m_fd; }

    // Whether FIFOs, character devices and the program's own descriptors are written into;
    // when not, they are refused with NotRegular. Off unless the command line turns it on.
    static bool s_bWritesStreams;

private:
    // A regular file, or none, at the path: a new file beside it, like the old one.
    bool OpenReplacement(const std::string& path, const struct stat* pOld, WriteError* pError);
    // A FIFO, a character device or a descriptor of the program's: written into.
    bool OpenDirect(const std::string& path, WriteError* pError);

    int m_fd = -1;
    std::string m_strTarget; // the name the new file takes; empty when written directly
    std::string m_strTemporary;
};

// Writes the bytes wholly into the descriptor; false with the error (Write, or Stopped once
// StopFileWrites was called).
bool WriteAll(int fd, const char* pData, std::size_t nBytes, WriteError* pError);

// Asks the writes in progress to stop: they fail with Stopped and leave any old file as it
// was. Safe to call from a signal handler.
void StopFileWrites();
// Whether StopFileWrites was called since the flag was last cleared.
bool FileWritesStopped();
void ClearFileWriteStop();
