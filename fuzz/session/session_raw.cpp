// Raw messages as a program sends them to a control's window, with far pointers of its own:
// WM_GETTEXT, WM_SETTEXT, the property messages that carry a pointer and the link messages.
// A pointer is good (a buffer of the size the message needs, the null selector, or the
// control's own text block), short (a buffer smaller than the message needs, a string with no
// NUL before its selector's limit) or bad (a freed selector, an offset past the limit, any
// 32 bits).
//
// A message with a pointer that is not good may end the program with a general protection
// fault, as it did on Windows; that is an outcome the control promises, not a failure. Such a
// message is sent only in a copy of the process, which ends with the fault's status, or with 0
// once the message has returned; any other end (a signal, a sanitizer's report, a failed check)
// fails the session. The session itself goes on without the message: a bad pointer may name a
// selector that has been given to a block of the world meanwhile, and what the message wrote
// there stays in the copy.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/realinputdata.h"
#include "fuzz_check.h"
#include "session/session.h"
#include "win16/kernel.h"
#include "win16/messages.h"
#include "win16/platform.h"

namespace fuzz {
namespace {

enum class PointerKind { kGood, kNull, kShort, kFreed, kPastLimit, kAny };

// A buffer of the program's, with a selector of its size for as long as it lives.
class FarBuffer {
 public:
  explicit FarBuffer(size_t size) : bytes_(size == 0 ? 1 : size) {
    far_ = MapLS(bytes_.data(), static_cast<DWORD>(bytes_.size()));
  }
  FarBuffer(const FarBuffer&) = delete;
  FarBuffer& operator=(const FarBuffer&) = delete;
  ~FarBuffer() {
    if (far_ != 0) UnMapLS(far_);
  }
  char* data() { return bytes_.data(); }
  size_t size() const { return bytes_.size(); }
  FARPTR far() const { return far_; }

 private:
  std::vector<char> bytes_;
  FARPTR far_ = 0;
};

// Mostly good pointers: a pointer that may fault costs a copy of the whole process, which the
// fuzzer's rate could not bear on every few steps. The rare choice is not 0: the fuzzer's inputs
// are full of zero bytes, and an input that has run out reads as zeros.
constexpr uint32_t kMayFaultChoice = 42;

PointerKind ChooseKind(Choices& choices) {
  if (choices.Below(64) != kMayFaultChoice)
    return choices.OneIn(8) ? PointerKind::kNull : PointerKind::kGood;
  switch (choices.Below(5)) {
    case 0:
    case 1:
      return PointerKind::kShort;
    case 2:
      return PointerKind::kFreed;
    case 3:
      return PointerKind::kPastLimit;
    default:
      return PointerKind::kAny;
  }
}

bool MayFault(PointerKind kind) {
  return kind != PointerKind::kGood && kind != PointerKind::kNull;
}

// A selector that was live a moment ago and is free now.
FARPTR FreedPointer() {
  char byte = 0;
  const FARPTR far = MapLS(&byte, 1);
  UnMapLS(far);
  return far;
}

// The far pointer of a kind other than good and short, for a buffer that the message needs.
// Any 32 bits may name a live selector: the write through it happens in the copy only.
FARPTR OtherPointer(PointerKind kind, const FarBuffer& buffer, Choices& choices) {
  switch (kind) {
    case PointerKind::kNull:
      return MAKELP(0, choices.Word());
    case PointerKind::kFreed:
      return FreedPointer();
    case PointerKind::kPastLimit:
      return buffer.far() + static_cast<FARPTR>(buffer.size()) + choices.Below(64);
    default:
      return choices.Dword();
  }
}

USHORT PropertyIndex(const vbhost::ModelView& model, std::string_view name) {
  for (size_t i = 0; i < model.properties.size(); ++i) {
    if (model.properties[i].name == name) return static_cast<USHORT>(i);
  }
  return 0;
}

}  // namespace

void Session::SendThrough(HCTL hctl, UINT msg, WPARAM wp, FARPTR far, bool mayFault) {
  if (mayFault) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    FUZZ_CHECK(child >= 0, "fork failed");
    if (child == 0) {
      // The copy only tells how the message ends; the fault's report would say nothing more.
      win16::SetFaultHandler(
          [](const win16::ProtectionFault&) { std::_Exit(win16::kFaultExitStatus); });
      host_.Send(hctl, msg, wp, static_cast<LPARAM>(far));
      std::_Exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    const bool returned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const bool faulted = WIFEXITED(status) && WEXITSTATUS(status) == win16::kFaultExitStatus;
    char detail[160];
    std::snprintf(detail, sizeof detail,
                  "message 0x%04X wp=0x%04X lp=0x%08X ended the program with %s %d", msg, wp,
                  static_cast<unsigned>(far), WIFEXITED(status) ? "status" : "signal",
                  WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    FUZZ_CHECK(returned || faulted, detail);
    return;
  }
  host_.Send(hctl, msg, wp, static_cast<LPARAM>(far));
}

void Session::SendRaw(HCTL hctl) {
  if (!Alive(hctl)) return;
  const auto* record = static_cast<const RealInputData*>(host_.RecordNative(hctl));
  const FARPTR ownText = record->lpText;
  const PointerKind kind = ChooseKind(choices_);
  const bool mayFault = MayFault(kind);
  switch (choices_.Below(6)) {
    case 0: {
      // WM_GETTEXT: into a buffer of the size it names, a shorter one, the control's own text
      // (whole, at a place from which it still ends within the text, so that the text only
      // grows and the selection stays inside it) or its undo copy.
      const auto size =
          static_cast<WPARAM>(choices_.OneIn(4) ? choices_.Below(8) : choices_.Below(1100));
      if (kind == PointerKind::kGood && choices_.OneIn(4)) {
        const bool undo = choices_.OneIn(2);
        const auto length =
            static_cast<DWORD>(std::strlen(static_cast<const char*>(MapSL(ownText))));
        const DWORD at = undo ? DWORD{kTextBufferSize} : choices_.Below(kTextBufferSize - length);
        const FARPTR into = ownText + at;
        const WPARAM fits = undo ? static_cast<WPARAM>(size % (kTextBufferSize + 1))
                                 : static_cast<WPARAM>(kTextBufferSize - at);
        return SendThrough(hctl, WM_GETTEXT, fits, into, false);
      }
      FarBuffer buffer(kind == PointerKind::kShort ? choices_.Below(size == 0 ? 1 : size) : size);
      const FARPTR far = kind == PointerKind::kGood || kind == PointerKind::kShort
                             ? buffer.far()
                             : OtherPointer(kind, buffer, choices_);
      return SendThrough(hctl, WM_GETTEXT, size, far, mayFault);
    }
    case 1:
    case 2: {
      // WM_SETTEXT, or the Text or SelText property message, from a string of the program's,
      // one with no NUL before its limit, or the control's own text or undo copy.
      const vbhost::ModelView& model = Model();
      const uint32_t which = choices_.Below(3);
      const UINT msg = which == 0 ? WM_SETTEXT : VBM_SETPROPERTY;
      const WPARAM wp = which == 0   ? 0
                        : which == 1 ? PropertyIndex(model, "Text")
                                     : PropertyIndex(model, "SelText");
      if (kind == PointerKind::kGood && choices_.OneIn(4)) {
        return SendThrough(hctl, msg, wp, ownText + (choices_.OneIn(2) ? kTextBufferSize : 0),
                           false);
      }
      const std::string text = choices_.OneIn(2) ? NumberText() : AnyText(1200);
      FarBuffer buffer(kind == PointerKind::kShort ? text.size() : text.size() + 1);
      std::memcpy(buffer.data(), text.data(), std::min(text.size(), buffer.size()));
      if (kind != PointerKind::kShort) buffer.data()[text.size()] = '\0';
      const FARPTR far = kind == PointerKind::kGood || kind == PointerKind::kShort
                             ? buffer.far()
                             : OtherPointer(kind, buffer, choices_);
      return SendThrough(hctl, msg, wp, far, mayFault);
    }
    case 3: {
      // The property messages that answer in a slot: a host string for Text and SelText, the
      // single of ValueReal, nothing for Undo.
      const vbhost::ModelView& model = Model();
      const char* names[] = {"Text", "SelText", "ValueReal", "Undo"};
      const uint32_t which = choices_.Below(4);
      const WPARAM index = PropertyIndex(model, names[which]);
      FarBuffer slot(kind == PointerKind::kShort ? 1 + choices_.Below(3) : sizeof(DWORD));
      const FARPTR far = kind == PointerKind::kGood || kind == PointerKind::kShort
                             ? slot.far()
                             : OtherPointer(kind, slot, choices_);
      SendThrough(hctl, VBM_GETPROPERTY, index, far, mayFault);
      // A host string handed back is the program's to destroy.
      if (kind == PointerKind::kGood && which < 2) {
        HSZ hsz = 0;
        std::memcpy(&hsz, slot.data(), sizeof hsz);
        if (hsz != 0) VBDestroyHsz(hsz);
      }
      return;
    }
    case 4: {
      // The give-data link message, which answers in the partner's link record with a new
      // block that is the partner's from then on.
      FarBuffer link(kind == PointerKind::kShort ? 1 + choices_.Below(sizeof(LINKDATA) - 1)
                                                 : sizeof(LINKDATA));
      const FARPTR far = kind == PointerKind::kGood || kind == PointerKind::kShort
                             ? link.far()
                             : OtherPointer(kind, link, choices_);
      const USHORT format = choices_.OneIn(8) ? choices_.Word() : CF_TEXT;
      SendThrough(hctl, VBM_LINKGIVEDATA, format, far, mayFault);
      if (kind == PointerKind::kGood) {
        LINKDATA given{};
        std::memcpy(&given, link.data(), sizeof given);
        if (given.block != 0) GlobalFree(given.block);
      }
      return;
    }
    default: {
      // The take-data link message: a link record naming a block of text, with or without its
      // NUL, or no block.
      const std::string text = choices_.OneIn(2) ? NumberText() : AnyText(1200);
      const bool withNul = !choices_.OneIn(4);
      HGLOBAL block = 0;
      if (!choices_.OneIn(8)) {
        block = GlobalAlloc(GMEM_MOVEABLE, static_cast<DWORD>(text.size() + (withNul ? 1 : 0)));
        if (block != 0) {
          char* bytes = static_cast<char*>(MapSL(GlobalLock(block)));
          std::memcpy(bytes, text.data(), text.size());
          if (withNul) bytes[text.size()] = '\0';
          GlobalUnlock(block);
        }
      }
      FarBuffer link(kind == PointerKind::kShort ? 1 + choices_.Below(sizeof(LINKDATA) - 1)
                                                 : sizeof(LINKDATA));
      LINKDATA data{};
      data.size = static_cast<LONG>(text.size());
      data.block = block;
      std::memcpy(link.data(), &data, std::min(sizeof data, link.size()));
      const FARPTR far = kind == PointerKind::kGood || kind == PointerKind::kShort
                             ? link.far()
                             : OtherPointer(kind, link, choices_);
      SendThrough(hctl, VBM_LINKTAKEDATA, CF_TEXT, far, mayFault);
      if (block != 0) GlobalFree(block);
      return;
    }
  }
}

}  // namespace fuzz
