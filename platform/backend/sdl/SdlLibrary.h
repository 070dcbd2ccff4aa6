#pragma once

namespace platform {

// SDL's video and event subsystems with SDL_ttf and SDL_image, for as long as it lives. Audio
// is started separately by SdlAudioDevice, so a machine without sound still gets a window.
// One at a time; throws SdlError when a library cannot start.
class SdlLibrary {
public:
    SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;
    ~SdlLibrary();
};

}  // namespace platform
