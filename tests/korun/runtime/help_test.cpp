// KOCALLQELHELP records each request and finds its topic in the control's help text.
#include "korun/help.h"
#include "control_fixture.h"

namespace {

using korun_test::ControlTest;

// Sends help requests through KOCALLQELHELP and looks topics up directly with
// korun::FindHelpTopic. A request carries its kind in the low byte and the item's index in the
// high byte. What goes through Ask ends up in the list that HelpRequests() returns, emptied before
// each test, and a request without a topic is recorded there with an empty title. The remaining
// tests run over ranges of indexes and check the wording and layout of the topics found.
constexpr BYTE kProperty = 1;
constexpr BYTE kEvent = 2;
constexpr BYTE kControl = 3;

USHORT Request(BYTE kind, BYTE index) {
  // Property 28 becomes 1 | 28 << 8 = 0x1C01.
  return static_cast<USHORT>(kind | (index << 8));
}

class KorunHelp : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // The list is not part of the fixture, so without this the size checks would count requests
    // from earlier tests.
    korun::ClearHelpRequests();
  }
  void Ask(USHORT request, LONG value) {
    char file[] = "qel400.hlp";
    // The name lives in a local array and is unmapped right after the call, so the recorded file
    // must be a copy.
    const FARPTR far = MapLS(file, sizeof file);
    KOCALLQELHELP(request, value, far);
    UnMapLS(far);
  }
};

TEST_F(KorunHelp, EachRequestIsRecordedWithItsFileAndValue) {
  // The value fills both 16-bit halves, so losing either one would show.
  Ask(Request(kProperty, 28), 0x12345678);
  Ask(Request(kControl, 0), -1);
  const auto& requests = korun::HelpRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].file, "qel400.hlp");
  EXPECT_EQ(requests[0].request, Request(kProperty, 28));
  EXPECT_EQ(requests[0].value, 0x12345678);
  EXPECT_EQ(requests[0].title, "FillColor");
  EXPECT_EQ(requests[1].title, "KoRealInput");
  EXPECT_EQ(requests[1].value, -1);
}

TEST_F(KorunHelp, EveryItemTheControlAnswersForHasATopic) {
  struct Item {
    BYTE kind;
    BYTE index;
    const char* title;
  };
  std::vector<Item> items = {{kProperty, 2, "BackColor"},   {kProperty, 58, "Separator"},
                             {kProperty, 68, "VAlignment"}, {kEvent, 0, "AutoTerminate"},
                             {kEvent, 1, "Change"},         {kEvent, 5, "InvalidEntry"},
                             {kEvent, 6, "InvalidSetText"}, {kControl, 0, "KoRealInput"}};
  // A null title asks only that some titled topic of more than 20 characters exists.
  for (BYTE i = 24; i <= 31; ++i) items.push_back({kProperty, i, nullptr});
  for (BYTE i = 36; i <= 56; ++i) items.push_back({kProperty, i, nullptr});
  for (const Item& item : items) {
    const korun::HelpTopic t = korun::FindHelpTopic(Request(item.kind, item.index));
    EXPECT_FALSE(t.title.empty()) << int{item.kind} << "/" << int{item.index};
    EXPECT_GT(t.text.size(), 20u) << t.title;
    if (item.title != nullptr) {
      EXPECT_EQ(t.title, item.title);
    }
  }
}

// The topics the control answers for, by request.
std::vector<USHORT> ControlTopics() {
  std::vector<USHORT> requests = {Request(kControl, 0), Request(kProperty, 2),
                                  Request(kProperty, 58), Request(kProperty, 68)};
  for (BYTE i = 24; i <= 31; ++i) requests.push_back(Request(kProperty, i));
  for (BYTE i = 36; i <= 56; ++i) requests.push_back(Request(kProperty, i));
  for (BYTE i : {0, 1, 5, 6}) requests.push_back(Request(kEvent, i));
  return requests;
}

TEST_F(KorunHelp, ATopicIsItsSectionsProseWithoutTheReferencesMarkup) {
  for (USHORT request : ControlTopics()) {
    const korun::HelpTopic t = korun::FindHelpTopic(request);
    SCOPED_TRACE(t.title);
    // Paragraphs are parted by a single line break, so a double one counts as leftover markup, and
    // so do two spaces in a row.
    for (const char* markup : {"`", "*", "|", "<!--", "\n#", "\n\n", "  "}) {
      EXPECT_EQ(t.text.find(markup), std::string::npos) << "\"" << markup << "\" in " << t.text;
    }
    EXPECT_NE(t.text.find('\n'), std::string::npos) << "paragraphs stay apart: " << t.text;
    EXPECT_NE(t.text.back(), '\n');
  }
}

TEST_F(KorunHelp, EveryTopicSaysWhatItTakesAndStartsWith) {
  for (USHORT request : ControlTopics()) {
    const korun::HelpTopic t = korun::FindHelpTopic(request);
    // Properties and events must each name their own details; the topic for the control itself is
    // held to neither.
    if (LOBYTE(request) == kProperty) {
      EXPECT_NE(t.text.find("\nValues: "), std::string::npos) << t.title;
      EXPECT_NE(t.text.find("Initial value: "), std::string::npos) << t.title;
    } else if (LOBYTE(request) == kEvent) {
      EXPECT_NE(t.text.find("\nParameters: "), std::string::npos) << t.title;
    }
  }
  const korun::HelpTopic delay = korun::FindHelpTopic(Request(kProperty, 43));
  EXPECT_EQ(delay.title, "SpinDelay");
  EXPECT_NE(delay.text.find("Initial value: 500."), std::string::npos) << delay.text;
}

TEST_F(KorunHelp, ItemsLeftToTheHostHaveNoTopicHere) {
  // Index 35 falls in the gap between the ranges 24 to 31 and 36 to 56, and 4 is none of the three
  // kinds.
  for (USHORT request :
       {Request(kProperty, 0), Request(kProperty, 35), Request(kEvent, 8), Request(4, 0)}) {
    EXPECT_TRUE(korun::FindHelpTopic(request).title.empty()) << request;
  }
  Ask(Request(kEvent, 8), 0);
  ASSERT_EQ(korun::HelpRequests().size(), 1u);
  EXPECT_TRUE(korun::HelpRequests()[0].title.empty());
}

}  // namespace
