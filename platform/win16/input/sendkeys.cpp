// The SendKeys notation: a small recursive reader that turns a text into key strokes. A
// modifier holds its key down over the one key or group that follows it; a character that
// needs Shift on a US keyboard gets Shift around it unless Shift is already held.
#include "win16/sendkeys.h"

#include <cctype>
#include <optional>

#include "win16/user.h"

namespace win16 {
namespace {

struct NamedKey {
  const char* name;
  BYTE vk;
};

constexpr NamedKey kNamedKeys[] = {
    {"BS", VK_BACK},       {"BKSP", VK_BACK},  {"BACKSPACE", VK_BACK}, {"DEL", VK_DELETE},
    {"DELETE", VK_DELETE}, {"INS", VK_INSERT}, {"INSERT", VK_INSERT},  {"LEFT", VK_LEFT},
    {"RIGHT", VK_RIGHT},   {"UP", VK_UP},      {"DOWN", VK_DOWN},      {"HOME", VK_HOME},
    {"END", VK_END},       {"PGUP", VK_PRIOR}, {"PGDN", VK_NEXT},      {"TAB", VK_TAB},
    {"ENTER", VK_RETURN},  {"ESC", VK_ESCAPE}, {"ESCAPE", VK_ESCAPE},  {"CAPSLOCK", VK_CAPITAL},
};

// A character as a key of the US keyboard: the key and whether Shift is needed.
struct CharKey {
  BYTE vk;
  bool shift;
};

// One key with the characters it types without and with Shift: '1' and '!' both give key '1'.
struct SymbolKey {
  char plain;
  char shifted;
  BYTE vk;
};

constexpr SymbolKey kSymbolKeys[] = {
    {'0', ')', '0'},   {'1', '!', '1'},  {'2', '@', '2'},  {'3', '#', '3'},   {'4', '$', '4'},
    {'5', '%', '5'},   {'6', '^', '6'},  {'7', '&', '7'},  {'8', '*', '8'},   {'9', '(', '9'},
    {';', ':', 0xBA},  {'=', '+', 0xBB}, {',', '<', 0xBC}, {'-', '_', 0xBD},  {'.', '>', 0xBE},
    {'/', '?', 0xBF},  {'`', '~', 0xC0}, {'[', '{', 0xDB}, {'\\', '|', 0xDC}, {']', '}', 0xDD},
    {'\'', '"', 0xDE},
};

// A letter's key code is its capital, so 'a' gives {'A', false} and 'A' gives {'A', true}. A
// character that is no letter, space, tab or table symbol has no key.
std::optional<CharKey> KeyForChar(char c) {
  if (c >= 'a' && c <= 'z') return CharKey{static_cast<BYTE>(c - 'a' + 'A'), false};
  if (c >= 'A' && c <= 'Z') return CharKey{static_cast<BYTE>(c), true};
  if (c == ' ') return CharKey{VK_SPACE, false};
  if (c == '\t') return CharKey{VK_TAB, false};
  for (const SymbolKey& s : kSymbolKeys) {
    if (c == s.plain) return CharKey{s.vk, false};
    if (c == s.shifted) return CharKey{s.vk, true};
  }
  return std::nullopt;
}

// Only the given name is raised to capitals, so the table's names must stay in capitals to match.
// A name of two or more characters starting with F is settled as a function key first, so a table
// name starting with F would never be found.
std::optional<BYTE> KeyForName(std::string_view name) {
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    for (char c : name.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
      n = n * 10 + (c - '0');
      // Stopping as soon as n passes 12 also keeps it from overflowing on a long run of digits.
      // F12 reads 1, then 12, and gives VK_F1 + 11; F0 is refused below.
      if (n > 12) return std::nullopt;
    }
    if (n >= 1) return static_cast<BYTE>(VK_F1 + n - 1);
    return std::nullopt;
  }
  for (const NamedKey& k : kNamedKeys) {
    std::string_view known(k.name);
    if (known.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      same = std::toupper(static_cast<unsigned char>(name[i])) == known[i];
    }
    if (same) return k.vk;
  }
  return std::nullopt;
}

// Sequence reads items, Item reads modifiers and then an Atom, and Atom goes back to Sequence for
// a group; pos_ is their shared place in the text. The text is only viewed, so it must outlive the
// reader. Run is good for one call, as it moves its results out and leaves pos_ where reading
// stopped.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  SendKeysResult Run() {
    SendKeysResult result;
    // On failure the strokes read so far are dropped, since they may press a modifier without
    // releasing it.
    if (Sequence(false)) {
      result.strokes = std::move(strokes_);
    } else {
      result.error = std::move(error_);
    }
    return result;
  }

 private:
  // Returns false so that a caller can record the error and give up in one statement. The position
  // given counts from 0, the one shown from 1.
  bool Fail(size_t at, std::string what) {
    // A text too long to read in a message is shown by its beginning.
    constexpr size_t kShown = 80;
    const std::string shown =
        text_.size() <= kShown ? std::string(text_) : std::string(text_.substr(0, kShown)) + "...";
    error_ =
        "SendKeys: " + what + " at position " + std::to_string(at + 1) + " of \"" + shown + "\"";
    return false;
  }

  bool AtEnd() const { return pos_ >= text_.size(); }

  // Items up to the end of the text, or up to the ')' that closes a group.
  bool Sequence(bool inGroup) {
    while (!AtEnd()) {
      if (text_[pos_] == ')') {
        if (!inGroup) return Fail(pos_, "')' without '('");
        // The ')' stays unread, so that Atom can recognise an empty group and then step over it.
        return true;
      }
      if (!Item()) return false;
    }
    return !inGroup || Fail(text_.size() - 1, "'(' without ')'");
  }

  static std::optional<BYTE> ModifierKey(char c) {
    switch (c) {
      case '+':
        return static_cast<BYTE>(VK_SHIFT);
      case '^':
        return static_cast<BYTE>(VK_CONTROL);
      case '%':
        return static_cast<BYTE>(VK_MENU);
      default:
        return std::nullopt;
    }
  }

  // Modifiers, then the one key or group they hold down.
  bool Item() {
    size_t start = pos_;
    std::vector<BYTE> pressed;
    while (!AtEnd()) {
      std::optional<BYTE> mod = ModifierKey(text_[pos_]);
      if (!mod) break;
      ++pos_;
      // A modifier already held, by an outer group or by doubling as in "++a", is not pressed
      // again or listed, so only the Item that pressed it releases it.
      if (!held_[*mod]) {
        Stroke(*mod, true);
        pressed.push_back(*mod);
      }
    }
    // Sequence never calls Item at the end or at a ')', so at least one modifier was read here and
    // start points at it.
    if (AtEnd() || text_[pos_] == ')') {
      return Fail(start, std::string("'") + text_[start] + "' modifies no key");
    }
    if (!Atom()) return false;
    // Released in reverse order: "^+a" gives Ctrl down, Shift down, A down, A up, Shift up, Ctrl
    // up.
    for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) Stroke(*it, false);
    return true;
  }

  bool Atom() {
    char c = text_[pos_];
    if (c == '(') {
      if (depth_ == kMaxSendKeysNesting) {
        return Fail(pos_, "groups nested deeper than " + std::to_string(kMaxSendKeysNesting));
      }
      size_t open = pos_++;
      ++depth_;
      const bool read = Sequence(true);
      --depth_;
      if (!read) return false;
      if (pos_ == open + 1) return Fail(open, "empty group ()");
      ++pos_;  // the ')'
      return true;
    }
    if (c == '{') return Braced();
    if (c == '}') return Fail(pos_, "'}' without '{'");
    ++pos_;
    if (c == '~') return Press(VK_RETURN, 1);
    return TypeChar(c, 1, pos_ - 1);
  }

  // {NAME}, {NAME n}, and {c} for a single character, the notation's own included: "{}}".
  bool Braced() {
    size_t open = pos_;
    size_t start = pos_ + 1;
    if (start >= text_.size()) return Fail(open, "'{' without '}'");
    // Searching from start + 1 lets the first character be '}' itself: in "{}}" start is 1 and the
    // '}' at index 2 closes.
    size_t close = text_.find('}', start + 1);
    if (text_[start] == '}' && (start + 1 >= text_.size() || text_[start + 1] != '}')) {
      return Fail(open, "empty key name {}");
    }
    if (close == std::string_view::npos) return Fail(open, "'{' without '}'");
    std::string_view inside = text_.substr(start, close - start);
    pos_ = close + 1;
    std::string_view name = inside;
    int count = 1;
    // The last space parts the name from the count. A lone character is exempt, so "{ }" types a
    // space, and in "{ 3}" the space at index 0 is itself the name.
    size_t space = inside.size() > 1 ? inside.rfind(' ') : std::string_view::npos;
    if (space != std::string_view::npos) {
      name = space == 0 ? inside.substr(0, 1) : inside.substr(0, space);
      if (!Count(inside.substr(space + 1), open, &count)) return false;
    }
    if (name.size() == 1) return TypeChar(name[0], count, open);
    std::optional<BYTE> vk = KeyForName(name);
    if (!vk) return Fail(open, "unknown key name {" + std::string(name) + "}");
    return Press(*vk, count);
  }

  bool Count(std::string_view digits, size_t at, int* count) {
    if (digits.empty()) return Fail(at, "missing repeat count");
    int n = 0;
    for (char c : digits) {
      if (!std::isdigit(static_cast<unsigned char>(c))) {
        return Fail(at, "repeat count \"" + std::string(digits) + "\" is not a number");
      }
      n = n * 10 + (c - '0');
      // Checked after each digit, so a long number fails before n can overflow.
      if (n > kMaxSendKeysRepeat) {
        return Fail(at, "repeat count above " + std::to_string(kMaxSendKeysRepeat));
      }
    }
    *count = n;
    return true;
  }

  bool TypeChar(char c, int count, size_t at) {
    std::optional<CharKey> key = KeyForChar(c);
    if (!key) {
      return Fail(at, "no key of a US keyboard types byte " + std::to_string(static_cast<BYTE>(c)));
    }
    // One Shift spans all the repeats: "{A 3}" gives Shift down, three presses of A, Shift up. In
    // "+(A)" Shift is already held and none is added.
    bool addShift = key->shift && !held_[VK_SHIFT];
    if (addShift) Stroke(VK_SHIFT, true);
    Press(key->vk, count);
    if (addShift) Stroke(VK_SHIFT, false);
    return true;
  }

  bool Press(BYTE vk, int count) {
    for (int i = 0; i < count; ++i) {
      Stroke(vk, true);
      Stroke(vk, false);
    }
    return true;
  }

  void Stroke(BYTE vk, bool down) {
    // Strokes are added only here, which keeps held_ in step with them.
    if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU) held_[vk] = down;
    strokes_.push_back(KeyStroke{vk, down});
  }

  std::string_view text_;
  size_t pos_ = 0;
  int depth_ = 0;  // groups open at pos_
  bool held_[256] = {};
  std::vector<KeyStroke> strokes_;
  std::string error_;
};

}  // namespace

SendKeysResult ParseSendKeys(std::string_view text) {
  return Reader(text).Run();
}

}  // namespace win16
