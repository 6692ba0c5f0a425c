#include "files/KeyReading.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

class KeyReadingTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return m_dir.filePath(name).toStdString(); }
    static void Write(const std::string& path, const std::string& text) {
        std::FILE* pFile = std::fopen(path.c_str(), "w");
        ASSERT_NE(pFile, nullptr);
        std::fwrite(text.data(), 1, text.size(), pFile);
        std::fclose(pFile);
    }
    QTemporaryDir m_dir;
};

// An endless stream of keys ends at the limit, with the limit named.
TEST_F(KeyReadingTest, ReadStopsAtTheLimitOfKeys) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const std::string text = "1 2 3 4 5 6\n";
    ASSERT_EQ(::write(fds[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fds[1]);
    std::vector<std::uint32_t> keys;
    KeysError error;
    EXPECT_FALSE(ReadKeys(fds[0], keys, &error, {}, 5));
    ::close(fds[0]);
    EXPECT_EQ(error.kind, KeysError::TooMany);
    EXPECT_EQ(error.nKey, 5u);
    EXPECT_NE(TerminalText(error, "-").find("more than 5 keys"), std::string::npos)
        << TerminalText(error, "-");
    EXPECT_EQ(kMaxKeysRead, 100'000'000u);
}

// What the window opens is a regular file: a FIFO with no writer and a device are refused at
// once, never waited on. Should the open wait, a writer comes after 250 ms, so that the test
// fails rather than hangs.
TEST_F(KeyReadingTest, WindowOpensOnlyRegularFilesAndNeverWaits) {
    const std::string fifo = Path("pipe.keys");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {fifo, std::string("/dev/null")}) {
        std::atomic<bool> bDone{false};
        std::thread watchdog([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            if (!bDone) {
                const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
        });
        std::vector<std::uint32_t> keys;
        KeysError error;
        const Clock::time_point start = Clock::now();
        EXPECT_FALSE(ReadTreeFileKeys(path, keys, &error));
        const auto waited = Clock::now() - start;
        bDone = true;
        watchdog.join();
        EXPECT_LT(waited, std::chrono::milliseconds(250)) << path;
        EXPECT_EQ(error.kind, KeysError::NotRegular) << path;
    }
    std::vector<std::uint32_t> keys;
    KeysError error;
    EXPECT_FALSE(ReadTreeFileKeys(m_dir.path().toStdString(), keys, &error));
    EXPECT_EQ(error.kind, KeysError::Read);
    EXPECT_EQ(error.nErrno, EISDIR);
}

// The progress hears the file's size first and then every block, from the start; a file
// that shrinks or grows while it is read is not taken for the whole tree.
TEST_F(KeyReadingTest, ProgressAndAFileThatChanges) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i * 7919u % 100003u) + "\n";
    const std::string path = Path("tree.keys");
    Write(path, text);

    std::uint64_t nSize = 0, nLast = 0;
    int nCalls = 0;
    std::vector<std::uint32_t> keys;
    KeysError error;
    EXPECT_TRUE(ReadTreeFileKeys(
        path, keys, &error, [&](std::uint64_t n) { nSize = n; },
        [&](std::uint64_t nBytes) {
            EXPECT_GT(nBytes, nLast);
            nLast = nBytes;
            ++nCalls;
            return true;
        }));
    EXPECT_EQ(keys.size(), 100000u);
    EXPECT_EQ(nSize, text.size());
    EXPECT_EQ(nLast, text.size());
    EXPECT_GT(nCalls, 1);

    for (const bool bShrinks : {true, false}) {
        Write(path, text);
        keys.clear();
        bool bChanged = false;
        EXPECT_FALSE(ReadTreeFileKeys(path, keys, &error, {}, [&](std::uint64_t) {
            if (!bChanged && bShrinks)
                ::truncate(path.c_str(), 70000);
            if (!bChanged && !bShrinks)
                Write(path, text + text);
            bChanged = true;
            return true;
        }));
        EXPECT_EQ(error.kind, KeysError::Changed) << bShrinks;
        EXPECT_TRUE(keys.empty());
    }
    // Written over in place with other keys of the same length, its size kept: refused too.
    // The file's times are set back first, so that the write is seen whatever the clock's grain.
    Write(path, text);
    const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), past, 0), 0);
    keys.clear();
    bool bWritten = false;
    EXPECT_FALSE(ReadTreeFileKeys(path, keys, &error, {}, [&](std::uint64_t) {
        if (!bWritten) {
            // The second half, from a line's start, becomes the keys the file starts with.
            const std::size_t nHalf = text.find('\n', text.size() / 2) + 1;
            const std::string other = text.substr(0, text.size() - nHalf);
            const int fd = ::open(path.c_str(), O_WRONLY);
            EXPECT_EQ(::pwrite(fd, other.data(), other.size(), static_cast<off_t>(nHalf)),
                      static_cast<ssize_t>(other.size()));
            ::close(fd);
        }
        bWritten = true;
        return true;
    }));
    EXPECT_EQ(error.kind, KeysError::Changed);
    EXPECT_TRUE(keys.empty());

    // Cancelled from the progress: no keys, and nothing to say.
    Write(path, text);
    keys.clear();
    EXPECT_FALSE(ReadTreeFileKeys(path, keys, &error, {}, [](std::uint64_t) { return false; }));
    EXPECT_EQ(error.kind, KeysError::Cancelled);
    EXPECT_TRUE(WindowText(error, "tree.keys").empty());
}

// Seeded random files, of keys, separators and the bytes around them, read by the window's
// reader and by the command line's: the same keys or the same error, every time.
TEST_F(KeyReadingTest, WindowsReaderAndThePasteAgreeWithTheStreamsOnRandomFiles) {
    std::mt19937 random(35);
    using namespace std::string_literals;
    const std::string alphabet = "0123456789012345678901234567890123456789 ,\n\r\t-x\0\xff"s;
    const std::string path = Path("fuzz.keys");
    for (int nCase = 0; nCase < 300; ++nCase) {
        std::string text;
        const std::size_t nLength = random() % (nCase % 10 == 0 ? 200000 : 300);
        for (std::size_t i = 0; i < nLength; ++i)
            text += alphabet[random() % alphabet.size()];
        Write(path, text);
        std::vector<std::uint32_t> fromWindow, fromStream;
        KeysError windowError, streamError;
        const bool bWindow = ReadTreeFileKeys(path, fromWindow, &windowError);
        const bool bStream = ReadKeysFile(path, fromStream, &streamError);
        ASSERT_EQ(bWindow, bStream) << nCase;
        EXPECT_EQ(fromWindow, fromStream) << nCase;
        EXPECT_EQ(windowError.kind, streamError.kind) << nCase;
        EXPECT_EQ(windowError.nLine, streamError.nLine) << nCase;
        EXPECT_EQ(windowError.strToken, streamError.strToken) << nCase;
        // A paste into Add keys reads the same text the same way.
        std::vector<std::uint32_t> fromPaste;
        KeysError pasteError;
        ASSERT_EQ(ParseKeys(text, fromPaste, &pasteError), bStream) << nCase;
        EXPECT_EQ(fromPaste, fromStream) << nCase;
        EXPECT_EQ(pasteError.kind, streamError.kind) << nCase;
        EXPECT_EQ(pasteError.nLine, streamError.nLine) << nCase;
        EXPECT_EQ(pasteError.nKey, streamError.nKey) << nCase;
        EXPECT_EQ(pasteError.strToken, streamError.strToken) << nCase;
    }
}

} // namespace
