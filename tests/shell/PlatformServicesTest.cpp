/*
 * Tests the platform services on a POSIX system: the single-instance lock, the program folder, the
 * form registry and the web-page opener. EnvVar swaps an environment variable for one scope, so
 * each test sees its own runtime folder, PATH or TMPDIR and leaves the process environment as it
 * found it. The web tests install a shell script as the desktop URL opener and read what it was
 * given through a named pipe.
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
#include "platform/qt/Forms.h"
#include "platform/qt/ProgramFolder.h"
#include "platform/qt/SingleInstance.h"
#include "shell/WebPage.h"

namespace {

// Sets an environment variable for one scope.
class EnvVar {
public:
    // The old value is read before qputenv overwrites it. qgetenv returns an empty value both for
    // an unset variable and for one set to an empty string, so had_ records which of the two it
    // was.
    EnvVar(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)) {
        had_ = qEnvironmentVariableIsSet(name);
        qputenv(name, value);
    }
    ~EnvVar() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    // Kept as the pointer passed in, not copied, so the string must outlive the EnvVar; every
    // caller here passes a string literal.
    const char* name_;
    QByteArray old_;
    bool had_;
};

TEST(SingleInstanceLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    QTemporaryDir runtime;
    // Points the runtime folder at a fresh, empty temporary one for the whole test.
    EnvVar env("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    // Held through a unique_ptr so that reset() can destroy it midway; that destruction is what
    // lets the second holder in.
    auto first = std::make_unique<platform::SingleInstanceLock>("VOR370E.lock");
    EXPECT_TRUE(first->acquire());
    EXPECT_TRUE(first->acquire()) << "the holder may ask again";
    platform::SingleInstanceLock second("VOR370E.lock");
    EXPECT_FALSE(second.acquire());
    first.reset();
    EXPECT_TRUE(second.acquire());
}

TEST(ProgramFolder, IsTheFolderOfTheRunningProgram) {
    EXPECT_EQ(platform::programFolder(), QCoreApplication::applicationDirPath().toStdString());
}

class Window : public QDialog {
public:
    // Counts destructions, so a test can tell a deleted form from one that is only hidden. The
    // counter is static and shared by every test.
    ~Window() override { ++destroyed; }
    static inline int destroyed = 0;
};

TEST(Forms, OneInstanceUntilUnloadAndAFreshOneAfter) {
    platform::Forms forms;
    Window& first = forms.get<Window>();
    first.setWindowTitle("changed");
    EXPECT_EQ(&forms.get<Window>(), &first);
    first.show();

    // Reset right before unload, since the static counter carries over from earlier tests.
    Window::destroyed = 0;
    forms.unload<Window>();
    EXPECT_FALSE(forms.isLoaded<Window>());
    EXPECT_FALSE(first.isVisible());
    EXPECT_EQ(Window::destroyed, 0) << "still usable by the handler that unloaded it";
    EXPECT_EQ(first.windowTitle(), "changed");

    // Unload leaves the object alive until deferred-delete events are delivered. This call
    // delivers them, which runs the destructor and moves the count from 0 to 1.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Window::destroyed, 1);
    Window& second = forms.get<Window>();
    EXPECT_TRUE(second.windowTitle().isEmpty()) << "a fresh instance";
}

TEST(Forms, DefinedWindowsAreMadeByTheirFactory) {
    platform::Forms forms;
    int made = 0;
    // The factory runs only when get finds no loaded instance. The first get makes one, the second
    // reuses it, and the get after unload makes another, so made ends at 2.
    forms.define<Window>([&] {
        ++made;
        return new Window;
    });
    forms.get<Window>();
    forms.get<Window>();
    forms.unload<Window>();
    forms.get<Window>();
    EXPECT_EQ(made, 2);
}

// The fake URL opener writes its arguments into a FIFO that the test reads, so
// the test waits for exactly the moment the detached process has run.
class WebPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir(dir.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("tmp"));
        fifo = (dir.path() + "/args").toStdString();
        // Creating the FIFO fails if anything already sits at that path, which the fresh temporary
        // directory rules out.
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }

    void installOpener() {
        const QString opener = dir.path() + "/bin/xdg-open";
        QFile f(opener);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // printf '%s\n' writes each argument on its own line, so one URL comes back followed by a
        // single newline. The shell's open of the FIFO for writing waits until the test opens the
        // read end.
        f.write(QString("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n")
                    .arg(QString::fromStdString(fifo))
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // What the opener was given; empty when it did not run within 10 s.
    std::string openerArguments() {
        // The non-blocking open returns at once; poll then waits up to 10000 ms at a time for
        // data. A read of 0 means the writer closed the pipe, and a poll timeout also ends the
        // loop, so an opener that never ran gives an empty string.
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
    // The QTemporaryDir built in this initializer is removed as soon as the expression ends. PATH
    // therefore names a folder that does not exist and finds no opener until a test sets its own
    // PATH.
    EnvVar path{"PATH", (QTemporaryDir().path() + "/none").toUtf8()};
};

TEST_F(WebPageTest, OpensTheAddressWithTheDesktopsUrlOpener) {
    installOpener();
    EnvVar onPath("PATH", (dir.path() + "/bin").toUtf8());
    EXPECT_TRUE(shell::OpenWebPage("http://www.dad370.example/index.html"));
    EXPECT_EQ(openerArguments(), "http://www.dad370.example/index.html\n");
}

TEST_F(WebPageTest, WithoutAnOpenerNothingStarts) {
    const shell::BrowserLookup lookup = shell::FindBrowser();
    // A result under 32 is the lookup's failure side; the success tests expect 32 or more.
    EXPECT_LT(lookup.result, 32);
    EXPECT_EQ(lookup.path, "");
    EXPECT_FALSE(shell::OpenWebPage("http://www.dad370.example/manuals.html"));
}

TEST_F(WebPageTest, TheLookupsScratchFileIsEmptiedAndDeleted) {
    installOpener();
    EnvVar onPath("PATH", (dir.path() + "/bin").toUtf8());
    EnvVar temp("TMPDIR", (dir.path() + "/tmp").toUtf8());
    // The temporary folder is TMPDIR with a trailing slash added, so file names can be joined
    // straight onto it.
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

TEST_F(WebPageTest, AnUnusableTemporaryFolderDoesNotStopTheLookup) {
    installOpener();
    EnvVar onPath("PATH", (dir.path() + "/bin").toUtf8());
    EnvVar temp("TMPDIR", (dir.path() + "/missing").toUtf8());
    EXPECT_GE(shell::FindBrowser().result, 32);
}

TEST(TrimAtNul, CutsBeforeTheFirstNul) {
    // The length argument keeps the embedded NUL. Built from the plain literal, the string would
    // already stop at the NUL and the cut would go untested.
    EXPECT_EQ(shell::TrimAtNul(std::string("abc\0def", 7)), "abc");
    EXPECT_EQ(shell::TrimAtNul("abc"), "abc");
    EXPECT_EQ(shell::TrimAtNul(std::string("\0", 1)), "");
}

}  // namespace
