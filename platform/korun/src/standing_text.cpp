#include "standing_text.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "colors.h"
#include "record.h"
#include "standing_frame.h"

namespace korun {
namespace {

// The kept state's place in the text block's reserved bytes, after the frame's: a byte that
// is 1 while the text area stands, the look, the text it was drawn from.
struct KeptText {
  static constexpr size_t kStands = KeptFrame::kEnd;
  static constexpr size_t kLook = kStands + 1;
  static constexpr size_t kText = kLook + sizeof(TextLook);
  static constexpr size_t kEnd = kText + kTextBufferSize;
};
static_assert(KeptText::kEnd <= sizeof(TextBlock::reserved));

}  // namespace

TextLook TextLookOf(const TEXTMETRIC& tm, const RealInputData& data, const TextBlock& block,
                    const Layout& l) {
  TextLook look{};
  look.metrics = tm;
  // As the font is chosen for drawing: the control's own while it names one, else the system
  // font.
  if (data.hFont == 0 || GetObject(data.hFont, sizeof look.font, &look.font) == 0) {
    look.font = LOGFONT{};
    GetObject(GetStockObject(SYSTEM_FONT), sizeof look.font, &look.font);
  }
  look.textX = l.textX;
  look.textY = l.textY;
  look.lineHeight = l.lineHeight;
  look.fontStyle = data.FontStyle;
  look.text = ResolveColor(data.TextColor);
  look.light = ResolveColor(data.LightColor);
  look.shadow = ResolveColor(data.ShadowColor);
  const auto length = static_cast<LONG>(TextLength(block));
  if (data.HasFocus != 0 && data.SelLength != 0) {
    look.selectionFrom = std::clamp<LONG>(LONG{data.SelStart}, 0, length);
    look.selectionTo = std::clamp<LONG>(data.SelStart + data.SelLength, 0, length);
  }
  look.length = static_cast<SHORT>(length);
  return look;
}

bool TextStands(const TextBlock& block, const TextLook& look) {
  const BYTE* kept = block.reserved;
  if (kept[KeptText::kStands] != 1) return false;
  if (std::memcmp(kept + KeptText::kLook, &look, sizeof look) != 0) return false;
  return std::memcmp(kept + KeptText::kText, block.Text, static_cast<size_t>(look.length)) == 0;
}

void KeepText(TextBlock& block, const TextLook& look, bool whole) {
  BYTE* kept = block.reserved;
  kept[KeptText::kStands] = whole ? 1 : 0;
  std::memcpy(kept + KeptText::kLook, &look, sizeof look);
  std::memcpy(kept + KeptText::kText, block.Text, static_cast<size_t>(look.length));
}

}  // namespace korun
