#pragma once

#include "engine/net/network.h"

namespace tillside {

// The stand-in's end of an open WebSocket. It is called from any thread with the stand-in locked, so it only queues.
class ISocketPeer {
public:
    virtual ~ISocketPeer() = default;

    virtual void Push(std::string text) = 0;
    virtual void Close(WebSocketCloseCode code) = 0;
};

} // namespace tillside
