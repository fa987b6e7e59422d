// Control libraries: loaded by path, started with VBINITCC (which registers the models), asked
// for their model information, and unloaded after VBTERMCC.
#include <algorithm>
#include <cstring>

#include "far_span.h"
#include "host_state.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace vbhost {
namespace {

using InitProc = BOOL (*)(USHORT version, BOOL runTime);
using TermProc = void (*)();
using ModelInfoProc = FARPTR (*)(USHORT version);

// Looks up an export and turns its far address into a native pointer that can be called. The
// result is null when the library lacks the export, so callers test it before calling.
template <typename Proc>
Proc Entry(HINSTANCE library, const char* name) {
  FARPROC far = GetProcAddress(library, name);
  return far == 0 ? nullptr : reinterpret_cast<Proc>(MapSL(far));
}

// Callers may pass a null error when they don't want the reason.
void Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
}

// Forgets the models a library registered and their window classes.
void ForgetModels(Host::State& s, HINSTANCE library) {
  auto& models = s.models;
  for (auto& m : models) {
    // Has to come before the erase below, because the class name and module are read from the
    // model's own record.
    if (m->library == library) UnregisterClass(m->view.className.c_str(), m->view.module);
  }
  std::erase_if(models, [&](const auto& m) { return m->library == library; });
}

}  // namespace

HINSTANCE Host::LoadControlLibrary(const std::string& path, std::string* error) {
  State& s = *state_;
  HINSTANCE library = LoadLibrary(path.c_str());
  // LoadLibrary reports failure as a value below 32, not just as 0.
  if (library < 32) {
    Fail(error, library == win16::kLoadFileNotFound
                    ? "no control library at " + path
                    : path + " is not a library module, or its start-up routine refused");
    return 0;
  }
  // LoadLibrary has added a use even for a module already listed. Dropping it here lets the single
  // FreeLibrary in UnloadControlLibrary balance the first load, and VBINITCC isn't run again.
  if (std::find(s.libraries.begin(), s.libraries.end(), library) != s.libraries.end()) {
    FreeLibrary(library);  // loaded already: one use is enough
    return library;
  }
  auto init = Entry<InitProc>(library, "VBINITCC");
  if (init == nullptr) {
    FreeLibrary(library);
    Fail(error, path + " exports no VBINITCC: it is no control library");
    return 0;
  }
  // Holds the handle just while VBINITCC runs; it is back to 0 before the answer is examined,
  // whether the library accepts or refuses.
  s.loadingLibrary = library;
  BOOL accepted = init(s.version, s.mode == Mode::Design ? FALSE : TRUE);
  s.loadingLibrary = 0;
  if (accepted == 0) {
    // A library can register models and still refuse, so these go while its module is still
    // loaded.
    ForgetModels(s, library);
    FreeLibrary(library);
    Fail(error, "VBINITCC of " + path + " answered 0: the library refused to start");
    return 0;
  }
  s.versionFixed = true;
  s.libraries.push_back(library);
  return library;
}

bool Host::UnloadControlLibrary(HINSTANCE library) {
  State& s = *state_;
  auto it = std::find(s.libraries.begin(), s.libraries.end(), library);
  if (it == s.libraries.end()) return false;
  // A single live control of this library blocks the unload. ReleaseControl lowers the count once
  // a control's window is gone.
  for (const auto& m : s.models) {
    if (m->library == library && m->liveControls != 0) return false;
  }
  // VBTERMCC is optional. It runs while the models are still registered, and the module is freed
  // last.
  if (auto term = Entry<TermProc>(library, "VBTERMCC")) term();
  ForgetModels(s, library);
  // Searches afresh, since library code has run after the first lookup.
  s.libraries.erase(std::find(s.libraries.begin(), s.libraries.end(), library));
  FreeLibrary(library);
  return true;
}

std::vector<const ModelView*> Host::ModelsOf(HINSTANCE library) const {
  std::vector<const ModelView*> views;
  // The host's own models belong to no library.
  if (library == 0) return views;
  for (const auto& m : state_->models) {
    if (m->library == library) views.push_back(&m->view);
  }
  return views;
}

// Decodes into copies held by the result and registers nothing.
std::optional<ModelInfoView> Host::QueryModelInfo(HINSTANCE library, USHORT version,
                                                  std::string* error) const {
  auto query = Entry<ModelInfoProc>(library, "VBGETMODELINFO");
  if (query == nullptr) {
    Fail(error, "the library exports no VBGETMODELINFO");
    return std::nullopt;
  }
  FARPTR far = query(version);
  const auto* info = static_cast<const MODELINFO*>(MapSpan(far, sizeof(MODELINFO)));
  if (info == nullptr) {
    Fail(error, "VBGETMODELINFO answered no model information");
    return std::nullopt;
  }
  ModelInfoView view;
  view.version = info->version;
  const FARPTR list = info->models;
  // The list ends with a null entry; one that runs out of its segment first ends there too.
  for (DWORD at = OFFSETOF(list); list != 0 && at <= 0xFFFF - sizeof(FARPTR) + 1;
       at += sizeof(FARPTR)) {
    // An entry takes four bytes, so 0xFFFC is the last offset tried. The DWORD counter passes that
    // limit instead of wrapping to 0.
    const void* entry = MapSpan(MAKELP(SELECTOROF(list), static_cast<WORD>(at)), sizeof(FARPTR));
    FARPTR model = 0;
    if (entry != nullptr) std::memcpy(&model, entry, sizeof model);
    if (model == 0) break;
    ModelView decoded;
    // One model that can't be decoded discards those already gathered.
    if (!DecodeModel(model, &decoded, error)) return std::nullopt;
    view.models.push_back(std::move(decoded));
  }
  return view;
}

// Unlike ModelsOf, this includes the host's own models.
std::vector<const ModelView*> Host::Models() const {
  std::vector<const ModelView*> views;
  for (const auto& m : state_->models) views.push_back(&m->view);
  return views;
}

// Letter case is ignored for A to Z, and the earliest registered match wins.
const ModelView* Host::FindModel(std::string_view className) const {
  for (const auto& m : state_->models) {
    if (SameName(m->view.className, className)) return &m->view;
  }
  return nullptr;
}

}  // namespace vbhost
