#pragma once

// The device a picture is written through, which stops when asked to. Private to the layer.

#include "platform/PictureExport.h"

#include <QIODevice>

// Writes into a descriptor, wholly or with an error, and fails once StopFileWrites has been
// called. The error of the last failed write is kept.
class CDescriptorDevice : public QIODevice {
public:
    explicit CDescriptorDevice(int fd);
    bool isSequential() const override { return true; }
    // Why the last write failed: Write with the system's reason, or Stopped.
    WriteError Error() const { return m_error; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 nBytes) override;

private:
    int m_fd;
    WriteError m_error;
};
