// Deep links into a running game at the safehouse, up to four in a row (the input cut at each NUL):
// after each the game still stands on a hub screen of "Game", and any popup shown is one a link
// may open there.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "fuzz/fuzz_support.h"
#include "shell/deep_links.h"
#include "shell/game_root.h"

namespace {

nlohmann::json lastPrinted(fuzz::GameSession& s, const std::string& line) {
    s.line(line);
    std::vector<std::string> out = s.printed();
    if (out.empty()) fuzz::broken(line + " printed nothing");
    return nlohmann::json::parse(out.back());
}

bool hubScreen(const std::string& label) { return label == "safehouse" || label == "worldMap" || label == "weapons"; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> links = fuzz::parts(fuzz::bytes(data, size));
    if (links.size() > 4) links.resize(4);
    fuzz::GameSession s;
    s.line("frames 66");
    auto& root = dynamic_cast<shell::GameRoot&>(*s.host().root());
    if (root.currentLabel() != "safehouse") fuzz::broken("the returning player is not at the safehouse");
    for (const std::string& link : links) {
        // Which kinds a link could open right now, before it is sent.
        std::vector<std::string> mayOpen;
        for (const char* kind : {"settings", "specialOffer", "debug", "dailyBonus", "noBucks", "goldReward",
                                 "bought_gold", "levelUp", "language", "acceptTOFPP", "update"})
            if (shell::linkMayOpenPopup(root, kind)) mayOpen.push_back(kind);
        const nlohmann::json before = lastPrinted(s, "popup")["popup"];

        rt::Runtime& runtime = s.host().runtime();
        runtime.postTask([&runtime, link] { runtime.appEvents().invoke({link}); });
        s.host().tick(3);

        const nlohmann::json at = lastPrinted(s, "at")["at"];
        fuzz::expect(at["scene"] == "Game" && hubScreen(at["label"].get<std::string>()),
                     "link \"" + link + "\" took the game to " + at.dump());
        const nlohmann::json popup = lastPrinted(s, "popup")["popup"];
        if (popup.is_null() || popup == before) continue;
        const std::string kind = popup.get<std::string>();
        fuzz::expect(std::find(mayOpen.begin(), mayOpen.end(), kind) != mayOpen.end(),
                     "link \"" + link + "\" opened the popup " + kind);
    }
    return 0;
}
