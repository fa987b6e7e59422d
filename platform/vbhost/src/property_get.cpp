// Reading a property: the record field, or the control's get message with a far pointer to a
// 4-byte slot. Standard properties go to the control first as a get message, and the default
// processing answers them.
#include <cstring>

#include "host_state.h"
#include "win16/kernel.h"

namespace vbhost {
namespace {

// 16-bit types take the low word of the slot, sign-extended, whatever width the control wrote.
LONG FromSlot(BYTE dataType, LONG slot) {
  switch (dataType) {
    case DT_SHORT:
    case DT_BOOL:
    case DT_ENUM:
      return static_cast<SHORT>(LOWORD(static_cast<DWORD>(slot)));
    case DT_HSZ:
      return LOWORD(static_cast<DWORD>(slot));
    default:
      return slot;
  }
}

// The get message with a slot that lives for the call.
ERR AskControl(Host::State& s, HCTL hctl, USHORT index, BYTE dataType, LONG* value) {
  LONG slot = 0;
  FARPTR far = MapLS(&slot, sizeof slot);
  HWND hwnd = s.Find(hctl)->hwnd;
  ERR err = static_cast<ERR>(
      DeliverToControl(s, hctl, hwnd, VBM_GETPROPERTY, index, static_cast<LONG>(far)));
  UnMapLS(far);
  if (err != 0) {
    // A string handed over with a refusal is the host's all the same.
    if (dataType == DT_HSZ) FreeHsz(LOWORD(static_cast<DWORD>(slot)));
    return err;
  }
  *value = FromSlot(dataType, slot);
  return 0;
}

}  // namespace

ERR GetPropertyRaw(Host::State& s, HCTL hctl, USHORT index, LONG* value) {
  Control* c = s.Find(hctl);
  if (c == nullptr || index >= c->model->view.properties.size()) return kErrNoSuchProperty;
  const PropertyView& p = c->model->view.properties[index];
  if (p.standard) {
    const StdPropertyInfo* info = FindStdProperty(p.stdNumber);
    if (info == nullptr || info->name[0] == '\0') return kErrNoSuchProperty;
    return AskControl(s, hctl, index, info->dataType, value);
  }
  if (p.Has(PF_GETMSG)) return AskControl(s, hctl, index, p.dataType, value);
  if (p.Has(PF_GETDATA) && p.dataType != DT_HSZ) {
    *value = ReadRecordField(*c, p.offset, p.dataType);
    return 0;
  }
  return kErrWriteOnly;
}

}  // namespace vbhost

ERR VBGetControlProperty(HCTL hctl, USHORT idProp, FARPTR lpValue) {
  vbhost::Host::State* s = vbhost::CurrentState();
  if (s == nullptr) return vbhost::kErrNoSuchProperty;
  vbhost::MoveRecordsIfStrict(*s);
  LONG value = 0;
  ERR err = vbhost::GetPropertyRaw(*s, hctl, idProp, &value);
  if (err != 0) return err;
  // The slot is looked up after the control ran: it may lie in a record that moved.
  if (void* slot = win16::MapWrite(lpValue, sizeof value)) std::memcpy(slot, &value, sizeof value);
  return 0;
}
