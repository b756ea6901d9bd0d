// The desktop's web service on libcurl: every transfer lives in one multi handle that the runtime's
// host-event phase moves on without blocking, so no thread and no lock is involved. HTTPS only,
// with the peer's certificate and name checked, no redirects, and a transfer aborted as soon as its
// body would pass the request's cap.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "runtime/services/web.h"

namespace rt::desktop {

class CurlWeb : public PolledWeb {
public:
    struct Settings {
        // A PEM file of the certificates to trust instead of the system's (a test's own CA).
        std::string caFile;
    };

    explicit CurlWeb(Settings settings = {});
    ~CurlWeb() override;

    // Blocks for at most maxMs until a transfer has something to do: for a loop that has nothing
    // else to wait on. The game's loop never calls it; vsync paces it.
    void wait(int maxMs);
    // The most body bytes any transfer has held at once.
    size_t largestBodyKept() const { return largestBodyKept_; }

protected:
    void begin(Token token, const std::string& url, const WebRequestOptions& options) override;
    void progress() override;
    void drop(Token token) override;

private:
    struct Transfer;
    static size_t onBody(char* data, size_t size, size_t count, void* transfer);

    Settings settings_;
    void* multi_ = nullptr;  // CURLM
    std::map<Token, std::unique_ptr<Transfer>> transfers_;
    size_t largestBodyKept_ = 0;
};

}  // namespace rt::desktop
