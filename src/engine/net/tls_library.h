#pragma once

#include <string>

namespace tillside {

// Opens OpenSSL on the first call, by whichever thread makes it. Why it can't serve, or empty once it can.
const std::string& OpenTlsLibrary();

} // namespace tillside
