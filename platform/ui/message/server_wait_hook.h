// What the user-interface thread does while it waits on a server (internal).
//
// Once a wait passes about 100 ms (platform/com/server_wait.h), the thread handles the messages
// marked by HandleWhileWaitingOnServer (an animation's frames) and then paints every window with
// an update pending, through the same backing-store flush the event loop would make. Nothing else
// runs: input stays with the window system, timers do not fire, and every other posted message
// and event stays queued, so that all of them reach their handlers once the call returns, in
// their order and once. On any other thread the hook does nothing.
#pragma once

namespace platform::ui::detail {

// Offers the hook to platform::com, where a thread's message filter installs it (once the
// application exists; any number of times).
void OfferServerWaitHook();

}  // namespace platform::ui::detail
