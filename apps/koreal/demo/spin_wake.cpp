/*
 * Finds the control whose window holds the capture, makes sure of its class, and reads the spin
 * state and the next step's time out of its record at the RealInputData offsets.
 */
#include "demo/spin_wake.h"

#include <cstddef>

#include "demo/recorder.h"
#include "spin/spin_state.h"

namespace koreal::demo {

static_assert(kNextRepeatTimeOffset == offsetof(RealInputData, NextRepeatTime),
              "the recording reads the spin clock where the record keeps it");

namespace {

constexpr const char* kClassName = "KoRealInput";

}  // namespace

win16::DueTime HeldSpinStepDue(const vbhost::Host& host, HWND capture) {
  if (capture == 0) return std::nullopt;
  for (HCTL hctl : host.Controls()) {
    if (host.ControlHwnd(hctl) != capture) continue;
    const vbhost::ModelView* model = host.ControlModel(hctl);
    if (model == nullptr || model->className != kClassName) return std::nullopt;
    const std::optional<int32_t> state =
        host.RecordInt(hctl, offsetof(RealInputData, SpinState), sizeof(SHORT));
    const std::optional<int32_t> next =
        host.RecordInt(hctl, offsetof(RealInputData, NextRepeatTime), sizeof(DWORD));
    // Either field may come back empty, which counts as no step due. A NextRepeatTime of 5000
    // gives 5001; the cast to DWORD precedes the addition, so the sum is unsigned and wraps at the
    // top.
    if (!state || !next || (*state != kSpinUpHeld && *state != kSpinDownHeld)) {
      return std::nullopt;
    }
    // The loop steps once the time is past NextRepeatTime: at the millisecond after it.
    return static_cast<DWORD>(*next) + 1;
  }
  return std::nullopt;
}

}  // namespace koreal::demo
