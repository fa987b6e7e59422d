// The program's event procedures: at random, while the control waits for them to return, they
// assign properties of this control or another, cancel InvalidSetText or replace its text,
// change the key a KeyPress, KeyDown or KeyUp carries, move the focus, send a text, or destroy
// the control. A procedure that runs inside another one's code stops the chain a few levels
// down, as a program's recursion would end.
#include "session/session.h"
#include "win16/user.h"

namespace fuzz {
namespace {

constexpr int kMaxEventDepth = 3;

}  // namespace

void Session::OnEvent(vbhost::FiredEvent& ev) {
  Fold(ev.control);
  Fold(ev.event);
  // While the session quiets down for a checkpoint, no procedure takes the focus back.
  if (eventDepth_ >= kMaxEventDepth || checkpointDue_) return;
  ++eventDepth_;
  switch (choices_.Below(20)) {
    case 0:
    case 1:
      AssignProperty(ev.hctl);
      break;
    case 2:
      AssignProperty(AnyControl());
      break;
    case 3:
    case 4:
    case 5:
      ChangeArgument(ev);
      break;
    case 6:
      MoveFocus();
      break;
    case 7:
      DestroyControl(choices_.OneIn(4) ? AnyControl() : ev.hctl);
      break;
    case 8:
      SendText(ev.hctl);
      break;
    case 9:
      ReadProperty(ev.hctl);
      break;
    default:
      break;
  }
  --eventDepth_;
}

// One of the event's by-reference arguments, changed as a procedure may change it.
void Session::ChangeArgument(vbhost::FiredEvent& ev) {
  if (ev.args.empty()) return;
  vbhost::EventArg& arg = ev.args[choices_.Below(static_cast<uint32_t>(ev.args.size()))];
  if (arg.type == ET_HLSTR) {
    arg.value = choices_.OneIn(2) ? NumberText() : AnyText(2000);
    return;
  }
  if (arg.name == "Cancel") {
    arg.value = int64_t{choices_.OneIn(2) ? -1 : choices_.Between(0, 1)};
  } else if (arg.name == "KeyAscii") {
    arg.value =
        int64_t{choices_.OneIn(4) ? static_cast<int16_t>(choices_.Word()) : choices_.Byte()};
  } else {
    arg.value = int64_t{static_cast<int16_t>(choices_.Word())};
  }
}

}  // namespace fuzz
