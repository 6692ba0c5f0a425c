/*
 * Passes each write whole to WriteAll; being unbuffered, the device reports a failure in the write
 * that met it.
 */
#include "platform/qt/DescriptorDevice.h"

CDescriptorDevice::CDescriptorDevice(int fd) : m_fd(fd) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 CDescriptorDevice::writeData(const char* data, qint64 nBytes) {
    return WriteAll(m_fd, data, static_cast<std::size_t>(nBytes), &m_error) ? nBytes : -1;
}
