// Wiring of the fakes to the runtime's virtual clock.
#include "backends/headless/host/headless_host.h"

namespace rt {

HeadlessHost::HeadlessHost(HeadlessOptions options, std::shared_ptr<const Library> library)
    : options_(std::move(options)), random_(options_.seed) {
    device_.setManufacturer(options_.manufacturer);
    device_.setScreenSize(options_.screenWidth, options_.screenHeight);
    device_.setLanguage(options_.language);
    device_.setEpochMs(options_.epochMs);
    Services s;
    s.audio = &audio_;
    s.device = &device_;
    s.links = &links_;
    s.textMetrics = &metrics_;
    s.random = &random_;
    runtime_ = std::make_unique<Runtime>(s, std::move(library));
    device_.setTimeSource([this] { return runtime_ ? runtime_->nowMs() : 0.0; });
}

HeadlessHost::~HeadlessHost() {
    root_.reset();
    runtime_.reset();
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
        audio_.advance(Runtime::kTickMs);
    }
}

}  // namespace rt
