#pragma once
// World-boss data of the current role. Partial: the boss feature completes it.
class WorldBossData {};
