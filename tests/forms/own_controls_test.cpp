// The host's own Label and CommandButton: their models as a toolbox lists them, the window
// classes that draw them, the button's Click from the mouse and the keyboard, the form's Enter
// and Esc, the tab order, and their properties saved and loaded with a form.
#include <algorithm>

#include "form_test_support.h"
#include "win16/display.h"
#include "win16/input.h"
#include "win16/paint.h"

namespace {

using vbhost::Host;
using vbhost::Value;

// Runs the form's message loop, as a program's does (the form's keys first), until the
// timeline has delivered everything and nothing is queued.
void Play(Host& host, win16::TimelineSource& source) {
  // The source is lent for the length of this call only. Each caller's timeline is a local
  // variable, so the pointer is cleared again before returning and does not outlive the object it
  // points to.
  win16::SetInputSource(&source);
  MSG m{};
  // The limit counts handled messages as well as empty polls. It ends the loop even if a window
  // keeps producing messages, so such a test ends with failed expectations instead of hanging.
  for (int polls = 0; polls < 100000; ++polls) {
    if (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      // A key the form takes is neither translated nor dispatched, so the focused control never
      // sees it. The Enter and Esc test relies on this when it expects no KeyDown.
      if (!host.TakeFormKey(m)) {
        TranslateMessage(&m);
        DispatchMessage(&m);
      }
      continue;
    }
    // An empty peek alone is not the end: while the source still holds events that are not yet
    // due, the loop polls again. Only an empty queue together with an empty source stops it.
    if (source.empty()) break;
  }
  win16::SetInputSource(nullptr);
}

// The point is relative to the window passed in, not to the form: (10, 10) hits a button that
// itself lies at Top 100. It may also lie outside that window, as x = 200 does for a button 80
// wide.
win16::InputEvent Button(HWND over, SHORT x, SHORT y, bool down, DWORD due) {
  win16::InputEvent e{};
  e.due = due;
  e.kind = win16::InputEvent::Kind::MouseButton;
  e.down = down;
  e.at = win16::MousePoint{over, POINT{x, y}};
  return e;
}

// A key event names no window. It goes where the focus is when it is delivered, so a test sets the
// focus before it calls Play.
win16::InputEvent Key(BYTE vk, bool down, DWORD due) {
  win16::InputEvent e{};
  e.due = due;
  e.kind = win16::InputEvent::Kind::Key;
  e.vk = vk;
  e.down = down;
  return e;
}

// Gives each test a fresh host with the control library loaded, one empty form, and a log of the
// events its controls fire.
class OwnControls : public formtest::FormFileTest {
 protected:
  void SetUp() override {
    FormFileTest::SetUp();
    host_ = std::make_unique<formtest::HostWithLibrary>(0x0300);
    form_ = host().CreateForm("Order", 300, 160);
    // The sink is set after the form is made, so the log starts with the test's own controls.
    // MouseMove is left out because the mouse test compares the whole list, and moves would make
    // that list depend on how the pointer got there.
    host().SetEventSink([this](vbhost::FiredEvent& ev) {
      if (ev.event != "MouseMove") events_.push_back(ev.control + "_" + ev.event);
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it is removed before the host goes down.
    // Whatever fires during the teardown then no longer reaches events_. The host is destroyed
    // before the base class cleans up beneath it.
    host().SetEventSink(nullptr);
    host_.reset();
    FormFileTest::TearDown();
  }
  Host& host() { return host_->host(); }
  HCTL Add(const char* cls, const char* name, std::vector<vbhost::SavedProperty> saved) {
    std::string error;
    HCTL hctl = host().AddControl(form_, cls, name, saved, &error);
    // EXPECT rather than ASSERT, since a function that returns a value cannot use ASSERT. After a
    // failure the caller goes on with handle 0, and the host's error text is in the output.
    EXPECT_NE(hctl, 0u) << error;
    return hctl;
  }
  // The button is 80 by 28 at Top 100, and its caption equals its name. With Left 8 it ends at 88,
  // so a second one at Left 100 does not overlap it. The extra properties follow the standard ones
  // in the list.
  HCTL AddButton(const char* name, SHORT left, std::vector<vbhost::SavedProperty> more = {}) {
    std::vector<vbhost::SavedProperty> saved = {{"Left", int64_t{left}},
                                                {"Top", int64_t{100}},
                                                {"Width", int64_t{80}},
                                                {"Height", int64_t{28}},
                                                {"Caption", std::string(name)}};
    saved.insert(saved.end(), more.begin(), more.end());
    return Add("CommandButton", name, saved);
  }
  // An input control from the loaded library, which gives the tests something focusable that is
  // not a button. Its TabIndex is explicit because the tab order test depends on it.
  HCTL AddAmount(const char* name, SHORT top, SHORT tabIndex) {
    return Add("KoRealInput", name,
               {{"Left", int64_t{8}},
                {"Top", int64_t{top}},
                {"Width", int64_t{120}},
                {"Height", int64_t{24}},
                {"TabIndex", int64_t{tabIndex}}});
  }

  std::unique_ptr<formtest::HostWithLibrary> host_;
  HWND form_ = 0;
  // Fired events in order, each as control name, underscore and event name, such as "OK_Click".
  std::vector<std::string> events_;
};

// One expected row of a model: the property's name, its data type, and whether IsSavedProperty
// should say it is written to a form file.
struct ListedProperty {
  const char* name;
  BYTE type;
  bool saved;
};

TEST_F(OwnControls, TheToolboxListsTheHostsLabelAndCommandButtonFirstWithTheirProperties) {
  std::vector<std::string> classes;
  for (const vbhost::ModelView* m : host().Models()) classes.push_back(m->className);
  // Guards the two indexed reads below. Three is the least that can hold the host's two classes
  // and one from the library.
  ASSERT_GE(classes.size(), 3u);
  EXPECT_EQ(classes[0], "Label");
  EXPECT_EQ(classes[1], "CommandButton");
  EXPECT_NE(std::find(classes.begin(), classes.end(), "KoRealInput"), classes.end());
  EXPECT_EQ(host().ModelsOf(0), std::vector<const vbhost::ModelView*>{})
      << "the host's own models are no library's";

  // The lists are samples, not the full models: a property or event that is missing here is not
  // checked. CtlName, Parent and hWnd stand for the properties that exist but are not saved.
  struct ClassCase {
    const char* cls;
    std::vector<ListedProperty> properties;
    std::vector<const char*> events;
  } cases[] = {
      {"Label",
       {{"Caption", DT_HSZ, true},
        {"Alignment", DT_ENUM, true},
        {"BackColor", DT_COLOR, true},
        {"ForeColor", DT_COLOR, true},
        {"FontName", DT_HSZ, true},
        {"FontSize", DT_REAL, true},
        {"FontBold", DT_BOOL, true},
        {"Left", DT_SHORT, true},
        {"Visible", DT_BOOL, true},
        {"CtlName", DT_HSZ, false},
        {"Parent", DT_SHORT, false}},
       {"Click", "DblClick", "MouseDown", "MouseUp"}},
      {"CommandButton",
       {{"Caption", DT_HSZ, true},
        {"Default", DT_BOOL, true},
        {"Cancel", DT_BOOL, true},
        {"TabIndex", DT_SHORT, true},
        {"TabStop", DT_BOOL, true},
        {"Enabled", DT_BOOL, true},
        {"FontItalic", DT_BOOL, true},
        {"hWnd", DT_SHORT, false}},
       {"Click", "GotFocus", "LostFocus", "KeyPress", "MouseDown"}},
  };
  for (const ClassCase& c : cases) {
    const vbhost::ModelView* model = host().FindModel(c.cls);
    ASSERT_NE(model, nullptr) << c.cls;
    EXPECT_EQ(model->parentClassName, std::string(c.cls) == "Label" ? "STATIC" : "BUTTON");
    for (const ListedProperty& p : c.properties) {
      const vbhost::PropertyView* view = model->FindProperty(p.name);
      // Must stop the test here, because the next two lines dereference the view.
      ASSERT_NE(view, nullptr) << c.cls << "." << p.name;
      EXPECT_EQ(view->dataType, p.type) << c.cls << "." << p.name;
      EXPECT_EQ(vbhost::IsSavedProperty(*view), p.saved) << c.cls << "." << p.name;
    }
    for (const char* e : c.events) EXPECT_NE(model->FindEvent(e), nullptr) << c.cls << "." << e;
  }
  const vbhost::PropertyView* alignment = host().FindModel("Label")->FindProperty("Alignment");
  // A text's position is the property's value, so 1 means right justified. The picture test below
  // sets Alignment to 1 on that ground.
  EXPECT_EQ(alignment->enumTexts,
            (std::vector<std::string>{"0 - Left Justify", "1 - Right Justify", "2 - Center"}));
  EXPECT_EQ(host().FindModel("Label")->FindProperty("Value"), nullptr);
}

TEST_F(OwnControls, TheirWindowsAreOfTheSystemsStaticAndButtonClasses) {
  HCTL label = Add("Label", "Title", {{"Caption", std::string("Amount:")}});
  HCTL button = AddButton("OK", 8);
  char name[32];
  GetClassName(host().ControlHwnd(label), name, sizeof name);
  // The window carries the model's own class name. That it behaves as a static control shows only
  // in its answer to WM_GETDLGCODE.
  EXPECT_STREQ(name, "Label");
  EXPECT_EQ(SendMessage(host().ControlHwnd(label), WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  EXPECT_EQ(SendMessage(host().ControlHwnd(button), WM_GETDLGCODE, 0, 0),
            DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  Value caption;
  ASSERT_EQ(host().GetProperty(label, "Caption", &caption), 0);
  EXPECT_EQ(caption, Value(std::string("Amount:")));
  GetWindowText(host().ControlHwnd(button), name, sizeof name);
  EXPECT_STREQ(name, "OK");
  // True is written as -1. The dialog code read next shows that the change reaches the window's
  // button style at run time, and is not merely stored as a property.
  ASSERT_EQ(host().SetProperty(button, "Default", int64_t{-1}), 0);
  EXPECT_EQ(SendMessage(host().ControlHwnd(button), WM_GETDLGCODE, 0, 0),
            DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
}

TEST_F(OwnControls, AMouseClickOnTheButtonFiresMouseDownMouseUpAndOneClick) {
  HCTL ok = AddButton("OK", 8);
  HWND hwnd = host().ControlHwnd(ok);
  win16::TimelineSource input;
  input.Add(Button(hwnd, 10, 10, true, 10));
  input.Add(Button(hwnd, 10, 10, false, 20));
  Play(host(), input);
  // The whole list is compared, so a second Click or a changed order fails. GotFocus comes first
  // because the press moves the focus before MouseDown is fired, and Click waits for the release.
  EXPECT_EQ(events_,
            (std::vector<std::string>{"OK_GotFocus", "OK_MouseDown", "OK_MouseUp", "OK_Click"}));
  EXPECT_EQ(GetFocus(), hwnd) << "a pressed button takes the focus";
}

TEST_F(OwnControls, AReleaseAwayFromTheButtonIsNoClick) {
  HCTL ok = AddButton("OK", 8);
  HWND hwnd = host().ControlHwnd(ok);
  win16::TimelineSource input;
  input.Add(Button(hwnd, 10, 10, true, 10));
  // The pointer leaves between press (10) and release (20): at x = 200 it is beyond the button's
  // width of 80. Both later events still name the button's window, so the button hears of the
  // release and has to judge by the position.
  win16::InputEvent away{};
  away.due = 15;
  away.kind = win16::InputEvent::Kind::MouseMove;
  away.at = win16::MousePoint{hwnd, POINT{200, 10}};
  input.Add(away);
  input.Add(Button(hwnd, 200, 10, false, 20));
  Play(host(), input);
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "OK_Click"), 0);
  EXPECT_EQ(SendMessage(hwnd, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << "drawn up again";
}

TEST_F(OwnControls, TheSpaceBarPressesTheFocusedButton) {
  HCTL ok = AddButton("OK", 8);
  SetFocus(host().ControlHwnd(ok));
  // Drops the GotFocus that SetFocus has just caused, leaving what the keys do.
  events_.clear();
  win16::TimelineSource input;
  input.Add(Key(VK_SPACE, true, 10));
  input.Add(Key(VK_SPACE, false, 20));
  Play(host(), input);
  // Press and release together must give one Click, not one each.
  EXPECT_EQ(std::count(events_.begin(), events_.end(), "OK_Click"), 1)
      << testing::PrintToString(events_);
}

// One round of the test below: which buttons carry the Default and Cancel properties, where the
// focus is, the key pressed, and the button expected to fire Click.
struct FormKeyCase {
  const char* name;
  bool okDefault;
  bool cancelCancel;
  const char* focus;  // Amount, OK or Cancel
  BYTE key;
  const char* clicked;  // nullptr: none, and the key reaches the focused control
};

TEST_F(OwnControls, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
  const FormKeyCase cases[] = {
      {"Enter in an amount box", true, true, "Amount", VK_RETURN, "OK"},
      {"Esc in an amount box", true, true, "Amount", VK_ESCAPE, "Cancel"},
      {"Enter with no Default button", false, true, "Amount", VK_RETURN, nullptr},
      {"Esc with no Cancel button", true, false, "Amount", VK_ESCAPE, nullptr},
      {"Enter on a focused button presses that one", true, true, "Cancel", VK_RETURN, "Cancel"},
      {"Esc on the default button presses Cancel", true, true, "OK", VK_ESCAPE, "Cancel"},
  };
  // Every round builds its three controls anew and destroys them at the end, so the same names can
  // be used again and no Default or Cancel setting carries over.
  for (const FormKeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    HCTL amount = AddAmount("Amount", 8, 0);
    HCTL ok = AddButton("OK", 8, {{"Default", int64_t{c.okDefault ? -1 : 0}}});
    HCTL cancel = AddButton("Cancel", 100, {{"Cancel", int64_t{c.cancelCancel ? -1 : 0}}});
    const std::string focus = c.focus;
    SetFocus(host().ControlHwnd(focus == "Amount" ? amount : focus == "OK" ? ok : cancel));
    events_.clear();
    win16::TimelineSource input;
    input.Add(Key(c.key, true, 10));
    input.Add(Key(c.key, false, 20));
    Play(host(), input);
    std::vector<std::string> clicks;
    bool keyDown = false;
    for (const std::string& e : events_) {
      // The length test comes first because e.size() - 6 is unsigned and would wrap for a short
      // name. "OK_Click" has 8 characters, so the comparison starts at 2. "OK_DblClick" does not
      // match, as its last six are "lClick".
      if (e.size() > 6 && e.compare(e.size() - 6, 6, "_Click") == 0) clicks.push_back(e);
      if (e == focus + "_KeyDown") keyDown = true;
    }
    if (c.clicked == nullptr) {
      EXPECT_EQ(clicks, std::vector<std::string>{});
      EXPECT_TRUE(keyDown) << "the focused control got the key";
    } else {
      // Comparing the list, not just looking for the name, also rules out a Click of the other
      // button or a second one.
      EXPECT_EQ(clicks, std::vector<std::string>{std::string(c.clicked) + "_Click"});
      EXPECT_FALSE(keyDown) << "the form took the key";
    }
    // Pressing a button through the form's keys leaves the focus where it was, unlike a mouse
    // press, which moves it to the button.
    EXPECT_EQ(GetFocus(), host().ControlHwnd(focus == "Amount" ? amount
                                             : focus == "OK"   ? ok
                                                               : cancel))
        << "the focus stays";
    for (HCTL h : {cancel, ok, amount}) host().DestroyControl(h);
  }
}

TEST_F(OwnControls, OneButtonOfAFormIsItsDefaultAndOneItsCancel) {
  HCTL first = AddButton("First", 8, {{"Default", int64_t{-1}}, {"Cancel", int64_t{-1}}});
  HCTL second = AddButton("Second", 100);
  // The integer -1 here and the bool on the next line are both accepted as true. Reading the
  // property gives an integer either way, 0 or -1.
  ASSERT_EQ(host().SetProperty(second, "Default", int64_t{-1}), 0);
  ASSERT_EQ(host().SetProperty(second, "Cancel", true), 0);
  Value v;
  ASSERT_EQ(host().GetProperty(first, "Default", &v), 0);
  EXPECT_EQ(v, Value(int64_t{0}));
  ASSERT_EQ(host().GetProperty(first, "Cancel", &v), 0);
  EXPECT_EQ(v, Value(int64_t{0}));
  // The first button's window must lose the default style too, not only its property value.
  EXPECT_EQ(SendMessage(host().ControlHwnd(first), WM_GETDLGCODE, 0, 0),
            DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  ASSERT_EQ(host().GetProperty(second, "Default", &v), 0);
  EXPECT_EQ(v, Value(int64_t{-1}));
}

TEST_F(OwnControls, TabGoesFromBoxToButtonAndPassesLabelsBy) {
  HCTL amount = AddAmount("Amount", 8, 0);
  // The label sits at TabIndex 1, between the box at 0 and the button at 2. Were it a tab stop,
  // the focus would end there instead of on the button.
  Add("Label", "Caption1", {{"TabIndex", int64_t{1}}, {"Caption", std::string("x")}});
  HCTL ok = AddButton("OK", 8, {{"TabIndex", int64_t{2}}});
  SetFocus(host().ControlHwnd(amount));
  win16::TimelineSource input;
  input.Add(Key(VK_TAB, true, 10));
  input.Add(Key(VK_TAB, false, 20));
  Play(host(), input);
  EXPECT_EQ(GetFocus(), host().ControlHwnd(ok));
  EXPECT_NE(SendMessage(host().ControlHwnd(ok), BM_GETSTATE, 0, 0) & BST_FOCUS, 0)
      << "the focused button knows to draw its focus rectangle";
}

// Pixels of the pictures, as the window classes draw them.
int CountPixels(const win16::Picture& p, uint32_t colour, RECT in) {
  int n = 0;
  // Right and bottom are exclusive, as usual for a RECT: {90, 0, 120, 20} covers columns 90 to 119
  // and rows 0 to 19.
  for (int y = in.top; y < in.bottom; ++y) {
    for (int x = in.left; x < in.right; ++x) n += p.at(x, y) == colour ? 1 : 0;
  }
  return n;
}

TEST_F(OwnControls, ALabelFillsItsBackColorAndWritesInItsForeColor) {
  HCTL label = Add("Label", "Title",
                   {{"Left", int64_t{10}},
                    {"Top", int64_t{10}},
                    {"Width", int64_t{120}},
                    {"Height", int64_t{20}},
                    {"Caption", std::string("Amount due")},
                    {"BackColor", int64_t{0x00FFFF}},
                    {"ForeColor", int64_t{0x0000FF}}});
  // With an empty timeline Play just works off the queued messages, painting among them, so the
  // picture is taken after the label has drawn itself.
  win16::TimelineSource none;
  Play(host(), none);
  win16::Picture picture = win16::CaptureWindow(host().ControlHwnd(label));
  ASSERT_EQ(picture.width, 120);
  // A Windows colour has red in its low byte, so 0x0000FF is red and 0x00FFFF is red plus green,
  // yellow. PixelOfColor turns it into the form in which a picture stores its pixels.
  const uint32_t yellow = win16::PixelOfColor(0x00FFFF), red = win16::PixelOfColor(0x0000FF);
  const RECT all{0, 0, 120, 20};
  // More than 1200 of the 2400 pixels. The bounds are loose so that the exact shapes of the
  // letters do not matter.
  EXPECT_GT(CountPixels(picture, yellow, all), 120 * 20 / 2) << "the background";
  EXPECT_GT(CountPixels(picture, red, all), 20) << "the text";
  // Left justified: the text starts at the left edge and leaves the right half empty.
  EXPECT_EQ(CountPixels(picture, red, RECT{90, 0, 120, 20}), 0);
  ASSERT_EQ(host().SetProperty(label, "Alignment", int64_t{1}), 0);
  // The new alignment shows only once the label has been painted again, so the queue is run before
  // the second picture.
  Play(host(), none);
  picture = win16::CaptureWindow(host().ControlHwnd(label));
  EXPECT_EQ(CountPixels(picture, red, RECT{0, 0, 30, 20}), 0) << "right justified";
  EXPECT_GT(CountPixels(picture, red, RECT{90, 0, 120, 20}), 0);
}

TEST_F(OwnControls, AButtonIsFramedInBlackWithCutCornersAndShowsItsFocus) {
  HCTL ok = AddButton("OK", 8);
  win16::TimelineSource none;
  Play(host(), none);
  HWND hwnd = host().ControlHwnd(ok);
  win16::Picture up = win16::CaptureWindow(hwnd);
  const uint32_t black = win16::PixelOfColor(0), face = win16::PixelOfColor(0xC0C0C0);
  // The button is 80 by 28, so its last column is 79 and its last row 27. The points checked are
  // the middle of the top edge, the outermost corner, and the pixel one step in from the upper
  // left and from the lower right.
  EXPECT_EQ(up.at(40, 0), black) << "the frame";
  EXPECT_NE(up.at(0, 0), black) << "a cut corner";
  EXPECT_EQ(up.at(1, 1), win16::PixelOfColor(0xFFFFFF)) << "the lit edge";
  EXPECT_EQ(up.at(78, 26), win16::PixelOfColor(0x808080)) << "the shadow";
  EXPECT_GT(CountPixels(up, face, RECT{0, 0, 80, 28}), 80 * 28 / 3);
  SetFocus(hwnd);
  Play(host(), none);
  win16::Picture focused = win16::CaptureWindow(hwnd);
  int differ = 0;
  // Compares the two pictures pixel by pixel. Only the focus was changed between them, and the
  // button kept its size, so equal indexes mean equal places.
  for (size_t i = 0; i < up.pixels.size(); ++i) differ += up.pixels[i] != focused.pixels[i];
  EXPECT_GT(differ, 10) << "the dotted focus rectangle";
}

TEST_F(OwnControls, EveryLabelAndButtonPropertyRoundTripsThroughAFormFile) {
  // The form's own three, and every saved property of each class changed at once.
  const std::string path = Path("order.frm"), again = Path("again.frm");
  HWND form = host().CreateForm("Caption with \"quotes\"", 333, 222);
  HCTL label = host().AddControl(form, "Label", "Title", {});
  HCTL button = host().AddControl(form, "CommandButton", "OK", {});
  ASSERT_NE(label, 0u);
  ASSERT_NE(button, 0u);
  std::vector<std::pair<std::string, std::vector<std::pair<USHORT, Value>>>> expected;
  for (HCTL h : {label, button}) {
    const vbhost::ModelView* model = host().ControlModel(h);
    std::vector<std::pair<USHORT, Value>> values;
    for (const vbhost::PropertyView& p : model->properties) {
      if (!vbhost::IsSavedProperty(p)) continue;
      Value start;
      // The new value is derived from the current one, so that it differs whatever the default is.
      // The EXPECT_NE below fails if a change did not take.
      ASSERT_EQ(host().GetPropertyByIndex(h, p.index, &start), 0) << p.name;
      Value changed;
      switch (p.dataType) {
        case DT_HSZ:
          // Quotes, a backslash and a byte above 127 are the characters a text format is most
          // likely to damage. A font name has to be a plausible one, so it gets its own value.
          changed = p.name == "FontName" ? std::string("DejaVu Serif") : std::string("\"x\"\\\xE9");
          break;
        case DT_BOOL:
          changed = int64_t{std::get<int64_t>(start) != 0 ? 0 : -1};
          break;
        case DT_ENUM:
          // Steps to the next choice and wraps at the end. For Alignment, whose highest value is
          // 2, 0 becomes 1 and 2 becomes (2 + 1) % 3 = 0.
          changed = int64_t{(std::get<int64_t>(start) + 1) % (p.enumMax + 1)};
          break;
        case DT_COLOR:
          changed = int64_t{0x123456};
          break;
        case DT_REAL:
          changed = std::get<double>(start) / 2;
          break;
        default:
          changed = int64_t{std::get<int64_t>(start) + 7};
      }
      ASSERT_EQ(host().SetPropertyByIndex(h, p.index, changed), 0) << p.name;
      Value now;
      ASSERT_EQ(host().GetPropertyByIndex(h, p.index, &now), 0) << p.name;
      EXPECT_NE(now, start) << p.name;
      // What the host reports is kept as the expected value, not what was sent, since a setter may
      // adjust it.
      values.emplace_back(p.index, now);
    }
    // Stored by name, because the reloaded controls are new ones and the old handles mean nothing
    // after DestroyForm.
    expected.emplace_back(host().ControlName(h), values);
  }
  std::string error;
  ASSERT_TRUE(vbhost::SaveFormFile(host(), form, "Order", "print(1)\n", path, &error)) << error;
  // Destroyed before loading, so that FindControl below can only find controls that came from the
  // file.
  host().DestroyForm(form);
  vbhost::FormFileError loadError;
  std::optional<vbhost::LoadedForm> loaded = vbhost::LoadFormFile(host(), path, &loadError);
  ASSERT_TRUE(loaded) << loadError.Text();
  EXPECT_EQ(loaded->description.caption, "Caption with \"quotes\"");
  EXPECT_EQ(loaded->description.width, 333);
  EXPECT_EQ(loaded->description.height, 222);
  for (const auto& [name, values] : expected) {
    HCTL h = host().FindControl(name);
    ASSERT_NE(h, 0u) << name;
    for (const auto& [index, value] : values) {
      Value back;
      ASSERT_EQ(host().GetPropertyByIndex(h, index, &back), 0);
      // The message uses the property's index as its position in the model's list.
      EXPECT_EQ(back, value) << name << "." << host().ControlModel(h)->properties[index].name;
    }
  }
  ASSERT_TRUE(
      vbhost::SaveFormFile(host(), loaded->form, "Order", loaded->description.code, again, &error))
      << error;
  // Saving the loaded form again must give the same bytes. This also covers what the value
  // comparison does not look at, such as the form's code and the layout of the text.
  EXPECT_EQ(formtest::FileBytes(again), formtest::FileBytes(path));
}

TEST_F(OwnControls, ALabelAndAButtonStartWithAnEmptyCaptionAndTheFormsFont) {
  HCTL label = Add("Label", "Title", {});
  Value caption, font;
  ASSERT_EQ(host().GetProperty(label, "Caption", &caption), 0);
  // The control's name, "Title", is not taken over as its caption.
  EXPECT_EQ(caption, Value(std::string()));
  // WM_GETFONT answers 0 for a control that uses the system font, so any other answer means a font
  // was set on the window.
  EXPECT_NE(SendMessage(host().ControlHwnd(label), WM_GETFONT, 0, 0), 0)
      << "drawn in the font of its font properties from the start";
  HCTL ok = AddButton("OK", 8);
  EXPECT_NE(SendMessage(host().ControlHwnd(ok), WM_GETFONT, 0, 0), 0);
}

}  // namespace

namespace {

// docs/reference.md's part on the host's own controls names every property and event of both,
// and the Label's alignment texts.
TEST(OwnControlsReference, NamesEveryPropertyAndEventOfLabelAndCommandButton) {
  // This test does not use the fixture, so it resets the emulated system itself, before and after.
  win16::ResetForTest();
  std::string doc = formtest::FileBytes(KOREAL_REFERENCE);
  // The line breaks around the heading make it match as a whole line, not as a mention within a
  // sentence. The class headings are then searched from this point on, so one of the same name
  // earlier in the document is not taken.
  const size_t part = doc.find("\n## The host's Label and CommandButton\n");
  ASSERT_NE(part, std::string::npos);
  {
    // No library is loaded, as the two classes are the host's own. The block ends the Host's life
    // before the live objects are counted below.
    Host host;
    for (const char* cls : {"Label", "CommandButton"}) {
      const size_t at = doc.find("\n### " + std::string(cls) + "\n", part);
      ASSERT_NE(at, std::string::npos) << cls;
      // Searching from at + 1 keeps the section's own heading from being found as its end. Without
      // a later heading of that level, the section runs to the end of the document.
      const size_t end = doc.find("\n### ", at + 1);
      const std::string section = doc.substr(at, end == std::string::npos ? end : end - at);
      const vbhost::ModelView* model = host.FindModel(cls);
      ASSERT_NE(model, nullptr);
      for (const vbhost::PropertyView& p : model->properties) {
        EXPECT_NE(section.find(p.name), std::string::npos) << cls << "." << p.name;
        // Properties with choices must have each choice's text in the section as well, for example
        // "2 - Center".
        for (const std::string& text : p.enumTexts) {
          EXPECT_NE(section.find(text), std::string::npos) << cls << "." << p.name << " " << text;
        }
      }
      for (const vbhost::EventView& e : model->events) {
        EXPECT_NE(section.find(e.name), std::string::npos) << cls << "." << e.name;
      }
    }
  }
  EXPECT_EQ(formtest::LiveCounts(), "");
  win16::ResetForTest();
}

}  // namespace
