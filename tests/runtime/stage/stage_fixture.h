// A headless host over a small inline clip library, and a trace that scripts and listeners write.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "runtime/library/library.h"
#include "runtime/stage/clip.h"
#include "runtime/stage/stage.h"

namespace rt::test {

// Gives the stage tests their world: inline JSON becomes a library, a headless host is built over
// it, and input helpers drive it. Errors in the JSON are reported as test failures without
// stopping the test. A test must call load before it uses the host, runtime or stage, which are
// reached through host_.
inline std::shared_ptr<const Library> libraryOf(const std::string& json) {
    auto r = Library::loadText(json, "test.clips.json");
    for (auto& e : r.errors) ADD_FAILURE() << e;
    return r.library;
}

class StageTest : public ::testing::Test {
protected:
    void load(const std::string& json) {
        // The old host goes first, so two are never alive together when a test loads again.
        host_.reset();
        host_ = std::make_unique<HeadlessHost>(HeadlessOptions{}, libraryOf(json));
    }
    void TearDown() override { host_.reset(); }
    HeadlessHost& host() { return *host_; }
    Runtime& runtime() { return host_->runtime(); }
    Stage& stage() { return host_->stage(); }
    std::shared_ptr<Clip> make(const std::string& symbol) { return runtime().instantiate(symbol); }
    void tick(int n = 1) { host_->tick(n); }
    void press(double x, double y) { input(PointerInput::Kind::Press, x, y); }
    void move(double x, double y) { input(PointerInput::Kind::Move, x, y); }
    void release(double x, double y) { input(PointerInput::Kind::Release, x, y); }
    void input(PointerInput::Kind k, double x, double y, int id = 0) {
        runtime().post({k, x, y, id});
        tick();
    }

    // Declared before host_ so that it is destroyed after it: listeners and scripts held by the
    // host write here.
    std::vector<std::string> trace;
    std::unique_ptr<HeadlessHost> host_;
};

}  // namespace rt::test
