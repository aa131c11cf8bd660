#pragma once

#include <string>

namespace tillside {

// What the machine says about itself. Whatever it doesn't tell is empty.
struct DeviceDescription {
    std::string Model;
    std::string Name;
    std::string OperatingSystem;
    std::string GraphicsDevice;
    // Stable for this machine, and of no use to any other program.
    std::string UniqueId;
    // The kind of system, such as "Linux".
    std::string Platform;
};

DeviceDescription DescribeDevice();

} // namespace tillside
