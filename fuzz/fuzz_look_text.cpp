// A character's look text, read onto a rig with the shipped character sprites.
#include "FuzzInput.h"
#include "platform/art/CharacterArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/rig/CharacterRig.h"
#include "platform/rig/IconCollection.h"
#include "platform/rig/LookText.h"
#include "platform/rig/SpriteCollection.h"

namespace {

// The surroundings a look needs: sprite collections, an active scene and two rigs in it. The scene
// is registered before it is loaded, and loaded before ActiveScene is asked for the rigs' objects.
struct LookWorld {
    LookWorld() {
        platform::Log::SetQuiet(true);
        platform::MainThread::Adopt();
        platform::CharacterArt::BuildCollections(sprites, icons);
        platform::SceneManager::Register(0, "Looks", [](platform::Scene&) {});
        platform::SceneManager::LoadScene(0);
        rig = &platform::SceneManager::ActiveScene()
                   ->CreateObject("Hero")
                   .AddComponent<platform::CharacterRig>();
        copy = &platform::SceneManager::ActiveScene()
                    ->CreateObject("Copy")
                    .AddComponent<platform::CharacterRig>();
    }

    platform::SpriteCollection sprites;
    platform::IconCollection icons;
    // Borrowed pointers to components created in the active scene; they are usable only while that
    // scene stays loaded.
    platform::CharacterRig* rig = nullptr;
    platform::CharacterRig* copy = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for the whole run, which spares the set-up each time. The
    // rigs are not reset here, so a look is read onto whatever the previous input left.
    static LookWorld world;
    try {
        platform::LookText::Read(FuzzText(data, size), *world.rig, world.sprites);
        // What was read is the whole look: written and read again, it writes the same.
        const std::string written = platform::LookText::Write(*world.rig);
        // The second rig has not seen the input text itself, so a detail that Write leaves out can
        // show up as a difference.
        platform::LookText::Read(written, *world.copy, world.sprites);
        FuzzCheck(platform::LookText::Write(*world.copy) == written,
                  "a look read back from its text writes the same");
    } catch (const platform::LookTextError&) {
    }
    return 0;
}
