// `koreal demo --record FILE.lua`: what the person does in the window, written as a `koreal
// play` scenario. The form's own script comes first, then every key, mouse action and tool
// action with the time that passed before it, and at the end the checks of what the form
// showed: each control's Text and the events fired.
//
// Keys are written in the SendKeys notation wherever it says exactly what happened: each key
// going down and up before the next, modifiers held around the keys they modify. Where it
// cannot (a key held while another goes down, an auto-repeat, a lone modifier, a key the US
// keyboard lacks or that typed another character on the user's layout, the mouse used while a
// key is held), the keys go down and up one by one with key_down and key_up.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "win16/types.h"

namespace koreal::demo {

// The character a press typed, as the recording knows it.
constexpr int kTypedByUsKeyboard = -2;  // the US keyboard's character, whatever it is

struct KeyPress {
  BYTE vk = 0;
  // What the user's layout typed (a Windows-1252 character, -1 for nothing), or
  // kTypedByUsKeyboard for a key that left the character to the US keyboard.
  int typed = kTypedByUsKeyboard;
  // What the US keyboard would type for the key with the keys held now (-1 for nothing).
  int usChar = -1;
};

class Recorder {
 public:
  // The head: where the recording came from, the settings it starts from, the form's script.
  // `intl` holds the [intl] keys present when the script started, as Lua assignments
  // ("sDecimal=\",\""), empty for none.
  void Begin(const std::string& scriptPath, const std::string& scriptText, bool design,
             const std::vector<std::string>& intl);
  // The moment from which the waits count: when the person took over from the script.
  void Start(DWORD now) { last_ = now; }

  void KeyDown(DWORD now, const KeyPress& press);
  void KeyUp(DWORD now, BYTE vk);
  // A mouse action in a control's client pixels: fn is "mouse_down", "mouse_up" or
  // "mouse_move"; button is "left", "right" or "middle" (left is left out).
  void Mouse(DWORD now, const char* fn, const std::string& control, int x, int y,
             const char* button = "left");
  // A line of Lua for an action of the tools (a locale switch, a property set).
  void Statement(DWORD now, const std::string& lua);
  // A step of the repeat of the spin button held on `control`, made by now; the next is due at
  // `nextDue`.
  void SpinStep(DWORD now, const std::string& control, DWORD nextDue);

  // The checks: each control's Text, then the events fired, in order.
  void Finish(const std::vector<std::pair<std::string, std::string>>& texts,
              const std::vector<std::string>& events);

  // What is ready to be written; Take empties it.
  std::string Take();

  // Whether keys are held, so that what follows waits until they come up.
  bool holding() const { return !items_.empty(); }

 private:
  struct Item {
    enum class Kind { ModifierDown, ModifierUp, Press, Release, Other };
    Kind kind;
    DWORD time;
    BYTE vk = 0;
    std::string atom;  // a press the SendKeys notation types exactly; empty otherwise
    int typed = kTypedByUsKeyboard;
    bool typesAsUs = true;  // the US keyboard types the same with it
    bool repeat = false;
    std::string lua;  // Other
  };

  void Add(Item item);
  void Emit(DWORD time, const std::string& lua);
  void EmitSpinSteps(DWORD time);
  void Flush();
  bool Render(size_t* i, BYTE group, std::string* out, int* atoms) const;
  void EmitOneByOne();

  std::string out_;
  std::vector<Item> items_;
  bool held_[256] = {};
  DWORD last_ = 0;
  std::string spinControl_;  // the control whose held spin button made spinSteps_
  int spinSteps_ = 0;        // steps since the last statement
  DWORD spinSlack_ = 0;      // how long after the last step the next statement may come
  bool spinHelperWritten_ = false;
};

// Where a KoRealInput's record keeps the time after which its next spin step is due.
constexpr int kNextRepeatTimeOffset = 0xB0;

// A Lua string literal for a text of single bytes.
std::string LuaQuote(const std::string& bytes);
// A script's text as the body of a function that runs it as a chunk does.
std::string AsChunkBody(const std::string& scriptText);
// The SendKeys notation for a key pressed without modifiers, empty when the notation has none.
std::string SendKeysAtom(BYTE vk);

}  // namespace koreal::demo
