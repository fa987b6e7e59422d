// The recording: what the person did, as the lines of a `koreal play` scenario.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "demo/recorder.h"
#include "win16/user.h"

namespace {

using koreal::demo::KeyPress;
using koreal::demo::kTypedByUsKeyboard;
using koreal::demo::Recorder;

// One step of a session: at a time, something the person did.
struct Step {
  // Milliseconds after the recording's start; the test adds the start time before calling act.
  DWORD at;
  std::function<void(Recorder&, DWORD)> act;
};

// The step runs long after this function has returned, so the lambda copies its arguments. typed
// is what the key gives on the user's keyboard and usChar what it gives on the US one, with -1 for
// nothing.
Step Down(DWORD at, BYTE vk, int typed = kTypedByUsKeyboard, int usChar = -1) {
  return {at, [=](Recorder& r, DWORD t) { r.KeyDown(t, KeyPress{vk, typed, usChar}); }};
}
Step Up(DWORD at, BYTE vk) {
  return {at, [=](Recorder& r, DWORD t) { r.KeyUp(t, vk); }};
}
// A key that types its own character on the US keyboard as on the user's.
Step Typed(DWORD at, BYTE vk, char c) {
  return Down(at, vk, c, c);
}
// The lambda keeps only the pointers fn and button, so pass string literals, which outlive the
// step.
Step Mouse(DWORD at, const char* fn, int x, int y, const char* button = "left") {
  return {at, [=](Recorder& r, DWORD t) { r.Mouse(t, fn, "Amount", x, y, button); }};
}

struct Session {
  const char* what;
  std::vector<Step> steps;
  const char* lines;
};

void PrintTo(const Session& s, std::ostream* os) {
  *os << s.what;
}

class Recording : public testing::TestWithParam<Session> {};

TEST_P(Recording, WritesWhatHappenedAsAScenarioSays) {
  Recorder r;
  // A start other than zero shows that waits are counted from it: a first key at 1100 must give
  // wait(100), not wait(1100).
  r.Start(1000);
  for (const Step& s : GetParam().steps) s.act(r, 1000 + s.at);
  EXPECT_EQ(r.Take(), GetParam().lines);
}

constexpr BYTE kShift = VK_SHIFT;
constexpr BYTE kCtrl = VK_CONTROL;

// A key pressed and released with no other key going down between becomes one keys() call, and its
// release time is lost: presses at 100 and 250 give wait(150), whatever happened at 180. Modifiers
// fold into the notation when they only frame such keys. Overlaps, repeats, a modifier alone or
// with the mouse, and keys that the notation cannot express come out as key_down and key_up with
// the decimal virtual key. A second argument tells what was typed where the US keyboard would
// differ: 43 for "+", false for nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Recording,
    testing::Values(
        Session{"keys typed one after another, with the time between",
                {Typed(100, '1', '1'), Up(180, '1'), Typed(250, '2', '2'), Up(300, '2')},
                "wait(100)\nkeys(\"1\")\nwait(150)\nkeys(\"2\")\n"},
        Session{"Shift held over two letters",
                {Down(0, kShift), Typed(40, 'A', 'A'), Up(90, 'A'), Typed(120, 'B', 'B'),
                 Up(160, 'B'), Up(200, kShift)},
                "keys(\"+(ab)\")\n"},
        Session{"Shift with Home",
                {Down(10, kShift), Down(30, VK_HOME), Up(60, VK_HOME), Up(90, kShift)},
                "wait(10)\nkeys(\"+{HOME}\")\n"},
        Session{"Ctrl and Shift with Left, in the order pressed",
                {Down(0, kCtrl), Down(10, kShift), Down(20, VK_LEFT), Up(30, VK_LEFT),
                 Up(40, kShift), Up(50, kCtrl)},
                "keys(\"^+{LEFT}\")\n"},
        Session{
            "a paste with Ctrl+V",
            {Down(0, kCtrl), Down(20, 'V', kTypedByUsKeyboard, 0x16), Up(40, 'V'), Up(60, kCtrl)},
            "keys(\"^v\")\n"},
        Session{"a key going down while another is held",
                {Typed(0, '1', '1'), Typed(30, '2', '2'), Up(60, '1'), Up(90, '2')},
                "key_down(49)\nwait(30)\nkey_down(50)\nwait(30)\nkey_up(49)\nwait(30)\n"
                "key_up(50)\n"},
        Session{"a key held until it repeats",
                {Typed(0, '5', '5'), Typed(500, '5', '5'), Up(540, '5')},
                "key_down(53)\nwait(500)\nkey_down(53)\nwait(40)\nkey_up(53)\n"},
        Session{"Shift alone",
                {Down(0, kShift), Up(70, kShift)},
                "key_down(16)\nwait(70)\nkey_up(16)\n"},
        Session{"a plus key of a German keyboard, which types + unshifted",
                {Down(0, 0xBB, '+', '='), Up(50, 0xBB)},
                "key_down(187, 43)\nwait(50)\nkey_up(187)\n"},
        Session{"a dead key, which types nothing",
                {Down(0, 0xDE, -1, '\''), Up(50, 0xDE)},
                "key_down(222, false)\nwait(50)\nkey_up(222)\n"},
        Session{"the keypad's 4, which the notation has no name for",
                {Down(0, 0x64, '4', '4'), Up(50, 0x64)},
                "key_down(100)\nwait(50)\nkey_up(100)\n"},
        Session{"a click with Shift held",
                {Down(0, kShift), Mouse(100, "mouse_down", 5, 7), Mouse(150, "mouse_up", 5, 7),
                 Up(200, kShift)},
                "key_down(16)\nwait(100)\nmouse_down(Amount, 5, 7)\nwait(50)\n"
                "mouse_up(Amount, 5, 7)\nwait(50)\nkey_up(16)\n"},
        Session{"a right double click",
                {Mouse(20, "mouse_down", 3, 4, "right"), Mouse(60, "mouse_up", 3, 4, "right"),
                 Mouse(150, "mouse_down", 3, 4, "right"), Mouse(190, "mouse_up", 3, 4, "right")},
                "wait(20)\nmouse_down(Amount, 3, 4, \"right\")\nwait(40)\n"
                "mouse_up(Amount, 3, 4, \"right\")\nwait(90)\nmouse_down(Amount, 3, 4, \"right\")\n"
                "wait(40)\nmouse_up(Amount, 3, 4, \"right\")\n"}));

TEST(RecordingHead, HoldsTheSettingsAndTheFormsScriptBeforeWhatThePersonDid) {
  Recorder r;
  r.Begin("examples/form.lua", "local f = Form{}\n", true, {"sDecimal=\",\"", "iNegCurr=8"});
  const std::string head = r.Take();
  // The closing variable is declared before the form's script is called, so its check runs however
  // the chunk is left, even by an error.
  const std::string expected =
      "host.mode = \"design\"\n"
      "intl{ sDecimal=\",\", iNegCurr=8 }\n"
      "-- The form's script, as examples/form.lua had it.\n"
      "local koreal_form_script = function(...)\nlocal f = Form{}\nend\n"
      "-- The last line of a whole recording says so; one cut short fails when it is played.\n"
      "local koreal_recording <close> = setmetatable({}, { __close = function(r)\n"
      "  expect(r.whole, \"the recording was cut short: it does not hold the whole session\")\n"
      "end })\n"
      "koreal_form_script(...)\n"
      "-- What the person did.\n";
  // Only the end of the head is compared in full, and its first line separately below. The size is
  // checked first, because the subtraction is unsigned and would wrap on a shorter text.
  ASSERT_GE(head.size(), expected.size());
  EXPECT_EQ(head.substr(head.size() - expected.size()), expected);
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(head.rfind("-- Recorded by `koreal demo` from examples/form.lua.", 0), 0u);
}

// The form's script runs as the chunk it was: a first line for the shell is no Lua, `...` is
// the chunk's arguments, a `return` ends the script alone.
TEST(RecordingHead, RunsTheScriptAsAChunkOfItsOwn) {
  // Lua skips a first line beginning with # only when it loads a file; inside a function it would
  // be a syntax error. It is commented out rather than removed, which keeps the line count. A #
  // further along is left alone.
  const std::pair<const char*, const char*> cases[] = {
      {"#!/usr/bin/env koreal\nlocal f = Form{}\n", "--#!/usr/bin/env koreal\nlocal f = Form{}\n"},
      {"local args = {...}\n", "local args = {...}\n"},
      {"# not a shell line either\n", "--# not a shell line either\n"},
      {"local f = Form{} -- # a comment\n", "local f = Form{} -- # a comment\n"},
      {"", ""},
  };
  for (const auto& [script, body] : cases) {
    EXPECT_EQ(koreal::demo::AsChunkBody(script), body) << script;
  }
}

// Characters above 0x7F and below the blank in hexadecimal escapes: the bytes exact, and
// readable against the code page's tables.
TEST(RecordingText, QuotesBytesExactlyAndReadably) {
  // The C++ literals are split because \x there takes in every hexadecimal digit that follows,
  // while Lua's takes exactly two; "\xA30.56" is therefore clear in the output. The NUL case gives
  // its length, as the text would otherwise end at that byte. A newline has its short escape, a
  // tab does not.
  const std::pair<std::string, std::string> cases[] = {
      {"\xA3"
       "0.56",
       "\"\\xA30.56\""},
      {"\x80"
       "1",
       "\"\\x801\""},
      {"1\xA0"
       "234,50 \x80",
       "\"1\\xA0234,50 \\x80\""},
      {"\xE9t\xE9", "\"\\xE9t\\xE9\""},
      {"a\tb\x7F", "\"a\\x09b\\x7F\""},
      {"say \"5\" \\ 6\n", "\"say \\\"5\\\" \\\\ 6\\n\""},
      {std::string("nul\0", 4) + "9", "\"nul\\x009\""},
  };
  for (const auto& [bytes, literal] : cases) {
    EXPECT_EQ(koreal::demo::LuaQuote(bytes), literal) << bytes;
  }
}

// While a spin button is held the time before the next statement is counted in its steps,
// then the milliseconds after the last, no more than the time left before the next step.
TEST(RecordingSpin, AHoldIsCountedInTheButtonsSteps) {
  Recorder r;
  r.Start(0);
  r.Mouse(100, "mouse_down", "Spin", 5, 6);
  // The arguments are the time of the step, the control and when the next step is due. The last
  // step of this hold is at 606 and the release at 640, so the hold is written as 2 steps and 34
  // ms.
  r.SpinStep(503, "Spin", 604);
  r.SpinStep(606, "Spin", 707);
  r.Mouse(640, "mouse_up", "Spin", 5, 6);
  r.Mouse(700, "mouse_down", "Spin", 5, 6);
  r.SpinStep(1105, "Spin", 1206);
  // The release comes 195 ms after the step at 1105, but the rest is cut to 99, short of the 101
  // after which another step would fire on playback. The next wait still counts from the real
  // release: 1400 less 1300 is 100.
  r.Mouse(1300, "mouse_up", "Spin", 5, 6);  // later than the next step was due: cut to it
  r.Mouse(1400, "mouse_move", "Spin", 7, 6);
  const std::string out = r.Take();
  const std::string calls =
      "koreal_spin_held(Spin, 2, 34)\nmouse_up(Spin, 5, 6)\nwait(60)\nmouse_down(Spin, 5, 6)\n"
      "koreal_spin_held(Spin, 1, 99)\nmouse_up(Spin, 5, 6)\nwait(100)\nmouse_move(Spin, 7, 6)\n";
  ASSERT_GE(out.size(), calls.size()) << out;
  EXPECT_EQ(out.substr(out.size() - calls.size()), calls) << out;
  EXPECT_EQ(out.rfind("wait(100)\nmouse_down(Spin, 5, 6)\n-- A spin button held", 0), 0u) << out;
  EXPECT_EQ(out.find("local function koreal_spin_held"),
            out.rfind("local function koreal_spin_held"))
      << "the helper is written once";
}

// Finish writes one check for each text, then compares all events as a single joined string, so
// that a missing, extra or reordered one fails. The flag set on the last line is the one that the
// head's closing variable looks at, so a file that ends earlier fails when played.
TEST(RecordingEnd, ChecksEachTextAndTheEventsInOrder) {
  Recorder r;
  r.Start(0);
  r.Statement(40, "intl(nil)");
  r.Finish({{"Amount", "$1,234.50"},
            {"Total",
             "-\x80"
             "1"}},
           {"Amount_Change", "Amount_InvalidSetText Cancel=0 InvalidText=\"7x\""});
  EXPECT_EQ(r.Take(),
            "wait(40)\nintl(nil)\n"
            "-- What the form showed when the recording ended.\n"
            "expect_eq(Amount.Text, \"$1,234.50\", \"Amount.Text\")\n"
            "expect_eq(Total.Text, \"-\\x801\", \"Total.Text\")\n"
            "expect_eq(table.concat(events(), \"\\n\"), table.concat({\n"
            "  \"Amount_Change\",\n"
            "  \"Amount_InvalidSetText Cancel=0 InvalidText=\\\"7x\\\"\",\n"
            "}, \"\\n\"), \"the events fired\")\n"
            "koreal_recording.whole = true\n");
}

// A pressed Shift is held back until it is clear whether it folds into a keys() call. Finish has
// to write it out first, or the press would be lost; no key_up follows, since none happened.
TEST(RecordingEnd, KeysStillHeldComeOutOneByOne) {
  Recorder r;
  r.Start(0);
  r.KeyDown(10, KeyPress{VK_SHIFT, kTypedByUsKeyboard, -1});
  EXPECT_TRUE(r.holding());
  r.Finish({}, {});
  const std::string out = r.Take();
  EXPECT_EQ(out.rfind("wait(10)\nkey_down(16)\n", 0), 0u) << out;
}

}  // namespace
