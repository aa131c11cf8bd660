/*
 * Recognises an iPad by its model name and hashes five device texts in a fixed order, since
 * another order would change the fingerprint.
 */
#include "core/tools/device_info.h"

#include "engine/base/app_state.h"
#include "engine/storage/crypto.h"

namespace tillside {

DeviceInfo::DeviceInfo(const DeviceDescription& device)
    : _isIpad(device.Model.starts_with("iPad")),
      _fingerprint(
          Sha256Hex(device.Model + device.Name + device.OperatingSystem + device.GraphicsDevice + device.UniqueId)) {}

const DeviceInfo& DeviceInfo::Current() {
    return AppState<DeviceInfo>();
}

} // namespace tillside
