#pragma once

#include <string>
#include <vector>

namespace tillside {

class Node;
struct BalanceConfig;

// One sentence for each thing that a location's scene lacks or has wrong, given the rows that it plays by.
std::vector<std::string> FindLevelFaults(const Node& root, int levelId, const BalanceConfig& balance);

} // namespace tillside
