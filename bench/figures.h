#pragma once

#include <string>

namespace tillside {

enum class Place;

// On a fixed step, without a window. Each prints its figures.
void MeasureFrames(Place place);
void MeasureHour(Place place);
// Frames filled by the processor, to count and compare what filling costs: no figure with a budget. Paced, they come
// as a window's do, with the game asleep in between.
void MeasureFill(bool paced);
void MeasureCrowd(Place place);
void MeasureWindows();
void MeasureWindow(const std::string& name);
void MeasureSaves();

// The game as it is played, in real time. The first leaves the save of the busiest location for the second.
void PrepareDesktopSave(const std::string& dataDir);
void MeasureDesktop(const std::string& dataDir, double launchedAtUnixSeconds);
// The same save in a window on a display, where the game's own process fills every pixel that it shows.
void MeasureRealWindow(const std::string& dataDir);

} // namespace tillside
