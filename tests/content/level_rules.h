#pragma once

#include <string>
#include <vector>

namespace tillside {

class Node;
struct LevelTables;

// One sentence for each thing that a level's scene lacks or has wrong, given the rows that it plays by: those of
// `levelId` in its tables.
std::vector<std::string> FindLevelFaults(const Node& root, int levelId, const LevelTables& balance);

} // namespace tillside
