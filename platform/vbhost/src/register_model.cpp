// Registering a model: decoded by its version, checked, and its window class registered with
// the host's window procedure, which hands every message to the model's control procedure.
#include "host_state.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace vbhost {
namespace {

bool Acceptable(const Host::State& s, const ModelView& v) {
  if (v.className.empty() || v.ctlProc == 0 || MapSL(v.ctlProc) == nullptr) return false;
  // A model written for a newer host than this one is not understood.
  if (v.version > s.version) return false;
  for (const auto& m : s.models) {
    if (SameName(m->view.className, v.className)) return false;
  }
  return true;
}

}  // namespace
}  // namespace vbhost

BOOL VBRegisterModel(HANDLE hmodule, FARPTR lpModel) {
  using namespace vbhost;
  Host::State* s = CurrentState();
  if (s == nullptr) return FALSE;
  auto model = std::make_unique<RegisteredModel>();
  if (!DecodeModel(lpModel, &model->view, nullptr)) return FALSE;
  model->view.module = hmodule;
  if (!Acceptable(*s, model->view)) return FALSE;
  model->proc = reinterpret_cast<CTLPROC>(MapSL(model->view.ctlProc));
  model->library = s->loadingLibrary != 0 ? s->loadingLibrary : hmodule;
  WNDCLASS wc{};
  wc.style = model->view.classStyle;
  wc.lpfnWndProc = ControlWindowProc;
  wc.hInstance = hmodule;
  wc.lpszClassName = model->view.className.c_str();
  if (!RegisterClass(&wc)) return FALSE;
  s->models.push_back(std::move(model));
  return TRUE;
}
