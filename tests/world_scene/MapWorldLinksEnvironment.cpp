// The map reaches the main player, the registered world objects, the chairs, the head displays
// and the cameras through hooks their homes set at start-up; these tests run with those homes'
// map links in place, as the game does (each hook looks its target up when called, so a test
// without a main player or a display still sees none).
#include <gtest/gtest.h>

#include "world/effects/camera/CameraLinks.h"
#include "world/effects/headwords/HeadsLinks.h"
#include "world/entity/controller/WorldObjectLinks.h"
#include "world/objects/ObjectsLinks.h"
#include "world/player/PlayerLinks.h"

namespace {

class MapWorldLinksEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        InstallPlayerMapLinks();
        InstallMapReadsOfWorldObjects();
        InstallMapReadsOfObjects();
        InstallMapHeads();
        InstallCameraLinks();
    }
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new MapWorldLinksEnvironment);

}  // namespace
