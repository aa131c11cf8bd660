#pragma once

#include <string>

namespace tillside {

// Imports every table that <content>/balance/tables.json lists, and writes them and the list into <generated>/balance.
// On a fault it throws Error and writes nothing.
void ImportContent(const std::string& contentFolder, const std::string& generatedFolder);

} // namespace tillside
