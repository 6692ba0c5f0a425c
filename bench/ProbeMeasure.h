#pragma once

// What both resident-memory probes do before and when they measure.

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <fstream>
#include <string>

namespace probe_measure {

// The process's resident memory in kB, or -1.
inline long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The events up to the window painted, then a while with nothing to do, as a window stands
// before a user looks at what it holds.
inline void StandStill() {
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    QEventLoop idle;
    QTimer::singleShot(500, &idle, &QEventLoop::quit);
    idle.exec();
}

} // namespace probe_measure
