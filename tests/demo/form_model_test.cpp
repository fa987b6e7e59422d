// The designer's form model with the real control module in a strict host in design mode: new
// controls are named as the host names them and made through the whole life cycle, every
// change is undone and redone to the very form it left, the form knows whether it stands as it
// was saved, a copy is pasted with its properties under a new name, and the form's description
// makes the same form again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "design/form_model.h"
#include "koreal_fixture.h"
#include "win16/user.h"

namespace koreal_test {
namespace {

using koreal::demo::DesignedForm;
using koreal::demo::FormModel;
using koreal::demo::Rect;

// Strings are quoted so that the text "12" and the number 12 do not compare as equal. Reals are
// written with six decimals, 12.5 as 12.500000, so a smaller difference would not show. A value
// that is neither number nor string makes std::get throw.
std::string Text(const vbhost::Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
  return "\"" + std::get<std::string>(v) + "\"";
}

// The whole form as one text, to compare forms by: its controls by name, since a control
// brought back by undo is made anew, after the others.
std::string Shown(const DesignedForm& d) {
  // The form's code is not part of this text, so a test that cares about it has to compare it
  // separately.
  std::string out = d.name + " \"" + d.caption + "\" " + std::to_string(d.width) + "x" +
                    std::to_string(d.height) + "\n";
  std::vector<std::string> controls;
  for (const koreal::demo::ControlSnapshot& c : d.controls) {
    std::string line = "  " + c.className + " " + c.name + ":";
    // Properties stay in the order the snapshot holds them; only the controls' lines are sorted
    // below, so a different property order would count as a different form.
    for (const vbhost::SavedProperty& p : c.saved) line += " " + p.name + "=" + Text(p.value);
    controls.push_back(line + "\n");
  }
  std::sort(controls.begin(), controls.end());
  for (const std::string& line : controls) out += line;
  return out;
}

// The fixture holds a form model over the real host and notes in lifeCycle_ the creation and
// destruction messages that the host's trace reports.
class FormModelTest : public KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    host_->SetMode(vbhost::Mode::Design);
    Load();
    form_model_.emplace(*host_, form_);
    // Set after the form model is made, so the list starts with the first control of the test.
    // Entries that are not messages, and messages without a name below, are dropped, which lets
    // the tests compare the list exactly.
    host_->SetTraceHook([this](const vbhost::TraceEntry& e) {
      if (e.kind != vbhost::TraceEntry::Kind::Message) return;
      const char* name = e.msg == VBM_INITIALIZE ? "initialise"
                         : e.msg == VBM_LOADED   ? "loaded"
                         : e.msg == VBM_CREATED  ? "created"
                         : e.msg == WM_NCCREATE  ? "WM_NCCREATE"
                         : e.msg == WM_DESTROY   ? "WM_DESTROY"
                         : e.msg == WM_NCDESTROY ? "WM_NCDESTROY"
                                                 : nullptr;
      if (name != nullptr) lifeCycle_.push_back(name);
    });
  }
  void TearDown() override {
    form_model_.reset();
    KoRealTest::TearDown();
  }
  FormModel& model() { return *form_model_; }

  std::optional<FormModel> form_model_;
  std::vector<std::string> lifeCycle_;
};

TEST_F(FormModelTest, NewControlsAreNamedByClassAndTheFirstFreeNumber) {
  EXPECT_EQ(model().Add("KoRealInput", Rect{8, 8, 120, 24}), "KoRealInput1");
  EXPECT_EQ(model().Add("KoRealInput", Rect{8, 40, 120, 24}), "KoRealInput2");
  EXPECT_EQ(model().Add("KoRealInput", Rect{8, 72, 120, 24}), "KoRealInput3");
  ASSERT_TRUE(model().Remove("KoRealInput2"));
  EXPECT_EQ(model().Add("KoRealInput", Rect{8, 104, 120, 24}), "KoRealInput2")
      << "the first free number, not the next";
  // The order is that of making, not of the numbers: the control that took over the free name
  // stands last.
  EXPECT_EQ(model().Names(),
            (std::vector<std::string>{"KoRealInput1", "KoRealInput3", "KoRealInput2"}));
  std::string error;
  // A class the host does not know gives an empty name and an error that mentions the class.
  EXPECT_EQ(model().Add("NoSuchClass", Rect{0, 0, 10, 10}, &error), "");
  EXPECT_NE(error.find("NoSuchClass"), std::string::npos) << error;
}

TEST_F(FormModelTest, AControlIsMadeAndRemovedThroughItsWholeLifeCycle) {
  const std::string name = model().Add("KoRealInput", Rect{16, 24, 100, 30});
  EXPECT_EQ(lifeCycle_,
            (std::vector<std::string>{"WM_NCCREATE", "initialise", "loaded", "created"}));
  const std::optional<Rect> r = model().RectOf(name);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(*r, (Rect{16, 24, 100, 30}));
  EXPECT_EQ(model().ControlAt(20, 30), name);
  // The rectangle starts at 16 and is 100 wide, so 115 is the last column inside and 116 already
  // belongs to the form.
  EXPECT_EQ(model().ControlAt(116, 30), "") << "the right edge is outside";
  // Leaves only the messages of the removal for the next comparison.
  lifeCycle_.clear();
  ASSERT_TRUE(model().Remove(name));
  EXPECT_EQ(lifeCycle_, (std::vector<std::string>{"WM_DESTROY", "WM_NCDESTROY"}));
  EXPECT_EQ(host_->FindControl(name), 0u);
}

TEST_F(FormModelTest, EveryChangeIsUndoneToTheFormBeforeAndRedoneToTheFormAfter) {
  const std::string first = model().Add("KoRealInput", Rect{8, 8, 120, 24});
  // Assign takes a property by its index, so the two indices are looked up once, while the first
  // control exists.
  const USHORT money = host_->ControlModel(model().Find(first))->FindProperty("MoneyFormat")->index;
  const USHORT text = host_->ControlModel(model().Find(first))->FindProperty("Text")->index;
  const struct {
    const char* change;
    // A std::function and not a function pointer, because some of the cases capture the control's
    // name and the indices.
    std::function<bool(FormModel&)> make;
  } kCases[] = {
      {"add",
       [](FormModel& m) {
         return !m.Add("KoRealInput", Rect{8, 40, 90, 20}).empty();
       }},
      {"move",
       [&](FormModel& m) {
         return m.Place(first, Rect{30, 12, 120, 24});
       }},
      {"resize",
       [&](FormModel& m) {
         return m.Place(first, Rect{8, 8, 150, 40});
       }},
      {"property", [&](FormModel& m) { return m.Assign(first, money, int64_t{-1}) == 0; }},
      {"text", [&](FormModel& m) { return m.Assign(first, text, std::string("12.5")) == 0; }},
      {"caption", [](FormModel& m) { return m.AssignForm("Caption", std::string("Bill")) == 0; }},
      {"form width", [](FormModel& m) { return m.AssignForm("Width", int64_t{400}) == 0; }},
      {"form size", [](FormModel& m) { return m.ResizeForm(250, 150); }},
      {"copy and paste", [&](FormModel& m) { return m.Copy(first) && !m.Paste().empty(); }},
      {"delete", [&](FormModel& m) { return m.Remove(first); }},
  };
  // Each case ends redone, so the changes pile up and the next case starts from them. The delete
  // must come last, since earlier cases work on the first control.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.change);
    const std::string before = Shown(model().Describe());
    ASSERT_TRUE(c.make(model()));
    const std::string after = Shown(model().Describe());
    // Without a visible difference the comparisons after undo and redo would pass even if these
    // did nothing.
    EXPECT_NE(after, before);
    ASSERT_TRUE(model().Undo());
    EXPECT_EQ(Shown(model().Describe()), before);
    ASSERT_TRUE(model().Redo());
    EXPECT_EQ(Shown(model().Describe()), after);
  }
  // And all of it back to the start, one step at a time.
  int steps = 0;
  while (model().Undo()) ++steps;
  // One step for each case and one for the first Add, eleven in all. Copying and pasting makes a
  // single step, as the copy alone does not change the form.
  EXPECT_EQ(steps, static_cast<int>(std::size(kCases)) + 1);
  EXPECT_TRUE(model().Names().empty());
  EXPECT_EQ(model().Caption(), "Form");
  EXPECT_EQ(model().Width(), 320);
}

TEST_F(FormModelTest, TheFormKnowsWhetherItStandsAsSaved) {
  EXPECT_FALSE(model().Dirty()) << "a form just opened";
  const std::string name = model().Add("KoRealInput", Rect{8, 8, 120, 24});
  EXPECT_TRUE(model().Dirty());
  // Dirty compares places in the history and is no flag that stays set: undoing back to the saved
  // place makes the form clean again.
  model().Undo();
  EXPECT_FALSE(model().Dirty()) << "undone to where it was saved";
  model().Redo();
  model().MarkSaved();
  EXPECT_FALSE(model().Dirty());
  model().Place(name, Rect{9, 8, 120, 24});
  EXPECT_TRUE(model().Dirty());
  // The first undo takes back the move and reaches the saved form; the second takes back the Add
  // and goes past it.
  model().Undo();
  model().Undo();
  EXPECT_TRUE(model().Dirty()) << "undone past the save";
  // A new change after an undo discards the changes that could have been redone, and the saved
  // form was among them. From here no undo or redo leads back to it, so the form stays dirty until
  // the next save.
  model().Add("KoRealInput", Rect{8, 8, 60, 24});
  EXPECT_TRUE(model().Dirty());
  model().Undo();
  EXPECT_TRUE(model().Dirty()) << "the saved form is no longer among the changes";
  // A change the host refused, or one that changes nothing, is no change.
  model().MarkSaved();
  const std::string again = model().Add("KoRealInput", Rect{8, 8, 60, 24});
  // Starts clean, so that any of the calls below that wrongly counted as a change would show in
  // the last check. The first asks for the place the control already has, the second names a
  // control that does not exist, and the third gives text to a property that takes a number.
  model().MarkSaved();
  EXPECT_FALSE(model().Place(again, Rect{8, 8, 60, 24}));
  EXPECT_FALSE(model().Remove("NoSuchControl"));
  const USHORT max = host_->ControlModel(model().Find(again))->FindProperty("MaxReal")->index;
  EXPECT_EQ(model().Assign(again, max, std::string("no number")), vbhost::kErrTypeMismatch);
  EXPECT_FALSE(model().Dirty());
}

TEST_F(FormModelTest, APasteMakesTheCopyWithItsPropertiesUnderANewName) {
  const std::string name = model().Add("KoRealInput", Rect{8, 8, 120, 24});
  const HCTL hctl = model().Find(name);
  // Set through the host, behind the form model's back: the copy has to take the properties from
  // the control itself, not from the changes the model has noted.
  ASSERT_EQ(host_->SetProperty(hctl, "MoneyFormat", int64_t{-1}), 0);
  ASSERT_EQ(host_->SetProperty(hctl, "DecimalPlaces", int64_t{3}), 0);
  ASSERT_EQ(host_->SetProperty(hctl, "Tag", std::string("amount")), 0);
  EXPECT_EQ(model().Paste(), "") << "nothing copied yet";
  ASSERT_TRUE(model().Copy(name));
  const std::string pasted = model().Paste();
  EXPECT_EQ(pasted, "KoRealInput2");
  const HCTL copy = model().Find(pasted);
  ASSERT_NE(copy, 0u);
  // Left and Top are missing here because a paste is meant to differ in them.
  for (const char* property : {"MoneyFormat", "DecimalPlaces", "Tag", "Width", "Height"}) {
    EXPECT_EQ(Get(copy, property), Get(hctl, property)) << property;
  }
  // Each paste moves 8 pixels right and down from the last one, so 8,8 is followed by 16,16 and
  // then 24,24, and repeated pastes do not cover one another.
  EXPECT_EQ(*model().RectOf(pasted), (Rect{16, 16, 120, 24})) << "beside the original";
  EXPECT_EQ(model().Paste(), "KoRealInput3");
  EXPECT_EQ(*model().RectOf("KoRealInput3"), (Rect{24, 24, 120, 24})) << "beside the last";
}

TEST_F(FormModelTest, TheDescriptionMakesTheSameFormAgain) {
  const std::string a = model().Add("KoRealInput", Rect{8, 8, 120, 24});
  const std::string b = model().Add("KoRealInput", Rect{8, 40, 100, 30});
  ASSERT_EQ(host_->SetProperty(model().Find(a), "Spin", int64_t{2}), 0);
  ASSERT_EQ(host_->SetProperty(model().Find(b), "Text", std::string("7.25")), 0);
  model().AssignForm("Caption", std::string("Order"));
  DesignedForm d = model().Describe();
  // Put into the description by hand, as no control holds it; the form model only has to carry it
  // from Load to code().
  d.code = "function KoRealInput1_Change() end\n";
  const std::string shown = Shown(d);

  // Loading an empty description clears the form first, so the controls found afterwards can only
  // come from the second Load. It also brings the description's default caption, Form1, in place
  // of Order.
  ASSERT_TRUE(model().Load(DesignedForm{}, nullptr));
  EXPECT_TRUE(model().Names().empty());
  EXPECT_EQ(model().Caption(), "Form1");
  std::string error;
  ASSERT_TRUE(model().Load(d, &error)) << error;
  EXPECT_EQ(Shown(model().Describe()), shown);
  EXPECT_EQ(model().code(), d.code) << "the program is carried as it was";
  EXPECT_FALSE(model().Dirty()) << "a form just loaded";
  // Loading starts a new history: it cannot be undone, and neither can the changes made before it.
  EXPECT_FALSE(model().CanUndo());
}

}  // namespace
}  // namespace koreal_test
