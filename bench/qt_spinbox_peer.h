// The peer a user could pick instead of the control: Qt 5's QDoubleSpinBox, shown with a "$"
// prefix, two decimals and group separators on the offscreen platform, typed into through
// QTest as a key event from the window system would arrive.
#pragma once

namespace bench {

// Makes the application object on the offscreen platform (unless QT_QPA_PLATFORM names
// another) before the benchmarks run.
void InitQtPeer(int& argc, char** argv);

}  // namespace bench
