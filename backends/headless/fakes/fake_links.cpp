// The recording link opener; it refuses exactly what a real one would.
#include "backends/headless/fakes/fake_links.h"

namespace rt {

bool FakeLinks::open(const std::string& url) {
    if (!isOpenableLink(url)) {
        refused_.push_back(url);
        return false;
    }
    opened_.push_back(url);
    return true;
}

}  // namespace rt
