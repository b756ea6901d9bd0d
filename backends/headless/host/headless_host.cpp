// Wiring of the fakes to the runtime's virtual clock.
#include "backends/headless/host/headless_host.h"

namespace rt {

// The initialisers read options_, not the parameter, which has been moved from by then. A files or
// billing object passed in is shared with the caller; otherwise the host makes its own.
HeadlessHost::HeadlessHost(HeadlessOptions options, std::shared_ptr<const Library> library)
    : options_(std::move(options)),
      animations_(options_.gameFolder.empty() ? HALVANE_SOURCE_DIR : options_.gameFolder),
      random_(options_.seed),
      files_(options_.files ? options_.files : std::make_shared<FakeFileSystem>()),
      billing_(options_.billing ? options_.billing : std::make_shared<ScriptedBilling>()) {
    device_.setManufacturer(options_.manufacturer);
    device_.setScreenSize(options_.screenWidth, options_.screenHeight);
    device_.setLanguage(options_.language);
    device_.setEpochMs(options_.epochMs);
    // The services are handed over as bare pointers into this host, so its members must outlive
    // the runtime.
    Services s;
    s.audio = &audio_;
    s.device = &device_;
    s.links = &links_;
    s.web = &web_;
    s.animations = &animations_;
    s.textMetrics = options_.textMetrics ? options_.textMetrics : &metrics_;
    s.random = &random_;
    s.files = files_.get();
    s.saveFolder = kHeadlessSaveFolder;
    s.billing = billing_.get();
    runtime_ = std::make_unique<Runtime>(s, std::move(library));
    // The clock can be joined only once the runtime exists; until then the device stands at the
    // epoch. The null check gives 0 while there is no runtime to ask.
    device_.setTimeSource([this] { return runtime_ ? runtime_->nowMs() : 0.0; });
    web_.attach({[this] { return runtime_ ? runtime_->nowMs() : 0.0; },
                 [this](std::function<void()> task) { runtime_->postTask(std::move(task)); }});
    animations_.attach(runtime_->loop());
    billing_->attach({[this] { return runtime_ ? runtime_->nowMs() : 0.0; },
                      [this](std::function<void()> task) { runtime_->postTask(std::move(task)); }});
}

HeadlessHost::~HeadlessHost() {
    // The functions given to the store capture this host, so they must be cut off before it goes.
    billing_->detach();  // a store passed in lives on into the next run
    root_.reset();
    runtime_.reset();
    animations_.detach();
}

Clip& HeadlessHost::start(const std::string& rootSymbol) {
    root_ = runtime_->instantiate(rootSymbol);
    root_->setName("root");
    runtime_->stage().addChild(root_);
    return *root_;
}

void HeadlessHost::tick(int n) {
    for (int i = 0; i < n; ++i) {
        runtime_->tick();
        // Sound moves after the runtime, so a sound started during a tick is already moved on by
        // that tick's length.
        audio_.advance(Runtime::kTickMs);
    }
}

}  // namespace rt
