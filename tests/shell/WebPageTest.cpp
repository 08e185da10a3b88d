/*
 * Tests the desktop web-page opener and its browser lookup on a POSIX system, with environment
 * changes scoped by the shared EnvVar helper. A shell script installed as the URL opener writes
 * its arguments into a named pipe, and openerArguments reads them back, so the test learns what
 * the detached process received. PATH points at a folder that does not exist by default, so only
 * tests that install the script and put its folder on PATH find an opener.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

#include "ShellFixture.h"
#include "shell/WebPage.h"
#include "support/qt/EnvVar.h"

namespace {

// The fake URL opener writes its arguments into a FIFO that the test reads, so
// the test waits for exactly the moment the detached process has run.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("tmp"));
        fifo = (dir.path() + "/args").toStdString();
        // The opener writes into this FIFO; creating it fails if anything already sits at that
        // path.
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }

    void installOpener() {
        const QString opener = dir.path() + "/bin/xdg-open";
        QFile f(opener);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each argument goes on its own line, so one URL comes back as that URL plus a newline.
        // The script's open of the pipe waits until openerArguments opens the read end.
        f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n")
                    .arg(QString::fromStdString(fifo))
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What the opener was given; empty when it did not run within 10 s.
    std::string openerArguments() {
        // Opened non-blocking so the open returns at once. The loop gathers data until the writer
        // closes the pipe and read returns 0, or until 10 s pass with nothing to read.
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        std::string got;
        pollfd p{fd, POLLIN, 0};
        while (::poll(&p, 1, 10000) > 0) {
            char buf[256];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            got.append(buf, n);
        }
        ::close(fd);
        return got;
    }

    QTemporaryDir dir;
    std::string fifo;
    // The QTemporaryDir made here is deleted as soon as this initializer finishes, so the path it
    // yields no longer exists.
    testing_support::EnvVar path{"PATH", (QTemporaryDir().path() + "/none").toUtf8()};
};

TEST_F(WebPageTest, OpensTheAddressWithTheDesktopsUrlOpener) {
    installOpener();
    testing_support::EnvVar onPath("PATH", (dir.path() + "/bin").toUtf8());
    EXPECT_TRUE(shell::OpenWebPage("http://www.dad370.example/index.html"));
    EXPECT_EQ(openerArguments(), "http://www.dad370.example/index.html\n");
}

TEST_F(WebPageTest, WithoutAnOpenerNothingStarts) {
    const shell::BrowserLookup lookup = shell::FindBrowser();
    // A result below 32 is how the lookup reports failure, and the path is then left empty.
    EXPECT_LT(lookup.result, 32);
    EXPECT_EQ(lookup.path, "");
    EXPECT_FALSE(shell::OpenWebPage("http://www.dad370.example/manuals.html"));
}

TEST_F(WebPageTest, TheLookupsScratchFileIsEmptiedAndDeleted) {
    installOpener();
    testing_support::EnvVar onPath("PATH", (dir.path() + "/bin").toUtf8());
    testing_support::EnvVar temp("TMPDIR", (dir.path() + "/tmp").toUtf8());
    EXPECT_EQ(shell::GetTempFolder(), (dir.path() + "/tmp/").toStdString());
    const std::string scratch = shell::GetTempFolder() + "dummy.html";
    QFile f(QString::fromStdString(scratch));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<html></html>");
    f.close();
    const shell::BrowserLookup lookup = shell::FindBrowser();
    EXPECT_GE(lookup.result, 32);
    EXPECT_EQ(lookup.path, (dir.path() + "/bin/xdg-open").toStdString());
    EXPECT_FALSE(std::filesystem::exists(scratch));
}

TEST_F(WebPageTest, ALinkPlantedUnderTheScratchNameLeavesItsTargetAlone) {
    installOpener();
    testing_support::EnvVar onPath("PATH", (dir.path() + "/bin").toUtf8());
    testing_support::EnvVar temp("TMPDIR", (dir.path() + "/tmp").toUtf8());
    const std::string target = (dir.path() + "/precious.txt").toStdString();
    QFile f(QString::fromStdString(target));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep me");
    f.close();
    // Before the lookup runs, a symbolic link to a 7-byte file takes the scratch name.
    std::filesystem::create_symlink(target, shell::GetTempFolder() + "dummy.html");

    EXPECT_GE(shell::FindBrowser().result, 32);
    // The target keeps all 7 bytes and the link itself remains. A plain file under the same name,
    // as in the test above, is deleted.
    EXPECT_EQ(std::filesystem::file_size(target), 7u);
    EXPECT_TRUE(std::filesystem::is_symlink(shell::GetTempFolder() + "dummy.html"));
}

TEST_F(WebPageTest, AnUnusableTemporaryFolderDoesNotStopTheLookup) {
    installOpener();
    testing_support::EnvVar onPath("PATH", (dir.path() + "/bin").toUtf8());
    testing_support::EnvVar temp("TMPDIR", (dir.path() + "/missing").toUtf8());
    EXPECT_GE(shell::FindBrowser().result, 32);
}

TEST(TrimAtNul, CutsBeforeTheFirstNul) {
    EXPECT_EQ(shell::TrimAtNul(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(shell::TrimAtNul("abc"), "abc");
    // A string that holds only a NUL trims to empty.
    EXPECT_EQ(shell::TrimAtNul(std::string("\0", 1)), "");
}

}  // namespace
