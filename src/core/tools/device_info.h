#pragma once

#include "engine/platform/device.h"

namespace tillside {

// What the game wants to know about the machine it runs on.
class DeviceInfo {
public:
    explicit DeviceInfo(const DeviceDescription& device = DescribeDevice());
    // This machine's, worked out on first use.
    static const DeviceInfo& Current();

    bool IsIpad() const { return _isIpad; }
    // 64 hexadecimal digits that tell this device from others without naming it.
    const std::string& GetFingerprint() const { return _fingerprint; }

private:
    bool _isIpad;
    std::string _fingerprint;
};

} // namespace tillside
