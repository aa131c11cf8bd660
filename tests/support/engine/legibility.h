#pragma once

#include <string>
#include <vector>

namespace tillside {

// What a player could neither read nor hit on the screen's canvases as they stand: text drawn smaller than the kit's
// smallest, a text key shown in place of its text, and tap targets narrower or lower than a fingertip. One line for
// each, naming the node.
std::vector<std::string> FindIllegible();

} // namespace tillside
