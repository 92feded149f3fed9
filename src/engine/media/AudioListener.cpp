/*
 * Registers the listener type and defines its shared volume and pause.
 */
#include "engine/media/AudioListener.h"

#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(AudioListener, Behaviour);

float AudioListener::volume = 1;
bool AudioListener::pause = false;

}  // namespace engine
