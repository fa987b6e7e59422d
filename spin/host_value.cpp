/*
 * Passes ValueReal through the host's property calls as the raw bits of a float.
 */
#include "spin/host_value.h"

#include <bit>

#include "control/property_indices.h"
#include "win16/kernel.h"

std::optional<float> ReadValueReal(HCTL hctl) {
  LONG slot = 0;
  const FARPTR far = MapLS(&slot, sizeof slot);
  const ERR err = VBGetControlProperty(hctl, kPropValueReal, far);
  // Unmapped before the error test, so a refused read leaves no mapping behind.
  UnMapLS(far);
  if (err != 0) return std::nullopt;
  return std::bit_cast<float>(slot);
}

ERR WriteValueReal(HCTL hctl, float value) {
  return VBSetControlProperty(hctl, kPropValueReal, std::bit_cast<LONG>(value));
}
