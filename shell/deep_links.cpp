// Start-up step 39 and the invocation handler registered at the end of step 58. A link is parsed as
// the parameters "scene=", "frame=", "popup=" and "iap=" split at "?"; what it may then do is
// narrowed to the player's own reach. A link that comes while the start-up still runs (the one that
// launched the app, or one sent during the terms) is kept, the newest only, and tried once after the
// first safehouse arrival has made its own requests.
#include "shell/deep_links.h"

#include <string>
#include <vector>

#include "runtime/stage/event.h"
#include "shell/services/build_settings.h"
#include "shell/game_root.h"
#include "shell/popup_holder.h"
#include "shell/version_check.h"

namespace shell {

namespace {

bool isHubScreen(const std::string& label) {
    return label == "safehouse" || label == "worldMap" || label == "weapons";
}

bool holderIdle(GameRoot& root, const char* name) {
    auto* h = dynamic_cast<PopupHolder*>(root.getChildByName(name));
    return !h || h->timelineFrame() == 1;
}

bool updateRequired(GameRoot& root) {
    const auto minimum = root.minimumVersionNumber ? versionValue(*root.minimumVersionNumber) : std::nullopt;
    const auto own = root.thisVersionNumber ? versionValue(*root.thisVersionNumber) : std::nullopt;
    return minimum && own && *minimum > *own;
}

bool wellFormed(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    const std::string& link = args.front();
    return link.size() <= build::kDeepLinkMaxLength && link.rfind(build::kDeepLinkScheme, 0) == 0;
}

}  // namespace

bool linkMayActNow(GameRoot& root) {
    if (root.startupHalt() != StartupHalt::Done || updateRequired(root)) return false;
    if (root.currentScene().name != "Game" || !isHubScreen(root.currentFrameLabel())) return false;
    return holderIdle(root, "genericPopup1") && holderIdle(root, "bonusPopup_mc");
}

bool linkMayOpenPopup(GameRoot& root, std::string_view kind) {
    if (kind == "settings") return true;
    if (kind == "debug") return build::kDevMode && root.devMode;
    // The offers are the store's: it says whether it would offer one now.
    return root.store().offerMayOpen(root, kind);
}

void GameRoot::setDeepLinkDefaults() { deepLinkArray = rt::List{}; }

std::string GameRoot::checkDeepLink(const std::string& str) {
    std::string value;
    if (!deepLinkArray) return value;
    for (rt::Value& element : *deepLinkArray) {
        std::string text = element.isText() ? element.asText() : std::string();
        const size_t at = text.find(str);
        if (at == std::string::npos) continue;
        text.erase(at, str.size());
        element = rt::Value(text);
        value = text;
    }
    return value;
}

void GameRoot::deepLinkHandler(const std::vector<std::string>& args) {
    log("deepLinkHandler fired_____________________________");
    deepLinkArray = rt::List{};
    if (args.empty()) return;
    if (!wellFormed(args)) {
        log("deep link ignored: not one of ours");
        return;
    }
    if (updateRequired(*this)) {
        log("deep link ignored: an update is required");
        return;
    }
    if (startupHalt() != StartupHalt::Done) {
        holdDeepLink(args);
        return;
    }
    applyDeepLink(args);
}

void GameRoot::holdDeepLink(std::vector<std::string> args) {
    heldDeepLink_ = std::move(args);
    deepLinkWatch_.clear();
    // Enter-frame comes before the timelines move, so the safehouse seen here has already run its
    // arrival (and its requests) in an earlier tick.
    deepLinkWatch_.listen(*this, rt::events::kEnterFrame, "heldDeepLink", [this](rt::Event&) {
        if (startupHalt() != StartupHalt::Done) return;
        const bool entering = currentScene().name == "Start" || (currentScene().name == "Game" && currentFrame() == 1);
        if (entering) return;
        std::optional<std::vector<std::string>> held = std::move(heldDeepLink_);
        heldDeepLink_.reset();
        deepLinkWatch_.clear();
        if (held && currentScene().name == "Game" && currentFrameLabel() == "safehouse") deepLinkHandler(*held);
        else log("deep link dropped: the game went elsewhere first");
    });
}

void GameRoot::applyDeepLink(const std::vector<std::string>& args) {
    std::string joined;
    for (const std::string& a : args) joined += (joined.empty() ? "" : ",") + a;
    log("arguments: " + joined);
    deepLink = args.front();
    std::string stripped = args.front();
    stripped.erase(0, std::string(build::kDeepLinkScheme).size());
    strippedDeepLink = stripped;
    rt::List parts;
    size_t from = 0;
    for (;;) {
        const size_t q = stripped.find('?', from);
        parts.emplace_back(stripped.substr(from, q == std::string::npos ? std::string::npos : q - from));
        if (q == std::string::npos) break;
        from = q + 1;
    }
    deepLinkArray = std::move(parts);
    const std::string scene = checkDeepLink("scene=");
    const std::string frame = checkDeepLink("frame=");
    const std::string popup = checkDeepLink("popup=");
    const std::string iap = checkDeepLink("iap=");

    if (!linkMayActNow(*this)) {
        log("deep link ignored: not now");
        return;
    }
    if (!scene.empty()) {
        const std::string here = currentFrameLabel();
        if (scene != "Game" || !isHubScreen(frame)) log("deep link ignored: " + scene + " " + frame);
        else if (frame == here) {}
        // The safehouse's own buttons, so its clean-up runs; the other screens' way back is theirs.
        else if (here == "safehouse" && frame == "worldMap") goCity();
        else if (here == "safehouse" && frame == "weapons") goWeapons();
        else if (frame == "safehouse") goSafehouse();
        else log("deep link ignored: no way from " + here + " to " + frame);
    }
    if (!popup.empty()) {
        if (linkMayOpenPopup(*this, popup) && linkMayActNow(*this)) genericPopup(popup, 0);
        else log("deep link ignored: popup " + popup);
    }
    if (!iap.empty() && getChildByName("screen_iAP")) enteriAPShopFunc();
}

}  // namespace shell
