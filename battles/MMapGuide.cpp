/*
 * Redraws a guide line from stored path corners, while the path search itself runs only when its
 * countdown ends. LateUpdate overwrites the first and last corner with the current positions, so
 * the line follows both ends between searches. A failed search leaves the old corners in use.
 */
#include "battles/MMapGuide.h"

#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"

namespace game {

void MMapGuide::LateUpdate() {
    const engine::Transform* target = posCharacter.get();
    if (!target) return;
    const engine::Vector3 start = transform()->position();
    const engine::Vector3 end = target->position();
    if (updateCD <= 0) {
        Search(start, end);
        updateCD = updateFrequency;
    }
    updateCD -= engine::Time::deltaTime();
    if (path.empty()) return;
    path.front() = {start.x, validYStart + kLift, start.z};
    path.back() = {end.x, validYEnd + kLift, end.z};
    if (groundGuide) groundGuide->SetPositions(path);
}

// Until a path is found the ends are put onto the mesh and their heights kept for later searches.
void MMapGuide::Search(const engine::Vector3& start, const engine::Vector3& end) {
    if (!havePath) {
        validYStart = MeshHeight(start);
        validYEnd = MeshHeight(end);
    }
    // While no path is held the search starts from the bare sampled heights; afterwards both ends
    // go in kLift higher, so a kept height of 2 is searched from 2.5.
    const float lift = havePath ? kLift : 0;
    engine::NavMeshPath found;
    havePath = engine::NavMesh::CalculatePath({start.x, validYStart + lift, start.z}, {end.x, validYEnd + lift, end.z},
                                              engine::NavMesh::AllAreas, found);
    if (havePath) path = found.corners;
}

float MMapGuide::MeshHeight(const engine::Vector3& at) const {
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition({at.x, kLift, at.z}, hit, sampleDis, engine::NavMesh::AllAreas)) return hit.position.y;
    return kLift;
}

}  // namespace game
