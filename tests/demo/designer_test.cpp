// The designer's hands on the form with the real control module in a strict host in design
// mode: a drag with a tool draws a control of its class with that rectangle, a click gives the
// default size; the pointer selects and moves, the handles resize, the form's edge resizes the
// form; the keys move, resize, delete, copy, paste, undo and redo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/designer.h"
#include "koreal_fixture.h"

namespace koreal_test {
namespace {

using koreal::demo::DesignKey;
using koreal::demo::Rect;

// The fixture sets a designer over a form model and a toolbox, and counts what the designer
// reports: selections_ takes each name from the select callback and changes_ goes up by one with
// each change callback.
class DesignerTest : public KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    host_->SetMode(vbhost::Mode::Design);
    Load();
    // The form model needs the host and the form, so it is made after the base SetUp. The toolbox
    // is built after Load, so that the module's class can be found in it, and the designer comes
    // last, since it takes both.
    form_model_.emplace(*host_, form_);
    toolbox_.Build(*host_);
    designer_.emplace(*form_model_, toolbox_);
    designer_->OnSelect([this](const std::string& name) { selections_.push_back(name); });
    designer_->OnChange([this] { ++changes_; });
  }
  void TearDown() override {
    // Reverse order of making: the designer was given the form model, and the form model the host
    // that the base class takes down.
    designer_.reset();
    form_model_.reset();
    KoRealTest::TearDown();
  }
  // Goes through the midpoint on the way, so a gesture has more than one drag step. The tests that
  // count changes thus also check that the steps together make one change.
  void Drag(int x0, int y0, int x1, int y1) {
    designer_->Press(x0, y0);
    designer_->Drag((x0 + x1) / 2, (y0 + y1) / 2);
    designer_->Drag(x1, y1);
    designer_->Release(x1, y1);
  }
  // Rect{10, 10, 100, 30} is dragged from 10,10 to 110,40. The name can be read from selected()
  // because a control just drawn is selected; the tool is chosen each time because drawing puts
  // the pointer back.
  std::string Draw(const Rect& r) {
    toolbox_.Choose(toolbox_.Find("KoRealInput"));
    Drag(r.left, r.top, r.right(), r.bottom());
    return designer_->selected();
  }
  // An unknown name gives an empty rectangle, so a comparison fails instead of reading an optional
  // that holds nothing.
  Rect RectOf(const std::string& name) { return form_model_->RectOf(name).value_or(Rect{}); }

  std::optional<koreal::demo::FormModel> form_model_;
  koreal::demo::Toolbox toolbox_;
  std::optional<koreal::demo::Designer> designer_;
  std::vector<std::string> selections_;
  int changes_ = 0;
};

TEST_F(DesignerTest, ADragWithAToolDrawsAControlThereAndSelectsIt) {
  toolbox_.Choose(toolbox_.Find("KoRealInput"));
  designer_->Press(100, 60);
  // Dragged up and to the left of the press: the outline must still have its smaller corner first,
  // so 100,60 to 60,20 gives left 60, top 20 and a size of 40 by 40.
  designer_->Drag(60, 20);
  ASSERT_TRUE(designer_->Outline().has_value()) << "the outline shows while the drag goes on";
  EXPECT_EQ(*designer_->Outline(), (Rect{60, 20, 40, 40}));
  EXPECT_TRUE(form_model_->Names().empty()) << "nothing is made before the release";
  // The release point decides, not the last drag: from 100,60 to 20,40 makes left 20, top 40,
  // width 80 and height 20.
  designer_->Release(20, 40);
  EXPECT_EQ(form_model_->Names(), std::vector<std::string>{"KoRealInput1"});
  EXPECT_EQ(RectOf("KoRealInput1"), (Rect{20, 40, 80, 20}));
  EXPECT_EQ(designer_->selected(), "KoRealInput1");
  EXPECT_EQ(selections_.back(), "KoRealInput1");
  EXPECT_EQ(toolbox_.chosen(), 0u) << "the pointer again after a control is drawn";
  EXPECT_EQ(changes_, 1);
  EXPECT_TRUE(events_.empty()) << "no event procedure runs at design time";
}

TEST_F(DesignerTest, ANewLabelAndButtonShowTheirNames) {
  for (const char* className : {"Label", "CommandButton"}) {
    toolbox_.Choose(toolbox_.Find(className));
    // Both classes are put at the same point. With a tool chosen, the second press draws a button
    // though the label is already there, and each class counts its names from 1.
    designer_->Press(10, 10);
    designer_->Release(10, 10);
    const std::string name = designer_->selected();
    EXPECT_EQ(name, std::string(className) + "1");
    EXPECT_EQ(AsString(Get(form_model_->Find(name), "Caption")), name);
    EXPECT_EQ(RectOf(name), koreal::demo::DefaultRect(className, 10, 10));
  }
}

TEST_F(DesignerTest, AClickWithAToolGivesTheDefaultSize) {
  toolbox_.Choose(toolbox_.Find("KoRealInput"));
  designer_->Press(30, 40);
  // One pixel of movement still counts as a click, and the default rectangle starts at the press,
  // 30,40, not at the release.
  designer_->Release(31, 41);
  EXPECT_EQ(RectOf(designer_->selected()), koreal::demo::DefaultRect("KoRealInput", 30, 40));
}

TEST_F(DesignerTest, ThePointerSelectsMovesAndResizesByTheHandles) {
  const std::string a = Draw(Rect{10, 10, 100, 30});
  const std::string b = Draw(Rect{10, 60, 100, 30});
  designer_->Press(50, 20);
  designer_->Release(50, 20);
  EXPECT_EQ(designer_->selected(), a) << "a click selects";
  EXPECT_EQ(RectOf(a), (Rect{10, 10, 100, 30})) << "and moves nothing";
  // Each case starts from the rectangle the one before left. The left handle of {30, 15, 120, 40}
  // pulled to x 20 gives width 130, so the right edge stays at 150, and its vertical movement is
  // ignored; the top handle pulled from 15 to 5 gives height 50, so the bottom stays at 55.
  const struct {
    const char* what;
    int x0, y0, x1, y1;
    Rect expected;
  } kCases[] = {
      {"move", 50, 20, 70, 25, {30, 15, 100, 30}},
      {"bottom-right handle", 130, 45, 150, 55, {30, 15, 120, 40}},
      {"left handle", 30, 35, 20, 10, {20, 15, 130, 40}},
      {"top handle", 85, 15, 85, 5, {20, 5, 130, 50}},
  };
  for (const auto& c : kCases) {
    const int before = changes_;
    Drag(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(RectOf(a), c.expected) << c.what;
    EXPECT_EQ(changes_, before + 1) << c.what;
    EXPECT_EQ(designer_->selected(), a) << c.what;
  }
  EXPECT_EQ(RectOf(b), (Rect{10, 60, 100, 30})) << "the other stays";
  // A press on the form away from every control selects the form.
  designer_->Press(250, 150);
  designer_->Release(250, 150);
  EXPECT_EQ(designer_->selected(), "");
}

TEST_F(DesignerTest, TheFormResizesByItsEdge) {
  // A press on the corner takes both edges along. The next drag starts on the right edge, at
  // 280,60, so its 30 pixels downwards do not count.
  Drag(320, 200, 280, 150);
  EXPECT_EQ(form_model_->Width(), 280);
  EXPECT_EQ(form_model_->Height(), 150);
  Drag(280, 60, 300, 90);
  EXPECT_EQ(form_model_->Width(), 300);
  EXPECT_EQ(form_model_->Height(), 150) << "the right edge alone";
  // Takes back the last drag alone: the width returns to 280, the width the corner drag left.
  designer_->Key(DesignKey::Undo, false);
  EXPECT_EQ(form_model_->Width(), 280);
}

TEST_F(DesignerTest, TheKeysMoveResizeDeleteCopyPasteUndoAndRedo) {
  const std::string a = Draw(Rect{10, 10, 100, 30});
  // The steps build on one another. Arrows move by one pixel and with shift change the size by
  // one; a paste selects the new control, its undo leaves nothing selected, and the redo brings
  // the control back without selecting it.
  const struct {
    DesignKey key;
    bool shift;
    std::vector<std::string> names;
    std::string selected;
    Rect rectOfA;
  } kSteps[] = {
      {DesignKey::Right, false, {a}, a, {11, 10, 100, 30}},
      {DesignKey::Down, false, {a}, a, {11, 11, 100, 30}},
      {DesignKey::Left, true, {a}, a, {11, 11, 99, 30}},
      {DesignKey::Down, true, {a}, a, {11, 11, 99, 31}},
      {DesignKey::Copy, false, {a}, a, {11, 11, 99, 31}},
      {DesignKey::Paste, false, {a, "KoRealInput2"}, "KoRealInput2", {11, 11, 99, 31}},
      {DesignKey::Undo, false, {a}, "", {11, 11, 99, 31}},
      {DesignKey::Redo, false, {a, "KoRealInput2"}, "", {11, 11, 99, 31}},
  };
  for (const auto& s : kSteps) {
    designer_->Key(s.key, s.shift);
    EXPECT_EQ(form_model_->Names(), s.names) << static_cast<int>(s.key);
    EXPECT_EQ(designer_->selected(), s.selected) << static_cast<int>(s.key);
    EXPECT_EQ(RectOf(a), s.rectOfA) << static_cast<int>(s.key);
  }
  // Needed because the redo above left no selection, and Delete works on the selected control.
  designer_->Select(a);
  EXPECT_TRUE(designer_->Key(DesignKey::Delete, false));
  EXPECT_EQ(form_model_->Names(), std::vector<std::string>{"KoRealInput2"});
  EXPECT_EQ(designer_->selected(), "");
  EXPECT_FALSE(designer_->Key(DesignKey::Delete, false)) << "nothing selected: nothing to delete";
  EXPECT_FALSE(designer_->Key(DesignKey::Left, false));
  // Undo all of it, one step each, back to the empty form.
  while (designer_->Key(DesignKey::Undo, false)) {
  }
  EXPECT_TRUE(form_model_->Names().empty());
  // The form was never saved here, so undoing every step brings it back to the state it was opened
  // in, which counts as unchanged.
  EXPECT_FALSE(form_model_->Dirty());
}

TEST_F(DesignerTest, EscapeGivesUpTheToolAndTheDrag) {
  toolbox_.Choose(toolbox_.Find("KoRealInput"));
  designer_->Press(10, 10);
  designer_->Drag(80, 40);
  // Escape comes in the middle of the drag. The release that still follows must find no drag to
  // finish, or it would make the control after all.
  designer_->Key(DesignKey::Escape, false);
  designer_->Release(80, 40);
  EXPECT_TRUE(form_model_->Names().empty());
  EXPECT_EQ(toolbox_.chosen(), 0u);
}

}  // namespace
}  // namespace koreal_test
