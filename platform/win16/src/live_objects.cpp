// The list of live-object counters. It links counters that are themselves statics, so the list
// needs no allocation and its head is constant-initialised before any counter registers.
#include "win16/live_objects.h"

#include <cstring>

namespace win16 {
namespace {

constinit LiveCounter* gFirst = nullptr;
constinit LiveCounter* gLast = nullptr;

}  // namespace

LiveCounter::LiveCounter(const char* kind) : kind_(kind) {
  if (gLast == nullptr) {
    gFirst = this;
  } else {
    gLast->next_ = this;
  }
  gLast = this;
}

const LiveCounter* FirstLiveCounter() {
  return gFirst;
}

int32_t LiveCount(const char* kind) {
  int32_t total = 0;
  for (const LiveCounter* c = gFirst; c != nullptr; c = c->next()) {
    if (std::strcmp(c->kind(), kind) == 0) total += c->count();
  }
  return total;
}

}  // namespace win16
