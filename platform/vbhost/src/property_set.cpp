// Setting a property, as a program's assignment does it, driven by the property's flags: the
// check message first where asked, then the set message or the record field. Standard
// properties go to the control first as a set message, and the default processing applies them.
#include "host_state.h"

namespace vbhost {
namespace {

// Host booleans are -1 and 0, whatever nonzero value the program gave.
LONG Normalised(BYTE dataType, LONG value) {
  if (dataType == DT_BOOL) return value != 0 ? kHostTrue : kHostFalse;
  return value;
}

ERR SetCustom(Host::State& s, HCTL hctl, const PropertyView& p, LONG value) {
  bool setData = p.Has(PF_SETDATA) && p.dataType != DT_HSZ;  // a string has no record field
  bool setMsg = p.Has(PF_SETMSG);
  if (!setData && !setMsg) return kErrReadOnly;
  value = Normalised(p.dataType, value);
  if (p.dataType == DT_ENUM && (value < 0 || value > p.enumMax)) return kErrInvalidValue;
  HWND hwnd = s.Find(hctl)->hwnd;
  if (p.Has(PF_SETCHECK)) {
    LONG refused = DeliverToControl(s, hctl, hwnd, VBM_CHECKPROPERTY, p.index, value);
    if (refused != 0) return static_cast<ERR>(refused);
  }
  // A property set by message leaves its field to the default processing, which writes it
  // when the flags also ask for the field.
  if (setMsg)
    return static_cast<ERR>(DeliverToControl(s, hctl, hwnd, VBM_SETPROPERTY, p.index, value));
  Control* c = s.Find(hctl);
  if (c == nullptr) return 0;
  WriteRecordField(*c, p.offset, p.dataType, value);
  return 0;
}

}  // namespace

ERR SetPropertyRaw(Host::State& s, HCTL hctl, USHORT index, LONG value) {
  Control* c = s.Find(hctl);
  if (c == nullptr || index >= c->model->view.properties.size()) return kErrNoSuchProperty;
  const PropertyView& p = c->model->view.properties[index];
  if (!p.standard) return SetCustom(s, hctl, p, value);
  const StdPropertyInfo* info = FindStdProperty(p.stdNumber);
  if (info == nullptr || info->name[0] == '\0') return kErrNoSuchProperty;
  value = Normalised(info->dataType, value);
  return static_cast<ERR>(DeliverToControl(s, hctl, c->hwnd, VBM_SETPROPERTY, index, value));
}

}  // namespace vbhost

ERR VBSetControlProperty(HCTL hctl, USHORT idProp, LONG value) {
  vbhost::Host::State* s = vbhost::CurrentState();
  if (s == nullptr) return vbhost::kErrNoSuchProperty;
  vbhost::MoveRecordsIfStrict(*s);
  return vbhost::SetPropertyRaw(*s, hctl, idProp, value);
}
