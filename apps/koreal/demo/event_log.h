// The event log as the tool panels show it: each event's line in UTF-8 with the key a key
// event names (`KeyCode=190 (.)`), and a filter by the kind of event, so that a person can
// watch the control's own events without the key and mouse events around them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace koreal::demo {

enum class EventKind { Keys, Mouse, Focus, Control };
inline constexpr size_t kEventKinds = 4;
// The kinds as the filter names them.
const char* KindName(EventKind kind);

// The kind of an event line ("Amount_KeyDown KeyCode=8 Shift=0"): keys (KeyDown, KeyPress,
// KeyUp), mouse (MouseDown, MouseMove, MouseUp, Click, DblClick, DragDrop, DragOver), focus
// (GotFocus, LostFocus), and the rest, the control's own (Change, InvalidEntry,
// InvalidSetText, AutoTerminate) and its links'.
EventKind KindOf(std::string_view line);

// The name of a virtual key as a PC keyboard labels it: "." for 190, "Backspace" for 8, "A"
// for 65; empty for a number no key has.
std::string KeyName(int vk);

// An event line (Windows-1252, as the host fires it) in UTF-8, the key of a KeyCode named
// after it and the character of a KeyAscii shown after it.
std::string LogLine(std::string_view line);

// Which kinds the log shows, and which events of a log are of them: kept up to date as the log
// grows, looked through again when the filter changes or the log was emptied.
class EventFilter {
 public:
  bool shows(EventKind kind) const { return on_[static_cast<size_t>(kind)]; }
  void Show(EventKind kind, bool on);
  // The indices in `events` of those the filter lets through, oldest first.
  const std::vector<size_t>& Through(const std::vector<std::string>& events);

 private:
  std::array<bool, kEventKinds> on_{true, true, true, true};
  std::vector<size_t> through_;
  size_t looked_ = 0;  // the events looked at so far
  std::string first_;  // the first and last of them, to tell a log emptied and grown again
  std::string last_;
};

}  // namespace koreal::demo
