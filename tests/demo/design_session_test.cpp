// The designer's session with the real control module in a strict host: a form file opened,
// drawn on, saved whole and opened again as the same form; unsaved changes kept beside the file
// when the program is told to end, the file itself untouched; a run that replaces the
// design-time controls and a stop that brings them back as they were, their changes still to be
// undone; a file the host cannot make opens nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "demo/tools.h"
#include "design/session.h"
#include "koreal_fixture.h"
#include "win16/input.h"
#include "win16/user.h"

namespace koreal_test {
namespace {

using koreal::demo::DesignKey;
using koreal::demo::DesignSession;
using koreal::demo::Rect;

// Binary mode keeps line ends as they are, so two results can be compared byte for byte. A file
// that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The tool window, the view and the session are optionals so that they can be built after the base
// fixture has made the host, and ended in a fixed order before it goes.
class DesignSessionTest : public KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    host_->SetMode(vbhost::Mode::Design);
    ASSERT_TRUE(host_->SetVersion(kHostVersion3));
    // The process number and the test's name keep tests that run side by side out of each other's
    // folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("koreal-session-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    // Only the name is set here; no file is made, so a test that opens at once starts from a new
    // form.
    file_ = (folder_ / "order.frm").string();
    tools_.emplace(*host_, log_, model_, std::vector<koreal::demo::DemoLocale>{}, nullptr);
    view_.emplace(*host_, model_, *tools_);
    ASSERT_TRUE(tools_->Create());
  }
  void TearDown() override {
    // The reverse of the order in which they were built: the session refers to the view and the
    // tools, the view to the tools, and all three to the host, which the base class still holds
    // until the end.
    session_.reset();
    view_.reset();
    tools_.reset();
    win16::SetInputSource(nullptr);
    std::filesystem::remove_all(folder_);
    KoRealTest::TearDown();
  }
  // Runs until the queue is empty without waiting, so messages posted by a handler are handled in
  // the same call. Requests such as PostRun and PostStop need it to take effect.
  void Dispatch() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  // A session on the file as it is on the disk now; false when it did not start.
  bool Open(std::string* error = nullptr) {
    // Replaces a session that is still there. With no file on the disk, read stays empty, and
    // OpenFile is given the name alone.
    session_.emplace(*host_, *tools_, *view_, model_);
    session_->OfferLibraries({KOINREL_PATH});
    std::optional<vbhost::FormDescription> read;
    if (std::filesystem::exists(file_)) {
      vbhost::FormFileError e;
      read = vbhost::ParseFormText(ReadAll(file_), file_, &e);
      EXPECT_TRUE(read.has_value()) << e.Text();
    }
    session_->OpenFile(file_, read);
    // The runner's result is an error text, so an empty optional means success. ran_ is set only
    // once the form has been built, which lets a test tell a real run from a failed one. The
    // lambda holds this, so the session must end before the fixture does.
    session_->UseRunner(
        [this](const vbhost::FormDescription& d,
               const std::string& file) -> std::optional<std::string> {
          vbhost::FormFileError e;
          std::optional<vbhost::LoadedForm> loaded = vbhost::BuildForm(*host_, d, file, &e);
          if (!loaded) return e.Text();
          ran_ = d;
          return std::nullopt;
        },
        {});
    std::string why;
    const bool started = session_->Start(&why);
    if (error != nullptr) *error = why;
    return started;
  }
  // Draws a control of the class with the designer's hands.
  std::string Draw(const std::string& className, const Rect& r) {
    // The rectangle is left, top, width and height, and the drag goes from its first corner to the
    // opposite one. The new control is selected after the release, so the selection gives its
    // name, such as KoRealInput1.
    auto& d = session_->designer();
    session_->toolbox().Choose(session_->toolbox().Find(className));
    d.Press(r.left, r.top);
    d.Drag(r.right(), r.bottom());
    d.Release(r.right(), r.bottom());
    return d.selected();
  }

  std::filesystem::path folder_;
  std::string file_;
  std::vector<std::string> log_;
  koreal::demo::PanelModel model_;
  std::optional<koreal::demo::ToolWindow> tools_;
  std::optional<koreal::demo::DesignView> view_;
  std::optional<DesignSession> session_;
  std::optional<vbhost::FormDescription> ran_;
};

TEST_F(DesignSessionTest, ANewFileIsAnEmptyFormThatSavesThereAndOpensAsTheSameForm) {
  ASSERT_FALSE(std::filesystem::exists(file_));
  ASSERT_TRUE(Open());
  EXPECT_TRUE(session_->form().Names().empty());
  EXPECT_FALSE(session_->Dirty());
  EXPECT_EQ(Draw("KoRealInput", Rect{10, 10, 120, 24}), "KoRealInput1");
  EXPECT_EQ(Draw("KoRealInput", Rect{10, 50, 120, 24}), "KoRealInput2");
  EXPECT_EQ(Draw("Label", Rect{140, 10, 60, 16}), "Label1");
  ASSERT_EQ(host_->SetProperty(session_->form().Find("KoRealInput2"), "MoneyFormat", int64_t{-1}),
            0);
  session_->form().AssignForm("Caption", std::string("Order"));
  EXPECT_TRUE(session_->Dirty());
  std::string why;
  ASSERT_TRUE(session_->SaveNow(&why)) << why;
  EXPECT_FALSE(session_->Dirty());
  const std::string saved = ReadAll(file_);
  EXPECT_NE(saved.find("Begin KoRealInput KoRealInput2"), std::string::npos) << saved;
  EXPECT_NE(saved.find("MoneyFormat = -1"), std::string::npos) << saved;
  // The default-made iterator is the end of the folder, so the distance is its number of entries:
  // order.frm alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1)
      << "no temporary file is left beside it";

  // Opened again: the same form, and saved again the same bytes.
  session_.reset();
  // What the first session left in the host is removed, so the form checked below can come only
  // from the file.
  for (HWND f : host_->Forms()) host_->DestroyForm(f);
  ASSERT_TRUE(Open());
  EXPECT_EQ(session_->form().Names(),
            (std::vector<std::string>{"KoRealInput1", "KoRealInput2", "Label1"}));
  EXPECT_EQ(session_->form().Caption(), "Order");
  EXPECT_EQ(*session_->form().RectOf("Label1"), (Rect{140, 10, 60, 16}));
  EXPECT_FALSE(session_->Dirty());
  ASSERT_TRUE(session_->SaveNow(&why)) << why;
  // Reading and writing again must lose, add or reorder nothing, down to the byte.
  EXPECT_EQ(ReadAll(file_), saved);
}

TEST_F(DesignSessionTest, UnsavedChangesAreKeptBesideTheFileWhichStaysAsSaved) {
  ASSERT_TRUE(Open());
  Draw("KoRealInput", Rect{10, 10, 120, 24});
  std::string why;
  ASSERT_TRUE(session_->SaveNow(&why)) << why;
  const std::string saved = ReadAll(file_);
  // An empty name here means that there was nothing to keep, which is why the copy's absence is
  // checked as well.
  EXPECT_EQ(session_->KeepUnsaved(&why), "") << "nothing unsaved: nothing kept";
  EXPECT_FALSE(std::filesystem::exists(file_ + "~"));
  Draw("CommandButton", Rect{10, 50, 80, 30});
  // The result is the path of the copy, the form's file name with "~" added.
  EXPECT_EQ(session_->KeepUnsaved(&why), file_ + "~") << why;
  EXPECT_EQ(ReadAll(file_), saved) << "the file itself is left as it was saved";
  const std::string kept = ReadAll(file_ + "~");
  EXPECT_NE(kept.find("Begin CommandButton CommandButton1"), std::string::npos) << kept;
}

TEST_F(DesignSessionTest, ARunReplacesTheDesignTimeControlsAndItsStopBringsThemBack) {
  ASSERT_TRUE(Open());
  const std::string box = Draw("KoRealInput", Rect{10, 10, 120, 24});
  // A change of its own after the drawing, for the undo at the end. The property below is set
  // through the host and not through the form, so that one undo takes back this move.
  session_->form().Place(box, Rect{20, 12, 120, 24});
  ASSERT_EQ(host_->SetProperty(session_->form().Find(box), "DecimalPlaces", int64_t{3}), 0);
  const HCTL designTime = session_->form().Find(box);
  session_->PostRun();
  Dispatch();
  ASSERT_TRUE(session_->running());
  ASSERT_TRUE(ran_.has_value()) << model_.status;
  EXPECT_EQ(host_->GetMode(), vbhost::Mode::Run);
  // Asked of the host by name, because the run's controls are built by the runner and not by the
  // session's form.
  const HCTL runTime = host_->FindControl(box);
  ASSERT_NE(runTime, 0u) << "the run's control, made from the description";
  EXPECT_NE(runTime, designTime);
  EXPECT_EQ(AsInt(Get(runTime, "DecimalPlaces")), 3);
  EXPECT_EQ(host_->Forms().size(), 1u) << "the design-time form gave way";
  // What the run does to its controls stays in the run.
  ASSERT_EQ(host_->SetProperty(runTime, "Text", std::string("12.5")), 0);
  session_->PostStop();
  Dispatch();
  EXPECT_FALSE(session_->running());
  EXPECT_EQ(host_->GetMode(), vbhost::Mode::Design);
  const HCTL back = session_->form().Find(box);
  ASSERT_NE(back, 0u);
  EXPECT_EQ(*session_->form().RectOf(box), (Rect{20, 12, 120, 24}));
  EXPECT_EQ(AsInt(Get(back, "DecimalPlaces")), 3);
  // Zero with the three decimal places set before the run; the 12.5 typed into the run's control
  // must not come back with it.
  EXPECT_EQ(AsString(Get(back, "Text")), "0.000") << "the design-time value, not the run's";
  // Nothing was saved in this test, and neither the run nor its stop may count as a save.
  EXPECT_TRUE(session_->Dirty());
  // The changes before the run are still there to undo.
  ASSERT_TRUE(session_->form().Undo());
  // One step back leads from the moved place at 20, 12 to the place where the control was drawn.
  EXPECT_EQ(*session_->form().RectOf(box), (Rect{10, 10, 120, 24}));
}

TEST_F(DesignSessionTest, ARunWhoseProgramClosedItsFormEndsBackInDesign) {
  ASSERT_TRUE(Open());
  const std::string box = Draw("KoRealInput", Rect{10, 10, 120, 24});
  session_->PostRun();
  Dispatch();
  ASSERT_TRUE(session_->running());
  for (HWND f : host_->Forms()) host_->DestroyForm(f);  // the program's own close
  // Called directly, with no message to dispatch. The run's form is already gone, so the stop has
  // to bring back the design form without finding one to replace.
  session_->StopNow();
  EXPECT_FALSE(session_->running());
  EXPECT_EQ(host_->GetMode(), vbhost::Mode::Design);
  ASSERT_EQ(host_->Forms().size(), 1u);
  EXPECT_EQ(*session_->form().RectOf(box), (Rect{10, 10, 120, 24}));
}

TEST_F(DesignSessionTest, AFileTheHostCannotMakeOpensNothing) {
  {
    // The inner block closes the stream, so the text is on the disk before it is read back.
    std::ofstream out(file_, std::ios::binary);
    // The text parses, but its class is unknown, so it is Start that must fail. The class stands
    // in the second line, and the message is expected to name that place as order.frm:2.
    out << "Begin Form Form1\n   Begin NoSuchClass Thing\n   End\nEnd\n";
  }
  const std::string before = ReadAll(file_);
  std::string error;
  EXPECT_FALSE(Open(&error));
  EXPECT_NE(error.find("order.frm:2"), std::string::npos) << error;
  EXPECT_FALSE(session_->started());
  EXPECT_TRUE(host_->Forms().empty()) << "no half a form";
  EXPECT_EQ(ReadAll(file_), before);
}

}  // namespace
}  // namespace koreal_test
