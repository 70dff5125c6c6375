#pragma once

#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Halvora::Replay {

class Player;

/// Fails unless the island's labels, the scene texts that the screen's camera shows, read whole: no two of
/// those on the screen overlap, and each one under `within` (every one, if null) that shows at all lies
/// wholly on the screen and under no widget that takes taps.
void CheckLabels(const Engine::SceneObject* within);

/// Drags the island, as a finger would, until the object stands in the middle of the screen or the camera
/// goes no further.
void BringToMiddle(Player& player, Engine::SceneObject& object);

}  // namespace Halvora::Replay
