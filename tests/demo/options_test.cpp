// `koreal demo`'s arguments.
#include <gtest/gtest.h>

#include "demo/options.h"

namespace {

using koreal::demo::DemoOptions;
using koreal::demo::ParseDemoOptions;

// Runs the demo's argument parser on lists of strings, without starting the demo. The parser
// returns whether it accepted the list, fills the options through one pointer and the reason for a
// refusal through the other. This test mixes a value given as the next argument with one joined by
// an equals sign, and puts the script between options; the later ones cover an empty list and the
// refusals.
TEST(DemoOptionsRead, EveryOptionWithTheScriptAnywhere) {
  DemoOptions o;
  std::string error;
  ASSERT_TRUE(ParseDemoOptions(
      {"--zoom", "2", "form.lua", "--design", "--record", "r.lua", "--locale", "de-CH", "--win-ini",
       "w.ini", "--state", "s.json", "--screenshot=s.png", "--trace", "--host-version=2"},
      &o, &error))
      << error;
  EXPECT_EQ(o.script, "form.lua");
  EXPECT_EQ(o.zoom, 2);
  EXPECT_TRUE(o.design);
  EXPECT_EQ(o.record, "r.lua");
  EXPECT_EQ(o.locale, "de-CH");
  EXPECT_EQ(o.winIni, "w.ini");
  EXPECT_EQ(o.state, "s.json");
  EXPECT_EQ(o.screenshot, "s.png");
  EXPECT_TRUE(o.trace);
  // The single digit 2 is stored with the version in the high byte, the same value that 0x0200
  // stands for.
  EXPECT_EQ(o.hostVersion, 0x0200);
}

TEST(DemoOptionsRead, NothingGivenMeansTheDefaultFormAtTheZoomThatFits) {
  DemoOptions o;
  std::string error;
  ASSERT_TRUE(ParseDemoOptions({}, &o, &error));
  EXPECT_EQ(o.script, "");
  // Zero means that no zoom was asked for. It cannot be confused with a request, because "--zoom
  // 0" is refused.
  EXPECT_EQ(o.zoom, 0);
  EXPECT_FALSE(o.design);
}

struct Refused {
  std::vector<std::string> args;
  const char* error;
};

class DemoOptionsRefused : public testing::TestWithParam<Refused> {};

TEST_P(DemoOptionsRefused, WithTheReason) {
  DemoOptions o;
  std::string error;
  // On a refusal only the result and the message are checked; what the options then hold is left
  // open.
  EXPECT_FALSE(ParseDemoOptions(GetParam().args, &o, &error));
  EXPECT_EQ(error, GetParam().error);
}

// Messages are compared whole, so a change of wording has to be made here too. "2x" is refused
// rather than read as 2. A value missing altogether and an empty one are told apart: "--record"
// alone lacks its FILE.lua, "--record" with an empty string needs a value. "--state=" counts as
// missing.
INSTANTIATE_TEST_SUITE_P(
    Table, DemoOptionsRefused,
    testing::Values(Refused{{"--zoom", "4"}, "--zoom takes a whole factor from 1 to 3, not 4"},
                    Refused{{"--zoom", "0"}, "--zoom takes a whole factor from 1 to 3, not 0"},
                    Refused{{"--zoom", "2x"}, "--zoom takes a whole factor from 1 to 3, not 2x"},
                    Refused{{"--record"}, "--record: 1 required FILE.lua missing"},
                    Refused{{"--record", ""}, "--record needs a value, not an empty one"},
                    Refused{{"--state="}, "--state: 1 required FILE missing"},
                    Refused{{"--screenshot", ""}, "--screenshot needs a value, not an empty one"},
                    Refused{{"--locale", ""}, "--locale needs a value, not an empty one"},
                    Refused{{"--win-ini", ""}, "--win-ini needs a value, not an empty one"},
                    Refused{{"--zoom=9"}, "--zoom takes a whole factor from 1 to 3, not 9"},
                    Refused{{"--host-version", "4"},
                            "--host-version takes 1, 2 or 3 (or 0x0100, 0x0200, 0x0300), not 4"},
                    Refused{{"--fullscreen"}, "unknown option --fullscreen"},
                    Refused{{"a.lua", "b.lua"}, "one script at a time, not a.lua and b.lua"}));

}  // namespace
