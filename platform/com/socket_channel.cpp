/*
 * Client side of one connection's request/response protocol. Exchange builds the frame head
 * (length, kind, object, method), sends it with the payload in one SendAll, and reads one response
 * frame through the connection's FrameReader. ActivateOnConnection, SocketChannel::Call and the
 * channel's destructor all go through Exchange, with kinds Activate, Call and Release. A failed
 * send or a bad read marks the connection broken, so each later Exchange returns
 * RPC_E_DISCONNECTED without touching the socket.
 */
#include "platform/com/socket_channel.h"

#include "platform/com/server_wait.h"
#include "platform/com/unix_socket.h"

#include <cassert>

namespace platform::com {

HRESULT ClientConnection::Exchange(wire::Kind kind, std::uint32_t object, std::uint32_t method,
                                   std::span<const std::byte> payload, HRESULT* status, Bytes& response) {
    response.clear();
    *status = S_OK;
    if (payload.size() > wire::kMaxPayload) return RPC_E_CLIENT_CANTMARSHAL_DATA;
    // Asked before the lock: the waiting call may hold this very connection.
    if (WaitingOnServer()) {
        assert(!"a server call started inside another one on the same thread");
        return RPC_E_CANTCALLOUT_ININPUTSYNCCALL;
    }
    std::lock_guard lock(mutex_);
    if (broken_) return RPC_E_DISCONNECTED;

    Bytes head;
    head.reserve(wire::kLengthBytes + wire::kRequestHead);
    // The announced length covers the request head and the payload but not the length field
    // itself, matching what FrameReader::Receive reads after the length.
    wire::PutU32(head, static_cast<std::uint32_t>(wire::kRequestHead + payload.size()));
    wire::PutU32(head, static_cast<std::uint32_t>(kind));
    wire::PutU32(head, object);
    wire::PutU32(head, method);
    // One wait spans both the send and the receive, so the hook's kServeAfter clock starts at the
    // send.
    ServerWait wait;
    if (!SendAll(socket_.Get(), head, payload, &wait)) {
        broken_ = true;
        return RPC_E_DISCONNECTED;
    }

    Bytes body;
    const ReadStatus read = reader_.Receive(socket_.Get(), wire::kResponseHead, body, &wait);
    wire::Response parsed{};
    if (read != ReadStatus::Done || !wire::ParseResponse(body, &parsed)) {
        broken_ = true;
        // A stream closed by the peer is a disconnection; a failed read or a malformed response is
        // reported as invalid data.
        return read == ReadStatus::Closed ? RPC_E_DISCONNECTED : RPC_E_INVALID_DATAPACKET;
    }
    *status = parsed.status;
    response.assign(parsed.payload.begin(), parsed.payload.end());
    return S_OK;
}

HRESULT ActivateOnConnection(ClientConnection& connection, const CLSID& clsid, const IID& iid, std::uint32_t* object) {
    *object = 0;
    HRESULT status = S_OK;
    Bytes response;
    const Bytes request = wire::EncodeActivation(clsid, iid);
    // Every transport failure, including a refused nested call, is reported as the server being
    // unavailable.
    if (FAILED(connection.Exchange(wire::Kind::Activate, 0, 0, request, &status, response))) {
        return HR_RPC_S_SERVER_UNAVAILABLE;
    }
    if (FAILED(status)) return status;
    // A successful activation answers with exactly one 32-bit object id.
    if (response.size() != 4) return RPC_E_INVALID_DATAPACKET;
    *object = wire::GetU32(response, 0);
    return S_OK;
}

SocketChannel::~SocketChannel() {
    // The object is gone either way: a server that already ended released it with the connection.
    HRESULT status = S_OK;
    Bytes response;
    (void)connection_->Exchange(wire::Kind::Release, object_, 0, {}, &status, response);
}

HRESULT SocketChannel::Call(std::uint32_t method, std::span<const std::byte> request, Bytes& response) {
    HRESULT status = S_OK;
    if (const HRESULT hr = connection_->Exchange(wire::Kind::Call, object_, method, request, &status, response);
        FAILED(hr)) {
        return hr;
    }
    // The transport succeeded, so the result is the server's own status.
    return status;
}

}  // namespace platform::com
