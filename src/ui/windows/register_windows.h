#pragma once

namespace tillside {

class Node;
class WindowsSystem;

// Registers every window below `root` and sets the new ones up. A failure is reported, not thrown.
void RegisterWindows(WindowsSystem& windows, const Node& root);

} // namespace tillside
