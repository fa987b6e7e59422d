#include "spin/spin_step.h"

#include <optional>

#include "control/record_access.h"
#include "spin/host_value.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace {

// MaxReal is applied first, so that with MinReal above MaxReal every step gives MinReal, a
// value the set handler refuses: the value then stays as it was.
float Clamped(float value, const RealInputData* rec) {
  if (value > rec->MaxReal) value = rec->MaxReal;
  if (value < rec->MinReal) value = rec->MinReal;
  return value;
}

}  // namespace

void SpinStep(HWND hwnd, HCTL hctl, float step) {
  if (DerefRecord(hctl)->ReadOnly != 0) return;
  const std::optional<float> value = ReadValueReal(hctl);
  if (!value) return;
  const float sum = *value + step;
  // Whatever the set handler answers, the text it leaves is the one to show.
  WriteValueReal(hctl, Clamped(sum, DerefRecord(hctl)));
  if (IsWindow(hwnd)) UpdateWindow(hwnd);
}
