// The design environment's services in the default processing: the colour palette behind the
// property window's popup and the colour picked in it, the host's own help, and the link
// partner's calls, shown with a control that leaves all of them to the host.
#include "host_test_support.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"

namespace hosttest {
namespace {

using HostDesignServices = HostFixture;

// A help request's word parameter: the kind of item in the low byte, its index in the high.
constexpr WPARAM HelpItem(BYTE kind, BYTE index) {
  return static_cast<WPARAM>(kind | index << 8);
}

struct PopupCase {
  const char* property;
  LONG answer;
  bool palette;
};

TEST_F(HostDesignServices, OnlyTheHostsOwnColoursOpenThePalette) {
  const HCTL box = Add("Box");
  const PopupCase cases[] = {
      {"BackColor", 1, true},    // a standard colour
      {"Left", 0, false},        // a standard number
      {"CtlName", 0, false},     // a standard string
      {"ColorValue", 0, false},  // a colour of the control's own
      {"ChoiceValue", 0, false},
  };
  for (const PopupCase& c : cases) {
    SCOPED_TRACE(c.property);
    host_->ClearPaletteOpenings();
    const vbhost::PropertyView* p = host_->ControlModel(box)->FindProperty(c.property);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(host_->Send(box, VBM_PROPPOPUP, p->index, 0), c.answer);
    const std::vector<vbhost::PaletteOpening> opened = host_->PaletteOpenings();
    ASSERT_EQ(opened.size(), c.palette ? 1u : 0u);
    if (c.palette) {
      EXPECT_EQ(opened[0].hctl, box);
      EXPECT_EQ(opened[0].property, p->index);
    }
  }
}

TEST_F(HostDesignServices, ThePickedColourIsAssignedToThePropertyThePaletteServes) {
  const HCTL box = Add("Box");
  const HCTL other = Add("Other");
  const int64_t otherBack = std::get<int64_t>(Get(other, "BackColor"));
  const vbhost::ColorPick pick = host_->PickColor(box, "BackColor", 0x00FF00);
  EXPECT_TRUE(pick.paletteOpened);
  EXPECT_EQ(pick.error, 0);
  EXPECT_EQ(pick.answer, 1);
  EXPECT_EQ(std::get<int64_t>(Get(box, "BackColor")), 0x00FF00);
  EXPECT_EQ(std::get<int64_t>(Get(other, "BackColor")), otherBack);
}

TEST_F(HostDesignServices, WithoutThePaletteNothingIsPicked) {
  const HCTL box = Add("Box");
  const int64_t colour = std::get<int64_t>(Get(box, "ColorValue"));
  const vbhost::ColorPick pick = host_->PickColor(box, "ColorValue", 0x123456);
  EXPECT_FALSE(pick.paletteOpened);
  EXPECT_EQ(pick.error, 0);
  EXPECT_EQ(pick.answer, 0);
  EXPECT_EQ(std::get<int64_t>(Get(box, "ColorValue")), colour);
  EXPECT_TRUE(host_->PaletteOpenings().empty());

  EXPECT_EQ(host_->PickColor(box, "NoSuchColour", 0x123456).error, vbhost::kErrNoSuchProperty);
}

TEST_F(HostDesignServices, HelpLeftToTheHostIsRecordedByKindAndIndex) {
  const HCTL box = Add("Box");
  const HCTL other = Add("Other");
  EXPECT_EQ(host_->Send(box, VBM_HELP, HelpItem(1, 23), 0x11), 0);
  EXPECT_EQ(host_->Send(other, VBM_HELP, HelpItem(2, 4), 0x22), 0);
  EXPECT_EQ(host_->Send(box, VBM_HELP, HelpItem(3, 0), 0x33), 0);
  const std::vector<vbhost::HostHelpRequest> requests = host_->HostHelpRequests();
  ASSERT_EQ(requests.size(), 3u);
  const vbhost::HostHelpRequest expected[] = {
      {box, 1, 23, 0x11}, {other, 2, 4, 0x22}, {box, 3, 0, 0x33}};
  for (size_t i = 0; i < requests.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(requests[i].hctl, expected[i].hctl);
    EXPECT_EQ(requests[i].kind, expected[i].kind);
    EXPECT_EQ(requests[i].index, expected[i].index);
    EXPECT_EQ(requests[i].value, expected[i].value);
  }
  host_->ClearHostHelpRequests();
  EXPECT_TRUE(host_->HostHelpRequests().empty());
}

TEST_F(HostDesignServices, ALinkWithAControlThatOffersNothing) {
  const HCTL box = Add("Box");
  const int32_t blocks = win16::LiveCount("global blocks");
  EXPECT_TRUE(host_->LinkFormats(box).empty());

  const vbhost::LinkGiven given = host_->LinkRequest(box);
  EXPECT_EQ(given.answer, 0);
  EXPECT_EQ(given.blockSize, 0u);
  EXPECT_TRUE(given.bytes.empty());

  EXPECT_EQ(host_->LinkPoke(box, "12"), std::optional<LONG>(0));
  // The poked block was the host's and is gone again.
  EXPECT_EQ(win16::LiveCount("global blocks"), blocks);
}

}  // namespace
}  // namespace hosttest
