#pragma once

namespace game {

struct PlayScene;

// The open world's camera switch with its cameras on a pivot over the walking figure, turned by
// the camera pad: a close one live at the start and the zoomed-out one, at a fixed height, that
// the switch goes to once the map has registered.
void BuildWorldCameras(const PlayScene& scene);
// The matching map's camera, gliding slowly over the map.
void BuildMatchingCamera();

}  // namespace game
