/*
 * Builds the device's description from uname and from short files that Linux keeps under /etc and
 * /sys.
 */
#include "engine/platform/device.h"

#include "engine/storage/crypto.h"
#include "engine/storage/files.h"

#include <sys/utsname.h>

namespace tillside {
namespace {

std::string FirstLineOf(const std::string& path) {
    // A file that gives nothing counts as empty, and a text without a line break is kept whole.
    const std::string text = TryReadFile(path).value_or("");
    return text.substr(0, text.find('\n'));
}

} // namespace

DeviceDescription DescribeDevice() {
    utsname system{};
    uname(&system);
    // With no id, UniqueId stays empty; a digest of the prefix alone would be the same on every
    // such machine.
    const std::string machineId = FirstLineOf("/etc/machine-id");
    return {
        .Model = FirstLineOf("/sys/class/dmi/id/product_name"),
        .Name = system.nodename,
        .OperatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine,
        .GraphicsDevice = FirstLineOf("/sys/class/graphics/fb0/name"),
        // The machine's id is confidential, so only a digest of it leaves this function.
        .UniqueId = machineId.empty() ? "" : Sha256Hex("tillside:" + machineId),
        .Platform = system.sysname,
    };
}

} // namespace tillside
