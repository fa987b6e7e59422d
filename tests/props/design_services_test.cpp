// What the control asks of the design environment and its link partners, through the host's
// own palette, help and link calls: design-time help split between the control's help file and
// the host's, the colour popup and its one redirected pick, the link conversation, KeyPress as
// far as a typed character goes now, and the record once the window is destroyed.
#include <algorithm>

#include "koreal_fixture.h"
#include "korun/help.h"
#include "win16/live_objects.h"
#include "win16/messages.h"

namespace koreal_test {
namespace {

class ControlProcServices : public KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    korun::ClearHelpRequests();
  }
  void TearDown() override {
    korun::ClearHelpRequests();
    KoRealTest::TearDown();
  }
  int64_t Colour(HCTL hctl, const char* property) { return AsInt(Get(hctl, property)); }
};

// A help request's word parameter: the kind of item in the low byte, its index in the high.
constexpr WPARAM HelpItem(BYTE kind, BYTE index) {
  return static_cast<WPARAM>(kind | index << 8);
}

enum class Helper { Control, Host };

struct HelpCase {
  BYTE kind;
  BYTE index;
  Helper expected;
};

TEST_F(ControlProcServices, HelpComesFromTheControlOrTheHostByItem) {
  Load();
  const HCTL amount = Add("Amount");
  host_->SetMode(vbhost::Mode::Design);
  const HelpCase cases[] = {
      {1, 0, Helper::Host},       // CtlName
      {1, 2, Helper::Control},    // BackColor
      {1, 12, Helper::Host},      // ForeColor
      {1, 23, Helper::Host},      // Alignment
      {1, 24, Helper::Control},   // BevelSize, the first of the control's look
      {1, 31, Helper::Control},   // TextColor, the last of them
      {1, 32, Helper::Host},      // SelLength
      {1, 35, Helper::Host},      // Text
      {1, 36, Helper::Control},   // MaxReal
      {1, 56, Helper::Control},   // DecimalPlaces
      {1, 57, Helper::Host},      // EntryStyle
      {1, 58, Helper::Control},   // Separator
      {1, 59, Helper::Host},      // hWnd
      {1, 67, Helper::Host},      // the last link and data property
      {1, 68, Helper::Control},   // VAlignment
      {1, 69, Helper::Host},      // beyond the list
      {2, 0, Helper::Control},    // AutoTerminate
      {2, 1, Helper::Control},    // Change
      {2, 2, Helper::Host},       // a standard event
      {2, 5, Helper::Control},    // InvalidEntry
      {2, 6, Helper::Control},    // InvalidSetText
      {2, 8, Helper::Host},       // KeyPress
      {3, 0, Helper::Control},    // the control itself
      {3, 200, Helper::Control},  // whatever index comes with it
      {0, 2, Helper::Host},       // no kind the control knows
      {4, 2, Helper::Host},
  };
  for (const HelpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << +c.kind << " index " << +c.index);
    korun::ClearHelpRequests();
    host_->ClearHostHelpRequests();
    const LONG value = 0x1234 + c.index;
    EXPECT_EQ(host_->Send(amount, VBM_HELP, HelpItem(c.kind, c.index), value), 0);
    const std::vector<korun::HelpRequest>& own = korun::HelpRequests();
    const std::vector<vbhost::HostHelpRequest> hosts = host_->HostHelpRequests();
    if (c.expected == Helper::Control) {
      ASSERT_EQ(own.size(), 1u);
      EXPECT_TRUE(hosts.empty());
      EXPECT_EQ(own[0].file, "qel400.hlp");
      EXPECT_EQ(own[0].request, HelpItem(c.kind, c.index));
      EXPECT_EQ(own[0].value, value);
    } else {
      EXPECT_TRUE(own.empty());
      ASSERT_EQ(hosts.size(), 1u);
      EXPECT_EQ(hosts[0].hctl, amount);
      EXPECT_EQ(hosts[0].kind, c.kind);
      EXPECT_EQ(hosts[0].index, c.index);
      EXPECT_EQ(hosts[0].value, value);
    }
  }
}

// The record's address as the control saw it when the double-click arrived, and after it: in
// strict mode every host entry that can run code moves the record to an address it has not
// recently held, so a record that moved again was handed on to the default processing.
struct DblClickCase {
  vbhost::Mode mode;
  bool helps;
};

TEST_F(ControlProcServices, RightDoubleClickAsksForHelpOnlyAtDesignTime) {
  Load();
  const HCTL amount = Add("Amount");
  const HCTL other = Add("Other");
  const DblClickCase cases[] = {
      {vbhost::Mode::Run, false}, {vbhost::Mode::Break, false}, {vbhost::Mode::Design, true}};
  for (const DblClickCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    host_->SetMode(c.mode);
    korun::ClearHelpRequests();
    host_->ClearHostHelpRequests();
    events_.clear();
    std::vector<std::string> fired;
    host_->SetEventSink([&](vbhost::FiredEvent& ev) { fired.push_back(Describe(ev)); });
    const void* atDelivery = nullptr;
    host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
      if (e.kind == vbhost::TraceEntry::Kind::Message && e.msg == WM_RBUTTONDBLCLK) {
        atDelivery = host_->RecordNative(other);
      }
    });
    EXPECT_EQ(host_->Send(amount, WM_RBUTTONDBLCLK, MK_RBUTTON, 5 | 5 << 16), 0);
    host_->SetTraceHook({});
    host_->SetEventSink({});
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(host_->HostHelpRequests().empty());
    ASSERT_NE(atDelivery, nullptr);
    const std::vector<korun::HelpRequest>& own = korun::HelpRequests();
    if (!c.helps) {
      EXPECT_TRUE(own.empty());
      EXPECT_EQ(host_->RecordNative(other), atDelivery) << "the host saw the double-click";
      continue;
    }
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].request, HelpItem(3, 0));
    EXPECT_EQ(own[0].value, static_cast<LONG>(host_->ControlModel(amount)->farModel));
    EXPECT_NE(host_->RecordNative(other), atDelivery) << "no default processing followed";
  }
}

struct PickCase {
  const char* property;
};

TEST_F(ControlProcServices, ThePalettePickGoesToEachOfTheControlsOwnColours) {
  Load();
  const HCTL amount = Add("Amount");
  host_->SetMode(vbhost::Mode::Design);
  const int64_t back = Colour(amount, "BackColor");
  const PickCase cases[] = {{"BorderColor"}, {"FillColor"}, {"LightColor"},
                            {"ShadowColor"}, {"TextColor"}, {"CaretColor"}};
  int64_t colour = 0x010203;
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.property);
    host_->ClearPaletteOpenings();
    ++colour;
    const vbhost::ColorPick pick = host_->PickColor(amount, c.property, colour);
    EXPECT_EQ(pick.error, 0);
    EXPECT_TRUE(pick.paletteOpened);
    EXPECT_EQ(pick.answer, 1) << "the control answers with the palette's answer";
    // The palette the host opened was BackColor's.
    const std::vector<vbhost::PaletteOpening> opened = host_->PaletteOpenings();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].hctl, amount);
    EXPECT_EQ(opened[0].property, 2);
    EXPECT_EQ(Colour(amount, c.property), colour);
    EXPECT_EQ(Colour(amount, "BackColor"), back);
  }
}

TEST_F(ControlProcServices, OnePopupRedirectsOnePickAcrossControlsAndOnlyAtDesignTime) {
  Load();
  const HCTL a = Add("A");
  const HCTL b = Add("B");
  const int64_t red = 0x0000FF, green = 0x00FF00, blue = 0xFF0000;
  const int64_t aFill = Colour(a, "FillColor");
  const int64_t bFill = Colour(b, "FillColor");
  const int64_t bText = Colour(b, "TextColor");
  host_->SetMode(vbhost::Mode::Design);

  // A BackColor pick after a FillColor pick is BackColor's own.
  ASSERT_TRUE(host_->PickColor(a, "FillColor", red).paletteOpened);
  ASSERT_TRUE(host_->PickColor(b, "BackColor", green).paletteOpened);
  EXPECT_EQ(Colour(a, "FillColor"), red);
  EXPECT_EQ(Colour(b, "BackColor"), green);
  EXPECT_EQ(Colour(b, "FillColor"), bFill);

  // A palette closed without a pick leaves its property waiting, until the next popup for
  // another control's colour takes its place.
  host_->Send(a, VBM_PROPPOPUP, 28, 0);
  ASSERT_TRUE(host_->PickColor(b, "TextColor", blue).paletteOpened);
  EXPECT_EQ(Colour(b, "TextColor"), blue);
  EXPECT_EQ(Colour(a, "FillColor"), red);
  EXPECT_EQ(Colour(b, "FillColor"), bFill);

  // A popup for a property that is no colour leaves nothing waiting: the property window's
  // next BackColor assignment is BackColor's.
  host_->Send(a, VBM_PROPPOPUP, 28, 0);
  const vbhost::ColorPick none = host_->PickColor(b, "Alignment", blue);
  EXPECT_FALSE(none.paletteOpened);
  ASSERT_EQ(host_->SetProperty(b, "BackColor", red), 0);
  EXPECT_EQ(Colour(b, "BackColor"), red);
  EXPECT_EQ(Colour(b, "FillColor"), bFill);

  // At run time the palette's assignment and program code alike set BackColor itself.
  host_->SetMode(vbhost::Mode::Run);
  ASSERT_TRUE(host_->PickColor(a, "FillColor", blue).paletteOpened);
  EXPECT_EQ(Colour(a, "BackColor"), blue);
  EXPECT_EQ(Colour(a, "FillColor"), red);
  ASSERT_EQ(host_->SetProperty(b, "BackColor", green), 0);
  EXPECT_EQ(Colour(b, "BackColor"), green);
  EXPECT_EQ(Colour(b, "FillColor"), bFill);
  EXPECT_EQ(Colour(b, "TextColor"), blue);
  EXPECT_NE(aFill, red);
  EXPECT_NE(bText, blue);
}

TEST_F(ControlProcServices, ALinkPartnerIsOfferedTextOnly) {
  Load();
  const HCTL amount = Add("Amount");
  EXPECT_EQ(host_->LinkFormats(amount), std::vector<USHORT>{CF_TEXT});
}

struct GiveCase {
  const char* saved;  // the saved Text; nullptr for none
  bool emptied;       // the text emptied afterwards, as deleting every character leaves it
  USHORT format;
  LONG answer;
  std::string bytes;  // the block as handed over
};

TEST_F(ControlProcServices, GiveDataHandsTheTextInABlockOfItsSize) {
  Load();
  const GiveCase cases[] = {
      {nullptr, true, CF_TEXT, 0, std::string("\0", 1)},
      {nullptr, false, CF_TEXT, 0, std::string("0.00\0", 5)},
      {"12", false, CF_TEXT, 0, std::string("12.00\0", 6)},
      {"-3.5", false, CF_TEXT, 0, std::string("-3.50\0", 6)},
      {"12", false, CF_BITMAP, 2, std::string()},
  };
  int n = 0;
  for (const GiveCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.saved ? c.saved : "(none)") << " emptied " << c.emptied
                                    << " format " << c.format);
    std::vector<vbhost::SavedProperty> saved;
    if (c.saved != nullptr) saved.push_back({"Text", std::string(c.saved)});
    const HCTL amount = Add("Amount" + std::to_string(n++), saved);
    if (c.emptied) PutText(amount, "");
    const int32_t blocks = win16::LiveCount("global blocks");
    events_.clear();
    const vbhost::LinkGiven given = host_->LinkRequest(amount, c.format);
    EXPECT_EQ(given.answer, c.answer);
    EXPECT_EQ(given.bytes, c.bytes);
    EXPECT_EQ(given.blockSize, c.bytes.size());
    EXPECT_EQ(given.size, static_cast<LONG>(c.bytes.size())) << "the size field";
    EXPECT_EQ(given.text, c.bytes.substr(0, c.bytes.find('\0')));
    // The block became the host's, which freed it.
    EXPECT_EQ(win16::LiveCount("global blocks"), blocks);
    EXPECT_TRUE(events_.empty());
    host_->DestroyControl(amount);
  }
}

enum class OnInvalid { Leave, Cancel, Replace };

struct TakeCase {
  const char* poked;
  USHORT format;
  OnInvalid handler;
  LONG answer;
  std::string text;
  std::vector<std::string> events;
};

TEST_F(ControlProcServices, TakeDataIsANewTextThroughSetText) {
  Load();
  const TakeCase cases[] = {
      {"7", CF_TEXT, OnInvalid::Leave, 0, "7.00", {"Amount_Change"}},
      {"4x",
       CF_TEXT,
       OnInvalid::Leave,
       0,
       "4.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"4x\"", "Amount_Change"}},
      {"4x",
       CF_TEXT,
       OnInvalid::Cancel,
       0,
       "1.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"4x\""}},
      {"4x",
       CF_TEXT,
       OnInvalid::Replace,
       0,
       "9.00",
       {"Amount_InvalidSetText Cancel=0 InvalidText=\"4x\"", "Amount_Change"}},
      {"7", CF_BITMAP, OnInvalid::Leave, 2, "1.00", {}},
  };
  for (const TakeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.poked << " format " << c.format << " handler "
                                    << static_cast<int>(c.handler));
    const HCTL amount = Add("Amount", {{"Text", std::string("1")}});
    host_->OnEvent(amount, "InvalidSetText", [&](vbhost::FiredEvent& ev) {
      if (c.handler == OnInvalid::Cancel) ev.Arg("Cancel")->value = int64_t{-1};
      if (c.handler == OnInvalid::Replace) ev.Arg("InvalidText")->value = std::string("9");
    });
    const int32_t blocks = win16::LiveCount("global blocks");
    host_->ClearObservations(amount);
    events_.clear();
    EXPECT_EQ(host_->LinkPoke(amount, c.poked, c.format), std::optional<LONG>(c.answer));
    EXPECT_EVENTS(events_, c.events);
    EXPECT_EQ(Text(amount), c.text);
    // The partners hear of the change only when there was one.
    const bool changed =
        std::find(c.events.begin(), c.events.end(), "Amount_Change") != c.events.end();
    EXPECT_EQ(host_->LinkAdvises(amount), changed ? 1 : 0);
    EXPECT_EQ(win16::LiveCount("global blocks"), blocks);
    host_->DestroyControl(amount);
  }
}

enum class KeyHandler { Leave, Change, KeepsTyping };

struct KeyPressCase {
  KeyHandler handler;
  std::vector<std::string> events;
  const char* text;
};

// KeyPress comes once, before the character is entered, and the character handler enters the
// character as the program left it: the caret stands before the decimal character, so the
// digit grows the integer part.
TEST_F(ControlProcServices, KeyPressSeesTheTypedCharacterOnce) {
  Load();
  const KeyPressCase cases[] = {
      {KeyHandler::Leave, {"Amount_KeyPress KeyAscii=55", "Amount_Change"}, "17.00"},
      {KeyHandler::Change, {"Amount_KeyPress KeyAscii=55", "Amount_Change"}, "19.00"},
      // Program code that assigns the text in the middle of the keystroke.
      {KeyHandler::KeepsTyping,
       {"Amount_KeyPress KeyAscii=55", "Amount_Change", "Amount_Change"},
       "27.00"},
  };
  for (const KeyPressCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.handler));
    const HCTL amount = Add("Amount", {{"Text", std::string("1")}});
    host_->OnEvent(amount, "KeyPress", [&](vbhost::FiredEvent& ev) {
      if (c.handler == KeyHandler::Change) ev.Arg("KeyAscii")->value = int64_t{'9'};
      if (c.handler == KeyHandler::KeepsTyping) {
        EXPECT_EQ(host_->SetProperty(amount, "Text", std::string("2")), 0);
      }
    });
    events_.clear();
    EXPECT_EQ(host_->Send(amount, WM_CHAR, '7', 0), 0);
    EXPECT_EVENTS(events_, c.events);
    EXPECT_EQ(Text(amount), c.text);
    host_->DestroyControl(amount);
  }
}

TEST_F(ControlProcServices, TheRecordHoldsNoTextOnceTheWindowIsDestroyed) {
  Load();
  const HCTL amount = Add("Amount", {{"Text", std::string("12")}});
  ASSERT_NE(+Record(amount).hTextBlock, 0);
  bool seen = false;
  host_->SetTraceHook([&](const vbhost::TraceEntry& e) {
    if (e.kind != vbhost::TraceEntry::Kind::Message || e.msg != WM_NCDESTROY) return;
    seen = true;
    const RealInputData& rec = Record(e.hctl);
    EXPECT_EQ(+rec.hTextBlock, 0);
    EXPECT_EQ(FARPTR{rec.lpText}, 0u);
    EXPECT_EQ(host_->RecordReal(e.hctl, 0x60), 0.0f);
  });
  host_->DestroyControl(amount);
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace koreal_test
