/*
 * Hands the effect object to SimplePool when its particle system reports a stop.
 */
#include "framework/AutoDestructorFX.h"

#include "framework/SimplePool.h"

namespace game {

void AutoDestructorFX::OnParticleSystemStopped() { SimplePool::Despawn(gameObject()); }

}  // namespace game
