// Transfers on one libcurl multi handle, moved on in each poll; their ends become the outcomes.
#include "backends/desktop/curl_web.h"

#include <curl/curl.h>

#include <mutex>
#include <stdexcept>

namespace rt::desktop {

// Runs each request as an easy handle on one shared multi handle. begin sets it up and files it in
// transfers_ under its token; progress moves them all on, with onBody collecting data meanwhile,
// and reports the ended ones through finish. Bodies grow only during progress, so it has to be
// called repeatedly, with wait to idle in between.
struct CurlWeb::Transfer {
    Token token = 0;
    CURL* easy = nullptr;
    std::string body;
    size_t cap = 0;
    bool overCap = false;
    CurlWeb* owner = nullptr;
};

namespace {

CURLM* asMulti(void* m) { return static_cast<CURLM*>(m); }

void startCurl() {
    // If the start throws, the flag stays unset and the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl did not start");
    });
}

// Never 0, which curl reads as its default connect time-out rather than as no time: 0.4 becomes 1,
// and 2.9 becomes 2.
long wholeMs(double ms) { return ms < 1 ? 1 : static_cast<long>(ms); }

}  // namespace

CurlWeb::CurlWeb(Settings settings) : settings_(std::move(settings)) {
    startCurl();
    multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("libcurl: no multi handle");
}

CurlWeb::~CurlWeb() {
    // Easy handles have to come off the multi handle before it is cleaned up.
    dropAll();
    curl_multi_cleanup(asMulti(multi_));
}

size_t CurlWeb::onBody(char* data, size_t size, size_t count, void* transfer) {
    auto* t = static_cast<Transfer*>(transfer);
    const size_t n = size * count;
    // The body never exceeds the cap, so this subtraction cannot wrap. With a cap of 100 and 90
    // bytes held, 10 more fit and 11 abort.
    if (n > t->cap - t->body.size()) {
        // Returning less than given aborts the transfer: nothing past the cap is ever kept.
        t->overCap = true;
        return 0;
    }
    t->body.append(data, n);
    if (t->body.size() > t->owner->largestBodyKept_) t->owner->largestBodyKept_ = t->body.size();
    return n;
}

void CurlWeb::begin(Token token, const std::string& url, const WebRequestOptions& options) {
    auto t = std::make_unique<Transfer>();
    t->token = token;
    t->cap = options.maxBodyBytes;
    t->owner = this;
    t->easy = curl_easy_init();
    if (!t->easy) {
        // A set-up failure is reported from inside begin, before the token ever enters transfers_.
        finish(token, WebResult{WebResult::Kind::Failure, 0, {}, "libcurl: no handle"});
        return;
    }
    CURL* e = t->easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    // HTTPS and nothing else, not even by a redirect, which is not followed anyway.
    ok &= curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "https") == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "https") == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    if (!settings_.caFile.empty()) ok &= curl_easy_setopt(e, CURLOPT_CAINFO, settings_.caFile.c_str()) == CURLE_OK;
    // The poll ends the request at its time-out; these only keep a lost transfer from living on.
    ok &= curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, wholeMs(options.timeoutMs)) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, wholeMs(options.timeoutMs) + 1000) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    // This turns away a reply whose announced length is too large; onBody catches one that
    // announces none.
    ok &= curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes)) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlWeb::onBody) == CURLE_OK;
    // The Transfer stays at its heap address when the pointer moves into transfers_, so curl's
    // copies remain valid.
    ok &= curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get()) == CURLE_OK;
    ok &= curl_easy_setopt(e, CURLOPT_PRIVATE, t.get()) == CURLE_OK;
    if (!ok || curl_multi_add_handle(asMulti(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        finish(token, WebResult{WebResult::Kind::Failure, 0, {}, "libcurl: the request could not be set up"});
        return;
    }
    transfers_[token] = std::move(t);
}

void CurlWeb::progress() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* data = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &data);
        auto* t = reinterpret_cast<Transfer*>(data);
        if (!t) continue;
        WebResult r;
        // An HTTP error such as 404 also lands here, as a Reply with that status; the other
        // branches are failed transfers.
        if (msg->data.result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            r.kind = WebResult::Kind::Reply;
            r.status = static_cast<int>(status);
            r.body = std::move(t->body);
        } else if (t->overCap || msg->data.result == CURLE_FILESIZE_EXCEEDED) {
            r.reason = "body over the size cap";
        } else {
            r.reason = curl_easy_strerror(msg->data.result);
        }
        // The token and result are taken out first, because drop destroys the Transfer and ends
        // the life of msg. The entry is already gone when finish runs.
        const Token token = t->token;
        drop(token);
        finish(token, std::move(r));
    }
}

void CurlWeb::drop(Token token) {
    auto it = transfers_.find(token);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(asMulti(multi_), it->second->easy);
    curl_easy_cleanup(it->second->easy);
    transfers_.erase(it);
}

// Returns early when a transfer has activity, and at once when there are none. A negative limit
// becomes 0, since curl refuses negative ones.
void CurlWeb::wait(int maxMs) {
    if (transfers_.empty()) return;
    int ready = 0;
    curl_multi_poll(asMulti(multi_), nullptr, 0, maxMs < 0 ? 0 : maxMs, &ready);
}

}  // namespace rt::desktop
