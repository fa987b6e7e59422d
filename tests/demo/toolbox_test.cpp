// The designer's toolbox with the real control module: the pointer, the host's own controls
// where the host has them, and the module's control drawn from the toolbox bitmaps its model
// names under each host version, the picture up and the picture pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "design/toolbox.h"
#include "koreal_fixture.h"

namespace koreal_test {
namespace {

using koreal::demo::Tool;
using koreal::demo::Toolbox;
using koreal::demo::ToolKind;

class ToolboxTest : public KoRealTest {};

TEST_F(ToolboxTest, EachHostVersionShowsThePicturesOfItsModel) {
  const struct {
    USHORT version;
    WORD bitmap;
  } kCases[] = {{kHostVersion1, 8010}, {kHostVersion2, 8010}, {kHostVersion3, 8020}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::Message() << "host version " << std::hex << c.version);
    TearDown();
    SetUp();
    Load(c.version);
    Toolbox box;
    box.Build(*host_);
    const std::vector<Tool>& tools = box.tools();
    ASSERT_FALSE(tools.empty());
    EXPECT_EQ(tools.front().kind, ToolKind::Pointer);
    const auto own = std::count_if(tools.begin(), tools.end(),
                                   [](const Tool& t) { return t.kind == ToolKind::HostControl; });
    EXPECT_EQ(own,
              std::count_if(std::begin(Toolbox::kHostClasses), std::end(Toolbox::kHostClasses),
                            [&](const char* name) { return host_->FindModel(name) != nullptr; }))
        << "each of the host's own controls the host has";
    const Tool& tool = tools.back();
    EXPECT_EQ(tool.kind, ToolKind::LibraryControl);
    EXPECT_EQ(tool.className, "KoRealInput");
    EXPECT_EQ(tool.bitmap, c.bitmap);
    EXPECT_EQ(tool.up.width, 28);
    EXPECT_EQ(tool.up.height, 28);
    EXPECT_EQ(tool.pressed.width, 28);
    ASSERT_EQ(tool.up.pixels.size(), 28u * 28u);
    EXPECT_NE(tool.up.pixels, tool.pressed.pixels) << "pressed differs from up";
    // Sixteen colours at most, and more than one: a picture, not a blank.
    const std::set<uint32_t> colours(tool.up.pixels.begin(), tool.up.pixels.end());
    EXPECT_GT(colours.size(), 1u);
    EXPECT_LE(colours.size(), 16u);
  }
}

TEST_F(ToolboxTest, TheVersionsPicturesDiffer) {
  Load(kHostVersion3);
  koreal::demo::ToolPicture three;
  koreal::demo::ToolPicture two;
  ASSERT_TRUE(koreal::demo::ReadToolPicture(library_, 8020, &three));
  ASSERT_TRUE(koreal::demo::ReadToolPicture(library_, 8010, &two));
  EXPECT_NE(three.pixels, two.pixels);
  // The EGA picture of the smaller size reads too.
  koreal::demo::ToolPicture ega;
  ASSERT_TRUE(koreal::demo::ReadToolPicture(library_, 8026, &ega));
  EXPECT_EQ(ega.height, 22);
}

TEST_F(ToolboxTest, AMissingPictureIsRefusedWithItsId) {
  Load();
  koreal::demo::ToolPicture p;
  std::string error;
  EXPECT_FALSE(koreal::demo::ReadToolPicture(library_, 8030, &p, &error));
  EXPECT_NE(error.find("8030"), std::string::npos) << error;
  EXPECT_TRUE(p.pixels.empty());
}

TEST_F(ToolboxTest, AToolIsChosenByClassAndThePointerStandsForNone) {
  Load();
  Toolbox box;
  box.Build(*host_);
  EXPECT_EQ(box.chosen(), 0u);
  const size_t input = box.Find("KoRealInput");
  ASSERT_NE(input, 0u);
  box.Choose(input);
  EXPECT_EQ(box.Chosen().className, "KoRealInput");
  box.Build(*host_);
  EXPECT_EQ(box.Chosen().className, "KoRealInput") << "the choice outlives a rebuild";
  box.Choose(box.tools().size());
  EXPECT_EQ(box.chosen(), 0u) << "no such tool: the pointer";
  EXPECT_EQ(box.Find("NoSuchClass"), 0u);
}

}  // namespace
}  // namespace koreal_test
