// The skill effects' bullets and poison arrays, wired by the particle group when they load.
#include "world/effects/bullets/BulletLinks.h"

#include "world/effects/bullets/SkillBulletHits.h"
#include "world/effects/particles/ParticleEntityManager.h"

void InstallBulletLinks() {
    ParticleEntityManager::WireBullet = SkillBulletHits::WireBullet;
    ParticleEntityManager::WirePoisonArray = SkillBulletHits::WirePoisonArray;
}
