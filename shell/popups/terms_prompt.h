// The terms notice a first start waits on: the terms of service and the privacy policy, each a link
// to its page, and the OK that accepts both and lets the start-up play on.
#pragma once

namespace shell {

// The open step of "acceptTOFPP".
void registerTermsKind();

}  // namespace shell
