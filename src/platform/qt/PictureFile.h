#pragma once

// The file a picture is written to, chosen before anything is written so that writing it
// harms nothing the name leads to (see SavePictureFile for the rules), and written through
// a device that stops when asked to. POSIX calls on the name's bytes as given. Private to
// the layer.

#include "platform/PictureExport.h"

#include <QIODevice>

#include <sys/stat.h>

#include <string>

class CPictureFile {
public:
    CPictureFile() = default;
    ~CPictureFile();
    CPictureFile(const CPictureFile&) = delete;
    CPictureFile& operator=(const CPictureFile&) = delete;

    // Finds where the name leads and opens what is to be written: false with the error.
    bool Open(const char* pszPath, PictureError* pError);
    // The whole picture is written: a new file is made safe on the disk and takes the old
    // one's name. False with the error, and then nothing has changed.
    bool Commit(PictureError* pError);
    // Gives up: a new file is removed, an old one stays as it was.
    void Cancel();

    int Descriptor() const { return m_fd; }

private:
    // A regular file, or none, at the path: a new file beside it, like the old one.
    bool OpenReplacement(const std::string& path, const struct stat* pOld, PictureError* pError);
    // A FIFO, a character device or a descriptor of the program's: written into.
    bool OpenDirect(const std::string& path, PictureError* pError);

    int m_fd = -1;
    std::string m_strTarget; // the name the new file takes; empty when written directly
    std::string m_strTemporary;
};

// Writes into a descriptor, wholly or with an error, and fails once StopPictureWrite has been
// called. The error of the last failed write is kept.
class CDescriptorDevice : public QIODevice {
public:
    explicit CDescriptorDevice(int fd);
    bool isSequential() const override { return true; }
    // Why the last write failed: Write with the system's reason, or Stopped.
    PictureError Error() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 nBytes) override;

private:
    int m_fd;
    PictureError m_error;
};

// Whether StopPictureWrite was called since the flag was last cleared.
bool PictureWriteStopped();
void ClearPictureWriteStop();
