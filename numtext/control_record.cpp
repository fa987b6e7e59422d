/*
 * Both look-ups map a 16-bit far address anew on every call and cache nothing.
 */
#include "numtext/control_record.h"

#include "win16/kernel.h"

RealInputData* ControlRecord(HCTL hctl) {
  return static_cast<RealInputData*>(MapSL(VBDerefControl(hctl)));
}

char* ControlText(const RealInputData& record) {
  return static_cast<char*>(win16::MapWrite(record.lpText, sizeof(TextBlock)));
}
