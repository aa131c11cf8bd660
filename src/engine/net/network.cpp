/*
 * Gives the readable name of a WebSocket close code.
 */
#include "engine/net/network.h"

namespace tillside {

std::string ToString(WebSocketCloseCode code) {
    switch (code) {
    case WebSocketCloseCode::Normal: return "Normal";
    case WebSocketCloseCode::Away: return "Away";
    case WebSocketCloseCode::NoStatus: return "NoStatus";
    case WebSocketCloseCode::Abnormal: return "Abnormal";
    case WebSocketCloseCode::PolicyViolation: return "PolicyViolation";
    }
    // A value cast from a number outside the enum, such as 1011, comes out as "1011".
    return std::to_string(static_cast<int>(code));
}

} // namespace tillside
