// The design view's logic with the real control module in a strict host in design mode: a click
// selects a control and lists every property of its model, each with its value and its editor;
// the editors assign through the tool window as the host's property window does, colours through
// the host's palette and the control's colour popup; F1 on a property and a right double-click
// on the control show the help topic the runtime resolved.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "demo/tools.h"
#include "design/design_view.h"
#include "koreal_fixture.h"
#include "korun/help.h"
#include "win16/display.h"
#include "win16/input.h"
#include "win16/user.h"

namespace koreal_test {
namespace {

using koreal::demo::Editor;

// The fixture puts two controls on one form and builds the tool window and the design view over
// the same host and the same model_. What a test asks of the view is mostly posted to the tool
// window and done only when Dispatch runs, so a test calls the view, dispatches, then reads
// model_; a check of busy() without a Dispatch shows whether anything was posted at all.
class DesignView : public KoRealTest {
 protected:
  // The module is loaded and design mode set before the controls are added, so both are made as
  // design-time controls. The help requests are kept outside the fixture and are cleared here, so
  // that none of an earlier test is counted.
  void SetUp() override {
    KoRealTest::SetUp();
    Load();
    host_->SetMode(vbhost::Mode::Design);
    korun::ClearHelpRequests();
    money_ = Add("Money", {{"MoneyFormat", true}, {"Separator", true}});
    other_ = Add("Other", {{"Top", int64_t{40}}});
    // Built here and not as plain members, since host_ is ready only after the base SetUp.
    tools_.emplace(*host_, log_, model_, std::vector<koreal::demo::DemoLocale>{}, nullptr);
    view_.emplace(*host_, model_, *tools_);
    ASSERT_TRUE(tools_->Create());
    Dispatch();
    // Cleared last, so that whatever making the controls and the tool window raised is not taken
    // for an event of the test.
    events_.clear();
  }
  void TearDown() override {
    // The view was built over the tool window, so it goes first, and both go before the base class
    // takes the host down.
    view_.reset();
    tools_.reset();
    // A test may have set a timeline that is its own local variable; the input source is global,
    // so it is reset for the tests that follow.
    win16::SetInputSource(nullptr);
    KoRealTest::TearDown();
  }

  // The message loop's part: every action posted to the tool window is done.
  void Dispatch() {
    MSG m;
    // PeekMessage returns at once when the queue is empty, so the loop ends instead of waiting; a
    // message posted while another is handled is still taken in the same run.
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  // The ASSERT leaves only this helper: a failed selection is recorded, but the calling test goes
  // on.
  void SelectMoney() {
    view_->Select(host_->ControlHwnd(money_));
    Dispatch();
    ASSERT_EQ(model_.selected, money_);
  }
  // The reference points into model_.properties, so it is good only until the list is filled anew.
  // The tests therefore look a row up again after each Dispatch and do not keep it.
  const koreal::demo::PropertyRow& Row(const std::string& name) {
    for (const koreal::demo::PropertyRow& row : model_.properties) {
      if (row.name == name) return row;
    }
    // An ASSERT cannot be used in a function that returns a value, so the failure is only
    // recorded. The static empty row then gives the caller a reference that stays valid.
    ADD_FAILURE() << "no row " << name;
    static const koreal::demo::PropertyRow none;
    return none;
  }
  // The index is the one in the model of money_. The name must be a property of that model, since
  // the result of the search is used unchecked.
  USHORT IndexOf(const std::string& name) {
    return host_->ControlModel(money_)->FindProperty(name)->index;
  }

  std::vector<std::string> log_;  // the event log the panels show
  // The panels' shared state: the view and the tool window fill it, the tests read it. It is
  // declared before both, so it outlives them.
  koreal::demo::PanelModel model_;
  std::optional<koreal::demo::ToolWindow> tools_;
  std::optional<koreal::demo::DesignView> view_;
  HCTL money_ = 0;
  HCTL other_ = 0;
};

TEST_F(DesignView, AClickSelectsTheControlAndListsEveryPropertyOfItsModel) {
  SelectMoney();
  EXPECT_EQ(model_.selectedName, "Money");
  std::vector<std::string> names;
  for (const vbhost::PropertyView& p : host_->ControlModel(money_)->properties) {
    // Entries of the model with an empty name or a single space have no property to show, so they
    // are left out of the expected list too.
    if (!p.name.empty() && p.name != " ") names.push_back(p.name);
  }
  std::vector<std::string> listed;
  for (const koreal::demo::PropertyRow& row : model_.properties) listed.push_back(row.name);
  EXPECT_EQ(listed, names) << "in the model's order";
  EXPECT_TRUE(events_.empty()) << "the control hears nothing of being selected";

  // The checks follow without a Dispatch: clearing the selection and its rows happens within the
  // call, and busy() would give away a read that had been posted.
  view_->Select(form_);
  EXPECT_EQ(model_.selected, 0u) << "the form itself selects none";
  EXPECT_TRUE(model_.properties.empty());
  EXPECT_FALSE(tools_->busy()) << "and nothing is read";
}

TEST_F(DesignView, EachPropertyShowsItsValueInTheEditorItsTypeAsksFor) {
  SelectMoney();
  // The current column is a position in the choices, not the property's value, and is -1 where the
  // editor has no list. MoneyFormat is True at position 1, for instance, though a True is kept as
  // -1.
  const struct {
    const char* property;
    Editor editor;
    const char* shown;
    std::vector<std::string> choices;
    int current;
  } kCases[] = {
      {"Alignment", Editor::Choice, "1 - Right", {"0 - Left", "1 - Right", "2 - Center"}, 1},
      {"Spin", Editor::Choice, "0 - None", {"0 - None", "1 - Left", "2 - Right"}, 0},
      {"MoneyFormat", Editor::Choice, "True", {"False", "True"}, 1},
      {"ReadOnly", Editor::Choice, "False", {"False", "True"}, 0},
      {"Enabled", Editor::Choice, "True", {"False", "True"}, 1},
      {"FillColor", Editor::Colour, "&H8000000F&", {}, -1},
      {"BackColor", Editor::Colour, "&H80000005&", {}, -1},
      {"SpinSpeed", Editor::Text, "100", {}, -1},
      {"Text", Editor::Text, "$0.00", {}, -1},
      {"Left", Editor::Text, "8", {}, -1},
      // Of a control in no control array: blank, as the host shows a property that does not
      // apply, and not to be edited.
      {"Index", Editor::NotApplicable, "", {}, -1},
      // Hidden from the property window: read only when asked, since reading may act.
      {"Undo", Editor::Unread, "", {}, -1},
      {"SelText", Editor::Unread, "", {}, -1},
  };
  for (const auto& c : kCases) {
    const koreal::demo::PropertyRow& row = Row(c.property);
    EXPECT_EQ(koreal::demo::EditorFor(row), c.editor) << c.property;
    // For an unread property the blank in the table only fills the column; what is shown for it is
    // not checked.
    if (c.editor != Editor::Unread) {
      EXPECT_EQ(koreal::demo::ShownValue(row), c.shown) << c.property;
    }
    EXPECT_EQ(koreal::demo::Choices(row), c.choices) << c.property;
    EXPECT_EQ(koreal::demo::CurrentChoice(row), c.current) << c.property;
  }
}

TEST_F(DesignView, AHiddenPropertyIsReadWhenAskedAndKeptUntilTheSelectionChanges) {
  SelectMoney();
  ASSERT_EQ(host_->SetProperty(money_, "Text", vbhost::Value{std::string("12")}), 0);
  // Only posts the read; the row gets its value, and with it the editor of its type, in the
  // Dispatch that follows.
  view_->ReadHiddenValue(Row("SelText"));
  Dispatch();
  EXPECT_EQ(koreal::demo::EditorFor(Row("SelText")), Editor::Text);
  // The rows are now those of other_, so the last check looks at another control's SelText: a
  // value read for one control must not turn up in the list of the next.
  view_->Select(host_->ControlHwnd(other_));
  Dispatch();
  EXPECT_EQ(koreal::demo::EditorFor(Row("SelText")), Editor::Unread);
}

// What the editors assign, read back through the host, and the list as it shows it then.
TEST_F(DesignView, TheEditorsAssignThroughTheHost) {
  SelectMoney();
  using Pick = void (*)(koreal::demo::DesignView&, const koreal::demo::PropertyRow&);
  const struct {
    const char* what;
    const char* property;
    // Lambdas without captures convert to this plain function pointer, so each case names the one
    // editor call it makes and carries no state.
    Pick pick;
    // The raw value the host gives back, against the text in the list: True is -1, the colour
    // 0x0000FF is listed padded to eight digits as &H000000FF&, and the two UTF-8 bytes C3 A9 are
    // kept as the single byte E9 and listed as two again.
    vbhost::Value expected;
    const char* shown;
  } kCases[] = {
      {"an enumeration by its text", "Alignment",
       [](auto& v, const auto& row) { v.PickChoice(row, 2); }, int64_t{2}, "2 - Center"},
      {"another", "BevelStyle", [](auto& v, const auto& row) { v.PickChoice(row, 4); }, int64_t{4},
       "4 - Shadowed Left"},
      {"a boolean made True", "ReadOnly", [](auto& v, const auto& row) { v.PickChoice(row, 1); },
       int64_t{-1}, "True"},
      {"and False again", "ReadOnly", [](auto& v, const auto& row) { v.PickChoice(row, 0); },
       int64_t{0}, "False"},
      {"a number typed", "SpinSpeed", [](auto& v, const auto& row) { v.EnterText(row, "250"); },
       int64_t{250}, "250"},
      {"a real typed", "MaxReal", [](auto& v, const auto& row) { v.EnterText(row, "12.5"); }, 12.5,
       "12.5"},
      {"a string typed, in UTF-8", "Tag",
       [](auto& v, const auto& row) { v.EnterText(row, "caf\xC3\xA9"); }, std::string("caf\xE9"),
       "caf\xC3\xA9"},
      {"a colour of the palette", "TextColor",
       [](auto& v, const auto& row) { v.PickColour(row, 0x0000FF); }, int64_t{0x0000FF},
       "&H000000FF&"},
      {"a system colour", "BorderColor",
       [](auto& v, const auto& row) { v.PickColour(row, 0x80000008); }, int64_t{0x80000008},
       "&H80000008&"},
      {"the host's own colour", "BackColor",
       [](auto& v, const auto& row) { v.PickColour(row, 0x00FFFF); }, int64_t{0x00FFFF},
       "&H0000FFFF&"},
  };
  // The cases share one control and run in order. The second ReadOnly case needs the first: False
  // could not be seen to be assigned if the property had not been made True before.
  for (const auto& c : kCases) {
    c.pick(*view_, Row(c.property));
    Dispatch();
    EXPECT_EQ(Get(money_, c.property), c.expected) << c.what;
    EXPECT_EQ(koreal::demo::ShownValue(Row(c.property)), c.shown) << c.what << ", as listed";
    EXPECT_EQ(model_.status,
              std::string(c.property) +
                  (Row(c.property).type == DT_COLOR ? " picked in the palette" : " set"))
        << c.what;
  }
}

TEST_F(DesignView, AColourOfTheControlsOwnGoesThroughItsPopupAndTheHostsPalette) {
  SelectMoney();
  // Kept because the pick for FillColor travels through a palette opened for BackColor; if it
  // stayed there, BackColor would change and FillColor would not.
  const vbhost::Value backColor = Get(money_, "BackColor");
  // Leaves only the openings of this pick to be counted below.
  host_->ClearPaletteOpenings();
  view_->PickColour(Row("FillColor"), 0x00FF00);
  Dispatch();
  EXPECT_EQ(Get(money_, "FillColor"), vbhost::Value{int64_t{0x00FF00}});
  EXPECT_EQ(Get(money_, "BackColor"), backColor) << "the pick was passed on to FillColor";
  // The control asked for the host's palette of BackColor, which alone has one.
  const std::vector<vbhost::PaletteOpening> opened = host_->PaletteOpenings();
  // An ASSERT, since the lines below index the first entry.
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0].hctl, money_);
  EXPECT_EQ(opened[0].property, IndexOf("BackColor"));
}

TEST_F(DesignView, WhatTheHostRefusesLeavesTheValueAndSaysWhy) {
  SelectMoney();
  // Two refusals at different points: "fast" cannot be turned into a number and fails with 13,
  // while 7 is a number but lies outside the 0 to 2 that Spin offers, so the control itself
  // refuses it with 380. The old value stays in both.
  view_->EnterText(Row("SpinSpeed"), "fast");
  Dispatch();
  EXPECT_EQ(Get(money_, "SpinSpeed"), vbhost::Value{int64_t{100}});
  EXPECT_EQ(model_.status, "SpinSpeed: 13: that is not a value of the property's type");
  view_->EnterText(Row("Spin"), "7");
  Dispatch();
  EXPECT_EQ(Get(money_, "Spin"), vbhost::Value{int64_t{0}});
  EXPECT_EQ(model_.status, "Spin: 380: the control refused the value");
}

TEST_F(DesignView, ChoosingTheValueItHasAssignsNothing) {
  SelectMoney();
  // The second argument is the position in the choices. Alignment stands at 1, MoneyFormat at
  // True, which is also position 1, and Spin ends at position 2, so 3 is past its list. No
  // Dispatch follows, as it would carry out a posted assignment and hide it from busy().
  view_->PickChoice(Row("Alignment"), 1);
  view_->PickChoice(Row("MoneyFormat"), 1);
  view_->PickChoice(Row("Spin"), 3);  // no such entry
  EXPECT_FALSE(tools_->busy());
}

TEST_F(DesignView, F1OnAPropertyShowsTheTopicTheRuntimeResolved) {
  SelectMoney();
  const struct {
    const char* property;
    const char* title;
    const char* from;
  } kCases[] = {
      {"FillColor", "FillColor", "the property FillColor, from qel400.hlp"},
      {"BorderStyle", "BorderStyle", "the property BorderStyle, from qel400.hlp"},
      {"BackColor", "BackColor", "the property BackColor, from qel400.hlp"},
      // Left to the host's own help: the panel says so.
      {"Tag", "Tag", "F1 on Tag"},
  };
  // Choose sets the property, AskHelpOnChosen posts the request, Dispatch carries it out, and
  // TakeNewHelp moves the answer into model_.help. Without the last call the panel would still
  // hold the topic of the case before.
  for (const auto& c : kCases) {
    view_->Choose(IndexOf(c.property));
    view_->AskHelpOnChosen();
    Dispatch();
    view_->TakeNewHelp();
    EXPECT_EQ(model_.help.title, c.title) << c.property;
    EXPECT_EQ(model_.help.from, c.from) << c.property;
    EXPECT_FALSE(model_.help.text.empty()) << c.property;
  }
  EXPECT_FALSE(view_->TakeNewHelp()) << "nothing new since";
}

TEST_F(DesignView, F1WithNoPropertyChosenAsksForOne) {
  SelectMoney();
  // Selecting a control chooses no property, so the request stops at the status line: nothing is
  // posted and the runtime is not asked.
  view_->AskHelpOnChosen();
  EXPECT_FALSE(tools_->busy());
  EXPECT_EQ(model_.status, "F1: choose a property in the list first");
  EXPECT_TRUE(korun::HelpRequests().empty());
}

TEST_F(DesignView, ARightDoubleClickOnTheControlShowsItsOwnTopic) {
  // The click below goes to the other control, so that a selection that wrongly followed it would
  // show.
  SelectMoney();
  win16::TimelineSource timeline;
  win16::SetInputSource(&timeline);
  const win16::MousePoint at{host_->ControlHwnd(other_), POINT{20, 10}};
  // Due times divisible by 100 are presses and the others releases: down at 100, up at 150, down
  // at 200, up at 250, all at one point, which makes a double-click.
  for (DWORD due : {100u, 150u, 200u, 250u}) {
    win16::InputEvent e{due, win16::InputEvent::Kind::MouseButton};
    e.button = win16::MouseButton::Right;
    e.down = due % 100 == 0;
    e.at = at;
    timeline.Add(e);
  }
  MSG m;
  // Dispatch would stop at the first moment the queue is empty, perhaps with input still due. This
  // loop goes on while the timeline or the queue holds something, and asks first because
  // GetMessage waits when there is nothing to give.
  while (!timeline.empty() || PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) {
    if (!GetMessage(&m, 0, 0, 0)) break;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  ASSERT_TRUE(view_->TakeNewHelp());
  EXPECT_EQ(model_.help.title, "KoRealInput");
  EXPECT_EQ(model_.help.from, "the control, from qel400.hlp");
  EXPECT_EQ(model_.selected, money_) << "the selection stays";
}

TEST_F(DesignView, TheListFollowsTheControlWhenItDrewAtMostEveryGap) {
  SelectMoney();
  // Follow takes the time as an argument, so the test steps through the gaps by adding to this
  // start and never has to wait.
  const DWORD start = GetCurrentTime();
  view_->Follow(start + koreal::demo::DesignView::kFollowGap);
  Dispatch();
  // Set through the host and not through the view, so the list can learn of it only by following
  // the control's drawing.
  ASSERT_EQ(host_->SetProperty(money_, "Alignment", vbhost::Value{int64_t{2}}), 0);
  Dispatch();  // the control draws anew
  EXPECT_EQ(koreal::demo::ShownValue(Row("Alignment")), "1 - Right") << "not read yet";
  view_->Follow(start + koreal::demo::DesignView::kFollowGap + 1);
  EXPECT_FALSE(tools_->busy()) << "too soon after the last read";
  // One full gap after the last read. The call that came too soon must not have used up the
  // drawing, or the new value would be missed here.
  view_->Follow(start + 2 * koreal::demo::DesignView::kFollowGap);
  Dispatch();
  EXPECT_EQ(koreal::demo::ShownValue(Row("Alignment")), "2 - Center");
  view_->Follow(start + 4 * koreal::demo::DesignView::kFollowGap);
  EXPECT_FALSE(tools_->busy()) << "nothing drew since";
}

}  // namespace
}  // namespace koreal_test
