// Requests through the runtime's web service, and the log form of what servers send.
#include "shell/services/web_loader.h"

#include "runtime/stage/runtime.h"

namespace shell {

void WebLoader::load(const std::string& url, Handler handler) {
    close();
    waiting_ = true;
    auto deliver = [this, handler = std::move(handler)](const rt::WebResult& r) {
        waiting_ = false;
        token_ = 0;
        web_ = nullptr;
        open_.reset();
        handler(r);  // may replace or destroy this loader: nothing of it is touched after
    };
    rt::Runtime& runtime = rt::Runtime::current();
    if (rt::Web* web = runtime.services().web) {
        web_ = web;
        token_ = web->get(url, {kTimeoutMs, kMaxBodyBytes}, std::move(deliver));
        return;
    }
    open_ = std::make_shared<bool>(true);
    runtime.postTask([open = std::weak_ptr<bool>(open_), deliver = std::move(deliver)] {
        if (auto o = open.lock(); o && *o) deliver(rt::WebResult{rt::WebResult::Kind::Failure, 0, {}, "no web service"});
    });
}

void WebLoader::close() {
    if (web_ && token_) web_->cancel(token_);
    if (open_) *open_ = false;
    web_ = nullptr;
    token_ = 0;
    open_.reset();
    waiting_ = false;
}

std::string bodyForLog(std::string_view body) {
    std::string out;
    int characters = 0;
    for (char c : body) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) continue;
        // Count characters, not bytes: a cut never splits a UTF-8 sequence.
        if ((u & 0xC0) != 0x80 && ++characters > 64) break;
        out.push_back(c);
    }
    return out;
}

}  // namespace shell
