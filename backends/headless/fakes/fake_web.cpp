// Scripted answers, due on the runtime's clock and delivered by the shared poll.
#include "backends/headless/fakes/fake_web.h"

namespace rt {

size_t FakeWeb::requestsTo(const std::string& url) const {
    size_t n = 0;
    for (const Request& r : requests_) n += r.url == url;
    return n;
}

void FakeWeb::begin(Token token, const std::string& url, const WebRequestOptions& options) {
    const double sent = now();
    requests_.push_back({token, url, options, sent});
    Answer a = Answer::failure();
    // An answer queued for one request wins over the standing one and is used up here. A drained
    // queue stays in the map, so the empty check is what lets later requests fall through to the
    // standing answer.
    if (auto q = once_.find(url); q != once_.end() && !q->second.empty()) {
        a = std::move(q->second.front());
        q->second.pop_front();
    } else if (auto s = standing_.find(url); s != standing_.end()) {
        a = s->second;
    }
    const double due = sent + (a.delayMs > 0 ? a.delayMs : 0);
    running_[token] = Running{std::move(a), due};
}

void FakeWeb::progress() {
    const double t = now();
    for (auto it = running_.begin(); it != running_.end();) {
        const Answer& a = it->second.answer;
        // A silent entry is passed over on every poll and stays in running_ until drop() takes it
        // out.
        if (a.kind == Answer::Kind::Silence || it->second.dueMs > t) {
            ++it;
            continue;
        }
        WebResult r;
        if (a.kind == Answer::Kind::Reply) {
            r.kind = WebResult::Kind::Reply;
            r.status = a.status;
            r.body = a.body;
        } else {
            r.reason = "connection refused";
        }
        // The result holds its own status and body by now, because the answer it was read from
        // goes with the erased entry.
        const Token token = it->first;
        it = running_.erase(it);
        finish(token, std::move(r));
    }
}

}  // namespace rt
