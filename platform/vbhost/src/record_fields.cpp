// Record fields as the property machinery reads and writes them: 16-bit shorts, booleans and
// enumerations, 32-bit longs, colours and IEEE singles, little-endian at the property's offset.
#include <cstring>

#include "host_state.h"
#include "win16/kernel.h"

namespace vbhost {
namespace {

int WidthOf(BYTE dataType) {
  switch (dataType) {
    case DT_SHORT:
    case DT_BOOL:
    case DT_ENUM:
      return 2;
    case DT_LONG:
    case DT_COLOR:
    case DT_REAL:
      return 4;
    default:
      return 0;
  }
}

// The field's native address, or nullptr when it does not lie inside the record.
BYTE* FieldAt(const Control& c, USHORT offset, int width) {
  if (width == 0 || offset + width > c.model->view.extraBytes) return nullptr;
  BYTE* record = RecordNow(c);
  return record == nullptr ? nullptr : record + offset;
}

}  // namespace

BYTE* RecordNow(const Control& c) {
  return static_cast<BYTE*>(MapSL(c.recordFar));
}

void WriteRecordField(const Control& c, USHORT offset, BYTE dataType, LONG value) {
  int width = WidthOf(dataType);
  BYTE* field = FieldAt(c, offset, width);
  if (field == nullptr) return;
  if (width == 2) {
    SHORT v = static_cast<SHORT>(value);
    std::memcpy(field, &v, sizeof v);
  } else {
    std::memcpy(field, &value, sizeof value);
  }
}

LONG ReadRecordField(const Control& c, USHORT offset, BYTE dataType) {
  int width = WidthOf(dataType);
  const BYTE* field = FieldAt(c, offset, width);
  if (field == nullptr) return 0;
  if (width == 2) {
    SHORT v;
    std::memcpy(&v, field, sizeof v);
    return v;  // sign-extended
  }
  LONG v;
  std::memcpy(&v, field, sizeof v);
  return v;
}

}  // namespace vbhost
