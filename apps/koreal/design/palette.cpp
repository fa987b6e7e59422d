/*
 * Keeps two constant colour tables and hands each out as a span over static storage, so a caller
 * copies no entries and the span stays valid for the whole program. Both tables share one number
 * format, in which the top bit tells the kinds apart.
 */
#include "design/palette.h"

namespace koreal::demo {
namespace {

// Or-ed with an index: index 5 becomes 0x80000005. The basic colours leave this bit clear.
constexpr ULONG kSystemColour = 0x80000000;

// Red is in the lowest byte and blue in the third, so 0x0000FF is Red and 0xFF0000 is Blue, the
// reverse of the usual web order.
constexpr PaletteColour kBasic[] = {
    {0x000000, "Black"}, {0x000080, "Maroon"},  {0x008000, "Green"}, {0x008080, "Olive"},
    {0x800000, "Navy"},  {0x800080, "Purple"},  {0x808000, "Teal"},  {0xC0C0C0, "Silver"},
    {0x808080, "Grey"},  {0x0000FF, "Red"},     {0x00FF00, "Lime"},  {0x00FFFF, "Yellow"},
    {0xFF0000, "Blue"},  {0xFF00FF, "Fuchsia"}, {0xFFFF00, "Aqua"},  {0xFFFFFF, "White"},
};

// In the order of their indices.
constexpr PaletteColour kSystem[] = {
    {kSystemColour | 0, "Scroll bars"},
    {kSystemColour | 1, "Desktop"},
    {kSystemColour | 2, "Active title bar"},
    {kSystemColour | 3, "Inactive title bar"},
    {kSystemColour | 4, "Menu bar"},
    {kSystemColour | 5, "Window background"},
    {kSystemColour | 6, "Window frame"},
    {kSystemColour | 7, "Menu text"},
    {kSystemColour | 8, "Window text"},
    {kSystemColour | 9, "Active title text"},
    {kSystemColour | 10, "Active border"},
    {kSystemColour | 11, "Inactive border"},
    {kSystemColour | 12, "Application work space"},
    {kSystemColour | 13, "Highlight"},
    {kSystemColour | 14, "Highlighted text"},
    {kSystemColour | 15, "Button face"},
    {kSystemColour | 16, "Button shadow"},
    {kSystemColour | 17, "Disabled text"},
    {kSystemColour | 18, "Button text"},
    {kSystemColour | 19, "Inactive title text"},
    {kSystemColour | 20, "Button highlight"},
};

}  // namespace

std::span<const PaletteColour> BasicColours() {
  return kBasic;
}

std::span<const PaletteColour> SystemColours() {
  return kSystem;
}

}  // namespace koreal::demo
