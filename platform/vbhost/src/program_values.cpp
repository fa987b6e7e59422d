// A program's values through the property machinery: converted to the 32-bit form of the
// property's type on the way in (strings by far pointer to a copy that lives for the call,
// reals as IEEE bits), and back to a program's value on the way out.
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host_state.h"
#include "win16/kernel.h"

namespace vbhost {
namespace {

// A number from a text, as a program's implicit conversion reads it; false for no number.
bool NumberFromText(const std::string& text, double* out) {
  if (SameName(text, "True")) return *out = -1, true;
  if (SameName(text, "False")) return *out = 0, true;
  const char* begin = text.c_str();
  char* end = nullptr;
  double v = std::strtod(begin, &end);
  if (end == begin) return false;
  while (*end == ' ') ++end;
  if (*end != '\0' || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

ERR AsNumber(const Value& value, double* out) {
  if (const auto* i = std::get_if<int64_t>(&value)) return *out = static_cast<double>(*i), 0;
  if (const auto* d = std::get_if<double>(&value)) return *out = *d, 0;
  return NumberFromText(std::get<std::string>(value), out) ? 0 : kErrTypeMismatch;
}

std::string AsText(const Value& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return *s;
  if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", std::get<double>(value));
  return buffer;
}

ERR ToInteger(double v, double low, double high, LONG* raw) {
  // Halves go to the even neighbour, as a program's integer conversion rounds.
  double r = std::nearbyint(v);
  if (!(r >= low && r <= high)) return kErrOverflow;
  *raw = static_cast<LONG>(static_cast<int64_t>(r));
  return 0;
}

ERR ToRaw(BYTE dataType, const Value& value, LONG* raw) {
  double v = 0;
  ERR err = AsNumber(value, &v);
  if (err != 0) return err;
  switch (dataType) {
    case DT_SHORT:
    case DT_ENUM:
      return ToInteger(v, -32768, 32767, raw);
    case DT_BOOL:
      *raw = v != 0 ? kHostTrue : kHostFalse;
      return 0;
    case DT_LONG:
      return ToInteger(v, -2147483648.0, 2147483647.0, raw);
    case DT_COLOR:
      // Colours are unsigned: 0x80000005 names a system colour.
      return ToInteger(v, -2147483648.0, 4294967295.0, raw);
    case DT_REAL: {
      if (std::fabs(v) > FLT_MAX) return kErrOverflow;
      float f = static_cast<float>(v);
      std::memcpy(raw, &f, sizeof f);
      return 0;
    }
    default:
      return kErrTypeMismatch;
  }
}

Value FromRaw(BYTE dataType, LONG raw) {
  switch (dataType) {
    case DT_COLOR:
      return static_cast<int64_t>(static_cast<ULONG>(raw));
    case DT_REAL: {
      float f;
      std::memcpy(&f, &raw, sizeof f);
      return static_cast<double>(f);
    }
    default:
      return static_cast<int64_t>(raw);
  }
}

}  // namespace

BYTE PropertyType(const PropertyView& p) {
  if (!p.standard) return p.dataType;
  const StdPropertyInfo* info = FindStdProperty(p.stdNumber);
  return info == nullptr ? 0 : info->dataType;
}

ERR SetProgramValue(Host::State& s, HCTL hctl, USHORT index, const Value& value) {
  const Control* c = s.Find(hctl);
  if (c == nullptr || index >= c->model->view.properties.size()) return kErrNoSuchProperty;
  BYTE type = PropertyType(c->model->view.properties[index]);
  if (type == 0) return kErrNoSuchProperty;
  if (type == DT_HSZ) {
    std::string text = AsText(value);
    // A program's string never grows past what the host holds.
    if (text.size() > kMaxHostString) return kErrOutOfStringSpace;
    FARPTR far = MapLS(text.c_str(), static_cast<DWORD>(text.size() + 1));
    ERR err = SetPropertyRaw(s, hctl, index, static_cast<LONG>(far));
    UnMapLS(far);
    return err;
  }
  LONG raw = 0;
  ERR err = ToRaw(type, value, &raw);
  return err != 0 ? err : SetPropertyRaw(s, hctl, index, raw);
}

ERR GetProgramValue(Host::State& s, HCTL hctl, USHORT index, Value* value) {
  const Control* c = s.Find(hctl);
  if (c == nullptr || index >= c->model->view.properties.size()) return kErrNoSuchProperty;
  BYTE type = PropertyType(c->model->view.properties[index]);
  if (type == 0) return kErrNoSuchProperty;
  LONG raw = 0;
  ERR err = GetPropertyRaw(s, hctl, index, &raw);
  if (err != 0) return err;
  if (type == DT_HSZ) {
    HSZ hsz = static_cast<HSZ>(raw);
    *value = HszText(hsz);
    FreeHsz(hsz);
    return 0;
  }
  *value = FromRaw(type, raw);
  return 0;
}

ERR Host::SetProperty(HCTL hctl, std::string_view name, const Value& value) {
  const Control* c = state_->Find(hctl);
  const PropertyView* p = c == nullptr ? nullptr : c->model->view.FindProperty(name);
  return p == nullptr ? kErrNoSuchProperty : SetProgramValue(*state_, hctl, p->index, value);
}

ERR Host::GetProperty(HCTL hctl, std::string_view name, Value* value) {
  const Control* c = state_->Find(hctl);
  const PropertyView* p = c == nullptr ? nullptr : c->model->view.FindProperty(name);
  return p == nullptr ? kErrNoSuchProperty : GetProgramValue(*state_, hctl, p->index, value);
}

ERR Host::SetPropertyByIndex(HCTL hctl, USHORT index, const Value& value) {
  return SetProgramValue(*state_, hctl, index, value);
}

ERR Host::GetPropertyByIndex(HCTL hctl, USHORT index, Value* value) {
  return GetProgramValue(*state_, hctl, index, value);
}

}  // namespace vbhost
