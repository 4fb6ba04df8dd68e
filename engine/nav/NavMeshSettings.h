#pragma once

namespace engine {

// How the navigation mesh is built, in world units: the voxel grid and the agents it serves.
struct NavMeshSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentClimb = 0.4f;
    float maxSlope = 45.0f;  // degrees
};

}  // namespace engine
