#pragma once

/// The running application's random source, which its platform seeds.
namespace Engine::Random {

/// From min up to but not including max; min when the range is empty.
int Range(int min, int max);
/// From min to max.
float Range(float min, float max);

} // namespace Engine::Random
