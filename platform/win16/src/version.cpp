// Version information. The resource is the 16-bit VS_VERSIONINFO tree: each node is a WORD
// total length, a WORD value length, a NUL-terminated key, padding to a 4-byte boundary (from
// the start of the resource), the value, padding, then the child nodes.
#include <dlfcn.h>

#include <cstring>
#include <string_view>

#include "modules.h"
#include "names.h"
#include "win16/kernel.h"

namespace win16 {
namespace {

struct VersionData {
  const BYTE* data = nullptr;
  DWORD size = 0;
};

VersionData VersionOf(const ModuleTable& t) {
  HRSRC r = FindModuleResource(t, RT_VERSION, 1);
  if (r == 0) return {};
  const ModuleResource& res = t.resources[r - 1];
  return {res.data, res.size};
}

// Calls fn(version) with the version resource of the module at `path`. A loaded module is
// read where it lies; another is opened for the call without running its start-up routine,
// since reading a file's version must not start the library.
template <typename Fn>
bool WithVersionResource(LPCSTR path, Fn fn) {
  if (path == nullptr) return false;
  if (HINSTANCE h = FindModuleByPath(path)) {
    VersionData v = VersionOf(*FindModule(h)->table);
    if (v.data == nullptr) return false;
    fn(v);
    return true;
  }
  std::string resolved = ResolveModulePath(path);
  void* library = dlopen(resolved.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return false;
  auto* t = static_cast<const ModuleTable*>(dlsym(library, kModuleTableSymbol));
  VersionData v;
  if (t != nullptr && t->magic == kModuleMagic && (t->resourceCount == 0 || t->resources)) {
    v = VersionOf(*t);
  }
  if (v.data != nullptr) fn(v);
  dlclose(library);
  return v.data != nullptr;
}

WORD ReadWord(const BYTE* p) {
  return static_cast<WORD>(p[0] | (p[1] << 8));
}
size_t Align4(size_t at) {
  return (at + 3) & ~size_t{3};
}

struct Node {
  size_t end = 0;  // one past the node's last byte
  std::string_view key;
  size_t valueAt = 0;
  WORD valueLength = 0;
  size_t childrenAt = 0;
};

// The node at `at`, checked to lie within [0, limit) of the block.
bool ReadNode(const BYTE* base, size_t limit, size_t at, Node* n) {
  if (at + 4 > limit) return false;
  WORD length = ReadWord(base + at);
  if (length < 4 || at + length > limit) return false;
  n->end = at + length;
  const char* key = reinterpret_cast<const char*>(base + at + 4);
  const void* nul = std::memchr(key, '\0', n->end - (at + 4));
  if (nul == nullptr) return false;
  n->key = std::string_view(key, static_cast<const char*>(nul) - key);
  n->valueLength = ReadWord(base + at + 2);
  n->valueAt = Align4(at + 4 + n->key.size() + 1);
  if (n->valueAt + n->valueLength > n->end) return false;
  n->childrenAt = Align4(n->valueAt + n->valueLength);
  return true;
}

bool FindChild(const BYTE* base, const Node& parent, std::string_view key, Node* child) {
  for (size_t at = parent.childrenAt; at + 4 <= parent.end;) {
    if (!ReadNode(base, parent.end, at, child)) return false;
    if (SameNameIgnoringCase(child->key, key)) return true;
    at = Align4(child->end);
  }
  return false;
}

}  // namespace
}  // namespace win16

DWORD GetFileVersionInfoSize(LPCSTR path, DWORD* handle) {
  if (handle != nullptr) *handle = 0;
  DWORD size = 0;
  win16::WithVersionResource(path, [&](const win16::VersionData& v) { size = v.size; });
  return size;
}

BOOL GetFileVersionInfo(LPCSTR path, DWORD /*handle*/, DWORD size, void* data) {
  if (data == nullptr || size == 0) return FALSE;
  bool copied = win16::WithVersionResource(path, [&](const win16::VersionData& v) {
    DWORD n = v.size < size ? v.size : size;
    std::memcpy(data, v.data, n);
    // A cut copy says so in its root length, so that queries stay inside the caller's buffer.
    if (n < v.size && n >= 2) {
      auto* bytes = static_cast<BYTE*>(data);
      WORD root = win16::ReadWord(bytes);
      if (root > n) {
        bytes[0] = static_cast<BYTE>(n & 0xFF);
        bytes[1] = static_cast<BYTE>((n >> 8) & 0xFF);
      }
    }
  });
  return copied ? TRUE : FALSE;
}

BOOL VerQueryValue(const void* block, LPCSTR subBlock, void** value, UINT* size) {
  using namespace win16;
  if (block == nullptr || subBlock == nullptr || value == nullptr) return FALSE;
  const auto* base = static_cast<const BYTE*>(block);
  Node node;
  if (!ReadNode(base, ReadWord(base), 0, &node)) return FALSE;
  std::string_view path(subBlock);
  while (!path.empty()) {
    if (path.front() == '\\') {
      path.remove_prefix(1);
      continue;
    }
    size_t cut = path.find('\\');
    std::string_view key = path.substr(0, cut);
    path.remove_prefix(cut == std::string_view::npos ? path.size() : cut);
    Node child;
    if (!FindChild(base, node, key, &child)) return FALSE;
    node = child;
  }
  if (node.valueLength == 0) return FALSE;
  *value = const_cast<BYTE*>(base + node.valueAt);
  if (size != nullptr) *size = node.valueLength;
  return TRUE;
}
