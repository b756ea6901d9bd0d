// The runner lines of the headless host: its fakes scripted (the web service, the animation loader,
// the device clock while the app sleeps) and read back (requests, opened links). Each reaches the
// host through the runner at the moment it runs, so after a restart it acts on the new host.
#include <string>
#include <vector>

#include "backends/headless/host/headless_host.h"
#include "backends/script/script_runner.h"

namespace rt {

namespace {

using Json = ScriptRunner::Json;
using LineError = ScriptRunner::LineError;
using Words = std::vector<std::string>;

void webLine(ScriptRunner& r, const Words& w, const std::string& rest) {
    if (w.size() < 2) throw LineError("web reply|reply-once|fail|silent|requests ...");
    FakeWeb& web = r.headless().web();
    if (w[1] == "requests") {
        ScriptRunner::arity(w, 2);
        Json list = Json::array();
        for (const FakeWeb::Request& q : web.requests()) list.push_back({{"url", q.url}, {"sent", q.sentMs}});
        r.emit({{"web", list}});
    } else if (w[1] == "reply" || w[1] == "reply-once") {
        if (w.size() < 6) throw LineError("web " + w[1] + " URL STATUS MS BODY");
        // The body is the rest of the line after the fourth word, read as one JSON text.
        size_t at = 0;
        for (int i = 0; i < 4; ++i) {
            at = rest.find_first_not_of(ScriptRunner::kBlanks, at);
            at = rest.find_first_of(ScriptRunner::kBlanks, at);
        }
        Json body = Json::parse(rest.substr(rest.find_first_not_of(ScriptRunner::kBlanks, at)), nullptr, false);
        if (!body.is_string()) throw LineError("the body must be one JSON text, e.g. \"1700000000\\n\"");
        auto answer = FakeWeb::Answer::reply(static_cast<int>(ScriptRunner::whole(w[3])), body.get<std::string>(),
                                             static_cast<double>(ScriptRunner::whole(w[4])));
        if (w[1] == "reply") web.answer(w[2], answer);
        else web.answerOnce(w[2], answer);
    } else if (w[1] == "fail") {
        ScriptRunner::arity(w, 4);
        web.answer(w[2], FakeWeb::Answer::failure(static_cast<double>(ScriptRunner::whole(w[3]))));
    } else if (w[1] == "silent") {
        ScriptRunner::arity(w, 3);
        web.answer(w[2], FakeWeb::Answer::silence());
    } else {
        throw LineError("web reply|reply-once|fail|silent|requests ...");
    }
}

void animationLine(ScriptRunner& r, const Words& w, const std::string&) {
    FakeAnimations& loader = r.headless().animations();
    if (w.size() == 3 && w[1] == "delay") {
        loader.setDelay(static_cast<double>(ScriptRunner::whole(w[2])));
    } else if (w.size() == 2 && w[1] == "fail") {
        loader.setFailing(true);
    } else if (w.size() == 2 && w[1] == "ok") {
        loader.reset();
    } else {
        throw LineError("animation delay MS | animation fail | animation ok");
    }
}

}  // namespace

void HeadlessHost::addLines(ScriptRunner& runner) {
    runner.addCommand("suspend", [](ScriptRunner& r, const Words& w, const std::string&) {
        ScriptRunner::arity(w, 2);
        r.headless().suspend(ScriptRunner::whole(w[1]));
    });
    runner.addCommand("web", webLine);
    runner.addCommand("animation", animationLine);
    runner.addCommand("links", [](ScriptRunner& r, const Words& w, const std::string&) {
        ScriptRunner::arity(w, 1);
        FakeLinks& links = r.headless().links();
        r.emit({{"links", {{"opened", links.opened()}, {"refused", links.refused()}}}});
    });
    runner.addCommand("restart", [](ScriptRunner&, const Words&, const std::string&) {
        throw LineError("this runner did not launch the game, so it cannot restart it");
    });
}

}  // namespace rt
