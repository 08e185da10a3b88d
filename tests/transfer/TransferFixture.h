/*
 * The members are declared in dependency order and so are built in that order: the clock, then the
 * port on it, then the link on both, then the view and boxes, then the transfer over all of these.
 * The constructor loads defaults into config, links boxes to view so box events interleave with
 * the view's events, and sends every byte written on controllerPort to the simulator. The
 * simulator's replies are then scheduled to arrive answerDelayMs later.
 */
#pragma once
// A transfer wired to a scripted port on the virtual clock, a recording view and
// recorded message boxes; the controller's side is the simulator's state machine
// on a chosen port number.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/Config.h"
#include "platform/core/MessageBoxes.h"
#include "sim/ControllerSim.h"
#include "support/FakePort.h"
#include "support/VirtualPacer.h"
#include "transfer/ControllerLink.h"
#include "transfer/Transfer.h"

namespace transfer_tests {

// One object serves as both view and host, recording every call in order. File-command and save
// calls go into events as words.
struct RecordingView : transfer::TransferView, transfer::TransferHost {
    void setStatus(const std::string& t) override { status.push_back(t); }
    void setAckText(const std::string& t) override { ack.push_back(t); }
    void setNakText(const std::string& t) override { nak.push_back(t); }
    void setPercentText(const std::string& t) override { percent.push_back(t); }
    void setProgress(int v) override { progress.push_back(v); }
    void setProgressFrameVisible(bool v) override { frameVisible.push_back(v); }
    void setPortStatus(const std::string& t) override { portStatus.push_back(t); }
    void EnableFileCommands(bool on) override { events.push_back(on ? "enable" : "disable"); }
    void SaveAFile() override { events.push_back("saveAs"); }

    bool shown(const std::string& text) const {
        // True if the text was ever set as a status, at any point in the transfer.
        return std::find(status.begin(), status.end(), text) != status.end();
    }

    std::vector<std::string> status, ack, nak, percent, portStatus, events;
    std::vector<int> progress;
    std::vector<bool> frameVisible;
};

struct RecordingBoxes : platform::MessageBoxes {
    struct Box {
        std::string text;
        platform::MsgIcon icon;
        std::string title;
    };
    platform::MsgAnswer msgBox(const std::string& text, platform::MsgButtons,
                               platform::MsgIcon icon, const std::string& title) override {
        // Also adds "box" to the view's events, so tests can see where a box falls among enable,
        // disable and save, and always answers OK.
        boxes.push_back({text, icon, title});
        if (view)
            view->events.push_back("box");
        return platform::MsgAnswer::OK;
    }
    void beep() override {}
    std::vector<Box> boxes;
    RecordingView* view = nullptr;
};

class TransferFixture : public ::testing::Test {
protected:
    TransferFixture() {
        model::EditorCopies copies;
        model::LoadDefaults(config, copies);
        boxes.view = &view;
        port.onWrite = [this](testing_support::FakePort& p, int byte) {
            // Bytes written before controllerOn, or on another port, get no answer. Tests may
            // replace or wrap this handler.
            if (controller && p.number() == controllerPort)
                answer(controller->receive(static_cast<std::uint8_t>(byte), p.now()));
        };
    }

    // Puts the simulated controller on port number n with the given image.
    void controllerOn(int n, sim::SimOptions options = {},
                      const transfer::MemoryImage& image = transfer::MemoryImage{}) {
        controllerPort = n;
        // Replaces any earlier simulator, so its state and counters start again.
        controller = std::make_unique<sim::ControllerSim>(options, image);
    }

    void answer(const std::vector<std::uint8_t>& bytes) {
        std::vector<int> out(bytes.begin(), bytes.end());
        // Replies are timed on the virtual clock, 3 ms after now by default.
        port.arrive(out, pacer.nowMs() + answerDelayMs);
    }

    int sleepsOf(int ms) const {
        // Counts the pauses of exactly ms milliseconds recorded by the pacer.
        return static_cast<int>(std::count(pacer.sleeps.begin(), pacer.sleeps.end(), ms));
    }

    model::Config config;
    testing_support::VirtualPacer pacer;
    testing_support::FakePort port{&pacer};
    transfer::ControllerLink link{port, pacer};
    RecordingView view;
    RecordingBoxes boxes;
    transfer::Transfer transfer{link, config, view, view, boxes};
    std::unique_ptr<sim::ControllerSim> controller;
    int controllerPort = 1;
    int answerDelayMs = 3;
};

inline const std::string kUploadTitle = " DAD-370 Serial Upload";
inline const std::string kDownloadTitle = " DAD-370 Serial Download";

}  // namespace transfer_tests
