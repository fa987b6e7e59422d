// A window's picture saved as PNG reads back pixel for pixel, the caret included.
#include <png.h>

#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "display_test.h"

namespace {

using display_test::WindowTest;

class Win16DisplayPng : public WindowTest {
 protected:
  // The caret goes before the base fixture is torn down. The result of remove is ignored because a
  // test may have written no file.
  void TearDown() override {
    DestroyCaret();
    std::remove(path_.c_str());
    WindowTest::TearDown();
  }
  // A file of each test's own: the tests of this suite run side by side in separate processes.
  std::string path_ = ::testing::TempDir() + "win16_display_png_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                      std::to_string(getpid()) + ".png";
};

TEST_F(Win16DisplayPng, ASavedPictureReadsBackPixelForPixel) {
  HDC dc = GetDC(top_);
  // Red rises while green falls along a wrapped diagonal, so swapped channels or shifted rows
  // would show: x = 50 lands on row 2 as RGB(200, 55, 7).
  for (int x = 0; x < 64; ++x) SetPixel(dc, x, x % 48, RGB(x * 4, 255 - x * 4, 7));
  RECT r{20, 20, 30, 30};
  HBRUSH b = CreateSolidBrush(RGB(1, 2, 3));
  FillRect(dc, &r, b);
  DeleteObject(b);
  ReleaseDC(top_, dc);
  // The caret covers columns 40 to 42 and rows 2 to 6, clear of the diagonal and the rectangle, so
  // pixel (41, 3) lies over white. It must stay shown until the capture below, which is compared
  // with the file.
  CreateCaret(top_, 0, 3, 5);
  SetCaretPos(40, 2);
  ShowCaret(top_);
  ASSERT_TRUE(win16::SaveWindowPng(top_, path_.c_str()));

  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, path_.c_str()));
  // Set before the buffer is sized, since PNG_IMAGE_SIZE depends on the format.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  const win16::Picture p = win16::CaptureWindow(top_);
  ASSERT_EQ(static_cast<int>(image.width), p.width);
  ASSERT_EQ(static_cast<int>(image.height), p.height);
  int differing = 0;
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) {
      const png_byte* q = &rgb[(static_cast<size_t>(y) * p.width + x) * 3];
      // Picture pixels hold red in the high byte, so RGB(1, 2, 3) compares as 0x010203.
      const uint32_t pixel = (uint32_t{q[0]} << 16) | (uint32_t{q[1]} << 8) | q[2];
      differing += pixel != p.at(x, y) ? 1 : 0;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(p.at(41, 3), 0u) << "the caret inverted white to black in the file too";
}

TEST_F(Win16DisplayPng, NoFileForAWindowThatIsNone) {
  EXPECT_FALSE(win16::SaveWindowPng(0x7FF0, path_.c_str()));
}

}  // namespace
