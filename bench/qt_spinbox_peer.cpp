#include "qt_spinbox_peer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QtTest/QTest>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "allocation_hook.h"

namespace bench {
namespace {

QApplication* application = nullptr;

// The amount "$1,234.56" with the cursor right before the decimal point, as in our benchmark.
void ShowAmount(QDoubleSpinBox& box, QLineEdit& edit) {
  box.setValue(1234.56);
  edit.setCursorPosition(6);
}

// A digit typed before the decimal point, "$1,234.56" to 12,347.56: the key press and
// release through QTest, and with repaint:1 the paint that the change asked for as well. The
// amount is put back between keys, since doing so is a formatting pass of its own; rather than
// stop the benchmark's clock for it (each stop and start reads the thread's processor time, a
// system call, about a microsecond), each key is timed on the steady clock, whose reads cost a
// few tens of nanoseconds, and reported as the iteration's time.
void BM_QDoubleSpinBoxKey(benchmark::State& state) {
  if (application == nullptr) return state.SkipWithError("no application object");
  const bool repaint = state.range(0) != 0;
  QDoubleSpinBox box;
  box.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
  box.setPrefix("$");
  box.setDecimals(2);
  box.setGroupSeparatorShown(true);
  box.setRange(-1e9, 1e9);
  box.resize(120, 24);
  box.show();
  box.activateWindow();
  box.setFocus();
  QLineEdit* edit = box.findChild<QLineEdit*>();
  if (edit == nullptr) return state.SkipWithError("the spin box has no line edit");
  for (int i = 0; i < 64; ++i) {
    ShowAmount(box, *edit);
    QTest::keyClick(&box, Qt::Key_7);
    QApplication::processEvents();
  }
  uint64_t allocations = 0;
  for (auto _ : state) {
    ShowAmount(box, *edit);
    QApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    const uint64_t before = AllocationCount();
    QTest::keyClick(&box, Qt::Key_7);
    if (repaint) QApplication::processEvents();
    allocations += AllocationCount() - before;
    const auto end = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["allocs/iter"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  // The box takes the new value at once but keeps the text as typed, "$1,2347.56", until the
  // editing ends.
  if (std::abs(box.value() - 12347.56) > 0.005) {
    state.SkipWithError(box.text().toStdString().c_str());
  }
}
BENCHMARK(BM_QDoubleSpinBoxKey)->ArgName("repaint")->Arg(0)->Arg(1)->UseManualTime();

}  // namespace

void InitQtPeer(int& argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  application = new QApplication(argc, argv);
}

}  // namespace bench
