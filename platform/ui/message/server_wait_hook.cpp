#include "platform/ui/message/server_wait_hook.h"

#include "platform/com/server_wait.h"
#include "platform/ui/message/message_queue.h"
#include "platform/ui/window/ui_thread.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform::ui::detail {

namespace {

class PaintWhileWaiting final : public com::ServerWaitHook {
public:
    void Serve() override {
        if (!IsUserInterfaceThread()) return;
        // Frames first: their handlers invalidate, and the paint below shows them.
        HandleMessagesServedWhileWaiting();
        // A window's pending update is a posted update request; sending only those paints what
        // waits to be painted and leaves every other posted event in its place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
};

}  // namespace

void OfferServerWaitHook() {
    static PaintWhileWaiting hook;
    com::OfferWindowLayerHook(&hook);
}

}  // namespace platform::ui::detail
