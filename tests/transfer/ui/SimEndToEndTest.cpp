// The protocols against dad370-sim on a real pseudo-terminal, through the
// termios port and the real pacer at a fraction of the real pace.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>

#include "TransferFixture.h"
#include "platform/core/SerialPort.h"
#include "platform/qt/QtPacer.h"

namespace transfer_tests {
namespace {

// Fixed pauses at 1/100 of their length, except the probe's 400 ms: its single
// read needs the simulator to have answered, whatever the machine's load.
class FastPacer : public platform::Pacer {
public:
    // Every call goes to the fast pacer except a sleep equal to the probe-answer constant. Taking
    // the existing comment's 1/100 scale, a 500 ms pause becomes 5 ms, while the 400 ms probe wait
    // becomes 100 ms at 0.25.
    void sleep(int ms) override {
        (ms == transfer::ControllerLink::kProbeAnswerMs ? probe_ : fast_).sleep(ms);
    }
    void pump() override { fast_.pump(); }
    bool waitReadable(int handle, int maxMs) override { return fast_.waitReadable(handle, maxMs); }
    long long nowMs() const override { return fast_.nowMs(); }
    int after(int ms, std::function<void()> fn) override { return fast_.after(ms, std::move(fn)); }
    void cancel(int id) override { fast_.cancel(id); }

private:
    platform::QtPacer fast_{0.01};
    platform::QtPacer probe_{0.25};
};

class Simulator {
public:
    // The first line the simulator prints, trimmed, is taken as its pseudo-terminal path. If
    // starting or the first output takes longer than 5 s, path_ stays empty, and runAgainst
    // asserts against that.
    explicit Simulator(const QStringList& args) {
        process_.start(DAD370_SIM_PATH, args);
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000))
            path_ = process_.readLine().trimmed().toStdString();
    }
    // If the simulator has not ended 5 s after its stdin closes, it is killed, and there is a
    // further wait of up to one second for it to finish.
    ~Simulator() {
        process_.closeWriteChannel();  // the simulator ends when its stdin closes
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(1000);
    }
    const std::string& path() const { return path_; }

private:
    QProcess process_;
    std::string path_;
};

// Reads the whole file as binary; if the file cannot be opened the stream reads nothing, so the
// result is an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class EndToEnd : public ::testing::Test {
protected:
    // Starts the config from the model defaults; the editor copies are not used. Linking boxes to
    // view puts each message box into the view's event list, as the "box" event in the download
    // test shows.
    EndToEnd() {
        model::EditorCopies copies;
        model::LoadDefaults(config, copies);
        boxes.view = &view;
    }

    // The simulator on port 3; the other numbers name no device.
    std::map<int, std::string> portsWithSimulatorOn3(const Simulator& sim) {
        // The path is in the temporary directory and is never created, so opening ports 1, 2 and 4
        // fails and only port 3 reaches the simulator.
        const std::string none = dir.filePath("no-such-tty").toStdString();
        return {{1, none}, {2, none}, {3, sim.path()}, {4, none}};
    }

    // Runs one transfer against a simulator started with args.
    void runAgainst(const QStringList& args, void (transfer::Transfer::*run)()) {
        // The simulator is a local, so it outlives the transfer, the link and the port built on
        // it, which are destroyed before it is stopped.
        Simulator sim(args);
        ASSERT_FALSE(sim.path().empty());
        platform::SerialPort port(portsWithSimulatorOn3(sim));
        transfer::ControllerLink link(port, pacer);
        // The recording view fills both view parameters. run picks the direction, for example
        // &transfer::Transfer::UploadToController.
        transfer::Transfer transfer(link, config, view, view, boxes);
        (transfer.*run)();
    }

    QTemporaryDir dir;
    model::Config config;
    FastPacer pacer;
    RecordingView view;
    RecordingBoxes boxes;
};

// The simulator saves what it receives to this file, which must match, byte for byte, the image
// built from the same default config.
TEST_F(EndToEnd, UploadedDefaultsArriveAsTheBuiltImage) {
    const std::string saved = dir.filePath("received.bin").toStdString();
    runAgainst({"--save", QString::fromStdString(saved)}, &transfer::Transfer::UploadToController);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, transfer::Transfer::CompletionText("Upload"));
    EXPECT_EQ(view.portStatus, std::vector<std::string>{"Using Serial Port 3"});
    transfer::MemoryImage expected{};
    ASSERT_TRUE(transfer::BuildMemoryImage(config, expected).ok);
    EXPECT_EQ(readAll(saved), std::string(expected.begin(), expected.end()));
}

// The image comes from a config with two changed fields and reaches the simulator through a file.
// The expected config is that image decoded over the defaults, so the downloaded model must equal
// it field for field.
TEST_F(EndToEnd, DownloadedImageDecodesIntoTheModel) {
    model::Config other = config;
    other.CWId = "DE W1AW";
    other.MuteFreq = "9";
    transfer::MemoryImage image{};
    ASSERT_TRUE(transfer::BuildMemoryImage(other, image).ok);
    const std::string file = dir.filePath("controller.bin").toStdString();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()), image.size());
    model::Config expected = config;
    transfer::DecodeMemoryImage(image, expected);

    runAgainst({"--image", QString::fromStdString(file)},
               &transfer::Transfer::DownloadFromController);

    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, transfer::Transfer::CompletionText("Download"));
    EXPECT_EQ(config, expected);
    EXPECT_EQ(view.events, (std::vector<std::string>{"enable", "saveAs", "box"}));
}

// The simulator is told to refuse packet 2. Packet 1 is acknowledged, one NAK is counted, and the
// upload ends with a single failure box.
TEST_F(EndToEnd, ARefusedPacketStopsTheUpload) {
    runAgainst({"--nak", "2"}, &transfer::Transfer::UploadToController);

    EXPECT_EQ(view.ack.back(), "1");
    EXPECT_EQ(view.nak.back(), "1");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Serial Data Upload Fail.  ");
}

}  // namespace
}  // namespace transfer_tests
