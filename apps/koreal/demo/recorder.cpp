#include "demo/recorder.h"

#include <algorithm>
#include <cstdio>

#include "win16/user.h"

namespace koreal::demo {
namespace {

bool IsModifier(BYTE vk) {
  return vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU;
}

char Prefix(BYTE modifier) {
  return modifier == VK_SHIFT ? '+' : modifier == VK_CONTROL ? '^' : '%';
}

struct NamedKey {
  BYTE vk;
  const char* atom;
};

constexpr NamedKey kNamed[] = {
    {VK_BACK, "{BS}"},
    {VK_DELETE, "{DEL}"},
    {VK_INSERT, "{INS}"},
    {VK_LEFT, "{LEFT}"},
    {VK_RIGHT, "{RIGHT}"},
    {VK_UP, "{UP}"},
    {VK_DOWN, "{DOWN}"},
    {VK_HOME, "{HOME}"},
    {VK_END, "{END}"},
    {VK_PRIOR, "{PGUP}"},
    {VK_NEXT, "{PGDN}"},
    {VK_TAB, "{TAB}"},
    {VK_RETURN, "{ENTER}"},
    {VK_ESCAPE, "{ESC}"},
    {VK_CAPITAL, "{CAPSLOCK}"},
    {VK_SPACE, " "},
    {0xBA, ";"},
    {0xBB, "="},
    {0xBC, ","},
    {0xBD, "-"},
    {0xBE, "."},
    {0xBF, "/"},
    {0xC0, "`"},
    {0xDB, "["},
    {0xDC, "\\"},
    {0xDD, "]"},
    {0xDE, "'"},
};

}  // namespace

std::string LuaQuote(const std::string& bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (b < 0x20 || b >= 0x7F) {
      // In hexadecimal, which reads as the code page's tables give the characters ("\xA3" the
      // pound sign, "\x80" the euro sign), and which no digit after it can lengthen.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", b);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string AsChunkBody(const std::string& scriptText) {
  // A file's first line that begins with '#' (a "#!" line) is no Lua; loading a file skips it.
  if (!scriptText.empty() && scriptText.front() == '#') return "--" + scriptText;
  return scriptText;
}

std::string SendKeysAtom(BYTE vk) {
  if (vk >= 'A' && vk <= 'Z') return std::string(1, static_cast<char>(vk - 'A' + 'a'));
  if (vk >= '0' && vk <= '9') return std::string(1, static_cast<char>(vk));
  if (vk >= VK_F1 && vk < VK_F1 + 12) return "{F" + std::to_string(vk - VK_F1 + 1) + "}";
  for (const NamedKey& k : kNamed) {
    if (k.vk == vk) return k.atom;
  }
  return {};
}

void Recorder::Begin(const std::string& scriptPath, const std::string& scriptText, bool design,
                     const std::vector<std::string>& intl) {
  out_ += "-- Recorded by `koreal demo` from " + scriptPath + ".\n";
  out_ += "-- Play it with `koreal play` on this file: the form's script, then what the person\n";
  out_ += "-- did in the window with the time that passed between, then the checks of what\n";
  out_ += "-- the form showed when the recording ended.\n";
  if (design) out_ += "host.mode = \"design\"\n";
  if (!intl.empty()) {
    out_ += "intl{ ";
    for (size_t i = 0; i < intl.size(); ++i) out_ += (i > 0 ? ", " : "") + intl[i];
    out_ += " }\n";
  }
  // The script runs as a chunk of its own, as `koreal play` runs a file: a function that takes
  // the chunk's arguments, so that its `...` and its `return` mean what they meant there. It
  // starts with a keyword, so that no line before it can take it for the arguments of a call.
  out_ += "-- The form's script, as " + scriptPath + " had it.\n";
  out_ += "local koreal_form_script = function(...)\n" + AsChunkBody(scriptText);
  if (!scriptText.empty() && scriptText.back() != '\n') out_ += '\n';
  out_ += "end\n";
  out_ += "-- The last line of a whole recording says so; one cut short fails when it is played.\n";
  out_ += "local koreal_recording <close> = setmetatable({}, { __close = function(r)\n";
  out_ +=
      "  expect(r.whole, \"the recording was cut short: it does not hold the whole session\")\n";
  out_ += "end })\n";
  out_ += "koreal_form_script(...)\n";
  out_ += "-- What the person did.\n";
}

// While a spin button is held, the time before a statement is counted in the button's steps,
// then the milliseconds since the last of them: the window's clock lets each step slip a little
// behind the control's due time, the virtual clock does not, so the same time on the virtual
// clock would make more steps.
void Recorder::SpinStep(DWORD now, const std::string& control, DWORD nextDue) {
  if (spinSteps_ > 0 && control != spinControl_) EmitSpinSteps(now);
  spinControl_ = control;
  ++spinSteps_;
  last_ = now;
  // At its next due time the control makes a step more; the statement comes before it, with a
  // millisecond to spare for the look at the queue that finds it.
  spinSlack_ = nextDue > now + 2 ? nextDue - now - 2 : 0;
}

void Recorder::EmitSpinSteps(DWORD time) {
  if (!spinHelperWritten_) {
    out_ +=
        "-- A spin button held for `steps` steps of its repeat, then `after` ms: each step is\n";
    out_ += "-- due when its NextRepeatTime (at offset " + std::to_string(kNextRepeatTimeOffset);
    out_ += " of its record) has passed.\n";
    out_ += "local function koreal_spin_held(control, steps, after)\n";
    out_ += "  for _ = 1, steps do\n";
    out_ += "    local due = control:record(" + std::to_string(kNextRepeatTimeOffset) + ", 4)\n";
    out_ += "    repeat wait(math.max(1, due + 1 - now())) until control:record(" +
            std::to_string(kNextRepeatTimeOffset) + ", 4) ~= due\n";
    out_ += "  end\n";
    out_ += "  wait(after)\n";
    out_ += "end\n";
    spinHelperWritten_ = true;
  }
  const DWORD after = time > last_ ? std::min<DWORD>(time - last_, spinSlack_) : 0;
  out_ += "koreal_spin_held(" + spinControl_ + ", " + std::to_string(spinSteps_) + ", " +
          std::to_string(after) + ")\n";
  spinSteps_ = 0;
  last_ = std::max(time, last_);
}

void Recorder::Emit(DWORD time, const std::string& lua) {
  if (spinSteps_ > 0) EmitSpinSteps(time);
  if (time > last_) {
    out_ += "wait(" + std::to_string(time - last_) + ")\n";
    last_ = time;
  }
  out_ += lua + "\n";
}

void Recorder::Add(Item item) {
  items_.push_back(std::move(item));
}

void Recorder::KeyDown(DWORD now, const KeyPress& press) {
  Item item{IsModifier(press.vk) ? Item::Kind::ModifierDown : Item::Kind::Press, now, press.vk};
  item.typed = press.typed;
  item.repeat = held_[press.vk];
  item.typesAsUs = press.typed == kTypedByUsKeyboard || press.typed == press.usChar;
  if (item.kind == Item::Kind::Press && !item.repeat && item.typesAsUs) {
    item.atom = SendKeysAtom(press.vk);
  }
  held_[press.vk] = true;
  Add(std::move(item));
}

void Recorder::KeyUp(DWORD now, BYTE vk) {
  if (!held_[vk]) return;  // went down before the recording or for the tools
  held_[vk] = false;
  Add(Item{IsModifier(vk) ? Item::Kind::ModifierUp : Item::Kind::Release, now, vk});
  for (bool held : held_) {
    if (held) return;
  }
  Flush();
}

void Recorder::Mouse(DWORD now, const char* fn, const std::string& control, int x, int y,
                     const char* button) {
  std::string lua =
      std::string(fn) + "(" + control + ", " + std::to_string(x) + ", " + std::to_string(y);
  if (std::string(button) != "left") lua += std::string(", \"") + button + "\"";
  Statement(now, lua + ")");
}

void Recorder::Statement(DWORD now, const std::string& lua) {
  if (items_.empty()) {
    Emit(now, lua);
    return;
  }
  Item item{Item::Kind::Other, now};
  item.lua = lua;
  Add(std::move(item));
}

// Renders items from *i up to the release of `group` (0: to the end) in the SendKeys notation;
// false when some item has no exact rendering there.
bool Recorder::Render(size_t* i, BYTE group, std::string* out, int* atoms) const {
  while (*i < items_.size()) {
    const Item& it = items_[*i];
    if (it.kind == Item::Kind::Press) {
      const bool releasedNext = *i + 1 < items_.size() &&
                                items_[*i + 1].kind == Item::Kind::Release &&
                                items_[*i + 1].vk == it.vk;
      if (it.atom.empty() || !releasedNext) return false;
      *out += it.atom;
      ++*atoms;
      *i += 2;
    } else if (it.kind == Item::Kind::ModifierDown && !it.repeat) {
      size_t j = *i + 1;
      std::string inner;
      int innerAtoms = 0;
      if (!Render(&j, it.vk, &inner, &innerAtoms) || j >= items_.size() || innerAtoms == 0) {
        return false;
      }
      *out += Prefix(it.vk);
      *out += innerAtoms == 1 ? inner : "(" + inner + ")";
      ++*atoms;
      *i = j + 1;
    } else if (it.kind == Item::Kind::ModifierUp) {
      return it.vk == group;
    } else {
      return false;
    }
  }
  return group == 0;
}

void Recorder::EmitOneByOne() {
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    const std::string vk = std::to_string(it.vk);
    switch (it.kind) {
      case Item::Kind::Press:
        if (!it.atom.empty() && i + 1 < items_.size() &&
            items_[i + 1].kind == Item::Kind::Release && items_[i + 1].vk == it.vk) {
          Emit(it.time, "keys(" + LuaQuote(it.atom) + ")");
          ++i;
        } else if (it.typesAsUs) {
          Emit(it.time, "key_down(" + vk + ")");
        } else {
          Emit(it.time, "key_down(" + vk + ", " +
                            (it.typed < 0 ? std::string("false") : std::to_string(it.typed)) + ")");
        }
        break;
      case Item::Kind::ModifierDown:
        Emit(it.time, "key_down(" + vk + ")");
        break;
      case Item::Kind::Release:
      case Item::Kind::ModifierUp:
        Emit(it.time, "key_up(" + vk + ")");
        break;
      case Item::Kind::Other:
        Emit(it.time, it.lua);
        break;
    }
  }
}

void Recorder::Flush() {
  if (items_.empty()) return;
  size_t i = 0;
  std::string keys;
  int atoms = 0;
  if (Render(&i, 0, &keys, &atoms) && i == items_.size()) {
    Emit(items_.front().time, "keys(" + LuaQuote(keys) + ")");
  } else {
    EmitOneByOne();
  }
  items_.clear();
}

void Recorder::Finish(const std::vector<std::pair<std::string, std::string>>& texts,
                      const std::vector<std::string>& events) {
  EmitOneByOne();  // keys still held when the window went away
  items_.clear();
  out_ += "-- What the form showed when the recording ended.\n";
  for (const auto& [name, text] : texts) {
    out_ +=
        "expect_eq(" + name + ".Text, " + LuaQuote(text) + ", " + LuaQuote(name + ".Text") + ")\n";
  }
  out_ += "expect_eq(table.concat(events(), \"\\n\"), table.concat({\n";
  for (const std::string& e : events) out_ += "  " + LuaQuote(e) + ",\n";
  out_ += "}, \"\\n\"), \"the events fired\")\n";
  out_ += "koreal_recording.whole = true\n";
}

std::string Recorder::Take() {
  std::string ready;
  ready.swap(out_);
  return ready;
}

}  // namespace koreal::demo
