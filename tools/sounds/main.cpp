// Synthesises every sound of the game into a folder, as <GameSoundType>.wav.

#include "cues.h"
#include "music.h"
#include "wav.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

void Write(const std::filesystem::path& folder, std::string_view name, const sounds::Track& track) {
    const std::filesystem::path path = (folder / name).concat(".wav");
    std::ofstream file(path, std::ios::binary);
    file << sounds::EncodeWav(track.GetSamples());
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: tillside-sounds OUTPUT_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const sounds::Cue& cue : sounds::ComposeCues())
            Write(folder, cue.Name, cue.Sound);
        // Last, because the build takes this file as the sign that all are there.
        Write(folder, "Music", sounds::ComposeMusic());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tillside-sounds: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
